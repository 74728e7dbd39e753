// The fixture household of the scheduler tests (fixtures/schedule_world.kws),
// compiled with the world source compiler, on the virtual clock at a chosen
// island time, with the headless engine for the view the refresh restores.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour/activity_scheduler.h"
#include "behaviour/behaviour.h"
#include "behaviour/object_scripts.h"
#include "behaviour/run_time_events.h"
#include "behaviour/scene_scripts.h"
#include "behaviour/subsystem_hooks.h"
#include "behaviour/time_variables.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "host/clock.h"
#include "host/random.h"
#include "platform/saved_state.h"
#include "runtime/engine_fixture.h"
#include "scratch_dir.h"
#include "world/actors.h"
#include "world/day_clock.h"
#include "world/world_records.h"
#include "world/world_source.h"
#include "behaviour/actor_run_state.h"

namespace kelvo::test {

inline std::string ReadSchedulerFixture(const std::string& name) {
    std::ifstream in(std::string(KELVO_SOURCE_DIR) + "/tests/scheduler/fixtures/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Record numbers of the fixture.
enum HouseObject { kKelvo = 1, kPibbs, kRollo, kGrampa, kLamp, kDalmo };
enum HouseScript { kBreakfast = 1, kGarden, kChat, kGlow, kSit, kWelcome };
enum HouseScene { kShortWait = 1, kDalmoArrives, kPibbsLeaves, kGoodbye, kEndless };
enum HouseCondition { kCountVisit = 1, kVisitedCondition };
enum HouseActivity { kBreakfastActivity = 1, kGardenActivity, kMeetPibbs };

// Island time (US Pacific) as calendar seconds.
inline std::time_t IslandTime(const char* text) {
    std::time_t t = 0;
    EXPECT_TRUE(win::ParseStartText(text, t)) << text;
    return t;
}

class SchedulerWorld : public ::testing::Test {
protected:
    void SetUp() override {
        StartFresh();
        BindHeadlessEngine();
        setenv("TZ", win::kWorldTimeZone, 1);
        tzset();
        std::vector<std::string> errors;
        ASSERT_TRUE(CompileWorldSource({{"schedule_world.kws", ReadSchedulerFixture("schedule_world.kws")}}, errors))
            << (errors.empty() ? "" : errors.front());
        SetupActors();
        ClearScriptSlots();
        win::SeedRandom(11);
        CurrentRoom = 1;
        FollowObject = kKelvo;
        FollowActor = 1;
        LogicTicks = 1;
        DebugMode = true;
        SizeCharacterCameras();
        SetClock("2026-06-01 08:00");
        FirstRunTime = IslandTime("2026-06-01 07:00");
    }
    void TearDown() override { win::UseRealClock(); }

    // Puts the virtual clock at an island time and the scheduler's clock
    // state (NowTm, TimeMask) with it.
    void SetClock(const char* text) {
        win::SetVirtualClock(0, IslandTime(text), 33);
        NowTm = win::LocalTime(win::CalendarTime());
        TimeMask = TimeMaskOf(NowTm);
    }

    // Adds an activity of `owner` running `script` and returns its number.
    int AddActivity(int owner, int script, int periodMask = 63, int step = 0) {
        ActivityRecord act;
        act.Name = "added";
        act.Enabled = true;
        act.Object = owner;
        act.PeriodMask = periodMask;
        act.ScriptMax = 1;
        act.Script[1] = script;
        act.ScriptObject[1] = owner;
        act.RoutineStep = step;
        Activity.push_back(act);
        ActivityMax = static_cast<int>(Activity.size()) - 1;
        return ActivityMax;
    }
    // Leaves only the activities the test adds.
    void ClearActivities() {
        Activity.resize(1);
        ActivityMax = 0;
    }
    int AddEvent(const RunTimeEventRecord& event) {
        RunTimeEvent.push_back(event);
        RunTimeEventMax = static_cast<int>(RunTimeEvent.size()) - 1;
        return RunTimeEventMax;
    }
    void ClearEvents() {
        RunTimeEvent.resize(1);
        RunTimeEventMax = 0;
    }
    static RunTimeEventRecord Event(int scene) {
        RunTimeEventRecord event;
        event.Enabled = true;
        event.Scene = scene;
        event.PeriodMask = 63;
        event.Chance = 100;
        return event;
    }

    // Brings the refresh counter to the call that refreshes.
    void Refresh() {
        RefreshCount = 2;
        HalfHourRefresh();
    }

    int RunningScript(int objnr) {
        const int psn = ObjectScriptSlotOf(objnr);
        return psn == 0 ? 0 : PlayObjectScript[psn].scriptnr;
    }
    int Timeout(int objnr) {
        const int psn = ObjectScriptSlotOf(objnr);
        return psn == 0 ? -1 : PlayObjectScript[psn].Timeout;
    }
    static std::string LogContents() {
        std::ifstream in("log.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ScratchDir scratch;
};

}  // namespace kelvo::test
