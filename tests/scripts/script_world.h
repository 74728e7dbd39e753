// The fixture world of the script tests (fixtures/script_world.kws), compiled
// with the world source compiler, and a frame driver for the interpreters.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour/behaviour.h"
#include "fresh_state.h"
#include "behaviour/object_scripts.h"
#include "behaviour/scene_actions.h"
#include "behaviour/scene_scripts.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "host/random.h"
#include "overlay/picking.h"
#include "scratch_dir.h"
#include "world/actors.h"
#include "world/speech_slots.h"
#include "world/world_source.h"

namespace kelvo::test {

// Reads in binary so that line ends arrive unchanged. A fixture that cannot be opened gives an
// empty string here and no error of its own.
inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(KELVO_SOURCE_DIR) + "/tests/scripts/fixtures/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Record numbers of the fixture.
enum FixtureObject { kKelvo = 1, kPibbs, kRollo, kFridge, kLamp, kSofa, kDoor, kButton, kFarDoor };
// Just the first number is written out, so a name added in the middle shifts those after it;
// kWaitTwo, for one, must stay record 4.
enum FixtureScript {
    kSayChain = 1,
    kSayGroup,
    kWalkFridge,
    kWaitTwo,
    kLoop,
    kRandomJump,
    kJumpOut,
    kIfFlag,
    kAnimWait,
    kAnimGoOn,
    kNextActivityScript,
    kWalkList,
    kLongWait,
    kWalkToPoint,
    kSetState,
    kWalkNamed,
    kRing,
};
// These are scene numbers, as RunScene takes them. RunScene returns a slot number instead, and
// SceneSlotOf leads from the one to the other.
enum FixtureScene {
    kGreet = 1,
    kShortWait,
    kExclusive,
    kCamera,
    kCutscene,
    kThroughDoor,
    kUseFridge,
    kTakeOver,
    kFallback,
    kPress,
    kLookFridge,
    kChain,
    kChanges,
    kWaitKey,
    kServices,
};
enum FixtureVar { kFlag = 1, kVisits };

// Loads the world, follows Kelvo in room 1 and empties every script table.
class ScriptWorld : public ::testing::Test {
protected:
    // The order counts: the old state is emptied, the world is compiled, and the actors are set up
    // from its objects. A failed compile leaves this function early, but a derived SetUp that
    // called it goes on.
    void SetUp() override {
        StartFresh();
        std::vector<std::string> errors;
        ASSERT_TRUE(CompileWorldSource({{"script_world.kws", ReadFixture("script_world.kws")}}, errors))
            << (errors.empty() ? "" : errors.front());
        SetupActors();
        ClearScriptSlots();
        // A fixed seed makes scripts with random jumps take the same path in each run.
        win::SeedRandom(7);
        CurrentRoom = 1;
        FollowObject = 1;
        FollowActor = 1;
        PickedObject = 0;
        LogicTicks = 1;
        SizeCharacterCameras();
        nextActivityCalls.clear();
        // Records the requests instead of choosing an activity, so a test decides what a character
        // does next. The list is static because the lambda captures nothing.
        RequestNextActivity = [](int actindex) { nextActivityCalls.push_back(actindex); };
    }
    // The hook is a global and outlives the fixture, so the real function is put back.
    void TearDown() override { RequestNextActivity = NextActivity; }

    // One frame of the update as far as scripts go: speech timers, scenes,
    // object scripts, pending actions.
    void Frame(int ticks = 1) {
        // The ticks must be set before anything counts down by them. Speech timers go before the
        // scenes, so a scene waiting for a line can go on in the frame the line ends.
        LogicTicks = ticks;
        CountDownSpeakTimers();
        TickSceneScripts();
        if (!ObjectScriptsSuspended()) TickObjectScripts();
        DispatchPendingActions();
    }
    void Frames(int n, int ticks = 1) {
        for (int i = 0; i < n; ++i) Frame(ticks);
    }

    // An object without a running script has slot 0, so this then gives entry 0 of the table; ask
    // Running first.
    const PlayObjectScriptSlot& SlotOf(int objnr) { return PlayObjectScript[ObjectScriptSlotOf(objnr)]; }
    bool Running(int objnr) { return ObjectScriptSlotOf(objnr) != 0; }

    ScratchDir scratch;
    static inline std::vector<int> nextActivityCalls;
};

}  // namespace kelvo::test
