// The settings read from "config.ini" once at start-up.
#pragma once
#include <cstdio>

namespace kelvo {

inline constexpr const char* kConfigFile = "config.ini";

struct Settings {
    int SoundDevice = 0;  // "MD ="
    int Hardware = 0;     // "HW ="
    int Width = 0;        // "VW ="
    int Height = 0;       // "VH ="
    int FrameCap = 0;     // "FPS =": frames per second at most; 0: the run mode's default
    bool Sound3D = false;
    bool Bilinear = false;
    bool Sfx = false;
    bool Music = false;
    bool Windowed = false;
    bool SRender = false;
    bool Triple = false;
    bool Mipmap = false;
    bool Fogging = false;
    bool Overlay = false;
    bool LocalTime = false;  // "LOCALTIME": the island follows the user's time zone
};

inline Settings Config;

// The fixed text metrics of the 640 x 480 overlay layout.
inline int MenuLineHeight = 0;    // 24
inline int SpeechLineHeight = 0;  // 20

// Parses an open configuration file into settings (every setting starts at 0).
Settings ParseConfig(std::FILE* file);

// The window sizes a screen can show: each side from 64 to 16384 pixels (no
// display or GL driver goes beyond; SDL refuses a larger window). A size of
// 0 x 0 means none was given.
constexpr int kSmallestWindowSide = 64;
constexpr int kLargestWindowSide = 16384;
bool ShowableWindowSize(int width, int height);

}  // namespace kelvo
