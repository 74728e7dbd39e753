// The scheduler's choice of a character's next activity and of encounters.
#include <set>

#include "behaviour/actor_movement_encounters.h"
#include "scheduler_world.h"

namespace kelvo::test {
namespace {

using NextActivityTest = SchedulerWorld;

// The steps at which a character's requests are served, from step 0: two at
// step 0, six at each of steps 1 to 4, eleven at step 5, one at step 6, then
// three at step 0 and so on.
TEST_F(NextActivityTest, RoutineStepsFollowTheStepLengths) {
    // The list has 2 + 24 + 11 + 1 + 3 + 6 = 47 entries, which covers one whole round and the
    // beginning of the next.
    std::vector<int> expected = {0, 0};
    for (int step = 1; step <= 4; ++step) expected.insert(expected.end(), 6, step);
    expected.insert(expected.end(), 11, 5);
    expected.push_back(6);
    expected.insert(expected.end(), 3, 0);
    expected.insert(expected.end(), 6, 1);

    std::vector<int> served;
    for (size_t k = 0; k < expected.size(); ++k) {
        NextActivity(1);
        // The step is read after the call, so it is the step this request was served at and not
        // the one it started from.
        served.push_back(Actor[1].RoutineStep);
    }
    EXPECT_EQ(served, expected);
}

TEST_F(NextActivityTest, StartsTheActivityOfTheStepWithItsScriptsAndParticipants) {
    // Setting the step and clearing its count together makes the next request serve step 1. The
    // other tests use the same pair of lines to hold a character at a step.
    Actor[1].RoutineStep = 1;
    RoutineCount(1) = 0;
    NextActivity(1);

    EXPECT_EQ(Object[kKelvo].Activity, kGardenActivity);
    EXPECT_EQ(RunningScript(kKelvo), kGarden);
    EXPECT_EQ(Timeout(kKelvo), 0);  // no duration: no timeout
    EXPECT_TRUE(Object[kRollo].Frozen && Object[kRollo].Frozen2);
    // The lamp takes part but also gets a script: it is free to run it, which
    // happens only when its script is next started.
    EXPECT_FALSE(Object[kLamp].Frozen);
    EXPECT_EQ(Object[kLamp].Script, kGlow);
    EXPECT_EQ(RunningScript(kLamp), 0);
    EXPECT_EQ(VariableText(kDoingVar), "in the garden");
    EXPECT_NE(LogContents().find("i=2, StartObjectScript(1 [Kelvo],2,0)"), std::string::npos);
}

TEST_F(NextActivityTest, NeverChoosesTheScriptTheOwnerAlreadyRuns) {
    Actor[1].RoutineStep = 1;
    // This is a second activity for step 1 beside the garden. With two to choose from and the
    // running one excluded, the choice has to alternate.
    AddActivity(kKelvo, kSit, 1, 1);
    for (int k = 0; k < 20; ++k) {
        RoutineCount(1) = 0;  // stay at step 1
        const int before = Object[kKelvo].Script;
        NextActivity(1);
        EXPECT_NE(Object[kKelvo].Script, before) << "request " << k;
    }
}

// base and range go into the activity; durations is the complete set of lengths, in units, that
// may come out.
struct DurationCase {
    int base;
    int range;
    std::set<int> durations;
};

// A range of 0 gives the base itself. Otherwise 1 to range is added: base 3 with range 2 gives 3 +
// 1 = 4 or 3 + 2 = 5, and never 3.
TEST_F(NextActivityTest, DurationIsTheBasePlusOneToRange) {
    const DurationCase cases[] = {{10, 0, {10}}, {0, 0, {0}}, {0, 4, {1, 2, 3, 4}}, {3, 2, {4, 5}}};
    for (const DurationCase& c : cases) {
        Activity[kBreakfastActivity].DurationBase = c.base;
        Activity[kBreakfastActivity].DurationRange = c.range;
        std::set<int> seen;
        // Sixty rounds make it very unlikely that a length is missed. If four lengths are equally
        // likely, one stays unseen with a chance of about 4 * 0.75^60, roughly one in eight
        // million.
        for (int k = 0; k < 60; ++k) {
            // Without this, breakfast would be the script already running from the round before
            // and so could not be chosen again.
            Object[kKelvo].Script = 0;
            Actor[1].RoutineStep = 0;
            RoutineCount(1) = 0;
            NextActivity(1);
            ASSERT_EQ(RunningScript(kKelvo), kBreakfast);
            // The timeout is held in frames; dividing by the frames per unit brings it back to the
            // units of DurationBase and DurationRange.
            seen.insert(Timeout(kKelvo) / kActivityFramesPerUnit);
        }
        EXPECT_EQ(seen, c.durations) << "base " << c.base << " range " << c.range;
    }
}

TEST_F(NextActivityTest, CountMaxLimitsCandidaciesUntilTheRefresh) {
    const int limited = AddActivity(kKelvo, kSit, 1, 0);
    Activity[limited].CountMax = 2;
    for (int k = 0; k < 2; ++k) {
        Object[kKelvo].Script = 0;
        Actor[1].RoutineStep = 0;
        RoutineCount(1) = 0;
        NextActivity(1);
    }
    // A candidate twice, whichever activity was chosen.
    EXPECT_EQ(Activity[limited].Count, 2);
    // With the other two activities off and the limited one used up, nothing is left to choose, so
    // Activity stays at the 0 set below.
    Activity[kBreakfastActivity].Enabled = false;
    Activity[kGardenActivity].Enabled = false;
    Object[kKelvo].Script = 0;
    Object[kKelvo].Activity = 0;
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, 0);

