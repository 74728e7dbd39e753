// Writes seed files for fuzz-world: the generated sample world and an empty world.
#include <string>

#include "sample_world.h"
#include "world/game_data.h"

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    kelvo::BuildSampleWorld(1);
    if (!kelvo::WriteHabiData((dir + "/sample.aip").c_str())) return 1;
    kelvo::ClearHabiData();
    return kelvo::WriteHabiData((dir + "/empty.aip").c_str()) ? 0 : 1;
}
