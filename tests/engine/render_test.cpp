// Drawing with a real GL context: SDL's offscreen driver (EGL on Mesa's
// llvmpipe) needs no display; an X display is used when the offscreen driver
// cannot give a 3.3 core context. Without either the tests are skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "qx/qx.h"
#include "support/scratch_dir.h"

namespace {

struct Rgb {
    int r, g, b;
};

class Rendering : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tried;
        for (const char* driver : {"offscreen", "x11"}) {
            if (std::string(driver) == "x11" && !std::getenv("DISPLAY")) continue;
            if (Open(driver)) return;
            tried += std::string(driver) + ": " + SDL_GetError() + "; ";
        }
        GTEST_SKIP() << "no GL 3.3 core context here (" << tried << ")";
    }

    void TearDown() override {
        QX_Exit();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("qx test", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) {
            QX_SetWindow(window_);
            if (QX_Init(640, 480)) return true;
            QX_Exit();
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }

    // The screen as the engine saves it, read back.
    void Capture() {
        SDL_FreeSurface(shot_);
        shot_ = nullptr;
        ASSERT_NE(QX_SaveBitmap("shot.bmp", 0, 0, 640, 480, 640, 480), 0);
        SDL_Surface* loaded = SDL_LoadBMP("shot.bmp");
        ASSERT_NE(loaded, nullptr) << SDL_GetError();
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot_, nullptr);
        ASSERT_EQ(shot_->w, 640);
        ASSERT_EQ(shot_->h, 480);
    }

    Rgb At(int x, int y) const {
        const auto* p = static_cast<const unsigned char*>(shot_->pixels) + y * shot_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

    // Pixels in the rectangle that satisfy test.
    template <typename Test>
    int Count(int left, int top, int right, int bottom, Test test) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    void WritePicture(const char* name) {
        // Left half red, right half green.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 0));
        SDL_Rect right{32, 0, 32, 48};
        SDL_FillRect(picture, &right, SDL_MapRGB(picture->format, 0, 255, 0));
        ASSERT_EQ(SDL_SaveBMP(picture, name), 0);
        SDL_FreeSurface(picture);
    }

    ~Rendering() override { SDL_FreeSurface(shot_); }

    kelvo::test::ScratchDir dir_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* shot_ = nullptr;
};

bool IsRed(Rgb c) {
    return c.r > 200 && c.g < 50 && c.b < 50;
}
bool IsGreen(Rgb c) {
    return c.g > 200 && c.r < 50 && c.b < 50;
}
bool IsBlue(Rgb c) {
    return c.b > 200 && c.r < 50 && c.g < 50;
}
bool IsWhitish(Rgb c) {
    return c.r > 180 && c.g > 180 && c.b > 180;
}
bool IsDark(Rgb c) {
    return c.r < 100 && c.g < 100 && c.b < 100;
}

TEST_F(Rendering, ClearFillsTheScreenWithTheColour) {
    QX_ClearRGB(0, 0, 1);
    Capture();
    EXPECT_EQ(Count(0, 0, 640, 480, IsBlue), 640 * 480);
    QX_ClearRGB(0, 255, 0);  // the same colour given on the 0..255 scale
    Capture();
    EXPECT_EQ(Count(0, 0, 640, 480, IsGreen), 640 * 480);
}

TEST_F(Rendering, BackgroundCoversTheLayoutAndTextDrawsWhereItWasPlaced) {
    WritePicture("bkg1.bmp");
    ASSERT_NE(QX_LoadBkg(0, "bkg1.bmp"), 0);
    QX_CreateFont(3, "basefont");
    QX_ClearRGB(0, 0, 1);
    QX_ClearObjects();
    QX_DrawBkg(0, 0, 0);
    QX_AddText2(3, 40, 200, 2.0f, 2.0f, "HELLO");
    const int width = QX_TextLenFont("HELLO", 3) * 2;
    ASSERT_GT(width, 50);
    ASSERT_LT(40 + width, 320) << "the text must stay on the red half for the checks below";
    QX_DrawObjects();
    Capture();

    const int textBottom = 200 + 48;
    EXPECT_GT(Count(40, 200, 40 + width, textBottom, IsWhitish), 300) << "white glyphs inside the text box";
    EXPECT_EQ(Count(0, 0, 640, 200, IsWhitish), 0) << "nothing white above the line";
    EXPECT_EQ(Count(0, textBottom, 640, 480, IsWhitish), 0) << "nothing white below the line";
    EXPECT_EQ(Count(0, 0, 640, 480, IsBlue), 0) << "the picture hides the clear colour";
    EXPECT_TRUE(IsRed(At(10, 10)));
    EXPECT_TRUE(IsRed(At(300, 470)));
    EXPECT_TRUE(IsGreen(At(330, 10)));
    EXPECT_TRUE(IsGreen(At(630, 470)));
}

