// What characters leave on the ground and in the water: footprints in boxes
// that ask for them, wet prints after leaving the water, ripples around a
// character standing or walking in water, and splashes thrown up by wading.
#pragma once

namespace kelvo {

// A footprint of the character's current step into the ring of 100.
void LeaveFootprint(int actindex);
// While the character has wet steps left: a wet print instead of the step's
// sound, one step fewer. True when a print was made.
bool LeaveWetPrint(int actindex);
// One ripple around the character in its water box (at most 15 each).
void SpawnRipple(int actindex);
// One splash thrown up from the character's water box (at most 15 each).
void SpawnSplash(int actindex);

// Once per frame for each character: wading keeps the feet wet and throws a
// splash on the walk beat; stepping out of the water leaves ten wet prints;
// standing or walking in water rings it with ripples now and then.
void WaterMarksFrame(int actindex, bool onWalkBeat);

// Once per frame for each character, after its marks are drawn: its ripples
// drift and shrink, its splashes rise, fall and spread into rings.
void MoveWaterMarks(int actindex);

// Marks each character owns now.
int RipplesOwnedBy(int actindex);
int SplashesOwnedBy(int actindex);

}  // namespace kelvo
