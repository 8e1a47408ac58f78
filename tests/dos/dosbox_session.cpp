// SPDX-License-Identifier: MIT
#include "dos/dosbox_session.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "support/scratch_files.h"

#ifndef CORVANE_KEY_FEEDER
#error "CORVANE_KEY_FEEDER must name the built key feeder (FEEDER.COM)"
#endif

namespace {

// Collects files, command lines and key scripts for DOS programs, plays them through a single
// DOSBox process and turns the feeder's output file back into results by run. AddFile,
// AddBatchLine and AddRun come first, since Run writes the batch file and key script from what has
// been queued. Run then forks DOSBox, polls it against a deadline and hands over to ReadRecords,
// which sorts the fixed-size records into Results. Failures leave their reason in FailureText, and
// Failed appends the tail of DOSBox's log to it once DOSBox has been started.
constexpr size_t RecordHeaderSize = 16;
// A 16-byte header, then 80 x 25 cells of two bytes each: 4000 bytes, the size of
// DosScreen::Cells.
constexpr size_t RecordSize = RecordHeaderSize + 4000;

// No sound, no joystick, no serial ports: nothing that could wait for a
// device. cycles=max lets the programs run as fast as the host allows,
// unless the session names another setting.
const char ConfigurationText[] =
    "[sdl]\nfullscreen=false\noutput=surface\n"
    "[dosbox]\nmachine=%s\nmemsize=16\n"
    "[render]\nframeskip=0\n"
    "[cpu]\ncore=normal\ncputype=auto\ncycles=%s\n"
    "[mixer]\nnosound=true\n[midi]\nmpu401=none\nmididevice=none\n"
    "[sblaster]\nsbtype=none\n[gus]\ngus=false\n"
    "[speaker]\npcspeaker=false\ntandy=off\ndisney=false\n"
    "[joystick]\njoysticktype=none\n"
    "[serial]\nserial1=disabled\nserial2=disabled\n"
    "[dos]\nkeyboardlayout=none\n";

// Tries the PATH entries from left to right and returns the first executable match, or an empty
// string. Empty entries are skipped: in "/usr/bin::/bin" the middle one has end equal to start.
std::string FindAlongPath(const std::string& program) {
    const char* path = getenv("PATH");
    std::string directories = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= directories.size()) {
        size_t end = directories.find(':', start);
        if (end == std::string::npos) end = directories.size();
        std::string candidate = directories.substr(start, end - start) + "/" + program;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return "";
}

// Low byte first, the order a DOS program reads words in: 0x4800 becomes 00 48.
void AppendWord(std::string& bytes, uint16_t word) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
}

// The monotonic clock keeps the deadline in Run unaffected by changes to the system time.
double SecondsNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

}  // namespace

std::string DosScreen::RowText(uint8_t row) const {
    std::string text;
    for (uint8_t column = 1; column <= 80; ++column) text += static_cast<char>(CharAt(column, row));
    return text;
}

