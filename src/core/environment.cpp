/*
 * Keeps the service pointers in force and the null services they start from. Both live in
 * function-local statics, so they are built on first use, even when that happens during static
 * initialisation.
 */
#include "core/environment.h"

namespace kelvo {

namespace {

struct NullServices {
    NullActivities activities;
    NullSound sound;
    NullEffects effects;
    KeptVariables variables;
};

NullServices& Nulls() {
    static NullServices nulls;
    return nulls;
}

Environment MakeNullEnvironment() {
    NullServices& n = Nulls();
    return {&n.activities, &n.sound, &n.effects, &n.variables};
}

Environment& Installed() {
    static Environment env = MakeNullEnvironment();
    return env;
}

}  // namespace

Environment& Env() {
    return Installed();
}

void ResetEnvironment() {
    Nulls().variables = KeptVariables{};
    Installed() = MakeNullEnvironment();
}

}  // namespace kelvo
