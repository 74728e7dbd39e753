// The world saved at a session end and brought back at the next start: what
// comes back, the start-up rules for the two files, and files that must not
// reach the world (cut, damaged, or written for other game data).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "conversation/variables.h"
#include "core/environment.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "session/camera_control.h"
#include "session/saved_game.h"
#include "sample_world.h"
#include "scratch_dir.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// The two times lie 172800 seconds, or two days, apart, so a save that swapped them would be
// noticed.
constexpr std::time_t kFirstRun = 1780000000;
constexpr std::time_t kLastQuit = 1780172800;

// The sample world (16 objects, 8 models, 12 game variables, 8 events) as a
// start-up has it before the saved state is read.
void StartWorld() {
    // The order matters: the fresh state comes first, and the later calls and the room and scale
    // settings are laid on top of it.
    test::StartFresh();
    BuildSampleWorld(4);
    SetupSubstituteVars();
    InitDroneStatus();
    CurrentRoom = 1;
    OverlayScale = 1.0f;
}

// Changes everything a save keeps, each value unlike its neighbours'.
void PlaySession() {
    // Values follow from the index, so the test can work them out again after loading. Object 3,
    // for example, gets room 1 + 4 % 2 = 1, is inactive, and has WalkY -30.75 and Quad[0] 300.5.
    for (int i = 1; i <= ObjectMax; ++i) {
        ObjectRecord& o = Object[i];
        o.Room = 1 + (i + 1) % 2;
        o.Active = i % 2 == 0;
        // Multiples of 0.25, like the halves in Quad, are exact in a float. That is why the test
        // can compare them with EXPECT_EQ after the trip through the file.
        o.WalkY = -10.25f * static_cast<float>(i);
        for (int k = 0; k < 8; ++k) o.Quad[k] = static_cast<float>(100 * i + k) + 0.5f;
        o.ColorIndex = i % 8;
        o.ColorStamp = kFirstRun + 60 * i;
        o.FileRef = i;
        // The remainder plus one stays within 1 to ObjectNameMax, so the index is valid however
        // many names the sample world has.
        o.NameIndex = 1 + i % ObjectNameMax;
    }
    for (int m = 1; m <= ModelMax; ++m) {
        Model[m].StartAnim = m + 1;
        Model[m].AnimFile = 2 * m;
    }
    for (int v = 1; v <= GameVarMax; ++v) GameVar[v].Value = 10 * v;
    for (int i = 1; i <= RunTimeEventMax; ++i) RunTimeEvent[i].Done = i % 3 != 0;
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        Variable[k].ReplaceText = "value of " + Variable[k].VarName;
        // The two flags use different divisors, so a mix-up shows: variable 2 is UserSet but not
        // Recognise, variable 3 the other way round.
        Variable[k].UserSet = k % 2 == 0;
        Variable[k].Recognise = k % 3 == 0;
    }
    // This comes after the loop, which would otherwise overwrite the name with "value of ...".
    SetReplaceText(VAR_YOURNAME, "Zorba");
    SetMusicVolume(70, 40);
    PlayMusic(2);
    OverlayScale = 9.75f;
    DroneStatus = {33, 1.5f, 3, 64};
    FirstRunTime = kFirstRun;
    LastQuitTime = kLastQuit;
}

