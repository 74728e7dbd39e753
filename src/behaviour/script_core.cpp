/*
 * Advances a script cursor by one instruction, using the callbacks of its script kind for the
 * code, default actor, execution and end.
 */
#include "behaviour/script_core.h"

#include "world/actors.h"

namespace kelvo {

void StepScript(const ScriptInterpreter& interpreter, ScriptCursor& cursor, int psn) {
    ++cursor.Line;
    // Assigning through the base reference resets the operands alone, so Line and LineMax survive
    // for the range check below.
    static_cast<ScriptOperands&>(cursor) = ScriptOperands{};
    cursor.AnimDone = cursor.SpeechDone = cursor.Signal = true;
    cursor.WaitTimer = 0;
    cursor.ActorSlot = 0;
    if (cursor.Line > cursor.LineMax || cursor.Line < 1) {
        interpreter.finish(psn);
        return;
    }
    const std::string_view code = interpreter.code(psn);
    cursor.Pos = LineOffset(interpreter.kind, code, cursor.Line);
    cursor.Opcode = DecodeOperands(interpreter.kind, code, cursor.Pos, cursor);
    if (cursor.Actor == 0) cursor.Actor = interpreter.defaultActor(psn);
    cursor.ActorSlot = ActorIndexOf(cursor.Actor);
    interpreter.execute(psn);
}

}  // namespace kelvo
