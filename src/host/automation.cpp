/*
 * Turns a text script of timed input into window messages, and reads the environment variables
 * that ask for scripted input, a pass limit or a screenshot. ReadAutomation loads the script and
 * hands its text to ParseInputScript, which gives each line that is not blank or a comment to a
 * LineParser of its own. These parsers append to one event list and share the last pointer
 * position, so a release without coordinates lands where an earlier line left the pointer. The
 * first malformed line ends the parse, and none of the script's events are kept.
 */
#include "host/automation.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "host/env_values.h"
#include "host/message_builders.h"
#include "host/utf8.h"
#include "host/virtual_keys.h"

namespace kelvo::win {

namespace {

constexpr int kLayoutWidth = 640;
constexpr int kLayoutHeight = 480;

// Rounded up, so that the window procedure's own scaling back to the layout
// (x * 640 / width, truncated) gives the scripted point again on any client at
// least 640 x 480.
int ScaleUp(int value, int layout, int client) {
    // Without a usable client size the layout coordinate passes through unscaled.
    if (client <= 0) return value;
    // For x = 101 on a client 1024 wide this gives 162, and 162 * 640 / 1024 truncates back to
    // 101; plain truncation would give 161, which comes back as 100. The product is formed in long
    // long so that it cannot overflow int.
    return static_cast<int>((static_cast<long long>(value) * client + layout - 1) / layout);
}

// Parses one line by eating it from the front. It only views the line's text, so the string must
// outlive the parser, and the pointer position belongs to the caller so that it carries over to
// later lines.
class LineParser {
public:
    LineParser(std::string_view line, int clientWidth, int clientHeight, int& lastX, int& lastY)
        : rest_(line), clientWidth_(clientWidth), clientHeight_(clientHeight), lastX_(lastX), lastY_(lastY) {}

    // Appends the events of the line; false with error set when it is malformed.
    bool Parse(std::vector<InputEvent>& out, std::string& error) {
        const std::string_view timeWord = NextWord();
        // The view has no terminating NUL of its own, hence the string copy. The upper bound makes
        // the cast to unsigned below lossless.
        const std::optional<std::uint64_t> time = ParseWholeNumber(std::string(timeWord).c_str(), 0, UINT32_MAX);
        if (!time) return Fail(error, "expected a time in milliseconds, found '" + std::string(timeWord) + "'");
        at_ = static_cast<unsigned>(*time);
        const std::string event(NextWord());
        if (event.empty()) return Fail(error, "expected an event after the time");

        // These two take the raw rest of the line, blanks included, so they neither split it into
        // words nor check for extra ones.
        if (event == "text") return ParseText(out, error);
        if (event == "shot") return ParseShot(out, error);
        if (event == "key" || event == "keydown" || event == "keyup") return ParseKey(event, out, error);
        if (event == "activate" || event == "deactivate" || event == "close" || event == "quit") {
            if (!AtEnd(error)) return false;
            const unsigned message = (event == "close") ? WM_CLOSE : (event == "quit") ? WM_QUIT : WM_ACTIVATEAPP;
            // Activate and deactivate share one message and differ only in wParam, 1 or 0.
            Add(out, MSG{nullptr, message, event == "activate" ? WPARAM{1} : WPARAM{0}, 0});
            return true;
        }
        // Any word not matched above is looked up in the pointer table, which also reports unknown
        // events.
        return ParsePointer(event, out, error);
    }

private:
    // Takes the next blank-separated word, or an empty view at the end of the line. The blank
    // after the word stays in rest_: from "100 text hi" the first call leaves " text hi".
    // ParseText relies on this to find where its characters start.
    std::string_view NextWord() {
        const std::size_t start = rest_.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            rest_ = {};
            return {};
        }
        rest_.remove_prefix(start);
        const std::size_t end = rest_.find_first_of(" \t");
        const std::string_view word = rest_.substr(0, end);
        // For the last word there is no following blank, and remove_prefix must not be given npos,
        // so the whole rest is dropped instead.
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
        return word;
    }

    // Returns false so that a caller can set the message and leave in one statement.
    bool Fail(std::string& error, const std::string& what) {
        error = what;
        return false;
    }

    // Consumes a word in order to look for one, so it must come after the event's own words have
    // been read.
    bool AtEnd(std::string& error) {
        const std::string_view extra = NextWord();
        if (extra.empty()) return true;
        return Fail(error, "unexpected '" + std::string(extra) + "' after the event");
    }

