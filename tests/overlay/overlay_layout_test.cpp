// Where the overlay puts its texts on the 640 x 480 layout: the options and
// help screens, the quit question, and the speech of the characters. A
// recording engine stands in for the real one; every glyph is 10 units wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/character_cameras.h"
#include "core/config.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "overlay/render_actors.h"
#include "overlay/render_text_slots.h"
#include "overlay/text_overlay.h"
#include "platform/engine_binding.h"
#include "world/day_clock.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// One text call as the recording engine saw it. The colour is set by a separate call beforehand,
// so its value is copied in here at the moment of drawing.
struct Drawn {
    int font;
    float x, y, scale;
    std::string text;
    float r, g, b;  // the text colour in force
};

// The engine's entries are lambdas without captures, so what they record has to live at file
// level. `texts` and `calls` keep the order of the calls, which some checks rely on.
std::vector<Drawn> texts;
std::vector<std::string> calls;
float colour[3] = {};

EngineTable RecordingEngine() {
    EngineTable e;
    e.QX_DrawText = [](int font, float x, float y, float sx, float, const char* text) {
        texts.push_back({font, x, y, sx, text, colour[0], colour[1], colour[2]});
    };
    e.QX_SetMatColor = [](int, float r, float g, float b) { colour[0] = r, colour[1] = g, colour[2] = b; };
    // The measured width ignores scale, so expected positions multiply it in themselves: "Options"
    // at 1.5 is 7 * 10 * 1.5 = 105 units wide.
    e.QX_TextLenFont = [](const char* text, int) { return 10 * static_cast<int>(std::string(text).size()); };
    e.QX_DrawBkg = [](int slot, int, int) { calls.push_back("DrawBkg " + std::to_string(slot)); };
    e.QX_ClearObjects = [] { calls.push_back("ClearObjects"); };
    return e;
}

// Puts the recording engine in place of the global one for each test and empties the recordings,
// so a test sees only what it drew itself.
class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        saved_ = Engine;
        Engine = RecordingEngine();
        texts.clear();
        calls.clear();
        Config = Settings{};
    }
    void TearDown() override {
        // The engine table and settings are globals, so they are put back here for the tests that
        // follow.
        Engine = saved_;
        Config = Settings{};
    }

    // The main-font drawing of a text (the last one when drawn more than once).
    static const Drawn* Find(const std::string& text) {
        // The result points into `texts`, so it is valid only until the next drawing or clear.
        // Font 0 keeps out the shadow copies, which use another font.
        const Drawn* found = nullptr;
        for (const Drawn& d : texts)
            if (d.font == 0 && d.text == text) found = &d;
        return found;
    }
    static std::vector<std::string> MainTexts() {
        std::vector<std::string> out;
        for (const Drawn& d : texts)
            if (d.font == 0) out.push_back(d.text);
        return out;
    }

    EngineTable saved_;
};

struct Placed {
    const char* text;
    float x, y, scale;
    float r, g, b;
};

// A missing text ends only this helper, before the pointer is used; the calling test carries on
// with its other checks.
void ExpectPlaced(const Drawn* d, const Placed& p) {
    ASSERT_NE(d, nullptr) << p.text << " is drawn";
    EXPECT_FLOAT_EQ(d->x, p.x) << p.text;
    EXPECT_FLOAT_EQ(d->y, p.y) << p.text;
    EXPECT_FLOAT_EQ(d->scale, p.scale) << p.text;
    EXPECT_FLOAT_EQ(d->r, p.r) << p.text;
    EXPECT_FLOAT_EQ(d->g, p.g) << p.text;
    EXPECT_FLOAT_EQ(d->b, p.b) << p.text;
}

