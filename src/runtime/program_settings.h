// How the options, the settings file and the run mode combine: an option wins
// over config.ini, and the screen-saver hack has quieter, lighter defaults.
#pragma once
#include <optional>
#include <string>

#include "core/config.h"
#include "runtime/program_options.h"

namespace kelvo {

// The screen-saver hack draws at most this many frames per second unless told otherwise.
inline constexpr int kScreenSaverFrameCap = 30;

// Where the program draws: its own window, or a window it is given (by
// --window-id or XSCREENSAVER_WINDOW), or the display's root window.
enum class DrawTarget { OwnWindow, GivenWindow, RootWindow };

struct TargetChoice {
    DrawTarget target = DrawTarget::OwnWindow;
    unsigned long window = 0;  // GivenWindow only
    std::string warning;       // a malformed XSCREENSAVER_WINDOW, reported and ignored
};

// --window-id first, then XSCREENSAVER_WINDOW (a daemon sets it for the hack
// it starts, with or without --root), then --root.
TargetChoice ChooseDrawTarget(const ProgramOptions& options, const char* screensaverWindow);

// The options' sound, music, time zone and own-window size over the settings.
// As a hack (drawing into a given or the root window) the music and the sound
// effects stay off unless an option turns them on: a locked screen stays quiet.
void ApplyOptions(const ProgramOptions& options, bool hack, Settings& settings);

// Frames per second at most (0: no cap): the option, else a positive "FPS =",
// else kScreenSaverFrameCap as a hack and no cap otherwise.
int ChooseFrameCap(const std::optional<int>& option, int configured, bool hack);

}  // namespace kelvo
