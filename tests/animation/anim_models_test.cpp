// Per-tick animation of room models and the hand-back of finished animations
// to the script slots waiting for them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anim_text.h"
#include "fresh_state.h"
#include "scratch_dir.h"
#include "world/anim_models.h"
#include "world/anim_playback.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The script side of the slots, as the interpreters would keep it: each slot
// names an object; every hook call is recorded in order.
std::vector<std::string> Calls;
// Indexed by slot; the value is the object number that the object hooks return. SetUp does not
// clear it, so a test sets each slot it relies on.
int SlotObject[8] = {};

// Joins its arguments into one string such as "scene done 4", so a test can compare kind, step,
// slot and order in a single list.
void RecordCall(const char* kind, const char* what, int slot) {
    Calls.push_back(std::string(kind) + " " + what + " " + std::to_string(slot));
}

// Objects 1 and 2 own models 1 and 2; object 3 is a character (actor 1) and
// owns no model. Every model is in room 1's model list.
class AnimModelsTest : public ::testing::Test {
protected:
    // Builds the world from the records up: objects, the actor, models, animation names, then the
    // room list and hooks. Records count from 1, hence vectors one larger than their maximum.
    void SetUp() override {
        test::StartFresh();
        Calls.clear();
        Object.assign(4, ObjectRecord{});
        ObjectMax = 3;
        for (int o = 1; o <= 3; ++o) Object[o].Active = true;
        Object[3].Kind = 2;
        // Object 3 and actor 1 refer to each other. Finishing an animation for object 3 has to end
        // at the actor, since no model has it as owner.
        Object[3].Actor = 1;
        Actor.assign(2, ActorRecord{});
        ActorMax = 1;
        Actor[1].Object = 3;
        Model.assign(3, ModelRecord{});
        ModelMax = 2;
        for (int m = 1; m <= 2; ++m) {
            Model[m].Room = 1;
            Model[m].Owner = m;
            // A model without an animation file is left out of the room list, so this must not be
            // 0.
            Model[m].AnimFile = 1;
        }
        // StartAnim is an index into this table: 1 means "idle" and 2 means "wave", wherever these
        // names stand in a model's own definition.
        AnimName = {"", "idle", "wave"};
        AnimNameMax = 2;
        // Has to follow the loop above, because the list is picked by each model's Room and
        // AnimFile.
        BuildRoomModelList(1);

        // Both hook sets look slots up in the same SlotObject array and differ only in the word
        // they record. A test that uses both kinds therefore takes different slot numbers.
        SceneScriptAnimHooks = {[](int slot) { RecordCall("scene", "done", slot); },
                                [](int slot) {
                                    RecordCall("scene", "object", slot);
                                    return SlotObject[slot];
                                },
                                [](int slot) { RecordCall("scene", "free", slot); }};
        ObjectScriptAnimHooks = {[](int slot) { RecordCall("object", "done", slot); },
                                 [](int slot) {
                                     RecordCall("object", "object", slot);
                                     return SlotObject[slot];
                                 },
                                 [](int slot) { RecordCall("object", "free", slot); }};
    }
    // The hooks are global and would otherwise go on recording in tests outside this fixture.
    void TearDown() override {
        SceneScriptAnimHooks = {};
        ObjectScriptAnimHooks = {};
    }

    // The definition is read first because StartModelAnim looks for the start name among the
    // animations of the model. startAnim is an index into AnimName, not into the definition.
    static void Give(int modelnr, const std::string& definition, int startAnim = 1) {
        test::ReadAnimText(Model[modelnr].Anims, definition);
        Model[modelnr].StartAnim = startAnim;
        StartModelAnim(modelnr);
    }

    // Each tick animates the whole room, not just the model that is recorded. Tests use this to
    // check what a second model did meanwhile.
    static std::vector<int> ShownPerTick(int modelnr, int ticks) {
        std::vector<int> shown;
        for (int t = 0; t < ticks; ++t) {
            AnimateModels();
            shown.push_back(Model[modelnr].ShownFrame);
        }
        return shown;
    }

