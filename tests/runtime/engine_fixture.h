// Binds the engine library built beside the tests; without a window it runs
// headless, so every call works and nothing is drawn.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine_binding.h"

namespace kelvo::test {

inline void BindHeadlessEngine() {
    if (Engine.QX_Init) return;
    std::string detail;
    ASSERT_EQ(BindEngine(KELVO_TEST_ENGINE, detail), BindResult::Ok) << detail;
}

}  // namespace kelvo::test
