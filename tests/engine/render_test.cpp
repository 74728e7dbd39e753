// Drawing with a real GL context: SDL's offscreen driver (EGL on Mesa's
// llvmpipe) needs no display; an X display is used when the offscreen driver
// cannot give a 3.3 core context. Without either the tests are skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>

#include <cmath>

#include "glb_writer.h"
#include "qx/qx.h"
#include "support/scratch_dir.h"

namespace {

// A camera heading of pi looks along -z, where the test scenes lie.
constexpr float kHeadingMinusZ = 3.14159265f;

// Channels are int rather than bytes so that sums such as far.r + 60 and the failure messages work
// on plain numbers.
struct Rgb {
    int r, g, b;
};

// Gives a test its own window, GL context and scratch directory. The engine and the tests use bare
// file names, which land in dir_.
class Rendering : public ::testing::Test {
protected:
    // Stops at the first driver that gives a working engine. Each failed attempt adds its SDL
    // error to the skip message, and "x11" is passed over when DISPLAY is unset.
    void SetUp() override {
        std::string tried;
        for (const char* driver : {"offscreen", "x11"}) {
            if (std::string(driver) == "x11" && !std::getenv("DISPLAY")) continue;
            if (Open(driver)) return;
            tried += std::string(driver) + ": " + SDL_GetError() + "; ";
        }
        // Skipping here keeps the test body from running, but gtest still calls TearDown, with
        // window_ null.
        GTEST_SKIP() << "no GL 3.3 core context here (" << tried << ")";
    }

    void TearDown() override {
        // The engine goes first, while the window its GL context belongs to still exists.
        QX_Exit();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // On failure it undoes what it started, window and video subsystem included, so that the next
    // driver begins from nothing.
    bool Open(const char* driver) {
        // Override priority makes this choice win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // The attributes need a running video subsystem and are read when the window is created,
        // so they belong between these two calls.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("qx test", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) {
            // QX_Init takes no window argument; it works on the one handed over here, so this call
            // comes first.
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
        // Cleared at once, because the assertions below may return early and the destructor would
        // then free the same surface twice.
        shot_ = nullptr;
        // Something must have been cleared or drawn since the last QX_PageFlip: right after a flip
        // the engine puts the file off until the next one.
        ASSERT_NE(QX_SaveBitmap("shot.bmp", 0, 0, 640, 480, 640, 480), 0);
        SDL_Surface* loaded = SDL_LoadBMP("shot.bmp");
        ASSERT_NE(loaded, nullptr) << SDL_GetError();
        // RGB24 fixes the byte order as red, green, blue, three bytes a pixel, which At relies on.
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot_, nullptr);
        ASSERT_EQ(shot_->w, 640);
        ASSERT_EQ(shot_->h, 480);
    }

    // Needs a successful Capture, x in 0..639 and y in 0..479; nothing is checked here. Rows are
    // stepped by pitch, since a surface may pad them: with a pitch of 1920, At(10, 2) reads from
    // byte 2 * 1920 + 30 = 3870.
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const unsigned char*>(shot_->pixels) + y * shot_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

    // Pixels in the rectangle that satisfy test.
    template <typename Test>
    int Count(int left, int top, int right, int bottom, Test test) const {
        // right and bottom are exclusive, so (0, 0, 640, 480) visits every pixel once, 307200 in
        // all.
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    void WritePicture(const char* name) {
        // Left half red, right half green.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 0));
        // The picture is a tenth of the 640 x 480 layout each way, so its colour edge at column 32
        // falls on x = 320 when it fills the screen.
        SDL_Rect right{32, 0, 32, 48};
        SDL_FillRect(picture, &right, SDL_MapRGB(picture->format, 0, 255, 0));
        ASSERT_EQ(SDL_SaveBMP(picture, name), 0);
        SDL_FreeSurface(picture);
    }

    // Runs after TearDown has shut video down; the surface is ordinary memory and does not depend
    // on it.
    ~Rendering() override { SDL_FreeSurface(shot_); }

    kelvo::test::ScratchDir dir_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* shot_ = nullptr;
};

// The colour tests leave a margin for filtering and lighting, and they do not overlap: a grey of
// 140 is neither whitish nor dark, and full red is not dark.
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
    // Here the colour is on the 0..1 scale: 1 means full blue, not 1 of 255.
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
    // The text is queued and reaches the screen with QX_DrawObjects below.
    QX_AddText2(3, 40, 200, 2.0f, 2.0f, "HELLO");
    // The measured length is unscaled, so it is multiplied by the x scale of 2 the text was added
    // with.
    const int width = QX_TextLenFont("HELLO", 3) * 2;
    ASSERT_GT(width, 50);
    // Text starting at 40 has to end before column 320, where the green half begins.
    ASSERT_LT(40 + width, 320) << "the text must stay on the red half for the checks below";
    QX_DrawObjects();
    Capture();

