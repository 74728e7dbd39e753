// The island's sounds: each starts and ends at silence (no click where it
// starts, stops or is played again over itself), stays well below full scale
// so a few can sound together with the music, and is small; every floor under
// a walkable area belongs to a footstep set whose alternatives differ.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "generated_content.h"
#include "layout.h"
#include "sounds.h"

namespace kelvo::test {
namespace {

TEST(GeneratedSounds, StartAndEndSilentStayBelowFullScaleAndAreSmall) {
    double seconds = 0.0;
    for (const content::SoundSpec& sound : content::Sounds()) {
        SCOPED_TRACE(sound.file);
        const std::vector<float> s = content::SoundSamples(sound.file);
        ASSERT_GT(s.size(), 100u);
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << "too quiet to hear at normal volume";
        EXPECT_LE(peak, 0.5f) << "leaves no room for the music and other sounds";
        // It rises from silence and fades back into it: the very first and
        // last samples are nothing, and the last 10 ms are a quiet tail
        // rather than a sound cut off, so there is no step to click.
        EXPECT_LE(std::fabs(s.front()), 0.01f * peak);
        EXPECT_LE(std::fabs(s.back()), 0.01f * peak);
        const size_t tail = content::kSoundRate / 100;
        double level = 0.0;
        for (size_t i = s.size() - tail; i < s.size(); ++i) level += std::fabs(s[i]);
        EXPECT_LT(level / static_cast<double>(tail), 0.2 * peak) << "the sound stops instead of fading";
        const double length = static_cast<double>(s.size()) / content::kSoundRate;
        EXPECT_LE(length, 8.0);
        seconds += length;
    }
    EXPECT_LT(seconds * content::kSoundRate * 2, 2.0e6) << "all the sounds together stay under 2 MB";
}

class FootstepFloors : public GeneratedContent {};

TEST_F(FootstepFloors, EveryFloorUnderAWalkableAreaHasFootstepsWithDifferentAlternatives) {
    ASSERT_EQ(QX_LoadObject(0, "house.3df"), 1);
    ASSERT_EQ(QX_LoadObject(1, "island.3df"), 1);
    std::set<int> bound;
    for (const content::FootstepSet& set : content::FootstepSets()) {
        SCOPED_TRACE(set.kind);
        EXPECT_GE(set.files.size(), 2u) << "a floor kind needs alternatives";
        for (const std::string& material : set.materials) bound.insert(QX_GetMatNum(material.c_str()));
        for (size_t a = 0; a < set.files.size(); ++a)
            for (size_t b = a + 1; b < set.files.size(); ++b)
                EXPECT_NE(content::SoundSamples(set.files[a]), content::SoundSamples(set.files[b]))
                    << set.files[a] << " and " << set.files[b];
    }
    for (const content::WalkArea& area : content::WalkAreas()) {
        SCOPED_TRACE(area.what);
        const content::Rect& r = area.rect;
        for (float fx : {0.1f, 0.5f, 0.9f})
            for (float fz : {0.1f, 0.5f, 0.9f}) {
                const float x = r.x1 + (r.x2 - r.x1) * fx, z = r.z1 + (r.z2 - r.z1) * fz;
                // Nobody walks on the furniture standing in an area.
                const auto& objects = content::Objects();
                if (std::any_of(objects.begin(), objects.end(), [&](const content::ObjectSpec& o) {
                        return o.blocks && o.room == area.room && o.box.Contains(x, z);
                    }))
                    continue;
                const float height = area.height == content::kAnyHeight ? content::IslandGround(x, z) : area.height;
                if (QX_GetFloor(area.room == content::kHouseRoom ? 0 : 1, x, height - 90.0f, z) == QX_NO_FLOOR)
                    continue;
                EXPECT_TRUE(bound.count(QX_GetLastMatNum())) << "no footsteps for the floor at " << x << ", " << z;
            }
    }
}

}  // namespace
}  // namespace kelvo::test
