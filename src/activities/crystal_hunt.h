// The crystal hunt: a race between the user and the hero over ten glowing
// crystals placed at spots of the world data (`HuntCrystal`). The hero walks
// from one red crystal to the next; the user flies the free camera to the
// blue ones. Whoever has all of theirs first wins, the hero plays his win or
// lose script, and the split of the crystals moves towards the side that lost.
// The drawing (overlay/render_hunt.h) shows the crystals and the scores.
#pragma once

namespace kelvo {

inline constexpr int kHuntLevelMin = 1;
inline constexpr int kHuntLevelMax = 5;
inline constexpr int kHuntCrystals = 10;
// The hero's object scripts at the end of a hunt.
inline constexpr int kHeroWinsScript = 11;
inline constexpr int kUserWinsScript = 12;
// How close the free camera must come to a blue crystal, vertically.
inline constexpr float kHuntCameraReach = 90.0f;
// A crystal spot at this height is caught at any height.
inline constexpr float kHuntAnyHeight = 10000.0f;

struct HuntState {
    bool HuntActive = false;
    int HuntLevel = kHuntLevelMin;
    int HeroFound = 0;
    int HeroTarget = 5;
    int UserFound = 0;
    int UserTarget = 5;
};
inline HuntState TheHunt;

// The crystals each side must find at a level (clamped to 1..5): level 1
// splits them 5 and 5, level 5 gives the hero 1 and the user 9.
int HeroTargetAt(int level);
int UserTargetAt(int level);

namespace activities {

// Start-up: idle at level 1, every spot empty and red; "Finished!" in the trace.
void InitHunt();
// Places ten crystals on ten different spots (as many as there are when the
// world has fewer), the first ones placed blue for the user, the rest red for
// the hero, with sparkles over each; the hero stops what he does and walks to
// his first crystal. A world without spots starts nothing.
void StartHunt(int level);
// Every frame while the hunt runs: the crystals the hero or the free camera
// reached are caught, and the hunt ends when one side has all of its own.
void HuntUpdate();

}  // namespace activities
}  // namespace kelvo
