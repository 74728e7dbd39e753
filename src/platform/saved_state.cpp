#include "platform/saved_state.h"

// Saving and restoring the world arrive with the saved-state work; until then
// nothing is written, so no half-made save file can mislead a later start.
namespace kelvo {

bool LoadGame1(const char*) {
    return false;
}
bool LoadGame2(const char*) {
    return false;
}
void SaveGame1(const char*) {}
void SaveGame2(const char*) {}

}  // namespace kelvo
