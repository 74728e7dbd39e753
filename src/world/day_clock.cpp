/*
 * Turns the calendar time into the world's day phase, scheduler mask and day counts, and moves
 * objects through timed colour stages. LoadDataVal fills DayPhaseTable line by line, and PhaseOf
 * and PhaseLightColor read it, so it has to run before RefreshClock gives useful phases. InitTime
 * sets the time zone and the session's clock values, which RefreshClock later renews. The colour
 * stages run apart from the phases: they depend on each object's ColorIndex and ColorStamp, with
 * InitTimeRGB catching up in several steps and StageStep taking one at a time.
 */
#include "world/day_clock.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/run_state.h"
#include "host/clock.h"
#include "platform/bank.h"
#include "world/actors.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// "data.val" is read with a 255-byte buffer: at most 254 characters of a line;
// the rest of a longer line is read as a line of its own.
constexpr int kLineBuffer = 255;
// Low enough that the digit step in ReadWhole cannot overflow an int: a value below 100000000
// grows to at most 999999999.
constexpr int kHourLimit = 1000000000;

enum class Field { Start, End, R, G, B };

struct DataValKey {
    const char* text;
    int phase;
    Field field;
};

// A key must match the start of the line exactly, in case and spacing. No key is a prefix of
// another, so a line sets at most one field.
constexpr DataValKey kDataValKeys[] = {
    {"sunrise start =", PHASE_SUNRISE, Field::Start},
    {"sunrise end =", PHASE_SUNRISE, Field::End},
    {"sunrise r =", PHASE_SUNRISE, Field::R},
    {"sunrise g =", PHASE_SUNRISE, Field::G},
    {"sunrise b =", PHASE_SUNRISE, Field::B},
    {"day start =", PHASE_DAY, Field::Start},
    {"day end =", PHASE_DAY, Field::End},
    {"day r =", PHASE_DAY, Field::R},
    {"day g =", PHASE_DAY, Field::G},
    {"day b =", PHASE_DAY, Field::B},
    {"sunset start =", PHASE_SUNSET, Field::Start},
    {"sunset end =", PHASE_SUNSET, Field::End},
    {"sunset r =", PHASE_SUNSET, Field::R},
    {"sunset g =", PHASE_SUNSET, Field::G},
    {"sunset b =", PHASE_SUNSET, Field::B},
    {"night start =", PHASE_NIGHT, Field::Start},
    {"night end =", PHASE_NIGHT, Field::End},
    {"night r =", PHASE_NIGHT, Field::R},
    {"night g =", PHASE_NIGHT, Field::G},
    {"night b =", PHASE_NIGHT, Field::B},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The whole number at p (0 when p holds no digit), cut at kHourLimit.
int ReadWhole(const char* p) {
    int value = 0;
    // Once the cap is reached it stays, because the cap itself is above the threshold; further
    // digits are consumed without effect.
    for (; IsDigit(*p); ++p) value = value >= kHourLimit / 10 ? kHourLimit : value * 10 + (*p - '0');
    return value;
}

// The plain decimal number at p: digits, an optional fraction and an optional
// exponent. A letter, and every text that is not such a number, reads as 0.
float ReadDecimal(const char* p) {
    const char* end = p;
    while (IsDigit(*end)) ++end;
    if (*end == '.') {
        ++end;
        while (IsDigit(*end)) ++end;
    }
    // An exponent counts only when a digit follows it, so "2e" reads as 2 and "2e1" as 20.
    if ((*end == 'e' || *end == 'E') && end != p) {
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (IsDigit(*exponent)) {
            end = exponent;
            while (IsDigit(*end)) ++end;
        }
    }
    float value = 0.0f;
    // The range ends where the scan above stopped, so words such as "inf" give an empty range and
    // read as 0, as does a number out of float range.
    if (std::from_chars(p, end, value).ec != std::errc()) return 0.0f;
    return value;
}

void StripLineEnd(char* line) {
    std::size_t length = std::strlen(line);
    // The line feed goes first, since the carriage return of a CR LF pair is last only after that.
    if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
    if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
}

bool ValidStage(int stage) {
    // The upper bound is inclusive because ColorStageTable has C_COLORSTAGEMAX + 1 entries.
    return stage >= 0 && stage <= C_COLORSTAGEMAX;
}

// Also serves as the end condition of the loops over objects, which count up from 1 until it
// fails.
bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

ModelRecord* ModelOf(int objnr) {
    const int m = ModelOfObject(objnr);
    return (m >= 1 && m < static_cast<int>(Model.size())) ? &Model[m] : nullptr;
}

void SetCurrentColor(ModelRecord& model, const ColorStage& c) {
    model.CurrentR = c.R;
    model.CurrentG = c.G;
    model.CurrentB = c.B;
}

void SetOwnColor(ModelRecord& model, const ColorStage& c) {
    model.R = c.R;
    model.G = c.G;
    model.B = c.B;
}

// Minutes the object has spent in its stage; an unstamped object is stamped now.
long long MinutesInStage(ObjectRecord& object, std::time_t now) {
    if (object.ColorStamp == 0) {
        object.ColorStamp = now;
        return 0;
    }
    // Division drops part minutes: 119 seconds count as 1.
    return static_cast<long long>(now - object.ColorStamp) / 60;
}

}  // namespace

