// SPDX-License-Identifier: MIT
// Printing and sending to a file from the DOS viewer in DOSBox: the file's
// text is the Linux viewer's for the same document and answers, in the PC's
// bytes with CR LF where the Linux file has UTF-8 and LF; DOSBox has
// no printer, so a print job ends at "PRINTER NOT READY"; a file that cannot
// be made gives "File not found".
#include <gtest/gtest.h>

#include "dos/viewer_runs.h"
#include "platform/keyboard.h"

// Tabs, style codes and menu entries, which the file gets translated.
static std::string FileDocument() {
    std::string text = "f  A document that may go to a file\r";
    for (int line = 1; line <= 80; ++line) {
        text += "L" + std::to_string(line) + "\tafter a tab";
        if (line % 9 == 0) text += " \x06" "bold\x05 and \x10" "italics\x11";
        if (line == 3) text += " 2\x0f" "60 an entry";
        text += "\r";
    }
    return text;
}

// A DOS file's text with the line ends of a Linux one (the document holds no byte above 127).
static std::string WithLinuxLineEnds(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

TEST(DosViewerPrint, SendToFileAndThePrinterThatIsNotThere) {
    TestDocument toFile(FileDocument());
    TestDocument toPrinter("p  A document that may be printed\r" + NumberedLines(30));
    const std::vector<ViewerCase> cases = {
        {"WHOLE", toFile, DosKeys().Text("pfwy").Text("WHOLE.TXT").Enter().Snap().Esc()},
        {"SCREEN", toFile,
         DosKeys().Extended(ScanPgDn).Text("PFSN").Text("SCREEN.TXT").Enter().Snap().Esc()},
        {"KEEP", toFile, DosKeys().Text("pfwn").Text("WHOLE.TXT").Enter().Snap().Text("n").Snap().Esc()},
        {"NODIR", toFile, DosKeys().Text("pfwn").Text("NODIR/X.TXT").TimedSnap(18).Enter().Snap().Esc()},
        {"PRINTER", toPrinter, DosKeys().Text("p").TimedSnap(18).Text("w").Snap().Esc()},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));

    std::string whole = runs.DosFile("WHOLE.TXT");
    EXPECT_EQ(WithLinuxLineEnds(whole), runs.LinuxFile("WHOLE.TXT"));
    EXPECT_NE(whole.find("L1        after a tab\r\n"), std::string::npos);
    EXPECT_NE(whole.find("\x06" "bold\x05"), std::string::npos);  // style characters asked for
    std::string screen = runs.DosFile("SCREEN.TXT");
    EXPECT_EQ(WithLinuxLineEnds(screen), runs.LinuxFile("SCREEN.TXT"));
    EXPECT_EQ(screen.substr(0, 4), "L23 ");
    EXPECT_NE(runs.Dos(2).Screens[0].TrimmedRow(25).find("Overwrite"), std::string::npos);

    for (size_t fault : {3, 4}) {
        SCOPED_TRACE(cases[fault].Name);
        ASSERT_EQ(runs.Dos(fault).TimedScreens.size(), 1u);
        EXPECT_EQ(runs.Dos(fault).TimedScreens[0].AttrAt(5, 25), 0xF0);
    }
    EXPECT_NE(runs.Dos(3).TimedScreens[0].TrimmedRow(25).find("File not found"), std::string::npos);
    EXPECT_NE(runs.Dos(4).TimedScreens[0].TrimmedRow(25).find("PRINTER NOT READY"), std::string::npos);
}

// Names that are no file to make: a device (CON would take the document over
// the screen, NUL swallow it, CON.TXT is the console too; LPT1 is DOSBox's
// printer; AUX and CLOCK$ are no devices in DOSBox) or a wildcard. Each is
// refused with "File not found" before any question; the title bar stays
// and nothing is made on the disk.
TEST(DosViewerPrint, SendToFileRefusesDevicesAndWildcards) {
    TestDocument toFile(FileDocument());
    const std::vector<std::string> names = {"CON", "CON.TXT", "NUL", "LPT1", "*.TXT", "A?B"};
    DosBoxSession session;
    std::vector<size_t> runs;
    for (size_t i = 0; i < names.size(); ++i)
        runs.push_back(AddViewerRun(session, "DEV" + std::to_string(i), toFile,
                                    DosKeys().Text("pfwn").Text(names[i]).TimedSnap(18).Enter().Snap().Esc()));
    ASSERT_TRUE(session.Run()) << session.Failure();
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const DosRunResult& run = session.Result(runs[i]);
        EXPECT_TRUE(run.Ended);
        EXPECT_EQ(run.ExitCode, 0);
        ASSERT_EQ(run.TimedScreens.size(), 1u);
        EXPECT_NE(run.TimedScreens[0].TrimmedRow(25).find("File not found"), std::string::npos)
            << run.TimedScreens[0].TrimmedRow(25);
        ASSERT_EQ(run.Screens.size(), 1u);
        EXPECT_NE(run.Screens[0].TrimmedRow(1).find("A document that may go to a file"), std::string::npos);
    }
    for (const char* made : {"LPT1", "*.TXT", "A?B"}) EXPECT_FALSE(session.DriveFileExists(made)) << made;
}
