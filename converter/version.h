// SPDX-License-Identifier: MIT
// The version the banner and --version show.
#pragma once

constexpr char ConverterVersion[] = "2.6";
