/*
 * Draws the typed line, the quit question and the options and help menus as text in a layout 640
 * units wide. The drawing functions work out positions from font 0 widths, set the main font's
 * colour through SetTextColor, then hand the text to DrawShadowText. Apart from the blink counter,
 * they only read the shared program state. WrapText makes no engine calls itself: it takes widths
 * from the measure function it is given.
 */
#include "overlay/text_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/config.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "overlay/frame.h"
#include "platform/engine_binding.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr int kLayoutWidth = 640;

int MeasureFont0(const std::string& text) {
    return QX_TextLenFont(text.c_str(), 0);
}

struct Rgb {
    float r, g, b;
};
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kYellow{1.0f, 1.0f, 0.0f};
constexpr Rgb kTitle{1.0f, 0.3f, 0.3f};
constexpr Rgb kGreen{0.1f, 1.0f, 0.1f};

void ColoredShadowText(const Rgb& c, float x, float y, float scale, const char* text) {
    SetTextColor(c.r, c.g, c.b);
    DrawShadowText(x, y, scale, text);
}

// A 200-unit text at scale 1.5 is 300 wide and starts at (640 - 300) / 2 = 170; one wider than the
// layout starts at 0 and runs off the right side.
float CenteredX(const char* text, float scale) {
    const float width = static_cast<float>(QX_TextLenFont(text, 0)) * scale;
    return std::max(0.0f, (kLayoutWidth - width) / 2.0f);
}

float RightAlignedX(const char* text, float scale, float rightEdge) {
    return rightEdge - static_cast<float>(QX_TextLenFont(text, 0)) * scale;
}

// Background picture 0 replaces the view; nothing of the room is drawn.
void MenuBackground(const char* title) {
    QX_DrawBkg(0, 0, 0);
    QX_ClearObjects();
    ColoredShadowText(kTitle, CenteredX(title, 1.5f), 8.0f, 1.5f, title);
}

