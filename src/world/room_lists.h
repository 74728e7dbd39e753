// The per-room lists: rebuilt by every room load (`LoadRoom`) and read by every
// frame until the next one. Each list is numbered from 1 (entry 0 stays unused)
// and keeps its count beside it; a count never exceeds the list's capacity, the
// records beyond it are left out of the room.
//
// Also here: what the renderer needs from the room load besides the lists, the
// background slot of the current room and the room's light set-up.
//
// Two more per-room lists live with their owners: the room's models in
// `RoomModel` / `RoomModelMax` (world/anim_models.h, in engine slot 1000 + k),
// and the area boxes of each room in `AreaBoxMax` / `Area`
// (world/area_graph.h, built once at start-up by `SetupAreas`).
#pragma once
#include <array>
#include <vector>

#include "world/anim_models.h"
#include "world/world_check.h"
#include "world/world_records.h"

namespace kelvo {

// Engine object slots of a room.
inline constexpr int SJ_GROUND = 0;           // the room mesh
inline constexpr int MS_ENVCUBE = 9;          // the environment cube
inline constexpr int C_ACTORSLOTBASE = 499;   // actor `actindex` uses slot 499 + actindex
inline constexpr int C_MODELSLOTBASE = 1000;  // room model k uses slot 1000 + k
inline constexpr int C_OMNISLOTS = 8;         // engine omni lights 0..7

// ---------------------------------------------------------------- object boxes
// Kind-2 objects of the room first, then kind-0 objects, each in record order.
// An object's `Box` is its entry number here (0 when it is not in the room).
struct ObjectBoxEntry {
    int objnr = 0;
    QuadCorners Quad = {};  // the object's floor outline
};

// ---------------------------------------------------------------- camera triggers
// Sorted from the highest `Priority` down once the room is loaded.
struct CamTriggerBoxEntry {
    int CamTrigger = 0;  // CamTrigger record number
    int Priority = 0;
};

// ---------------------------------------------------------------- background sprites
// Direction of a background sprite's frame steps.
inline constexpr int kSpriteLoop = 0;
inline constexpr int kSpriteForwards = 1;
inline constexpr int kSpriteBackwards = -1;

// A background sprite of the room as animated and drawn each frame; filled from
// its `BkgSprite` record, which itself stays untouched.
struct BkgSpriteEntry {
    int Owner = 0;  // object whose `Active` flag shows it; 0 = the entry's own flag
    bool Visible = false;
    int Material = 0;  // engine material number
    int FirstFrame = 0;
    int LastFrame = 0;  // 0 = a still picture
    int Delay = 0;      // logic ticks between frame steps
    int Frame = 0;      // current frame
    int Countdown = 0;
    int Direction = kSpriteLoop;  // kSpriteLoop, kSpriteForwards or kSpriteBackwards
    bool Mirror = false;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Roll = 0.0f;  // always 0
    float ScaleX = 0.0f;
    float ScaleZ = 0.0f;
    float Radius = 0.0f;  // always 0
    float Ambience = 0.0f;
    int Effect = 0;  // particle effect kind; 0 = a plain sprite
    int EffectParam = 0;
    bool EffectFlag = false;
    int EffectA = 0;
    int EffectB = 0;
    int EffectC = 0;
};

// ---------------------------------------------------------------- as one value
// Everything above for the room on screen. A room load rebuilds it; starting
// over is assigning a fresh LoadedRoom{}.
struct LoadedRoom {
    std::array<ObjectBoxEntry, C_SCRBOXMAX + 1> ObjectBox = {};
    int ObjectBoxMax = 0;
    std::array<CamTriggerBoxEntry, C_SCRBOXMAX + 1> CamTriggerBox = {};
    int CamTriggerBoxMax = 0;
    std::array<int, C_SCRBOXMAX + 1> SceneTriggerBox = {};  // SceneTrigger numbers
    int SceneTriggerBoxMax = 0;
    std::array<int, C_SCRBOXMAX + 1> ExclusionBox = {};  // Exclusion numbers
    int ExclusionBoxMax = 0;
    std::array<int, C_SCRBOXMAX + 1> OmniLightBox = {};  // OmniLight numbers
    int OmniLightBoxMax = 0;
    std::array<int, C_SCRBOXMAX + 1> WalkEffectBox = {};  // WalkEffect numbers
    int WalkEffectBoxMax = 0;
    std::array<int, C_SCRBOXMAX + 1> LookToBox = {};  // LookTo numbers
    int LookToBoxMax = 0;
    std::array<BkgSpriteEntry, C_SPRITEMAX + 1> ScrBkgSprite = {};
    int BkgSpriteMax = 0;
    // Engine background slot of the current room's picture (100, 101 or 102).
    int CurrentBkgSlot = 0;
    // The light of the current room, copied from `Light`[`Room.Light`].
    LightRecord CurrentLight;
    // The light the current one eases towards (a scene's light, or the room's).
    LightRecord TargetLight;
    // Bounds of the room mesh (min x, y, z, max x, y, z); valid when RoomBoundsValid.
    std::array<float, 6> RoomBounds = {};
    bool RoomBoundsValid = false;
    // Set while a room loads; other parts skip their per-frame work meanwhile.
    bool LoadingRoom = false;
    // The room shown before the last room change (the room sounds compare the two).
    int PreviousRoom = 0;
    // The followed character's placement flag (`PlaceFlag`), read by the view logic.
    bool FollowPlaceFlag = false;
    // The room's models in record order: model numbers in 1..RoomModelMax, slot 0 unused.
    std::vector<int> RoomModel = std::vector<int>(1);
    int RoomModelMax = 0;
    // Node count of the room mesh, taken at start-up.
    int RoomNodeCount = 0;
    // Visibility zone used while the free camera is active.
    int CameraVisZone = 0;
};

inline LoadedRoom TheRoom;

// The fields under the names the code uses.
inline auto& ObjectBox = TheRoom.ObjectBox;
inline auto& RoomModel = TheRoom.RoomModel;
inline auto& RoomModelMax = TheRoom.RoomModelMax;
inline auto& RoomNodeCount = TheRoom.RoomNodeCount;
inline auto& CameraVisZone = TheRoom.CameraVisZone;
inline auto& ObjectBoxMax = TheRoom.ObjectBoxMax;
inline auto& CamTriggerBox = TheRoom.CamTriggerBox;
inline auto& CamTriggerBoxMax = TheRoom.CamTriggerBoxMax;
inline auto& SceneTriggerBox = TheRoom.SceneTriggerBox;
inline auto& SceneTriggerBoxMax = TheRoom.SceneTriggerBoxMax;
inline auto& ExclusionBox = TheRoom.ExclusionBox;
inline auto& ExclusionBoxMax = TheRoom.ExclusionBoxMax;
inline auto& OmniLightBox = TheRoom.OmniLightBox;
inline auto& OmniLightBoxMax = TheRoom.OmniLightBoxMax;
inline auto& WalkEffectBox = TheRoom.WalkEffectBox;
inline auto& WalkEffectBoxMax = TheRoom.WalkEffectBoxMax;
inline auto& LookToBox = TheRoom.LookToBox;
inline auto& LookToBoxMax = TheRoom.LookToBoxMax;
inline auto& ScrBkgSprite = TheRoom.ScrBkgSprite;
inline auto& BkgSpriteMax = TheRoom.BkgSpriteMax;
inline auto& CurrentBkgSlot = TheRoom.CurrentBkgSlot;
inline auto& CurrentLight = TheRoom.CurrentLight;
inline auto& TargetLight = TheRoom.TargetLight;
inline auto& RoomBounds = TheRoom.RoomBounds;
inline auto& RoomBoundsValid = TheRoom.RoomBoundsValid;
inline auto& LoadingRoom = TheRoom.LoadingRoom;
inline auto& PreviousRoom = TheRoom.PreviousRoom;
inline auto& FollowPlaceFlag = TheRoom.FollowPlaceFlag;

}  // namespace kelvo