    // The refresh sets the count back to 0, and the same request that found nothing before now
    // finds the limited activity.
    Refresh();
    EXPECT_EQ(Activity[limited].Count, 0);
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, limited);
}

TEST_F(NextActivityTest, WithoutACandidateOfTheStepAnyStepAndDateServes) {
    Actor[1].RoutineStep = 3;
    // Breakfast belongs to step 0 and now also to 25 December, so it fails on both counts at step
    // 3. The garden fails on the step alone. Both must still turn up once the search is widened.
    Activity[kBreakfastActivity].FromDay = 25;  // a date that is not today
    Activity[kBreakfastActivity].FromMonth = 12;
    std::set<int> chosen;
    for (int k = 0; k < 30; ++k) {
        Object[kKelvo].Script = 0;
        Actor[1].RoutineStep = 3;
        RoutineCount(1) = 0;
        NextActivity(1);
        chosen.insert(Object[kKelvo].Activity);
    }
    EXPECT_EQ(chosen, (std::set<int>{kBreakfastActivity, kGardenActivity}));
}

TEST_F(NextActivityTest, WithoutAnyCandidateOnlyTheStepMoves) {
    // The time of day still holds in the wider search that drops step and date, so at 13:00 that
    // search finds nothing either.
    SetClock("2026-06-01 13:00");  // no activity of Kelvo's runs at lunch time
    Object[kKelvo].Script = kSit;
    Object[kKelvo].Activity = kGardenActivity;
    Object[kKelvo].ScriptState = 1;
    // Rollo is frozen and the variable filled beforehand, so that a release or a new text would
    // show. Both belong to a successful choice and must not happen here.
    Object[kRollo].Frozen = Object[kRollo].Frozen2 = true;
    Actor[1].MeetPartner = 2;
    StartObjectScript(kKelvo, kSit, 0);
    SetVariableText(kDoingVar, "sitting");

    NextActivity(1);

    // The request is counted although nothing was chosen. It also clears MeetPartner and
    // ScriptState, while script, activity, participants and text stay as they were.
    EXPECT_EQ(RoutineCount(1), 1);
    EXPECT_EQ(RunningScript(kKelvo), kSit);
    EXPECT_EQ(Object[kKelvo].Activity, kGardenActivity);
    EXPECT_TRUE(Object[kRollo].Frozen);
    EXPECT_EQ(VariableText(kDoingVar), "sitting");
    EXPECT_EQ(Actor[1].MeetPartner, 0);
    EXPECT_EQ(Object[kKelvo].ScriptState, 0);
}

TEST_F(NextActivityTest, PeriodMaskLimitsTheActivityToItsPeriods) {
    ClearActivities();
    // Bit 16 admits the activity at 20:00 but not at the time the fixture starts with, so the
    // first request finds nothing.
    const int evening = AddActivity(kKelvo, kSit, 16, 0);
    const int noPeriod = AddActivity(kKelvo, kChat, 64, 0);  // no period bit at all
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, 0);
    SetClock("2026-06-01 20:00");
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, evening);
    EXPECT_FALSE(ActivityPeriodAllows(Activity[noPeriod].PeriodMask));
}

TEST_F(NextActivityTest, InactiveParticipantsAndDayLimitsExclude) {
    // At step 1 the garden would be chosen, but Rollo is inactive. Breakfast could serve from
    // another step, but DayMin holds it back, so the first request ends empty.
    Actor[1].RoutineStep = 1;
    Object[kRollo].Active = false;  // the garden needs Rollo
    Activity[kBreakfastActivity].DayMin = 5;
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, 0);
    // DayMin is inclusive: on day 5 an activity with DayMin 5 is allowed. Breakfast is of step 0
    // and is reached through the wider search.
    DayNr = 5;
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, kBreakfastActivity);
}

TEST_F(NextActivityTest, DoingTextGoesToTheVariableOfTheActorSlot) {
    struct Row {
        int actindex;
        int var;
    };
    ClearActivities();
    // Each row pairs an actor slot with the number of its variable, which follows no formula. Slot
    // 2 has none, and DoingVariableOf() returns 0 for it.
    for (const Row row : {Row{1, 9}, Row{3, 6}, Row{4, 29}, Row{5, 16}}) {
        EXPECT_EQ(DoingVariableOf(row.actindex), row.var);
        Object[Actor[row.actindex].Object].Active = true;
        const int act = AddActivity(Actor[row.actindex].Object, kSit);
        Activity[act].DoingText = "doing " + std::to_string(row.actindex);
        NextActivity(row.actindex);
        EXPECT_EQ(VariableText(row.var), Activity[act].DoingText);
    }
    EXPECT_EQ(DoingVariableOf(2), 0);
}

