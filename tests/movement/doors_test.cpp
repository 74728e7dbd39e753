// Walking through a door into the other room.
#include <gtest/gtest.h>

#include "behaviour/actor_movement_doors.h"
#include "movement_world.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

// Room 1 (loaded, 0..200 by 0..200) has a door at (190, 100) linked to a door
// at (10, 100) in room 2 (the same size; its mesh is not loaded).
class DoorWalk : public test::MovementTest {
protected:
    // The base class runs first because it clears the world tables. Boxes, doors and the goal go
    // in before SetupAreas, which prepares the areas from those tables.
    void SetUp() override {
        MovementTest::SetUp();
        test::AddBox(1, 0, 0, 200, 200);
        test::AddBox(2, 0, 0, 200, 200);
        door = test::AddDoorPair(1, 190, 100, 2, 10, 100);
        farDoor = Object[door].Link;
        Object[door].Type = 2;
        Object[farDoor].Type = 2;
        goal = test::AddObject(2, 150, 100, "chair");
        SetupAreas();
        LoadRoomMesh({test::FloorPatch("floor", -10, -10, 210, 210, 0, 0)});
    }
    int door = 0, farDoor = 0, goal = 0;
};

TEST_F(DoorWalk, FollowedActorAtTheDoorRequestsTheRoomChange) {
    const int a = AddMover(1, 50, 100, 6.0f);
    FollowActor = a;
    FollowObject = Actor[a].Object;
    WalkToObject(Actor[a].Object, goal);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    int frames = 0;
    // The door is 140 units away, about 24 frames at 6 units each; the limit only stops a walk
    // that never arrives from looping for ever.
    while (!NewRoom && frames < 100) {
        UpdateActors();
        ++frames;
    }
    ASSERT_TRUE(NewRoom);
    EXPECT_EQ(Actor[a].ArriveObject, farDoor);
    EXPECT_EQ(Object[Actor[a].Object].Room, 1) << "the room loader moves it";
    EXPECT_EQ(WalkPath[a][Actor[a].WalkStep].Object, farDoor) << "the walk goes on from the far door";

    // The walk survives because its current waypoint is the far door, the same object the actor
    // arrives at.
    PrepareRoomChange();
    EXPECT_NE(Actor[a].WalkStep, 0) << "a walk through the door is kept for the new room";
}

TEST_F(DoorWalk, RoomChangeWithoutAWalkThroughTheDoorStopsTheWalk) {
    const int a = AddMover(1, 50, 100, 6.0f);
    FollowActor = a;
    FollowObject = Actor[a].Object;
    WalkTo(Actor[a].Object, 1, 150, 0, 150, 0);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    // The path lies wholly in room 1 and never passes the far door, so it has no meaning after the
    // change and must be dropped.
    Actor[a].ArriveObject = farDoor;  // a scene sent it through the door
    NewRoom = true;
    PrepareRoomChange();
    EXPECT_EQ(Actor[a].WalkStep, 0);
}

// No actor is followed here, so the walker changes rooms by itself and NewRoom stays false.
TEST_F(DoorWalk, OtherActorsStepThroughAtOnceAndWalkOnInTheirRoom) {
    const int a = AddMover(1, 50, 100, 6.0f);
    WalkToObject(Actor[a].Object, goal);
    int frames = 0;
    while (Object[Actor[a].Object].Room == 1 && frames < 100) {
        UpdateActors();
        ++frames;
    }
    EXPECT_FALSE(NewRoom);
    ASSERT_EQ(Object[Actor[a].Object].Room, 2);
    // The far door is at x = 10; the tolerance leaves room for one 6-unit step beyond it.
    EXPECT_NEAR(Actor[a].X, 10.0f, 7.0f);
    // Again about 140 units, so 200 frames are ample; RunFrames returns as soon as the walk ends.
    RunFrames(33, 200);
    EXPECT_EQ(Actor[a].WalkStep, 0);
    EXPECT_NEAR(Actor[a].X, 150.0f, 20.0f) << "walked on the area boxes of the room that is not loaded";
}

}  // namespace
}  // namespace kelvo