    // Stamps the event with the line's time and leaves nextPass false; callers that need it set it
    // on out.back().
    void Add(std::vector<InputEvent>& out, const MSG& msg, std::string shotFile = {}) {
        out.push_back(InputEvent{at_, msg, std::move(shotFile), false});
    }

    // The file name is the rest of the line without its surrounding blanks, so
    // inner blanks are kept. It is made absolute now: the program may change
    // its current folder later (the "data" word), the shots stay where the
    // script's author expects them.
    bool ParseShot(std::vector<InputEvent>& out, std::string& error) {
        std::string_view name = rest_;
        const std::size_t first = name.find_first_not_of(" \t");
        if (first == std::string_view::npos) return Fail(error, "shot needs a file name");
        name.remove_prefix(first);
        // Cuts the trailing blanks: for "a b  " the size is 5 and the last non-blank is at 2, so 5
        // - 1 - 2 = 2 characters go. The check above guarantees that a non-blank exists.
        name.remove_suffix(name.size() - 1 - name.find_last_not_of(" \t"));
        if (name.find('\0') != std::string_view::npos)
            return Fail(error, "the file name of shot holds a NUL character");
        // With an error code the call reports failure here instead of throwing.
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(std::string(name), failed);
        if (failed)
            return Fail(error, "the file name '" + std::string(name) + "' cannot be resolved: " + failed.message());
        Add(out, MSG{nullptr, WM_SCRIPTED_SHOT, 0, 0}, absolute.string());
        // The engine keeps one capture request per frame: each shot gets a
        // pass of its own, after the events before it.
        out.back().nextPass = true;
        return true;
    }

    bool ParseText(std::vector<InputEvent>& out, std::string& error) {
        // Everything after the one blank that follows "text", inner and
        // trailing blanks included.
        if (!rest_.empty()) rest_.remove_prefix(1);
        const std::string characters = Utf8ToLatin1(std::string(rest_).c_str());
        if (characters.empty()) return Fail(error, "text needs at least one character");
        // One character message per Latin-1 byte, all due at the same time and kept in order. The
        // cast keeps codes above 127 from turning negative where char is signed.
        for (char c : characters) Add(out, CharMessage(nullptr, static_cast<unsigned char>(c)));
        return true;
    }

    bool ParseKey(const std::string& event, std::vector<InputEvent>& out, std::string& error) {
        const std::string name(NextWord());
        if (name.empty()) return Fail(error, "expected a key name after '" + event + "'");
        const int vk = VirtualKeyFromName(name.c_str());
        if (vk == 0) return Fail(error, "unknown key '" + name + "'");
        if (!AtEnd(error)) return false;
        // "key" passes both tests and gives a press followed by a release; "keydown" and "keyup"
        // each pass just one.
        if (event != "keyup") Add(out, KeyMessage(nullptr, true, vk));
        if (event != "keydown") Add(out, KeyMessage(nullptr, false, vk));
        return true;
    }

    // Reads "x y" in the layout; an up event may leave them out and happen
    // where the pointer last was.
    bool ParsePoint(const std::string& event, bool optional, std::string& error) {
        const std::string xWord(NextWord());
        // Only a missing pair is optional: with no word at all the last position stands, while a
        // lone x still fails below.
        if (xWord.empty() && optional) return true;
        const std::string yWord(NextWord());
        const std::optional<std::uint64_t> x = ParseWholeNumber(xWord.c_str(), 0, kLayoutWidth - 1);
        const std::optional<std::uint64_t> y = ParseWholeNumber(yWord.c_str(), 0, kLayoutHeight - 1);
        // Checked before the ranges so that a missing coordinate gets its own message.
        if (xWord.empty() || yWord.empty()) return Fail(error, "expected x and y after '" + event + "'");
        if (!x || !y) {
            return Fail(error,
                        "'" + xWord + " " + yWord + "' is not a point of the 640 x 480 layout (x 0..639, y 0..479)");
        }
        // Stored in client pixels, not layout units, and only after both coordinates proved valid.
        // The largest x, 639, becomes 1023 on a client 1024 wide and so stays inside it.
        lastX_ = ScaleUp(static_cast<int>(*x), kLayoutWidth, clientWidth_);
        lastY_ = ScaleUp(static_cast<int>(*y), kLayoutHeight, clientHeight_);
        return true;
    }

