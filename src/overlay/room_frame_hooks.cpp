/*
 * Connects the room code to the renderer through the function pointers in RoomHooks. Once
 * InstallRoomHooks has run, a call through the sprite hook reaches SubmitBkgSprite, which copies a
 * background entry into the frame sprite slot of the same number.
 */
#include "overlay/room_frame_hooks.h"

#include "overlay/render_sprites.h"
#include "world/room_bkg_sprites.h"
#include "world/room_hooks.h"
#include "world/room_lists.h"
#include "world/room_materials.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

const BkgSpriteEntry* SpriteEntry(int k) {
    // The same k indexes the background table and the frame slots, so it has to fit both.
    return k >= 1 && k <= BkgSpriteMax && k <= C_SPRITEMAX ? &ScrBkgSprite[k] : nullptr;
}

// The sprites an object owns cast a shadow when the object does.
int OwnerShadow(int owner) {
    // An owner of 0, or one past the table, means no shadow.
    if (owner < 1 || owner > ObjectMax || owner >= static_cast<int>(Object.size())) return 0;
    return Object[owner].CastsShadow ? 1 : 0;
}

}  // namespace

void SubmitBkgSprite(int k) {
    const BkgSpriteEntry* s = SpriteEntry(k);
    if (!s) return;
    SetFrameSprite(k, kDrawnSpriteKind, BkgSpriteFrameMaterial(k), s->Mirror ? 1 : 0, s->X, s->Y, s->Z, s->Roll,
                   s->ScaleX, s->ScaleZ, s->Radius, s->Ambience, OwnerShadow(s->Owner));
}

void InstallRoomHooks() {
    RoomHooks.SubmitBkgSprite = SubmitBkgSprite;
    RoomHooks.SetRoomMaterialProperties = SetRoomMaterialProperties;
}

}  // namespace kelvo
