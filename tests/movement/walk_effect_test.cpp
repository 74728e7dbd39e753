// What a walking character leaves behind as it goes: the footstep of the
// walk-effect box it stands in, at a steady beat, and its floor outline, which
// follows it.
#include <gtest/gtest.h>

#include <vector>

#include "camera/character_cameras.h"
#include "core/environment.h"
#include "movement_world.h"

namespace kelvo {
namespace {

// The frames (counted from 1) on which a walk-effect box's beat asked for a
// footstep, and for whom; the frames of the walk cycle asking are counted
// apart.
struct RecordingSound : NullSound {
    int frame = 0;
    std::vector<int> frames;
    std::vector<int> actors;
    std::vector<bool> forced;
    int walkFrameSteps = 0;
    void FootstepSound(int actindex, bool force) override {
        if (!force) {
            ++walkFrameSteps;
            return;
        }
        frames.push_back(frame);
        actors.push_back(actindex);
        forced.push_back(force);
    }
};

class WalkEffects : public test::MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        test::AddBox(1, 0, 0, 400, 400);
        SetupAreas();
        LoadRoomMesh({test::FloorPatch("floor", -10, -10, 410, 410, 0, 0)});
        Env().sound = &sound;
    }
    void TearDown() override {
        ResetEnvironment();
        MovementTest::TearDown();
    }

    // A walk-effect box of the current room over x0..x1 by z0..z1.
    int AddWalkEffect(float x0, float z0, float x1, float z1, bool on, float height) {
        WalkEffectRecord box;
        box.Room = 1;
        box.Effect[1] = on;
        box.EffectHeight = height;
        box.Quad = {x0, z0, x1, z0, x0, z1, x1, z1};
        WalkEffect.push_back(box);
        WalkEffectMax = static_cast<int>(WalkEffect.size()) - 1;
        WalkEffectBox[++WalkEffectBoxMax] = WalkEffectMax;
        return WalkEffectMax;
    }

    // Frames as the main loop runs them: the walk areas, then the actors.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++sound.frame;
            UpdateWalkAreas();
            UpdateActors();
        }
    }

    RecordingSound sound;
};

TEST_F(WalkEffects, FootstepPlaysOnEverySeventhWalkingFrameInsideASwitchedOnBoxAtOrAboveItsHeight) {
    struct Case {
        const char* name;
        bool on;
        float height;  // y grows downwards: the feet stand at 0
        std::vector<int> frames;
    } const cases[] = {
        {"box at the height of the feet", true, 0.0f, {7, 14, 21, 28}},
        {"surface above the feet (wading)", true, -30.0f, {7, 14, 21, 28}},
        {"surface below the feet", true, 30.0f, {}},
        {"box switched off", false, 0.0f, {}},
    };
    for (const Case& c : cases) {
        test::ClearPathWorld();
        test::AddBox(1, 0, 0, 400, 400);
        SetupAreas();
        CurrentRoom = 1;
        LogicTicks = 1;
        FrameFactor = 1.0f;
        AddWalkEffect(0, 0, 400, 400, c.on, c.height);
        const int a = AddMover(1, 50, 50, 2.0f);
        WalkTo(Actor[a].Object, 1, 50, 0, 350, 0);
        sound = RecordingSound{};
        Frames(30);
        ASSERT_NE(Actor[a].WalkStep, 0) << c.name << ": still walking";
        EXPECT_EQ(sound.frames, c.frames) << c.name;
        for (size_t i = 0; i < sound.actors.size(); ++i) {
            EXPECT_EQ(sound.actors[i], a);
            EXPECT_TRUE(sound.forced[i]) << "the beat plays whatever the frame of the walk cycle";
        }
    }
}

TEST_F(WalkEffects, OnlyWalkingFramesInsideTheBoxCount) {
    AddWalkEffect(0, 0, 400, 100, true, 0.0f);  // the box ends at z = 100
    const int walker = AddMover(1, 50, 60, 4.0f);
    const int stander = AddMover(1, 300, 50, 4.0f);
    WalkTo(Actor[walker].Object, 1, 50, 0, 350, 0);
    Frames(60);
    ASSERT_FALSE(sound.frames.empty());
    for (int actor : sound.actors) EXPECT_EQ(actor, walker) << "an actor standing in the box plays nothing";
    // 4 units a frame from z = 60: the box is left after 10 frames.
    EXPECT_EQ(sound.frames, (std::vector<int>{7})) << "nothing once out of the box";
    EXPECT_EQ(Actor[stander].WalkEffectCount, 0);
}

TEST_F(WalkEffects, TheWalkCycleAsksForFootstepsOnlyOutsideABeatingBox) {
    AddWalkEffect(0, 0, 400, 100, true, 0.0f);  // the box ends at z = 100
    const int walker = AddMover(1, 50, 60, 4.0f);
    WalkTo(Actor[walker].Object, 1, 50, 0, 350, 0);
    Frames(10);  // 4 units a frame from z = 60: still in the box
    EXPECT_EQ(sound.walkFrameSteps, 0) << "the box's beat gives the steps";
    Frames(20);
    ASSERT_NE(Actor[walker].WalkStep, 0);
    // Without an animation every tick shows a new frame, and each one asks
    // (the footstep itself decides whether a foot lands on it).
    EXPECT_GE(sound.walkFrameSteps, 15);
}

TEST_F(WalkEffects, FloorOutlineOfTheCharacterFollowsItKeepingItsSize) {
    const int a = AddMover(1, 100, 100, 4.0f);
    const int other = test::AddObject(1, 300, 300, "bench");
    ObjectRecord& object = Object[Actor[a].Object];
    object.Quad = {90, 85, 110, 85, 90, 115, 110, 115};  // 20 by 30 around the start
    Object[other].Quad = {290, 290, 310, 290, 290, 310, 310, 310};
    ObjectBox[1] = {Actor[a].Object, object.Quad};
    ObjectBox[2] = {other, Object[other].Quad};
    ObjectBoxMax = 2;
    object.Box = 1;
    Object[other].Box = 2;

    WalkTo(Actor[a].Object, 1, 250, 0, 180, 0);
    Frames(15);
    ASSERT_NE(Actor[a].WalkStep, 0);
    for (const QuadCorners* q : {&object.Quad, &ObjectBox[1].Quad}) {
        EXPECT_NEAR(((*q)[0] + (*q)[2] + (*q)[4] + (*q)[6]) / 4, Actor[a].X, 1e-3f);
        EXPECT_NEAR(((*q)[1] + (*q)[3] + (*q)[5] + (*q)[7]) / 4, Actor[a].Z, 1e-3f);
        EXPECT_NEAR((*q)[2] - (*q)[0], 20.0f, 1e-3f);
        EXPECT_NEAR((*q)[5] - (*q)[1], 30.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(ObjectBox[2].Quad[0], 290.0f) << "an object that is no character keeps its box";
}

}  // namespace
}  // namespace kelvo
