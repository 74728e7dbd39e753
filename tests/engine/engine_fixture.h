// Every engine test starts from a fresh headless engine and leaves none behind.
#pragma once
#include <gtest/gtest.h>

#include "qx/qx.h"

namespace kelvo::test {

class HeadlessEngine : public ::testing::Test {
protected:
    void SetUp() override {
        QX_SetWindow(nullptr);
        ASSERT_NE(QX_Init(640, 480), 0);
    }
    void TearDown() override {
        QX_SetFileCallback(nullptr);
        QX_Exit();
    }
};

}  // namespace kelvo::test
