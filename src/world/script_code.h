// The byte code of object scripts and scene scripts: instruction lengths, line
// offsets and operand decoding. An instruction is an opcode byte followed by
// operands at fixed places: an integer is 4 characters of decimal text, a float
// 8 characters, a small number one byte holding value + 1.
#pragma once
#include <string_view>

#include "world/world_records.h"

namespace kelvo {

inline constexpr int C_OBJECTOPCODEMAX = 28;
inline constexpr int C_SCENEOPCODEMAX = 58;

enum class ScriptKind { Object, Scene };

// Length in bytes (opcode included) of an instruction; 0 for an unknown opcode.
int InstructionLength(ScriptKind kind, int opcode);

// Number of instructions: walking from byte 0 by instruction lengths while the
// position is below the byte count. A walk that meets an unknown opcode stops
// there (the loader never lets such code in).
int LineMax(ScriptKind kind, std::string_view code);
int LineMax(ScriptKind kind, const ScriptRecord& script);

// Byte position of instruction `line` (1-based), or -1 when there is no such line.
int LineOffset(ScriptKind kind, std::string_view code, int line);

// Operands of the instruction starting at `pos`, `at` bytes after the opcode.
// Bytes past the end of the code, or after a zero byte, read as absent: the
// operand then holds only the characters before them.
int OperandInt(std::string_view code, int pos, int at);
float OperandFloat(std::string_view code, int pos, int at);
int OperandSmall(std::string_view code, int pos, int at);

// Why code cannot be run, or an empty view when it can: a zero byte or an
// unknown opcode. A last instruction cut short by the byte count is allowed (its
// missing operands read as absent).
std::string_view CodeProblem(ScriptKind kind, std::string_view code, int* badOffset);

}  // namespace kelvo
