/*
 * Checks the text of the loading bar and the hook that is told of opened files. The bar test runs
 * a table of step counts; the hook test counts calls made through FileCallback.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/progress.h"

namespace kelvo {
namespace {

struct BarCase {
    int step, expected, dollars;
};

TEST(LoadingBar, DollarsFollowTheShareOfStepsDone) {
    const BarCase cases[] = {
        {0, 627, 0}, {1, 627, 0}, {13, 627, 1}, {313, 627, 24}, {627, 627, 50}, {700, 627, 50}, {0, 0, 0}, {5, 0, 0},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << "/" << c.expected);
        // Fifty characters and the terminator.
        char bar[51];
        ProgressBarText(c.step, c.expected, bar);
        const std::string text = bar;
        ASSERT_EQ(text.size(), 50u);
        // The first character that is no dollar stands at the index equal to the dollar count: 313
        // * 50 / 627 is 24.96, so 24. A full bar has none, hence npos.
        EXPECT_EQ(text.find_first_not_of('$'), c.dollars == 50 ? std::string::npos : static_cast<size_t>(c.dollars));
        EXPECT_EQ(text.find_first_not_of("$*"), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvo

#include "core/run_state.h"
#include "platform/file_access.h"

namespace kelvo {
namespace {

int g_opened = 0;
void CountOpened() {
    ++g_opened;
}

TEST(LoadingBar, EveryFileTheEngineOpensReachesTheHook) {
    const bool useBank = UseBank;
    UseBank = false;
    SetFileOpenedHook(CountOpened);
    char result[260];
    FileCallback("shadow.3df", result, sizeof result);
    FileCallback("logo.jpg", result, sizeof result);
    SetFileOpenedHook(nullptr);
    // The hook is gone, so this name is resolved but not counted.
    FileCallback("bkg1.jpg", result, sizeof result);
    UseBank = useBank;
    EXPECT_EQ(g_opened, 2);
    EXPECT_STREQ(result, "bkg1.jpg");
}

}  // namespace
}  // namespace kelvo
