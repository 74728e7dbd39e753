/*
 * Turns the dashed words of the command line into a ProgramOptions and builds the help text, both
 * from the one table kOptions. ParseProgramOptions splits a word into name and value, finds the
 * name in the table, learns there whether a value is due, and hands the pair to Apply, which
 * converts and stores it. Parsing ends at the first missing, unwanted or malformed value, so the
 * options read before it stay set beside the filled error string. An unknown option does not end
 * it.
 */
#include "runtime/program_options.h"

#include <algorithm>
#include <charconv>

namespace kelvo {

namespace {

enum class Takes { Nothing, Value };

struct KnownOption {
    std::string_view name;  // without the leading dashes
    Takes takes;
    std::string_view argument;  // the value's placeholder in the help
    std::string_view help;      // empty: an alias of the option above
};

// The order here is the order of the help text, so an alias belongs directly below its option.
// Each name also needs its branch in Apply: without one the option would be accepted and change
// nothing.
const KnownOption kOptions[] = {
    {"help", Takes::Nothing, "", "this text"},
    {"h", Takes::Nothing, "", ""},
    {"version", Takes::Nothing, "", "the program's version"},
    {"window-id", Takes::Value, "ID", "draw into the X window ID (as XSCREENSAVER_WINDOW does)"},
    {"root", Takes::Nothing, "", "draw into the root window of the display"},
    {"size", Takes::Value, "WxH", "size of the program's own window"},
    {"music", Takes::Nothing, "", "play the music"},
    {"no-music", Takes::Nothing, "", "no music"},
    {"sound", Takes::Nothing, "", "play the sound effects"},
    {"no-sound", Takes::Nothing, "", "no sound effects"},
    {"local-time", Takes::Nothing, "", "the island follows your own time zone"},
    {"island-time", Takes::Nothing, "", "the island keeps US Pacific time (the default)"},
    {"max-fps", Takes::Value, "N", "at most N frames per second; 0: no cap (screen saver: 30)"},
};

// The whole name must match, case included; abbreviations are not found. The pointer leads into
// the static table and stays valid.
const KnownOption* FindOption(std::string_view name) {
    for (const KnownOption& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

// The text must be a number from end to end, within low and high inclusive. from_chars skips no
// leading blanks and takes no plus sign, so "30fps", " 30" and "+30" give nullopt, as do an empty
// text and a number too large for int.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

// Splits at the first lower-case x, so "1280x720" gives 1280 and 720, while "800x600x2" fails on
// "600x2". Both numbers are checked before either is stored: a bad size leaves width and height
// untouched.
bool ReadSize(std::string_view text, ProgramOptions& options) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = WholeNumber(text.substr(0, x), 320, 16384);
    const auto h = WholeNumber(text.substr(x + 1), 200, 16384);
    if (!w || !h) return false;
    options.width = w;
    options.height = h;
    return true;
}

// Applies one option; false (with options.error set) when its value is unusable.
bool Apply(std::string_view name, std::string_view value, ProgramOptions& o) {
    // Writes the message and returns false, so that a branch can report and leave in one
    // statement.
    auto fail = [&o, name, value](std::string_view expected) {
        o.error = "--" + std::string(name) + " \"" + std::string(value) + "\": expected " + std::string(expected);
        return false;
    };
    if (name == "help" || name == "h") o.help = true;
    if (name == "version") o.version = true;
    if (name == "root") o.root = true;
    // Both names of a pair write the same field, so the later one on the line wins: "--music
    // --no-music" leaves music false.
    if (name == "music" || name == "no-music") o.music = name == "music";
    if (name == "sound" || name == "no-sound") o.sound = name == "sound";
    if (name == "local-time" || name == "island-time") o.localTime = name == "local-time";
    if (name == "window-id") {
        o.windowId = ParseWindowId(value);
        if (!o.windowId) return fail("a window id such as 0x2a00007");
    }
    if (name == "size" && !ReadSize(value, o)) return fail("a size such as 1280x720");
    if (name == "max-fps") {
        o.frameCap = WholeNumber(value, 0, kFrameCapMax);
        // Tests for a missing number, not for zero: "--max-fps 0" is stored and accepted. The 1000
        // in the message repeats kFrameCapMax and has to change with it.
        if (!o.frameCap) return fail("frames per second from 0 to 1000");
    }
    return true;
}

}  // namespace

std::optional<unsigned long> ParseWindowId(std::string_view text) {
    int base = 10;
    // from_chars accepts no "0x" prefix in base 16, so it is cut off here: "0x2a" is read as "2a"
    // and gives 42. A bare "0x" keeps its prefix, is read as decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

ProgramOptions ParseProgramOptions(const std::vector<std::string_view>& args) {
    ProgramOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view word = args[i];
        // The length test also protects word[1] below. A bare "--" gets past it with an empty name
        // and ends up among the ignored options.
        if (word.size() < 2 || word[0] != '-') continue;  // a classic word or a stray word
        std::string_view name = word.substr(word[1] == '-' ? 2 : 1);
        std::optional<std::string_view> value;
        // Only the first equals sign splits the word. The value is cut out before name is
        // shortened, since it is a part of name. "--size=" yields an empty value that still counts
        // as given, so the next word is not taken for it.
        if (const auto eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const KnownOption* option = FindOption(name);
        if (!option) {
            // The word is kept as typed, with dashes and any "=value". A separate value after it
            // is not skipped but looked at as the next word.
            options.ignored.emplace_back(word);
            continue;
        }
        if (option->takes == Takes::Value && !value) {
            if (i + 1 >= args.size()) {
                options.error = "--" + std::string(name) + " needs a value";
                return options;
            }
            // The next word is taken whatever it looks like, and the loop moves past it: "--size
            // --root" reads "--root" as the size and stops with an error.
            value = args[++i];
        }
        if (option->takes == Takes::Nothing && value) {
            options.error = "--" + std::string(name) + " takes no value";
            return options;
        }
        if (!Apply(name, value.value_or(""), options)) return options;
    }
    // Checked after the loop because the two options may come in either order.
    if (options.root && options.windowId) options.error = "--root and --window-id name two different windows";
    return options;
}

const std::vector<std::string_view>& ProgramOptionNames() {
    // Built from the table on the first call and shared by later ones; the names are views of
    // string literals, so they stay valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const KnownOption& option : kOptions) list.push_back(option.name);
        return list;
    }();
    return names;
}

std::string ProgramUsage() {
    std::string text =
        "usage: kelvo [options] [debug] [/s] [data]\n"
        "Starts the living island. From a game folder (one holding kelvo.bnk) every file is read and\n"
        "written there; installed, the world comes from the installed folder and your files go to\n"
        "$XDG_CONFIG_HOME/kelvo, $XDG_DATA_HOME/kelvo and $XDG_STATE_HOME/kelvo (see kelvo(6)).\n"
        "  debug  write the diagnostic files log.txt, debug.txt and tron.log\n"
        "  /s     run as a screen saver: tour the characters, end at the fourth input\n"
        "  data   read loose files from the folder \"data\" instead of the banks\n"
        "The words count anywhere in the command line, in lower case.\n"
        "Options (one or two leading dashes):\n";
    for (const KnownOption& option : kOptions) {
        if (option.help.empty()) continue;
        std::string line = "  --" + std::string(option.name);
        if (!option.argument.empty()) line += " " + std::string(option.argument);
        // Pads the left column to 20 characters: "  --size WxH" has 12 and gets 8 blanks. A longer
        // entry still gets one blank before its help.
        line.resize(std::max<std::size_t>(line.size() + 1, 20), ' ');
        text += line + std::string(option.help) + "\n";
    }
    text +=
        "Screen-saver hack: --window-id, --root or XSCREENSAVER_WINDOW draw into that window as the\n"
        "screen saver; SIGTERM or SIGINT ends the program in order, saving the world.\n"
        "Automation through the environment: see docs/automation.md.\n";
    return text;
}

}  // namespace kelvo
