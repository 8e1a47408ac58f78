// SPDX-License-Identifier: MIT
// The written viewer's name and the shell commands that name it.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "converter/viewer_commands.h"
#include "converter_fixture.h"
#include "platform/program_runner.h"

// Checks the names derived from a matched source name and the command lines that carry them to a
// shell. Name functions fill a ShortString, which holds 255 bytes. Command builders also take a
// length limit and quote the file name, so that a blank or a quote in it cannot split the command.
// Results are compared as whole strings, and most length limits are tried on both sides, since a
// name or command that does not fit must be refused and not cut. One test hands the quoted words
// to a real shell instead of comparing them with an expected spelling.
TEST(OutputNameFor, BaseNameUpperCasedWithExe) {
    struct Case {
        const char* matched;
        const char* expected;
    };
    // The base name ends at the first dot after any leading ones: "a.b.c" gives "A", while
    // "..notes.txt" keeps both its dots.
    const Case cases[] = {
        {"readme.txt", "README.EXE"},   {"README.TXT", "README.EXE"},     {"notes", "NOTES.EXE"},
        {"a.b.c", "A.EXE"},             {"My Notes.txt", "MY NOTES.EXE"},
        // A leading dot stays, so that the name is no hidden ".EXE".
        {".profile", ".PROFILE.EXE"},   {".hidden.txt", ".HIDDEN.EXE"},   {"..notes.txt", "..NOTES.EXE"},
        // A UTF-8 name in Unicode's capitals; any other name by a to z alone.
        {"r\xc3\xa9sum\xc3\xa9.txt", "R\xc3\x89SUM\xc3\x89.EXE"}, {"\xce\xb1\xce\xb2.txt", "\xce\x91\xce\x92.EXE"},
        {"stra\xc3\x9f" "e", "STRA\xc3\x9f" "E.EXE"}, {"caf\xe9.doc", "CAF\xe9.EXE"},
    };
    for (const Case& c : cases) {
        ShortString name;
        ASSERT_TRUE(OutputNameFor(Short(c.matched), name)) << c.matched;
        EXPECT_EQ(Text(name), c.expected) << c.matched;
    }
    // A base name of 251 bytes takes the ".EXE" whole; one of 252 would be cut.
    ShortString name;
    ASSERT_TRUE(OutputNameFor(Short(std::string(251, 'a') + ".txt"), name));
    EXPECT_EQ(Text(name), std::string(251, 'A') + ".EXE");
    // 252 + 4 = 256 bytes, one more than a ShortString holds.
    EXPECT_FALSE(OutputNameFor(Short(std::string(252, 'a')), name));
    EXPECT_FALSE(OutputNameFor(Short(std::string(252, 'a') + ".txt"), name));
    // Capitals may take more bytes: U+0250 (two) becomes U+2C6F (three).
    std::string turnedA;
    for (int i = 0; i < 84; ++i) turnedA += "\xc9\x90";
    // The length that counts is that of the capitals: 84 characters are 168 bytes as given but 252
    // as capitals, and ".EXE" makes 256. With one character fewer it is 249 + 4 = 253, which fits.
    EXPECT_FALSE(OutputNameFor(Short(turnedA), name));
    ASSERT_TRUE(OutputNameFor(Short(turnedA.substr(2)), name));
    EXPECT_EQ(name.Length(), 83 * 3 + 4);
}

// Inside single quotes the shell leaves every character alone except the single quote itself. That
// one is written by closing the quotes, adding an escaped quote and opening them again, so one
// byte becomes four. An empty word still gives '' and so remains an argument.
TEST(AppendCommandWord, SingleQuotesAndEmbeddedQuotes) {
    struct Case {
        const char* word;
        const char* expected;
    };
    const Case cases[] = {
        {"A.EXE", "'A.EXE'"}, {"", "''"}, {"IT'S.EXE", "'IT'\\''S.EXE'"}, {"$(X) `Y` ;&|", "'$(X) `Y` ;&|'"},
    };
    for (const Case& c : cases) {
        ShortString text;
        ASSERT_TRUE(AppendCommandWord(text, Short(c.word), 255)) << c.word;
        EXPECT_EQ(Text(text), c.expected);
    }
    // The limit covers the whole text, including what stood there before the call. A refused word
    // leaves the text as it was, with no half-open quote at its end.
    ShortString text = Short("x ");
    EXPECT_FALSE(AppendCommandWord(text, Short("ABCDEF"), 9));  // 2 + 8 would pass 9
    EXPECT_EQ(Text(text), "x ");
    EXPECT_TRUE(AppendCommandWord(text, Short("ABCDEF"), 10));
}

