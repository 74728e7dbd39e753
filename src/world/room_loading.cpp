#include "world/room_loading.h"

#include "runtime/run_state.h"

// Room loading arrives with the room work; until then a room change request is
// simply acknowledged.
namespace kelvo {

void LoadRoom() {}
void LoadNewRoom() {
    NewRoom = false;
}
void SetupVisibilityData() {}
float CurrentAmbientLight() {
    return 1.0f;
}

}  // namespace kelvo
