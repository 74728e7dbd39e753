// Footsteps: the floor's sound under the feet, fading with the distance from
// the followed character, on the frames a foot lands, never the same
// alternative twice in a row, silent while wet prints are left.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "behaviour/footsteps.h"
#include "camera/character_cameras.h"
#include "host/random.h"
#include "sound_fixture.h"
#include "world/room_sounds.h"

namespace kelvo::test {
namespace {

// Wet prints for the first `wetSteps` footsteps, and the footprints asked for.
struct PrintEffects : NullEffects {
    int wetSteps = 0;
    int wetPrints = 0;
    int footprints = 0;
    // At the default 0 the answer is always false, so a test that leaves wetSteps alone hears its
    // steps.
    bool WetPrint(int) override {
        if (wetSteps == 0) return false;
        --wetSteps;
        ++wetPrints;
        return true;
    }
    void Footprint(int) override { ++footprints; }
};

class Footsteps : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        win::SeedRandom(11);
        RoomMax = 2;
        Room.resize(3);
        CurrentRoom = 1;
        // Room 1: two wooden steps, three on sand, one on stone.
        std::vector<int> bindings;
        // Bindings of one material have to stand next to each other: InitRoomSounds makes one run
        // of alternatives from neighbours, and a footstep looks up only the first run of its
        // floor. With a sand file between the two wood files, wood2.wav would not be heard.
        for (const char* file : {"wood1.wav", "wood2.wav"}) bindings.push_back(Bind("wood", file));
        for (const char* file : {"sand1.wav", "sand2.wav", "sand3.wav"}) bindings.push_back(Bind("sand", file));
        bindings.push_back(Bind("stone", "stone.wav"));
        auto& list = RoomMatSounds[1];
        // Entry 0 holds the count and the bindings follow from entry 1, here 6 and then the six
        // MatSound numbers.
        list[0] = static_cast<int>(bindings.size());
        for (size_t k = 0; k < bindings.size(); ++k) list[k + 1] = bindings[k];
        InitRoomSounds(1);
        followed = AddActor(0, 0, 0);
        walker = AddActor(100, 0, 0);
        FollowActor = followed;
        // The fake engine adds a name to MaterialNumbers when its number is first asked for, so
        // at() would throw here if the room's sounds had not been set up before.
        Actor[walker].FloorMaterial = MaterialNumbers.at("wood");
        Actor[followed].FloorMaterial = MaterialNumbers.at("wood");
        Env().effects = &effects;
        SoundCalls.clear();
    }

    int Bind(const std::string& material, const std::string& file) {
        MatSound.push_back({material, AddSound(file)});
        MatSoundMax = static_cast<int>(MatSound.size()) - 1;
        return MatSoundMax;
    }
    // The object goes in first because the actor record stores its number; the actor's number is
    // then written back into the object.
    int AddActor(float x, float y, float z) {
        Object.push_back({});
        ObjectMax = static_cast<int>(Object.size()) - 1;
        Object.back().Room = 1;
        Object.back().Active = true;
        ActorRecord actor;
        actor.Object = ObjectMax;
        actor.X = x;
        actor.Y = y;
        actor.Z = z;
        actor.FootFrame1 = 10;
        actor.FootFrame2 = 30;
        Actor.push_back(actor);
        ActorMax = static_cast<int>(Actor.size()) - 1;
        Object.back().Actor = ActorMax;
        return ActorMax;
    }
    // The volumes footsteps were played at, in order.
    std::vector<int> Volumes() {
        std::vector<int> out;
        for (const SoundCall& c : Calls("volume")) out.push_back(c.value);
        return out;
    }
    std::string SlotName(int slot) { return TheSound.Slots[static_cast<size_t>(slot)].Name; }

    PrintEffects effects;
    int followed = 0, walker = 0;
};

TEST_F(Footsteps, FadeWithTheDistanceFromTheFollowedCharacter) {
    // The volumes fit 100 minus d2 / 5000 rounded down, and not below 0: at 100 units 10 000 /
    // 5000 = 2 gives 98, at 707 units 499 849 / 5000 = 99 gives 1, and at 5000 units the result
    // would be far below zero.
    struct Case {
        float distance;
        int volume;
    } const cases[] = {
        {0.0f, 100},   // the followed character's own place
        {70.0f, 100},  // d2 = 4 900: no fade yet
        {100.0f, 98},  // d2 = 10 000
        {500.0f, 50},  // d2 = 250 000
        {707.0f, 1},   // d2 = 499 849: the last audible step
        {707.2f, 0},   // d2 just above 500 000: silent
        {5000.0f, 0},  // far away stays silent
    };
    for (const Case& c : cases) {
        SoundCalls.clear();
        Actor[walker].X = c.distance;
        PlayFootstep(walker, true);
        // A step out of hearing still sets its volume, so the expected list is {0} and not an
        // empty one.
        EXPECT_EQ(Volumes(), std::vector<int>{c.volume}) << c.distance << " units away";
    }
    SoundCalls.clear();
    PlayFootstep(followed, true);
    EXPECT_EQ(Volumes(), std::vector<int>{100}) << "the followed character's own steps";
    // Height counts as much as the floor plane.
    SoundCalls.clear();
    Actor[walker].X = 0.0f;
    // Squaring drops the sign: -500 gives d2 = 250 000 and so 50, where a distance on the floor
    // plane alone would be 0 and give 100.
    Actor[walker].Y = -500.0f;
    PlayFootstep(walker, true);
    EXPECT_EQ(Volumes(), std::vector<int>{50});
}

