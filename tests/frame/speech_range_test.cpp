// Speech shows over a character only while the character is drawn, in the
// room on screen, and its head is less than 2,400 units from the camera.
#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.h"
#include "overlay/render_text_slots.h"

namespace kelvo::test {
namespace {

class SpeechRange : public FrameTest {};

TEST_F(SpeechRange, SpeechShowsWithinRangeOfTheCameraOnly) {
    struct Case {
        const char* what;
        float distance;  // from the camera to the head, along x
        bool drawn;
        int room;
        bool shown;
    };
    const Case cases[] = {
        {"near", 100.0f, true, 1, true},           {"just inside the range", 2399.0f, true, 1, true},
        {"at the range", 2400.0f, true, 1, false}, {"beyond it", 2500.0f, true, 1, false},
        {"not drawn", 100.0f, false, 1, false},    {"in the other room", 100.0f, true, 2, false},
    };
    // The camera at the height of the head (100 units up), so the distance is along x alone.
    LiveCamera.CamX = 0.0f, LiveCamera.CamY = -100.0f, LiveCamera.CamZ = 0.0f;
    const int a = AddActor(0.0f, 0.0f, 0.0f, 100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Actor[a].X = c.distance;
        Object[Actor[a].Object].Room = c.room;
        DrawStateOf(a).Drawn = c.drawn;
        TextSlots[C_FIRSTSPEECHSLOT] = TextSlot{};
        TextSlots[C_FIRSTSPEECHSLOT].Time = 30;
        TextSlots[C_FIRSTSPEECHSLOT].ActorNr = a;
        EXPECT_EQ(SpeechSlotVisible(C_FIRSTSPEECHSLOT), c.shown);
    }
    // Speech that belongs to nobody (a narrator line) always shows while it lasts.
    TextSlots[C_FIRSTSPEECHSLOT].ActorNr = 0;
    EXPECT_TRUE(SpeechSlotVisible(C_FIRSTSPEECHSLOT));
    TextSlots[C_FIRSTSPEECHSLOT].Time = 0;
    EXPECT_FALSE(SpeechSlotVisible(C_FIRSTSPEECHSLOT)) << "a slot whose time is up is free";
}

}  // namespace
}  // namespace kelvo::test
