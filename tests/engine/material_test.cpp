/*
 * Covers materials from three sides: the registry that numbers them by name, the parser for one
 * property text, and the material file that combines both. Tests on the Materials fixture start
 * with a fresh engine, so counts and numbers begin anew, while the property texts work on a plain
 * Material without any engine. QX_GetMatNum registers a name it has not met, so asking for a
 * number changes the registry; tests that must not do so use ExistingMaterialNumber.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "engine_fixture.h"
#include "material_file.h"
#include "material_property.h"
#include "material_registry.h"
#include "support/scratch_dir.h"

namespace kelvo::qx {
namespace {

using Materials = test::HeadlessEngine;

TEST_F(Materials, NumbersAreStablePerNameAndZeroForNoName) {
    const int bgfont = QX_GetMatNum("bgfont");
    const int water = QX_GetMatNum("water_02");
    EXPECT_GT(bgfont, 0);
    EXPECT_GT(water, 0);
    EXPECT_NE(bgfont, water);
    EXPECT_EQ(QX_GetMatNum("bgfont"), bgfont);
    EXPECT_NE(QX_GetMatNum("BGFONT"), bgfont) << "names compare exactly";
    EXPECT_EQ(QX_GetMatNum(""), 0);
    EXPECT_EQ(QX_GetMatNum(nullptr), 0);
    // bgfont, water_02 and BGFONT; the empty and null names registered nothing.
    EXPECT_EQ(MaterialCount(), 3);
}

TEST_F(Materials, ExitForgetsEveryMaterial) {
    QX_GetMatNum("a");
    QX_GetMatNum("b");
    QX_Exit();
    ASSERT_NE(QX_Init(640, 480), 0);
    EXPECT_EQ(MaterialCount(), 0);
    // "b" was asked for second before the exit, so 1 shows that the numbering started over.
    EXPECT_EQ(QX_GetMatNum("b"), 1);
}

struct PropertyCase {
    const char* text;
    PropertyResult result;
    // Refused texts expect a default material, which makes a half-applied text show up as a
    // failure.
    Material expected;  // the material after applying text to a default one
};

void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Changes a default material, so each row names only the fields that differ from the defaults.
Material With(auto change) {
    Material m;
    change(m);
    return m;
}

class PropertyTexts : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(PropertyTexts, ApplyOrLeaveTheMaterialAlone) {
    const PropertyCase& c = GetParam();
    Material material;
    EXPECT_EQ(ApplyMaterialProperty(material, c.text), c.result);
    // Compared field by field, so a field added to Material needs a line here or a text that
    // wrongly alters it goes unnoticed.
    const Material& e = c.expected;
    EXPECT_EQ(material.blend, e.blend);
    EXPECT_EQ(material.masked, e.masked);
    EXPECT_EQ(material.noclip, e.noclip);
    EXPECT_FLOAT_EQ(material.red, e.red);
    EXPECT_FLOAT_EQ(material.green, e.green);
    EXPECT_FLOAT_EQ(material.blue, e.blue);
    EXPECT_FLOAT_EQ(material.alpha, e.alpha);
    EXPECT_EQ(material.ambient, e.ambient);
    EXPECT_FLOAT_EQ(material.scrollU, e.scrollU);
    EXPECT_FLOAT_EQ(material.scrollV, e.scrollV);
    EXPECT_EQ(material.id, e.id);
}

// Unknown means that the first word is no property, compared as a whole word, so "blendy" is not
// "blend". Malformed means a known property with a wrong count, form or range of values, or an
// empty text. Case and extra blanks do not matter. A colour of three numbers leaves alpha at its
// default, as "color 1 1 0" changes blue alone.
const PropertyCase kPropertyCases[] = {
    {"blend 1", PropertyResult::Applied, With([](Material& m) { m.blend = BlendMode::Alpha; })},
    {"blend 4", PropertyResult::Applied, With([](Material& m) { m.blend = BlendMode::AddByAlpha; })},
    {"  BLEND\t2  ", PropertyResult::Applied, With([](Material& m) { m.blend = BlendMode::Darken; })},
    {"masked 1", PropertyResult::Applied, With([](Material& m) { m.masked = true; })},
    {"noclip 1", PropertyResult::Applied, With([](Material& m) { m.noclip = true; })},
    {"noclip 0", PropertyResult::Applied, Material{}},
    {"ambient 2", PropertyResult::Applied, With([](Material& m) { m.ambient = 2; })},
    {"id 1", PropertyResult::Applied, With([](Material& m) { m.id = 1; })},
    {"color 1 1 0", PropertyResult::Applied, With([](Material& m) { m.blue = 0.0f; })},
    // The program formats its colours with "%2.2f".
    {"color 0.25 0.50 1.00", PropertyResult::Applied, With([](Material& m) { m.red = 0.25f, m.green = 0.5f; })},
    {"color 1 0 0 0.5", PropertyResult::Applied, With([](Material& m) { m.green = m.blue = 0, m.alpha = 0.5f; })},
    {"scroll -1.00 0", PropertyResult::Applied, With([](Material& m) { m.scrollU = -1.0f; })},
    {"scroll +0.5 -2", PropertyResult::Applied, With([](Material& m) { m.scrollU = 0.5f, m.scrollV = -2.0f; })},
    {"shine 3", PropertyResult::Unknown, Material{}},
    {"blendy 1", PropertyResult::Unknown, Material{}},
    {"blend", PropertyResult::Malformed, Material{}},
    {"blend 9", PropertyResult::Malformed, Material{}},
    {"blend -1", PropertyResult::Malformed, Material{}},
    {"blend 1.5", PropertyResult::Malformed, Material{}},
    {"blend one", PropertyResult::Malformed, Material{}},
    {"blend 1 2", PropertyResult::Malformed, Material{}},
    {"masked 1x", PropertyResult::Malformed, Material{}},
    {"color 1 1", PropertyResult::Malformed, Material{}},
    {"color 1 1 1 1 1", PropertyResult::Malformed, Material{}},
    {"color 1 -1 1", PropertyResult::Malformed, Material{}},
    {"color 1 nan 1", PropertyResult::Malformed, Material{}},
    {"scroll 1", PropertyResult::Malformed, Material{}},
    {"ambient -2", PropertyResult::Malformed, Material{}},
    {"", PropertyResult::Malformed, Material{}},
};

INSTANTIATE_TEST_SUITE_P(Engine, PropertyTexts, ::testing::ValuesIn(kPropertyCases),
                         [](const ::testing::TestParamInfo<PropertyCase>& info) {
                             // GoogleTest needs unique names without blanks or signs, which texts
                             // such as "blend -1" are not, so the index goes along with the text.
                             return test::CaseName(info.param.text, info.index);
                         });

TEST_F(Materials, PropertyCallsReachTheMaterialByNumberAndIgnoreBadNumbers) {
    const int wall = QX_GetMatNum("wall");
    QX_SetMatProperty(wall, "id 1");
    EXPECT_EQ(QX_GetMatID(wall), 1);
    EXPECT_EQ(QX_GetMatID(QX_GetMatNum("floor")), 0);

    // Neither 0 nor 999 belongs to a material here; such calls must do nothing, and asking for
    // their id gives 0.
    QX_SetMatProperty(0, "id 1");
    QX_SetMatProperty(999, "id 1");
    QX_SetMatProperty(wall, nullptr);
    EXPECT_EQ(QX_GetMatID(0), 0);
    EXPECT_EQ(QX_GetMatID(999), 0);

    QX_SetMatColor(wall, 0.5f, -1.0f, 2.0f);
    const Material* m = FindMaterial(wall);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->red, 0.5f);
    EXPECT_FLOAT_EQ(m->green, 0.0f) << "a negative channel means no light, not a negative one";
    // There is no upper limit: 2.0 stays 2.0, while -1.0 became 0.
    EXPECT_FLOAT_EQ(m->blue, 2.0f);
}

TEST_F(Materials, FrameShowsAnotherMaterialUntilSetBack) {
    const int eyes = QX_GetMatNum("eyes_01");
    const int blink = QX_GetMatNum("eyes_02");
    QX_SetMatFrame(eyes, blink);
    // The frame holds the number of the material to show instead; 0 stands for the material
    // itself.
    EXPECT_EQ(FindMaterial(eyes)->frame, blink);
    QX_SetMatFrame(eyes, eyes);
    // Setting a material to its own number is stored as 0, not as that number.
    EXPECT_EQ(FindMaterial(eyes)->frame, 0);
    QX_SetMatFrame(eyes, 12345);
    // 12345 belongs to no material, so it must not be stored.
    EXPECT_EQ(FindMaterial(eyes)->frame, 0);
}

TEST_F(Materials, MaterialFileAppliesGoodLinesAndSkipsBadOnes) {
    const MaterialFileSummary summary = ApplyMaterialFile(
        "# day phase materials\r\n"
        "blend 1\r\n"  // before any material: skipped
        "[water_02]\r\n"
        "blend 3\r\n"
        "color 0.2 0.4 0.6\r\n"
        "sparkle 5\r\n"  // unknown: skipped
        "\r\n"
        "; another comment\r\n"
        "material  sand_01 \r\n"
        "id 1\r\n"
        "scroll 1\r\n"  // malformed: skipped, the block goes on
        "masked 1\r\n"
        "[]\r\n"  // no name: skipped, and so is what follows
        "blend 2\r\n"
        "[leaf\r\n"   // unterminated header
        "noclip 1");  // no line end on the last line
    // water_02 and sand_01. Both header forms count, the one in brackets and the one with the word
    // material.
    EXPECT_EQ(summary.materials, 2);
    // blend 3 and the colour for water_02, then id 1 and masked 1 for sand_01.
    EXPECT_EQ(summary.applied, 4);
    // The early blend 1, sparkle, scroll 1, the empty header, blend 2, the unterminated header and
    // noclip 1. Comments and blank lines are not counted.
    EXPECT_EQ(summary.skipped, 7);

    const Material* water = FindMaterial(QX_GetMatNum("water_02"));
    EXPECT_EQ(water->blend, BlendMode::Add);
    EXPECT_FLOAT_EQ(water->green, 0.4f);
    const Material* sand = FindMaterial(QX_GetMatNum("sand_01"));
    EXPECT_EQ(sand->id, 1);
    EXPECT_TRUE(sand->masked);
    EXPECT_EQ(sand->blend, BlendMode::Opaque) << "the blend after the nameless header went nowhere";
    // The broken header also ends the block before it, so noclip did not fall back to sand_01.
    EXPECT_FALSE(sand->noclip);
    // QX_GetMatNum would register "leaf" by asking, so this uses the lookup that adds nothing.
    EXPECT_EQ(ExistingMaterialNumber("leaf"), 0);
    EXPECT_EQ(ExistingMaterialNumber(""), 0);
}

TEST_F(Materials, LoadMatPropertiesReadsTheFileOrFails) {
    test::ScratchDir dir;
    dir.Write("night.mad", "[lamp_01]\nambient 1\nid 1\n");
    EXPECT_NE(QX_LoadMatProperties("night.mad"), 0);
    // A new material has id 0, so the 1 must come from the file.
    EXPECT_EQ(QX_GetMatID(QX_GetMatNum("lamp_01")), 1);
    EXPECT_EQ(FindMaterial(QX_GetMatNum("lamp_01"))->ambient, 1);

    EXPECT_EQ(QX_LoadMatProperties("missing.mad"), 0);
    EXPECT_EQ(QX_LoadMatProperties(""), 0);
    EXPECT_EQ(QX_LoadMatProperties(nullptr), 0);
}

}  // namespace
}  // namespace kelvo::qx