std::string DosScreen::TrimmedRow(uint8_t row) const {
    std::string text = RowText(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Drive C: and, apart from it, the home directory DOSBox keeps its own files in.
struct DosBoxSession::Scratch {
    // Root must stay the first member: members initialise in declaration order, and the other two
    // are made inside it.
    ScratchDirectory Root{"corvane-dosbox-"};
    std::string Drive = Root.MakeDirectory("drive");
    std::string Home = Root.MakeDirectory("home");
};

DosBoxSession::DosBoxSession(const std::string& machine)
    : Directories(std::make_unique<Scratch>()), Machine(machine) {
    AddFile("FEEDER.COM", CORVANE_KEY_FEEDER);
}

// Defaulted here rather than in the header because unique_ptr needs the complete Scratch to delete
// it.
DosBoxSession::~DosBoxSession() = default;

void DosBoxSession::AddFile(const std::string& dosName, const std::string& hostPath) {
    AddFileBytes(dosName, ReadFileText(hostPath));
}

void DosBoxSession::AddFileBytes(const std::string& dosName, const std::string& bytes) {
    // Makes each parent in turn, outermost first: "A/B/C.TXT" makes A, then A/B. A directory that
    // already exists just makes mkdir fail, which does no harm.
    for (size_t slash = dosName.find('/'); slash != std::string::npos; slash = dosName.find('/', slash + 1))
        mkdir((Directories->Drive + "/" + dosName.substr(0, slash)).c_str(), 0755);
    WriteFileText(Directories->Drive + "/" + dosName, bytes);
}

void DosBoxSession::AddBatchLine(const std::string& line) { BatchLines.push_back(line); }

size_t DosBoxSession::AddRun(const std::string& command, const DosKeys& keys) {
    // The feeder counts runs in one byte.
    if (Commands.size() == 255) abort();
    Commands.push_back(command);
    BatchLines.push_back(command);
    Script.insert(Script.end(), keys.KeyWords().begin(), keys.KeyWords().end());
    // The end mark goes in even for a run without keys, so the script holds one section for each
    // run, in the order of the run indexes.
    Script.push_back(FeederCaseEnd);
    return Commands.size() - 1;
}

bool DosBoxSession::Run(int timeoutSeconds) {
    std::string dosbox = FindAlongPath("dosbox");
    if (dosbox.empty()) {
        FailureText = "dosbox is not installed (tools/install-deps installs it)";
        return false;
    }
    std::string script;
    for (uint16_t word : Script) AppendWord(script, word);
    AddFileBytes("KEYS.IN", script);
    // The records go to drive C: whichever drive is current when they are written.
    std::string batch = "@ECHO OFF\r\nFEEDER KEYS.IN C:\\SCREENS.OUT\r\n";
    for (const std::string& line : BatchLines) batch += line + "\r\n";
    AddFileBytes("RUN.BAT", batch);
    // The 64 spare bytes, plus the four taken by the two %s, leave room for machine and cycles
    // settings of 68 characters together; snprintf would cut the end of the configuration beyond
    // that.
    char configuration[sizeof ConfigurationText + 64];
    snprintf(configuration, sizeof configuration, ConfigurationText, Machine.c_str(), Cycles.c_str());
    std::string configurationPath = Directories->Home + "/dosbox.conf";
    WriteFileText(configurationPath, configuration);

    std::string logPath = Directories->Home + "/dosbox.log";
    std::string mount = "mount c " + Directories->Drive;
    pid_t child = fork();
    if (child == 0) {
        // A process group of its own, numbered like the child, lets the timeout kill DOSBox
        // together with what it started in that group.
        setpgid(0, 0);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HOME", Directories->Home.c_str(), 1);
        // Through the descriptors only: the parent's buffered output is not the child's to write.
        int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log < 0 || dup2(log, 1) < 0 || dup2(log, 2) < 0) _exit(126);
        execl(dosbox.c_str(), "dosbox", "-conf", configurationPath.c_str(), "-noconsole", "-c", mount.c_str(), "-c",
              "c:", "-c", "CALL RUN.BAT", "-c", "exit", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        FailureText = "cannot start dosbox";
        return false;
    }
    double deadline = SecondsNow() + timeoutSeconds;
    int status = 0;
    // WNOHANG gives 0 while the child still runs; its exit status is not looked at afterwards, as
    // the records decide the outcome.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (SecondsNow() > deadline) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            // Keeps the screens recorded before the kill available through Result. It has to come
            // before the timeout message, which replaces any FailureText it sets.
            ReadRecords();
            FailureText = "dosbox did not end within " + std::to_string(timeoutSeconds) + " seconds";
            return Failed();
        }
        usleep(10000);
    }
    return ReadRecords() || Failed();
}

// Adds the end of DOSBox's own output to the failure, for the test log.
bool DosBoxSession::Failed() {
    std::string log = ReadFileText(Directories->Home + "/dosbox.log");
    if (log.size() > 600) log = "..." + log.substr(log.size() - 600);
    FailureText += "\nDOSBox said:\n" + log;
    return false;
}

bool DosBoxSession::ReadRecords() {
    // One fresh entry for each run, so Result works for any index from AddRun even when reading
    // stops early.
    Results.assign(Commands.size(), DosRunResult{});
    std::string records = ReadFileText(Directories->Drive + "/SCREENS.OUT");
    if (records.size() % RecordSize != 0) {
        FailureText = "the key feeder left a record incomplete";
        return false;
    }
    for (size_t start = 0; start < records.size(); start += RecordSize) {
        const uint8_t* record = reinterpret_cast<const uint8_t*>(records.data()) + start;
        // Runs count from 0 here, matching the index AddRun returned.
        size_t run = record[1];
        if (run >= Results.size()) {
            FailureText = "a record for a run that was not asked for";
            return false;
        }
        DosScreen screen;
        screen.VideoMode = record[3];
        // The record holds the cursor position from 0, DosScreen from 1: a recorded 0 becomes
        // column 1.
        screen.CursorColumn = record[4] + 1;
        screen.CursorRow = record[5] + 1;
        screen.CursorEnd = record[6];
        screen.CursorStart = record[7];
        screen.ModePort = record[8];
        std::copy(record + RecordHeaderSize, record + RecordSize, screen.Cells.begin());
        DosRunResult& result = Results[run];
        switch (record[0]) {
        case 'S': result.Screens.push_back(screen); break;
        case 'T': result.TimedScreens.push_back(screen); break;
        case 'W': result.KeysUsedUp = true; break;
        case 'C':
            // Code and screen are added together, so the same index in both vectors means the same
            // child program.
            result.ChildExitCodes.push_back(record[2]);
            result.ChildExitScreens.push_back(screen);
            break;
        case 'X':
            result.Ended = true;
            result.ExitCode = record[2];
            result.ExitScreen = screen;
            break;
        default: FailureText = "a record of an unknown kind"; return false;
        }
    }
    // Checked after all records are sorted in; the first run without an 'X' record is the one
    // reported.
    for (size_t run = 0; run < Results.size(); ++run) {
        if (!Results[run].Ended) {
            FailureText = "run " + std::to_string(run) + " (" + Commands[run] + ") did not end";
            return false;
        }
    }
    return true;
}

std::string DosBoxSession::DriveFile(const std::string& dosName) const {
    return ReadFileText(Directories->Drive + "/" + dosName);
}

bool DosBoxSession::DriveFileExists(const std::string& dosName) const {
    struct stat status;
    // True for a directory too, since any successful stat counts.
    return stat((Directories->Drive + "/" + dosName).c_str(), &status) == 0;
}
