// The substitution variables ("_NAME", "_TOWN", "_TIME", ...): their table,
// replacing their names by their values in every line a character says, and
// turning typed values back into names so that a pattern can say "_TOWN".
// Also the small generators behind some of them (random names, the drone's
// status line) and the drone's status data.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/variable_service.h"

namespace kelvo {

inline constexpr int C_VARIABLEMAX = 35;  // records 1..35; record 0 is a scratch target
inline constexpr int C_VARNAMELEN = 29;   // characters of a name
inline constexpr int C_TEXTMAX = 255;     // characters of a value or of a working text

// Records addressed by number in the code; the order of the table is fixed.
enum VariableNr {
    VAR_NAME = 1,
    VAR_RNDNR = 2,
    VAR_YOURNAME = 4,
    VAR_SUBVAR = 8,
    VAR_DOING = 9,
    VAR_RNDNAME = 11,
    VAR_SETVAR = 12,
    VAR_TOWN = 13,
    VAR_DRONESTATUS = 31,
};

struct VariableRecord {
    std::string VarName;
    std::string ReplaceText;
    bool UserSet = false;    // the user gave it a value through a SETVAR entry
    bool Recognise = false;  // its value is turned back into its name in typed sentences
};

// The household drone's status, shown by "_DRONESTATUS" and drifting a little
// at every ten-minute clock update.
struct DroneStatusData {
    int Energy = 80;  // percent
    float Version = 1.3f;
    int Condition = 0;  // 0..4: Alpha .. Epsilon
    int Memory = 22;    // percent full
};

struct VariableTable {
    std::array<VariableRecord, C_VARIABLEMAX + 1> Records{};
    DroneStatusData Drone;
};

// The program's variables; a test assigns a fresh VariableTable{}.
inline VariableTable TheVariables;
inline auto& Variable = TheVariables.Records;
inline auto& DroneStatus = TheVariables.Drone;

// Fills the table with the names and starting values (colour chosen at random).
void SetupSubstituteVars();
// The drone's status as at a first start.
void InitDroneStatus();

// Sets a value, cut at 255 characters; numbers outside 0..35 are ignored.
void SetReplaceText(int var, std::string_view text);
// 1..35 for a name (letter case ignored), 0 when no record has it.
int FindVariable(std::string_view name);
// The first record whose name is exactly `name`, or 0.
int ExactVariable(std::string_view name);

// Every variable name in the text replaced by its value. A name is a whole
// run of letters and "_" ("_NAMES" is not "_NAME"), compared with letter case.
// "_RNDNR", "_RNDNAME" and "_DRONESTATUS" get a new value at every use.
std::string SubstituteVariables(std::string_view text);
// The values of recognisable variables in a typed sentence replaced by their
// names, until nothing more changes.
std::string RecogniseVariables(std::string_view text);

// An upper-case made-up name such as "BROOSTER".
std::string RandomName();
// "QT7 Drone: V1.30  Condition: Alpha  Energy: 80%  Memory: 22% Full".
std::string DroneStatusLine();
// The ten-minute drift: energy runs down to 5, memory wanders within 10..100,
// the condition changes now and then.
void DriftDroneStatus();
// Full energy, best condition.
void ServiceDroneStatus();

// The variables as the lower layers reach them (core/variable_service.h).
class ConversationVariables final : public VariableService {
public:
    std::string VariableText(int var) const override;
    void SetVariableText(int var, std::string_view text) override;
    void ServiceDrone() override { ServiceDroneStatus(); }
    void DriftDrone() override { DriftDroneStatus(); }
};
// The one instance start-up installs.
ConversationVariables& TheConversationVariables();

// The pointer label's lookup: the value of the variable named exactly `name`,
// or null.
const char* LabelVariableValue(const char* name);

}  // namespace kelvo
