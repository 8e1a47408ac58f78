// SPDX-License-Identifier: MIT
// The dialogue's key rules, with keys from a pipe and the plain console text.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "converter/dialogue.h"
#include "converter/find_compressor.h"
#include "platform/search_path.h"
#include "converter_fixture.h"
#include "platform/linux/console_stream.h"

constexpr char CompressionQuestion[] = "program on the new executable file(s)? (Y/N)  ";
constexpr char IndentPrompt[] = "Number of extra spaces to indent text from left: ";
constexpr char TestRunQuestion[] = "Automatically test run the new executables once created ? (Y/N) ";

// Runs in a temporary directory with PATH set to two of its subdirectories.
class Dialogue : public ::testing::Test {
protected:
    void SetUp() override {
        char* current = getcwd(nullptr, 0);
        SavedDirectory = current;
        free(current);
        const char* path = getenv("PATH");
        SavedPath = path != nullptr ? path : "";
        First = Directory.MakeDirectory("first");
        Second = Directory.MakeDirectory("second");
        setenv("PATH", ("/nonexistent::" + First + ";" + Second).c_str(), 1);
        ASSERT_EQ(chdir(Directory.Path().c_str()), 0);
    }
    void TearDown() override {
        setenv("PATH", SavedPath.c_str(), 1);
        EXPECT_EQ(chdir(SavedDirectory.c_str()), 0);
    }

    std::string Program(const std::string& directory, const std::string& name, bool executable = true) {
        std::string path = directory + "/" + name;
        WriteFileText(path, "#!/bin/sh\n");
        chmod(path.c_str(), executable ? 0755 : 0644);
        return path;
    }

    // The dialogue's settings after the keys, and its plain text.
    std::string Run(const std::string& keys) {
        ConsoleCapture capture;
        KeyScript script(keys);
        RunDialogue(*State);
        return capture.Text();
    }

    ScratchDirectory Directory;
    std::string SavedDirectory, SavedPath, First, Second;
    std::unique_ptr<ConverterState> State = MakeState();
};

TEST_F(Dialogue, EnterMeansNo) {
    std::string text = Run("\r\r\r");
    const ConversionSettings& settings = State->Settings;
    EXPECT_FALSE(settings.Compress);
    EXPECT_EQ(settings.Indent, 0);
    EXPECT_FALSE(settings.TestRun);
    EXPECT_EQ(text, "\nDo you wish to automatically run an independent compression\n" + std::string(CompressionQuestion) +
                        "N\n\n" + IndentPrompt + "0\n\n" + TestRunQuestion + "N\n\n");
}

TEST_F(Dialogue, LettersInEitherCaseAndIgnoredKeys) {
    // Keys outside the answers, F1 and an arrow among them, change nothing.
    std::string text = Run("x\x1bOPn\r\x1b[Aqy");
    EXPECT_FALSE(State->Settings.Compress);
    EXPECT_TRUE(State->Settings.TestRun);
    EXPECT_TRUE(HasLine(text, CompressionQuestion + std::string("N")));
    EXPECT_TRUE(HasLine(text, TestRunQuestion + std::string("Y")));
}

TEST_F(Dialogue, EscLeadsToQuitWhereEnterMeansNo) {
    std::string text = Run("\x1b\r\r\r\r");
    EXPECT_TRUE(HasLine(text, "Quit? (Y/N) N"));
    // The compression question comes again after the empty line.
    size_t first = text.find(CompressionQuestion), second = text.find(CompressionQuestion, first + 1);
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_NE(text.find("Quit? (Y/N) N\n\nDo you wish"), std::string::npos) << text;
    EXPECT_FALSE(State->Settings.Compress);
}

TEST_F(Dialogue, CompressorNotFoundAsksTheWholeQuestionAgain) {
    // Linux viewers: the prompt starts with gzexe, which this PATH lacks.
    std::string text = Run("Y\rN\r\r");
    EXPECT_NE(text.find("Name of compression program: gzexe\ngzexe not found\n\n\nDo you wish"), std::string::npos)
        << text;
    EXPECT_FALSE(State->Settings.Compress);
    // Esc at the name prompt also goes back to the question.
    text = Run("Y\x1b!N\r\r");
    EXPECT_NE(text.find("Name of compression program: gzexe\n\nDo you wish"), std::string::npos) << text;
}

// The prompt's first name is the target's, and Enter takes it as it stands.
TEST_F(Dialogue, DefaultCompressorComesFromTheTarget) {
    ViewerTarget packed = CarriedTargets[0];
    packed.DefaultCompressor = "PACK";
    State->Target = &packed;
    std::string exe = Program(Second, "PACK.EXE");
    std::string text = Run("Y\r\r\r\r");
    EXPECT_TRUE(HasLine(text, "Name of compression program: PACK")) << text;
    EXPECT_EQ(Text(State->Settings.Compressor), exe + " ");
}

