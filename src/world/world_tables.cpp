/*
 * Empties the global world by assigning it a value-initialised World.
 */
#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {

void ClearHabiData() {
    TheWorld = World{};
}

}  // namespace kelvo
