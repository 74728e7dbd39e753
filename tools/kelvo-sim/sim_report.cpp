/*
 * Gathers figures about the characters while the simulation runs and formats them as text. Begin
 * records the starting places, AfterPass compares the live Actor table with the last places seen,
 * and SummaryJson writes out the totals. Begin has to come first, since AfterPass and SummaryJson
 * cover only the slots it created. MinuteLine needs no tallies: it reads the world tables as they
 * stand. Spoken lines are counted apart, in a vector that stays empty until SpeechLine is first
 * called.
 */
#include "sim_report.h"

#include <cmath>

#include "behaviour/actor_movement_stuck.h"
#include "behaviour/path_finding.h"
#include "world/actors.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo::sim {
namespace {

// A jump this long in one pass is a door or a reset, not walking.
constexpr double kLongestStep = 200.0;

// Room 0 stands for an actor slot without a valid object, so gaining or losing the object can
// count as a room change.
int RoomOf(const ActorRecord& actor) {
    return actor.Object >= 1 && actor.Object <= ObjectMax ? Object[actor.Object].Room : 0;
}

std::string NameOf(const ActorRecord& actor) {
    if (actor.Object < 1 || actor.Object > ObjectMax) return "?";
    const int name = Object[actor.Object].NameIndex;
    return name >= 0 && name < static_cast<int>(ObjectName.size()) ? ObjectName[name] : "?";
}

// Falls back to the script's number when it has no name; "-" means no valid script is set.
std::string ScriptOf(const ActorRecord& actor) {
    if (actor.Object < 1 || actor.Object > ObjectMax) return "-";
    const int script = Object[actor.Object].Script;
    if (script < 1 || script >= static_cast<int>(ObjectScript.size())) return "-";
    const std::string& name = ObjectScript[script].Name;
    return name.empty() ? std::to_string(script) : name;
}

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes get a backslash in front, so a"b becomes "a\"b". Control
        // characters are dropped, not escaped. The cast matters where char is signed: without it,
        // bytes from 0x80 up would be negative and be dropped as well, breaking accented names.
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The figures of a character's walks in the wander soak.
std::string WanderFields(const WanderTally& t) {
    // Has to agree with kPassMs in sim_run.cpp, where a pass is 33 ms; 100 stuck ticks are
    // reported as 3.3 seconds.
    constexpr double kTickSeconds = 0.033;
    return ", \"walks_started\": " + std::to_string(t.walksStarted) +
           ", \"walks_completed\": " + std::to_string(t.walksCompleted) +
           ", \"walks_given_up\": " + std::to_string(t.walksGivenUp) +
           ", \"walks_interrupted\": " + std::to_string(t.walksInterrupted) +
           ", \"no_path\": " + std::to_string(t.noPath) +
           ", \"longest_stuck_seconds\": " + Fixed(static_cast<double>(t.longestStuckTicks) * kTickSeconds, 1) +
           ", \"area_violations\": " + std::to_string(t.areaViolations) +
           ", \"farthest_off_area\": " + Fixed(t.farthestOff, 1);
}

}  // namespace

void SimReport::Begin() {
    // One slot more than there are actors, so actor numbers index it directly. Recording the real
    // places keeps the first pass from counting a walk from the origin or a change from room 0.
    tallies_.assign(static_cast<size_t>(ActorMax) + 1, ActorTally{});
    for (int a = 1; a <= ActorMax; ++a) {
        tallies_[a].lastRoom = RoomOf(Actor[a]);
        tallies_[a].lastX = Actor[a].X;
        tallies_[a].lastZ = Actor[a].Z;
    }
}

void SimReport::AfterPass() {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(tallies_.size()); ++a) {
        ActorTally& tally = tallies_[a];
        const ActorRecord& actor = Actor[a];
        const int room = RoomOf(actor);
        // Measured on the floor plane only; height does not count. A move from (0, 0) to (3, 4)
        // adds 5, one from (0, 0) to (300, 0) adds nothing because it reaches kLongestStep.
        const double step = std::hypot(actor.X - tally.lastX, actor.Z - tally.lastZ);
        if (room != tally.lastRoom) {
            ++tally.roomChanges;
        } else if (step < kLongestStep) {
            tally.distance += step;
        }
        // Updated even when the step was not counted, so the next pass measures from the far side
        // of the door.
        tally.lastRoom = room;
        tally.lastX = actor.X;
        tally.lastZ = actor.Z;
    }
}

std::string SimReport::MinuteLine(const std::string& clock) const {
    std::string line = clock;
    for (int a = 1; a <= ActorMax; ++a) {
        const ActorRecord& actor = Actor[a];
        std::string walk = "idle";
        // A WalkStep of 0 means no walk is under way. The second test keeps the index within the
        // slots that have a walk path.
        if (actor.WalkStep != 0 && a < C_WALKACTORS)
            walk = "walk " + std::to_string(actor.WalkStep) + "/" + std::to_string(WalkPathMax[a]);
        line += " | " + std::to_string(a) + " " + NameOf(actor) + " r" + std::to_string(RoomOf(actor)) + " (" +
                Fixed(actor.X, 0) + "," + Fixed(actor.Y, 0) + "," + Fixed(actor.Z, 0) + ") " + walk + " " +
                ScriptOf(actor);
    }
    return line;
}

std::string SimReport::SpeechLine(const std::string& clock, int objnr, const std::string& shown) {
    const int a = ActorIndexOf(objnr);
    // Sized on the first line said. SummaryJson takes a non-empty vector as the sign to add
    // "lines_said", so a run without speech omits the field.
    if (linesSaid_.size() < Actor.size()) linesSaid_.resize(Actor.size(), 0);
    if (a >= 1 && a < static_cast<int>(linesSaid_.size())) ++linesSaid_[a];
    // A speaker that is no known actor is shown as "?"; the line is still returned, but not
    // counted.
    const std::string speaker = a >= 1 && a < static_cast<int>(Actor.size()) ? NameOf(Actor[a]) : "?";
    return clock + " " + speaker + ": " + shown;
}

std::string SimReport::SummaryJson(long long ticks, double wallSeconds, const Wanderer* wanderer) const {
    // A wall time of zero gives a rate of 0.0, as a division would yield inf or nan, which JSON
    // cannot hold.
    std::string json = "{\n  \"ticks\": " + std::to_string(ticks) + ",\n  \"ticks_per_second\": " +
                       Fixed(wallSeconds > 0.0 ? static_cast<double>(ticks) / wallSeconds : 0.0, 1) +
                       ",\n  \"characters\": [";
    for (int a = 1; a <= ActorMax && a < static_cast<int>(tallies_.size()); ++a) {
        const ActorTally& tally = tallies_[a];
        const int recoveries = a < C_WALKACTORS ? StuckRecoveries[a] : 0;
        json += std::string(a > 1 ? "," : "") + "\n    {\"actor\": " + std::to_string(a) +
                ", \"name\": " + JsonText(NameOf(Actor[a])) + ", \"distance\": " + Fixed(tally.distance, 1) +
                ", \"room_changes\": " + std::to_string(tally.roomChanges) +
                ", \"stuck_recoveries\": " + std::to_string(recoveries);
        if (wanderer && a < static_cast<int>(wanderer->tallies().size())) json += WanderFields(wanderer->tallies()[a]);
        if (!linesSaid_.empty()) json += ", \"lines_said\": " + std::to_string(linesSaid_[a]);
        json += "}";
    }
    return json + "\n  ]\n}\n";
}

}  // namespace kelvo::sim
