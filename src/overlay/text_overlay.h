// Two-dimensional text over the view: the typed line, the quit question and
// the two full-screen menus (options and help), in the 640 x 480 layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvo {

inline constexpr int InputLineSpacing = 24;
inline constexpr int LineHeight = 20;
// Screen lines the typed line may take; 246 characters fit in far fewer.
inline constexpr int kInputScreenLinesMax = 16;

// Input cursor frame counter: the cursor shows on 4 of every 11 drawings.
inline int BlinkCount = 0;

// The wording of the lines our screens add.
inline constexpr const char* kProductNotice = "Kelvo - a living island";
inline constexpr const char* kWebAddressLine = "kelvo island project";
inline constexpr const char* kVersionText = "Version 2.0";

// Width of a text at scale 1 in layout units.
using TextMeasure = std::function<int(const std::string&)>;

// Splits text into screen lines: the first may be firstWidth wide, the rest
// nextWidth; a break falls on the last blank that still fits, a run without a
// blank wider than the line is cut where it stops fitting. At most maxLines
// lines; what does not fit in them is left out.
std::vector<std::string> WrapText(const std::string& text, int firstWidth, int nextWidth, const TextMeasure& measure,
                                  int maxLines = kInputScreenLinesMax);

// Draws a text three times: the shadow font offset by trunc(2 x scale), the
// shadow font in place, then the main font.
void DrawShadowText(float x, float y, float scale, const char* text);
// Sets the colour of the main text font.
void SetTextColor(float r, float g, float b);

void DrawInputLine();
void DrawQuitQuestion();
void DrawOptions();
void DrawHelp();

// The cursor is appended to the last screen line on this drawing (advances the counter).
bool NextCursorVisible();

}  // namespace kelvo
