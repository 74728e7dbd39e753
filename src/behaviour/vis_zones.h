// Visibility zones: which zone each character (and the free camera) stands
// in, which parts of the room mesh and which objects the followed character's
// zone shows, and whether a character stands outdoors.
#pragma once

namespace kelvo {

// UpdateVisZones, ShowVisZone and VisZoneOf are declared in behaviour.h.

inline constexpr float kZoneMinHeight = 90.0f;  // the height test uses at least this body height

// The first active zone whose quad holds (x, z) and whose height fits y; 0 if none.
int FindVisZone(float x, float y, float z, float height);
// Zones 1 and 14 are outdoors, 11 and 15 indoors; other zones leave the flag
// as it was.
void ApplyOutdoorsRule(int zone, bool& outdoors);

}  // namespace kelvo
