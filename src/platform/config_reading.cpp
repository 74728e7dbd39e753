/*
 * Turns the parsed configuration file into engine switches and the global screen size.
 */
#include "platform/config_reading.h"

#include <cstdio>

#include "core/run_state.h"
#include "platform/engine_binding.h"

namespace kelvo {

bool ReadConfig(const std::string& path) {
    // Reset before opening, so a failed read leaves default settings and a zero screen size.
    Config = Settings{};
    ScreenW = ScreenH = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    Config = ParseConfig(file);
    std::fclose(file);

    QX_SetHardware(Config.Hardware);
    if (Config.Triple) QX_Enable(11);
    // Fogging, Bilinear and Overlay make their call when the setting is off.
    if (!Config.Fogging) QX_Enable(5);
    if (!Config.Bilinear) QX_Enable(6);
    if (!Config.Overlay) QX_Enable(20);
    if (Config.Mipmap) QX_Enable(22);

    ScreenW = Config.Width;
    ScreenH = Config.Height;
    if (!ShowableWindowSize(ScreenW, ScreenH)) {
        std::fprintf(stderr, "kelvo: %s asks for a %d x %d window, which no screen can show; using 640 x 480\n",
                     path.c_str(), ScreenW, ScreenH);
        // Only the globals fall back; Config keeps the refused size.
        ScreenW = 640;
        ScreenH = 480;
    }
    MenuLineHeight = 24;
    SpeechLineHeight = 20;
    return true;
}

}  // namespace kelvo