// A log that does not exist reads as an empty string, so a search in it simply finds nothing.
std::string ReadLog() {
    std::ifstream in("log.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override { StartWorld(); }
    void TearDown() override { ResetEnvironment(); }
    test::ScratchDir dir;
};

TEST_F(SavedGame, TheNextStartFindsTheWorldAsTheSessionLeftIt) {
    PlaySession();
    // The snapshots are taken before the world is rebuilt. They are the reference for the
    // whole-struct comparisons at the end of the test.
    const SaveFile1 left1 = SaveGame1();
    const SaveFile2 left2 = SaveGame2();
    ASSERT_TRUE(SaveGame());

    StartWorld();
    // The fresh world has to differ from the saved one; otherwise the checks below would pass even
    // if LoadGame() restored nothing.
    ASSERT_NE(SaveGame1(), left1);
    ASSERT_TRUE(LoadGame());
    EXPECT_TRUE(SavedGameLoaded);

    for (int i = 1; i <= ObjectMax; ++i) {
        const ObjectRecord& o = Object[i];
        EXPECT_EQ(o.Room, 1 + (i + 1) % 2) << i;
        EXPECT_EQ(o.Active, i % 2 == 0) << i;
        EXPECT_EQ(o.WalkY, -10.25f * static_cast<float>(i)) << i;
        EXPECT_EQ(o.Quad[7], static_cast<float>(100 * i + 7) + 0.5f) << i;
        EXPECT_EQ(o.ColorIndex, i % 8) << i;
        EXPECT_EQ(o.ColorStamp, kFirstRun + 60 * i) << i;
    }
    // Game variables 6 to 9 come back as 0 whatever they held; the others keep their value.
    // Variable 5 is 50 again, variable 6 was 60 and is now 0.
    for (int v = 1; v <= GameVarMax; ++v) EXPECT_EQ(GameVar[v].Value, v >= 6 && v <= 9 ? 0 : 10 * v) << v;
    for (int i = 1; i <= RunTimeEventMax; ++i) EXPECT_EQ(RunTimeEvent[i].Done, i % 3 != 0) << i;
    EXPECT_EQ(Model[8].StartAnim, 9);
    EXPECT_EQ(Model[8].AnimFile, 16);
    EXPECT_EQ(TheSession.Music.VolumeLeft, 70);
    EXPECT_EQ(TheSession.Music.VolumeRight, 40);
    EXPECT_EQ(TheSession.Music.Track, 2);
    EXPECT_EQ(OverlayScale, 9.75f);
    EXPECT_EQ(FirstRunTime, kFirstRun);
    EXPECT_EQ(LastQuitTime, kLastQuit);
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Zorba");
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        if (k != VAR_YOURNAME) {
            EXPECT_EQ(Variable[k].ReplaceText, "value of " + Variable[k].VarName) << k;
        }
        EXPECT_EQ(Variable[k].UserSet, k % 2 == 0) << k;
        EXPECT_EQ(Variable[k].Recognise, k % 3 == 0) << k;
    }
    // Everything else equal, field by field, through the file's own values.
    SaveFile1 expected = left1;
    // GameVars counts from 0 and GameVar from 1, so variable 6 sits at index 5. Clearing these
    // four in the copy lets the remaining fields be compared in one go.
    for (int v = 6; v <= 9; ++v) expected.GameVars[v - 1] = 0;
    EXPECT_EQ(SaveGame1(), expected);
    EXPECT_EQ(SaveGame2(), left2);
}

// first and second say which files lie on the disk before the start. loaded is the expected result
// of LoadGame(), and the last two say which files must still be there afterwards.
struct StartCase {
    const char* what;
    bool first, second;
    bool loaded, firstAfter, secondAfter;
};

TEST_F(SavedGame, StartUpReadsAPairDeletesALoneFirstFileAndIgnoresALoneSecond) {
    PlaySession();
    ASSERT_TRUE(SaveGame());
    // The contents are kept in memory because each case clears both files and puts back only the
    // ones it needs.
    const std::string first = dir.Read("save.001"), second = dir.Read("save.002");
    const StartCase cases[] = {
        {"both", true, true, true, true, true},
        {"only save.001", true, false, false, false, false},
        {"only save.002", false, true, false, false, true},
        {"neither", false, false, false, false, false},
    };
    for (const StartCase& c : cases) {
        std::filesystem::remove(dir.path() / "save.001");
        std::filesystem::remove(dir.path() / "save.002");
        if (c.first) dir.Write("save.001", first);
        if (c.second) dir.Write("save.002", second);
        StartWorld();
        // Taken after StartWorld() and before loading, this shows that a refused load changed
        // nothing in the first file's part of the world.
        const SaveFile1 fresh = SaveGame1();
        EXPECT_EQ(LoadGame(), c.loaded) << c.what;
        EXPECT_EQ(SavedGameLoaded, c.loaded) << c.what;
        // The player's name is stored in the second file, so this covers the part that the
        // snapshot of the first does not. The comparison gives a bool that must equal the expected
        // outcome.
        EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText == "Zorba", c.loaded) << c.what;
        if (!c.loaded) {
            EXPECT_EQ(SaveGame1(), fresh) << c.what;
        }
        EXPECT_EQ(dir.Exists("save.001"), c.firstAfter) << c.what;
        EXPECT_EQ(dir.Exists("save.002"), c.secondAfter) << c.what;
    }
    // The lone "save.002" left by the last case but one is replaced at the
    // next session end, and the pair is read after that.
    dir.Write("save.002", second);
    StartWorld();
    ASSERT_FALSE(LoadGame());
    ASSERT_TRUE(SaveGame());
    StartWorld();
    EXPECT_TRUE(LoadGame());
}

