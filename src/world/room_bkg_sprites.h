// The background sprites of the room: flat pictures and particle effects
// placed in the scene (flames, smoke, birds), some of them animated by
// stepping through material frames.
#pragma once

#include "world/room_lists.h"

namespace kelvo {

// Rebuilds the room's sprite list from the `BkgSprite` records of `CurrentRoom`
// that are not disabled, at most C_SPRITEMAX in record order.
void SetupScrBkgSprites();

// One frame step of a sprite whose countdown has run out: looping sprites wrap
// from the last frame to the first; ping-pong sprites turn one frame before
// either end and show the turning frame twice.
void StepBkgSpriteFrame(BkgSpriteEntry& sprite);

// Once per frame: the visible sprites step their frames when logic ticks have
// passed, and each is handed to the frame's sprite list or draws its effect.
void AnimateBkgSprites();

// The engine material that shows entry k's current frame. An animated sprite
// (last frame not 0) whose material name ends in a number has one material
// per frame, named with that number replaced by the frame in as many digits
// ("flame_01" shows frame 3 as "flame_03"); any other sprite, and a frame
// outside its range, shows the entry's own material.
int BkgSpriteFrameMaterial(int k);

}  // namespace kelvo
