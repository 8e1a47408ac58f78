// SPDX-License-Identifier: MIT
// The PC characters (code page 437) the layout draws with.
#pragma once

constexpr char Horizontal = '\xC4', DoubleHorizontal = '\xCD', Vertical = '\xB3';
constexpr char TopLeft = '\xDA', TopTee = '\xC2', TopRight = '\xBF';
constexpr char LeftTee = '\xC3', Cross = '\xC5', RightTee = '\xB4';
constexpr char BottomLeft = '\xC0', BottomTee = '\xC1', BottomRight = '\xD9';
// Bullets by the depth of a bulleted list: a square, a small dot, a dash.
constexpr char Bullets[] = {'\xFE', '\xF9', '-'};