TEST_F(Dialogue, FoundAlongPathWithASuffix) {
    // NAME.EXE is looked for in every directory before NAME.COM.
    Program(First, "PACK.COM");
    std::string exe = Program(Second, "PACK.EXE");
    // The name prompt left with Down is accepted like Enter.
    std::string text = Run("YPACK\x1b[B-q\r\r\r");
    EXPECT_TRUE(State->Settings.Compress);
    EXPECT_EQ(Text(State->Settings.Compressor), exe + " ") << text;
    EXPECT_EQ(Text(State->Settings.CompressorParameters), "-q ");
    EXPECT_TRUE(HasLine(text, "Compression program found as " + exe));
    EXPECT_TRUE(HasLine(text, "Parameters (other than .EXE file name): -q"));
}

TEST_F(Dialogue, FoundWithoutASuffixWhenExecutable) {
    Program(First, "squash", false);
    std::string squash = Program(Second, "squash");
    Run("Ysquash\r\r\r\r");
    EXPECT_EQ(Text(State->Settings.Compressor), squash + " ");
    // Parameters left empty with Enter still add their space.
    EXPECT_EQ(Text(State->Settings.CompressorParameters), " ");
}

TEST_F(Dialogue, ParametersLeftWithEscAddNothing) {
    std::string exe = Program(First, "PACK.EXE");
    Run("YPACK.EXE\r-x\x1b\r\r\r");
    EXPECT_EQ(Text(State->Settings.Compressor), exe + " ");
    EXPECT_EQ(Text(State->Settings.CompressorParameters), "");
}

TEST_F(Dialogue, CompressorInTheCurrentDirectoryFirst) {
    Program(First, "PACK.EXE");
    Program(Directory.Path(), "PACK.EXE");
    Run("YPACK\r\r\r\r");
    EXPECT_EQ(Text(State->Settings.Compressor), Directory.Path() + "/PACK.EXE ");
}

// Only the questions the command line left open are asked, each as before.
TEST_F(Dialogue, QuestionsAnsweredOnTheCommandLineAreSkipped) {
    struct Case {
        bool compression, indent, testRun;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {true, true, true, "", ""},
        {true, false, true, "7\r", "Number of extra spaces to indent text from left: 7\n\n"},
        {true, true, false, "Y", "Automatically test run the new executables once created ? (Y/N) Y\n\n"},
        {false, true, true, "N",
         "\nDo you wish to automatically run an independent compression\n"
         "program on the new executable file(s)? (Y/N)  N\n\n"},
    };
    for (const Case& c : cases) {
        State = MakeState();
        State->Command.CompressionAnswered = c.compression;
        State->Command.IndentAnswered = c.indent;
        State->Command.TestRunAnswered = c.testRun;
        State->Settings.Indent = 3;
        EXPECT_EQ(Run(c.keys), c.text);
        EXPECT_EQ(State->Settings.Indent, c.indent ? 3 : 7) << c.keys;
        EXPECT_EQ(State->Settings.TestRun, !c.testRun) << c.keys;
    }
}

TEST_F(Dialogue, IndentAnswers) {
    std::string text = Run("\r80\r300\r-1\rab\r79\r\r");
    EXPECT_EQ(State->Settings.Indent, 79);
    for (const char* answer : {"80", "300", "-1", "ab", "79"})
        EXPECT_TRUE(HasLine(text, IndentPrompt + std::string(answer))) << answer << "\n" << text;
    // The number conversion takes '$' hexadecimal here too.
    Run("\r$4e\r\r");
    EXPECT_EQ(State->Settings.Indent, 78);
    // Esc leaves the indent at 0, also after rejected answers.
    Run("\r80\r\x1b\r");
    EXPECT_EQ(State->Settings.Indent, 0);
    Run("\r12\x1b\r");
    EXPECT_EQ(State->Settings.Indent, 0);
}

