// SPDX-License-Identifier: MIT
// DosBoxSession: runs DOS programs in DOSBox, headless, with keys fed by the
// resident key feeder (key_feeder.asm) and the text screen recorded while
// they run, for the DOS tests.
//
//   DosBoxSession session;                       // machine=svga_s3 (VGA)
//   session.AddFile("VIEW.EXE", viewerPath);     // onto drive C:
//   size_t first = session.AddRun("VIEW.EXE", DosKeys().Extended(0x51).Snap().Esc());
//   size_t second = session.AddRun("VIEW.EXE 19", DosKeys());
//   ASSERT_TRUE(session.Run()) << session.Failure();
//   const DosRunResult& run = session.Result(first);
//   EXPECT_EQ(run.Screens[0].RowText(2), ...);
//   EXPECT_EQ(run.ExitCode, 0);
//
// All runs go through one DOSBox start (a batch file runs them in order),
// which is what a start costs most of. Rows and columns count from 1.
#pragma once
#include <stdint.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dos/dos_keys.h"

// The text screen as the key feeder recorded it.
struct DosScreen {
    uint8_t VideoMode = 0;
    uint8_t CursorColumn = 0, CursorRow = 0;  // from 1
    uint8_t CursorStart = 0, CursorEnd = 0;   // the cursor shape's scan lines
    uint8_t ModePort = 0;                     // the BIOS copy of the mode control register
    std::array<uint8_t, 4000> Cells{};        // character, attribute, row after row

    uint8_t CharAt(uint8_t column, uint8_t row) const { return Cells[(row - 1) * 160 + (column - 1) * 2]; }
    uint8_t AttrAt(uint8_t column, uint8_t row) const { return Cells[(row - 1) * 160 + (column - 1) * 2 + 1]; }
    std::string RowText(uint8_t row) const;     // columns 1 to 80
    std::string TrimmedRow(uint8_t row) const;  // without trailing spaces
};

// What one program run showed.
struct DosRunResult {
    std::vector<DosScreen> Screens;       // one for each Snap, in order
    std::vector<DosScreen> TimedScreens;  // one for each TimedSnap, in order
    bool Ended = false;              // the program ended through INT 21h AH=4Ch
    uint8_t ExitCode = 0;
    DosScreen ExitScreen;            // the screen as the program ended
    bool KeysUsedUp = false;         // it waited for a key after its last one
    // The programs it started (a command interpreter and what that ran), as
    // each ended, in order: their exit codes and their last screens.
    std::vector<uint8_t> ChildExitCodes;
    std::vector<DosScreen> ChildExitScreens;
};

class DosBoxSession {
public:
    // machine as DOSBox names it: svga_s3 (VGA), ega, cga or hercules (monochrome).
    explicit DosBoxSession(const std::string& machine = "svga_s3");
    ~DosBoxSession();
    DosBoxSession(const DosBoxSession&) = delete;
    DosBoxSession& operator=(const DosBoxSession&) = delete;

    // Copies a host file onto drive C: under its DOS name (8.3, upper case),
    // which may name directories below the root ("DOCS/A.TXT").
    void AddFile(const std::string& dosName, const std::string& hostPath);
    void AddFileBytes(const std::string& dosName, const std::string& bytes);
    // A command line for the batch file with its keys; returns the run's index.
    size_t AddRun(const std::string& command, const DosKeys& keys);
    // A line of the batch file that runs no program of its own, or one that
    // does not end through INT 21h AH=4Ch (a resident one): "D:", "SET X=1",
    // "IF ERRORLEVEL 1 ...", "COPY A B". It takes no keys and makes no run.
    // DOSBox's own programs (MOUNT, IMGMOUNT) end like any program: they are runs.
    void AddBatchLine(const std::string& line);
    // DOSBox's cycles setting: "max" unless set, "fixed 50000" for a processor
    // of a fixed speed, whose time counts the instructions run.
    void SetCycles(const std::string& cycles) { Cycles = cycles; }

    // Starts DOSBox once for every run. False, with Failure() telling why, when
    // DOSBox is missing, overran timeoutSeconds or left no complete records.
    bool Run(int timeoutSeconds = 60);
    const std::string& Failure() const { return FailureText; }

    const DosRunResult& Result(size_t run) const { return Results.at(run); }
    // A file on drive C: after the run (for example one a program wrote).
    std::string DriveFile(const std::string& dosName) const;
    bool DriveFileExists(const std::string& dosName) const;

private:
    bool ReadRecords();
    bool Failed();

    struct Scratch;
    std::unique_ptr<Scratch> Directories;
    std::string Machine;
    std::string Cycles = "max";
    std::vector<std::string> Commands;   // the runs, in order
    std::vector<std::string> BatchLines;  // the runs and the other lines, in order
    std::vector<uint16_t> Script;
    std::vector<DosRunResult> Results;
    std::string FailureText;
};
