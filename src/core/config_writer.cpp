/*
 * Builds the starting settings and turns a settings record into text for ParseConfig. Numbers are
 * written as key and value, flags by name alone and only when on, because a key that is absent
 * leaves the parser's false.
 */
#include "core/config_writer.h"

namespace kelvo {

Settings DefaultSettings() {
    Settings s;
    s.Width = 1280;
    s.Height = 720;
    s.Windowed = true;
    s.Sfx = true;
    s.Music = true;
    s.Bilinear = true;
    s.Fogging = true;
    s.Mipmap = true;
    s.Overlay = true;
    return s;
}

std::string ConfigText(const Settings& s) {
    std::string text;
    auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line("MD = " + std::to_string(s.SoundDevice));
    line("HW = " + std::to_string(s.Hardware));
    line("VW = " + std::to_string(s.Width));
    line("VH = " + std::to_string(s.Height));
    // Zero is what the parser starts from, so the line can be left out.
    if (s.FrameCap != 0) line("FPS = " + std::to_string(s.FrameCap));
    // These names must match the parser's key table, or a flag is lost on reading back.
    const std::pair<bool, const char*> flags[] = {
        {s.Sound3D, "3DSOUND"}, {s.Bilinear, "BILINEAR"},   {s.Sfx, "SFX"},
        {s.Music, "MUSIC"},     {s.Windowed, "WINDOWED"},   {s.SRender, "SRENDER"},
        {s.Triple, "TRIPLE"},   {s.Mipmap, "MIPMAP"},       {s.Fogging, "FOGGING"},
        {s.Overlay, "OVERLAY"}, {s.LocalTime, "LOCALTIME"},
    };
    for (const auto& [on, key] : flags)
        if (on) line(key);
    return text;
}

}  // namespace kelvo
