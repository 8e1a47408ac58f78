// SPDX-License-Identifier: MIT
// cvmake's compression run and test run: real programs through the command
// interpreter, in the terminal the converter runs in.
#include "conversion_fixture.h"

// Runs cvmake on small sources and follows it into the programs it starts: a compression program,
// or the viewer it has just written. Where its printed output is enough, RunConverter pipes in all
// answers at once; where a viewer takes over the screen, StartConverterInScreen types each answer
// at its prompt and the test sends the later keys itself. The files left in the scratch directory
// are then checked as well. Occurrences moves on one character after a match, so overlapping
// matches count too.
static size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(ConversionTest, GzexeCompressesAViewerThatStillRuns) {
    WriteSource("doc.txt", "A compressed document\n");
    // In order: Y to compress, the program's name, empty parameters, the default indent, and N to
    // the test run.
    ConverterRun run = RunConverter({"doc.txt"}, "Ygzexe\r\r\rN");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    size_t found = run.Output.find("Compression program found as /");
    ASSERT_NE(found, std::string::npos) << run.Output;
    // The 29 characters skipped are "Compression program found as ", without the slash that was
    // searched for with them; the path runs from that slash to the end of its line.
    std::string program = run.Output.substr(found + 29, run.Output.find('\n', found) - found - 29);
    EXPECT_NE(program.find("gzexe"), std::string::npos) << program;
    EXPECT_NE(run.Output.find("Running " + program), std::string::npos) << run.Output;
    // gzexe turns the program into a shell script that unpacks and runs it.
    EXPECT_EQ(ReadFileText(Directory.Path("DOC.EXE")).substr(0, 2), "#!");
    ExpectViewerShows("DOC.EXE", "A compressed document");
}

TEST_F(ConversionTest, MissingInterpreterIsNamed) {
    WriteSource("doc.txt", "Some text\n");
    // RunConverter sets this in the child only, so the test's own COMSPEC stays as it was.
    Environment.push_back({"COMSPEC", Directory.Path("no-such-shell")});
    ConverterRun run = RunConverter({"doc.txt"}, "N\rY");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find(Directory.Path("no-such-shell") + " not found"), std::string::npos) << run.Output;
    // The viewer was complete on disk before anything was started.
    EXPECT_EQ(ReadFileText(Directory.Path("DOC.EXE")).size(), StrippedBuild(100).size());
}

TEST_F(ConversionTest, TestRunShowsTheViewerAndComesBack) {
    WriteSource("doc.txt", "Shown by the test run\n");
    PtyScreen screen;
    // A fatal failure inside the helper returns only from the helper; this wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(
        StartConverterInScreen(screen, {"doc.txt"}, {{"(Y/N)", "N"}, {"indent", "\r"}, {"test run", "Y"}}));
    ASSERT_TRUE(screen.WaitForRow(2, "Shown by the test run")) << screen.ScreenText();
    EXPECT_TRUE(screen.OnAlternateScreen());
    screen.Send("\x1b");
    ASSERT_TRUE(screen.WaitForText("Press any key to return to Corvane")) << screen.ScreenText();
    // Back on the normal screen, the converter's earlier lines show again, which the next check
    // relies on.
    EXPECT_FALSE(screen.OnAlternateScreen());
    EXPECT_NE(screen.ScreenText().find("Test running DOC.EXE"), std::string::npos);
    screen.Send("x");
    ASSERT_TRUE(screen.WaitForText("Done!"));
    EXPECT_EQ(screen.WaitForExit(), 0);
}

// File names full of shell syntax go through a compression run and a test
// run each; the programs get exactly the names, and nothing else runs.
TEST_F(ConversionTest, NamesWithShellSyntaxRunNothingElse) {
    // The names hold a space, quotes, substitutions and command separators. Were a shell to
    // interpret one of the redirections, it would create a file CANARY in the scratch directory.
    const std::vector<std::string> sources = {"a b'c.txt", "$(>CANARY) `>CANARY`.txt", "s;>CANARY&.txt",
                                              "q'; >CANARY; '.txt"};
    for (size_t i = 0; i < sources.size(); ++i) WriteSource(sources[i], "Document " + std::to_string(i) + "\n");
    // The compression program: records its arguments, one bracketed each.
    WriteSource("record", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> log\necho >> log\n");
    chmod(Directory.Path("record").c_str(), 0755);

    PtyScreen screen;
    // The questions are answered once for all four sources; after that only the viewers and their
    // return prompts need keys.
    ASSERT_NO_FATAL_FAILURE(StartConverterInScreen(screen, {"*.txt"},
                                                   {{"(Y/N)", "Y"},
                                                    {"Name of compression program", "record\r"},
                                                    {"Parameters", "-k\r"},
                                                    {"indent", "\r"},
                                                    {"test run", "Y"}}));
    for (size_t i = 1; i <= sources.size(); ++i) {
        // Only the start "Document" is awaited, so the order in which the sources are taken does
        // not matter.
        ASSERT_TRUE(screen.WaitUntil([&] { return screen.OnAlternateScreen() && screen.RowText(2).find("Document") == 0; }))
            << screen.ScreenText();
        screen.Send("\x1b");
        // Counting over the whole output keeps an earlier prompt from passing for this one: the
        // second viewer's wait needs a count of 2.
        ASSERT_TRUE(screen.WaitUntil([&] { return Occurrences(screen.Output(), "Press any key to return") == i; }))
            << screen.ScreenText();
        screen.Send(" ");
    }
    ASSERT_TRUE(screen.WaitForText("Done!"));
    EXPECT_EQ(screen.WaitForExit(), 0);

    EXPECT_FALSE(FileThere(Directory.Path("CANARY")));
    std::string log = ReadFileText(Directory.Path("log"));
    for (const char* name : {"A B'C.EXE", "$(>CANARY) `>CANARY`.EXE", "S;>CANARY&.EXE", "Q'; >CANARY; '.EXE"}) {
        // The brackets show where each argument ends: a name split at its space would be logged as
        // [A][B'C.EXE] and not match.
        EXPECT_NE(log.find("[-k][" + std::string(name) + "]\n"), std::string::npos) << name << " in\n" << log;
        EXPECT_TRUE(FileThere(Directory.Path(name))) << name;
    }
    // The script writes one line end per call, so four lines mean one compression run for each
    // source.
    EXPECT_EQ(Occurrences(log, "\n"), sources.size());
}
