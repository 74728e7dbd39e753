// kelvo-config: writes "config.ini" for the program. Started without
// arguments (as the program does when the file is missing) it writes the
// defaults; options change single settings.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/config.h"
#include "core/config_writer.h"
#include "core/file_replace.h"
#include "tool_version.h"

namespace {

const char kUsage[] =
    "usage: kelvo-config [options]\n"
    "Writes config.ini in the current directory (or the file given with --output).\n"
    "Without options it writes the defaults: windowed 1280 x 720, sound effects and music on.\n"
    "\n"
    "  --size WxH        screen or window size in pixels (e.g. 1920x1080)\n"
    "  --fullscreen      full screen (the desktop size unless --size is given)\n"
    "  --windowed        in a window (default)\n"
    "  --sound on|off    sound effects\n"
    "  --music on|off    music\n"
    "  --sound3d on|off  positioned room sounds\n"
    "  --fog on|off      fog\n"
    "  --bilinear on|off bilinear texture filtering\n"
    "  --mipmap on|off   mip-mapping\n"
    "  --overlay on|off  overlay drawing\n"
    "  --triple on|off   triple buffering\n"
    "  --srender on|off  software rendering hints\n"
    "  --sound-device N  sound device setting passed to the engine\n"
    "  --hardware N      hardware setting passed to the engine\n"
    "  --from FILE       start from the settings in FILE instead of the defaults\n"
    "  --output FILE     write FILE instead of config.ini\n"
    "  --print           print the file to standard output instead of writing it\n"
    "  --help            this text\n";

// Returns 1 so that main can use it directly as its exit status.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kelvo-config: %s\n(see kelvo-config --help)\n", message.c_str());
    return 1;
}

bool ParseOnOff(const char* text, bool& out) {
    // The comma stores the value and then returns true. A text that is neither "on" nor "off"
    // leaves out unchanged.
    if (std::strcmp(text, "on") == 0) return out = true, true;
    if (std::strcmp(text, "off") == 0) return out = false, true;
    return false;
}

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The whole text must be a number: "12x" stops before its end and an empty text has no digits.
    // The range is tested on the long value, so a number too large for long, which strtol clamps,
    // is refused before the cast to int.
    if (end == text || *end != '\0' || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

// Takes the size of display 0. When SDL cannot start or reports no usable mode, width and height
// keep the values they came in with.
void DesktopSize(int& width, int& height) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            width = mode.w;
            height = mode.h;
        }
        SDL_Quit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-config")) return 0;
    using kelvo::Settings;
    // Without arguments the loop below does nothing, so these defaults go straight to config.ini.
    Settings settings = kelvo::DefaultSettings();
    std::string output = "config.ini";
    bool print = false, sizeGiven = false;

    // Ties an option name to a member of Settings. A further on/off switch needs only a row in the
    // table and a line in kUsage.
    struct FlagOption {
        const char* name;
        bool Settings::*field;
    };
    const FlagOption flags[] = {
        {"--sound", &Settings::Sfx},       {"--music", &Settings::Music},       {"--sound3d", &Settings::Sound3D},
        {"--fog", &Settings::Fogging},     {"--bilinear", &Settings::Bilinear}, {"--mipmap", &Settings::Mipmap},
        {"--overlay", &Settings::Overlay}, {"--triple", &Settings::Triple},     {"--srender", &Settings::SRender},
    };

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null when arg is the last word. It is fetched for every option, but the ones without a
        // value never use it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--fullscreen") {
            settings.Windowed = false;
            continue;
        }
        if (arg == "--windowed") {
            settings.Windowed = true;
            continue;
        }
        if (arg == "--print") {
            print = true;
            continue;
        }
        // Every option from here on takes a value. One that takes none has to be handled above and
        // end with continue, or the following word would be swallowed by the ++i.
        if (!value) return Fail("option " + arg + " needs a value");
        ++i;
        if (arg == "--size") {
            int w = 0, h = 0;
            char extra = 0;
            // The %c catches trailing characters: "1920x1080" fills two fields and passes,
            // "1920x1080p" fills three and is refused. The accepted range is 320 to 16384 across
            // and 200 to 16384 down.
            if (std::sscanf(value, "%dx%d%c", &w, &h, &extra) != 2 || w < 320 || h < 200 || w > 16384 || h > 16384)
                return Fail(std::string("bad size '") + value + "': expected WxH, e.g. 1280x720");
            settings.Width = w;
            settings.Height = h;
            sizeGiven = true;
        } else if (arg == "--sound-device") {
            if (!ParseInt(value, settings.SoundDevice)) return Fail(std::string("bad number '") + value + "'");
        } else if (arg == "--hardware") {
            if (!ParseInt(value, settings.Hardware)) return Fail(std::string("bad number '") + value + "'");
        } else if (arg == "--output") {
            output = value;
        } else if (arg == "--from") {
            std::FILE* f = std::fopen(value, "rb");
            if (!f) return Fail(std::string("cannot read ") + value);
            // The file replaces all settings at once. Options given before --from are lost, and
            // those after it change the file's values; only output and print are kept apart from
            // this.
            settings = kelvo::ParseConfig(f);
            std::fclose(f);
            // A full-screen file keeps its own size; only a file without one
            // takes the desktop's.
            sizeGiven = settings.Width > 0 && settings.Height > 0;
        } else {
            bool known = false;
            for (const FlagOption& flag : flags) {
                if (arg != flag.name) continue;
                known = true;
                if (!ParseOnOff(value, settings.*flag.field))
                    return Fail(arg + " takes on or off, not '" + value + "'");
            }
            // The search fails only after the whole table has been tried. An unknown option at the
            // very end of the command line gets the "needs a value" message instead.
            if (!known) return Fail("unknown option " + arg);
        }
    }
    // This waits until all options are read, so --size and --fullscreen work in either order. A
    // windowed setting never asks SDL for the desktop.
    if (!settings.Windowed && !sizeGiven) DesktopSize(settings.Width, settings.Height);

    const std::string text = kelvo::ConfigText(settings);
    // With --print no file is written, even when --output names one.
    if (print) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::string error;
    if (!kelvo::ReplaceFileContents(output, text, error)) return Fail(error);
    std::printf("kelvo-config: wrote %s\n", output.c_str());
    return 0;
}
