// The folder an end-to-end run works in: the demo world in a small window,
// and the run's pictures and logs kept when KELVO_E2E_SHOTS names a folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "scratch_dir.h"

namespace kelvo::test {

// The demo world's bank and its shipped settings at 640 x 480: the run stays
// quick under the sanitizers.
inline void CopyDemoWorldInSmallWindow(const std::filesystem::path& game, const ScratchDir& dir) {
    std::filesystem::copy_file(game / "kelvo.bnk", dir.path() / "kelvo.bnk");
    std::ifstream in(game / "config.ini", std::ios::binary);
    const std::string settings(std::istreambuf_iterator<char>(in), {});
    std::string small = std::regex_replace(settings, std::regex("VW = [0-9]+"), "VW = 640");
    small = std::regex_replace(small, std::regex("VH = [0-9]+"), "VH = 480");
    dir.Write("config.ini", small);
}

// Copies the run's screenshots, tron.log and log.txt to KELVO_E2E_SHOTS, if set.
inline void KeepRunFiles(const ScratchDir& dir) {
    const char* keep = std::getenv("KELVO_E2E_SHOTS");
    if (!keep || !*keep) return;
    std::error_code ignored;
    std::filesystem::create_directories(keep, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::filesystem::path& p = entry.path();
        if (p.extension() == ".png" || p.filename() == "tron.log" || p.filename() == "log.txt")
            std::filesystem::copy_file(p, std::filesystem::path(keep) / p.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

}  // namespace kelvo::test
