#include <gtest/gtest.h>

#include <string>

#include "world/script_code.h"

namespace kelvo {
namespace {

TEST(ScriptCode, InstructionLengthsOfBothTables) {
    struct Case {
        ScriptKind kind;
        int opcode;
        int length;
    };
    const Case cases[] = {
        {ScriptKind::Object, 0, 0},  {ScriptKind::Object, 1, 6},   {ScriptKind::Object, 3, 34},
        {ScriptKind::Object, 5, 10}, {ScriptKind::Object, 18, 11}, {ScriptKind::Object, 19, 14},
        {ScriptKind::Object, 24, 2}, {ScriptKind::Object, 28, 3},  {ScriptKind::Object, 29, 0},
        {ScriptKind::Object, -1, 0}, {ScriptKind::Scene, 0, 0},    {ScriptKind::Scene, 3, 34},
        {ScriptKind::Scene, 4, 10},  {ScriptKind::Scene, 17, 11},  {ScriptKind::Scene, 18, 15},
        {ScriptKind::Scene, 23, 2},  {ScriptKind::Scene, 27, 30},  {ScriptKind::Scene, 28, 30},
        {ScriptKind::Scene, 37, 34}, {ScriptKind::Scene, 44, 7},   {ScriptKind::Scene, 51, 2},
        {ScriptKind::Scene, 58, 10}, {ScriptKind::Scene, 59, 0},   {ScriptKind::Scene, 255, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstructionLength(c.kind, c.opcode), c.length)
            << (c.kind == ScriptKind::Object ? "object " : "scene ") << c.opcode;
}

TEST(ScriptCode, LinesAreWalkedByInstructionLength) {
    // Object opcode 3 (34 bytes), then opcode 24 (2 bytes), then opcode 1 (6 bytes).
    const std::string code = std::string("\x03") + std::string(33, '1') + "\x18\x01" + "\x01   7\x01";
    EXPECT_EQ(LineMax(ScriptKind::Object, code), 3);
    EXPECT_EQ(LineOffset(ScriptKind::Object, code, 1), 0);
    EXPECT_EQ(LineOffset(ScriptKind::Object, code, 2), 34);
    EXPECT_EQ(LineOffset(ScriptKind::Object, code, 3), 36);
    EXPECT_EQ(LineOffset(ScriptKind::Object, code, 4), -1);
    EXPECT_EQ(LineOffset(ScriptKind::Object, code, 0), -1);
    EXPECT_EQ(LineMax(ScriptKind::Object, ""), 0);
    // A last instruction cut short still counts as a line.
    EXPECT_EQ(LineMax(ScriptKind::Object, code.substr(0, 37)), 3);
    // The same bytes as scene code: scene opcode 3 is 34 bytes too, but 24 is 6,
    // which runs past the first 36 bytes.
    EXPECT_EQ(LineMax(ScriptKind::Object, code.substr(0, 36)), 2);
    EXPECT_EQ(LineMax(ScriptKind::Scene, code.substr(0, 36)), 2);
    EXPECT_EQ(LineOffset(ScriptKind::Scene, code, 3), 40);
    // An unknown opcode stops the walk instead of looping on a zero length.
    EXPECT_EQ(LineMax(ScriptKind::Object, std::string("\x0B   1\x01\x63\x0B   1\x01")), 1);
}

TEST(ScriptCode, LineMaxOfARecordUsesItsByteCount) {
    ScriptRecord script;
    script.Code = "\x0B   1\x01\x0B   2\x01";
    script.ByteCount = 6;
    EXPECT_EQ(LineMax(ScriptKind::Object, script), 1);
    script.ByteCount = 0;
    EXPECT_EQ(LineMax(ScriptKind::Object, script), 0);
}

TEST(ScriptCode, OperandsDecodeTheirThreeEncodings) {
    // Scene opcode 3, T_WALKTO: actor int at 1, room int at 5, floats at 9, 17, 25, wait at 33.
    const std::string code = std::string("\x03") + "  12" + "  -3" + "  -1.500" + "1.25e2  " + "abc     " + "\x05";
    struct Case {
        int at;
        char encoding;  // i, f or s
        double value;
    };
    const Case cases[] = {
        {1, 'i', 12},
        {5, 'i', -3},
        {9, 'f', -1.5},
        {17, 'f', 125.0},
        {25, 'f', 0.0},
        {33, 's', 4},
        // Reading past the end gives nothing rather than bytes from elsewhere.
        {34, 's', 0},
        {34, 'i', 0},
        {30, 'i', 0},
    };
    for (const Case& c : cases) {
        switch (c.encoding) {
            case 'i':
                EXPECT_EQ(OperandInt(code, 0, c.at), c.value) << c.at;
                break;
            case 'f':
                EXPECT_FLOAT_EQ(OperandFloat(code, 0, c.at), static_cast<float>(c.value)) << c.at;
                break;
            default:
                EXPECT_EQ(OperandSmall(code, 0, c.at), c.value) << c.at;
                break;
        }
    }
    // An integer operand takes exactly 4 characters, even when digits follow.
    EXPECT_EQ(OperandInt("\x0B"
                         "12345",
                         0, 1),
              1234);
    // Small numbers hold value + 1: byte 255 is 254.
    EXPECT_EQ(OperandSmall("\x1C\xFF", 0, 1), 254);
    // An operand is cut at a zero byte, as the code is handled as text.
    const std::string withZero(
        "\x0B"
        "1\0"
        "99\x01",
        6);
    EXPECT_EQ(OperandInt(withZero, 0, 1), 1);
}

TEST(ScriptCode, CodeProblemsNameTheOffendingByte) {
    struct Case {
        ScriptKind kind;
        std::string code;
        const char* problem;
        int offset;
    };
    const Case cases[] = {
        {ScriptKind::Object, "\x0B   1\x01", "", -1},
        {ScriptKind::Object,
         std::string("\x0B  \0"
                     "1\x01",
                     6),
         "code holds a zero byte", 3},
        {ScriptKind::Object, "\x0B   1\x01\x1D", "unknown opcode", 6},
        {ScriptKind::Scene, "\x3A   1   2\x01\x3B", "unknown opcode", 10},
        {ScriptKind::Scene, "\x33\x01\x30", "", -1},  // a last instruction cut short is allowed
    };
    for (const Case& c : cases) {
        int offset = -1;
        EXPECT_EQ(CodeProblem(c.kind, c.code, &offset), c.problem) << c.code.size();
        EXPECT_EQ(offset, c.offset);
    }
}

}  // namespace
}  // namespace kelvo