TEST_F(NextActivityTest, AnOverfullCandidateListIsCutAtItsCapacity) {
    ClearActivities();
    // The capacity is 255, so this adds 300 activities that all qualify. The list was cleared
    // first, so their numbers run from 1 to 300.
    for (int k = 0; k < C_CANDIDATEMAX + 45; ++k) AddActivity(kKelvo, kSit, 1, 0);
    for (int k = 0; k < 40; ++k) {
        Object[kKelvo].Script = 0;
        NextActivity(1);
        EXPECT_GE(Object[kKelvo].Activity, 1);
        // The first 255 candidates are kept and the later ones dropped, so no number above 255 can
        // be chosen. The log names 256, the first one left out.
        EXPECT_LE(Object[kKelvo].Activity, C_CANDIDATEMAX);
    }
    EXPECT_NE(LogContents().find("> NextActivity(): more than 255 candidates, activity 256"), std::string::npos);
}

using EncounterTest = SchedulerWorld;

TEST_F(EncounterTest, StartsTheEncounterWithThePartnerWithoutTimeoutOrRoutineStep) {
    // Step, count and text get values of their own first, so the checks below can tell "left
    // alone" from "reset to the default".
    Actor[1].RoutineStep = 2;
    RoutineCount(1) = 1;
    SetVariableText(kDoingVar, "before");
    Actor[1].MeetPartner = 2;

    EXPECT_EQ(StartEncounter(1, 2), 1);

    EXPECT_EQ(Object[kKelvo].Activity, kMeetPibbs);
    EXPECT_EQ(RunningScript(kKelvo), kChat);
    EXPECT_EQ(Timeout(kKelvo), 0);
    EXPECT_TRUE(Object[kPibbs].Frozen && Object[kPibbs].Frozen2);
    EXPECT_EQ(Actor[1].RoutineStep, 2);
    EXPECT_EQ(RoutineCount(1), 1);
    EXPECT_EQ(VariableText(kDoingVar), "before");
    EXPECT_EQ(Actor[1].MeetPartner, 2);
}

TEST_F(EncounterTest, NeedsTheActivePartnerNamedFirst) {
    // ScriptState is set to show that a call which finds no encounter still clears it. The return
    // value is 0 then, and 1 when an encounter starts.
    Object[kKelvo].ScriptState = 1;
    EXPECT_EQ(StartEncounter(1, 3), 0);  // no encounter with Rollo
    EXPECT_EQ(Object[kKelvo].ScriptState, 0);
    Object[kPibbs].Active = false;
    EXPECT_EQ(StartEncounter(1, 2), 0);
    EXPECT_EQ(Object[kKelvo].Activity, 0);
}

TEST_F(EncounterTest, EncounterActivitiesAreNeverARoutineChoice) {
    // With both routine activities off, even the wider search over all steps must not fall back on
    // the encounter with Pibbs.
    Activity[kBreakfastActivity].Enabled = false;
    Activity[kGardenActivity].Enabled = false;
    NextActivity(1);
    EXPECT_EQ(Object[kKelvo].Activity, 0);
}

// Each new choice frees whoever the previous activity held, including an
// encounter partner who still waits with its partner set.
TEST_F(EncounterTest, ANewChoiceReleasesThePreviousParticipants) {
    Actor[1].RoutineStep = 1;
    RoutineCount(1) = 0;
    NextActivity(1);  // the garden holds Rollo
    ASSERT_TRUE(Object[kRollo].Frozen);
    // A cooldown above 0 makes the release visible: freeing Rollo also sets his cooldown to 0.
    Actor[3].MeetCooldown = 50;

    ASSERT_EQ(StartEncounter(1, 2), 1);
    EXPECT_FALSE(Object[kRollo].Frozen || Object[kRollo].Frozen2);
    EXPECT_EQ(Actor[3].MeetCooldown, 0);
    // This puts Pibbs in the state of a partner who is still waiting. The next choice must clear
    // partner and cooldown as well as both frozen flags, or he would go on waiting for a meeting
    // that is over.
    Actor[2].MeetPartner = 1;
    Actor[2].MeetCooldown = 70;

    NextActivity(1);
    EXPECT_FALSE(Object[kPibbs].Frozen || Object[kPibbs].Frozen2);
    EXPECT_EQ(Actor[2].MeetPartner, 0);
    EXPECT_EQ(Actor[2].MeetCooldown, 0);
    EXPECT_NE(LogContents().find(">>>>>>>>> UNFREEZE object=2 (Pibbs)"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test
