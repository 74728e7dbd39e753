// The clock refresh that waits for a room change to end. A room change drops
// it: the new room's load runs its own room-load events.
#pragma once

namespace kelvo {

void ClearPendingRefresh();

}  // namespace kelvo
