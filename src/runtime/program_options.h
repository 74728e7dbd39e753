// The program's options (beside the classic words, which ReadCommandLine finds
// anywhere in the line): help, version, the screen-saver hack's target window,
// its own window's size, sound, music, the island's time zone and the frame cap.
// No option name contains a classic word, so an option never switches one on.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

struct ProgramOptions {
    bool help = false;
    bool version = false;
    // Draw into this X window (--window-id ID, decimal or 0x hex).
    std::optional<unsigned long> windowId;
    // Draw into the root window of the display (--root).
    bool root = false;
    // Size of the program's own window (--size WxH); a given window keeps its own size.
    std::optional<int> width, height;
    std::optional<bool> music, sound;
    // true: the island follows the user's time zone; false: the fixed Pacific zone.
    std::optional<bool> localTime;
    // Frames per second at most (--max-fps N); 0 draws as fast as the display takes them.
    std::optional<int> frameCap;
    // Options this program does not know (reported, then ignored: a hack must
    // not fail because a launcher passed something new).
    std::vector<std::string> ignored;
    // Set when a known option has a missing or malformed value.
    std::string error;
};

inline constexpr int kFrameCapMax = 1000;

// Reads argv[1..]. Words not starting with '-' are left to ReadCommandLine.
ProgramOptions ParseProgramOptions(const std::vector<std::string_view>& args);

// Every option name the parser takes, for --help and for the check that none
// contains a classic word.
const std::vector<std::string_view>& ProgramOptionNames();

// The --help text.
std::string ProgramUsage();

// A window id as X tools print it: decimal, or hexadecimal after "0x". Empty
// when the text is not a whole number above 0.
std::optional<unsigned long> ParseWindowId(std::string_view text);

}  // namespace kelvo