TEST_F(Rendering, TextTakesItsMaterialsColourAndBlending) {
    QX_CreateFont(0, "bgfont");
    QX_CreateFont(1, "bgfont2");
    const int shadow = QX_GetMatNum("bgfont2");
    QX_SetMatProperty(shadow, "blend 2");
    QX_SetMatColor(QX_GetMatNum("bgfont"), 1, 0, 0);
    QX_ClearRGB(1, 1, 1);
    QX_DrawText(0, 20, 100, 2, 2, "RED");
    QX_DrawText(1, 20, 300, 2, 2, "SHADOW");
    Capture();
    EXPECT_GT(Count(20, 100, 320, 148, IsRed), 100);
    EXPECT_GT(Count(20, 300, 400, 348, IsDark), 100) << "a darkening material darkens the white";
    EXPECT_EQ(Count(0, 160, 640, 290, [](Rgb c) { return !IsWhitish(c); }), 0);
}

TEST_F(Rendering, BackgroundOffsetMovesThePictureInLayoutUnits) {
    WritePicture("bkg.bmp");
    ASSERT_NE(QX_LoadBkg(1, "bkg.bmp"), 0);
    QX_ClearRGB(0, 0, 1);
    QX_DrawBkg(1, 320, 0);
    Capture();
    EXPECT_TRUE(IsBlue(At(100, 100))) << "uncovered";
    EXPECT_TRUE(IsRed(At(400, 100)));
    EXPECT_TRUE(IsRed(At(630, 100))) << "the red half now spans the right half of the screen";
}

TEST_F(Rendering, ScreenshotsScaleAndPngWrites) {
    QX_ClearRGB(1, 0, 0);
    ASSERT_NE(QX_SaveBitmap("small.bmp", 0, 0, 640, 480, 64, 48), 0);
    SDL_Surface* small = SDL_LoadBMP("small.bmp");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->w, 64);
    EXPECT_EQ(small->h, 48);
    EXPECT_EQ(small->format->BitsPerPixel, 24);
    SDL_FreeSurface(small);
    EXPECT_NE(QX_SaveScreenPNG("shot.png"), 0);
    EXPECT_TRUE(dir_.Exists("shot.png"));
    EXPECT_EQ(QX_SaveBitmap("bad.bmp", 0, 0, 640, 480, 0, 48), 0);
    EXPECT_EQ(QX_SaveBitmap("bad.bmp", 700, 0, 10, 10, 10, 10), 0) << "a region off the screen";
    QX_PageFlip(window_);
}

TEST_F(Rendering, AScreenshotRightAfterAFlipTakesTheNextFrame) {
    QX_ClearRGB(1, 0, 0);
    QX_PageFlip(window_);
    ASSERT_NE(QX_SaveBitmap("next.bmp", 0, 0, 640, 480, 640, 480), 0);
    EXPECT_FALSE(dir_.Exists("next.bmp")) << "waits for a frame that can be read";
    QX_ClearRGB(0, 0, 1);
    QX_PageFlip(window_);
    SDL_Surface* next = SDL_LoadBMP("next.bmp");
    ASSERT_NE(next, nullptr) << SDL_GetError();
    shot_ = SDL_ConvertSurfaceFormat(next, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(next);
    ASSERT_NE(shot_, nullptr);
    EXPECT_TRUE(IsBlue(At(100, 100)));
}

TEST_F(Rendering, InitFailsOnAWindowWithoutGlAndRecoversOnARealOne) {
    SDL_Window* plain = SDL_CreateWindow("no gl", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(plain, nullptr) << SDL_GetError();
    QX_SetWindow(plain);
    EXPECT_EQ(QX_Init(640, 480), 0);
    QX_ClearRGB(1, 0, 0);  // no context: nothing happens, nothing breaks
    EXPECT_EQ(QX_SaveBitmap("none.bmp", 0, 0, 640, 480, 640, 480), 0);
    SDL_DestroyWindow(plain);

    QX_SetWindow(window_);
    ASSERT_NE(QX_Init(640, 480), 0);
    QX_ClearRGB(0, 1, 0);
    Capture();
    EXPECT_TRUE(IsGreen(At(320, 240)));
}

}  // namespace