    bool ParsePointer(const std::string& event, std::vector<InputEvent>& out, std::string& error) {
        struct PointerEvent {
            const char* name;
            bool moveFirst;
            bool pointOptional;
            unsigned messages[4];
        };
        // Each row lists its messages in sending order. Unfilled slots are zero and the loop below
        // skips them, so "move" sends nothing beyond its leading mouse move.
        static constexpr PointerEvent kPointerEvents[] = {
            {"move", true, false, {}},
            {"click", true, false, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
            {"rclick", true, false, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
            {"dblclick", true, false, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
            {"rdblclick", true, false, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP}},
            {"ldown", true, false, {WM_LBUTTONDOWN}},
            {"lup", false, true, {WM_LBUTTONUP}},
            {"rdown", true, false, {WM_RBUTTONDOWN}},
            {"rup", false, true, {WM_RBUTTONUP}},
            {"mdown", true, false, {WM_MBUTTONDOWN}},
            {"mup", false, true, {WM_MBUTTONUP}},
        };
        for (const PointerEvent& kind : kPointerEvents) {
            if (event != kind.name) continue;
            if (!ParsePoint(event, kind.pointOptional, error) || !AtEnd(error)) return false;
            // The pointer arrives before the button goes down. Release events send no move, but
            // their own message carries the point.
            if (kind.moveFirst) Add(out, MouseMessage(nullptr, WM_MOUSEMOVE, lastX_, lastY_));
            bool pressed = false;
            for (unsigned message : kind.messages) {
                if (!message) continue;
                Add(out, MouseMessage(nullptr, message, lastX_, lastY_));
                // A release that follows a press of the same event waits for
                // the next pass; a lone "lup" is due at its own time.
                const bool release = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
                out.back().nextPass = release && pressed;
                // For "dblclick" the four messages get nextPass false, true, false, true: each
                // release waits for a pass in which its press was seen.
                pressed = !release;
            }
            return true;
        }
        return Fail(error, "unknown event '" + event + "'");
    }

    std::string_view rest_;
    int clientWidth_;
    int clientHeight_;
    int& lastX_;
    int& lastY_;
    unsigned at_ = 0;
};

// A '#' counts only as the first non-blank character, so one inside a text or a file name is kept.
bool IsBlankOrComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

// Collects into a local list and replaces the caller's only after the last line has parsed, so on
// failure out keeps what it held.
bool ParseInputScript(const std::string& text, int clientWidth, int clientHeight, std::vector<InputEvent>& out,
                      std::string& error) {
    std::vector<InputEvent> events;
    // A release without coordinates before any other pointer event happens at 0, 0.
    int lastX = 0;
    int lastY = 0;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the one an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline removes only the line feed; the carriage return of a CRLF file would otherwise
        // stick to the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlankOrComment(line)) continue;
        std::string what;
        if (!LineParser(line, clientWidth, clientHeight, lastX, lastY).Parse(events, what)) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        }
    }
    out = std::move(events);
    return true;
}

Automation ReadAutomation(int clientWidth, int clientHeight) {
    Automation automation;
    // Without a value, frames keeps its 0, which means run until quit. The LONG_MAX bound makes
    // the cast lossless.
    if (std::optional<std::uint64_t> frames =
            EnvWholeNumber("KELVO_FRAMES", 1, LONG_MAX, "a positive whole number of passes", "no limit")) {
        automation.frames = static_cast<long>(*frames);
    }
    if (const char* shot = EnvText("KELVO_SHOT")) automation.shotFile = shot;
    if (const char* script = EnvText("KELVO_INPUT")) {
        std::ifstream in(script, std::ios::binary);
        std::string error;
        if (!in) {
            error = "cannot be read";
        } else {
            // The extra parentheses around the first iterator keep this from being read as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The result can be ignored because every failure also fills error, which is tested
            // next.
            ParseInputScript(text, clientWidth, clientHeight, automation.input, error);
        }
        if (!error.empty()) {
            const std::string line = std::string("KELVO_INPUT: ") + script + ": " + error + "; no scripted input\n";
            std::fputs(line.c_str(), stderr);
            automation.input.clear();
        }
    }
    return automation;
}

}  // namespace kelvo::win
