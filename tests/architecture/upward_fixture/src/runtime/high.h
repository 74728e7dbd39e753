// A runtime header including a core one: looking down is allowed.
#pragma once
#include "core/low.h"
