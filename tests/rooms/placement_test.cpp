// Where characters are put when a room loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "host/random.h"
#include "room_world.h"
#include "world/anim_defs.h"
#include "world/room_actor_placement.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Counts rows up to the terminator, whose actindex is 0. The count is also the terminator's index,
// so the valid rows are 0 to 36; inserting a row shifts the fixed row numbers used throughout
// these tests.
TEST(PlacementTable, EndsWithItsTerminatorAfterThirtySevenRows) {
    int rows = 0;
    while (CharacterPlacement[rows].actindex != 0) ++rows;
    EXPECT_EQ(rows, 37);
    // Spot checks across the table: the first row, the only night row, a row
    // of every other character and the last row.
    EXPECT_EQ(CharacterPlacement[0].object, 38);
    EXPECT_TRUE(CharacterPlacement[0].flag);
    EXPECT_STREQ(CharacterPlacement[20].anim, "sleeping");
    // Periods are single bits from 1 to 32, and 32 is the highest of the six.
    EXPECT_EQ(CharacterPlacement[20].period, 32);
    EXPECT_EQ(CharacterPlacement[kFirstRunRow].object, 9);
    EXPECT_EQ(CharacterPlacement[24].routineStep, 3);
    EXPECT_EQ(CharacterPlacement[36].actindex, 18);
    EXPECT_EQ(CharacterPlacement[36].object, 96);
}

