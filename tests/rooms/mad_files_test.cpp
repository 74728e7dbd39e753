// The time-of-day material files, as the engine asks for them through the file callback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "room_world.h"
#include "world/room_mad_files.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MadFiles : public test::RoomEngineTest {
protected:
    // The files share one text because the tests compare only the names requested and their order.
    void WriteAll() {
        for (const char* name : {"morning.mad", "day.mad", "sunset.mad", "night.mad", "v1_1.mad"})
            dir.Write(name, "[water]\nambient 1\n");
    }
};

TEST_F(MadFiles, EachPhaseLoadsItsFileThenTheCorrections) {
    WriteAll();
    struct Case {
        int phase;
        const char* file;
    };
    // Phase 0 is no phase of its own and falls back to the day file.
    const Case cases[] = {{1, "morning.mad"}, {2, "day.mad"}, {3, "sunset.mad"}, {4, "night.mad"}, {0, "day.mad"}};
    for (const Case& c : cases) {
        // Requests pile up across cases unless the list is emptied before each load.
        test::RequestedFiles.clear();
        DayPhase = c.phase;
        LoadMadFile();
        EXPECT_THAT(test::RequestedFiles, ElementsAre(c.file, "v1_1.mad")) << "phase " << c.phase;
    }
}

TEST_F(MadFiles, MissingFilesAreSkipped) {
    LoadMadFile();
    // A missing file is not even requested, and one missing file does not keep the other from
    // loading.
    EXPECT_THAT(test::RequestedFiles, IsEmpty());
    dir.Write("v1_1.mad", "[water]\nambient 1\n");
    LoadMadFile();
    EXPECT_THAT(test::RequestedFiles, ElementsAre("v1_1.mad"));
}

}  // namespace
}  // namespace kelvo
