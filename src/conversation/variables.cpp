/*
 * Keeps the table of named conversation variables and translates text in both directions.
 * SetupSubstituteVars has to fill the table before names can be found. RecogniseVariables then
 * turns values in a sentence into names for matching, and SubstituteVariables turns names into
 * values. Substitution and LabelVariableValue read through ValueForUse, which makes the random
 * number, the random name and the drone line anew at each use. The drone line is built from
 * DroneStatus, which the drift and service functions change.
 */
#include "conversation/variables.h"

#include <cctype>
#include <cstdio>

#include "core/random.h"

namespace kelvo {
namespace {

struct VariableDefault {
    const char* Name;
    const char* Text;
    // Whether RecogniseVariables may replace this value by the name when it occurs in a sentence.
    bool Recognise;
};

// Records 1..35 in table order; "" where the value is made or set later.
constexpr VariableDefault kDefaults[C_VARIABLEMAX] = {
    {"_NAME", "Kelvo", true},
    {"_RNDNR", "", true},
    {"_LASTNAME", "Morv", true},
    {"_YOURNAME", "Visitor", true},
    {"_COLOR", "", true},
    {"_DRONEDOING", "Working", true},
    {"_MOVIE", "Star Wars", true},
    {"_SUBVAR", "", false},
    {"_DOING", "I'm talking to you!", false},
    {"_FEELING", "I feel happy", false},
    {"_RNDNAME", "", false},
    {"_SETVAR", "", false},
    {"_TOWN", "Cinder Flats", true},
    {"_JOB", "Observer", true},
    {"_PETNAME", "Pibbs", true},
    {"_DALMODOING", "Talking to you", true},
    {"_PETSPECIES", "skiv", true},
    {"_COWSPECIES", "plodderhorn", true},
    {"_DAY", "", true},
    {"_MONTH", "", false},
    {"_YEAR", "", false},
    {"_TIME", "", false},
    {"_DATE", "", false},
    {"_GIRLFRIEND", "Noma", true},
    {"_YOURMATENAME", "", true},
    {"_PLANET", "Veltis", true},
    {"_SPORT", "skelling", true},
    {"_DRONENAME", "Rollo", true},
    {"_GRAMPADOING", "I'm visiting my grandson", true},
    {"_PILOTNAME", "Dalmo", true},
    {"_DRONESTATUS", "", false},
    {"_YOURCOLOR", "blue", true},
    {"_YOURPETNAME", "Fido", true},
    {"_AGE", "18", true},
    {"_YOURAGE", "20", true},
};

// Place of "_COLOR" in kDefaults, counted from 1; it has to move if the row does.
constexpr int kColourVar = 5;
constexpr const char* kColours[] = {"red",    "blue",  "green", "yellow", "orange", "magenta",
                                    "purple", "cyan",  "mauve", "pink",   "salmon", "white",
                                    "black",  "brown", "tan",   "silver", "lemon",  "lime"};
// DroneStatusLine accepts indexes 0 to 4 and DriftDroneStatus draws from five, so both have to
// change with the length of this list.
constexpr const char* kConditions[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};

constexpr const char* kNameStarts[] = {"Arr", "Az", "B",  "Br", "Bl", "C",  "Ch", "D",  "Dr", "Ed",
                                       "F",   "Fr", "G",  "Gr", "H",  "J",  "K",  "Kr", "L",  "M",
                                       "N",   "P",  "Qu", "R",  "S",  "Sn", "T",  "Tr", "Wr", "Z"};
constexpr const char* kNameVowels[] = {"a", "e", "i", "o", "u", "ow", "oo", "ee", "aa"};
constexpr const char* kNameEndings[] = {"ber", "ckan", "din", "fern", "fenn", "god",  "han",  "jun", "juun", "jin",
                                        "kon", "lan",  "lok", "len",  "mon",  "mun",  "muun", "non", "no",   "pen",
                                        "ru",  "rid",  "sin", "ster", "son",  "tusk", "tell", "van", "ven",  "ver",
                                        "wen", "win",  "yoo", "yer",  "yu",   "zick", "zen"};

template <size_t N>
const char* Pick(const char* const (&list)[N]) {
    // Counts on Rnd(n) giving 1 to n: with the 18 colours a draw of 18 becomes index 17, "lime".
    return list[Rnd(static_cast<int>(N)) - 1];
}

// Digits do not belong to a name, so "_NAME2" is read as "_NAME" followed by "2".
bool IsNameChar(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// Digits count here so that a value such as "18" can be recognised. The apostrophe counts too, so
// "pibbs's" is one word and does not equal "Pibbs".
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '\'';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string Cut(std::string text) {
    if (text.size() > C_TEXTMAX) text.resize(C_TEXTMAX);
    return text;
}

// The value of record k at the moment it is used: the generated ones are new
// every time.
const std::string& ValueForUse(int k) {
    if (k == VAR_RNDNR) SetReplaceText(k, std::to_string(Rnd(100)));
    if (k == VAR_RNDNAME) SetReplaceText(k, RandomName());
    if (k == VAR_DRONESTATUS) SetReplaceText(k, DroneStatusLine());
    return Variable[static_cast<size_t>(k)].ReplaceText;
}

// One pass of the recognition; true when it changed the text.
bool RecognisePass(std::string& text) {
    bool changed = false;
    // Records work in table order on the text the earlier ones left, so when two hold the same
    // value the first takes it.
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        const VariableRecord& var = Variable[static_cast<size_t>(k)];
        if (!var.Recognise || var.ReplaceText.empty()) continue;
        const std::string& value = var.ReplaceText;
        if (value.find(' ') == std::string::npos) {
            std::string out;
            size_t i = 0;
            bool replaced = false;
            while (i < text.size()) {
                // Each round takes one word and the character after it; at a separator the word is
                // empty and only the separator is copied. "hi pibbs" gives "hi" and the blank,
                // then "_PETNAME".
                size_t end = i;
                while (end < text.size() && IsWordChar(text[end])) ++end;
                const std::string_view token(text.data() + i, end - i);
                if (!token.empty() && SameIgnoringCase(token, value)) {
                    out += var.VarName;
                    replaced = true;
                } else {
                    out += token;
                }
                if (end < text.size()) out += text[end];
                i = end + 1;
            }
            if (replaced) {
                text = Cut(out);
                changed = true;
            }
        } else {
            // A value with a blank can never equal a single word, so its lower-case form is
            // searched for as a piece of the text. In "i like cinder flats" it is found at 7, and
            // the 12 characters from there become "_TOWN". One occurrence is replaced per pass;
            // the next pass finds another.
            const size_t at = text.find(LowerText(value));
            if (at != std::string::npos) {
                text = Cut(text.substr(0, at) + var.VarName + text.substr(at + value.size()));
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace

void SetupSubstituteVars() {
    // Empties everything first, so that marks such as UserSet do not outlast a new setup.
    TheVariables.Records = {};
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        VariableRecord& var = Variable[static_cast<size_t>(k)];
        // Records count from 1 and the defaults from 0; record 0 has no default.
        const VariableDefault& d = kDefaults[k - 1];
        var.VarName = d.Name;
        var.ReplaceText = d.Text;
        var.Recognise = d.Recognise;
    }
    SetReplaceText(VAR_RNDNR, std::to_string(Rnd(100)));
    SetReplaceText(kColourVar, Pick(kColours));
    SetReplaceText(VAR_RNDNAME, RandomName());
    SetReplaceText(VAR_DRONESTATUS, DroneStatusLine());
}

void InitDroneStatus() {
    // The stored text of _DRONESTATUS is not rebuilt here; ValueForUse does that when it is next
    // used.
    DroneStatus = DroneStatusData{};
}

void SetReplaceText(int var, std::string_view text) {
    // Index 0 is let through on purpose of the callers' convention: FindVariable gives 0 for an
    // unknown name, and a write there lands in a record that no name search reaches. Other indexes
    // outside the table are ignored.
    if (var < 0 || var > C_VARIABLEMAX) return;
    Variable[static_cast<size_t>(var)].ReplaceText = Cut(std::string(text));
}

// Ignores letter case, unlike ExactVariable, and gives 0 when no record has the name.
int FindVariable(std::string_view name) {
    for (int k = 1; k <= C_VARIABLEMAX; ++k)
        if (SameIgnoringCase(Variable[static_cast<size_t>(k)].VarName, name)) return k;
    return 0;
}

int ExactVariable(std::string_view name) {
    for (int k = 1; k <= C_VARIABLEMAX; ++k)
        if (!name.empty() && Variable[static_cast<size_t>(k)].VarName == name) return k;
    return 0;
}

namespace {

// Values may name variables themselves (an activity's text "playing with
// _PETNAME" becomes "_DOING"); those are replaced too, two levels deep at most
// so that values naming each other cannot recurse.
constexpr int kNestedValues = 2;

// The outer text is depth 0, its values depth 1 and the values inside those depth 2. A name found
// at depth 2 is still replaced, but its value goes in as it is.
std::string SubstituteAt(std::string_view text, int depth) {
    std::string out;
    bool changed = false;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        const std::string_view token = text.substr(i, end - i);
        const int k = ExactVariable(token);
        if (k != 0) {
            // A copy, not a reference: a nested use of the same generated variable would store a
            // new text in the record while this one is being read.
            const std::string value = ValueForUse(k);
            out += depth < kNestedValues ? SubstituteAt(value, depth + 1) : value;
            changed = true;
        } else {
            out += token;
        }
        if (end < text.size()) out += text[end];
        i = end + 1;
    }
    // Only a changed text is cut; one without variable names comes back at its full length.
    return changed ? Cut(out) : std::string(text);
}

}  // namespace

std::string SubstituteVariables(std::string_view text) {
    return SubstituteAt(text, 0);
}

std::string RecogniseVariables(std::string_view text) {
    std::string out = Cut(std::string(text));
    // Each pass puts in a name where a value stood; a name is never a value
    // again, so the passes end. The bound only guards against a table whose
    // values contain each other's names.
    for (int pass = 0; pass < 64 && RecognisePass(out); ++pass) {
    }
    return out;
}

std::string RandomName() {
    // "Br", "oo" and "zick" give "BROOZICK". The first part has to be a std::string, because two
    // plain character pointers cannot be joined with +.
    std::string name = std::string(Pick(kNameStarts)) + Pick(kNameVowels) + Pick(kNameEndings);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string DroneStatusLine() {
    // Keeps the index inside kConditions; a value outside 0 to 4 is shown as "Alpha".
    const int c = DroneStatus.Condition >= 0 && DroneStatus.Condition <= 4 ? DroneStatus.Condition : 0;
    char line[256];
    std::snprintf(line, sizeof line, "QT7 Drone: V%2.2f  Condition: %s  Energy: %d%c  Memory: %d%c Full",
                  static_cast<double>(DroneStatus.Version), kConditions[c], DroneStatus.Energy, '%', DroneStatus.Memory,
                  '%');
    return line;
}

void DriftDroneStatus() {
    // Loses one unit per call and stops at 5; only ServiceDroneStatus fills it again.
    if (DroneStatus.Energy > 5) --DroneStatus.Energy;
    // Draws of 4 and 5, two in five, change memory and condition. Memory then goes up on a second
    // draw of 6 to 10 and down otherwise, one step at a time, and stops at 100 and at 10.
    if (Rnd(5) > 3) {
        if (Rnd(10) > 5) {
            if (DroneStatus.Memory < 100) ++DroneStatus.Memory;
        } else if (DroneStatus.Memory > 10) {
            --DroneStatus.Memory;
        }
        DroneStatus.Condition = Rnd(5) - 1;
    }
}

// Memory and Version are left as they are.
void ServiceDroneStatus() {
    DroneStatus.Energy = 100;
    DroneStatus.Condition = 0;
}

std::string ConversationVariables::VariableText(int var) const {
    // Gives the stored text without making a new one, unlike ValueForUse, and an empty string for
    // an index outside the table.
    return var >= 0 && var <= C_VARIABLEMAX ? Variable[static_cast<size_t>(var)].ReplaceText : std::string();
}

void ConversationVariables::SetVariableText(int var, std::string_view text) {
    SetReplaceText(var, text);
}

ConversationVariables& TheConversationVariables() {
    static ConversationVariables instance;
    return instance;
}

const char* LabelVariableValue(const char* name) {
    if (!name) return nullptr;
    const int k = ExactVariable(name);
    // The pointer leads into the table and holds only until that record's text is set again, which
    // for a generated variable is its next use. A null pointer means an unknown name, as distinct
    // from a variable whose value is empty.
    return k != 0 ? ValueForUse(k).c_str() : nullptr;
}

}  // namespace kelvo
