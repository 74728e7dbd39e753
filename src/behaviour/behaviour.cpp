#include "behaviour/behaviour.h"

// The routines of behaviour.h live in the files of their concerns: the clock
// update in time_variables.cpp, the scenes in scene_scripts.cpp, and so on.
