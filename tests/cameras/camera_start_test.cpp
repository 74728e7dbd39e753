/*
 * Checks where the cameras stand before any trigger has been entered, and how a cut places them.
 * StartCameras copies the record numbered StartCamera into every setup and clears the trigger
 * state; InitCameras, run after it, replaces all but the live camera with record 10 if there is
 * one. CutToFollowedCamera skips the glide by copying the followed character's ViewSetup into the
 * shown and free cameras.
 */
#include <gtest/gtest.h>

#include "camera_world.h"

namespace kelvo {
namespace {

class CameraStart : public test::CameraWorld {
protected:
    void AddTriggers(int count) {
        // Record i gets CamX 100 * i and CamZ 7 * i, so a position tells which record it came
        // from: 200 and 14 mean record 2.
        for (int i = 1; i <= count; ++i) AddTrigger(test::Rect(0, 0, 10, 10), 1, 0, 100.0f * i, -50.0f, 7.0f * i);
    }
};

TEST_F(CameraStart, StartCameraRecordIsEveryonesFirstCameraAndTheTriggerStateIsCleared) {
    const int a = AddCharacter(0, 0, 0);
    const int b = AddCharacter(0, 0, 0);
    AddTriggers(3);
    StartCamera = 2;
    CurrentTrigger[a] = 3;
    SavedTrigger[b] = 1;
    RevertPending[b] = 1;
    BkgMode = 1;
    // The answer depends on x, so a FreeCameraFloor of 201 proves that the floor was asked for at
    // the camera's own CamX of 200.
    engine.floor = [](float x, float, float) { return x + 1.0f; };

    StartCameras();
    for (int actor : {a, b}) {
        EXPECT_FLOAT_EQ(ViewSetup[actor].CamX, 200.0f);
        EXPECT_FLOAT_EQ(ShownSetup[actor].CamZ, 14.0f);
        EXPECT_EQ(CurrentTrigger[actor], 0);
        EXPECT_EQ(SavedTrigger[actor], 0);
        EXPECT_FALSE(RevertPending[actor]);
    }
    EXPECT_FLOAT_EQ(LiveCamera.CamX, 200.0f);
    EXPECT_FLOAT_EQ(FreeCamera.CamX, 200.0f);
    EXPECT_FLOAT_EQ(FreeCameraFloor, 201.0f);
    EXPECT_EQ(BkgMode, 0);
}

TEST_F(CameraStart, InitCamerasTakesRecordTenButLeavesTheLiveCamera) {
    const int a = AddCharacter(0, 0, 0);
    AddTriggers(10);
    StartCamera = 1;
    StartCameras();
    // Record 10 moves the other setups to 1000, while LiveCamera keeps the 100 that StartCameras
    // took from record 1.
    InitCameras();
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 1000.0f);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 1000.0f);
    EXPECT_FLOAT_EQ(FreeCamera.CamX, 1000.0f);
    EXPECT_FLOAT_EQ(LiveCamera.CamX, 100.0f);
}

TEST_F(CameraStart, WithoutATenthRecordTheStartCameraStays) {
    const int a = AddCharacter(0, 0, 0);
    AddTriggers(9);
    StartCamera = 4;
    StartCameras();
    InitCameras();
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 400.0f);
    EXPECT_FLOAT_EQ(FreeCamera.CamX, 400.0f);
}

TEST_F(CameraStart, CutToFollowedCameraCopiesTheViewAndSetsTheFarPlane) {
    const int a = AddCharacter(0, 0, 0);
    AddCharacter(0, 0, 0);
    Follow(a);
    ViewSetup[a].CamX = 12.0f;
    ViewSetup[a].CamY = -80.0f;
    ViewSetup[a].FarA = 300.0f;
    ViewSetup[a].FarB = 900.0f;
    // Returning the queried y makes the query height visible. Up is negative, so 10 above a camera
    // at -80 is -90.
    engine.floor = [](float, float y, float) { return y; };

    CutToFollowedCamera();
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 12.0f);
    EXPECT_FLOAT_EQ(FreeCamera.CamX, 12.0f);
    EXPECT_FLOAT_EQ(FreeCameraFloor, -90.0f);  // asked 10 above the camera
    EXPECT_EQ(engine.farPlaneCalls, 1);
    EXPECT_FLOAT_EQ(engine.lastFarPlane[0], 300.0f);
    EXPECT_FLOAT_EQ(engine.lastFarPlane[1], 900.0f);
    EXPECT_FLOAT_EQ(engine.lastFarPlane[2], ProjectionDepth);
}

TEST_F(CameraStart, TablesGrowWithTheActorTableAndSlotZeroIsAlwaysThere) {
    EXPECT_GE(ViewSetup.size(), 1u);
    // Actor 0 stands for nobody. The calls below must return without touching the engine, which
    // the far plane count confirms.
    FollowActor = 0;
    SmoothCamera();            // nobody followed: nothing to glide to
    CutToFollowedCamera();     // and nothing to cut to
    UpdateCharacterCameras();  // no characters
    EXPECT_EQ(engine.farPlaneCalls, 0);
    const int a = AddCharacter(0, 0, 0);
    ActorMax = a;
    SizeCharacterCameras();
    EXPECT_GT(static_cast<int>(ViewSetup.size()), a);
    EXPECT_GT(static_cast<int>(WalkArea.size()), a);
}

}  // namespace
}  // namespace kelvo
