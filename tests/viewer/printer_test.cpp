// SPDX-License-Identifier: MIT
// The platform's printer: the status byte for each kind of CORVANE_PRINTER,
// the parallel port's register in the BIOS layout, and the bytes reaching a
// file or a spooler command.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/linux/printer_port.h"
#include "platform/printer.h"
#include "print_fixture.h"

class PlatformPrinter : public PrintTest {
protected:
    static bool Ready(uint8_t status) { return (status & 0xB8) == 0x90; }

    // Sends bytes as one job; false when the output did not keep it whole.
    static bool PrintJob(const std::string& bytes) {
        PrinterOutput printer;
        if (!OpenPrinter(printer)) return false;
        bool written = WritePrinter(printer, bytes.data(), static_cast<uint32_t>(bytes.size()));
        return ClosePrinter(printer) && written;
    }
};

TEST_F(PlatformPrinter, StatusForEachKindOfPrinter) {
    struct Case {
        std::string printer;
        uint8_t status;
    };
    const Case cases[] = {
        {PrinterPath, 0x90},
        {Directory.Path("missing"), 0x90},  // made by the job
        {Directory.Path("nodir/missing"), 0x08},
        {"/dev/corvane-no-such-printer", 0x08},  // a device that is not there
        {Directory.Path(), 0x08},
        {"/dev/null", 0x08},  // a device, but no printer port
        {"|cat > /dev/null", 0x90},
        {"| \tcat", 0x90},
        {"|/bin/cat -u", 0x90},
        {"|/bin", 0x08},
        {"|" + PrinterPath, 0x08},  // not executable
        {"|corvane-no-such-spooler", 0x08},
        {"|", 0x08},
    };
    for (const Case& c : cases) {
        UsePrinter(c.printer);
        EXPECT_EQ(PrinterStatus(), c.status) << c.printer;
    }

    // PATH decides where a command's program is looked for.
    std::string program = Directory.Path("spool-it");
    WriteFileText(program, "#!/bin/sh\ncat >/dev/null\n");
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    UsePrinter("|spool-it");
    EXPECT_EQ(PrinterStatus(), 0x08);
    std::string path = getenv("PATH");
    setenv("PATH", ("/nowhere::" + Directory.Path()).c_str(), 1);
    EXPECT_EQ(PrinterStatus(), 0x90);
    setenv("PATH", path.c_str(), 1);
}

TEST_F(PlatformPrinter, UnsetMeansTheFirstParallelPort) {
    unsetenv("CORVANE_PRINTER");
    uint8_t unset = PrinterStatus();
    UsePrinter("/dev/lp0");
    EXPECT_EQ(unset, PrinterStatus());
    UsePrinter("");
    EXPECT_EQ(unset, PrinterStatus());
}

TEST_F(PlatformPrinter, PortRegisterInTheBiosLayout) {
    struct Case {
        int port;  // bit 7 busy (inverted by the port), 6 ack low, 5 paper out, 4 selected, 3 error low
        uint8_t bios;
        bool ready;
    };
    const Case cases[] = {
        {0xD8, 0x90, true},   // idle, selected, no error
        {0x98, 0xD0, true},   // acknowledging: the acknowledge bit is not looked at
        {0xDF, 0x90, true},   // the low three bits are no status
        {0x58, 0x10, false},  // busy
        {0xF8, 0xB0, false},  // paper out
        {0xD0, 0x98, false},  // error line low
        {0xC8, 0x80, false},  // not selected
        {0x00, 0x48, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrinterStatusFromPort(c.port), c.bios) << std::hex << c.port;
        EXPECT_EQ(Ready(PrinterStatusFromPort(c.port)), c.ready) << std::hex << c.port;
    }
}

TEST_F(PlatformPrinter, PlainFileCollectsJobAfterJob) {
    std::string bytes("\x1b" "C\x42\r\n\x00\x1a\x0c\xff\r", 10);
    ASSERT_TRUE(PrintJob(bytes));
    ASSERT_TRUE(PrintJob("second"));
    EXPECT_EQ(Printed(), bytes + "second");
}

// A printer path naming no file yet, in a directory that exists: the first
// job makes the file, the next ones add to it; a missing device is never made.
TEST_F(PlatformPrinter, MissingFileIsMadeByTheJob) {
    std::string path = Directory.Path("new-printer-file");
    UsePrinter(path);
    ASSERT_TRUE(PrintJob("first"));
    ASSERT_TRUE(PrintJob(" second"));
    EXPECT_EQ(ReadFileText(path), "first second");
    UsePrinter("/dev/corvane-no-such-printer");
    EXPECT_FALSE(PrintJob("x"));
    EXPECT_NE(access("/dev/corvane-no-such-printer", F_OK), 0);
}

TEST_F(PlatformPrinter, CommandGetsTheBytesWithoutTheTerminal) {
    std::string received = Directory.Path("received"), facts = Directory.Path("facts");
    // The command reports where its output goes, its session and the signals it ignores.
    // Read through command substitutions, so that no redirection of the shell's own is in force.
    UsePrinter("|o=$(readlink /proc/$$/fd/1 /proc/$$/fd/2); s=$(cut -d' ' -f6 /proc/$$/stat); "
               "i=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status); cat > '" + received +
               "'; echo to the screen; echo error >&2; printf '%s\\n' \"$o\" \"$s\" $$ \"$i\" > '" + facts + "'");
    std::string bytes("\x1b" "E\x00\r\n\x1a\xff", 7);
    ASSERT_TRUE(PrintJob(bytes));
    EXPECT_EQ(ReadFileText(received), bytes);
    std::string text = ReadFileText(facts);
    std::string lines[6];
    size_t start = 0;
    for (std::string& line : lines) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        line = text.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(lines[0], "/dev/null");
    EXPECT_EQ(lines[1], "/dev/null");
    // A session of its own: no controlling terminal to open or to signal.
    EXPECT_EQ(lines[2], lines[3]);
    // SIGPIPE and SIGXFSZ, ignored by the viewer, are back to their defaults for the command.
    ASSERT_EQ(signal(SIGPIPE, SIG_IGN), SIG_IGN);
    unsigned long long ignored = strtoull(lines[4].c_str(), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << lines[4];
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << lines[4];
}

TEST_F(PlatformPrinter, CommandThatStopsReadingOrFails) {
    // More than a pipe holds, so the writes meet the closed pipe.
    std::string many(300000, 'x');
    UsePrinter("|head -c 1 > /dev/null");
    PrinterOutput printer;
    ASSERT_TRUE(OpenPrinter(printer));
    EXPECT_FALSE(WritePrinter(printer, many.data(), static_cast<uint32_t>(many.size())));
    EXPECT_TRUE(printer.Broken);
    EXPECT_FALSE(WritePrinter(printer, "x", 1));
    EXPECT_FALSE(ClosePrinter(printer));

    UsePrinter("|cat > /dev/null; exit 3");
    EXPECT_FALSE(PrintJob("abc"));
    UsePrinter("|cat > /dev/null");
    EXPECT_TRUE(PrintJob("abc"));
}
