#include "overlay/activities.h"

// The book reader, the computer terminal and the crystal hunt arrive with their
// own work; until then they are never open and never running.
namespace kelvo {

bool BookIsOpen() {
    return false;
}
void CloseBook() {}
void BookStep() {}

bool ComputerIsOpen() {
    return false;
}
void CloseComputer() {}
void ComputerStep() {}
void SetupWorldData() {}

bool HuntRunning() {
    return false;
}
void HuntStep() {}
void SetupHuntData() {}

}  // namespace kelvo
