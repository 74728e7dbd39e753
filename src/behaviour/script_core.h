// What the object and scene script interpreters share: the cursor of a running
// script and the step from one instruction to the next. Each kind of script
// brings its own opcode table (ScriptKind: the opcodes and their operands, see
// world/script_assembly.h) and a ScriptInterpreter: where its code is, whose
// actor an instruction without one acts on, what an opcode does when it
// becomes current, and what ends the script.
#pragma once
#include <string_view>

#include "behaviour/object_scripts_decode.h"
#include "world/script_code.h"

namespace kelvo {

// The cursor of a running script slot. The operand fields (ScriptOperands) are
// cleared before each instruction is decoded.
struct ScriptCursor : ScriptOperands {
    int Line = 0;  // current instruction, 1..LineMax
    int LineMax = 0;
    int Pos = 0;  // offset of the current instruction in the code
    int Opcode = 0;
    int ActorSlot = 0;  // actor slot of `Actor`, 0 when it is no character
    // What the current instruction waits for; each is true when there is nothing to wait for.
    bool AnimDone = true;
    bool SpeechDone = true;
    bool Signal = true;
    int WaitTimer = 0;
};

// One kind of script as the shared stepping sees it.
struct ScriptInterpreter {
    ScriptKind kind;
    // The code of the script running in slot psn.
    std::string_view (*code)(int psn);
    // The object an instruction acts on when it names no actor.
    int (*defaultActor)(int psn);
    // The instruction of slot psn became current: what its opcode does at once.
    void (*execute)(int psn);
    // The script of slot psn ran past its last instruction.
    void (*finish)(int psn);
};

// Moves the cursor of slot psn to its next instruction: the operands and the
// waits are cleared; past the last instruction the script finishes, otherwise
// the instruction is decoded, its actor resolved and its opcode executed.
void StepScript(const ScriptInterpreter& interpreter, ScriptCursor& cursor, int psn);

}  // namespace kelvo
