/*
 * Runs real loads through a file callback and checks which path gets opened, how often the
 * callback is asked and what QX_GetFile answers. MapToLooseFolder logs each name in g_requests, a
 * global because the callback is a plain function with no user data. The fixture starts the
 * engine, then empties that log, and its inherited TearDown takes the callback away again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "support/scratch_dir.h"

namespace kelvo::qx {
namespace {

// The callback under test: records what the engine asked for and maps every
// name to "loose/<name>", the way the program maps names to bank extracts.
std::vector<std::string> g_requests;

void MapToLooseFolder(const char* requested, char* result, int resultSize) {
    g_requests.emplace_back(requested);
    // snprintf cuts at resultSize and still terminates, so a long name cannot run over the
    // engine's buffer.
    std::snprintf(result, static_cast<size_t>(resultSize), "loose/%s", requested);
}

void FillWholeBuffer(const char*, char* result, int resultSize) {
    std::memset(result, 'x', static_cast<size_t>(resultSize));  // no terminator at all
}

class FileCallback : public test::HeadlessEngine {
protected:
    void SetUp() override {
        test::HeadlessEngine::SetUp();
        g_requests.clear();
    }
    // The tests write files through this directory and load them by relative name.
    test::ScratchDir dir_;
};

TEST_F(FileCallback, EveryOpenAsksTheCallbackAndOpensItsAnswer) {
    std::filesystem::create_directory(dir_.path() / "loose");
    // The mapped and unmapped files carry different ids, so the id read below tells which one was
    // opened.
    dir_.Write("loose/day.mad", "[grass]\nid 1\n");
    dir_.Write("day.mad", "[grass]\nid 2\n");  // the unmapped name must not be read
    dir_.Write("loose/dusk.cmap", "grass 0.5 0.5 0.5\n");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(SDL_SaveBMP(picture, (dir_.path() / "loose" / "logo.bmp").c_str()), 0);
    SDL_FreeSurface(picture);

    QX_SetFileCallback(MapToLooseFolder);
    EXPECT_NE(QX_LoadMatProperties("day.mad"), 0);
    EXPECT_EQ(QX_GetMatID(QX_GetMatNum("grass")), 1);
    EXPECT_NE(QX_LoadBkg(0, "logo.bmp"), 0);
    EXPECT_EQ(QX_LoadBkg(1, "absent.jpg"), 0);
    EXPECT_NE(QX_LoadColorMap(0, "dusk.cmap"), 0);
    // One request per load, in call order, and the failed load of absent.jpg counts too.
    EXPECT_EQ(g_requests, (std::vector<std::string>{"day.mad", "logo.bmp", "absent.jpg", "dusk.cmap"}));
}

TEST_F(FileCallback, GetFileReturnsTheCallbackAnswerOrTheNameItself) {
    EXPECT_STREQ(QX_GetFile("book.3dx"), "book.3dx");
    QX_SetFileCallback(MapToLooseFolder);
    EXPECT_STREQ(QX_GetFile("book.3dx"), "loose/book.3dx");
    EXPECT_STREQ(QX_GetFile(nullptr), "");
    EXPECT_EQ(g_requests, std::vector<std::string>{"book.3dx"}) << "a null name is not passed on";
}

TEST_F(FileCallback, AnAnswerWithoutTerminatorIsCutToThePathLimit) {
    QX_SetFileCallback(FillWholeBuffer);
    const char* resolved = QX_GetFile("anything");
    // The last place in the buffer goes to the terminator, which leaves QX_PATH_MAX - 1
    // characters.
    EXPECT_EQ(std::strlen(resolved), static_cast<size_t>(QX_PATH_MAX - 1));
    EXPECT_EQ(QX_LoadMatProperties("anything"), 0);
}

}  // namespace
}  // namespace kelvo::qx
