// The crystal hunt: how the ten crystals are split by level and placed, who
// catches a crystal (the hero within reach of a red one, the free camera of a
// blue one), how a hunt ends and how the level follows the winner.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/crystal_hunt.h"
#include "activity_world.h"
#include "behaviour/object_scripts.h"
#include "behaviour/walk_requests.h"
#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "host/random.h"
#include "paths/path_world.h"
#include "world/script_assembly.h"
#include "world/script_code.h"

namespace kelvo {
namespace {

// The reach set for every hunt here; the distances in the cases below lie just inside or just
// outside it.
constexpr float kRadius = 60.0f;

// The hero, actor 1, in a room of one big area with spots in a row along x;
// object scripts 11 and 12 (the hero's win and loss) wait for a while, so the
// one started stays to be seen.
class Hunt : public test::ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        test::ClearPathWorld();
        // A fixed seed makes the random placement the same in every run.
        win::SeedRandom(7);
        test::AddBox(1, -2000, -2000, 2000, 2000);
        SetupAreas();
        hero = test::AddWalker(1, 0, 0);
        Actor[hero].Height = 100.0f;
        CurrentRoom = 1;
        FollowActor = hero;
        FollowObject = Actor[hero].Object;
        HuntPickupRadius = kRadius;
        HuntCrystalScale = 1.0f;
        Spots(12);
        // Thirteen records, so that 11 and 12 are valid indexes; record 0 is unused.
        ObjectScript.assign(13, ScriptRecord{});
        ObjectScriptMax = 12;
        for (int s : {kHeroWinsScript, kUserWinsScript}) {
            ObjectScript[s].Code = Waiting();
            ObjectScript[s].ByteCount = static_cast<int>(ObjectScript[s].Code.size());
        }
        // Called last, when the spots, the radius and the scale are in place.
        SetupHuntData();
    }

    static std::string Waiting() {
        std::string code, error;
        // The only operand is a plain number, so looking up a name comes down to std::stoi.
        const auto number = [](Ref, const std::string& token, int& value, std::string&) {
            value = std::stoi(token);
            return true;
        };
        EXPECT_TRUE(AssembleInstruction(ScriptKind::Object, "S_WAIT count=100", number, code, error)) << error;
        return code;
    }

    // n spots 200 apart along x, 40 above the floor.
    void Spots(int n) {
        // Record 0 is a placeholder; the spots run from 1 to HuntCrystalMax.
        HuntCrystal.assign(1, HuntCrystalRecord{});
        for (int i = 1; i <= n; ++i) {
            HuntCrystalRecord spot;
            spot.X = 200.0f * static_cast<float>(i);
            // Y grows downwards, so a negative value lies above the floor at 0.
            spot.Y = -40.0f;
            spot.Z = 300.0f;
            HuntCrystal.push_back(spot);
        }
        HuntCrystalMax = n;
    }

    int Count(bool blue) const {
        int n = 0;
        // Each test adds 0 or 1. A caught crystal is no longer active and drops out of the count.
        for (int i = 1; i <= HuntCrystalMax; ++i) n += HuntCrystal[i].Active && HuntCrystal[i].Blue == blue;
        return n;
    }
    // The first active spot of a colour.
    int First(bool blue) const {
        for (int i = 1; i <= HuntCrystalMax; ++i)
            if (HuntCrystal[i].Active && HuntCrystal[i].Blue == blue) return i;
        return 0;
    }
    void HeroAt(float x, float y, float z) { Actor[hero].X = x, Actor[hero].Y = y, Actor[hero].Z = z; }
    void CameraAt(float x, float y, float z) {
        // Also switches to the free camera, so a test that wants another mode has to set CamMode
        // after this call.
        CamMode = 1;
        FreeCamera.CamX = x, FreeCamera.CamY = y, FreeCamera.CamZ = z;
    }
    int HeroScript() const {
        // Slot 0 means that no script is running for the hero's object.
        const int psn = ObjectScriptSlotOf(Actor[hero].Object);
        return psn ? PlayObjectScript[psn].scriptnr : 0;
    }

    int hero = 0;
};

