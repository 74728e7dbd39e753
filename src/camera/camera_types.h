// How each camera type turns or moves a character's camera, and the two-shot
// that frames the followed character with its conversation partner.
#pragma once

namespace kelvo {

// `CamType` values of a camera set-up.
enum CameraType : int {
    kCamLookAtTop = 1,     // fixed position, turns to the top of the character
    kCamLookAtMiddle = 2,  // fixed position, turns to the middle of the character
    kCamLookAtFeet = 3,    // fixed position, turns to the feet
    kCamFollowBehind = 4,  // follows behind the character along its facing
    kCamLeash = 5,         // follows on a leash of `CamDistance`, keeping its own bearing
};

// The floor missing below a point, in the engine's floor queries.
inline constexpr float kFloorMissing = 10000.0f;
// The framing distance of the two-shot and the turn off the pair's axis.
inline constexpr float kTwoShotDistance = 410.0f;
inline constexpr float kTwoShotTurn = 0.5235988f;

// The character's height, but at least 90.0: what the cameras and triggers
// treat as its height, so that tiny characters still get a usable framing.
float FramingHeight(int actindex);

// Turns or moves `ViewSetup`[actindex] the way camera type `camType` does. Other
// types leave the camera where it is.
void CameraTypeStep(int actindex, int camType);

// Frames the followed character `actindex` with its `MeetPartner` and cuts the
// shown and live cameras to it. Nothing while the free camera is on.
void TwoShot(int actindex);

// A starting camera height for a following camera entering its trigger at
// (x, y, z), from the floor there and the followed character's height.
float PlaceHeight(float x, float y, float z);

}  // namespace kelvo
