// The object under the pointer, as the pointer picking finds it each frame and
// as the scene actions and the click handling act on it.
#pragma once
#include "world/world_records.h"

namespace kelvo {

// The object under the pointer (0 = none) and a copy of its record taken when
// it was picked (record 0 when none).
struct PointerPick {
    int PickedObject = 0;
    ObjectRecord PickedCopy;
};
inline PointerPick ThePick;
inline auto& PickedObject = ThePick.PickedObject;
inline auto& PickedCopy = ThePick.PickedCopy;

}  // namespace kelvo
