/*
 * Turns the bytes of one instruction into named fields. The opcode selects a row of the opcode
 * table, each operand there gives an offset, a type and a name, and the name alone decides which
 * field gets the value. The names are therefore a contract with the table: an integer operand
 * renamed there without a change here ends up in Arg or Name2 with no error.
 */
#include "behaviour/object_scripts_decode.h"

#include <cstdint>
#include <string_view>

#include "world/script_assembly.h"

namespace kelvo {

int DecodeOperands(ScriptKind kind, std::string_view code, int pos, ScriptOperands& out) {
    // Returns 0 for a position outside the code and leaves `out` untouched.
    if (pos < 0 || static_cast<size_t>(pos) >= code.size()) return 0;
    // The cast keeps opcodes above 127 from turning negative where char is signed.
    const int opcode = static_cast<uint8_t>(code[static_cast<size_t>(pos)]);
    const OpcodeSpec& info = OpcodeInfo(kind, opcode);
    if (!info.name) return opcode;
    for (const OperandSpec& operand : info.operands) {
        // Offsets count from the start of the instruction: at position 10 in 14 bytes of code, an
        // operand at offset 5 would begin at 15, so reading stops. Operands already read are kept
        // and the rest hold the caller's cleared values.
        if (pos + operand.at >= static_cast<int>(code.size())) break;  // a last instruction cut short
        const std::string_view name = operand.name;
        // A float with a name not listed here is dropped; it does not fall through to Arg.
        if (operand.type == OperandType::Float) {
            const float value = OperandFloat(code, pos, operand.at);
            if (name == "x")
                out.Pos3[0] = value;
            else if (name == "y")
                out.Pos3[1] = value;
            else if (name == "z")
                out.Pos3[2] = value;
            else if (name == "heading")
                out.HeadingArg = value;
            continue;
        }
        const int value = operand.type == OperandType::Small ? OperandSmall(code, pos, operand.at)
                                                             : OperandInt(code, pos, operand.at);
        if (name == "speech")
            out.Speech = value;
        else if (name == "object")
            out.ObjectArg = value;
        else if (name == "actor")
            out.Actor = value;
        else if (name == "anim")
            out.Anim = value;
        else if (name == "room")
            out.RoomArg = value;
        else if (name == "group")
            out.Group = value;
        else if (name == "mode")
            out.Mode = value;
        else if (name == "count")
            out.Count = value;
        else if (name == "range")
            out.Range = value;
        else if (name == "class")
            out.Class = value;
        else if (name == "sound")
            out.SoundArg = value;
        else if (name == "flag")
            out.Flag = value;
        else if (name == "wait")
            out.Wait = value;
        else if (name == "name1")
            out.Name1 = value;
        else if (name == "name2")
            out.Name2 = value;
        else if (name == "target")
            out.Target = value;
        else if (name == "cond")
            out.Cond = value;
        else if (name == "scene")
            out.Scene = value;
        else if (name == "var")
            out.VarSlot = value;
        else if (name == "list") {
            // The random-goto opcodes name a RndGotoList, S_WALKTOLIST an ObjectList.
            if (operand.ref == Ref::ObjectList)
                out.List = value;
            else
                out.GotoList = value;
        } else if (name != "unused") {
            // camera, light, area, trigger, exclusion, book, script, file, music,
            // effect, value, a, b: the first of them is the instruction's argument.
            if (name == "name" || name == "script" || name == "file" || name == "value2" || name == "b")
                out.Name2 = value;
            else
                out.Arg = value;
        }
    }
    return opcode;
}

}  // namespace kelvo
