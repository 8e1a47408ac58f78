// SPDX-License-Identifier: MIT
// The converter's program runner: a command carried out by the command interpreter.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/program_runner.h"

// The longest command passed on: "/C " and the command make at most the 127
// characters of a DOS command tail.
constexpr uint8_t CommandLimit = 124;

// Has the command interpreter carry out the command (cut to CommandLimit)
// while the converter waits; an empty command starts the interpreter for the
// user to work in. 0 when the interpreter ran, whatever the command's own
// exit status (which goes to exitStatus, for the callers that look at it),
// 2 when the interpreter does not exist, another DOS error code when it
// could not be started.
// Silenced keeps the command's words out of the converter's log.
int16_t RunCommand(const ShortString& command, uint8_t& exitStatus, ChildOutput output = ChildOutput::Shown);
