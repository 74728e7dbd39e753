// kelvo-content: generates the demo world's files into a folder, from which
// the build packs kelvo.bnk. Same sources, same bytes.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "pictures.h"
#include "world_data.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(argc == 2 ? stdout : stderr,
                     "usage: kelvo-content OUT_DIR\nWrites the demo world's files into OUT_DIR.\n");
        return argc == 2 ? 0 : 1;
    }
    const std::string out = std::string(argv[1]) + "/";
    bool ok = true;
    auto step = [&ok](bool result, const std::string& what) {
        if (!result) {
            std::fprintf(stderr, "kelvo-content: %s failed\n", what.c_str());
            ok = false;
        }
    };
    step(kelvo::content::WriteLogoPicture(out + "logo.jpg"), "logo.jpg");
    step(kelvo::content::WriteBackgroundPicture(out + "bkg1.jpg"), "bkg1.jpg");
    std::string error;
    step(kelvo::content::WriteWorldData(out + "game.aip", error), "game.aip " + error);
    return ok ? 0 : 1;
}