struct OtherWorld {
    const char* what;
    // A plain function pointer is enough, since the lambdas capture nothing and work on the global
    // world. The change is made after StartWorld(), which would undo it.
    void (*change)();
};

TEST_F(SavedGame, ASaveOfOtherGameDataStartsAfreshWithALogLine) {
    PlaySession();
    ASSERT_TRUE(SaveGame());
    const OtherWorld others[] = {
        {"one object more",
         [] {
             // The record list and its Max are changed together, here and in the cases below, so
             // that the altered world is consistent in itself and differs from the save only in
             // its size.
             Object.emplace_back();
             ++ObjectMax;
         }},
        {"one model fewer",
         [] {
             Model.pop_back();
             --ModelMax;
         }},
        {"one event more",
         [] {
             RunTimeEvent.emplace_back();
             ++RunTimeEventMax;
         }},
        {"one game variable more",
         [] {
             GameVar.emplace_back();
             ++GameVarMax;
         }},
        {"variables in another order", [] { std::swap(Variable[2].VarName, Variable[3].VarName); }},
    };
    for (const OtherWorld& other : others) {
        StartWorld();
        other.change();
        // The snapshots are taken after the change, because the saved form depends on the number
        // of records. One taken earlier would differ even if the load left everything alone.
        const SaveFile1 before1 = SaveGame1();
        const SaveFile2 before2 = SaveGame2();
        // Removing the log first ties the "was not loaded" line to this case and not to an earlier
        // one.
        std::filesystem::remove(dir.path() / "log.txt");
        EXPECT_FALSE(LoadGame()) << other.what;
        EXPECT_FALSE(SavedGameLoaded) << other.what;
        EXPECT_EQ(SaveGame1(), before1) << other.what;
        EXPECT_EQ(SaveGame2(), before2) << other.what;
        EXPECT_NE(ReadLog().find("was not loaded"), std::string::npos) << other.what;
        // A pair that does not fit stays on the disk, unlike a lone save.001, which the start
        // deletes.
        EXPECT_TRUE(dir.Exists("save.001") && dir.Exists("save.002")) << other.what;
    }
}

// Neither file may reach the world half-read, nor one without the other.
TEST_F(SavedGame, AFileCutAtAnyByteLeavesTheWorldAsItWas) {
    PlaySession();
    const std::string whole[2] = {EncodeSave1(SaveGame1()), EncodeSave2(SaveGame2())};
    const char* names[2] = {"save.001", "save.002"};
    StartWorld();
    const SaveFile1 fresh1 = SaveGame1();
    const SaveFile2 fresh2 = SaveGame2();
    for (int file = 0; file < 2; ++file) {
        // Both files start whole in each round, so only the one under test is ever cut.
        std::string bytes[2] = {whole[0], whole[1]};
        // The cut runs from 0, an empty file, to one byte short of the full size. The complete
        // file is left out because it has to load.
        for (std::size_t cut = 0; cut < whole[file].size(); ++cut) {
            bytes[file] = whole[file].substr(0, cut);
            std::string problem;
            // The ASSERT forms end the test at the first bad cut, which keeps one mistake from
            // filling the output with thousands of failures.
            ASSERT_FALSE(LoadGameFiles(bytes[0], bytes[1], problem)) << names[file] << " cut at " << cut;
            // rfind() with position 0 can match only at the start, so the message must begin with
            // the name of the file that was cut.
            ASSERT_EQ(problem.rfind(names[file], 0), 0u) << problem;
            ASSERT_EQ(SaveGame1(), fresh1) << names[file] << " cut at " << cut;
            ASSERT_EQ(SaveGame2(), fresh2) << names[file] << " cut at " << cut;
        }
    }
    std::string problem;
    // The same call with both files whole succeeds, which shows that the refusals above came from
    // the cuts alone.
    EXPECT_TRUE(LoadGameFiles(whole[0], whole[1], problem)) << problem;
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Zorba");

    // The same through the files on the disk, cut by one byte.
    dir.Write("save.001", whole[0]);
    // Only the second file is short here, and the first must not be applied either. The log names
    // the sizes: 10088 bytes less one is 10087.
    dir.Write("save.002", whole[1].substr(0, whole[1].size() - 1));
    StartWorld();
    EXPECT_FALSE(LoadGame());
    EXPECT_EQ(SaveGame1(), fresh1);
    EXPECT_NE(ReadLog().find("The saved game was not loaded, save.002: the file has 10087 bytes, not 10088"),
              std::string::npos)
        << ReadLog();
}

}  // namespace
}  // namespace kelvo