    const int textBottom = 200 + 48;
    EXPECT_GT(Count(40, 200, 40 + width, textBottom, IsWhitish), 300) << "white glyphs inside the text box";
    EXPECT_EQ(Count(0, 0, 640, 200, IsWhitish), 0) << "nothing white above the line";
    EXPECT_EQ(Count(0, textBottom, 640, 480, IsWhitish), 0) << "nothing white below the line";
    // The clear colour is blue because the picture has none, so a single uncovered pixel anywhere
    // would be counted.
    EXPECT_EQ(Count(0, 0, 640, 480, IsBlue), 0) << "the picture hides the clear colour";
    EXPECT_TRUE(IsRed(At(10, 10)));
    EXPECT_TRUE(IsRed(At(300, 470)));
    EXPECT_TRUE(IsGreen(At(330, 10)));
    EXPECT_TRUE(IsGreen(At(630, 470)));
}

TEST_F(Rendering, TextTakesItsMaterialsColourAndBlending) {
    QX_CreateFont(0, "bgfont");
    QX_CreateFont(1, "bgfont2");
    // A font's material goes by the name the font was created with, which is how colour and
    // blending reach the text.
    const int shadow = QX_GetMatNum("bgfont2");
    QX_SetMatProperty(shadow, "blend 2");
    QX_SetMatColor(QX_GetMatNum("bgfont"), 1, 0, 0);
    QX_ClearRGB(1, 1, 1);
    // QX_DrawText draws straight away; unlike QX_AddText2 it needs no QX_DrawObjects before the
    // capture.
    QX_DrawText(0, 20, 100, 2, 2, "RED");
    QX_DrawText(1, 20, 300, 2, 2, "SHADOW");
    Capture();
    EXPECT_GT(Count(20, 100, 320, 148, IsRed), 100);
    EXPECT_GT(Count(20, 300, 400, 348, IsDark), 100) << "a darkening material darkens the white";
    // Rows 160 to 289 lie between the two lines of text, so a glyph quad that is too tall or
    // darkens its surroundings shows up here.
    EXPECT_EQ(Count(0, 160, 640, 290, [](Rgb c) { return !IsWhitish(c); }), 0);
}

TEST_F(Rendering, BackgroundOffsetMovesThePictureInLayoutUnits) {
    WritePicture("bkg.bmp");
    ASSERT_NE(QX_LoadBkg(1, "bkg.bmp"), 0);
    QX_ClearRGB(0, 0, 1);
    // Moved by 320, the red columns 0..319 land on 320..639 and the green half starts at 640, just
    // off the screen.
    QX_DrawBkg(1, 320, 0);
    Capture();
    EXPECT_TRUE(IsBlue(At(100, 100))) << "uncovered";
    EXPECT_TRUE(IsRed(At(400, 100)));
    EXPECT_TRUE(IsRed(At(630, 100))) << "the red half now spans the right half of the screen";
}

TEST_F(Rendering, ScreenshotsScaleAndPngWrites) {
    QX_ClearRGB(1, 0, 0);
    // The first four numbers choose the screen region, the last two the size of the file: here a
    // tenth each way.
    ASSERT_NE(QX_SaveBitmap("small.bmp", 0, 0, 640, 480, 64, 48), 0);
    SDL_Surface* small = SDL_LoadBMP("small.bmp");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->w, 64);
    EXPECT_EQ(small->h, 48);
    EXPECT_EQ(small->format->BitsPerPixel, 24);
    SDL_FreeSurface(small);
    EXPECT_NE(QX_SaveScreenPNG("shot.png"), 0);
    EXPECT_TRUE(dir_.Exists("shot.png"));
    // A zero output width is refused with 0, as is a region starting at x = 700 on a screen 640
    // wide.
    EXPECT_EQ(QX_SaveBitmap("bad.bmp", 0, 0, 640, 480, 0, 48), 0);
    EXPECT_EQ(QX_SaveBitmap("bad.bmp", 700, 0, 10, 10, 10, 10), 0) << "a region off the screen";
    QX_PageFlip(window_);
}