TEST(PlacementTable, RowsArePickedByPeriodBits) {
    struct Case {
        int actindex;
        int period;
        bool firstRun;
        std::vector<int> rows;
    };
    // Rows 0 to 20 belong to actor 1, in blocks of rising period. An actor with no row for the
    // period gets an empty list, as actor 6 does.
    const Case cases[] = {
        {1, 1, false, {0, 1, 2, 3, 4, 5}},
        {1, 2, false, {6, 7}},
        {1, 4, false, {8, 9, 10, 11, 12, 13}},
        {1, 8, false, {14, 15}},
        {1, 16, false, {16, 17, 18, 19}},
        {1, 32, false, {20}},
        {1, 3, false, {}},  // the period must equal the bits, a shared bit is not enough
        {5, 16, false, {21, 22, 23}},
        {18, 32, true, {34, 35, 36}},  // the first-run rule is actor 1's only
        {2, 1, false, {27, 28, 29, 30}},
        {6, 1, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(PlacementRowsFor(c.actindex, c.period, c.firstRun), ElementsAreArray(c.rows))
            << "actor " << c.actindex << ", period " << c.period;
}

// Row 5 belongs to period 1, yet on a first run it is the only answer for the other five periods
// too.
TEST(PlacementTable, FirstRunPutsActorOneAtRowFiveWhateverThePeriod) {
    for (int period : {1, 2, 4, 8, 16, 32}) EXPECT_THAT(PlacementRowsFor(1, period, true), ElementsAre(kFirstRunRow));
}

// A floor at engine height 40 under the whole room, objects on it, and actors
// 1 and 5 (actor 1 followed).
class Placement : public test::RoomEngineTest {
protected:
    // Each object's number is written into its position, facing and zone, so an actor's values
    // reveal which object it was placed at. Object 79, for example, gives X 79, Z -79, heading
    // 0.79 and zone 1079.
    void SetUp() override {
        RoomEngineTest::SetUp();
        dir.Write("floor.glb", test::FloorGlb(500.0f, 40.0f));
        ASSERT_EQ(QX_LoadObject(SJ_GROUND, "floor.glb"), 1);
        test::Reset(Object, ObjectMax, 100);
        for (int o = 1; o <= 100; ++o) {
            Object[o].X = static_cast<float>(o);
            // Y grows downwards, so 38 is higher than the floor at 40. The gap of 2 lets the tests
            // tell the floor's height from the object's.
            Object[o].Y = 38.0f;  // a little above the floor
            Object[o].Z = static_cast<float>(-o);
            Object[o].Facing = 0.01f * static_cast<float>(o);
            Object[o].PlaceVisZone = o + 1000;
        }
        test::Reset(Actor, ActorMax, 5);
        Actor[1].Object = 1;
        Actor[5].Object = 5;
        FollowActor = 1;
        FollowObject = 1;
        AnimSet& anims = Actor[1].Anims;
        anims.AnimCount = 2;
        anims.Anim[1].Name = "idle";
        anims.Anim[2].Name = "sleeping";
        for (int n = 1; n <= 2; ++n) {
            // Entries count from 1, with an empty one at 0. The first frames are 10 for "idle" and
            // 20 for "sleeping", so the shown frame tells which animation was started.
            anims.Anim[n].Entry = {{}, {10 * n, 10 * n + 5, 3}};
            anims.Anim[n].EntryMax = 1;
        }
    }
};

TEST_F(Placement, ActorStandsOnTheFloorAtTheRowsObject) {
    PlaceActorAt(1, 20);  // object 79, "sleeping", step 2
    const ActorRecord& actor = Actor[1];
    EXPECT_EQ(actor.X, 79.0f);
    EXPECT_EQ(actor.Z, -79.0f);
    EXPECT_FLOAT_EQ(actor.Y, 40.0f) << "the floor under the object, not the object's height";
    EXPECT_EQ(actor.VisZone, 1079);
    EXPECT_FLOAT_EQ(actor.Heading, 0.79f);
    EXPECT_EQ(actor.RoutineStep, 2);
    EXPECT_FALSE(actor.PlaceFlag);
    EXPECT_EQ(actor.Anims.CurrentAnim, 2);
    // The row asks for "sleeping", animation 2, whose entry begins at frame 10 * 2.
    EXPECT_EQ(actor.ShownFrame, 20);
}

TEST_F(Placement, SpotOffTheMeshKeepsTheObjectsHeight) {
    // Object 38 is the one row 0 uses. The floor reaches only 500 to each side, so no floor lies
    // under X 5000 and the actor takes the object's Y.
    Object[38].X = 5000.0f;
    PlaceActorAt(1, 0);
    EXPECT_EQ(Actor[1].Y, 38.0f);
    EXPECT_TRUE(Actor[1].PlaceFlag);
}

// Fixed seeds keep the run repeatable, and 40 of them are enough for both candidates to turn up.
// As X equals the object number, the set holds the objects chosen.
TEST_F(Placement, EveryCandidateCanBeChosenAndNothingElse) {
    TimeMask = 2;  // actor 1: rows 6 (object 59) and 7 (object 31)
    std::set<float> spots;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        win::SeedRandom(seed);
        PlaceActors();
        spots.insert(Actor[1].X);
        EXPECT_TRUE(Actor[5].X == 62.0f || Actor[5].X == 72.0f || Actor[5].X == 75.0f) << Actor[5].X;
    }
    EXPECT_THAT(spots, ElementsAre(31.0f, 59.0f));
}

TEST_F(Placement, FirstRunAndTheFollowedActorsFlag) {
    SavedGameLoaded = false;
    TimeMask = 1;
    // Starts as true so that the test can see PlaceActors() overwrite it with the flag of the row
    // used.
    FollowPlaceFlag = true;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        win::SeedRandom(seed);
        // Without a loaded saved game the first-run rule applies, so every seed gives object 9.
        PlaceActors();
        EXPECT_EQ(Actor[1].X, 9.0f) << "row 5 only";
    }
    EXPECT_FALSE(FollowPlaceFlag) << "row 5 has no flag";

    SavedGameLoaded = true;
    TimeMask = 32;
    // Now actor 5 is followed, so the flag must come from actor 5 and not from actor 1, which the
    // single night row puts at object 79.
    FollowActor = 5;
    win::SeedRandom(3);
    PlaceActors();
    EXPECT_EQ(FollowPlaceFlag, Actor[5].PlaceFlag);
    EXPECT_EQ(Actor[1].X, 79.0f);
}

TEST_F(Placement, ActorsWithoutRowsStayWhereTheyAre) {
    test::Reset(Actor, ActorMax, 7);
    // Values that no placement row would leave behind by accident, so an unwanted write would
    // show.
    Actor[6].X = 123.0f;
    Actor[6].Heading = 1.5f;
    PlaceActors();
    EXPECT_EQ(Actor[6].X, 123.0f);
    EXPECT_EQ(Actor[6].Heading, 1.5f);
}

}  // namespace
}  // namespace kelvo
