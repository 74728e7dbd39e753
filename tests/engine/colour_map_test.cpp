/*
 * Checks colour maps, texts whose lines each give a material name and three colour numbers. They
 * are applied from a file through QX_LoadColorMap or straight from a string through
 * ApplyColourMap, and the outcome is read back from the material registry by name. The tests cover
 * what a good line changes, how bad lines are passed over, and which loads report failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "colour_map.h"
#include "engine_fixture.h"
#include "material_registry.h"
#include "support/scratch_dir.h"

namespace kelvo::qx {
namespace {

class ColourMaps : public test::HeadlessEngine {
protected:
    // Dereferences the lookup at once, so the name must lead to an existing material.
    const Material& Named(const char* name) { return *FindMaterial(QX_GetMatNum(name)); }
    test::ScratchDir dir_;
};

TEST_F(ColourMaps, EachLineSetsTheColourOfItsMaterialAndKeepsItsAlpha) {
    // An alpha other than 1 is set beforehand; otherwise a map that reset alpha to 1 would go
    // unnoticed.
    QX_SetMatProperty(QX_GetMatNum("water"), "color 1 1 1 0.5");
    // Mixes both comment marks, a CRLF ending, a blank line, a tab and outer spaces. The lamp's 2
    // shows that values above 1 are not clamped.
    dir_.Write("room.cmap",
               "# evening light\n"
               "grass 0.5 0.25 1\r\n"
               "\n"
               "  water\t0.2 0.3 0.4  \n"
               "; brighter than its texture\n"
               "lamp 2 1.5 1\n");
    ASSERT_EQ(QX_LoadColorMap(0, "room.cmap"), 1);

    const struct {
        const char* material;
        float red, green, blue, alpha;
    } cases[] = {
        {"grass", 0.5f, 0.25f, 1.0f, 1.0f},
        {"water", 0.2f, 0.3f, 0.4f, 0.5f},
        {"lamp", 2.0f, 1.5f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const Material& material = Named(c.material);
        EXPECT_FLOAT_EQ(material.red, c.red) << c.material;
        EXPECT_FLOAT_EQ(material.green, c.green) << c.material;
        EXPECT_FLOAT_EQ(material.blue, c.blue) << c.material;
        EXPECT_FLOAT_EQ(material.alpha, c.alpha) << c.material;
    }

    // Multiplying into the current colour would leave grass at 0.5 * 0.5 = 0.25 here.
    ASSERT_EQ(QX_LoadColorMap(0, "room.cmap"), 1);
    EXPECT_FLOAT_EQ(Named("grass").red, 0.5f) << "loading the map again sets, it does not darken further";
}

TEST_F(ColourMaps, MalformedLinesAreSkippedAndTheRestStillApplies) {
    const struct {
        const char* line;
    } bad[] = {
        {"grass"},
        {"grass 0.5 0.5"},
        {"grass 0.5 0.5 0.5 0.5"},
        {"grass half 0.5 0.5"},
        {"grass 0.5 0.5 -1"},
        {"grass 0.5x 0.5 0.5"},
        {"grass nan 0.5 0.5"},
        {"grass 1e99 0.5 0.5"},
    };
    std::string text;
    for (const auto& c : bad) {
        EXPECT_EQ(ApplyColourMap(c.line).applied, 0) << c.line;
        EXPECT_EQ(ApplyColourMap(c.line).skipped, 1) << c.line;
        text += std::string(c.line) + "\n";
    }
    // A line must be checked whole before anything is stored: "grass 0.5 0.5 -1" would otherwise
    // leave red at 0.5.
    EXPECT_FLOAT_EQ(Named("grass").red, 1.0f) << "no bad line touched the material";
    text += "sand 0.1 0.2 0.3";  // last line without a newline
    const ColourMapSummary summary = ApplyColourMap(text);
    // The eight bad lines ahead of sand do not stop it from being applied.
    EXPECT_EQ(summary.applied, 1);
    EXPECT_FLOAT_EQ(Named("sand").blue, 0.3f);
}

TEST_F(ColourMaps, FilesWithNothingToApplyOrBadSlotsFail) {
    dir_.Write("good.cmap", "grass 1 1 1\n");
    dir_.Write("comments.cmap", "# nothing here\n\n");
    dir_.Write("empty.cmap", "");
    // The explicit length is needed because the data begins with a zero byte, where a plain C
    // string would end.
    dir_.Write("binary.cmap", std::string("\0\xff\xfe\x01", 4));
    const struct {
        const char* description;
        int slot;
        const char* file;
    } cases[] = {
        {"missing file", 0, "nowhere.cmap"},   {"no file name", 0, nullptr},      {"only comments", 0, "comments.cmap"},
        {"empty file", 0, "empty.cmap"},       {"binary junk", 0, "binary.cmap"}, {"slot below range", -1, "good.cmap"},
        {"slot above range", 16, "good.cmap"},
    };
    // The out-of-range slots use a good file, so only the slot can make them fail; 15, just below
    // the refused 16, takes the same file.
    for (const auto& c : cases) EXPECT_EQ(QX_LoadColorMap(c.slot, c.file), 0) << c.description;
    EXPECT_EQ(QX_LoadColorMap(15, "good.cmap"), 1);
}

}  // namespace
}  // namespace kelvo::qx
