// A core header that reaches up into the runtime: the layer check must report it.
#pragma once
#include "core/low_helper.h"
#include "runtime/high.h"
