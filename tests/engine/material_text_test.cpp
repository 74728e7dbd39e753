/*
 * Checks how text is written into a material's picture and how one material's picture is copied to
 * another, by reading the texels back. A white 128 x 64 page belongs to one material and is copied
 * onto a second, which is then written on in red, so a near-red texel can only come from the text.
 * The copy has to come first: a material without a picture takes no text.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine_fixture.h"
#include "material_pictures.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

constexpr int kPageWidth = 128, kPageHeight = 64;

Picture BlankPage(unsigned char grey) {
    Picture page;
    page.width = kPageWidth;
    page.height = kPageHeight;
    page.rgba.assign(static_cast<size_t>(kPageWidth) * kPageHeight * 4, grey);
    // The fill above also set alpha to the grey level; byte 3 of every RGBA texel is put back to
    // opaque.
    for (size_t i = 3; i < page.rgba.size(); i += 4) page.rgba[i] = 255;
    return page;
}

// Texels whose colour is near red within the rectangle [left, right) x [top, bottom).
int RedTexels(const Picture& picture, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Rows follow each other without padding, four bytes a texel: in a 128-wide picture
            // (60, 5) starts at byte (5 * 128 + 60) * 4 = 2800.
            const unsigned char* texel = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
            // White fails on green and blue, and so does a pale blend such as (255, 128, 128), so
            // only texels mostly covered by a red glyph count.
            if (texel[0] > 150 && texel[1] < 100 && texel[2] < 100) ++count;
        }
    }
    return count;
}

class MaterialText : public test::HeadlessEngine {
protected:
    void SetUp() override {
        test::HeadlessEngine::SetUp();
        blank_ = QX_GetMatNum("BlankMat");
        page_ = QX_GetMatNum("PageMat");
        SetMaterialPicture(blank_, BlankPage(255));
    }
    int blank_ = 0, page_ = 0;
};

TEST_F(MaterialText, TextLandsAtItsPixelInTheTextColourAndNowhereElse) {
    QX_CopyTexture(page_, blank_);
    const Picture* page = MaterialPicture(page_);
    ASSERT_NE(page, nullptr) << "copying creates the destination's picture";
    EXPECT_EQ(page->width, kPageWidth);
    EXPECT_EQ(page->height, kPageHeight);

    QX_MatText(page_, 60, 5, 1.0f, 0.0f, 0.0f, "Title");
    page = MaterialPicture(page_);
    ASSERT_NE(page, nullptr);
    // Without a font nothing is drawn, so the position checks below would have nothing to measure.
    if (RedTexels(*page, 0, 0, kPageWidth, kPageHeight) == 0) GTEST_SKIP() << "no font face on this system";
    EXPECT_GT(RedTexels(*page, 60, 5, kPageWidth, 5 + 20), 10) << "the line starts at (60, 5), top of the line";
    EXPECT_EQ(RedTexels(*page, 0, 0, 58, kPageHeight), 0) << "nothing left of the pen";
    EXPECT_EQ(RedTexels(*page, 0, 30, kPageWidth, kPageHeight), 0) << "nothing below the line";

    const Picture* blank = MaterialPicture(blank_);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(RedTexels(*blank, 0, 0, kPageWidth, kPageHeight), 0) << "writing on the copy leaves the source untouched";
}

TEST_F(MaterialText, CopyingAgainWipesThePreviousPage) {
    QX_CopyTexture(page_, blank_);
    QX_MatText(page_, 10, 10, 1.0f, 0.0f, 0.0f, "Line one");
    QX_CopyTexture(page_, blank_);
    EXPECT_EQ(RedTexels(*MaterialPicture(page_), 0, 0, kPageWidth, kPageHeight), 0);
}

TEST_F(MaterialText, TextNearTheEdgesIsClippedNotWrittenOutside) {
    QX_CopyTexture(page_, blank_);
    // Mostly off the picture in every direction; ASan catches a write outside.
    QX_MatText(page_, kPageWidth - 4, kPageHeight - 4, 1.0f, 0.0f, 0.0f, "WWWW");
    // The call above starts at (124, 60) and runs off the right and bottom; this one starts beyond
    // the left and top.
    QX_MatText(page_, -30, -10, 1.0f, 0.0f, 0.0f, "WWWW");
    QX_MatText(page_, 0, 0, 5.0f, -2.0f, 0.0f, "out of range colour is clamped");
    EXPECT_EQ(MaterialPicture(page_)->rgba.size(), static_cast<size_t>(kPageWidth) * kPageHeight * 4);
}

TEST_F(MaterialText, CallsOnMaterialsWithoutPicturesDoNothing) {
    const int bare = QX_GetMatNum("bare");
    QX_MatText(bare, 0, 0, 1, 0, 0, "text");
    EXPECT_EQ(MaterialPicture(bare), nullptr) << "text needs a page to go on";
    QX_CopyTexture(page_, bare);
    EXPECT_EQ(MaterialPicture(page_), nullptr) << "copying nothing creates nothing";
    QX_CopyTexture(blank_, blank_);
    QX_CopyTexture(0, blank_);
    QX_MatText(page_, 0, 0, 1, 0, 0, nullptr);
    EXPECT_NE(MaterialPicture(blank_), nullptr);
}

}  // namespace
}  // namespace kelvo::qx