// What the shell makes of a quoted name: exactly the name, whatever it holds.
TEST(AppendCommandWord, ShellReadsBackTheName) {
    const char* names[] = {"A B.EXE", "IT'S.EXE", "X;TOUCH CANARY.EXE", "$(TOUCH CANARY).EXE", "A&B.EXE",
                           "`TOUCH CANARY`.EXE", "'\\''.EXE", "\"Q\".EXE", "*.EXE", "TAB\tNL\n.EXE"};
    ScratchDirectory directory{"corvane-quote-"};
    for (const char* name : names) {
        // printf %s adds no line end of its own, so the output can be compared byte for byte, even
        // for the name that holds a TAB and a newline.
        ShortString command = Short("printf %s ");
        ASSERT_TRUE(AppendCommandWord(command, Short(name), 255));
        std::string line = "cd " + directory.Path() + " && " + Text(command);
        FILE* shell = popen(line.c_str(), "r");
        ASSERT_NE(shell, nullptr);
        char output[256] = {};
        size_t got = fread(output, 1, sizeof output - 1, shell);
        pclose(shell);
        EXPECT_EQ(std::string(output, got), name);
    }
    EXPECT_NE(access(directory.Path("CANARY").c_str(), F_OK), 0);
}

TEST(CompressionCommand, QuotedProgramTypedParametersQuotedName) {
    struct Case {
        const char* compressor;
        const char* parameters;
        const char* expected;
    };
    // The compressor and its parameters are stored with a trailing blank. The program's blank is
    // left out of its quotes and parts it from what follows; the parameters are copied as typed,
    // which is why a lone " " gives two blanks. They stay unquoted so that the shell splits "-9
    // -q" into two arguments, while the blank in "/opt/my tools/pack" stays inside one word.
    const Case cases[] = {
        {"/usr/bin/gzexe ", "", "'/usr/bin/gzexe' 'A B.EXE'"},            // parameters left with Esc
        {"/usr/bin/gzexe ", " ", "'/usr/bin/gzexe'  'A B.EXE'"},          // empty parameters with Enter
        {"/opt/my tools/pack ", "-9 -q ", "'/opt/my tools/pack' -9 -q 'A B.EXE'"},
    };
    for (const Case& c : cases) {
        ConversionSettings settings;
        settings.Compressor = Short(c.compressor);
        settings.CompressorParameters = Short(c.parameters);
        ShortString command;
        ASSERT_TRUE(CompressionCommand(settings, Short("A B.EXE"), 124, command)) << c.expected;
        EXPECT_EQ(Text(command), c.expected);
    }
}

TEST(CompressionCommand, RefusedWhenItDoesNotFit) {
    ConversionSettings settings;
    settings.Compressor = Short("/usr/bin/gzexe ");
    settings.CompressorParameters = Short(std::string(100, 'p') + " ");
    ShortString command;
    // One byte over: 16 for the quoted program, 1 blank, 101 for the parameters and 7 for the
    // quoted name make 125.
    EXPECT_FALSE(CompressionCommand(settings, Short("A.EXE"), 124, command));
    settings.CompressorParameters = Short(std::string(99, 'p') + " ");
    // 16 + 1 + 100 + 7 = 124
    EXPECT_TRUE(CompressionCommand(settings, Short("A.EXE"), 124, command));
    EXPECT_EQ(command.Length(), 124);
    // The same settings with a name one letter longer give 125 again.
    EXPECT_FALSE(CompressionCommand(settings, Short("AB.EXE"), 124, command));
}

// The shell looks up a bare name along PATH, so the viewer is named with "./" in front, inside the
// quotes. With the two quotes that adds four bytes to a plain name: 120 + 4 = 124 just fits, 121
// does not.
TEST(TestRunCommand, RunsTheViewerInTheCurrentDirectory) {
    ShortString command;
    ASSERT_TRUE(TestRunCommand(Short("IT'S.EXE"), 124, command));
    EXPECT_EQ(Text(command), "'./IT'\\''S.EXE'");
    EXPECT_FALSE(TestRunCommand(Short(std::string(121, 'A')), 124, command));
    EXPECT_TRUE(TestRunCommand(Short(std::string(120, 'A')), 124, command));
    // Here "./" and the name alone make 256 bytes, more than a ShortString holds, before any quote
    // is added.
    EXPECT_FALSE(TestRunCommand(Short(std::string(254, 'A')), 255, command));
}

