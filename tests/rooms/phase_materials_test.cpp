// The day-phase material files of the demo island: every file sets the same
// properties of the same materials, so the look after any chain of phase
// changes (the clock, F10) is the look of the last file alone, and the phases
// differ where the rooms show them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "material_files.h"

namespace kelvo {
namespace {

// material -> keyword -> the rest of the line, for the lines after the common block.
using Settings = std::map<std::string, std::map<std::string, std::string>>;

Settings Parse(const std::string& text) {
    Settings settings;
    std::istringstream in(text);
    std::string line, material;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            material = line.substr(1, line.size() - 2);
            continue;
        }
        const std::size_t space = line.find(' ');
        settings[material][line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return settings;
}

std::vector<float> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<float> values;
    for (float v; in >> v;) values.push_back(v);
    return values;
}

class PhaseMaterials : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& file : content::PhaseMaterialFiles())
            phases.push_back(Parse(content::PhaseMaterialText(file)));
        ASSERT_EQ(phases.size(), 4u);
    }
    std::vector<float> Colour(int phase, const std::string& material) {
        return Numbers(phases[static_cast<size_t>(phase)][material]["color"]);
    }
    std::vector<Settings> phases;  // morning, day, sunset, night
};

TEST_F(PhaseMaterials, EveryFileSetsTheSameProperties) {
    auto keys = [](const Settings& s) {
        std::set<std::string> k;
        for (const auto& [material, properties] : s)
            for (const auto& [keyword, value] : properties) k.insert(material + " " + keyword);
        return k;
    };
    for (size_t p = 1; p < phases.size(); ++p) EXPECT_EQ(keys(phases[p]), keys(phases[0])) << "phase file " << p + 1;
}

TEST_F(PhaseMaterials, IndoorAndOutdoorSurfacesChangeWithEveryPhase) {
    for (const char* material : {"floor_wood", "wall_plaster", "grass_01", "wall_out", "sky_01", "window_01"})
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(Colour(a, material), Colour(b, material)) << material << " phases " << a + 1 << ", " << b + 1;
}

TEST_F(PhaseMaterials, NightIsDarkOutsideAndLampLitInside) {
    constexpr int kDay = 1, kNight = 3;
    const std::vector<float> sky = Colour(kNight, "sky_01");
    ASSERT_EQ(sky.size(), 4u);
    EXPECT_LT(sky[0] + sky[1], sky[2]) << "a dark blue sky";
    EXPECT_GT(sky[3], 0.9f) << "covering the day's cloud picture";
    EXPECT_EQ(Colour(kDay, "sky_01")[3], 0.0f) << "by day the cloud picture shows alone";

    const std::vector<float> inside = Colour(kNight, "floor_wood");
    const std::vector<float> outside = Colour(kNight, "grass_01");
    EXPECT_GT(inside[0], inside[2]) << "warm lamplight indoors";
    EXPECT_LT(outside[0], outside[2]) << "blue moonlight outdoors";
    EXPECT_LT(Colour(kNight, "window_01")[0], 0.2f) << "windows dark";
    EXPECT_EQ(phases[kNight]["lamp_01"]["ambient"], "2") << "lamps glow";
    EXPECT_EQ(phases[kDay]["lamp_01"]["ambient"], "0");
}

}  // namespace
}  // namespace kelvo
