#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/game_data.h"
#include "world/sample_world.h"
#include "world/world_records.h"
#include "world/world_source.h"
#include "world_file_helpers.h"

namespace kelvo {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

bool Compile(const std::string& text, std::vector<std::string>& errors) {
    return CompileWorldSource({{"world.src", text}}, errors);
}

TEST(WorldSource, DecompileThenCompileGivesTheSameFile) {
    for (int scale : {1, 2}) {
        BuildSampleWorld(scale);
        const std::string file = test::WrittenWorld();
        ASSERT_FALSE(file.empty());
        ASSERT_TRUE(LoadHabiDataFromBytes(file, "sample"));
        const std::string source = PrintWorldSource();
        std::vector<std::string> errors;
        ASSERT_TRUE(Compile(source, errors)) << Joined(errors);
        EXPECT_EQ(test::WrittenWorld(), file) << "scale " << scale;
        // Printing again gives the same source.
        EXPECT_EQ(PrintWorldSource(), source);
    }
}

}  // namespace
}  // namespace kelvo
