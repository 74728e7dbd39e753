/*
 * Checks how key states in KeyState turn into one camera direction and one modifier. The tests
 * write straight into that shared array and then call ReadCameraKeys. A read can change the array,
 * because a released key is used up by it, so each case sets the whole keyboard again before its
 * first read.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/input_state.h"
#include "host/virtual_keys.h"
#include "session/camera_keys.h"

namespace kelvo {
namespace {

using namespace kelvo::win;

void ClearKeys() {
    for (int& k : KeyState) k = KEY_UP;
}

// Starts from a cleared keyboard so that keys of the previous case cannot combine with these; an
// empty list leaves every key up.
void Hold(std::initializer_list<int> keys) {
    ClearKeys();
    for (int vk : keys) KeyState[vk] = KEY_DOWN;
}

TEST(CameraKeys, ArrowsAndTheirCombinations) {
    struct Case {
        std::initializer_list<int> keys;
        int dir;
    };
    const Case cases[] = {
        {{}, CAMDIR_NONE},
        {{VK_LEFT}, CAMDIR_LEFT},
        {{VK_RIGHT}, CAMDIR_RIGHT},
        {{VK_UP}, CAMDIR_UP},
        {{VK_DOWN}, CAMDIR_DOWN},
        {{VK_LEFT, VK_UP}, CAMDIR_LEFT_UP},
        {{VK_RIGHT, VK_UP}, CAMDIR_RIGHT_UP},
        {{VK_LEFT, VK_DOWN}, CAMDIR_LEFT_DOWN},
        {{VK_RIGHT, VK_DOWN}, CAMDIR_RIGHT_DOWN},
        // Right is read after left, so both together count as right.
        {{VK_LEFT, VK_RIGHT}, CAMDIR_RIGHT},
        {{VK_LEFT, VK_RIGHT, VK_UP}, CAMDIR_RIGHT_UP},
        // Down is read after up and only combines with a side.
        {{VK_UP, VK_DOWN}, CAMDIR_DOWN},
    };
    for (const Case& c : cases) {
        Hold(c.keys);
        EXPECT_EQ(ReadCameraKeys().dir, c.dir) << "keys: " << c.keys.size();
    }
}

TEST(CameraKeys, LaterModifiersOverrideEarlierOnes) {
    struct Case {
        std::initializer_list<int> keys;
        int mod;
    };
    // The order of strength is control, shift, space, tab: the last of them that is held wins, so
    // all four together give CAMMOD_TAB.
    const Case cases[] = {
        {{VK_CONTROL}, CAMMOD_CONTROL},
        {{VK_LCONTROL}, CAMMOD_CONTROL},
        {{VK_SHIFT}, CAMMOD_SHIFT},
        {{VK_CONTROL, VK_SHIFT}, CAMMOD_SHIFT},
        {{VK_SHIFT, VK_SPACE}, CAMMOD_SPACE},
        {{VK_SPACE, VK_TAB}, CAMMOD_TAB},
        {{VK_CONTROL, VK_SHIFT, VK_SPACE, VK_TAB}, CAMMOD_TAB},
    };
    for (const Case& c : cases) {
        Hold(c.keys);
        EXPECT_EQ(ReadCameraKeys().mod, c.mod);
    }
}

TEST(CameraKeys, AReleasedKeyCountsOnceAndASpaceReleaseNotAtAll) {
    ClearKeys();
    KeyState[VK_LEFT] = KEY_RELEASED;
    KeyState[VK_SPACE] = KEY_RELEASED;
    // This read reports the left arrow and sets it to KEY_UP, so the second read finds no
    // direction.
    const CameraKeys first = ReadCameraKeys();
    EXPECT_EQ(first.dir, CAMDIR_LEFT);
    EXPECT_EQ(first.mod, CAMMOD_NONE);  // space counts only while held
    EXPECT_EQ(KeyState[VK_LEFT], KEY_UP);
    EXPECT_EQ(ReadCameraKeys().dir, CAMDIR_NONE);
}

}  // namespace
}  // namespace kelvo
