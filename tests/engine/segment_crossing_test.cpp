/*
 * Checks QX_LineIntersect, which finds where two segments in the x/z plane cross, by running a
 * table of cases through one parameterised test and one further call with null outputs.
 */
#include <gtest/gtest.h>

#include "case_names.h"
#include "qx/qx.h"

namespace {

struct CrossingCase {
    const char* description;
    float a1x, a1z, a2x, a2z, b1x, b1z, b2x, b2z;
    bool crosses;
    // Read only when crosses is true; the other rows hold zeros.
    float x, z;
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << c.description;
}

class LineIntersect : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(LineIntersect, FindsTheCrossingOfTwoSegments) {
    const CrossingCase& c = GetParam();
    // No row crosses at -999, so an output left untouched can be recognised.
    float x = -999, z = -999;
    const int result = QX_LineIntersect(c.a1x, c.a1z, c.a2x, c.a2z, c.b1x, c.b1z, c.b2x, c.b2z, &x, &z);
    EXPECT_EQ(result != 0, c.crosses) << c.description;
    if (c.crosses) {
        EXPECT_NEAR(x, c.x, 1e-3f) << c.description;
        EXPECT_NEAR(z, c.z, 1e-3f) << c.description;
    } else {
        EXPECT_EQ(x, -999) << c.description << ": no crossing, nothing written";
    }
}

// Touching ends count as a crossing, while parallel, overlapping and zero-length segments do not,
// even where they share points: (3, 3) lies on the other segment.
const CrossingCase kCrossingCases[] = {
    {"an X", 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
    {"off-centre crossing", 0, 0, 4, 0, 1, -1, 1, 3, true, 1, 0},
    {"end on the other segment", 0, 0, 10, 0, 5, 0, 5, 7, true, 5, 0},
    {"ends meeting", 0, 0, 10, 0, 10, 0, 10, 10, true, 10, 0},
    {"the lines cross beyond the ends", 0, 0, 1, 1, 10, 0, 9, 1, false, 0, 0},
    {"one segment stops short", 0, 0, 4, 0, 5, -1, 5, 1, false, 0, 0},
    {"parallel", 0, 0, 10, 0, 0, 1, 10, 1, false, 0, 0},
    {"collinear and overlapping", 0, 0, 10, 0, 5, 0, 15, 0, false, 0, 0},
    {"zero length", 3, 3, 3, 3, 0, 0, 10, 10, false, 0, 0},
    {"world-sized coordinates", 5000, 5000, 5100, 5100, 5000, 5100, 5100, 5000, true, 5050, 5050},
};

INSTANTIATE_TEST_SUITE_P(Engine, LineIntersect, ::testing::ValuesIn(kCrossingCases), kelvo::test::DescribedCaseName());

TEST(LineIntersectOutput, NullOutputsAreAllowed) {
    // The return value alone must report the crossing.
    EXPECT_NE(QX_LineIntersect(0, 0, 10, 10, 0, 10, 10, 0, nullptr, nullptr), 0);
}

}  // namespace
