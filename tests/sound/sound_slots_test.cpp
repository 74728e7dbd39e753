// The named sound slots, the one-off slots and the room's sounds: what is
// loaded where, what is found again, what is freed, and that nothing at all
// happens while sound effects are off.
#include <gtest/gtest.h>

#include <string>

#include "core/logging.h"
#include "platform/sound_slots.h"
#include "sound_fixture.h"
#include "world/room_lists.h"
#include "world/room_sounds.h"

namespace kelvo::test {
namespace {

using SoundSlots = SoundTest;

std::string Numbered(int n) {
    return "s" + std::to_string(n) + ".wav";
}

TEST_F(SoundSlots, ALoadedNameKeepsItsSlotAndIsNotLoadedAgain) {
    const int door = LoadSoundSlot("door.wav");
    const int sea = LoadSoundSlot("sea.wav");
    EXPECT_EQ(door, 1);
    EXPECT_EQ(sea, 2);
    EXPECT_EQ(LoadSoundSlot("door.wav"), door);
    EXPECT_EQ(Calls("load").size(), 2u);
    // Names compare exactly, letter case included.
    EXPECT_EQ(LoadSoundSlot("Door.wav"), 3);
}

TEST_F(SoundSlots, WithEveryNamedSlotInUseTheNewSoundReplacesSlotZero) {
    for (int n = 1; n <= 99; ++n) ASSERT_EQ(LoadSoundSlot(Numbered(n).c_str()), n);
    SoundCalls.clear();
    EXPECT_EQ(LoadSoundSlot("late.wav"), 0);
    ASSERT_EQ(SoundCalls.size(), 2u);
    EXPECT_EQ(SoundCalls[0].call, "free");
    EXPECT_EQ(SoundCalls[0].slot, 0);
    EXPECT_EQ(SoundCalls[1].call, "load");
    EXPECT_EQ(SoundCalls[1].slot, 0);
    // A name in slot 0 is never found: asking again loads it again, and
    // another sound takes its place the same way.
    EXPECT_EQ(FindSoundSlot("late.wav"), 0);
    EXPECT_EQ(LoadSoundSlot("late.wav"), 0);
    EXPECT_EQ(LoadSoundSlot("later.wav"), 0);
    EXPECT_EQ(Calls("load").size(), 3u);
    // Freeing a named slot makes room again.
    FreeSoundByName(Numbered(40).c_str());
    EXPECT_EQ(LoadSoundSlot("room.wav"), 40);
}

TEST_F(SoundSlots, SoundsArePositionedWhenThe3DSettingIsOn) {
    LoadSoundSlot("flat.wav");
    Config.Sound3D = true;
    LoadSoundSlot("placed.wav");
    const auto loads = Calls("load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].value, 0);
    EXPECT_EQ(loads[1].value, 1);
}

TEST_F(SoundSlots, SixQuickOneOffsReuseTheFirstOneOffSlot) {
    scratch_.Write("page.wav", "RIFF");
    SfxLevel = 7;
    for (int i = 0; i < 6; ++i) LoadAndPlaySFX("page.wav");
    EXPECT_EQ(PlayedSlots(), (std::vector<int>{100, 101, 102, 103, 104, 100}));
    for (const SoundCall& load : Calls("load")) EXPECT_EQ(load.value, 0) << "one-offs are never positioned";
    for (const SoundCall& volume : Calls("volume")) EXPECT_EQ(volume.value, 70);
}

TEST_F(SoundSlots, AMissingOneOffIsNotedInDebugModeAndNothingPlays) {
    DebugMode = true;
    PlayOneOffSound("nowhere.wav");
    EXPECT_TRUE(SoundCalls.empty());
    EXPECT_NE(scratch_.Read(kLogFile).find("> LoadAndPlaySFX: Non-existent file=nowhere.wav\n"), std::string::npos);
    // The rotation did not move: the next real one-off takes slot 100.
    scratch_.Write("here.wav", "RIFF");
    PlayOneOffSound("here.wav");
    EXPECT_EQ(PlayedSlots(), std::vector<int>{100});
}

TEST_F(SoundSlots, ARoomSoundPlaysFromItsSlotAndAnUnknownOneIsNoted) {
    DebugMode = true;
    CurrentRoom = 2;
    const int slot = LoadSoundSlot("door.wav");
    PlayRoomSound("door.wav", 60);
    PlayRoomSound("bell.wav", 60);
    ASSERT_EQ(Calls("volume").size(), 1u);
    EXPECT_EQ(Calls("volume")[0].slot, slot);
    EXPECT_EQ(Calls("volume")[0].value, 60);
    EXPECT_EQ(PlayedSlots(), std::vector<int>{slot});
    EXPECT_NE(scratch_.Read(kLogFile).find("> ScanAndPlaySFX: Invalid sound effect in room 2, wavfile=bell.wav\n"),
              std::string::npos);
    PlaySFXBuffer(0, 50);
    EXPECT_NE(scratch_.Read(kLogFile).find("> PlaySFXBuffer: Invalid sound effect in room 2, LastMatNum=0\n"),
              std::string::npos);
    EXPECT_EQ(PlayedSlots().size(), 1u);
}

TEST_F(SoundSlots, WithSoundEffectsOffNothingIsLoadedOrPlayed) {
    scratch_.Write("page.wav", "RIFF");
    RoomMax = 1;
    Room.resize(2);
    RoomSoundFiles[1] = {1, FileNumber("sea.wav")};
    Config.Sfx = false;
    EXPECT_EQ(LoadSoundSlot("door.wav"), 0);
    FreeSoundByName("door.wav");
    LoadAndPlaySFX("page.wav");
    PlayOneOffSound("page.wav");
    PlayRoomSound("door.wav", 100);
    PlaySFXBuffer(3, 100);
    InitRoomSounds(1);
    EXPECT_TRUE(SoundCalls.empty());
}

// ---------------------------------------------------------------- rooms

class RoomSounds : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        RoomMax = 2;
        Room.resize(3);
    }
    // A material binding: footsteps on `material` sound like `file`.
    int Bind(const std::string& material, const std::string& file) {
        MatSound.push_back({material, AddSound(file)});
        MatSoundMax = static_cast<int>(MatSound.size()) - 1;
        return MatSoundMax;
    }
    void SetMaterialSounds(int room, std::vector<int> bindings) {
        auto& list = RoomMatSounds[static_cast<size_t>(room)];
        list = {};
        list[0] = static_cast<int>(bindings.size());
        for (size_t k = 0; k < bindings.size(); ++k) list[k + 1] = bindings[k];
    }
    void SetFiles(int room, const std::vector<std::string>& files) {
        auto& list = RoomSoundFiles[static_cast<size_t>(room)];
        list = {};
        list[0] = static_cast<int>(files.size());
        for (size_t k = 0; k < files.size(); ++k) list[k + 1] = FileNumber(files[k]);
    }
};

TEST_F(RoomSounds, ConsecutiveBindingsOfOneMaterialAreOneRunOfAlternatives) {
    SetMaterialSounds(1, {Bind("wood", "wood1.wav"), Bind("wood", "wood2.wav"), Bind("sand", "sand1.wav"),
                          Bind("wood", "wood3.wav")});
    InitRoomSounds(1);
    const int wood = MaterialNumbers.at("wood"), sand = MaterialNumbers.at("sand");
    const std::vector<MaterialRun>& runs = TheSound.MaterialRuns;
    ASSERT_EQ(runs.size(), 4u);  // entry 0 is unused
    EXPECT_EQ(runs[1].Material, wood);
    EXPECT_EQ(runs[1].Count, 2);
    EXPECT_EQ(runs[1].First, 1);
    EXPECT_EQ(runs[2].Material, sand);
    EXPECT_EQ(runs[2].Count, 1);
    EXPECT_EQ(runs[2].First, 3);
    EXPECT_EQ(runs[3].Material, wood);  // a later binding starts a run of its own
    EXPECT_EQ(runs[3].First, 4);
    EXPECT_EQ(TheSound.RoomSounds, (std::vector<int>{0, 1, 2, 3, 4}));
    // Footsteps look the first run of a material up.
    ASSERT_NE(FootstepRun(wood), nullptr);
    EXPECT_EQ(FootstepRun(wood)->First, 1);
    EXPECT_EQ(FootstepRun(MaterialNumbers.at("wood") + 10), nullptr);
}

TEST_F(RoomSounds, EnteringARoomFreesTheSoundsOfTheRoomLeftThatItDoesNotUse) {
    SetFiles(1, {"door.wav", "fire.wav", "step.wav"});
    SetFiles(2, {"door.wav", "sea.wav"});
    SetMaterialSounds(2, {Bind("sand", "step.wav")});
    InitRoomSounds(1);
    const int fire = FindSoundSlot("fire.wav");
    ASSERT_NE(fire, 0);
    SoundCalls.clear();

    PreviousRoom = 1;
    InitRoomSounds(2);
    // Only the fire goes: the door is in both lists and the steps are the
    // new room's footsteps.
    ASSERT_EQ(Calls("free").size(), 2u);  // one before loading the sea, one for the fire
    EXPECT_EQ(Calls("free").back().slot, fire);
    EXPECT_EQ(FindSoundSlot("fire.wav"), 0);
    EXPECT_NE(FindSoundSlot("door.wav"), 0);
    EXPECT_NE(FindSoundSlot("step.wav"), 0);
    EXPECT_NE(FindSoundSlot("sea.wav"), 0);
    // The same room entered anew loads nothing more and frees nothing.
    SoundCalls.clear();
    PreviousRoom = 2;
    InitRoomSounds(2);
    EXPECT_TRUE(Calls("load").empty());
    EXPECT_TRUE(Calls("free").empty());
}

TEST_F(RoomSounds, TheFirstRoomOfARunFreesNothing) {
    SetFiles(1, {"door.wav"});
    SetFiles(2, {"sea.wav"});
    InitRoomSounds(2);
    PreviousRoom = 0;
    SoundCalls.clear();
    InitRoomSounds(1);
    EXPECT_EQ(Calls("load").size(), 1u);
    EXPECT_NE(FindSoundSlot("sea.wav"), 0);
}

}  // namespace
}  // namespace kelvo::test
