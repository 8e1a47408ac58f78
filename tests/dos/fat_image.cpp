// SPDX-License-Identifier: MIT
#include "dos/fat_image.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_files.h"

namespace {

// Runs a tool with its arguments (no shell: paths are arguments as they
// stand); its standard output and error are appended to output. Its exit
// status, or -1 when it did not end normally (127: it could not be started).
int RunTool(const std::vector<std::string>& arguments, std::string& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The used count of fsck.fat's last line, "IMAGE: 1 files, 335/354 clusters".
int UsedClustersOf(const std::string& report) {
    size_t slash = report.rfind("/" + std::to_string(FloppyClusters) + " clusters");
    if (slash == std::string::npos) return -1;
    size_t start = report.find_last_not_of("0123456789", slash - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return start < slash ? std::stoi(report.substr(start, slash - start)) : -1;
}

}  // namespace

bool MakeFloppyImage(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                     std::string& failure) {
    ScratchDirectory scratch("corvane-fat-");
    if (RunTool({"mformat", "-C", "-f", "360", "-i", path, "::"}, failure) != 0) return false;
    for (const auto& [name, bytes] : files) {
        std::string hostFile = scratch.Path("file");
        if (!WriteFileText(hostFile, bytes)) {
            failure += "cannot write " + hostFile;
            return false;
        }
        if (RunTool({"mcopy", "-i", path, hostFile, "::" + name}, failure) != 0) return false;
    }
    return true;
}

FatImageCheck CheckFatImage(const std::string& path) {
    FatImageCheck check;
    int fsck = RunTool({"fsck.fat", "-n", path}, check.Report);
    check.UsedClusters = UsedClustersOf(check.Report);
    // fsck.fat -n: 0 when the file system is sound, 1 when it found something to mend.
    check.Sound = fsck == 0 && check.UsedClusters >= 0;
    std::string listing;
    int mdir = RunTool({"mdir", "-b", "-i", path, "::"}, listing);
    check.Report += listing;
    if (mdir != 0) check.Sound = false;
    for (size_t start = 0, end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1)
        if (listing.compare(start, 3, "::/") == 0) check.Names.push_back(listing.substr(start + 3, end - start - 3));
    return check;
}

std::string ReadImageFile(const std::string& path, const std::string& name) {
    ScratchDirectory scratch("corvane-fat-");
    std::string hostFile = scratch.Path("file"), output;
    if (RunTool({"mcopy", "-n", "-i", path, "::" + name, hostFile}, output) != 0) return "";
    return ReadFileText(hostFile);
}
