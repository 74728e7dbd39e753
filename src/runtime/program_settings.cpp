/*
 * Decides where to draw, which settings the options replace and how many frames per second are
 * allowed, from the arguments alone and with no state of its own.
 */
#include "runtime/program_settings.h"

#include <string>

namespace kelvo {

TargetChoice ChooseDrawTarget(const ProgramOptions& options, const char* screensaverWindow) {
    TargetChoice choice;
    if (options.windowId) {
        choice.target = DrawTarget::GivenWindow;
        choice.window = *options.windowId;
        return choice;
    }
    // An empty variable counts as unset and causes no warning.
    if (screensaverWindow && *screensaverWindow) {
        if (const auto id = ParseWindowId(screensaverWindow)) {
            choice.target = DrawTarget::GivenWindow;
            choice.window = *id;
            return choice;
        }
        // No return here: the warning travels with whatever target follows, so --root still takes
        // effect.
        choice.warning = std::string("XSCREENSAVER_WINDOW \"") + screensaverWindow + "\" is not a window id; ignored";
    }
    if (options.root) choice.target = DrawTarget::RootWindow;
    return choice;
}

void ApplyOptions(const ProgramOptions& options, bool hack, Settings& settings) {
    // Has to come before the option lines, which may turn either one back on.
    if (hack) settings.Music = settings.Sfx = false;
    if (options.music) settings.Music = *options.music;
    if (options.sound) settings.Sfx = *options.sound;
    if (options.localTime) settings.LocalTime = *options.localTime;
    if (options.width && options.height) {
        settings.Width = *options.width;
        settings.Height = *options.height;
    }
}

int ChooseFrameCap(const std::optional<int>& option, int configured, bool hack) {
    // An option of 0 is returned as it is, so it lifts the cap even for a hack; a configured 0
    // falls through to the defaults.
    if (option) return *option;
    if (configured > 0) return configured;
    return hack ? kScreenSaverFrameCap : 0;
}

}  // namespace kelvo
