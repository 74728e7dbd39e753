/*
 * Splits the current entry's text into lines and draws them downwards, from a top chosen so that
 * the last line rests at a fixed height.
 */
#include "overlay/render_computer.h"

#include <algorithm>

#include "activities/computer_terminal.h"
#include "overlay/text_overlay.h"

namespace kelvo {

float ComputerTextTop(int lines) {
    // With a LineHeight of 20, five lines start at 390 - 80 = 310. Thirty would start at -190 and
    // are held at 0, running on past 390.
    return std::max(0.0f, kComputerTextBottom - static_cast<float>(std::max(lines, 1) - 1) * LineHeight);
}

void DrawComputer() {
    const ComputerState& computer = TheComputer;
    if (!computer.ShowText || computer.CurrentEntry < 1 || computer.CurrentEntry > ComputerEntryMax) return;
    const std::vector<std::string> lines =
        ComputerTextLines(ComputerEntries[static_cast<size_t>(computer.CurrentEntry)].Text);
    SetTextColor(1.0f, 1.0f, 1.0f);
    float y = ComputerTextTop(static_cast<int>(lines.size()));
    for (const std::string& line : lines) {
        DrawShadowText(kComputerTextX, y, 1.0f, line.c_str());
        y += LineHeight;
    }
}

}  // namespace kelvo
