// The room's light easing to a scene's light, the sprinkler's fade, the
// decoration lights' colours and the showers of the clock and the seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/ambient_materials.h"
#include "behaviour/light_easing.h"
#include "behaviour/weather.h"
#include "core/render_state.h"
#include "effects_world.h"
#include "world/day_fog.h"
#include "world/room_lists.h"

namespace kelvo::test {
namespace {

// Calls the step functions by hand, one call standing for one frame, and reads the results from
// the global world state and from two file-level recordings of what the engine was told. The
// fixture puts lambdas into the engine table; they capture nothing, so the recordings live outside
// the fixture and are emptied before each test. Light and water follow one path: start a change,
// step it, then check the state and the last recorded call. Shower times and fog colours are plain
// results of their arguments, while UpdateWeather works from the day, seed and clock globals set
// before it.
std::vector<float> Ambients;
std::vector<std::string> Properties;

class Ambient : public EffectsWorld {
protected:
    // The base SetUp has to come first: it replaces the whole engine table with an empty one and
    // would wipe lambdas installed earlier. It also makes the rooms whose Light is set here.
    void SetUp() override {
        EffectsWorld::SetUp();
        Ambients.clear();
        Properties.clear();
        Engine.QX_SetAmbientLight = [](float a) { Ambients.push_back(a); };
        Engine.QX_SetLightVector = [](float, float, float) {};
        Engine.QX_GetMatNum = [](const char*) { return 1; };
        Engine.QX_SetMatProperty = [](int, const char* p) { Properties.emplace_back(p); };
        Light.resize(3);
        LightMax = 2;
        // The fields run DirX, DirY, DirZ, Ambient. Lights count from 1, so the resize to 3 leaves
        // entry 0 unused and LightMax is 2.
        Light[1] = {0.0f, -1.0f, 0.0f, 0.2f};
        Light[2] = {1.0f, -0.5f, 0.5f, 0.9f};
        Room[1].Light = 1;
        Room[2].Light = 1;
        CurrentLight = TargetLight = Light[1];
    }
};

TEST_F(Ambient, ASceneLightIsEasedToAndReachedWithTheStoredLightsKept) {
    // Room 0 stands for the room on screen, here CurrentRoom 1, which is why Room[1] takes the
    // light.
    SetSceneLight(2, 0, false);
    EXPECT_EQ(Room[1].Light, 2);
    EXPECT_FLOAT_EQ(CurrentLight.Ambient, 0.2f) << "easing, not a jump";
    LightEaseStep();
    // One step covers a fiftieth of the gap: from 0.2 towards 0.9 that is 0.7 * 0.02, giving
    // 0.214.
    EXPECT_NEAR(CurrentLight.Ambient, 0.2f + 0.7f * 0.02f, 1e-6f);
    ASSERT_FALSE(Ambients.empty());
    EXPECT_FLOAT_EQ(Ambients.back(), CurrentLight.Ambient) << "the engine gets every step";
    int frames = 1;
    // The comparison is exact on purpose: the easing must end by holding the target's own values,
    // not by creeping ever closer to them.
    const auto landed = [] {
        return CurrentLight.Ambient == TargetLight.Ambient && CurrentLight.DirX == TargetLight.DirX &&
               CurrentLight.DirY == TargetLight.DirY && CurrentLight.DirZ == TargetLight.DirZ;
    };
    // The cap of 1000 ends the loop if the light never lands; the count starts at 1 for the step
    // already taken above.
    while (!landed() && frames < 1000) {
        LightEaseStep();
        ++frames;
    }
    EXPECT_LT(frames, 400);
    EXPECT_FLOAT_EQ(CurrentLight.DirX, 1.0f) << "the direction lands too";
    EXPECT_FLOAT_EQ(CurrentLight.DirZ, 0.5f);
    EXPECT_FLOAT_EQ(Light[1].Ambient, 0.2f) << "the light records stay as the world has them";
    EXPECT_FLOAT_EQ(Light[2].Ambient, 0.9f);
}

TEST_F(Ambient, SceneLightFlagsAndRooms) {
    SetSceneLight(2, 0, true);
    EXPECT_FLOAT_EQ(CurrentLight.Ambient, 0.9f) << "the other flag puts it in force at once";
    EXPECT_FLOAT_EQ(Light[1].Ambient, 0.2f);

    CurrentLight = TargetLight = Light[1];
    SetSceneLight(2, 2, false);
    EXPECT_EQ(Room[2].Light, 2) << "another room takes it when it is loaded";
    EXPECT_FLOAT_EQ(TargetLight.Ambient, 0.2f) << "the room on screen keeps its light";

    Room[1].Light = 1;
    // Light 7 lies beyond LightMax, so the call must leave the room's number as it is, even with
    // the flag for an immediate change.
    SetSceneLight(7, 0, true);
    EXPECT_EQ(Room[1].Light, 1) << "an unknown light changes nothing";
}

TEST_F(Ambient, TheSprinklerFadesInAndOutOverFourTickingFrames) {
    Object[2].Active = false;
    StartWaterFade(2, true);
    // The object is switched on at the start of a fade in but switched off only at the end of a
    // fade out, so the water is there for as long as it can be seen.
    EXPECT_TRUE(Object[2].Active);
    EXPECT_EQ(Properties.back(), "color 1 1 1 0.000000");
    // Zero ticks stands for a frame in which no game time passed; the fade must not advance with
    // the frame rate.
    LogicTicks = 0;
    WaterFadeStep();
    EXPECT_FLOAT_EQ(TheEffects.WaterAlpha, 0.0f);
    LogicTicks = 1;
    for (int i = 0; i < 4; ++i) WaterFadeStep();
    EXPECT_EQ(Properties.back(), "color 1 1 1 1.000000");
    EXPECT_FALSE(TheEffects.WaterFading);

    StartWaterFade(2, false);
    for (int i = 0; i < 3; ++i) WaterFadeStep();
    EXPECT_TRUE(Object[2].Active);
    WaterFadeStep();
    EXPECT_FALSE(Object[2].Active) << "faded out, the water is gone";
    EXPECT_EQ(Properties.back(), "color 1 1 1 0.000000");
}

TEST_F(Ambient, DecorationLightsCycleRedGreenBlueYellowWhileSwitchedOn) {
    // The switch is variable 10, so eleven entries are needed for the index to exist.
    GameVar.resize(11);
    EXPECT_FALSE(DecorationLightsOn());
    GameVar[10].Value = 1;
    EXPECT_TRUE(DecorationLightsOn());
    std::vector<int> targets;
    // The value is noted just before each change, so five changes give 0, 1, 2, 3 and then 0
    // again, which proves the wrap after 3. The cap ends the loop if the cycle stalls.
    for (int i = 0; i < 2000 && targets.size() < 5; ++i) {
        const int before = TheEffects.DecorationCycle;
        DecorationLightStep();
        if (TheEffects.DecorationCycle != before) targets.push_back(before);
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 0}));
    // With position 0, rfind can match only at the start of the string, so this is a prefix test.
    EXPECT_EQ(Properties.back().rfind("color ", 0), 0u);
}

