/*
 * Checks the table from virtual key codes to SDL scancodes, one test per row, and that a headless
 * engine reports keys as up. The table rows need no engine because they call ScancodeForVirtualKey
 * directly; only the QX_KeyDown test starts one.
 */
#include <gtest/gtest.h>

#include "case_names.h"
#include "engine_fixture.h"
#include "virtual_key_map.h"

namespace kelvo::qx {
namespace {

struct KeyCase {
    int virtualKey;
    SDL_Scancode scancode;
};

// GoogleTest finds this by argument type and prints it for a failing row in place of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "virtual key " << c.virtualKey;
}

class VirtualKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, MapToTheKeyInThatPlace) {
    EXPECT_EQ(ScancodeForVirtualKey(GetParam().virtualKey), GetParam().scancode)
        << "virtual key 0x" << std::hex << GetParam().virtualKey;
}

// The unknown rows probe the edges: 'a', since letters go by their capital's code, 0x7C just past
// F12, and zero, negative and very large values.
const KeyCase kKeyCases[] = {
    {'A', SDL_SCANCODE_A},       {'Z', SDL_SCANCODE_Z},         {'0', SDL_SCANCODE_0},
    {'1', SDL_SCANCODE_1},       {'9', SDL_SCANCODE_9},         {0x70, SDL_SCANCODE_F1},
    {0x7B, SDL_SCANCODE_F12},    {0x25, SDL_SCANCODE_LEFT},     {0x26, SDL_SCANCODE_UP},
    {0x27, SDL_SCANCODE_RIGHT},  {0x28, SDL_SCANCODE_DOWN},     {0x1B, SDL_SCANCODE_ESCAPE},
    {0x0D, SDL_SCANCODE_RETURN}, {0x20, SDL_SCANCODE_SPACE},    {0x08, SDL_SCANCODE_BACKSPACE},
    {0x21, SDL_SCANCODE_PAGEUP}, {0x22, SDL_SCANCODE_PAGEDOWN}, {0x24, SDL_SCANCODE_HOME},
    {0x23, SDL_SCANCODE_END},    {'a', SDL_SCANCODE_UNKNOWN},   {0x7C, SDL_SCANCODE_UNKNOWN},
    {0, SDL_SCANCODE_UNKNOWN},   {-1, SDL_SCANCODE_UNKNOWN},    {0x10000, SDL_SCANCODE_UNKNOWN},
};

INSTANTIATE_TEST_SUITE_P(Engine, VirtualKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return test::CaseName("vk " + std::to_string(info.param.virtualKey), info.index);
                         });

using HeadlessKeys = test::HeadlessEngine;

TEST_F(HeadlessKeys, NoKeyIsEverDown) {
    for (int key : {0x10, 0x11, int{'A'}, 0x1B, 0x70}) EXPECT_EQ(QX_KeyDown(key), 0) << key;
}

}  // namespace
}  // namespace kelvo::qx
