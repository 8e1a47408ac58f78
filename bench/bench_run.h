// SPDX-License-Identifier: MIT
// Whole programs timed as a user starts them, and the best and mean of rounds.
#pragma once
#include <fcntl.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_clock.h"

// Runs the program in directory with answers on its standard input and its
// output thrown away; the time it took, or a negative value when it failed.
inline double TimeRun(const char* directory, const char* const* arguments, const char* answers) {
    int input[2];
    if (pipe(input) != 0) return -1;
    double start = Seconds();
    pid_t child = fork();
    if (child == 0) {
        int none = open("/dev/null", O_WRONLY);
        dup2(input[0], STDIN_FILENO);
        dup2(none, STDOUT_FILENO);
        close(input[1]);
        if (chdir(directory) != 0) _exit(126);
        execvp(arguments[0], const_cast<char* const*>(arguments));
        _exit(127);
    }
    close(input[0]);
    ssize_t written = write(input[1], answers, strlen(answers));
    close(input[1]);
    int status = 0;
    waitpid(child, &status, 0);
    double took = Seconds() - start;
    return written >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took : -1;
}

struct Timing {
    double Best = 1e9, Total = 0;
    void Add(double seconds) {
        if (seconds < Best) Best = seconds;
        Total += seconds;
    }
};

