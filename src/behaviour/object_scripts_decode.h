// The operands of one script instruction, decoded by the operand names of the
// opcode tables (world/script_assembly.h), shared by object and scene scripts.
#pragma once
#include <array>

#include "world/script_code.h"

namespace kelvo {

struct ScriptOperands {
    int Speech = 0;
    int ObjectArg = 0;
    int Actor = 0;
    int Anim = 0;
    int RoomArg = 0;
    int Group = 0;
    int Mode = 0;
    int Count = 0;
    int Range = 0;
    int Class = 0;
    std::array<float, 3> Pos3 = {};
    float HeadingArg = 0.0f;
    int SoundArg = 0;
    int Flag = 0;
    int Wait = 0;
    int Name1 = 0;
    int Name2 = 0;
    int Target = 0;  // jump target instruction
    int GotoList = 0;
    int Cond = 0;
    int Scene = 0;
    int List = 0;
    int VarSlot = 0;
    // The one record number of the scene opcodes that act on a table entry
    // (area box, camera trigger, light, book, script, file, music, effect ...).
    int Arg = 0;
};

// Reads the operands of the instruction at `pos` of `code` into `out` (which
// the caller has cleared). An unknown opcode reads nothing. Returns the opcode.
int DecodeOperands(ScriptKind kind, std::string_view code, int pos, ScriptOperands& out);

}  // namespace kelvo