TEST_F(Ambient, ShowersFollowTheDayAndTheSeedAlone) {
    int showers = 0;
    int firstShowerDay = -1;
    for (int day = 0; day < 300; ++day) {
        const ShowerTime s = ShowerOfDay(day, 42u);
        EXPECT_EQ(s.Today, ShowerOfDay(day, 42u).Today) << "the same day and seed, the same weather";
        if (!s.Today) continue;
        ++showers;
        if (firstShowerDay < 0) firstShowerDay = day;
        EXPECT_GE(s.StartMinute, 13 * 60) << "in the afternoon";
        EXPECT_LE(s.StartMinute + s.Minutes, 18 * 60);
    }
    // Between 61 and 139 shower days in 300 pass, roughly a fifth to just under a half.
    EXPECT_GT(showers, 60);
    EXPECT_LT(showers, 140);
    int differ = 0;
    for (int day = 0; day < 60; ++day) differ += ShowerOfDay(day, 42u).Today != ShowerOfDay(day, 43u).Today;
    EXPECT_GT(differ, 0) << "another seed, other shower days";

    const ShowerTime s = ShowerOfDay(firstShowerDay, 42u);
    // The shower includes its first minute and excludes the one at start plus length.
    EXPECT_FALSE(ShowerAt(firstShowerDay, s.StartMinute - 1, 42u));
    EXPECT_TRUE(ShowerAt(firstShowerDay, s.StartMinute, 42u));
    EXPECT_FALSE(ShowerAt(firstShowerDay, s.StartMinute + s.Minutes, 42u));

    DayNr = firstShowerDay;
    WeatherSeed = 42u;
    // StartMinute counts from midnight: 800, for example, becomes hour 13 and minute 20, plus 5 to
    // land inside the shower.
    NowTm.tm_hour = s.StartMinute / 60;
    NowTm.tm_min = s.StartMinute % 60 + 5;
    UpdateWeather();
    EXPECT_TRUE(Raining);
    NowTm.tm_hour = 9;
    UpdateWeather();
    EXPECT_FALSE(Raining);
}

TEST_F(Ambient, TheFogTakesTheColourOfTheTimeOfDay) {
    const auto day = DayFogColour(0.6f, 0.8f, 1.0f, 2, false);
    const auto night = DayFogColour(0.6f, 0.8f, 1.0f, 4, false);
    const auto sunset = DayFogColour(0.6f, 0.8f, 1.0f, 3, false);
    const auto rain = DayFogColour(0.6f, 0.8f, 1.0f, 2, true);
    EXPECT_FLOAT_EQ(day[2], 1.0f);
    EXPECT_LT(night[0] + night[1] + night[2], 0.5f * (day[0] + day[1] + day[2]));
    EXPECT_GT(sunset[0], sunset[2]) << "warm at sunset";
    // Blue minus red measures how blue the fog is; it is 0.4 in the base colour given here and
    // must shrink in the rain.
    EXPECT_LT(rain[2] - rain[0], day[2] - day[0]) << "greyer in the rain";
}

}  // namespace
}  // namespace kelvo::test
