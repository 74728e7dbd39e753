/*
 * Decodes script byte code by walking it from byte 0 and adding the table length of the opcode
 * found at each stop. InstructionLength picks the table for the script kind; the line count, the
 * line offset and the validity check all rest on it, so a wrong length would shift every later
 * instruction. The operand readers take a position, such as one from LineOffset, cut out the
 * operand's characters and turn them into a value. Nothing is kept between calls.
 */
#include "world/script_code.h"

#include <array>

#include "world/value_io.h"

namespace kelvo {
namespace {

// The index is the opcode, and entry 0 is 0 so that opcode 0 counts as unknown.
constexpr std::array<int, C_OBJECTOPCODEMAX + 1> kObjectLengths = {0,  6,  7,  34, 34, 10, 34, 6,  6,  6, 7, 6, 7, 6, 6,
                                                                   10, 10, 10, 11, 14, 7,  6,  11, 10, 2, 2, 2, 6, 3};

constexpr std::array<int, C_SCENEOPCODEMAX + 1> kSceneLengths = {
    0, 6, 7, 34, 10, 34, 6, 6,  6, 6,  6,  6, 6, 6,  6, 6, 6, 11, 15, 3, 3, 6, 6, 2, 6,  6, 10, 30, 30, 3,
    3, 3, 6, 6,  6,  10, 6, 34, 3, 10, 10, 6, 6, 10, 7, 6, 6, 6,  2,  6, 3, 2, 6, 2, 10, 2, 6,  10, 10};

// The operand text: up to `width` characters from pos + at, stopping at the
// end of the code or at a zero byte.
std::string_view OperandText(std::string_view code, int pos, int at, int width) {
    if (pos < 0 || at < 0) return {};
    const size_t start = static_cast<size_t>(pos) + static_cast<size_t>(at);
    if (start >= code.size()) return {};
    std::string_view text = code.substr(start, static_cast<size_t>(width));
    const size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

}  // namespace

int InstructionLength(ScriptKind kind, int opcode) {
    if (kind == ScriptKind::Object) return opcode >= 0 && opcode <= C_OBJECTOPCODEMAX ? kObjectLengths[opcode] : 0;
    return opcode >= 0 && opcode <= C_SCENEOPCODEMAX ? kSceneLengths[opcode] : 0;
}

int LineMax(ScriptKind kind, std::string_view code) {
    int lines = 0;
    size_t pos = 0;
    while (pos < code.size()) {
        const int length = InstructionLength(kind, static_cast<uint8_t>(code[pos]));
        if (length == 0) break;
        // The step may pass the end, so an instruction cut short still counts: 4 bytes starting
        // with object opcode 1, of length 6, give 1 line.
        pos += static_cast<size_t>(length);
        ++lines;
    }
    return lines;
}

int LineMax(ScriptKind kind, const ScriptRecord& script) {
    return LineMax(
        kind,
        std::string_view(script.Code).substr(0, static_cast<size_t>(script.ByteCount > 0 ? script.ByteCount : 0)));
}

int LineOffset(ScriptKind kind, std::string_view code, int line) {
    if (line < 1) return -1;
    size_t pos = 0;
    for (int k = 1; pos < code.size(); ++k) {
        if (k == line) return static_cast<int>(pos);
        const int length = InstructionLength(kind, static_cast<uint8_t>(code[pos]));
        if (length == 0) return -1;
        pos += static_cast<size_t>(length);
    }
    return -1;
}

int OperandInt(std::string_view code, int pos, int at) {
    return ParseIntValue(OperandText(code, pos, at, 4));
}

float OperandFloat(std::string_view code, int pos, int at) {
    return ParseFloatValue(OperandText(code, pos, at, 8));
}

int OperandSmall(std::string_view code, int pos, int at) {
    const std::string_view text = OperandText(code, pos, at, 1);
    // Byte 5 reads as 4; an absent operand reads as 0, the same as byte 1.
    return text.empty() ? 0 : static_cast<uint8_t>(text[0]) - 1;
}

std::string_view CodeProblem(ScriptKind kind, std::string_view code, int* badOffset) {
    // The search covers operand bytes too, and a zero byte is reported even when an unknown opcode
    // comes before it.
    const size_t zero = code.find('\0');
    if (zero != std::string_view::npos) {
        if (badOffset) *badOffset = static_cast<int>(zero);
        return "code holds a zero byte";
    }
    size_t pos = 0;
    while (pos < code.size()) {
        const int length = InstructionLength(kind, static_cast<uint8_t>(code[pos]));
        if (length == 0) {
            if (badOffset) *badOffset = static_cast<int>(pos);
            return "unknown opcode";
        }
        pos += static_cast<size_t>(length);
    }
    return {};
}

}  // namespace kelvo
