// The program binds every call of the list by name from the built library;
// a call that is missing or not exported with C linkage stops it at start-up.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qx/qx.h"

namespace {

const std::vector<std::string> kCallNames = {
#define QX_FN(ret, name, params, args) #name,
#include "qx/qx_api.h"
#undef QX_FN
};

class Library : public ::testing::Test {
protected:
    void SetUp() override {
        handle_ = dlopen(KELVO_TEST_ENGINE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    void TearDown() override {
        if (handle_) dlclose(handle_);
    }
    void* handle_ = nullptr;
};

TEST_F(Library, ExportsEveryCallOfTheListAndReportsItsVersion) {
    for (const std::string& name : kCallNames) EXPECT_NE(dlsym(handle_, name.c_str()), nullptr) << name;
    auto version = reinterpret_cast<int (*)()>(dlsym(handle_, "QX_Version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), QX_ABI_VERSION);
}

TEST_F(Library, KeepsItsInsidesToItself) {
    // Only the C calls are visible; C++ names of the engine's parts are not.
    EXPECT_EQ(dlsym(handle_, "_ZN5kelvo2qx14MaterialNumberESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr);
}

TEST_F(Library, UnimplementedCallsAnswerWithTheirFailureValues) {
    auto init = reinterpret_cast<int (*)(int, int)>(dlsym(handle_, "QX_Init"));
    auto exit = reinterpret_cast<void (*)()>(dlsym(handle_, "QX_Exit"));
    auto floor = reinterpret_cast<float (*)(int, float, float, float)>(dlsym(handle_, "QX_GetFloor"));
    auto height = reinterpret_cast<float (*)(int, float, float)>(dlsym(handle_, "QX_GetYfromXZ"));
    auto load = reinterpret_cast<int (*)(int, const char*)>(dlsym(handle_, "QX_LoadObject"));
    ASSERT_TRUE(init && exit && floor && height && load);
    ASSERT_NE(init(640, 480), 0) << "headless: no window was given";
    EXPECT_EQ(floor(0, 1, 2, 3), QX_NO_FLOOR);
    EXPECT_EQ(height(0, 1, 3), QX_NO_FLOOR);
    EXPECT_EQ(load(1, "shadow.3df"), 0);
    exit();
}

}  // namespace
