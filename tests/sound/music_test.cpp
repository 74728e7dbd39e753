// The music as the program plays it: one track at a time through the
// engine's player, looped by the keep-alive of every main-loop pass, at the
// volume of each channel; with the music setting off nothing is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/sound_system.h"
#include "sound_fixture.h"

namespace kelvo::test {
namespace {

class MusicPlayback : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // SoundTest::SetUp has just reset Config, so the setting goes on after it; with music off
        // the program opens nothing.
        Config.Music = true;
        for (const char* file : {"island.mid", "fireside.mid"}) {
            // Entry 0 of these tables is unused: island.mid becomes music 1 and fireside.mid music
            // 2.
            FileName.push_back(file);
            FileNameMax = static_cast<int>(FileName.size()) - 1;
            kelvo::Music.push_back({file, FileNameMax});
        }
        MusicMax = static_cast<int>(kelvo::Music.size()) - 1;
    }
    // The music calls, as "open island.mid", "close 1", "volume 1 70 70", "play 1 0".
    std::vector<std::string> MusicCalls() {
        std::vector<std::string> out;
        for (const SoundCall& c : SoundCalls) {
            if (c.call == "open music") out.push_back("open " + c.name);
            if (c.call == "close music") out.push_back("close " + std::to_string(c.slot));
            if (c.call == "play music") out.push_back("play " + std::to_string(c.slot) + " " + std::to_string(c.value));
            // The fake keeps the left volume in value and the right one in x, a float; the cast
            // makes it read 70 and not 70.000000.
            if (c.call == "music volume")
                out.push_back("volume " + std::to_string(c.slot) + " " + std::to_string(c.value) + " " +
                              std::to_string(static_cast<int>(c.x)));
        }
        return out;
    }
};

TEST_F(MusicPlayback, ANewTrackReplacesTheOldOneWhichStopsFirst) {
    PlayMusic(1);
    PlayMusic(2);
    // The number in a call is the one the fake handed out on opening, counting from 1, which here
    // happens to equal the music number.
    EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"open island.mid", "volume 1 100 100", "play 1 0", "close 1",
                                                      "open fireside.mid", "volume 2 100 100", "play 2 0"}));
    EXPECT_EQ(TheSound.CurrentMusic, 2);
    SoundCalls.clear();
    PlayMusic(0);
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"close 2"});
    EXPECT_EQ(TheSound.CurrentMusic, 0);
}

TEST_F(MusicPlayback, ATrackAtItsEndStartsAgainInTheSamePass) {
    PlayMusic(1);
    // The fake's position moves only when a test or a play call sets it. With a length of 960, 959
    // still counts as playing and 960 as the end; the repeat plays the open track from 0 without
    // closing or opening it.
    MusicEngine.position = 959;
    SoundCalls.clear();
    MusicKeepAlive();
    EXPECT_TRUE(MusicCalls().empty()) << "still playing";
    MusicEngine.position = 960;
    MusicKeepAlive();
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"play 1 0"});
    EXPECT_EQ(MusicEngine.position, 0);
}

TEST_F(MusicPlayback, TheMenuLevelSetsBothChannelsForThisTrackAndTheNext) {
    PlayMusic(1);
    SoundCalls.clear();
    MusicLevel = 7;
    SetMusicVolume(MusicLevel * 10, MusicLevel * 10);
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"volume 1 70 70"});
    SoundCalls.clear();
    PlayMusic(2);
    EXPECT_EQ(MusicCalls()[2], "volume 2 70 70");
}

TEST_F(MusicPlayback, AFileThatDoesNotOpenIsSilentlyLeftAlone) {
    MusicEngine.opens = false;
    PlayMusic(1);
    // The play fails and closes the player again; nothing else happens.
    EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"open island.mid", "volume 0 100 100", "play 0 0", "close 0"}));
    ASSERT_TRUE(TheSound.Player.has_value());
    EXPECT_EQ(TheSound.Player->LastError, kMidiPlayFailed);
    SoundCalls.clear();
    // For track 0 the fake reports length 0 and position 0, which looks like a track at its end,
    // so comparing the two alone would start it again on every pass.
    for (int pass = 0; pass < 3; ++pass) MusicKeepAlive();
    EXPECT_TRUE(MusicCalls().empty()) << "no retry on every pass";
}

TEST_F(MusicPlayback, StartUpPlaysTheStartTuneAtFullVolume) {
    // No track is open yet, so this makes no engine call; the 30 is there to show that start-up
    // sets its own volume.
    SetMusicVolume(30, 30);
    StartMusicAtStartUp(1);
    EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"open island.mid", "volume 1 100 100", "play 1 0"}));
}

TEST_F(MusicPlayback, StartUpKeepsATuneTheRoomLoadChose) {
    // An evening start: the room load's scene already put the fireside tune on.
    PlayMusic(2);
    SoundCalls.clear();
    StartMusicAtStartUp(1);
    // Track 1 is the fireside tune: it was the first one opened, while CurrentMusic holds its
    // music number 2.
    EXPECT_EQ(MusicCalls(), std::vector<std::string>{"volume 1 100 100"});
    EXPECT_EQ(TheSound.CurrentMusic, 2);
}

TEST_F(MusicPlayback, WithTheMusicSettingOffNothingIsOpened) {
    Config.Music = false;
    SetMusicVolume(50, 50);
    PlayMusic(1);
    StartMusicAtStartUp(1);
    MusicKeepAlive();
    EXPECT_TRUE(MusicCalls().empty());
    // Not even the player is created, unlike after a failed open, where it stays and keeps its
    // LastError.
    EXPECT_FALSE(TheSound.Player.has_value());
    EXPECT_EQ(TheSound.CurrentMusic, 0);
}

}  // namespace
}  // namespace kelvo::test
