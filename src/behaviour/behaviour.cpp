#include "behaviour/behaviour.h"

// The scheduler, the script interpreters, path finding and movement arrive with
// their own work; until then the world stands still and no scene ever starts.
namespace kelvo {

void UpdateTimeVariables() {}

}  // namespace kelvo