// From a pipe, an answer the dialogue refuses ends the run with the
// refusal: asking again would only read more of the same, perhaps for ever.
TEST_F(Dialogue, RefusedAnswerFromAPipeEndsTheRun) {
    struct Case { const char* keys; const char* message; };
    const Case cases[] = {
        {"\r80\r79\r\r", "Invalid indent: 80.  Must be range 0..79\n$"},
        {"\rab\r\x1b\r", "Invalid indent: ab.  Must be range 0..79\n$"},
        {"Ynosuch\rN\r\r", "nosuch not found\n$"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT({
            SetConsoleOutput(2, false);
            KeyScript script(c.keys, true);
            RunDialogue(*State);
        }, ::testing::ExitedWithCode(1), c.message) << c.keys;
}

// The compressor field holds 89 bytes of path and a space: a longer path is
// refused when it is found, never cut into the name of another program.
TEST_F(Dialogue, CompressorPathLongerThanTheFieldIsRefused) {
    for (size_t length : {89u, 90u, 200u}) {
        std::string tools = Directory.Path() + "/";
        tools += std::string(length - tools.size() - std::string("/PACK.EXE").size(), 't');
        mkdir(tools.c_str(), 0755);
        std::string exe = Program(tools, "PACK.EXE");
        ASSERT_EQ(exe.size(), length);
        setenv("PATH", tools.c_str(), 1);
        // Found: no parameters, indent 0, no test run; refused: no compression.
        std::string text = Run(length == 89 ? "YPACK\r\r\r\r" : "YPACK\rN\r\r");
        std::string joined;
        for (const std::string& line : SplitLines(text)) joined += line;
        if (length == 89) {
            EXPECT_TRUE(State->Settings.Compress) << text;
            EXPECT_EQ(Text(State->Settings.Compressor), exe + " ");
            EXPECT_NE(joined.find("Compression program found as " + exe), std::string::npos) << text;
        } else {
            EXPECT_FALSE(State->Settings.Compress) << text;
            EXPECT_NE(joined.find("Compression program path too long: " + exe + ".  Max length: 89 bytes."),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("bytes.\n\n\nDo you wish"), std::string::npos) << text;
        }
    }
}

TEST(FindCompressor, PathEntriesAreNeverCut) {
    ScratchDirectory directory;
    char* current = getcwd(nullptr, 0);
    std::string savedDirectory = current;
    free(current);
    ASSERT_EQ(chdir(directory.Path().c_str()), 0);
    const char* saved = getenv("PATH");
    std::string savedPath = saved != nullptr ? saved : "";
    // A relative entry of 250 bytes: with "/PACK.EXE" it passes 255, and cut
    // to 255 bytes it would name the file PACK in it.
    std::string entry;
    while (entry.size() < 250) {
        entry += (entry.empty() ? "" : "/") + std::string(std::min<size_t>(60, 249 - entry.size()), 'e');
        mkdir(entry.c_str(), 0755);
    }
    ASSERT_EQ(entry.size(), 250u);
    WriteFileText(entry + "/PACK", "");
    // An entry over 255 bytes is passed over, not cut into the one above.
    std::string longer = entry + "/" + std::string(10, 'f');
    ShortString found;
    for (const std::string& path : {entry, longer + ":" + entry.substr(0, 200)}) {
        setenv("PATH", path.c_str(), 1);
        EXPECT_EQ(FindCompressor(Short("PACK"), found), CompressorSearch::NotFound) << Text(found);
    }
    ShortString directoryFound;
    setenv("PATH", (longer + ":/bin").c_str(), 1);
    ASSERT_TRUE(SearchPathEntry(0, directoryFound));
    EXPECT_EQ(Text(directoryFound), "");
    ASSERT_TRUE(SearchPathEntry(1, directoryFound));
    EXPECT_EQ(Text(directoryFound), "/bin");
    EXPECT_FALSE(SearchPathEntry(2, directoryFound));
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(chdir(savedDirectory.c_str()), 0);
}

TEST(FindCompressor, NameWithADotOnlyAsTyped) {
    ScratchDirectory directory;
    std::string tools = directory.MakeDirectory("tools");
    WriteFileText(directory.Path("tools/PACK.X.EXE"), "");
    WriteFileText(directory.Path("tools/pack.bin"), "");
    const char* saved = getenv("PATH");
    std::string savedPath = saved != nullptr ? saved : "";
    setenv("PATH", tools.c_str(), 1);
    ShortString found;
    EXPECT_EQ(FindCompressor(Short("PACK.X"), found), CompressorSearch::NotFound);
    EXPECT_EQ(FindCompressor(Short("pack.bin"), found), CompressorSearch::Found);
    EXPECT_EQ(Text(found), tools + "/pack.bin");
    // A directory is no program, and a name with a directory is not looked for along PATH.
    directory.MakeDirectory("tools/DIR.EXE");
    EXPECT_EQ(FindCompressor(Short("DIR"), found), CompressorSearch::NotFound);
    EXPECT_EQ(FindCompressor(Short("x/pack.bin"), found), CompressorSearch::NotFound);
    EXPECT_EQ(FindCompressor(Short(tools + "/pack.bin"), found), CompressorSearch::Found);
    setenv("PATH", savedPath.c_str(), 1);
}
