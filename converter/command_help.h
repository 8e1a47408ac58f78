// SPDX-License-Identifier: MIT
// What --help and --version write on standard output.
#pragma once

// The usage: the command line, every option and what it answers.
void WriteHelp();

// The program's name and version.
void WriteVersion();
