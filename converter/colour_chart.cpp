// SPDX-License-Identifier: MIT
#include "converter/colour_chart.h"

#include "converter/colour_numbers.h"
#include "platform/console.h"
#include "toolkit/blink.h"
#include "toolkit/display.h"
#include "toolkit/read_key.h"

// Paints a sample line for each colour set and waits for a key before the screen is restored.
// Every set passes through the settings' colours on its way to its line, so whatever was chosen
// there before is overwritten.
constexpr TextAttr ChartLabelAttr = MakeAttr(15, 0);

void WriteChartLine(uint8_t number, const ColourNumbers& colours) {
    ConsoleSetAttr(ChartLabelAttr);
    ConsoleWrite(" Colour option ");
    ConsoleWriteNumber(number, 2);
    ConsoleWrite(": ");
    ConsoleSetAttr(MakeAttr(colours.TitleForeground, colours.TitleBackground));
    ConsoleWrite(" Title bar colours  ");
    ConsoleSetAttr(MakeAttr(colours.MainForeground, colours.MainBackground));
    ConsoleWrite("  Main screen colours  ");
    // The highlight has no background number of its own and is shown on the main one.
    ConsoleSetAttr(MakeAttr(colours.HighlightForeground, colours.MainBackground));
    ConsoleWrite(" Highlight text  ");
    ConsoleSetAttr(ChartLabelAttr);
}

void ShowColourChart(ConverterState& state) {
    uint8_t kind = DisplayKindNow();
    // The same kind must reach BlinkOn below, so it is read once and kept.
    BlinkOff(kind);
    for (uint8_t number = 0; number < ColourSetCount; ++number) {
        state.Settings.Colours = ColourNumbersFor(number);
        WriteChartLine(number, state.Settings.Colours);
        ConsoleWriteLine();
    }
    ConsoleSetForeground(14);
    ConsoleWrite(" Press any key to continue ");
    // Any key, the end of the input included: the run ends after the chart.
    WaitForKeyAndDrain();
    BlinkOn(kind);
    ConsoleSetAttr(state.SavedAttr);
    ConsoleClearScreen();
}