    test::ScratchDir dir;  // the hand-back writes to "log.txt"
};

TEST_F(AnimModelsTest, EachFrameIsShownForItsDelayInTicks) {
    Give(1, "anim idle\n12-9,3\n");
    // Four frames of three ticks each fill 12 ticks, so the thirteenth is the first of the next
    // round and shows 12 again.
    EXPECT_THAT(ShownPerTick(1, 13), ElementsAreArray({12, 12, 12, 11, 11, 11, 10, 10, 10, 9, 9, 9, 12}));
}

TEST_F(AnimModelsTest, StartAnimationIsChosenByName) {
    // Start animation 1 is "idle" in AnimName, and that name is matched without regard to case. It
    // picks the second animation here; taking 1 as a position would give "Wave". Frame 7 is shown
    // before any tick has run.
    Give(1, "anim Wave\n40-41\nanim IDLE\n7\n", 1);
    EXPECT_EQ(CurrentAnimName(Model[1].Anims), "IDLE");
    EXPECT_EQ(Model[1].ShownFrame, 7);
    Give(2, "anim other\n3\n", 2);
    EXPECT_EQ(Model[2].Anims.CurrentAnim, 0) << "an unknown start animation selects none";
    EXPECT_THAT(ShownPerTick(2, 2), ElementsAre(0, 0));
}

TEST_F(AnimModelsTest, SpinsAreAddedEveryTickWhileTheOwnerIsActive) {
    Give(1, "anim idle\n1-3\n");
    Model[1].SpinY = 0.25f;
    Model[1].RotX = 1.0f;
    Model[2].SpinX = 0.5f;
    Object[2].Active = false;
    // Four steps of 0.25 add up to exactly 1 in binary floating point, so the checks below can
    // compare for equality.
    for (int t = 0; t < 4; ++t) AnimateModels();
    EXPECT_EQ(Model[1].RotY, 1.0f);
    EXPECT_EQ(Model[1].RotX, 1.0f);
    EXPECT_EQ(Model[2].RotX, 0.0f) << "an inactive owner stops its model";
    EXPECT_EQ(Model[1].ShownFrame, 1) << "1, 2, 3, then 1 again";
}

// A day of spinning keeps the angle within one turn, so each step still turns
// the model by its spin (a float far from zero could no longer add 0.01).
TEST_F(AnimModelsTest, SpinningAnglesStayWithinOneTurn) {
    Give(1, "anim idle\n1\n");
    Model[1].SpinY = 0.01f;
    Model[1].SpinZ = -0.3f;
    // Without wrapping, 2,592,000 ticks of 0.01 would add up to about 25,920.
    for (int t = 0; t < 24 * 3600 * 30; ++t) AnimateModels();  // a day at 30 ticks a second
    // The angle keeps the sign of its spin: turning forwards stays from 0 up to a turn, turning
    // backwards from 0 down to a negative turn.
    EXPECT_GE(Model[1].RotY, 0.0f);
    EXPECT_LT(Model[1].RotY, 6.2831855f);
    EXPECT_GT(Model[1].RotZ, -6.2831855f);
    EXPECT_LE(Model[1].RotZ, 0.0f);
    const float before = Model[1].RotY;
    AnimateModels();
    // If this very step wraps, the plain difference is about 0.01 less a full turn. std::remainder
    // brings that back to 0.01.
    EXPECT_NEAR(std::remainder(Model[1].RotY - before, 6.2831855f), 0.01f, 1e-4f) << "the step still turns it";
}

TEST_F(AnimModelsTest, InactiveOwnerFreezesTheFrameAndModelWithoutOwnerRuns) {
    Give(1, "anim idle\n1-5\n");
    Give(2, "anim idle\n1-5\n");
    // Owner 0 means no owner, so switching object 2 off below has no hold on this model. The three
    // ticks run for model 1 also carry it to frame 3.
    Model[2].Owner = 0;
    Object[1].Active = false;
    Object[2].Active = false;
    EXPECT_THAT(ShownPerTick(1, 3), ElementsAre(1, 1, 1));
    EXPECT_EQ(Model[2].ShownFrame, 3);
}