void ApplyDataValLine(const char* line) {
    if (!line) return;
    for (const DataValKey& key : kDataValKeys) {
        const std::size_t length = std::strlen(key.text);
        if (std::strncmp(line, key.text, length) != 0) continue;
        // The number starts at the first letter or digit from the "=" on, so a
        // sign or a leading decimal point is passed over.
        const char* p = line + length - 1;
        while (*p && !IsLetterOrDigit(*p)) ++p;
        DayPhaseEntry& entry = DayPhaseTable[key.phase];
        switch (key.field) {
            case Field::Start:
                entry.Start = ReadWhole(p);
                break;
            case Field::End:
                entry.End = ReadWhole(p);
                break;
            case Field::R:
                entry.R = ReadDecimal(p);
                break;
            case Field::G:
                entry.G = ReadDecimal(p);
                break;
            case Field::B:
                entry.B = ReadDecimal(p);
                break;
        }
    }
}

void LoadDataVal() {
    // Cleared before the file is opened, so a missing file leaves zeros instead of values from an
    // earlier load.
    DayPhaseTable = {};
    const char* name = UseBank ? BankExtract(FirstBank, "data.val") : "data.val";
    std::FILE* file = std::fopen(name, "rb");
    if (!file) return;
    char line[kLineBuffer];
    while (std::fgets(line, sizeof line, file)) {
        StripLineEnd(line);
        ApplyDataValLine(line);
    }
    std::fclose(file);
}

int PhaseOf(const std::tm& tm) {
    const int h = tm.tm_hour;
    // End is exclusive, and a range that wraps past midnight matches no hour. Where phases
    // overlap, the first one tested below wins.
    auto within = [h](const DayPhaseEntry& p) { return p.Start <= h && h <= p.End - 1; };
    if (within(DayPhaseTable[PHASE_SUNRISE])) return PHASE_SUNRISE;
    if (within(DayPhaseTable[PHASE_DAY])) return PHASE_DAY;
    if (within(DayPhaseTable[PHASE_SUNSET])) return PHASE_SUNSET;
    // Between the end of the night and the start of the next night but in no
    // daytime phase: a gap in the table, which counts as sunrise.
    const DayPhaseEntry& night = DayPhaseTable[PHASE_NIGHT];
    // With a night from 21 to 5, an unclaimed hour 12 becomes sunrise, while 23 and 3 fall through
    // to night. An all-zero table makes every hour night.
    if (h < night.Start && h >= night.End) return PHASE_SUNRISE;
    return PHASE_NIGHT;
}

// Each span of hours has a bit of its own, so a set of spans can be tested with one mask; 23 to 5
// is the remaining 32.
int TimeMaskOf(const std::tm& tm) {
    const int h = tm.tm_hour;
    if (h >= 6 && h <= 11) return 1;
    if (h >= 12 && h <= 13) return 2;
    if (h >= 14 && h <= 17) return 4;
    if (h == 18) return 8;
    if (h >= 19 && h <= 22) return 16;
    return 32;
}

void InitTime() {
    // Every local time of the world is Pacific time, wherever the machine is.
    win::UseWorldTimeZone();
    // Taken after the time zone is set, because LocalTime below depends on it.
    StartTime = win::CalendarTime();
    NowTm = win::LocalTime(StartTime);
    // Zero marks a first run, so FirstRunTime and LastQuitTime must hold their saved values before
    // this call.
    if (FirstRunTime == 0) {
        FirstRunTime = StartTime;
        HoursAway = 0;
        DayNr = 0;
        for (int objnr = 1; ValidObject(objnr); ++objnr) {
            if (Object[objnr].ColorMode != 0) Object[objnr].ColorStamp = StartTime;
        }
    } else {
        HoursAway = HoursSinceLastQuit(StartTime);
        DayNr = DaysSinceFirstRun(StartTime);
    }
    TimeMask = TimeMaskOf(NowTm);
}