TEST_F(Overlay, OptionsLabelsRightAlignedWithTheSelectedOneYellowAndTheValuesBeside) {
    // Labels end at x 350, so "Continue" with 8 letters starts at 270. A level is a bar of ten
    // dashes from x 360 in two pieces: 7 lit ones take 70 units, so the other 3 start at 430.
    MenuCursor = OPT_MUSIC;
    MusicLevel = 7;
    SfxLevel = 3;
    RecordScript = true;
    BookSubtitles = false;
    DrawOptions();
    EXPECT_EQ(calls, (std::vector<std::string>{"DrawBkg 0", "ClearObjects"})) << "the menu replaces the view";
    const Placed expected[] = {
        {"Options", (640 - 105) / 2.0f, 8, 1.5f, 1, 0.3f, 0.3f},
        {"Continue", 350 - 80, 96, 1, 1, 1, 1},
        {"Music Volume", 350 - 120, 144, 1, 1, 1, 0},  // selected
        {"SFX Volume", 350 - 100, 192, 1, 1, 1, 1},
        {"Record Script", 350 - 130, 240, 1, 1, 1, 1},
        {"Book Text Subtitle", 350 - 180, 288, 1, 1, 1, 1},
        {"Quit", 350 - 40, 336, 1, 1, 1, 1},
        {"-------", 360, 144, 1, 1, 0, 0.1f},    // music level 7 in red: selected
        {"---", 430, 144, 1, 0.2f, 0, 0.02f},    // the rest in a fifth of it
        {"---", 360, 192, 1, 0.5f, 0.5f, 0.5f},  // sfx level 3 in grey (the rest of it below)
        {"ON", 360, 240, 1, 0.5f, 0.5f, 0.5f},   // Record Script
        {"OFF", 360, 288, 1, 0.5f, 0.5f, 0.5f},  // Book Text Subtitle
        {kProductNotice, 630 - 0.6f * 10 * 23, 455, 0.6f, 1, 0.3f, 0.3f},
    };
    // The notice's expected x is built on 23 characters, ending at 630; this check tells a changed
    // wording apart from a layout error.
    ASSERT_EQ(std::string(kProductNotice).size(), 23u);
    // Matched by row as well as text, since "---" occurs both as the unlit end of the music bar
    // and as the lit part of the sfx bar.
    for (const Placed& p : expected) {
        const Drawn* d = nullptr;
        for (const Drawn& t : texts)
            if (t.font == 0 && t.text == p.text && t.y == p.y && !d) d = &t;
        ExpectPlaced(d, p);
    }
    // The lit music bar is also seven dashes long, so the row is what picks out the sfx remainder,
    // which starts after 3 dashes at 360 + 30 = 390.
    const Drawn* sfxRest = nullptr;
    for (const Drawn& t : texts)
        if (t.font == 0 && t.text == "-------" && t.y == 192.0f) sfxRest = &t;
    ExpectPlaced(sfxRest, {"-------", 390, 192, 1, 0.1f, 0.1f, 0.1f});
}

TEST_F(Overlay, OptionsCursorWrappingAndTheSRenderMark) {
    struct Case {
        int cursor;
        bool srender;
        const char* label;
        float x, y;
    } const cases[] = {
        {0, false, "Continue", 270, 96},
        {5, false, "Quit", 310, 336},
        {5, true, "> Quit", 290, 336},
        {4, true, "> Book Text Subtitle", 150, 288},
    };
    // With `SRender` set the selected label gains "> ". Labels stay right-aligned, so the two
    // extra characters move the start 20 units left: "Quit" goes from 310 to 290.
    for (const Case& c : cases) {
        // Without this the yellow label of the previous case would still be counted below.
        texts.clear();
        MenuCursor = c.cursor;
        Config.SRender = c.srender;
        DrawOptions();
        int yellow = 0;
        for (const Drawn& t : texts)
            if (t.font == 0 && t.r == 1 && t.g == 1 && t.b == 0) ++yellow;
        EXPECT_EQ(yellow, 1) << "one selected label, cursor " << c.cursor;
        ExpectPlaced(Find(c.label), {c.label, c.x, c.y, 1, 1, 1, 0});
    }
}

TEST_F(Overlay, HelpKeysCreditsAndFooters) {
    DayNr = 12;
    DrawHelp();
    EXPECT_EQ(calls, (std::vector<std::string>{"DrawBkg 0", "ClearObjects"}));
    const Placed expected[] = {
        {"Help", (640 - 60) / 2.0f, 8, 1.5f, 1, 0.3f, 0.3f},
        {"Keys", 20, 75, 1, 1, 1, 0},
        {"ESC", 20, 100, 1, 1, 1, 1},
        {"- Option Screen", 120, 100, 1, 1, 1, 1},
        {"F1", 20, 125, 1, 1, 1, 1},
        {"- Help Screen", 120, 125, 1, 1, 1, 1},
        {"F12", 20, 150, 1, 1, 1, 1},
        {"- Save screen as pic_N.bmp", 120, 150, 1, 1, 1, 1},
        {"SHIFT", 20, 175, 1, 1, 1, 1},
        {"- Move fast", 120, 175, 1, 1, 1, 1},
        {"CTRL", 20, 200, 1, 1, 1, 1},
        {"- Strafe left/right", 120, 200, 1, 1, 1, 1},
        {"Credits", 20, 245, 1, 1, 1, 0},
        {"Design/Engine Code", 20, 270, 1, 1, 1, 1},
        {"Visual Design/Artist", 20, 295, 1, 1, 1, 1},
        {"3D Graphics Engine", 20, 320, 1, 1, 1, 1},
        {"Music", 20, 345, 1, 1, 1, 1},
        {"Version 2.0", 635 - 0.55f * 110, 10, 0.55f, 0.1f, 1, 0.1f},
        {"Day Nr: 12", 5, 10, 0.55f, 0.1f, 1, 0.1f},
    };
    for (const Placed& p : expected) ExpectPlaced(Find(p.text), p);
    // Computed from the constant so that the check for centring holds whatever the line's length.
    const float webWidth = 0.8f * 10 * static_cast<float>(std::string(kWebAddressLine).size());
    ExpectPlaced(Find(kWebAddressLine), {kWebAddressLine, (640 - webWidth) / 2, 410, 0.8f, 0.1f, 1, 0.1f});
    // Texts that start at x 320 are the credited names. Their wording is left open; only their
    // rows are checked, from the first role at 270 to the last at 345.
    for (const Drawn& t : texts) {
        if (t.font != 0 || t.x != 320.0f) continue;
        EXPECT_TRUE(t.y >= 270 && t.y <= 345) << "names stand by their roles";
    }
}