void ProductNotice() {
    ColoredShadowText(kTitle, RightAlignedX(kProductNotice, 0.6f, 630.0f), 455.0f, 0.6f, kProductNotice);
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int firstWidth, int nextWidth, const TextMeasure& measure,
                                  int maxLines) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size() && static_cast<int>(lines.size()) < maxLines) {
        const int width = lines.empty() ? firstWidth : nextWidth;
        if (measure(text.substr(start)) <= width) {
            lines.push_back(text.substr(start));
            break;
        }
        // Longest prefix that fits, then back to its last blank if there is one.
        size_t fit = 0;
        while (start + fit < text.size() && measure(text.substr(start, fit + 1)) <= width) ++fit;
        if (fit == 0) fit = 1;  // a glyph wider than the line still takes a line of its own
        // The search includes the character just after the fitting prefix, so a word ending
        // exactly at the limit stays whole. With one unit per character and width 5, "abc def"
        // gives fit 5, the blank at 3, the line "abc" and a next start of 4.
        const size_t blank = text.rfind(' ', start + fit);
        size_t end = start + fit;
        size_t next = end;
        // A blank at start itself is refused, since breaking there would add an empty line. The
        // blank broken on is skipped, so it appears on neither line.
        if (blank != std::string::npos && blank > start && blank < start + fit + 1) {
            end = blank;
            next = blank + 1;
        }
        lines.push_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

void SetTextColor(float r, float g, float b) {
    QX_SetMatColor(FontMaterial[0], r, g, b);
}

void DrawShadowText(float x, float y, float scale, const char* text) {
    // Truncation keeps the offset whole: 3 units at scale 1.5, 1 unit at scale 0.6.
    const float d = std::trunc(2.0f * scale);
    QX_DrawText(1, x + d, y + d, scale, scale, text);
    QX_DrawText(1, x, y, scale, scale, text);
    QX_DrawText(0, x, y, scale, scale, text);
}

bool NextCursorVisible() {
    ++BlinkCount;
    // Counts 1 to 4 show the cursor and 5 to 11 hide it; the eleventh call also resets the
    // counter, which restarts the cycle.
    const bool visible = BlinkCount < 5;
    if (BlinkCount > 10) BlinkCount = 0;
    return visible;
}

void DrawInputLine() {
    // Returning before NextCursorVisible keeps the blink counter still while nothing is typed.
    if (InputLen <= 0) return;
    const bool cursor = NextCursorVisible();
    std::string text = "> ";
    text.append(InputLine, static_cast<size_t>(std::min(InputLen, kInputLineMax)));
    std::vector<std::string> lines = WrapText(text, 600, 570, MeasureFont0);
    if (lines.empty()) return;
    // Added after wrapping, so the blinking cursor cannot move a line break; its width is not
    // measured.
    if (cursor) lines.back() += "_";
    const int n = static_cast<int>(lines.size());
    SetTextColor(kWhite.r, kWhite.g, kWhite.b);
    for (int i = 0; i < n; ++i) {
        const float x = i == 0 ? 1.0f : 30.0f;
        // The block grows upwards: the last line stays at 468 - 24 = 444, and with two lines the
        // first is at 420.
        const float y = static_cast<float>(468 - (n - i) * InputLineSpacing);
        DrawShadowText(x, y, 1.0f, lines[static_cast<size_t>(i)].c_str());
    }
}

void DrawQuitQuestion() {
    if (!QuitConfirm) return;
    const char* text = "";
    // An index of 0 or below, or past the end of SpeechLine, leaves the text empty.
    if (QuitQuestionLine > 0 && QuitQuestionLine < static_cast<int>(SpeechLine.size()))
        text = SpeechLine[static_cast<size_t>(QuitQuestionLine)].Text.c_str();
    ColoredShadowText(Rgb{0.7f, 1.0f, 0.4f}, CenteredX(text, 1.0f), 192.0f, 1.0f, text);
}

void DrawOptions() {
    static const char* const kLabels[6] = {"Continue",      "Music Volume",       "SFX Volume",
                                           "Record Script", "Book Text Subtitle", "Quit"};
    MenuBackground("Options");
    // The item number picks the label and is compared with MenuCursor and the OPT_ constants, so
    // the order of kLabels must agree with them.
    for (int item = 0; item < 6; ++item) {
        const float y = static_cast<float>(96 + item * 48);
        const bool selected = item == MenuCursor;
        char label[64];
        if (selected && Config.SRender)
            std::snprintf(label, sizeof label, "> %s", kLabels[item]);
        else
            std::snprintf(label, sizeof label, "%s", kLabels[item]);
        ColoredShadowText(selected ? kYellow : kWhite, RightAlignedX(label, 1.0f, 350.0f), y, 1.0f, label);

        const Rgb bar = selected ? Rgb{1.0f, 0.0f, 0.1f} : Rgb{0.5f, 0.5f, 0.5f};
        if (item == OPT_MUSIC || item == OPT_SFX) {
            // Clamping keeps both dash counts between 0 and 10; a negative level would become a
            // huge string length. Level 7 gives 7 bright dashes and 3 at a fifth of the colour.
            const int level = std::clamp(item == OPT_MUSIC ? MusicLevel : SfxLevel, 0, 10);
            const std::string lit(static_cast<size_t>(level), '-');
            const std::string rest(static_cast<size_t>(10 - level), '-');
            ColoredShadowText(bar, 360.0f, y, 1.0f, lit.c_str());
            const float restX = 360.0f + static_cast<float>(QX_TextLenFont(lit.c_str(), 0));
            ColoredShadowText(Rgb{bar.r / 5, bar.g / 5, bar.b / 5}, restX, y, 1.0f, rest.c_str());
        } else if (item == OPT_RECORD || item == OPT_SUBTITLE) {
            const bool on = item == OPT_RECORD ? RecordScript : BookSubtitles;
            ColoredShadowText(bar, 360.0f, y, 1.0f, on ? "ON" : "OFF");
        }
    }
    ProductNotice();
}

void DrawHelp() {
    struct KeyLine {
        const char* key;
        const char* meaning;
        float y;
    };
    // Each row carries its own y, so a new key line needs a free position above the Credits
    // heading at 245.
    static const KeyLine kKeys[] = {{"ESC", "- Option Screen", 100},
                                    {"F1", "- Help Screen", 125},
                                    {"F12", "- Save screen as pic_N.bmp", 150},
                                    {"SHIFT", "- Move fast", 175},
                                    {"CTRL", "- Strafe left/right", 200}};
    static const KeyLine kCredits[] = {{"Design/Engine Code", "the Kelvo team", 270},
                                       {"Visual Design/Artist", "the Kelvo team", 295},
                                       {"3D Graphics Engine", "qx, our own", 320},
                                       {"Music", "generated", 345}};
    MenuBackground("Help");
    ColoredShadowText(kYellow, 20.0f, 75.0f, 1.0f, "Keys");
    for (const KeyLine& k : kKeys) {
        ColoredShadowText(kWhite, 20.0f, k.y, 1.0f, k.key);
        ColoredShadowText(kWhite, 120.0f, k.y, 1.0f, k.meaning);
    }
    ColoredShadowText(kYellow, 20.0f, 245.0f, 1.0f, "Credits");
    for (const KeyLine& c : kCredits) {
        ColoredShadowText(kWhite, 20.0f, c.y, 1.0f, c.key);
        ColoredShadowText(kWhite, 320.0f, c.y, 1.0f, c.meaning);
    }
    ColoredShadowText(kGreen, CenteredX(kWebAddressLine, 0.8f), 410.0f, 0.8f, kWebAddressLine);
    ProductNotice();
    ColoredShadowText(kGreen, RightAlignedX(kVersionText, 0.55f, 635.0f), 10.0f, 0.55f, kVersionText);
    char day[32];
    std::snprintf(day, sizeof day, "Day Nr: %d", DayNr);
    ColoredShadowText(kGreen, 5.0f, 10.0f, 0.55f, day);
}

}  // namespace kelvo
