// SPDX-License-Identifier: MIT
// The printer's byte stream: page headers and breaks, ranges, Epson codes,
// menu entries, the page-length command, Esc and the pause question.
#include "print_fixture.h"

using namespace std::string_literals;

class PrinterStream : public PrintTest {
protected:
    // The whole of NumberedLines(100) at the default page length.
    static std::string WholeDefaultJob() {
        return PageLengthCommand(66) + PageHeader(1) + PrintedLines(1, 54) + "\f" + PageHeader(2) +
               PrintedLines(55, 100) + LineEnds(14);
    }
    static std::string FirstPageAndBreak() {
        return PageLengthCommand(66) + PageHeader(1) + PrintedLines(1, 54) + "\f";
    }
};

TEST_F(PrinterStream, WholeDocumentAtTheDefaultPageLength) {
    ASSERT_TRUE(Start("pTitle line\r" + NumberedLines(100)));
    Print("W\rNN");
    std::string printed = Printed();
    EXPECT_EQ(printed, WholeDefaultJob());
    // The header line: the page number's digit in column 73, the full stop in 74.
    ASSERT_GE(printed.size(), 79u);
    EXPECT_EQ(printed.substr(3, 76), std::string(72, ' ') + "1.\r\n");
    EXPECT_EQ(State->PageLength, 66);
}

TEST_F(PrinterStream, ScreenOnlySendsTheLinesOnTheScreen) {
    struct Case {
        const char* what;
        int lineCount, downPresses, firstLine, lastLine;
    };
    const Case cases[] = {
        {"a document shorter than a page, through its end", 10, 0, 1, 10},
        {"lines 40 to 62 of 100, nothing of line 63", 100, 39, 40, 62},
        {"the last page, through the document's end", 100, 77, 78, 100},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start("pT\r" + NumberedLines(c.lineCount)));
        for (int i = 0; i < c.downPresses; ++i) Press(ExtendedKey(ScanDown));
        WriteFileText(PrinterPath, "");
        Print("SN");
        int lines = c.lastLine - c.firstLine + 1;
        EXPECT_EQ(Printed(), PageLengthCommand(66) + PageHeader(1) + PrintedLines(c.firstLine, c.lastLine) +
                                 LineEnds(60 - lines))
            << c.what;
    }
}

TEST_F(PrinterStream, StyleCodesMenuEntriesAndOtherBytes) {
    struct Case {
        std::string line;
        bool epson;
        std::string sent;
    };
    const Case cases[] = {
        {"x\x06y\x05z", false, "xyz"},
        {"x\x06y\x05z", true, "x\x1b" "Ey\x1b" "Fz"},
        {"\x03u\x04\x06" "b\x05\x10i\x11", true, "\x1b-\x01u\x1b-\x00\x1b" "Eb\x1b" "F\x1b" "4i\x1b" "5"s},
        {"\x03u\x04\x06" "b\x05\x10i\x11", false, "ubi"},
        {"1\x0f" "37 x", false, "1 x"},
        // Style codes between a marker and its digits still go out.
        {"a\x0f\x06" "12b", true, "a\x1b" "Eb"},
        {"\t|", false, "        |"},
        // LF, form feed, ESC, '~' and 255 are characters of the document.
        {"\x0a\x0c\x1b~\xff", true, "\x0a\x0c\x1b~\xff"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start("pT\r" + c.line + "\r"));
        WriteFileText(PrinterPath, "");
        Print(std::string("S") + (c.epson ? "Y" : "N"));
        // The page-length command starts every job, with Epson codes or without.
        EXPECT_EQ(Printed(), PageLengthCommand(66) + PageHeader(1) + c.sent + "\r\n" + LineEnds(59))
            << "epson " << c.epson << ", line " << ::testing::PrintToString(c.line);
    }
}

TEST_F(PrinterStream, PageLengthIsKeptFromJobToJob) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(100)));
    Print("W40\rNN");
    EXPECT_EQ(Printed(), PageLengthCommand(40) + PageHeader(1) + PrintedLines(1, 28) + "\f" + PageHeader(2) +
                             PrintedLines(29, 56) + "\f" + PageHeader(3) + PrintedLines(57, 84) + "\f" +
                             PageHeader(4) + PrintedLines(85, 100) + LineEnds(44));

    struct Job {
        const char* keys;
        std::string sent;
    };
    const Job laterJobs[] = {
        // Screen only asks no page length, and its command carries the kept one.
        {"SN", PageLengthCommand(40) + PageHeader(1) + PrintedLines(1, 23) + LineEnds(37)},
        // Esc at the page length sends nothing and keeps it.
        {"W\x1b\r", ""},
        // The field offers the kept page length.
        {"W\rNN", PageLengthCommand(40) + PageHeader(1) + PrintedLines(1, 28) + "\f"},
    };
    for (const Job& job : laterJobs) {
        long before = FileSizeOf(PrinterPath);
        Print(job.keys);
        std::string printed = Printed().substr(before);
        EXPECT_EQ(printed.substr(0, job.sent.size()), job.sent) << job.keys;
        EXPECT_EQ(State->PageLength, 40) << job.keys;
    }
}

TEST_F(PrinterStream, EscBeforeTheFirstByteStopsAtOnce) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(100)));
    Print("W\rNN\x1b");
    // No document byte, no form feed and no closing line ends.
    EXPECT_EQ(Printed(), PageLengthCommand(66) + PageHeader(1));
}

TEST_F(PrinterStream, EscDuringOutputStopsAtTheEndOfItsLine) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(100)));
    {
        DeferredKeys keys(PrinterPath, {{0, "W\rYN"}, {static_cast<long>(FirstPageAndBreak().size()), "Y\x1b"}});
        Press(Key('P'));
    }
    // Y at the pause question gives page 2 its header; Esc, typed meanwhile,
    // is seen at the end of that line, before the first line of page 2.
    EXPECT_EQ(Printed(), FirstPageAndBreak() + PageHeader(2));

    // The page length survives a stopped job.
    long before = FileSizeOf(PrinterPath);
    Print("SN");
    EXPECT_EQ(Printed().substr(before, 3), PageLengthCommand(66));
}

TEST_F(PrinterStream, PauseQuestionBetweenPages) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(100)));
    long pageBreak = static_cast<long>(FirstPageAndBreak().size());
    {
        DeferredKeys keys(PrinterPath, {{0, "W\rYN"}, {pageBreak, "N"}});
        Press(Key('P'));
    }
    // N stops at once: no header for page 2, no closing line ends.
    EXPECT_EQ(Printed(), FirstPageAndBreak());

    WriteFileText(PrinterPath, "");
    {
        DeferredKeys keys(PrinterPath, {{0, "W\rYN"}, {pageBreak, "y"}});
        Press(Key('P'));
    }
    // Answered Y, the pause changes nothing in the stream.
    EXPECT_EQ(Printed(), WholeDefaultJob());
}

TEST_F(PrinterStream, SpoolerCommandGetsTheSameBytes) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(100)));
    std::string spooled = Directory.Path("spooled");
    UsePrinter("|cat > '" + spooled + "'");
    Print("W\rNN");
    EXPECT_EQ(ReadFileText(spooled), WholeDefaultJob());
}