TEST_F(Footsteps, OnlyTheFramesWhereAFootLandsSoundUnlessForced) {
    // A foot lands on FootFrame1 and FootFrame2 and again 15 frames after each: 10 and 25, 30 and
    // 45. Frame 60 shows that the offset is not applied a second time, 11 and 24 that the match is
    // exact.
    struct Case {
        int frame;
        bool sounds;
    } const cases[] = {{10, true},  {25, true}, {30, true},  {45, true}, {11, false},
                       {24, false}, {0, false}, {40, false}, {60, false}};
    for (const Case& c : cases) {
        SoundCalls.clear();
        Actor[walker].ShownFrame = c.frame;
        PlayFootstep(walker, false);
        EXPECT_EQ(PlayedSlots().size(), c.sounds ? 1u : 0u) << "frame " << c.frame;
        SoundCalls.clear();
        PlayFootstep(walker, true);
        EXPECT_EQ(PlayedSlots().size(), 1u) << "forced on frame " << c.frame;
    }
    // Without foot frames (a drone on treads) only the forced steps sound.
    Actor[walker].FootFrame1 = Actor[walker].FootFrame2 = 0;
    // With both foot frames 0, these are the frames the rule would match, 0 itself and 0 + 15, so
    // zero has to mean no foot frame at all.
    for (int frame : {0, 15}) {
        SoundCalls.clear();
        Actor[walker].ShownFrame = frame;
        PlayFootstep(walker, false);
        EXPECT_TRUE(PlayedSlots().empty()) << "frame " << frame;
    }
}

TEST_F(Footsteps, NoAlternativeSoundsTwiceInARowAndEveryOneIsHeard) {
    for (const char* material : {"wood", "sand"}) {
        SoundCalls.clear();
        Actor[walker].FloorMaterial = MaterialNumbers.at(material);
        for (int step = 0; step < 300; ++step) PlayFootstep(walker, true);
        const std::vector<int> slots = PlayedSlots();
        ASSERT_EQ(slots.size(), 300u);
        for (size_t i = 1; i < slots.size(); ++i)
            ASSERT_NE(slots[i], slots[i - 1]) << material << ": step " << i << " repeats " << SlotName(slots[i]);
        std::set<std::string> heard;
        for (int slot : slots) heard.insert(SlotName(slot));
        // A choice that avoided repeats by swapping between just two of the three sand files would
        // pass the loop above and fail here.
        EXPECT_EQ(heard.size(), std::string(material) == "wood" ? 2u : 3u) << material;
        for (const std::string& name : heard) EXPECT_EQ(name.rfind(material, 0), 0u) << name;
    }
    // A floor with one sound always plays it.
    SoundCalls.clear();
    // With a single alternative the rule against repeats has to give way, or the second step would
    // have nothing to play.
    Actor[walker].FloorMaterial = MaterialNumbers.at("stone");
    for (int step = 0; step < 3; ++step) PlayFootstep(walker, true);
    for (int slot : PlayedSlots()) EXPECT_EQ(SlotName(slot), "stone.wav");
    EXPECT_EQ(PlayedSlots().size(), 3u);
}

TEST_F(Footsteps, WetPrintsAreSilentAndTheNextStepSoundsAgain) {
    effects.wetSteps = 10;
    for (int step = 0; step < 11; ++step) PlayFootstep(walker, true);
    EXPECT_EQ(effects.wetPrints, 10);
    EXPECT_EQ(PlayedSlots().size(), 1u) << "the eleventh step sounds";
}

TEST_F(Footsteps, AFloorWithoutSoundsAndACharacterInAnotherRoomAreSilent) {
    Actor[walker].FloorMaterial = MaterialNumbers.at("stone") + 40;
    PlayFootstep(walker, true);
    EXPECT_TRUE(SoundCalls.empty()) << "a floor the room binds no sound to";
    Actor[walker].FloorMaterial = MaterialNumbers.at("wood");
    // The room is read from the actor's object, and the wood floor is back, so the room alone
    // accounts for the silence.
    Object[static_cast<size_t>(Actor[walker].Object)].Room = 2;
    PlayFootstep(walker, true);
    EXPECT_TRUE(SoundCalls.empty()) << "a character in the room not on screen";
}

TEST_F(Footsteps, AFootprintBoxTakesPrintsWhetherOrNotSoundsPlay) {
    WalkEffectRecord box;
    box.Room = 1;
    box.Effect[1] = true;
    box.Effect[3] = true;
    WalkEffect.push_back(box);
    WalkEffectMax = 1;
    // WalkArea has one entry per actor, and its value is an index into WalkEffect: the box pushed
    // above is number 1, behind the unused entry 0.
    WalkArea.assign(Actor.size(), 0);
    WalkArea[static_cast<size_t>(walker)] = 1;
    PlayFootstep(walker, true);
    EXPECT_EQ(effects.footprints, 1);
    EXPECT_EQ(PlayedSlots().size(), 1u);
    Config.Sfx = false;
    SoundCalls.clear();
    PlayFootstep(walker, true);
    EXPECT_EQ(effects.footprints, 2) << "prints are no sound";
    EXPECT_TRUE(SoundCalls.empty());
    // Effect[3] is the flag that asks for prints: with it cleared and Effect[1] still set, the
    // count stays at 2.
    WalkEffect[1].Effect[3] = false;
    PlayFootstep(walker, true);
    EXPECT_EQ(effects.footprints, 2);
}

}  // namespace
}  // namespace kelvo::test