TEST_F(Rendering, AScreenshotRightAfterAFlipTakesTheNextFrame) {
    QX_ClearRGB(1, 0, 0);
    QX_PageFlip(window_);
    // The call already reports success although the file appears only with the second flip below.
    ASSERT_NE(QX_SaveBitmap("next.bmp", 0, 0, 640, 480, 640, 480), 0);
    EXPECT_FALSE(dir_.Exists("next.bmp")) << "waits for a frame that can be read";
    QX_ClearRGB(0, 0, 1);
    QX_PageFlip(window_);
    SDL_Surface* next = SDL_LoadBMP("next.bmp");
    ASSERT_NE(next, nullptr) << SDL_GetError();
    // Converted by hand instead of through Capture, which would take a new picture; shot_ is still
    // null here, so nothing is lost.
    shot_ = SDL_ConvertSurfaceFormat(next, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(next);
    ASSERT_NE(shot_, nullptr);
    // Blue proves that the file holds the frame drawn after the request, not the red one shown
    // before it.
    EXPECT_TRUE(IsBlue(At(100, 100)));
}

TEST_F(Rendering, InitFailsOnAWindowWithoutGlAndRecoversOnARealOne) {
    // Created without SDL_WINDOW_OPENGL, so the engine cannot make a context on it.
    SDL_Window* plain = SDL_CreateWindow("no gl", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(plain, nullptr) << SDL_GetError();
    QX_SetWindow(plain);
    EXPECT_EQ(QX_Init(640, 480), 0);
    QX_ClearRGB(1, 0, 0);  // no context: nothing happens, nothing breaks
    EXPECT_EQ(QX_SaveBitmap("none.bmp", 0, 0, 640, 480, 640, 480), 0);
    SDL_DestroyWindow(plain);

    QX_SetWindow(window_);
    // There is no QX_Exit in between: a failed init must leave the engine in a state from which it
    // can start again.
    ASSERT_NE(QX_Init(640, 480), 0);
    QX_ClearRGB(0, 1, 0);
    Capture();
    EXPECT_TRUE(IsGreen(At(320, 240)));
}

// The 3D scene. The camera looks along -z from 20 units away, or straight down
// on a floor; every check finds its pixel through QX_ScreenPoint, so a wrong
// projection, axis or placement shows as a miss.
class SceneRendering : public Rendering {
protected:
    void SetUp() override {
        Rendering::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone, so without this check the
        // calls below would run with no engine behind them.
        if (IsSkipped()) return;
        // Full ambient light keeps a face's colour independent of its angle to the sun, which the
        // colour tests count on.
        QX_SetAmbientLight(1.0f);
        // Fog starts at 500 and is full at 1000, the far plane; the scenes lie within some tens of
        // units, so they stay unfogged unless a test changes this.
        QX_SetFarPlaneEx(500, 1000, 1000);
    }

    // A 2 x 2 x 2 box around the origin with the named material.
    void LoadBox(int slot, const char* material) {
        // Naming the file after the material lets one test load several boxes without overwriting
        // files: "red" gives red.3df, "glass" gives glass.3df.
        const std::string file = std::string(material) + ".3df";
        // The material starts out white; tests that need a colour set it afterwards through
        // QX_GetMatNum with the same name.
        dir_.Write(file, kelvo::test::GlbBuilder().Build({kelvo::test::BoxNode("box", {-1, -1, -1}, {1, 1, 1}, 0)},
                                                         {{material, {1, 1, 1, 1}, ""}}));
        ASSERT_EQ(QX_LoadObject(slot, file.c_str()), 1);
    }

    // A 20 x 20 floor at height 0, seen from 10 units straight above.
    void LoadFloorAndLookDown(const char* material, const std::string& png = "") {
        dir_.Write("floor.3dx", kelvo::test::GlbBuilder().Build({kelvo::test::FloorNode("floor", 10, 0, 0)},
                                                                {{material, {1, 1, 1, 1}, png}}));
        ASSERT_EQ(QX_LoadObject(0, "floor.3dx"), 1);
        // y points down, so -10 is above the floor, and a pitch of a quarter turn aims the camera
        // straight at it.
        QX_SetCamera(0, -10, 0, static_cast<float>(M_PI / 2), kHeadingMinusZ);
    }

    // Projects with the current camera but reads the last captured picture, so the camera must not
    // move between drawing and this call.
    Rgb Seen(float x, float y, float z) {
        float sx = -1, sy = -1;
        EXPECT_EQ(QX_ScreenPoint(x, y, z, &sx, &sy), 1);
        return At(static_cast<int>(sx), static_cast<int>(sy));
    }

    static std::string HalfClearPng() {
        // Left half fully transparent, right half opaque white.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        // The clear half is white too: if alpha were ignored it would show as white instead of as
        // a hole. SDL_FillRect stores the alpha as given and does not blend.
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
        SDL_Rect right{8, 0, 8, 16};
        SDL_FillRect(picture, &right, SDL_MapRGBA(picture->format, 255, 255, 255, 255));
        IMG_SavePNG(picture, "half.png");
        SDL_FreeSurface(picture);
        // The file is read back as bytes because the model builder embeds the image in the model.
        SDL_RWops* in = SDL_RWFromFile("half.png", "rb");
        std::string bytes(static_cast<size_t>(SDL_RWsize(in)), '\0');
        SDL_RWread(in, bytes.data(), 1, bytes.size());
        SDL_RWclose(in);
        return bytes;
    }
};

TEST_F(SceneRendering, AnObjectAppearsWhereScreenPointSaysAndNowhereElse) {
    LoadBox(1000, "red");
    QX_SetMatColor(QX_GetMatNum("red"), 1, 0, 0);
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    QX_ClearRGB(0, 0, 0);
    QX_ClearObjects();
    // The result tells whether the object was queued: 1 when it may be visible, 0 when it is
    // culled, as the next two calls expect.
    ASSERT_EQ(QX_AddObject(1000, 4, -2, 0, 0, 0, 0, 1), 1);
    EXPECT_EQ(QX_AddObject(1000, 0, 0, 40, 0, 0, 0, 1), 0) << "behind the camera";
    // With a focal length of 772.5 pixels, the view reaches about 320 / 772.5 * 20 = 8.3 units to
    // either side at this distance, far short of 200.
    EXPECT_EQ(QX_AddObject(1000, 200, 0, 0, 0, 0, 0, 1), 0) << "far off to the side";
    QX_DrawObjects();
    Capture();

    float sx = 0, sy = 0;
    ASSERT_EQ(QX_ScreenPoint(4, -2, 0, &sx, &sy), 1);
    EXPECT_LT(sx, 320) << "+x lies to the left when looking along -z with y down";
    EXPECT_LT(sy, 240) << "y -2 is above the eye";
    EXPECT_TRUE(IsRed(At(static_cast<int>(sx), static_cast<int>(sy))));
    // The near face, 2 units wide at a distance of 19, spans 81 pixels; two
    // side faces show a little beside it.
    const int red = Count(0, 0, 640, 480, IsRed);
    // The near face alone gives about 81 * 81 = 6561 pixels. The side towards the view's centre
    // adds a strip some 12 pixels wide and the underside one of about 4, still below 95 * 95 =
    // 9025.
    EXPECT_GT(red, 80 * 80);
    EXPECT_LT(red, 95 * 95);
    EXPECT_TRUE(IsDark(At(640 - static_cast<int>(sx), static_cast<int>(sy)))) << "mirror position stays clear";
}

TEST_F(SceneRendering, PlacementByTheCurrentMatrixReplacesTheAngles) {
    // A long thin bar along x; turned a quarter about y it lies along z and
    // shows as a small square to a camera looking along -z.
    dir_.Write("bar.3df",
               kelvo::test::GlbBuilder().Build({kelvo::test::BoxNode("bar", {-6, -0.5f, -0.5f}, {6, 0.5f, 0.5f}, 0)},
                                               {{"red", {1, 0, 0, 1}, ""}}));
    ASSERT_EQ(QX_LoadObject(1, "bar.3df"), 1);
    QX_SetCamera(0, 0, 30, 0, kHeadingMinusZ);
    auto redPixels = [this](bool byMatrix, float ry) {
        QX_ClearRGB(0, 0, 0);
        QX_ClearObjects();
        // The matrix is turned in all three passes, so the two passes by angles also show that it
        // is ignored while feature 3 is off.
        QX_MatriceClear();
        QX_MatriceRotate(static_cast<float>(M_PI / 2), 0, 1, 0);
        if (byMatrix) QX_Enable(3);
        QX_AddObject(1, 0, 0, 0, 0, ry, 0, 1);
        // Placement is settled when the object is added, so the feature can go off before drawing
        // and does not leak into the next pass.
        QX_Disable(3);
        QX_DrawObjects();
        Capture();
        return Count(0, 0, 640, 480, IsRed);
    };
    const int along = redPixels(false, 0), turned = redPixels(false, static_cast<float>(M_PI / 2)),
              byMatrix = redPixels(true, 0);
    // Along x the bar shows about 314 x 26 pixels; turned, its end is 24 units away and shows
    // about 32 x 32, roughly an eighth of that.
    EXPECT_GT(along, 5 * turned) << "turning about y shortens the bar on screen";
    EXPECT_NEAR(byMatrix, turned, turned / 5) << "the matrix turns it the same way";
}

TEST_F(SceneRendering, FarObjectsTakeTheFogColourUnlessFogIsOff) {
    LoadBox(1000, "white");
    QX_SetCamera(0, 0, 0, 0, kHeadingMinusZ);
    // Fog runs from 5 to 20 and the far plane is at 100, so the box 40 units away is fully fogged
    // yet still drawn.
    QX_SetFarPlaneEx(5, 20, 100);
    QX_SetFogColor(0, 0, 255);
    auto centre = [this] {
        QX_ClearRGB(0, 0, 0);
        QX_ClearObjects();
        QX_AddObject(1000, 0, 0, -40, 0, 0, 0, 1);
        QX_DrawObjects();
        Capture();
        return At(320, 240);
    };
    EXPECT_TRUE(IsBlue(centre())) << "beyond the fog's end: all fog";
    QX_Enable(5);
    EXPECT_TRUE(IsWhitish(centre())) << "feature 5 switches fog off";
    // Fog has to be back on here, or the "ambient 2" check would pass without testing anything.
    QX_Disable(5);
    QX_SetMatProperty(QX_GetMatNum("white"), "ambient 2");
    EXPECT_TRUE(IsWhitish(centre())) << "ambient 2 is not fogged";
    QX_ClearObjects();
    EXPECT_EQ(QX_AddObject(1000, 0, 0, -200, 0, 0, 0, 1), 0) << "beyond the far plane";
}

TEST_F(SceneRendering, SpritesDrawInTheWorldAndInTheLayout) {
    // No model is loaded in this test; asking for the name is enough to get a material that
    // sprites can use.
    const int green = QX_GetMatNum("leaf");
    QX_SetMatColor(green, 0, 1, 0);
    QX_SetCamera(0, 0, 0, 0, kHeadingMinusZ);
    QX_ClearRGB(0, 0, 0);
    QX_ClearObjects();
    ASSERT_EQ(QX_AddSprite(green, 0, -2, 1, -10, 0, 2, 2, 0, 1), 1);
    EXPECT_EQ(QX_AddSprite(green, 0, 0, 0, 10, 0, 2, 2, 0, 1), 0) << "behind the camera";
    EXPECT_EQ(QX_AddSprite(0, 0, 0, 0, -10, 0, 2, 2, 0, 1), 0) << "no material";
    // While feature 2 is on, a sprite's position and size are layout units: centre (100, 400), 40
    // x 40, whatever the camera does.
    QX_Enable(2);
    ASSERT_EQ(QX_AddSprite(green, 0, 100, 400, 0, 0, 40, 40, 0, 1), 1);
    QX_Disable(2);
    QX_DrawObjects();
    Capture();
    EXPECT_TRUE(IsGreen(Seen(-2, 1, -10)));
    // 2 units at 10 units' distance, 772.5 pixels of focal length: about 154 pixels square.
    const int world = Count(0, 0, 640, 400, IsGreen);
    EXPECT_NEAR(world, 154 * 154, 154 * 12);
    EXPECT_EQ(Count(80, 380, 120, 420, IsGreen), 40 * 40) << "the layout sprite covers its 40 x 40 square";
}

TEST_F(SceneRendering, AMaskedTextureLeavesHoles) {
    LoadFloorAndLookDown("fence", HalfClearPng());
    QX_SetMatProperty(QX_GetMatNum("fence"), "masked 1");
    // Blue occurs nowhere in the texture, so seeing it means that the background shows through.
    QX_ClearRGB(0, 0, 1);
    QX_ClearObjects();
    ASSERT_EQ(QX_AddObject(0, 0, 0, 0, 0, 0, 0, 1), 1);
    QX_DrawObjects();
    Capture();
    EXPECT_TRUE(IsBlue(Seen(-2, 0, 1))) << "the clear half is a hole";
    EXPECT_TRUE(IsWhitish(Seen(2, 0, 1))) << "the opaque half is drawn";
}

TEST_F(SceneRendering, AnOmniLightBrightensTheFloorNearIt) {
    LoadFloorAndLookDown("ground");
    // Replaces the full ambient light from SetUp, under which an added light could hardly stand
    // out.
    QX_SetAmbientLight(0.2f);
    QX_SetLightColor(0.5f, 0.5f, 0.5f);
    QX_SetLightVector(1, 0, 0);  // grazing: the sun adds nothing to the floor
    // The lamp hangs 1 unit above (2, 0, 0) with a reach of 2.5. The point (-2, 0, 0) is sqrt(16 +
    // 1) = 4.1 units from it and gets nothing.
    QX_EnableOmni(3, 2, -1, 0, 1, 1, 1, 2.5f);
    QX_ClearRGB(0, 0, 0);
    QX_ClearObjects();
    QX_AddObject(0, 0, 0, 0, 0, 0, 0, 1);
    QX_DrawObjects();
    Capture();
    const Rgb near = Seen(2, 0, 0), far = Seen(-2, 0, 0);
    EXPECT_GT(near.r, far.r + 60) << "near " << near.r << ", far " << far.r;
    EXPECT_NEAR(far.r, 0.2 * 0.5 * 255, 12) << "away from the light only the ambient share of the light colour";

    QX_DisableOmni(3);
    QX_ClearRGB(0, 0, 0);
    // The queue survives drawing: without QX_ClearObjects the same floor is drawn again, now
    // without the lamp.
    QX_DrawObjects();
    Capture();
    EXPECT_NEAR(Seen(2, 0, 0).r, far.r, 12) << "switched off, the spot is as dark as the rest";
}

TEST_F(SceneRendering, AnimatedNodesAreDrawnWhereTheirPoseTakesThem) {
    // The box slides 6 units along glTF x in one second (frame 30).
    dir_.Write("slide.3df", kelvo::test::GlbBuilder().Build({kelvo::test::BoxNode("box", {-1, -1, -1}, {1, 1, 1}, 0)},
                                                            {{"red", {1, 0, 0, 1}, ""}},
                                                            {{0, "translation", {0, 1}, {0, 0, 0, 6, 0, 0}}}));
    ASSERT_EQ(QX_LoadObject(2, "slide.3df"), 1);
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    auto redAt = [this](int frame, float x) {
        // The pose belongs to the slot and is set before the object is added and drawn.
        QX_Animate(2, frame);
        QX_ClearRGB(0, 0, 0);
        QX_ClearObjects();
        QX_AddObject(2, 0, 0, 0, 0, 0, 0, 1);
        QX_DrawObjects();
        Capture();
        return IsRed(Seen(x, 0, 0));
    };
    EXPECT_TRUE(redAt(0, 0));
    // At frame 30 the box covers x from 5 to 7, so its old place at 0 must be empty.
    EXPECT_FALSE(redAt(30, 0)) << "moved away";
    EXPECT_TRUE(redAt(30, 6)) << "to x = 6";
}

// A 2 x 2 x 2 red box that moves 6 units along x from frame 0 to frame 30,
// either through a skin (every vertex on one joint, which the animation
// slides) or through a morph target (every vertex offset by 6, its weight
// animated from 0 to 1).
std::string MovingBox(bool skinned) {
    kelvo::test::GlbNodeSpec box = kelvo::test::BoxNode("box", {-1, -1, -1}, {1, 1, 1}, 0);
    // Positions are flat x, y, z triples, so three floats make one vertex.
    const size_t vertices = box.positions.size() / 3;
    if (skinned) {
        kelvo::test::GlbNodeSpec joint;
        joint.name = "joint";
        box.skin = 0;
        box.joints.assign(vertices * 4, 0);
        // Each vertex has four joint indices and four weights; the whole weight goes to the first,
        // joint 0, so the box follows it rigidly.
        for (size_t v = 0; v < vertices; ++v) box.weights.insert(box.weights.end(), {1, 0, 0, 0});
        // The joint is listed before the box and so becomes node 0, the one the animation targets
        // and the skin refers to.
        return kelvo::test::GlbBuilder().Build({joint, box}, {{"red", {1, 0, 0, 1}, ""}},
                                               {{0, "translation", {0, 1}, {0, 0, 0, 6, 0, 0}}}, {{{0}, {}}});
    }
    std::vector<float> offsets;
    for (size_t v = 0; v < vertices; ++v) offsets.insert(offsets.end(), {6, 0, 0});
    box.targets = {offsets};
    box.morphWeights = {0};
    // Here the box itself is node 0, and its weight channel holds one value per key because it has
    // one target.
    return kelvo::test::GlbBuilder().Build({box}, {{"red", {1, 0, 0, 1}, ""}}, {{0, "weights", {0, 1}, {0, 1}}});
}

TEST_F(SceneRendering, SkinnedAndMorphedMeshesAreDrawnWhereTheirAnimationTakesThem) {
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    for (const bool skinned : {true, false}) {
        const char* kind = skinned ? "skinned" : "morphed";
        // The second round overwrites the file and loads into slot 3 again, so it also covers
        // replacing a loaded object.
        dir_.Write("moving.3df", MovingBox(skinned));
        ASSERT_EQ(QX_LoadObject(3, "moving.3df"), 1) << kind;
        auto redAt = [this](int frame, float x) {
            QX_Animate(3, frame);
            QX_ClearRGB(0, 0, 0);
            QX_ClearObjects();
            QX_AddObject(3, 0, 0, 0, 0, 0, 0, 1);
            QX_DrawObjects();
            Capture();
            return IsRed(Seen(x, 0, 0));
        };
        EXPECT_TRUE(redAt(0, 0)) << kind;
        EXPECT_FALSE(redAt(0, 6)) << kind;
        EXPECT_FALSE(redAt(30, 0)) << kind << ": moved away";
        EXPECT_TRUE(redAt(30, 6)) << kind << ": to x = 6";
        // Frame 15 is half a second: the joint has slid 3 of its 6 units, or the weight is 0.5 and
        // 0.5 * 6 = 3.
        EXPECT_TRUE(redAt(15, 3)) << kind << ": half way at frame 15";
    }
}

}  // namespace

namespace {

TEST_F(SceneRendering, DebugLinesAreDrawnInTheWorldBehindWhatStandsBeforeThem) {
    LoadBox(1000, "red");
    QX_SetMatColor(QX_GetMatNum("red"), 1, 0, 0);
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    QX_ClearRGB(0, 0, 0);
    QX_ClearObjects();
    ASSERT_EQ(QX_AddObject(1000, 0, 0, 0, 0, 0, 0, 1), 1);
    QX_Line(-8, 0, 0, 8, 0, 0, 0, 255, 0);  // through the box, colour given 0..255
    QX_Line(0, -6, 0, 0, -3, 0, 0, 0, 1);   // above the box, colour given 0..1
    QX_DrawObjects();
    Capture();

    // A one-pixel line may fall on either of two rows: look at a pixel and its neighbours.
    auto near = [this](float x, float y, float z, bool (*test)(Rgb)) {
        float sx = 0, sy = 0;
        EXPECT_EQ(QX_ScreenPoint(x, y, z, &sx, &sy), 1);
        // The exclusive right and bottom edges make this a 3 x 3 block centred on the projected
        // pixel.
        return Count(static_cast<int>(sx) - 1, static_cast<int>(sy) - 1, static_cast<int>(sx) + 2,
                     static_cast<int>(sy) + 2, test) > 0;
    };
    EXPECT_TRUE(near(6, 0, 0, IsGreen)) << "left of the box";
    EXPECT_TRUE(near(-6, 0, 0, IsGreen)) << "right of the box";
    EXPECT_FALSE(near(0, 0, 0, IsGreen)) << "the box's near face hides the line inside it";
    EXPECT_TRUE(near(0, -4.5f, 0, IsBlue));
    EXPECT_FALSE(near(0, 5, 0, IsGreen) || near(0, 5, 0, IsBlue)) << "nothing where no line goes";

    QX_ClearRGB(0, 0, 0);
    // Clearing the object list drops the queued lines as well, so the draw below has nothing left
    // to show.
    QX_ClearObjects();
    QX_DrawObjects();
    Capture();
    EXPECT_EQ(Count(0, 0, 640, 480, IsGreen), 0) << "lines last one frame list";
}

}  // namespace

TEST_F(SceneRendering, AFullyTransparentPartDrawsAgainOnceItsColourShows) {
    LoadBox(1000, "glass");
    const int glass = QX_GetMatNum("glass");
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    auto centre = [this](const char* colour) {
        QX_SetMatProperty(QX_GetMatNum("glass"), colour);
        QX_ClearRGB(0, 0, 0);
        QX_ClearObjects();
        // A part with alpha 0 must still be accepted into the queue, since its colour may change
        // later.
        EXPECT_EQ(QX_AddObject(1000, 0, 0, 0, 0, 0, 0, 1), 1);
        QX_DrawObjects();
        Capture();
        return At(320, 240);
    };
    for (const char* blend : {"blend 0", "blend 1", "blend 2", "blend 3", "blend 4"}) {
        SCOPED_TRACE(blend);
        QX_SetMatProperty(glass, blend);
        EXPECT_TRUE(IsDark(centre("color 1 0 0 0"))) << "alpha 0 leaves the screen as it was";
        // Blend 2 darkens what lies behind it, and the screen is black here, so it could not show
        // red.
        if (std::string(blend) != "blend 2") {
            EXPECT_TRUE(IsRed(centre("color 1 0 0 1"))) << "shown again";
        }
    }
}

TEST_F(SceneRendering, DrawOrderKeepsTheNearestInFrontAndBlendedPartsOverOpaqueOnes) {
    LoadBox(1000, "red");
    LoadBox(1001, "green");
    LoadBox(1002, "glass");
    QX_SetMatColor(QX_GetMatNum("red"), 1, 0, 0);
    QX_SetMatColor(QX_GetMatNum("green"), 0, 1, 0);
    QX_SetMatProperty(QX_GetMatNum("glass"), "blend 1");
    QX_SetMatProperty(QX_GetMatNum("glass"), "color 0 0 1 0.5");
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    struct Case {
        const char* name;
        // Boxes are queued in this order, all on the view axis, so each of them covers the centre
        // pixel and depth alone should decide.
        std::vector<std::pair<int, float>> queue;  // slot, z
        bool red, blueTint;
    };
    const Case cases[] = {
        {"near queued first", {{1000, 5}, {1001, -5}}, true, false},
        {"near queued last", {{1001, -5}, {1000, 5}}, true, false},
        {"glass in front, queued first", {{1002, 10}, {1001, -5}, {1000, 5}}, false, true},
        {"glass behind the opaque boxes", {{1000, 5}, {1002, -12}, {1001, -5}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QX_ClearRGB(0, 0, 0);
        QX_ClearObjects();
        for (const auto& [slot, z] : c.queue) ASSERT_EQ(QX_AddObject(slot, 0, 0, z, 0, 0, 0, 1), 1);
        QX_DrawObjects();
        Capture();
        const Rgb seen = At(320, 240);
        // Under the glass the pixel carries too much blue to count as red, so that case expects
        // false and is judged by its channels below.
        EXPECT_EQ(IsRed(seen), c.red);
        if (c.blueTint) {
            // If each of the two glass faces mixes half and half, red drops from 255 to about 127
            // and then 64, while blue climbs to about 191.
            EXPECT_GT(seen.r, 40) << "the red box shows through both faces of the glass";
            EXPECT_GT(seen.b, 80) << "the glass tints it";
            EXPECT_LT(seen.g, 50) << "the green box stays hidden";
        }
    }
}

TEST_F(SceneRendering, APartInViewDrawsWhileItsObjectReachesFarOutside) {
    // Two boxes 60 units apart in one mesh: scaled by 2 and moved, the first
    // lands in the middle of the view, the second far off to the side.
    kelvo::test::GlbNodeSpec inside = kelvo::test::BoxNode("inside", {29, -1, -1}, {31, 1, 1}, 0);
    kelvo::test::GlbNodeSpec outside = kelvo::test::BoxNode("outside", {-31, -1, -1}, {-29, 1, 1}, 1);
    dir_.Write("pair.3df", kelvo::test::GlbBuilder().Build({inside, outside},
                                                           {{"red", {1, 0, 0, 1}, ""}, {"green", {0, 1, 0, 1}, ""}}));
    ASSERT_EQ(QX_LoadObject(1000, "pair.3df"), 1);
    QX_SetMatColor(QX_GetMatNum("red"), 1, 0, 0);
    QX_SetCamera(0, 0, 40, 0, kHeadingMinusZ);
    QX_ClearRGB(0, 0, 0);
    QX_ClearObjects();
    // Scale comes before the move: the first box's centre goes to 30 * 2 - 60 = 0, the second's to
    // -30 * 2 - 60 = -120, while the view reaches about 17 units sideways at this distance.
    ASSERT_EQ(QX_AddObject(1000, -60, 0, 0, 0, 0, 0, 2), 1);
    QX_DrawObjects();
    Capture();
    EXPECT_TRUE(IsRed(At(320, 240)));
    // Scaled to 4 units and seen from 38, the near face is about 81 pixels square, well over the
    // bound.
    EXPECT_GT(Count(0, 0, 640, 480, IsRed), 60 * 60);
    EXPECT_EQ(Count(0, 0, 640, 480, IsGreen), 0);
}

#if defined(__SANITIZE_ADDRESS__)
// The memory test below measures the whole process, and AddressSanitizer's
// quarantine of freed blocks (256 MB by default) would itself grow over the
// first thousand frames. A small one still catches a use after free here.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime calls this hook itself at start-up, so nothing in the program refers
    // to it.
    return "quarantine_size_mb=8";
}
#endif

// Resident memory of this process in KB.
long ResidentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    // Stays -1 when no VmRSS line is found, the same answer as for a file that cannot be opened;
    // the caller skips the test on it.
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

// A screen saver draws for hours: frame after frame of the same scene must not
// add to the memory, also off screen where a swap presents nothing and the
// driver would otherwise keep every frame's commands.
TEST_F(SceneRendering, MemoryStaysFlatOverThousandsOfFrames) {
    if (ResidentKb() < 0) GTEST_SKIP() << "no /proc/self/status";
    LoadBox(1000, "red");
    QX_SetCamera(0, 0, 20, 0, kHeadingMinusZ);
    long atFrame500 = 0;
    for (int frame = 1; frame <= 2000; ++frame) {
        QX_ClearRGB(0.2f, 0.3f, 0.4f);
        QX_ClearObjects();
        // Five columns and four rows, 3 units apart: i = 7 is column 2, row 1, at x = 0, y = -3.
        // The angle grows with the frame, so the transforms keep changing.
        for (int i = 0; i < 20; ++i)
            QX_AddObject(1000, static_cast<float>(i % 5) * 3 - 6, static_cast<float>(i / 5) * 3 - 6, 0, 0,
                         static_cast<float>(frame) * 0.01f, 0, 1);
        QX_DrawText(0, 20, 20, 1, 1, "frame");
        QX_DrawObjects();
        QX_PageFlip(window_);
        // Measured after 500 frames, so that buffers and caches filled during the first frames do
        // not count as growth.
        if (frame == 500) atFrame500 = ResidentKb();
    }
    const long atFrame2000 = ResidentKb();
    // From 100000 KB the limit is 110000 KB, so a steady leak of about 7 KB a frame over the 1500
    // frames would fail.
    EXPECT_LT(atFrame2000, atFrame500 + atFrame500 / 10)
        << "resident memory grew from " << atFrame500 << " KB at frame 500 to " << atFrame2000 << " KB at frame 2000";
}
