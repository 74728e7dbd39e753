/*
 * Checks how text turns into widths and quads, from the bare layout arithmetic up to the text
 * calls of a headless engine. The first tests hand made-up atlases and pictures straight to the
 * layout and metrics functions and need no engine. The fixture tests go through font slots: a slot
 * names a material, whose picture, if it has one, supplies the glyph advances, and added lines
 * stay queued until the objects are cleared. Materials, slots and queue are shared state within a
 * test, so the order of calls there matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine_fixture.h"
#include "fonts.h"
#include "frame_list.h"
#include "glyph_atlas.h"
#include "material_atlas.h"
#include "material_pictures.h"

namespace kelvo::qx {
namespace {

// An atlas with made-up advances, enough for the layout arithmetic.
GlyphAtlas FakeAtlas() {
    GlyphAtlas atlas;
    atlas.width = atlas.height = 16;
    atlas.rgba.assign(16 * 16 * 4, 255);
    // Advances are fractions of a cell, so at scale 1 an 'A' moves the pen by half of
    // kCellLayoutSize. Powers of two keep the sums in the tests exact.
    atlas.advance[' '] = 0.25f;
    atlas.advance['A'] = 0.5f;
    atlas.advance['i'] = 0.125f;
    return atlas;
}

TEST(TextLayout, CharactersFollowEachOtherByTheirAdvanceAtTheGivenScale) {
    const GlyphAtlas atlas = FakeAtlas();
    // The space counts towards the width, giving 1.375 cells.
    EXPECT_FLOAT_EQ(TextWidth(atlas, "A iA"), (0.5f + 0.25f + 0.125f + 0.5f) * kCellLayoutSize);
    EXPECT_FLOAT_EQ(TextWidth(atlas, ""), 0.0f);

    const std::vector<Quad> quads = LayoutText(atlas, 100, 50, 2.0f, 0.5f, "A iA");
    ASSERT_EQ(quads.size(), 3u) << "a space moves the pen but draws nothing";
    const float cell = kCellLayoutSize;
    EXPECT_FLOAT_EQ(quads[0].left, 100);
    // A quad spans the whole cell and not just the advance: at scale 2 the first 'A' is two cells
    // wide, yet 'i' starts 1.5 cells after it and overlaps its empty part.
    EXPECT_FLOAT_EQ(quads[0].right, 100 + 2 * cell);
    EXPECT_FLOAT_EQ(quads[0].top, 50);
    EXPECT_FLOAT_EQ(quads[0].bottom, 50 + 0.5f * cell);
    EXPECT_FLOAT_EQ(quads[1].left, 100 + 2 * cell * (0.5f + 0.25f));
    EXPECT_FLOAT_EQ(quads[2].left, 100 + 2 * cell * (0.5f + 0.25f + 0.125f));
    // 'A' (65) sits in column 1, row 4 of the 16 x 16 cells.
    EXPECT_FLOAT_EQ(quads[0].u0, 1.0f / 16);
    EXPECT_FLOAT_EQ(quads[0].v0, 4.0f / 16);
    EXPECT_FLOAT_EQ(quads[0].u1, 2.0f / 16);
    EXPECT_FLOAT_EQ(quads[0].v1, 5.0f / 16);
}

TEST(TextLayout, BytesAboveTheAsciiRangeUseTheirOwnCells) {
    GlyphAtlas atlas = FakeAtlas();
    atlas.advance[0xE9] = 0.5f;  // e acute in Windows-1252
    const std::vector<Quad> quads = LayoutText(atlas, 0, 0, 1, 1, "\xE9");
    ASSERT_EQ(quads.size(), 1u);
    // 0xE9 is 233 = 14 * 16 + 9, hence column 9, row 14. Where char is signed the byte reads as
    // -23, so the layout has to index by the unsigned value to get here.
    EXPECT_FLOAT_EQ(quads[0].u0, 9.0f / 16);
    EXPECT_FLOAT_EQ(quads[0].v0, 14.0f / 16);
}

class Text : public test::HeadlessEngine {
protected:
    void SetUp() override {
        test::HeadlessEngine::SetUp();
        // A skip in SetUp keeps the test body from running, so the tests below can count on slot 0
        // having a face to measure with.
        if (!AtlasForFont(0)) GTEST_SKIP() << "no font face on this system (install fonts-dejavu-core)";
    }
};

// A 16 x 16-cell picture of 8 x 8-texel cells where the glyph of a code is a
// bar of inkedWidth[code] texel columns (0: an empty cell).
Picture BarAtlas(const std::array<int, 256>& inkedWidth) {
    constexpr int kCell = 8;
    Picture picture;
    picture.width = picture.height = kCell * kAtlasColumns;
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 255);
    // Clears every alpha byte and leaves the colour white, so only alpha tells ink from empty
    // space.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 0;
    for (int code = 0; code < 256; ++code) {
        // Ink fills rows 2 to 5 and starts at column 0, so the inked width is also the first empty
        // column of the cell.
        for (int y = 2; y < 6; ++y) {
            for (int x = 0; x < inkedWidth[static_cast<size_t>(code)]; ++x) {
                // Code 0xE9 (233) has its cell at column 9, row 14, so its ink begins at texel
                // (72, 114).
                const int px = (code % kAtlasColumns) * kCell + x, py = (code / kAtlasColumns) * kCell + y;
                picture.rgba[(static_cast<size_t>(py) * picture.width + px) * 4 + 3] = 200;
            }
        }
    }
    return picture;
}

TEST(MaterialAtlasMetrics, AdvancesAreReadOffTheInkInEachCell) {
    std::array<int, 256> inked{};
    inked['A'] = 5;
    inked['i'] = 1;
    inked['W'] = 8;   // fills its cell: the advance stops at one cell
    inked[0xE9] = 3;  // codes above 127 have cells of their own
    inked[' '] = 8;   // whatever is drawn there, a space is a third of a cell
    const GlyphAtlas atlas = AtlasFromPicture(BarAtlas(inked));
    ASSERT_FALSE(atlas.empty());
    // An inked cell advances by its ink plus one texel of gap, over the 8 texels of the cell: 'A'
    // has 5 columns, so 6 / 8. 'W' would come to 9 / 8 and is capped. Cells without ink, such as
    // 'B' and 0x10, do not advance at all.
    const struct {
        unsigned char code;
        float advance;
    } cases[] = {
        {'A', 6.0f / 8}, {'i', 2.0f / 8}, {'W', 1.0f}, {0xE9, 4.0f / 8}, {' ', 1.0f / 3}, {'B', 0.0f}, {0x10, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(atlas.advance[c.code], c.advance) << "code " << int{c.code};
}

TEST(MaterialAtlasMetrics, PicturesTooSmallForTheCellsGiveNoAtlas) {
    Picture tiny;
    // Eight texels cannot be split into 16 columns of at least one texel. The picture is fully
    // opaque, so it is the size and not a lack of ink that leaves the atlas empty.
    tiny.width = tiny.height = 8;
    tiny.rgba.assign(8 * 8 * 4, 255);
    EXPECT_TRUE(AtlasFromPicture(tiny).empty());
    EXPECT_TRUE(AtlasFromPicture(Picture{}).empty());
}

TEST_F(Text, AFontMaterialWithAPictureIsTheFontsAtlas) {
    std::array<int, 256> inked{};
    inked['A'] = 3;
    const int material = QX_GetMatNum("atlasfont");
    SetMaterialPicture(material, BarAtlas(inked));
    EXPECT_NE(QX_CreateFont(4, "atlasfont"), 0);
    // Three ink columns and one of gap make half a cell, so two letters make one cell. Adding 0.5
    // before the cast rounds to the nearest whole number.
    EXPECT_EQ(QX_TextLenFont("AA", 4), static_cast<int>(2 * 4.0f / 8 * kCellLayoutSize + 0.5f));
    EXPECT_EQ(QX_TextLenFont("B", 4), 0) << "an empty cell does not move the pen";

    inked['A'] = 7;  // a new picture (as from QX_CopyTexture) is read again
    SetMaterialPicture(material, BarAtlas(inked));
    // Seven columns plus the gap fill the cell. QX_CreateFont is not called again, so the slot has
    // to follow the material's current picture and not one kept from its creation.
    EXPECT_EQ(QX_TextLenFont("A", 4), static_cast<int>(kCellLayoutSize + 0.5f));

    QX_CreateFont(4, "plainfont");  // the slot now names a material without a picture
    EXPECT_EQ(QX_TextLenFont("AA", 4), QX_TextLenFont("AA", 0)) << "back to the built-in face";
}

TEST_F(Text, WidthsWorkHeadlessAndAddUp) {
    const int bar = QX_TextLenFont("$$$$$$$$$$*****", 3);
    EXPECT_GT(bar, 0);
    // Each width is rounded on its own, so the two parts together may differ from the whole by
    // one.
    EXPECT_NEAR(QX_TextLenFont("$$$$$$$$$$", 3) + QX_TextLenFont("*****", 3), bar, 1);
    EXPECT_GT(QX_TextLenFont("WWWW", 0), QX_TextLenFont("iiii", 0)) << "a proportional face";
    EXPECT_EQ(QX_TextLenFont("", 0), 0);
    // Null text and slots outside 0 to kFontSlots - 1 measure as 0, just as empty text does.
    EXPECT_EQ(QX_TextLenFont(nullptr, 0), 0);
    EXPECT_EQ(QX_TextLenFont("text", -1), 0);
    EXPECT_EQ(QX_TextLenFont("text", kFontSlots), 0);
}

TEST_F(Text, CreateFontNamesTheMaterialThatColoursTheText) {
    EXPECT_NE(QX_CreateFont(0, "bgfont"), 0);
    EXPECT_EQ(QX_CreateFont(kFontSlots, "bgfont"), 0);
    EXPECT_EQ(QX_CreateFont(-1, "bgfont"), 0);
    const int material = QX_GetMatNum("bgfont");
    // Set after the font was created and still seen as Darken below, so a slot does not freeze its
    // material's properties at creation.
    QX_SetMatProperty(material, "blend 2");

    QX_ClearObjects();
    QX_SetMatColor(material, 1, 0, 0);
    QX_AddText(0, 10, 20, "red");
    QX_SetMatColor(material, 0, 0, 1);
    QX_AddText2(0, 10, 40, 0.4f, 0.7f, "blue");
    // Neither this line nor the next is queued: kFontSlots is one past the last slot, and the
    // other has no text. That leaves the two lines counted below.
    QX_AddText(kFontSlots, 10, 60, "no such font");
    QX_AddText(0, 10, 60, nullptr);

    const std::vector<QueuedText>& texts = QueuedTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].style.red, 1.0f) << "each line keeps the colour it was added with";
    EXPECT_FLOAT_EQ(texts[1].style.red, 0.0f);
    EXPECT_FLOAT_EQ(texts[1].style.blue, 1.0f);
    EXPECT_EQ(texts[0].style.blend, BlendMode::Darken);
    EXPECT_EQ(texts[0].quads.size(), 3u);
    // The second scale is the vertical one, so the height follows 0.7 and not 0.4.
    EXPECT_FLOAT_EQ(texts[1].quads[0].bottom - texts[1].quads[0].top, 0.7f * kCellLayoutSize);
    QX_DrawObjects();  // headless: draws nothing, keeps the list
    EXPECT_EQ(QueuedTexts().size(), 2u);
    QX_ClearObjects();
    EXPECT_TRUE(QueuedTexts().empty());
}

TEST_F(Text, AFontWithAnOpaqueOrNoMaterialStillDrawsTransparentGlyphs) {
    QX_CreateFont(3, "basefont");
    QX_CreateFont(5, nullptr);
    // Alpha blending lets the empty part of a cell stay invisible; drawn opaque, each character
    // would be a filled box.
    EXPECT_EQ(TextStyleForFont(3).blend, BlendMode::Alpha);
    EXPECT_EQ(TextStyleForFont(5).blend, BlendMode::Alpha);
    EXPECT_EQ(TextStyleForFont(9).blend, BlendMode::Alpha) << "a slot never created draws with the built-in face";
}

}  // namespace
}  // namespace kelvo::qx