TEST_F(AnimModelsTest, OnlyTheRoomsListedModelsAreAnimated) {
    Give(1, "anim idle\n1-5\n");
    Give(2, "anim idle\n1-5\n");
    Model[2].Room = 2;
    // SetUp listed both models for room 1, so the list is built again after the room changes.
    BuildRoomModelList(1);
    ShownPerTick(1, 3);
    EXPECT_EQ(Model[1].ShownFrame, 3);
    EXPECT_EQ(Model[2].ShownFrame, 1);
}

TEST_F(AnimModelsTest, RoomModelListKeepsRecordOrderAndSkipsUnusableModels) {
    Model.assign(6, ModelRecord{});
    ModelMax = 5;
    struct Row {
        int room;
        int animFile;
        bool disabled;
    };
    // Row 0 only fills the unused record, so that the index equals the model number. Model 2 has
    // no animation file, 3 is in another room and 4 is disabled, which leaves 1 and 5.
    const Row rows[] = {{0, 0, false}, {1, 3, false}, {1, 0, false}, {2, 3, false}, {1, 3, true}, {1, 4, false}};
    for (int m = 1; m <= 5; ++m) {
        Model[m].Room = rows[m].room;
        Model[m].AnimFile = rows[m].animFile;
        Model[m].Disabled = rows[m].disabled;
    }
    BuildRoomModelList(1);
    EXPECT_EQ(RoomModelMax, 2);
    // Running to end() also checks that the list holds nothing beyond its RoomModelMax entries.
    EXPECT_THAT(std::vector<int>(RoomModel.begin() + 1, RoomModel.end()), ElementsAre(1, 5));
}

TEST_F(AnimModelsTest, FinishedAnimationIsHandedToTheSceneSlotFirst) {
    Give(1, "anim idle\n1-2\nanim wave\ncycle stop\n5-6\n");
    Model[1].PrevAnim = 1;
    SelectAnim(Model[1].Anims, 2);
    // The animation was switched directly through SelectAnim, so the countdown is cleared by hand.
    // The two ticks then show 5 and 6, and the second one reaches the end.
    Model[1].FrameCountdown = 0;
    Model[1].SceneAnimSlot = 4;
    Model[1].ObjectAnimSlot = 6;
    // Both slots name the same object, so the result depends only on which slot is served first.
    SlotObject[4] = 1;
    SlotObject[6] = 1;

    ShownPerTick(1, 2);
    EXPECT_THAT(Calls, ElementsAre("scene done 4", "scene object 4", "scene free 4"));
    EXPECT_EQ(Model[1].SceneAnimSlot, 0);
    EXPECT_EQ(Model[1].ObjectAnimSlot, 6) << "the object slot waits for the next end";
    EXPECT_EQ(CurrentAnimName(Model[1].Anims), "idle") << "the model went back to its previous animation";
    EXPECT_FALSE(dir.Exists("log.txt"));
}

TEST_F(AnimModelsTest, ObjectSlotHandBackIsLogged) {
    Give(2, "anim wave\ncycle stop\n5-6\n", 2);
    Model[2].ObjectAnimSlot = 3;
    SlotObject[3] = 2;

    // The end comes at the second tick, with frame 6. The slot is 0 from then on, so the two
    // further ticks hand nothing back, and without a previous animation the model rests on its
    // last frame.
    EXPECT_THAT(ShownPerTick(2, 4), ElementsAre(5, 6, 6, 6));
    EXPECT_THAT(Calls, ElementsAre("object done 3", "object object 3", "object free 3")) << "handed back once";
    EXPECT_EQ(Model[2].ObjectAnimSlot, 0);
    EXPECT_EQ(dir.Read("log.txt"), "---- AnimateModel(2) - about to ClearObjectScriptAnimInfo(3)\n");
}

