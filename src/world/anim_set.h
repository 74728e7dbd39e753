// The animation set that every character and animated model carries: the
// files its mesh comes from and up to C_ANIMMAX named animations, each a list
// of frame ranges with a playback mode, plus the playback position.
// The set is filled from an animation definition file (world/anim_defs.h).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace kelvo {

inline constexpr int C_ANIMMAX = 49;   // animations of one set
inline constexpr int FRAMEMAX = 256;   // frame entries of one animation
inline constexpr int C_ANIMNAME = 31;  // characters kept of an animation name
inline constexpr int C_ANIMFILE = 31;  // characters kept of a mesh, skeleton or vertex-animation name
inline constexpr int C_DEFAULTFPS = 30;

// Playback modes of an animation.
inline constexpr int ANIM_STOP = 0;      // play once and stay on the last frame
inline constexpr int ANIM_LOOP = 1;      // start again from the first entry
inline constexpr int ANIM_PINGPONG = 2;  // run the entries forwards, then backwards

// One frame range: `Last` 0 means the single frame `First`; `Last` below
// `First` plays the range backwards. `Delay` is in logic ticks.
struct AnimFrameEntry {
    int First = 0;
    int Last = 0;
    int Delay = 0;
};

struct Animation {
    std::string Name;
    // 1..EntryMax; slot 0 unused. Empty until the first entry, so that the many
    // animations that are never filled cost no allocation.
    std::vector<AnimFrameEntry> Entry;
    int EntryMax = 0;
    int Mode = ANIM_LOOP;
    // playback
    int CurEntry = 0;
    int CurFrame = 0;
    int Direction = 1;   // ping-pong: 1 forwards, -1 backwards
    bool AtEnd = false;  // a stop-mode animation has reported its end and is parked on its last frame
};

struct AnimSet {
    int Fps = C_DEFAULTFPS;  // read and kept; nothing is timed by it
    int AnimCount = 0;
    std::array<Animation, C_ANIMMAX + 1> Anim = {};  // 1..AnimCount
    int CurrentAnim = 0;                             // 0 = none selected
    int CurrentDelay = 0;                            // delay of the current entry
    bool Finished = false;                           // the last step reached the end of a stop-mode animation
    std::string Mesh;
    std::string Skeleton;
    std::string Vat;  // vertex-animation file
};

}  // namespace kelvo
