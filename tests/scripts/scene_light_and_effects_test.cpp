// Scene actions on the light, models, walks and effects: the room's light
// eases to a scene's light without rewriting the light records, a model's
// animation started by a scene leaves the scripts waiting on it, a frozen
// character still gets the scene's walk target, a glow needs its model in
// the room, and a scene the user's character started keeps the action the
// user chose meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/object_scripts_support.h"
#include "behaviour/scene_scripts_ops.h"
#include "core/environment.h"
#include "platform/engine_binding.h"
#include "script_world.h"
#include "world/room_lists.h"
#include "world/room_loading.h"

namespace kelvo::test {
namespace {

struct CountingEffects : NullEffects {
    int spawns = 0;
    float y = 0.0f;
    void SpawnEffect(int, int, float, float y0, float, const char*, float, int) override {
        ++spawns;
        y = y0;
    }
};

std::vector<int> MeasuredSlots;

class SceneActions : public ScriptWorld {
protected:
    void SetUp() override {
        ScriptWorld::SetUp();
        saved = Engine;
        Engine = EngineTable{};
        MeasuredSlots.clear();
        CurrentLight = TargetLight = Light[1];
        psn = RunScene(kWaitKey, 0);
        ASSERT_NE(psn, 0);
    }
    void TearDown() override {
        Engine = saved;
        ResetEnvironment();
        ScriptWorld::TearDown();
    }
    // Runs one instruction in the scene's slot.
    void Do(int opcode) {
        PlaySceneScript[psn].Opcode = opcode;
        ExecuteSceneInstruction(psn);
    }
    // A model for object objnr in `room`, the current room's first model when
    // the room is the current one.
    int AddModel(int objnr, int room) {
        Model.push_back({});
        ModelMax = static_cast<int>(Model.size()) - 1;
        Model.back().Owner = objnr;
        Model.back().Room = room;
        Model.back().Y = 0.0f;
        Model.back().Scale = 1.0f;
        if (room == CurrentRoom) {
            RoomModel.push_back(ModelMax);
            RoomModelMax = static_cast<int>(RoomModel.size()) - 1;
        }
        return ModelMax;
    }
    EngineTable saved;
    int psn = 0;
};

TEST_F(SceneActions, ALightActionKeepsTheLightRecordsAndMakesTheSceneLightTheTarget) {
    const LightRecord first = Light[1];
    const LightRecord second = Light[2];
    PlaySceneScript[psn].Arg = 2;
    PlaySceneScript[psn].RoomArg = 0;
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        CurrentLight = TargetLight = Light[1];
        Room[1].Light = 1;
        PlaySceneScript[psn].Flag = flag;
        Do(T_LIGHT);
        EXPECT_EQ(Room[1].Light, 2);
        EXPECT_FLOAT_EQ(TargetLight.Ambient, second.Ambient);
        EXPECT_FLOAT_EQ(Light[1].Ambient, first.Ambient) << "no record is written over";
        EXPECT_FLOAT_EQ(Light[2].Ambient, second.Ambient);
        EXPECT_FLOAT_EQ(Light[2].DirX, second.DirX);
        // Answering "n" to the quit question puts back the light in force.
        EXPECT_FLOAT_EQ(CurrentAmbientLight(), flag == 0 ? second.Ambient : first.Ambient);
    }
}

TEST_F(SceneActions, AModelAnimationLetsTheScriptsWaitingOnTheModelGoOn) {
    const int model = AddModel(kLamp, 1);
    const int waiting = RunScene(kShortWait, 0);
    const int slot = StartScriptAnim(SceneScriptAnim, true, waiting, 2, true, kLamp);
    ASSERT_NE(slot, 0);
    PlaySceneScript[waiting].AnimDone = false;
    ASSERT_EQ(Model[model].SceneAnimSlot, slot);

    PlaySceneScript[psn].ObjectArg = kLamp;
    PlaySceneScript[psn].Anim = 1;
    Do(T_MODELANIM);
    EXPECT_EQ(Model[model].SceneAnimSlot, 0) << "the model is no longer linked to the slot";
    EXPECT_EQ(SceneScriptAnim[slot].psn, 0) << "the slot is free";
    EXPECT_TRUE(PlaySceneScript[waiting].AnimDone) << "the scene waiting on it goes on";
}

TEST_F(SceneActions, AFrozenCharacterStillGetsTheScenesWalkTarget) {
    Object[kPibbs].Frozen = true;
    PlaySceneScript[psn].Actor = kPibbs;
    PlaySceneScript[psn].ActorSlot = Object[kPibbs].Actor;
    PlaySceneScript[psn].ObjectArg = kFridge;
    Do(T_WALKTOOBJECT);
    EXPECT_EQ(Actor[Object[kPibbs].Actor].WalkToObjectNr, kFridge);
    EXPECT_TRUE(Actor[Object[kPibbs].Actor].TurnAfterWalk);
}

TEST_F(SceneActions, AGlowNeedsItsModelInTheRoomOnScreen) {
    CountingEffects effects;
    Env().effects = &effects;
    Engine.QX_GetObjectBox = [](int slot, float* x1, float* y1, float* z1, float* x2, float* y2, float* z2) {
        MeasuredSlots.push_back(slot);
        *x1 = *z1 = *x2 = *z2 = 0.0f;
        *y1 = -80.0f;
        *y2 = 0.0f;
        return 1;
    };
    const int far = AddModel(kFridge, 2);
    (void)far;
    PlaySceneScript[psn].OwnedByObject = kFridge;
    PlaySceneScript[psn].Arg = 1;
    Do(T_EFFECT);
    EXPECT_EQ(effects.spawns, 0);
    EXPECT_TRUE(MeasuredSlots.empty()) << "the room mesh is not measured in its place";

    AddModel(kLamp, 1);
    PlaySceneScript[psn].OwnedByObject = kLamp;
    Do(T_EFFECT);
    EXPECT_EQ(effects.spawns, 1);
    ASSERT_EQ(MeasuredSlots.size(), 1u);
    EXPECT_NE(MeasuredSlots[0], 0);
    EXPECT_FLOAT_EQ(effects.y, -90.0f) << "1.125 times the model's height above its feet";
}

TEST_F(SceneActions, TheEndOfTheUsersSceneKeepsTheActionChosenMeanwhile) {
    const int mine = RunScene(kShortWait, 0);
    ASSERT_EQ(PlaySceneScript[mine].StartActor, FollowActor);
    PlaySceneScript[psn].StartActor = Object[kPibbs].Actor;
    ActionOf(FollowActor).ActionObject = kFridge;
    ActionOf(FollowActor).ActionKind = kActionUse;
    Frames(5, 5);
    ASSERT_FALSE(SceneSlotPlaying(mine));
    EXPECT_EQ(ActionOf(FollowActor).ActionObject, kFridge) << "the user's click is carried out, not lost";
}

}  // namespace
}  // namespace kelvo::test
