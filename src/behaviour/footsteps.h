// Footsteps: the sound a walking character's feet make on the floor under
// them, fading with its distance from the character the user follows, never
// the same alternative twice in a row; after a wade a few wet prints are left
// instead, and a walk-effect box can ask for footprints.
#pragma once

namespace kelvo {

// Squared distances are divided by this to give the fade (0..100) of a footstep.
inline constexpr int kFootstepFadeDivisor = 5000;
// A walk frame counts as a foot frame 15 frames after each foot frame too.
inline constexpr int kFootFrameRepeat = 15;

// Volume 0..100 of a footstep at squared distance d2 from the followed character.
int FootstepVolume(float d2);

// A footstep of the actor. Unless `force` is set, only the frames of its walk
// cycle where a foot lands make one (FootFrame1, FootFrame2 and 15 frames
// after each). Only characters in the room on screen are heard.
void PlayFootstep(int actindex, bool force);

}  // namespace kelvo
