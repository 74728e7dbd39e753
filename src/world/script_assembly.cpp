/*
 * Converts single script instructions between their stored bytes and a readable line of the form
 * NAME operand=value. Two opcode tables, one for object scripts and one for scene scripts, drive
 * both directions: the opcode byte is the index into its table, and the entry gives the
 * instruction's length and the place and type of its operands. Numbers are stored as fixed-width
 * decimal text, small values as a single byte. Disassembly quotes number text that differs from
 * what the assembler would write, and assembly accepts such quoted characters, so unusual spacing
 * is not lost between the two.
 */
#include "world/script_assembly.h"

#include <cstdio>
#include <cstring>

#include "world/source_text.h"
#include "world/value_io.h"

namespace kelvo {
namespace {

using T = OperandType;

// An integer operand takes four characters. Offsets count from the opcode byte at 0, so the first
// operand sits at 1; `ref` tells which kind of record the number selects, for the namer and the
// resolver.
OperandSpec In(const char* name, int at, Ref ref = Ref::None) {
    return {name, T::Int, at, ref};
}
// A float operand takes eight characters, so whatever follows it starts at `at` + 8.
OperandSpec Fl(const char* name, int at) {
    return {name, T::Float, at, Ref::None};
}
// A small operand is one byte holding the value plus one.
OperandSpec Sm(const char* name, int at) {
    return {name, T::Small, at, Ref::None};
}
// The last field sets a jump target apart from a plain integer; the conversions below treat both
// alike.
OperandSpec Target(int at) {
    return {"target", T::Int, at, Ref::None, true};
}

// Opcodes still named by number (S_OPn, T_OPn) are decoded with the operands
// below, but their purpose is not known: the interpreters do nothing for them.
std::vector<OpcodeSpec> ObjectOpcodes() {
    const OperandSpec w5 = Sm("wait", 5), w9 = Sm("wait", 9), w1 = Sm("wait", 1);
    // Offsets have to follow the operand widths without gaps: opcode 1, two integers of 4, three
    // floats of 8 and the wait byte make 1 + 8 + 24 + 1 = 34, the length given for the opcodes
    // that share this list.
    const std::vector<OperandSpec> walkTo = {
        In("actor", 1, Ref::Object), In("room", 5, Ref::Room), Fl("x", 9), Fl("y", 17), Fl("z", 25), Sm("wait", 33)};
    // The position in this list is the opcode's number, so S_SAY is 1 and S_OP3 is 3. An entry
    // inserted or removed in the middle would renumber those after it and misread existing
    // scripts. Entry 0 has no name and stands for an unknown opcode.
    return {
        {nullptr, 0, {}},
        {"S_SAY", 6, {In("speech", 1, Ref::SpeechLine), w5}},
        {"S_SAYGROUP", 7, {In("group", 1, Ref::SpeechGroup), Sm("mode", 5), Sm("wait", 6)}},
        {"S_OP3",
         34,
         {In("object", 1, Ref::Object), Fl("x", 5), Fl("y", 13), Fl("z", 21), In("speech", 29, Ref::SpeechLine),
          Sm("wait", 33)}},
        {"S_WALKTO", 34, walkTo},
        {"S_WALKTOOBJECT", 10, {In("actor", 1, Ref::Object), In("object", 5, Ref::Object), w9}},
        {"S_OP6", 34, walkTo},
        {"S_SOUND", 6, {In("sound", 1, Ref::Sound), w5}},
        {"S_ANIM", 6, {In("anim", 1, Ref::AnimName), w5}},
        {"S_RUNSCENE", 6, {In("scene", 1, Ref::SceneScript), w5}},
        {"S_OP10", 7, {In("actor", 1, Ref::Object), w5, Sm("unused", 6)}},
        {"S_WAIT", 6, {In("count", 1), w5}},
        {"S_FREEZE", 7, {In("object", 1, Ref::Object), Sm("flag", 5), Sm("wait", 6)}},
        {"S_GOTO", 6, {Target(1), w5}},
        {"S_RNDGOTO", 6, {In("list", 1, Ref::RndGotoList), w5}},
        {"S_IFGOTO", 10, {In("cond", 1, Ref::Condition), Target(5), w9}},
        {"S_MATFRAME", 10, {In("name1", 1, Ref::FileName), In("name2", 5, Ref::FileName), w9}},
        {"S_RNDWAIT", 10, {In("count", 1), In("range", 5), w9}},
        {"S_WALKTORANDOM", 11, {In("actor", 1, Ref::Object), In("room", 5, Ref::Room), Sm("class", 9), Sm("wait", 10)}},
        {"S_TURN", 14, {In("actor", 1, Ref::Object), Fl("heading", 5), Sm("wait", 13)}},
        {"S_ROAM", 7, {In("actor", 1, Ref::Object), Sm("flag", 5), Sm("wait", 6)}},
        {"S_WALKTOFOLLOWED", 6, {In("actor", 1, Ref::Object), w5}},
        {"S_WALKTOLIST",
         11,
         {In("actor", 1, Ref::Object), In("list", 5, Ref::ObjectList), Sm("mode", 9), Sm("wait", 10)}},
        {"S_SETVARTEXT", 10, {In("var", 1), In("speech", 5, Ref::SpeechLine), w9}},
        {"S_WALKTONAMED", 2, {w1}},
        {"S_RESTORE", 2, {w1}},
        {"S_NEXTACTIVITY", 2, {w1}},
        {"S_GAMESTATE", 6, {In("cond", 1, Ref::Condition), w5}},
        {"S_KEEPFACE", 3, {Sm("flag", 1), Sm("wait", 2)}},
    };
}

// Builds the scene table, where lengths include the wait byte although the operand lists written
// below leave it out.
std::vector<OpcodeSpec> SceneOpcodes() {
    // In scene code the last byte of every instruction is the wait operand.
    auto op = [](const char* name, int length, std::vector<OperandSpec> operands) {
        // The list arrives by value, so adding the wait here does not alter the shared lists.
        // T_SAY has length 6, which puts its wait at offset 5.
        operands.push_back(Sm("wait", length - 1));
        return OpcodeSpec{name, length, operands};
    };
    const std::vector<OperandSpec> walkTo = {In("actor", 1, Ref::Object), In("room", 5, Ref::Room), Fl("x", 9),
                                             Fl("y", 17), Fl("z", 25)};
    // One integer and three floats after the opcode end at offset 28, leaving 29 for the wait byte
    // and giving length 30.
    const std::vector<OperandSpec> sparks = {In("value", 1), Fl("x", 5), Fl("y", 13), Fl("z", 21)};
    // A lone integer at offset 1 goes with length 6: one opcode byte, four characters and the
    // wait.
    auto one = [](const char* name, Ref ref = Ref::None) { return std::vector<OperandSpec>{In(name, 1, ref)}; };
    const std::vector<OperandSpec> flag = {Sm("flag", 1)};
    // As in the object table, position is opcode number: T_OP5 has to stay at index 5 and T_OP26
    // at index 26.
    return {
        {nullptr, 0, {}},
        op("T_SAY", 6, one("speech", Ref::SpeechLine)),
        op("T_SAYGROUP", 7, {In("group", 1, Ref::SpeechGroup), Sm("mode", 5)}),
        op("T_WALKTO", 34, walkTo),
        op("T_WALKTOOBJECT", 10, {In("actor", 1, Ref::Object), In("object", 5, Ref::Object)}),
        op("T_OP5", 34, walkTo),
        op("T_ANIM", 6, one("anim", Ref::AnimName)),
        op("T_TYPE2", 6, one("object", Ref::Object)),
        op("T_TYPE1", 6, one("object", Ref::Object)),
        op("T_DEACTIVATE", 6, one("object", Ref::Object)),
        op("T_ACTIVATE", 6, one("object", Ref::Object)),
        op("T_AREAOFF", 6, one("area", Ref::AreaBox)),
        op("T_AREAON", 6, one("area", Ref::AreaBox)),
        op("T_CAMTRIGOFF", 6, one("camera", Ref::CamTrigger)),
        op("T_CAMTRIGON", 6, one("camera", Ref::CamTrigger)),
        op("T_TRIGGEROFF", 6, one("trigger", Ref::SceneTrigger)),
        op("T_TRIGGERON", 6, one("trigger", Ref::SceneTrigger)),
        op("T_CAMERA", 11, {In("camera", 1, Ref::CamTrigger), In("unused", 5), Sm("flag", 9)}),
        op("T_LIGHT", 15, {In("light", 1, Ref::Light), In("room", 5, Ref::Room), In("unused", 9), Sm("flag", 13)}),
        op("T_CAMERAOFF", 3, flag),
        op("T_CUTSCENE", 3, flag),
        op("T_WAIT", 6, one("count")),
        op("T_HALT", 6, one("value")),
        op("T_GOTHROUGH", 2, {}),
        op("T_SOUND", 6, one("sound", Ref::Sound)),
        op("T_MUSIC", 6, one("music", Ref::Music)),
        op("T_OP26", 10, {In("a", 1), In("b", 5)}),
        op("T_SPARKS", 30, sparks),
        op("T_STOP", 30, sparks),
        op("T_CARRYLIGHT", 3, flag),
        op("T_OP30", 3, flag),
        op("T_OP31", 3, flag),
        op("T_EXCLUSIONOFF", 6, one("exclusion", Ref::Exclusion)),
        op("T_EXCLUSIONON", 6, one("exclusion", Ref::Exclusion)),
        op("T_BOOK", 6, one("book", Ref::FileName)),
        op("T_RENAME", 10, {In("object", 1, Ref::Object), In("name", 5, Ref::ObjectName)}),
        op("T_OP36", 6, one("value")),
        op("T_OP37", 34, {In("value", 1), Fl("x", 5), Fl("y", 13), Fl("z", 21), In("value2", 29)}),
        op("T_OP38", 3, flag),
        op("T_OBJSCRIPT", 10, {In("object", 1, Ref::Object), In("script", 5, Ref::ObjectScript)}),
        op("T_MATFRAME", 10, {In("name1", 1, Ref::FileName), In("name2", 5, Ref::FileName)}),
        op("T_GOTO", 6, {Target(1)}),
        op("T_RNDGOTO", 6, one("list", Ref::RndGotoList)),
        op("T_IFGOTO", 10, {In("cond", 1, Ref::Condition), Target(5)}),
        op("T_FREEZE", 7, {In("object", 1, Ref::Object), Sm("flag", 5)}),
        op("T_FOLLOW", 6, one("actor", Ref::Object)),
        op("T_PICTURE", 6, one("file", Ref::FileName)),
        op("T_WAITKEY", 6, one("count")),
        op("T_OP48", 2, {}),
        op("T_OP49", 6, one("anim", Ref::AnimName)),
        op("T_WEATHER", 3, flag),
        op("T_END", 2, {}),
        op("T_GAMESTATE", 6, one("cond", Ref::Condition)),
        op("T_WALKTOACTION", 2, {}),
        op("T_SETVARTEXT", 10, {In("var", 1), In("speech", 5, Ref::SpeechLine)}),
        op("T_OP55", 2, {}),
        op("T_EFFECT", 6, one("effect")),
        op("T_MODELANIM", 10, {In("object", 1, Ref::Object), In("anim", 5, Ref::AnimName)}),
        op("T_MODEL", 10, {In("object", 1, Ref::Object), In("file", 5, Ref::FileName)}),
    };
}

// Both tables are built on the first call and then kept, so references to their entries, such as
// those OpcodeInfo hands out, stay valid while the program runs.
const std::vector<OpcodeSpec>& Table(ScriptKind kind) {
    static const std::vector<OpcodeSpec> object = ObjectOpcodes();
    static const std::vector<OpcodeSpec> scene = SceneOpcodes();
    return kind == ScriptKind::Object ? object : scene;
}

// These widths must agree with the field widths in Canonical and with the offsets in the tables.
int Width(OperandType type) {
    return type == T::Int ? 4 : type == T::Float ? 8 : 1;
}

// The characters an operand value is written as.
std::string Canonical(OperandType type, double value) {
    char buffer[64];
    // The format pads on the left: 12 becomes two spaces and "12", and 1.5 becomes three spaces
    // and "1.500". The width is a minimum, so a large number comes out longer and has to be caught
    // by the caller.
    if (type == T::Int)
        std::snprintf(buffer, sizeof buffer, "%4d", static_cast<int>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%8.3f", value);
    return buffer;
}

}  // namespace

// An opcode outside the table yields entry 0, so callers recognise an unknown one by its null name
// instead of checking the range themselves.
const OpcodeSpec& OpcodeInfo(ScriptKind kind, int opcode) {
    const std::vector<OpcodeSpec>& table = Table(kind);
    if (opcode < 0 || opcode >= static_cast<int>(table.size())) return table[0];
    return table[static_cast<size_t>(opcode)];
}

int OpcodeByName(ScriptKind kind, std::string_view name) {
    const std::vector<OpcodeSpec>& table = Table(kind);
    // The search starts at 1 because entry 0 has a null name, which must not be compared as text;
    // that also leaves 0 free to mean "not found".
    for (size_t op = 1; op < table.size(); ++op)
        if (name == table[op].name) return static_cast<int>(op);
    return 0;
}

// Writes the instruction at `pos` as one line by walking its table entry's operands. A position
// outside the code gives an empty string, and a byte that is no known opcode gives "BYTE" with its
// value.
std::string DisassembleInstruction(ScriptKind kind, std::string_view code, int pos, const RefNamer& name) {
    if (pos < 0 || static_cast<size_t>(pos) >= code.size()) return {};
    const int opcode = static_cast<uint8_t>(code[static_cast<size_t>(pos)]);
    const OpcodeSpec& info = OpcodeInfo(kind, opcode);
    if (!info.name) return "BYTE " + std::to_string(opcode);
    std::string text = info.name;
    // substr shortens the view when the code ends early, which the loop relies on to notice
    // missing operands.
    const std::string_view instruction = code.substr(static_cast<size_t>(pos), static_cast<size_t>(info.length));
    for (const OperandSpec& operand : info.operands) {
        const size_t at = static_cast<size_t>(operand.at);
        if (at >= instruction.size()) break;  // a last instruction cut short
        const std::string_view raw = instruction.substr(at, static_cast<size_t>(Width(operand.type)));
        text += ' ';
        text += operand.name;
        text += '=';
        if (operand.type == T::Small) {
            // Undoes the stored offset of one: byte 1 is shown as 0 and byte 6 as 5.
            text += std::to_string(static_cast<uint8_t>(raw[0]) - 1);
            continue;
        }
        const double value =
            operand.type == T::Int ? OperandInt(code, pos, operand.at) : OperandFloat(code, pos, operand.at);
        // The number is shown only if formatting it again gives the same characters. A 5 stored
        // with its spaces after it instead of before would change on reassembly, so it is quoted;
        // an operand cut off by the end of the code is quoted as well.
        if (raw.size() != static_cast<size_t>(Width(operand.type)) || Canonical(operand.type, value) != raw) {
            text += QuoteSourceText(raw);
            continue;
        }
        // An empty label from the namer means there is no name for the record, and the plain
        // number is written instead.
        std::string label = operand.ref != Ref::None && name ? name(operand.ref, static_cast<int>(value)) : "";
        text += label.empty() ? FormatSourceNumber(operand.type == T::Int, value) : label;
    }
    return text;
}

// Builds the instruction in a local buffer that starts with default operands, then overwrites
// those the line names, in whatever order they come. `out` is appended to only at the end, so a
// rejected line leaves it as it was.
bool AssembleInstruction(ScriptKind kind, std::string_view line, const RefResolver& resolve, std::string& out,
                         std::string& error) {
    std::vector<SourceToken> tokens;
    if (!TokenizeSourceLine(line, tokens, error)) return false;
    if (tokens.empty() || tokens[0].kind != SourceToken::Word) {
        error = "an instruction starts with its opcode name";
        return false;
    }
    const int opcode = OpcodeByName(kind, tokens[0].text);
    if (opcode == 0) {
        error = "unknown " + std::string(kind == ScriptKind::Object ? "object" : "scene") + " script opcode '" +
                tokens[0].text + "'";
        return false;
    }
    const OpcodeSpec& info = OpcodeInfo(kind, opcode);
    std::string bytes(static_cast<size_t>(info.length), '\x01');  // small operands default to 0
    bytes[0] = static_cast<char>(opcode);
    // Integers and floats left out of the line need proper number text too, since the filler byte
    // is valid only for small operands; an integer becomes three spaces and "0".
    for (const OperandSpec& operand : info.operands)
        if (operand.type != T::Small)
            bytes.replace(static_cast<size_t>(operand.at), static_cast<size_t>(Width(operand.type)),
                          Canonical(operand.type, 0));
    // Runs parallel to the operand list, so that a second value for one operand is refused rather
    // than silently replacing the first.
    std::vector<bool> given(info.operands.size(), false);
    for (size_t t = 1; t < tokens.size(); ++t) {
        const SourceToken& token = tokens[t];
        // Each operand takes three tokens: name, equals sign and value. The size test comes first,
        // so the token at t + 1 is read only when it exists.
        if (token.kind != SourceToken::Word || t + 2 >= tokens.size() + 0 ||
            tokens[t + 1].kind != SourceToken::Equals) {
            error = "expected operand=value after " + std::string(info.name);
            return false;
        }
        const SourceToken& value = tokens[t + 2];
        // Together with the loop's own step this moves past all three tokens to the next operand
        // name.
        t += 2;
        size_t k = 0;
        while (k < info.operands.size() && token.text != info.operands[k].name) ++k;
        if (k == info.operands.size()) {
            error = std::string(info.name) + " has no operand '" + token.text + "'";
            return false;
        }
        if (given[k]) {
            error = "operand '" + token.text + "' given twice";
            return false;
        }
        given[k] = true;
        const OperandSpec& operand = info.operands[k];
        const size_t at = static_cast<size_t>(operand.at);
        const size_t width = static_cast<size_t>(Width(operand.type));
        // Integers with a reference are kept out of this branch, because their quoted text may be
        // a name to look up first.
        if (value.kind == SourceToken::String && operand.type != T::Small && operand.ref == Ref::None) {
            // Raw operand characters, as the disassembler shows non-canonical text.
            if (value.text.size() != width) {
                error = "raw operand '" + token.text + "' must hold exactly " + std::to_string(width) + " characters";
                return false;
            }
            bytes.replace(at, width, value.text);
            continue;
        }
        int number = 0;
        if (operand.type == T::Float) {
            double real = 0;
            if (value.kind == SourceToken::String) {
                if (value.text.size() != width) {
                    error = "raw operand '" + token.text + "' must hold exactly 8 characters";
                    return false;
                }
                bytes.replace(at, width, value.text);
                continue;
            }
            if (!ParseSourceNumber(value.text, real)) {
                error = "operand '" + token.text + "' needs a number, not '" + value.text + "'";
                return false;
            }
            const std::string text = Canonical(T::Float, real);
            // Eight characters hold -999.999 to 9999.999. A value of 12345.5 formats to nine
            // characters and is refused, as it would push every later operand out of place.
            if (text.size() != width) {
                error = "operand '" + token.text + "' value " + value.text + " does not fit in 8 characters";
                return false;
            }
            bytes.replace(at, width, text);
            continue;
        }
        if (value.kind == SourceToken::String && operand.type == T::Int && operand.ref != Ref::None) {
            // Either a text the reference resolves (a file name) or raw characters.
            if (!resolve || !resolve(operand.ref, value.text, number, error)) {
                if (value.text.size() != width) return false;
                // The failed lookup may have left a message, which must not remain once the line
                // is accepted.
                error.clear();
                bytes.replace(at, width, value.text);
                continue;
            }
        } else if (value.kind == SourceToken::Number) {
            double real = 0;
            // The comparison with the truncated value turns away fractions such as 1.5, which an
            // integer or small operand cannot hold.
            if (!ParseSourceNumber(value.text, real) || real != static_cast<int>(real)) {
                error = "operand '" + token.text + "' needs a whole number, not '" + value.text + "'";
                return false;
            }
            number = static_cast<int>(real);
        } else if (operand.ref != Ref::None && resolve) {
            // An unquoted word reaches the resolver only for operands with a reference; for others
            // it falls through to the error below.
            if (!resolve(operand.ref, value.kind == SourceToken::String ? value.text : value.text, number, error))
                return false;
        } else {
            error = "operand '" + token.text + "' needs a number, not '" + value.text + "'";
            return false;
        }
        if (operand.type == T::Small) {
            // The byte holds the value plus one, so 254 is stored as 255 and 255 would no longer
            // fit.
            if (number < 0 || number > 254) {
                error = "operand '" + token.text + "' must be 0..254";
                return false;
            }
            bytes[at] = static_cast<char>(number + 1);
            continue;
        }
        // The limits are what four characters can hold with the minus sign counted, so the
        // replacement below keeps the instruction's length unchanged.
        if (number < -999 || number > 9999) {
            error = "operand '" + token.text + "' value " + std::to_string(number) + " does not fit in 4 characters";
            return false;
        }
        bytes.replace(at, width, Canonical(T::Int, number));
    }
    out += bytes;
    return true;
}

}  // namespace kelvo
