// Script byte code as readable instructions: the opcode names with their
// operands, e.g. "S_WALKTOOBJECT actor=0 object=38 wait=1". Used by the world
// source, the checker and the dump.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "world/record_refs.h"
#include "world/script_code.h"

namespace kelvo {

enum class OperandType { Int, Float, Small };

struct OperandSpec {
    const char* name;
    OperandType type;
    int at;                   // byte offset from the opcode
    Ref ref;                  // what the value refers to; Ref::None for plain values
    bool jumpTarget = false;  // an instruction number of the same script
};

struct OpcodeSpec {
    const char* name;  // nullptr for an unknown opcode
    int length;
    std::vector<OperandSpec> operands;  // in byte order; the last byte is always covered
};

const OpcodeSpec& OpcodeInfo(ScriptKind kind, int opcode);
// The opcode with this name, or 0.
int OpcodeByName(ScriptKind kind, std::string_view name);

// One instruction as text. Operand values that refer to another table are given
// to `name` (which may return a label, or an empty string to keep the number).
// An operand whose characters are not the canonical form of its value is shown
// as its raw characters in quotes, so that assembling gives the same bytes.
using RefNamer = std::function<std::string(Ref, int)>;
std::string DisassembleInstruction(ScriptKind kind, std::string_view code, int pos, const RefNamer& name);

// Resolves a value token (a number, a label or a quoted text) of an operand.
// Returns false with `error` set when the token names nothing.
using RefResolver = std::function<bool(Ref, const std::string& token, int& value, std::string& error)>;

// Assembles one instruction line ("NAME key=value ..."); operands not given are 0.
// Returns false with `error` set.
bool AssembleInstruction(ScriptKind kind, std::string_view line, const RefResolver& resolve, std::string& out,
                         std::string& error);

}  // namespace kelvo
