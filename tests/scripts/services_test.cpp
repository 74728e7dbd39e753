// The services the scripts call go through the environment: what a scene asks
// for reaches the service installed there, and the null services that stand
// in until a subsystem is built answer without effect.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/environment.h"
#include "core/input_state.h"
#include "script_world.h"

namespace kelvo::test {
namespace {

using ::testing::ElementsAre;

// One list shared by the three recorders, so the order of calls across different services can be
// checked too. It is a global, so each test clears it before use.
std::vector<std::string> calls;

// Deriving from the null service leaves the calls not overridden here without effect. Positions
// are cut to whole numbers to keep the expected strings exact.
struct RecordingEffects : NullEffects {
    void SpawnEffect(int kind, int count, float x, float y, float z, const char*, float, int) override {
        calls.push_back("effect " + std::to_string(kind) + "x" + std::to_string(count) + " at " +
                        std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + "," +
                        std::to_string(static_cast<int>(z)));
    }
    void SetCarryLight(bool on) override { calls.push_back(on ? "carry light on" : "carry light off"); }
};

struct RecordingSound : NullSound {
    void ScanAndPlaySFX(const char* name, int volume, const SoundPoint* at) override {
        std::string call = "sound " + std::string(name) + " " + std::to_string(volume);
        // A null position means a sound without a place; the text then ends after the volume,
        // which is how the tests tell the two kinds apart.
        if (at)
            call += " at " + std::to_string(static_cast<int>(at->x)) + "," + std::to_string(static_cast<int>(at->z));
        calls.push_back(call);
    }
};

struct RecordingActivities : NullActivities {
    void OpenBook(int index) override { calls.push_back("book " + std::to_string(index)); }
    void ShowComputerScreen(int screen) override { calls.push_back("computer screen " + std::to_string(screen)); }
    // An arbitrary level that the scene must ask for and hand on to StartHunt; "hunt at level 3"
    // proves both halves.
    int CurrentHuntLevel() const override { return 3; }
    void StartHunt(int level) override { calls.push_back("hunt at level " + std::to_string(level)); }
};

class Services : public ScriptWorld {
protected:
    void TearDown() override {
        // The recorders are locals of the test body and are gone by the time TearDown runs, so the
        // environment must drop its pointers to them before anything else is torn down.
        ResetEnvironment();
        ScriptWorld::TearDown();
    }
};

TEST_F(Services, SceneInstructionsReachTheInstalledServices) {
    RecordingEffects effects;
    RecordingActivities activities;
    RecordingSound sound;
    Env().effects = &effects;
    Env().activities = &activities;
    Env().sound = &sound;
    // The level is turned into a volume ten times as large: 7 here gives the 70 in the last call,
    // and 4 gives 40 in the next test.
    SfxLevel = 7;
    calls.clear();
    ASSERT_NE(RunScene(kServices, 0), 0);
    Frames(6);
    // Stops the test on a wrong count, because the lines below index the list directly.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "carry light on");
    // The position alone is compared, so the kind and count of the effect may change in the
    // fixture without breaking this check.
    EXPECT_THAT(calls[1], ::testing::EndsWith(" at 10,20,30"));
    EXPECT_EQ(calls[2], "book 1") << "the book is named by its file, record 1";
    EXPECT_EQ(calls[3], "computer screen 2") << "effect 5 switches the computer on at its second screen";
    EXPECT_EQ(calls[4], "hunt at level 3") << "effect 7 starts the hunt at the level the earlier hunts left";
    EXPECT_EQ(calls[5], "sound bell.wav 70")
        << "a scene's room sound, at the effects level, from nowhere in particular";
}

TEST_F(Services, AnObjectScriptsSoundComesFromItsCharacter) {
    RecordingSound sound;
    Env().sound = &sound;
    SfxLevel = 4;
    calls.clear();
    StartObjectScript(kPibbs, kRing, 0);
    Frames(2);
    // The two numbers after "at" are the x and z of Pibbs, not of the followed character; the
    // recorder leaves the height out.
    EXPECT_THAT(calls, ElementsAre("sound bell.wav 40 at 20,10"));
    // From the room not on screen nothing is heard.
    calls.clear();
    // The fixture shows room 1. The same script is started again from room 2, and the sound must
    // be dropped before it reaches the service.
    Object[kPibbs].Room = 2;
    StartObjectScript(kPibbs, kRing, 0);
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

// Runs without the fixture world, so it resets the environment itself to be sure that the null
// services are in place.
TEST(Environment, NullServicesAnswerNoAndKeepWhatScriptsSet) {
    ResetEnvironment();
    EXPECT_FALSE(BookIsOpen());
    EXPECT_FALSE(ComputerIsOpen());
    EXPECT_FALSE(HuntRunning());
    // The calls are accepted and change nothing, so scripts may make them without asking whether a
    // book reader or hunt exists.
    OpenBook(1);
    StartHunt(2);
    EXPECT_FALSE(BookIsOpen()) << "the null reader never opens";
    EXPECT_FALSE(HuntRunning());

    // Variable texts are the exception among the null services: they are kept, cut from 300
    // characters to 255 here, and an unset one reads as empty. A reset drops them.
    SetVariableText(4, "Zorba");
    EXPECT_EQ(VariableText(4), "Zorba");
    SetVariableText(5, std::string(300, 'x'));
    EXPECT_EQ(VariableText(5).size(), 255u) << "a variable keeps at most 255 characters";
    EXPECT_EQ(VariableText(6), "");

    ResetEnvironment();
    EXPECT_EQ(VariableText(4), "") << "a reset environment keeps nothing";
}

}  // namespace
}  // namespace kelvo::test
