// The clock update and the half-hourly refresh.
#include "behaviour/weather.h"
#include "behaviour/time_words.h"
#include "core/render_state.h"
#include "scheduler_world.h"

namespace kelvo::test {
namespace {

using TimeVariablesTest = SchedulerWorld;

// Two calls leave RefreshCount at 2 and the activity's Count alone; the third does the refresh,
// which sets the counter back to 0 and clears Count. The fixture's Refresh() depends on this
// threshold: it writes 2 so that its one call is the refreshing one.
TEST_F(TimeVariablesTest, EveryThirdCallRefreshes) {
    Activity[kBreakfastActivity].CountMax = 1;
    Activity[kBreakfastActivity].Count = 1;
    UpdateTimeVariables();
    UpdateTimeVariables();
    EXPECT_EQ(RefreshCount, 2);
    EXPECT_EQ(Activity[kBreakfastActivity].Count, 1);
    UpdateTimeVariables();
    EXPECT_EQ(RefreshCount, 0);
    EXPECT_EQ(Activity[kBreakfastActivity].Count, 0);
}

TEST_F(TimeVariablesTest, TheClockFillsTheTimeVariables) {
    // 14:47 lies between two five-minute marks: the minutes drop to 45 and hour 14 reads as two,
    // hence "two forty five".
    SetClock("2026-04-14 14:47");
    UpdateTimeVariables();
    EXPECT_EQ(VariableText(kDayVar), "Tuesday");
    EXPECT_EQ(VariableText(kMonthVar), "April");
    EXPECT_EQ(VariableText(kYearVar), "2026");
    EXPECT_EQ(VariableText(kTimeVar), "two forty five");
    EXPECT_EQ(VariableText(kDateVar), "14th of April, 2026");
    EXPECT_EQ(TimeMask, 4);
}

TEST(TimeWordsTest, PhraseByFiveMinutesAndTwelveHourClock) {
    struct Case {
        int hour;
        int minute;
        const char* words;
    };
    // Minutes are cut down to a multiple of five and not rounded to the nearest: 13:04 is still
    // "one o'clock" and 23:59 stays at "eleven fifty five" instead of moving on to twelve. Hours 0
    // and 12 both read as twelve.
    const Case cases[] = {{0, 0, "twelve o'clock"},        {12, 30, "half past twelve"},
                          {9, 15, "quarter past nine"},    {13, 4, "one o'clock"},
                          {23, 59, "eleven fifty five"},   {7, 40, "forty minutes past seven"},
                          {18, 25, "twenty five past six"}};
    for (const Case& c : cases) {
        std::tm tm = {};
        tm.tm_hour = c.hour;
        tm.tm_min = c.minute;
        EXPECT_EQ(TimeInWords(tm), c.words) << c.hour << ":" << c.minute;
    }
}

TEST(TimeWordsTest, DateOrdinals) {
    struct Case {
        int day;
        const char* phrase;
    };
    // The last digit picks the ending, except that 11 takes "th" although it ends in 1. Month and
    // year reach DatePhrase as text, so the day is the one tm field set here.
    for (const Case c : {Case{1, "1st of May, 2000"}, Case{11, "11th of May, 2000"}, Case{22, "22nd of May, 2000"},
                         Case{23, "23rd of May, 2000"}, Case{31, "31st of May, 2000"}}) {
        std::tm tm = {};
        tm.tm_mday = c.day;
        EXPECT_EQ(DatePhrase(tm, "May", "2000"), c.phrase);
    }
}

TEST_F(TimeVariablesTest, AgeGrowsEveryThreeHundredDays) {
    // The age is 18 plus the whole number of 300-day spans: 599 / 300 gives 1, so 19, and day 600
    // is the first with 20.
    EXPECT_EQ(AgeOfDay(0), 18);
    EXPECT_EQ(AgeOfDay(299), 18);
    EXPECT_EQ(AgeOfDay(599), 19);
    EXPECT_EQ(AgeOfDay(600), 20);

    // The first run is put 600 days and one hour back; the spare hour keeps the day number off the
    // edge between 599 and 600.
    FirstRunTime = win::CalendarTime() - 600 * 86400L - 3600;
    Refresh();
    EXPECT_EQ(DayNr, 600);
    EXPECT_EQ(VariableText(kAgeVar), "20");
}

TEST_F(TimeVariablesTest, TheRefreshRainsInTheDaysShowerAndDrizzlesOneTimeInFifteen) {
    int showers = 0, rainy = 0, dry = 0;
    for (unsigned seed = 0; seed < 1500; ++seed) {
        // The seed decides the weather, so Raining and RefreshCount are put back on each pass and
        // one update is judged per seed from the same start. ShowerAt is asked afterwards, with
        // the day and minute the update left behind.
        WeatherSeed = seed;
        Raining = false;
        RefreshCount = 0;
        UpdateTimeVariables();
        if (ShowerAt(DayNr, NowTm.tm_hour * 60 + NowTm.tm_min, seed)) {
            ++showers;
            EXPECT_TRUE(Raining) << "seed " << seed << ": the day's shower falls now";
        } else {
            ++dry;
            rainy += Raining ? 1 : 0;
        }
    }
    // The share of drizzle among the dry seeds must lie between 1/30 and 2/15, around the nominal
    // 1/15. With 1200 dry seeds that accepts 41 to 159 drizzles; the floor of 500 keeps the sample
    // large enough for such bounds.
    ASSERT_GT(dry, 500);
    EXPECT_GT(rainy * 15, dry / 2) << "a passing drizzle now and then";
    EXPECT_LT(rainy * 15, dry * 2);
}

// Dalmo flies in and Pibbs and the lamp go away at a refresh: Dalmo gets his
// stored script, Pibbs and the lamp lose theirs, and the view is on Kelvo.
TEST_F(TimeVariablesTest, ActorsAppearingAndLeavingAtARefresh) {
    ClearEvents();
    AddEvent(Event(kDalmoArrives));
    AddEvent(Event(kPibbsLeaves));
    // A script stored on the object is what Dalmo must run on appearing; the next test covers an
    // arrival without one.
    Object[kDalmo].Script = kSit;
    StartObjectScript(kPibbs, kChat, 0);
    StartObjectScript(kLamp, kGlow, 0);
    StartObjectScript(kRollo, kSit, 0);
    // The view starts on Rollo, who stays active, so finding it on Kelvo afterwards shows that the
    // refresh moved it. Rollo's own script must run on untouched.
    FollowActor = 3;
    FollowObject = kRollo;

    Refresh();  // remembers who is active, then the events change it
    EXPECT_TRUE(Object[kDalmo].Active);
    EXPECT_EQ(RunningScript(kDalmo), kSit);
    EXPECT_EQ(RunningScript(kPibbs), 0);
    EXPECT_EQ(RunningScript(kLamp), 0);
    EXPECT_EQ(RunningScript(kRollo), kSit);
    EXPECT_EQ(FollowActor, 1);
    EXPECT_EQ(FollowObject, kKelvo);
    const std::string log = LogContents();
    // Pibbs is reported by actor index and the lamp by object number.
    EXPECT_NE(log.find("AdjustForNewActors(): actindex=2 (Pibbs) no longer active - ClearPlayObjectScript("),
              std::string::npos);
    EXPECT_NE(log.find("AdjustForNewActors(): objnr=5 (Lamp) no longer active - ClearPlayObjectScript("),
              std::string::npos);
}

TEST_F(TimeVariablesTest, AnActorAppearingWithoutAScriptGetsAnActivity) {
    ClearEvents();
    AddEvent(Event(kDalmoArrives));
    // No script is stored on Dalmo here, so the refresh has to choose an activity for him. Both
    // the choice and the script it starts are checked.
    const int act = AddActivity(kDalmo, kWelcome);
    Refresh();
    EXPECT_EQ(Object[kDalmo].Activity, act);
    EXPECT_EQ(RunningScript(kDalmo), kWelcome);
}

TEST_F(TimeVariablesTest, QueuedQuitScenesPlayAtTheRefreshBeforeTheQueueIsRebuilt) {
    ClearEvents();
    // Scene 0 leaves the event with just its quit scene. CheckRunTimeEvents queues that scene
    // without playing it, which is why the visit count is still 0 before the refresh.
    RunTimeEventRecord event = Event(0);
    event.QuitScene = kGoodbye;  // counts a visit
    AddEvent(event);
    CheckRunTimeEvents(false);
    ASSERT_EQ(QuitSceneMax, 1);
    EXPECT_EQ(GameVar[1].Value, 0);

    Refresh();
    EXPECT_EQ(GameVar[1].Value, 1);
    EXPECT_EQ(QuitSceneMax, 1);  // queued again by the refresh's own check
    EXPECT_NE(LogContents().find("     UpdateTimeVariables - run Quit Scene 4"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test
