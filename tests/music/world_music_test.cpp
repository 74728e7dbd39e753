// The world plays the tunes the content build makes: the header's start
// music is the daytime tune, and every `Music` record names a file that the
// generator writes into the bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content_writer.h"
#include "music.h"
#include "world/world_records.h"
#include "world/world_source.h"
#include "world_text.h"

namespace kelvo::test {
namespace {

const std::string kLifeFolder = std::string(KELVO_SOURCE_DIR) + "/content/world/life";

class WorldMusic : public ::testing::Test {
protected:
    // The generated geometry half (header and string tables) with the music
    // records; the rest of the life sources are checked by their own tests.
    void SetUp() override {
        std::ifstream in(kLifeFolder + "/music.kws", std::ios::binary);
        ASSERT_TRUE(in) << "no music.kws";
        const std::vector<WorldSourceFile> files{
            {"geometry.kws", content::GeometrySource(content::ReadLifeSources(kLifeFolder))},
            {"music.kws", std::string(std::istreambuf_iterator<char>(in), {})}};
        std::vector<std::string> errors;
        ASSERT_TRUE(CompileWorldSource(files, errors)) << errors.front();
    }
};

TEST_F(WorldMusic, StartsWithTheDaytimeTune) {
    ASSERT_EQ(StartMusic, content::kStartMusicRecord);
    ASSERT_GE(MusicMax, StartMusic);
    const int file = Music[StartMusic].File;
    ASSERT_TRUE(file >= 1 && file <= FileNameMax);
    EXPECT_EQ(FileName[file], content::MusicTracks().front().file);
}

TEST_F(WorldMusic, EveryMusicRecordNamesAGeneratedTune) {
    const std::vector<std::string> generated = content::ContentFileNames(kLifeFolder);
    ASSERT_GE(MusicMax, 1);
    for (int m = 1; m <= MusicMax; ++m) {
        SCOPED_TRACE(Music[m].Name);
        ASSERT_TRUE(Music[m].File >= 1 && Music[m].File <= FileNameMax);
        const std::string& name = FileName[Music[m].File];
        EXPECT_NE(std::find(generated.begin(), generated.end(), name), generated.end()) << name;
        EXPECT_FALSE(content::MusicFileBytes(name).empty()) << name;
        // When this build tree has made the content, the file is there too.
        const std::filesystem::path built = std::filesystem::path(KELVO_BINARY_DIR) / "content-files" / name;
        if (std::filesystem::exists(built.parent_path() / "geometry.kws")) {
            EXPECT_TRUE(std::filesystem::exists(built)) << built;
        }
    }
}

}  // namespace
}  // namespace kelvo::test