TEST_F(AnimModelsTest, LoopingAnimationKeepsItsSlotWaiting) {
    Give(1, "anim idle\n1-3\n");
    Model[1].SceneAnimSlot = 2;
    ShownPerTick(1, 50);
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Model[1].SceneAnimSlot, 2);
}

// The object named by the slot decides who goes back, not the model that finished. The model has a
// previous animation "rest" of its own, so sending the wrong one back would change its name from
// "wave".
TEST_F(AnimModelsTest, SlotOfACharacterGivesTheActorItsPreviousAnimation) {
    test::ReadAnimText(Actor[1].Anims, "anim idle\n1-4\nanim sit\ncycle stop\n9\n");
    SelectAnim(Actor[1].Anims, 2);
    Actor[1].PrevAnim = 1;
    Actor[1].ScriptAnim = true;
    Give(1, "anim wave\ncycle stop\n1\nanim rest\n0\n", 2);
    Model[1].PrevAnim = 2;
    Model[1].SceneAnimSlot = 5;
    SlotObject[5] = 3;  // the slot was started for the character

    AnimateModels();
    EXPECT_EQ(CurrentAnimName(Actor[1].Anims), "idle");
    EXPECT_FALSE(Actor[1].ScriptAnim);
    EXPECT_EQ(CurrentAnimName(Model[1].Anims), "wave") << "the model itself stays parked";
}

// Calls FinishScriptAnim directly with object numbers: 3 leads to an actor and 2 to a model. With
// no previous animation the current one stays, but the actor's ScriptAnim flag is still cleared.
TEST_F(AnimModelsTest, FinishingWithoutPreviousAnimationKeepsTheCurrentOne) {
    test::ReadAnimText(Actor[1].Anims, "anim idle\n1-4\nanim sit\n9\n");
    SelectAnim(Actor[1].Anims, 2);
    Actor[1].ScriptAnim = true;
    FinishScriptAnim(3);
    EXPECT_EQ(CurrentAnimName(Actor[1].Anims), "sit");
    EXPECT_FALSE(Actor[1].ScriptAnim);

    test::ReadAnimText(Model[2].Anims, "anim a\n1\nanim b\n2\n");
    SelectAnim(Model[2].Anims, 2);
    FinishScriptAnim(2);
    EXPECT_EQ(CurrentAnimName(Model[2].Anims), "b");
    FinishScriptAnim(0);  // a free slot names no object
    // Past the ObjectMax of 3; like the call before, it only has to return.
    FinishScriptAnim(99);
}

TEST_F(AnimModelsTest, ScriptAnimationReturnsToTheOneItInterrupted) {
    Give(1, "anim idle\n1-3\nanim wave\ncycle stop\n20-21\n");
    ShownPerTick(1, 2);
    PlayModelAnim(1, "nod");
    EXPECT_EQ(CurrentAnimName(Model[1].Anims), "idle") << "an unknown name changes nothing";
    EXPECT_EQ(Model[1].PrevAnim, 0);

    PlayModelAnim(1, "wave");
    Model[1].ObjectAnimSlot = 2;
    SlotObject[2] = 1;
    // Tick 2 shows 21 and ends "wave", so tick 3 is already back in "idle". That one starts over
    // at 1 instead of going on from where it was interrupted.
    EXPECT_THAT(ShownPerTick(1, 4), ElementsAre(20, 21, 1, 2)) << "the new animation starts at the next tick";
    EXPECT_EQ(Model[1].PrevAnim, 1);
    EXPECT_THAT(Calls, ElementsAre("object done 2", "object object 2", "object free 2"));
}

TEST_F(AnimModelsTest, WithoutInterpreterHooksTheSlotIsStillForgotten) {
    // With the hooks empty there is nothing to call, yet the tick must still set the slot to 0
    // when the animation ends.
    SceneScriptAnimHooks = {};
    Give(1, "anim wave\ncycle stop\n5\n", 2);
    Model[1].SceneAnimSlot = 1;
    AnimateModels();
    EXPECT_EQ(Model[1].SceneAnimSlot, 0);
}

}  // namespace
}  // namespace kelvo
