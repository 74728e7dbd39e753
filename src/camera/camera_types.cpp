#include "camera/camera_types.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_aim.h"
#include "camera/character_cameras.h"
#include "core/conversation_state.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr float kMinFramingHeight = 90.0f;

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size()) &&
           actindex < static_cast<int>(ViewSetup.size());
}

bool InConversation(int actindex) {
    const int partner = Actor[actindex].MeetPartner;
    return partner != 0 && actindex == FollowActor;
}

// Types 1 to 3: the camera stays put and turns to a point of the character.
void LookAtCharacter(int actindex, int camType) {
    const ActorRecord& actor = Actor[actindex];
    if (InConversation(actindex)) {
        TwoShot(actindex);
        return;
    }
    float aimY = actor.Y;
    if (camType == kCamLookAtTop) aimY = actor.Y - actor.Height;
    if (camType == kCamLookAtMiddle) aimY = actor.Y - actor.Height * 0.5f;
    AimCamera(ViewSetup[actindex], actor.X, aimY, actor.Z);
}

// Type 4: behind the character, above the floor there but never far above the
// character's feet.
void FollowBehind(int actindex) {
    const ActorRecord& actor = Actor[actindex];
    CameraSetup& camera = ViewSetup[actindex];
    const float h90 = FramingHeight(actindex);
    camera.CamHeading = kAnglePi - actor.Heading;
    camera.CamX = actor.X - std::sin(camera.CamHeading) * camera.CamDistance;
    camera.CamZ = actor.Z - std::cos(camera.CamHeading) * camera.CamDistance;

    const float eye = h90 * 0.7f;
    const float highest = actor.Y - 1.5f * h90;
    float floor = QX_GetFloor(0, camera.CamX, actor.Y - eye, camera.CamZ);
    if (floor == kFloorMissing) {
        floor = QX_GetYfromXZ(0, camera.CamX, camera.CamZ);
        if (floor == kFloorMissing) floor = actor.Y;
        if (floor < highest) floor = actor.Y - eye;
    }
    camera.CamY = std::min(floor, actor.Y) - eye;
    if (camera.CamY < highest) camera.CamY = actor.Y - eye;
    AimCamera(camera, actor.X, actor.Y - eye, actor.Z);
}

// Type 5: the camera turns to the character from where it stands and is then
// pulled along that bearing to `CamDistance`. Where the floor there is missing
// it keeps its place and only turns.
void Leash(int actindex) {
    const ActorRecord& actor = Actor[actindex];
    CameraSetup& camera = ViewSetup[actindex];
    const CameraSetup kept = camera;
    AimCamera(camera, actor.X, actor.Y - actor.Height, actor.Z);
    camera.CamX = actor.X - std::sin(camera.CamHeading) * camera.CamDistance;
    camera.CamZ = actor.Z - std::cos(camera.CamHeading) * camera.CamDistance;
    const float floor = QX_GetFloor(0, camera.CamX, actor.Y - actor.Height * 0.5f, camera.CamZ);
    if (floor == kFloorMissing) {
        camera = kept;
        AimCamera(camera, actor.X, actor.Y - actor.Height, actor.Z);
        return;
    }
    // The pitch stays as aimed from the old place; the next pass aims from here.
    camera.CamY = floor > actor.Y + actor.Height ? actor.Y : floor - actor.Height;
}

// Types 4 and 5 stand still while the followed character holds a conversation,
// and frame the pair while it meets another character.
void FollowingCamera(int actindex, int camType) {
    if (ConvHold && actindex == FollowActor) return;
    if (InConversation(actindex)) {
        TwoShot(actindex);
        return;
    }
    if (camType == kCamFollowBehind)
        FollowBehind(actindex);
    else
        Leash(actindex);
}

}  // namespace

float FramingHeight(int actindex) {
    return std::max(Actor[actindex].Height, kMinFramingHeight);
}

void CameraTypeStep(int actindex, int camType) {
    if (!ValidActor(actindex)) return;
    switch (camType) {
        case kCamLookAtTop:
        case kCamLookAtMiddle:
        case kCamLookAtFeet:
            LookAtCharacter(actindex, camType);
            break;
        case kCamFollowBehind:
        case kCamLeash:
            FollowingCamera(actindex, camType);
            break;
        default:
            break;
    }
}

void TwoShot(int actindex) {
    if (CamMode == 1 || !ValidActor(actindex)) return;
    const int partner = Actor[actindex].MeetPartner;
    if (partner < 1 || partner > ActorMax || partner >= static_cast<int>(Actor.size())) return;
    const ActorRecord& a = Actor[actindex];
    const ActorRecord& b = Actor[partner];
    const float h90 = FramingHeight(actindex);
    const float mx = (a.X + b.X) / 2.0f;
    const float mz = (a.Z + b.Z) / 2.0f;
    // Off the line through the pair by a twelfth of a turn, so both faces show.
    const float theta = std::atan2(a.Z - b.Z, a.X - b.X) + kTwoShotTurn;
    CameraSetup& camera = ViewSetup[actindex];
    camera.CamX = mx - std::sin(theta) * kTwoShotDistance;
    camera.CamZ = mz - std::cos(theta) * kTwoShotDistance;
    camera.CamY = a.Y - h90;
    AimCamera(camera, mx, a.Y - h90 * 0.7f, mz);
    LiveCamera = camera;
    ShownSetup[actindex] = camera;
}

float PlaceHeight(float x, float y, float z) {
    const ActorRecord& followed =
        FollowActor >= 1 && FollowActor < static_cast<int>(Actor.size()) ? Actor[FollowActor] : Actor[0];
    float v = QX_GetFloor(0, x, y, z);
    if (v == kFloorMissing) {
        v = QX_GetYfromXZ(0, x, z);
        if (v == kFloorMissing) v = y;
        if (v < followed.Y - 2.0f * followed.Height) v = followed.Y - followed.Height;
    }
    if (v > followed.Y) v = followed.Y;
    return v - followed.Height;
}

}  // namespace kelvo