TEST(DosOutputNameFor, EightCharactersDosCanHold) {
    struct Case {
        const char* matched;
        const char* expected;
    };
    // A blank, a control character, a leading dot and signs such as + = ; * ? become "_", and the
    // base is cut to eight characters. DOS takes CON or LPT1 for the device whatever extension
    // follows, so these get a "_" behind them; CONSOLE only begins like a device and stays.
    const Case cases[] = {
        {"readme.txt", "README.EXE"},      {"my notes.txt", "MY_NOTES.EXE"}, {"verylongname.txt", "VERYLONG.EXE"},
        {"a+b=c;d.doc", "A_B_C_D.EXE"},    {"it's(1)~.txt", "IT'S(1)~.EXE"}, {"caf\xe9.doc", "CAF\xe9.EXE"},
        {".profile", "_PROFILE.EXE"},      {"con.txt", "CON_.EXE"},          {"lpt1", "LPT1_.EXE"},
        {"console.txt", "CONSOLE.EXE"},    {"tab\there", "TAB_HERE.EXE"},    {"a*b?.txt", "A_B_.EXE"},
    };
    for (const Case& c : cases) {
        ShortString name;
        DosOutputNameFor(Short(c.matched), name);
        EXPECT_EQ(Text(name), c.expected) << c.matched;
    }
}

TEST(DosBoxTestRunCommand, DosBoxRunsTheViewerAndEnds) {
    ShortString command;
    ASSERT_TRUE(DosBoxTestRunCommand(Short("/usr/bin/dosbox"), Short("IT'S.EXE"), 124, command));
    EXPECT_EQ(Text(command), "'/usr/bin/dosbox' -exit 'IT'\\''S.EXE'");
    // The whole command takes 17 + 7 + 13 = 37 bytes: the quoted program, " -exit " and the quoted
    // name, whose own quote counts four.
    EXPECT_FALSE(DosBoxTestRunCommand(Short("/usr/bin/dosbox"), Short("IT'S.EXE"), 30, command));
}

// CORVANE_TARGET names a target whatever the case of its letters (DOS sets
// its variables in capitals); anything else names none.
TEST(ViewerTargetNamed, CarriedTargetsWithoutRegardToCase) {
    struct Case {
        const char* value;
        const char* target;  // nullptr: none
    };
    // An empty value chooses linux. Otherwise the whole value must match: neither the beginning
    // "do" nor "DOS " with its trailing blank names a target.
    const Case cases[] = {{"", "linux"},   {"linux", "linux"}, {"Linux", "linux"}, {"dos", "dos"},
                          {"DOS", "dos"},  {"DOS ", nullptr},  {"vms", nullptr},   {"do", nullptr}};
    for (const Case& c : cases) {
        const ViewerTarget* target = ViewerTargetNamed(MakeShortString(c.value));
        if (c.target == nullptr)
            EXPECT_EQ(target, nullptr) << c.value;
        else
            EXPECT_TRUE(target != nullptr && std::string(target->Name) == c.target) << c.value;
    }
}

// The base name is cut and capitalised as for a viewer, but the extension stays in small letters.
TEST(PageNameFor, BaseNameUpperCasedWithHtml) {
    const std::pair<const char*, const char*> cases[] = {
        {"readme.txt", "README.html"}, {"My Notes.md", "MY NOTES.html"}, {"a.b.c", "A.html"}, {"notes", "NOTES.html"}};
    for (const auto& [matched, expected] : cases) {
        ShortString name;
        ASSERT_TRUE(PageNameFor(Short(matched), name)) << matched;
        EXPECT_EQ(Text(name), expected) << matched;
    }
    // A base name of 250 bytes takes the ".html" whole; one of 251 would be cut.
    ShortString name;
    EXPECT_TRUE(PageNameFor(Short(std::string(250, 'a') + ".txt"), name));
    EXPECT_FALSE(PageNameFor(Short(std::string(251, 'a') + ".txt"), name));
}

TEST(PageTestRunCommand, TheOpenerOpensThePage) {
    ShortString command;
    ASSERT_TRUE(PageTestRunCommand(Short("/usr/bin/xdg-open"), Short("IT'S.html"), 124, command));
    EXPECT_EQ(Text(command), "'/usr/bin/xdg-open' 'IT'\\''S.html'");
    // 19 + 1 + 14 = 34 bytes, over the limit of 30.
    EXPECT_FALSE(PageTestRunCommand(Short("/usr/bin/xdg-open"), Short("IT'S.html"), 30, command));
}