// Within levels 1 to 5 the hero has 6 - level crystals and the user 5 + level, ten together.
// Levels outside are taken as the nearest end: 0 counts as 1, and 6 as 5.
TEST(HuntLevels, TheLevelSplitsTheTenCrystalsBetweenTheHeroAndTheUser) {
    struct Case {
        int level, hero, user;
    } const cases[] = {{1, 5, 5}, {2, 4, 6}, {3, 3, 7}, {4, 2, 8}, {5, 1, 9}, {0, 5, 5}, {6, 1, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(HeroTargetAt(c.level), c.hero) << "level " << c.level;
        EXPECT_EQ(UserTargetAt(c.level), c.user) << "level " << c.level;
    }
}

TEST_F(Hunt, AHuntPlacesTenCrystalsOnTenSpotsAsTheLevelSplitsThem) {
    for (unsigned seed = 1; seed <= 20; ++seed)
        for (int level = 1; level <= 5; ++level) {
            win::SeedRandom(seed);
            // Each round starts over the hunt of the round before, so exact counts also show that
            // no crystal is left from it.
            StartHunt(level);
            ASSERT_TRUE(HuntRunning());
            EXPECT_EQ(Count(true), UserTargetAt(level)) << "seed " << seed << ", level " << level;
            EXPECT_EQ(Count(false), HeroTargetAt(level)) << "seed " << seed << ", level " << level;
            EXPECT_EQ(TheHunt.UserTarget, UserTargetAt(level));
            EXPECT_EQ(TheHunt.HeroTarget, HeroTargetAt(level));
        }
}

// The user's five blue ones are placed in full, and the two spots left over go to the hero. His
// target has to come down from 5 to 2, or he could never reach it.
TEST_F(Hunt, WithFewerSpotsThanCrystalsEachSideHuntsWhatItWasGiven) {
    Spots(7);
    StartHunt(1);
    EXPECT_EQ(Count(true), 5);
    EXPECT_EQ(Count(false), 2);
    EXPECT_EQ(TheHunt.UserTarget, 5);
    EXPECT_EQ(TheHunt.HeroTarget, 2) << "the hero can still win with the two he was given";
    Spots(0);
    // The earlier hunt is cleared by hand, so that a running hunt below could only come from the
    // new start.
    TheHunt = HuntState{};
    StartHunt(1);
    EXPECT_FALSE(HuntRunning()) << "no spots, no hunt";
}

TEST_F(Hunt, TheHeroStopsWhatHeDoesAndWalksToHisFirstCrystal) {
    StartHunt(1);
    const ObjectRecord& object = Object[Actor[hero].Object];
    EXPECT_TRUE(object.Frozen && object.Frozen2) << "his own script and the scheduler leave him alone";
    const int red = First(false);
    // Both checks must stop the test, as the lines below use these values as indexes.
    ASSERT_GT(red, 0);
    ASSERT_GT(WalkPathMax[hero], 0);
    const Waypoint& last = WalkPath[hero][WalkPathMax[hero]];
    EXPECT_NEAR(last.X, HuntCrystal[red].X, 1.0f);
    EXPECT_NEAR(last.Z, HuntCrystal[red].Z, 1.0f);
}

TEST_F(Hunt, TheHeroSetsOffAgainWhenSomethingStopsHimOrSendsHimElsewhere) {
    // What a room load restarting his own script, or a scene, may do to him.
    const std::function<void()> disruptions[] = {
        [this] { StopWalk(hero); },
        [this] { WalkTo(Actor[hero].Object, 1, -1500.0f, 0.0f, -1500.0f, 0); },
    };
    for (const auto& disrupt : disruptions) {
        StartHunt(1);
        disrupt();
        // A single update has to notice the disruption and set him off again.
        HuntUpdate();
        ASSERT_NE(Actor[hero].WalkStep, 0);
        const Waypoint& last = WalkPath[hero][WalkPathMax[hero]];
        EXPECT_NEAR(last.X, HuntCrystal[First(false)].X, 1.0f);
        EXPECT_NEAR(last.Z, HuntCrystal[First(false)].Z, 1.0f);
    }
}

// The reach is measured on the floor: 42 and 42 give 59.4, which is within 60, while 43 and 43
// give 60.8. Height is tested apart from it, up to 100 either way. The last case shows the two are
// not combined: 59.9 aside and 99 up is about 116 in a straight line, yet the crystal is caught.
TEST_F(Hunt, TheHeroCatchesARedCrystalWithinReachAndGoesOnToTheNext) {
    struct Case {
        float dx, dz, dy;  // from the crystal
        bool caught;
    } const cases[] = {
        {59.9f, 0.0f, 40.0f, true},   {60.1f, 0.0f, 40.0f, false},  {42.0f, 42.0f, 40.0f, true},
        {43.0f, 43.0f, 40.0f, false}, {0.0f, 0.0f, 100.0f, true},   {0.0f, 0.0f, 100.5f, false},
        {0.0f, 0.0f, -100.5f, false}, {0.0f, -59.9f, -99.0f, true},
    };
    for (const Case& c : cases) {
        StartHunt(1);
        const int red = First(false);
        const HuntCrystalRecord& spot = HuntCrystal[red];
        HeroAt(spot.X + c.dx, spot.Y + c.dy, spot.Z + c.dz);
        HuntUpdate();
        EXPECT_EQ(!HuntCrystal[red].Active, c.caught) << c.dx << "," << c.dz << " and " << c.dy << " below";
        EXPECT_EQ(TheHunt.HeroFound, c.caught ? 1 : 0);
        if (c.caught) {
            const Waypoint& last = WalkPath[hero][WalkPathMax[hero]];
            // Level 1 gives the hero five crystals, so after one catch First still finds another.
            EXPECT_NEAR(last.X, HuntCrystal[First(false)].X, 1.0f) << "he sets off for the next one";
        }
    }
}

TEST_F(Hunt, ACrystalAtTheAnyHeightMarkIsCaughtAtAnyHeight) {
    // The mark is put on every spot, because the start of the hunt picks which ones are used.
    for (int i = 1; i <= HuntCrystalMax; ++i) HuntCrystal[i].Y = kHuntAnyHeight;
    StartHunt(1);
    const int red = First(false), blue = First(true);
    HeroAt(HuntCrystal[red].X, -5000.0f, HuntCrystal[red].Z);
    CameraAt(HuntCrystal[blue].X, 3000.0f, HuntCrystal[blue].Z);
    // One update serves both sides: the hero and the camera each make their catch in the same
    // call.
    HuntUpdate();
    EXPECT_EQ(TheHunt.HeroFound, 1);
    EXPECT_EQ(TheHunt.UserFound, 1);
}

// The floor distance is again limited to 60, but the height to 90: -90 is caught and -90.5 is not.
// In the last case the camera is well within reach and only the mode rules it out.
TEST_F(Hunt, OnlyTheFreeCameraCatchesABlueCrystalWithinReach) {
    struct Case {
        float dx, dz, dy;
        int camMode;
        bool caught;
    } const cases[] = {
        {59.9f, 0.0f, -90.0f, 1, true}, {0.0f, 60.1f, -90.0f, 1, false}, {0.0f, 0.0f, -90.5f, 1, false},
        {0.0f, 0.0f, 89.0f, 1, true},   {0.0f, 0.0f, -50.0f, 0, false},
    };
    for (const Case& c : cases) {
        StartHunt(1);
        const int blue = First(true);
        const HuntCrystalRecord& spot = HuntCrystal[blue];
        CameraAt(spot.X + c.dx, spot.Y + c.dy, spot.Z + c.dz);
        // Comes after CameraAt, which has just set the mode to 1.
        CamMode = c.camMode;
        HeroAt(-1500.0f, 0.0f, -1500.0f);
        HuntUpdate();
        EXPECT_EQ(!HuntCrystal[blue].Active, c.caught) << c.dx << "," << c.dz << "," << c.dy << " mode " << c.camMode;
        EXPECT_EQ(TheHunt.UserFound, c.caught ? 1 : 0);
    }
}

// A win by the hero lowers the level and one by the user raises it, stopping at 1 and 5. The
// winner's task grows: after winning at level 5 with one crystal, the hero needs two at level 4.
TEST_F(Hunt, TheLevelMovesAfterEachWinWithinOneToFive) {
    struct Case {
        int level;
        bool heroWins;
        int next;
    } const cases[] = {{1, true, 1}, {2, true, 1}, {5, true, 4}, {1, false, 2}, {4, false, 5}, {5, false, 5}};
    for (const Case& c : cases) {
        StartHunt(c.level);
        // Each side stays away from the other's crystals.
        HeroAt(-1500.0f, 0.0f, -1500.0f);
        CamMode = 0;
        // Each update brings one catch, and the longest hunt here needs nine (the user at level
        // 5). The limit of 20 ends the loop if catches stop counting.
        for (int guard = 0; HuntRunning() && guard < 20; ++guard) {
            // The argument asks for blue, so a hero who is to win gets the red ones and the user
            // the blue.
            const int spot = First(!c.heroWins);
            ASSERT_GT(spot, 0);
            if (c.heroWins)
                HeroAt(HuntCrystal[spot].X, HuntCrystal[spot].Y, HuntCrystal[spot].Z);
            else
                CameraAt(HuntCrystal[spot].X, HuntCrystal[spot].Y - 80.0f, HuntCrystal[spot].Z);
            HuntUpdate();
        }
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.heroWins ? ", the hero wins" : ", the user wins"));
        EXPECT_FALSE(HuntRunning());
        EXPECT_EQ(CurrentHuntLevel(), c.next);
        // The hunt ends exactly at the winner's target, with no crystal counted beyond it.
        EXPECT_EQ(c.heroWins ? TheHunt.HeroFound : TheHunt.UserFound,
                  c.heroWins ? HeroTargetAt(c.level) : UserTargetAt(c.level));
        EXPECT_EQ(HeroScript(), c.heroWins ? kHeroWinsScript : kUserWinsScript);
        EXPECT_FALSE(Object[Actor[hero].Object].Frozen) << "the hero goes back to his day";
        EXPECT_EQ(CamMode, 0) << "the view follows the hero again";
        EXPECT_EQ(FollowActor, 1);
    }
}

}  // namespace
}  // namespace kelvo