int DaysSinceFirstRun(std::time_t now) {
    // Counts full 24-hour spans, not midnights passed: 47 hours after the first run is still day
    // 1.
    return now > FirstRunTime ? static_cast<int>((now - FirstRunTime) / 86400) : 0;
}

int HoursSinceLastQuit(std::time_t now) {
    return now > LastQuitTime ? static_cast<int>((now - LastQuitTime) / 3600) : 0;
}

bool RefreshClock() {
    NowTm = win::LocalTime(win::CalendarTime());
    TimeMask = TimeMaskOf(NowTm);
    DayPhase = PhaseOf(NowTm);
    if (DayPhase == AppliedDayPhase) return false;
    // Recorded at once, so a change is reported by a single call; a caller that ignores the true
    // result is not told again.
    AppliedDayPhase = DayPhase;
    return true;
}

LightColor PhaseLightColor(int phase) {
    if (phase < PHASE_SUNRISE || phase > PHASE_NIGHT) return {1.0f, 1.0f, 1.0f};
    const DayPhaseEntry& entry = DayPhaseTable[phase];
    return {entry.R, entry.G, entry.B};
}

void InitTimeRGB() {
    const std::time_t now = win::CalendarTime();
    for (int objnr = 1; ValidObject(objnr); ++objnr) {
        ObjectRecord& object = Object[objnr];
        if (object.ColorMode != 1 || !ValidStage(object.ColorIndex)) continue;
        long long minutes = MinutesInStage(object, now);
        // The last stage is never left, whatever its Minutes. An object at stage 0 with 45 minutes
        // reaches stage 1 with 25 left, then stage 2 with 5, and stops there.
        while (object.ColorIndex < C_COLORSTAGEMAX && minutes >= ColorStageTable[object.ColorIndex].Minutes) {
            ++object.ColorIndex;
            const ColorStage& stage = ColorStageTable[object.ColorIndex];
            // The stage advances even when the object has no model to colour.
            if (ModelRecord* model = ModelOf(objnr)) {
                SetOwnColor(*model, stage);
                SetCurrentColor(*model, stage);
            }
            object.ColorStamp = now;
            minutes -= stage.Minutes;
        }
    }
}

void StageStep() {
    const std::time_t now = win::CalendarTime();
    for (int objnr = 1; ValidObject(objnr); ++objnr) {
        ObjectRecord& object = Object[objnr];
        if (object.ColorMode != 1 || !ValidStage(object.ColorIndex)) continue;
        const long long minutes = MinutesInStage(object, now);
        if (object.ColorIndex < C_COLORSTAGEMAX && minutes >= ColorStageTable[object.ColorIndex].Minutes) {
            ++object.ColorIndex;
            // Only the current colour changes here; the model's own R, G and B stay, unlike in
            // InitTimeRGB.
            if (ModelRecord* model = ModelOf(objnr)) SetCurrentColor(*model, ColorStageTable[object.ColorIndex]);
            // Restarting the stamp makes the next stage last its full time: an object 45 minutes
            // overdue moves one stage now and the next one 20 minutes later.
            object.ColorStamp = now;
        }
    }
}

void InitModelColors() {
    for (int m = 1; m <= ModelMax && m < static_cast<int>(Model.size()); ++m) {
        ModelRecord& model = Model[m];
        if (model.HasColor == 0) continue;
        const int owner = model.Owner;
        // An owner number that names no object fails the first check, so such a model falls back
        // to its own colour.
        if (ValidObject(owner) && Object[owner].ColorMode == 1 && ValidStage(Object[owner].ColorIndex)) {
            const ColorStage& stage = ColorStageTable[Object[owner].ColorIndex];
            SetOwnColor(model, stage);
            SetCurrentColor(model, stage);
        } else {
            // The trailing 0 only fills Minutes, which SetCurrentColor does not read.
            SetCurrentColor(model, {model.R, model.G, model.B, 0});
        }
    }
}

// The results are string literals: callers may keep the pointer and must not free it.
const char* PhaseMaterialFile(int phase) {
    switch (phase) {
        case PHASE_SUNRISE:
            return "morning.mad";
        case PHASE_SUNSET:
            return "sunset.mad";
        case PHASE_NIGHT:
            return "night.mad";
        default:
            return "day.mad";
    }
}

}  // namespace kelvo
