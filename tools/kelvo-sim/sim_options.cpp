/*
 * Turns the argument list of kelvo-sim into a SimOptions. ParseSimOptions walks the list once:
 * flags are settled on the spot, and the remaining options consume the argument after them. Values
 * are stored as they are read, so a repeated option keeps its last value, --walk collects its
 * orders, and after an error the options hold whatever came before it.
 */
#include "sim_options.h"

#include <charconv>
#include <ctime>

#include "host/clock.h"

namespace kelvo::sim {

const char kSimUsage[] =
    "usage: kelvo-sim [--game DIR] [--start \"YYYY-MM-DD HH:MM\"] [--minutes N] [--seed N]\n"
    "                 [--walk ACTOR:OBJECT]... [--wander] [--speech] [--help]\n"
    "Runs the world of a game folder without a window, on a virtual clock, and prints\n"
    "one line per simulated minute and a JSON summary at the end.\n"
    "  --game DIR           folder with kelvo.bnk (or the loose-file folder); default: here\n"
    "  --start TIME         island time the run starts at; default 2026-06-01 08:00\n"
    "  --minutes N          simulated minutes (1..10080); default 60\n"
    "  --seed N             seed of the random choices; default 1\n"
    "  --walk ACTOR:OBJECT  make a character walk to an object at the start (numbers or\n"
    "                       the beginning of the names); may be given more than once\n"
    "  --wander             soak: every character walks to random reachable objects, the\n"
    "                       walks are watched and the exit status is 1 when a character\n"
    "                       left the walkable areas or a walk stayed stuck for a minute\n"
    "  --speech             print every line a character says, as shown, with the island\n"
    "                       time and the speaker; the summary counts the lines said\n";

namespace {

// The whole text must be the number: "60x" fails because from_chars stops before the x, and empty,
// overflowing or out-of-range text fails too. out is written only on success. T is deduced from
// the bounds and out together, so their types must match, hence 0u for the unsigned seed.
template <class T>
bool ParseWhole(const std::string& text, T low, T high, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Parsing goes on after --help, so an unknown option later in the list is still an error.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--wander") {
            options.wander = true;
            continue;
        }
        if (arg == "--speech") {
            options.speech = true;
            continue;
        }
        // Checked before the value, so an unknown option at the end is called unknown, not short
        // of a value. It also leaves --walk as the only case for the last else below.
        if (arg != "--game" && arg != "--start" && arg != "--minutes" && arg != "--seed" && arg != "--walk") {
            error = "unknown option " + arg;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return false;
        }
        // The value is taken whatever it looks like: "--game --wander" names a folder "--wander".
        const std::string& value = args[++i];
        if (arg == "--game") {
            options.game = value;
        } else if (arg == "--start") {
            // Parsed only to check the form; the text itself is kept, and StartSimWorld hands it
            // on through KELVO_START.
            std::time_t parsed = 0;
            if (!win::ParseStartText(value.c_str(), parsed)) {
                error = "--start takes \"YYYY-MM-DD HH:MM\", not " + value;
                return false;
            }
            options.start = value;
        } else if (arg == "--minutes") {
            if (!ParseWhole(value, 1, 10080, options.minutes)) {
                error = "--minutes takes a whole number from 1 to 10080, not " + value;
                return false;
            }
        } else if (arg == "--seed") {
            if (!ParseWhole(value, 0u, 4294967295u, options.seed)) {
                error = "--seed takes a whole number from 0 to 4294967295, not " + value;
                return false;
            }
        } else {
            // Splits at the first colon: "3:12" gives actor "3" and object "12", while ":12" and
            // "3:" are refused. FindActor and FindObject rely on neither side being empty.
            const size_t colon = value.find(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 == value.size()) {
                error = "--walk takes ACTOR:OBJECT, not " + value;
                return false;
            }
            options.walks.push_back({value.substr(0, colon), value.substr(colon + 1)});
        }
    }
    return true;
}

}  // namespace kelvo::sim
