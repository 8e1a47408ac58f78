// SPDX-License-Identifier: MIT
// The parallel port's status register as the Linux printer driver reads it.
#pragma once
#include <stdint.h>

// The BIOS status byte for a status register read with LPGETSTATUS, whose
// acknowledge and error lines are active low.
uint8_t PrinterStatusFromPort(int portStatus);