TEST_F(Overlay, QuitQuestionCentredAtTwoFifthsOfTheHeightWithAShadow) {
    SpeechLine.resize(3);
    SpeechLine[1].Text = "Quit? y/n";
    SpeechLine[2].Text = std::string(70, 'q');  // wider than the screen
    SpeechLineMax = 2;
    QuitQuestionLine = 1;

    QuitConfirm = false;
    DrawQuitQuestion();
    EXPECT_TRUE(texts.empty()) << "only while the question is asked";

    QuitConfirm = true;
    DrawQuitQuestion();
    // Nine characters make 90 units, so x is 275, and 192 is two fifths of 480.
    ExpectPlaced(Find("Quit? y/n"), {"Quit? y/n", (640 - 90) / 2.0f, 192, 1, 0.7f, 1, 0.4f});
    // One question takes three drawings. The shadow in font 1 comes first, so that the later text
    // lies over it.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font, 1);
    EXPECT_FLOAT_EQ(texts[0].x, texts[2].x + 2) << "the shadow lies 2 units down and right";
    EXPECT_FLOAT_EQ(texts[0].y, texts[2].y + 2);

    QuitQuestionLine = 2;
    DrawQuitQuestion();
    // Seventy letters are 700 units wide, so centring alone would give (640 - 700) / 2 = -30.
    EXPECT_FLOAT_EQ(Find(SpeechLine[2].Text)->x, 0.0f) << "the left edge never goes below 0";
}

TEST_F(Overlay, NoSpeechIsDrawnOrCountedDownWhileTheQuitQuestionIsShown) {
    AddTextSlot(0, 100, 200, 50, "Hello there", 1, 30);
    QuitConfirm = true;
    // The tick count stays at 1 for both drawings, so the quit question is the only thing that
    // differs between 30 staying put and 30 becoming 29.
    LogicTicks = 1;
    DrawTextSlots();
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 30);
    QuitConfirm = false;
    DrawTextSlots();
    ASSERT_NE(Find("Hello there"), nullptr);
    EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 29);
}

// Speech is drawn where its slot says, in the speaker's colour, only for a
// character on screen in this room within 2400 of the eye; hidden slots keep
// counting down, and only on frames with a logic tick.
TEST_F(Overlay, SpeechOfCharactersOnScreenNearTheEye) {
    // Slot colours are looked up by number: the speech below is added with colour 3 and must come
    // out in these values.
    TextColor[3] = {"green", 0.0f, 1.0f, 0.25f};
    Object.resize(2);
    ObjectMax = 1;
    Object[1].Room = 1;
    Object[1].Kind = 2;
    Actor.resize(2);
    ActorMax = 1;
    Actor[1].Object = 1;
    Actor[1].Height = 100.0f;
    Actor[1].Y = 100.0f;  // the head at y 0, level with the eye
    CurrentRoom = 1;
    // With the eye at the origin and the head level with it, the z of each case is the distance.
    LiveCamera.CamX = LiveCamera.CamY = LiveCamera.CamZ = 0.0f;

    // Each case that must not draw changes one condition of the first row. The range excludes its
    // limit: 2399 is drawn, 2400 is not.
    struct Case {
        const char* name;
        float z;
        int room;
        bool onScreen;
        bool drawn;
    } const cases[] = {
        {"near", 500.0f, 1, true, true},
        {"just inside the range", 2399.0f, 1, true, true},
        {"at the range", 2400.0f, 1, true, false},
        {"in another room", 500.0f, 2, true, false},
        {"not drawn by the engine", 500.0f, 1, false, false},
    };
    for (const Case& c : cases) {
        // Emptying the slots lets each case's speech land in the first speech slot again, which is
        // the one the counts are read from.
        ClearTextSlots();
        texts.clear();
        Actor[1].Z = c.z;
        Object[1].Room = c.room;
        // Stands in for the engine reporting whether the character was on screen.
        DrawStateOf(1).Drawn = c.onScreen;
        AddTextSlot(1, 120, 60, 90, "Nice day", 3, 10);
        LogicTicks = 1;
        DrawTextSlots();
        const Drawn* d = Find("Nice day");
        EXPECT_EQ(d != nullptr, c.drawn) << c.name;
        if (d) ExpectPlaced(d, {"Nice day", 120, 60, 1, 0.0f, 1.0f, 0.25f});
        EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 9) << c.name << ": counted down all the same";
        // A second drawing without a logic tick must leave the count at 9, so speech lasts equally
        // long at any frame rate.
        LogicTicks = 0;
        DrawTextSlots();
        EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 9) << c.name << ": no tick, no count";
    }
}

}  // namespace
}  // namespace kelvo
