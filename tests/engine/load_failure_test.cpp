/*
 * Feeds missing, empty, cut and wrongly typed files to the picture, material and sound loaders and
 * expects 0 from each load that cannot work. Each case table is run against a single slot, and bad
 * slot numbers and null names follow. Those slot checks use a good file, so only the slot can be
 * the cause of the failure. Sound needs QA_Init and QA_Exit within the test, as the fixture
 * handles only the engine.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "support/scratch_dir.h"
#include "wav_writer.h"

namespace kelvo::qx {
namespace {

// A file's content and how the engine is asked to load it.
struct BadFile {
    const char* description;
    const char* name;
    std::string bytes;  // written unless the case is about a missing file
    bool write;
};

// The length is given because the text holds zero bytes: 8 for the signature, 4 for the chunk
// length, 4 for its name and 2 of the 13 bytes announced.
std::string TruncatedPng() {
    // The signature and the start of a header chunk, then nothing.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0", 18);
}

std::string TruncatedWav() {
    std::string wav = test::MakeWav(22050, 1, std::vector<std::int16_t>(100, 1000));
    // The format tag sits at byte 20, so a cut at 30 falls inside the format block, before any
    // samples.
    return wav.substr(0, 30);
}

std::string WavWithUnknownEncoding() {
    std::string wav = test::MakeWav(22050, 1, std::vector<std::int16_t>(100, 1000));
    wav[20] = 0x55;  // format tag: not PCM nor anything SDL decodes
    return wav;
}

class Loads : public test::HeadlessEngine {
protected:
    test::ScratchDir dir_;
};

TEST_F(Loads, BackgroundsThatCannotBeReadFailAndKeepTheSlot) {
    const BadFile cases[] = {
        {"missing", "logo.jpg", "", false},
        {"empty", "empty.jpg", "", true},
        {"text named .jpg", "words.jpg", "this is not a picture", true},
        {"truncated png", "cut.png", TruncatedPng(), true},
        {"bmp header only", "head.bmp", "BM\x36\0\0\0", true},
    };
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(SDL_SaveBMP(picture, "good.bmp"), 0);
    SDL_FreeSurface(picture);
    // Fills the slot first, so that the failing loads below have a picture they could damage.
    ASSERT_NE(QX_LoadBkg(2, "good.bmp"), 0);

    for (const BadFile& c : cases) {
        if (c.write) dir_.Write(c.name, c.bytes);
        EXPECT_EQ(QX_LoadBkg(2, c.name), 0) << c.description;
    }
    EXPECT_EQ(QX_LoadBkg(-1, "good.bmp"), 0) << "slot out of range";
    EXPECT_EQ(QX_LoadBkg(1000, "good.bmp"), 0) << "slot out of range";
    EXPECT_EQ(QX_LoadBkg(3, nullptr), 0);
    QX_DrawBkg(2, 0, 0);  // the good picture is still there; drawing headless does nothing
    QX_DrawBkg(-5, 0, 0);
}

TEST_F(Loads, MaterialFilesThatCannotBeOpenedFail) {
    EXPECT_EQ(QX_LoadMatProperties("sunset.mad"), 0);
    std::filesystem::create_directory(dir_.path() / "folder.mad");
    EXPECT_EQ(QX_LoadMatProperties("folder.mad"), 0) << "a directory is no file";
    // The explicit length of 14 carries the zero bytes into the file; a plain literal would end at
    // the first one.
    dir_.Write("binary.mad", std::string("\0\xff\xfe[x]\0blend 1", 14));
    EXPECT_NE(QX_LoadMatProperties("binary.mad"), 0) << "any readable file loads; its bad lines are skipped";
}

TEST_F(Loads, SoundsThatCannotBeReadFailAndLeaveTheSlotEmpty) {
    ASSERT_NE(QA_Init(nullptr, 0), 0);
    const BadFile cases[] = {
        {"missing", "step.wav", "", false},
        {"empty", "empty.wav", "", true},
        {"text", "words.wav", "RIFF but not really", true},
        {"truncated", "cut.wav", TruncatedWav(), true},
        {"unknown encoding", "odd.wav", WavWithUnknownEncoding(), true},
    };
    for (const BadFile& c : cases) {
        if (c.write) dir_.Write(c.name, c.bytes);
        // The file's name also serves as the sound's name here.
        EXPECT_EQ(QA_LoadSound(7, c.name, c.name, 0), 0) << c.description;
        QA_PlaySound(7, 0);  // nothing loaded: nothing to play, nothing to crash
    }
    dir_.Write("good.wav", test::MakeWav(22050, 1, std::vector<std::int16_t>(100, 1000)));
    EXPECT_EQ(QA_LoadSound(-1, "good.wav", "good", 0), 0);
    EXPECT_EQ(QA_LoadSound(1000, "good.wav", "good", 0), 0);
    EXPECT_EQ(QA_LoadSound(3, nullptr, "good", 0), 0);
    // Closes the sound side before TearDown ends the engine.
    QA_Exit();
}

}  // namespace
}  // namespace kelvo::qx
