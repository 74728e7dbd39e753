// A scratch folder filled with the generator's files, and a headless engine.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_writer.h"
#include "qx/qx.h"
#include "scratch_dir.h"

namespace kelvo::test {

class GeneratedContent : public ::testing::Test {
protected:
    void SetUp() override {
        // No life sources: the geometry half must stand on its own.
        std::vector<std::string> failures;
        ASSERT_TRUE(content::WriteContent(".", "", failures)) << failures.front();
        QX_SetWindow(nullptr);
        ASSERT_NE(QX_Init(640, 480), 0);
    }
    void TearDown() override { QX_Exit(); }

    ScratchDir scratch_;
};

}  // namespace kelvo::test
