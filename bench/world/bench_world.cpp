// Load time of a large game data file: the generated sample world scaled to
// about 20 000 records across the groups, read from memory and from disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "sample_world.h"
#include "world/game_data.h"
#include "world/world_records.h"
#include "world/world_source.h"

namespace {

// Scale 285 gives about 20 000 records (the sample has ~70 per unit of scale).
constexpr int kScale = 285;

// Builds the file image on the first call and hands out the same string afterwards. That first
// call also fills the global world tables, since the writer takes its records from them; later
// calls leave the tables alone.
const std::string& LargeFile() {
    static const std::string bytes = [] {
        kelvo::BuildSampleWorld(kScale);
        std::string out, error;
        kelvo::WriteHabiDataToString(out, error);
        return out;
    }();
    return bytes;
}

// Adds up the current table sizes, so the result describes whichever world was loaded last; call
// it after a load.
int RecordCount() {
    using namespace kelvo;
    return ObjectNameMax + FileNameMax + RoomMax + ObjectMax + AreaBoxRecordMax + BkgSpriteRecordMax + ActorMax +
           CamTriggerMax + ModelMax + SpeechLineMax + ConditionMax + SceneScriptMax + SceneTriggerMax + ActionSceneMax +
           LightMax + GameVarMax + ExclusionMax + SoundMax + ObjectSceneMax + OmniLightMax + MusicMax + WalkEffectMax +
           MatSoundMax + MaterialScriptMax + ObjectScriptMax + RndGotoListMax + SpeechGroupMax + C_TEXTCOLORS +
           LookToRecordMax + ObjectListMax + Group37Max + Group38Max + Group39Max + Group40Max + Group41Max +
           HuntCrystalMax + VisZoneMax + VisGroupMax + ActivityMax + RunTimeEventMax + AnimNameMax;
}

void LoadFromMemory(benchmark::State& state) {
    // Fetched before the loop so that generating the sample world is not timed.
    const std::string& bytes = LargeFile();
    for (auto _ : state) benchmark::DoNotOptimize(kelvo::LoadHabiDataFromBytes(bytes, "large.aip"));
    state.counters["records"] = RecordCount();
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(LoadFromMemory)->Unit(benchmark::kMillisecond);

void LoadFromDisk(benchmark::State& state) {
    // A relative path: the file lands in the working directory and is removed once the loop ends.
    // Having just been written, it is likely to be read from the system's file cache.
    const std::string& bytes = LargeFile();
    const std::string path = "bench-world-large.aip";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    for (auto _ : state) benchmark::DoNotOptimize(kelvo::LoadHabiDataFromPath(path.c_str()));
    std::remove(path.c_str());
    state.counters["records"] = RecordCount();
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

void WriteToMemory(benchmark::State& state) {
    // Fills the tables the writer reads, whichever benchmarks ran before this one.
    kelvo::LoadHabiDataFromBytes(LargeFile(), "large.aip");
    for (auto _ : state) {
        // Fresh strings each pass, so the time includes growing the output buffer from empty.
        std::string out, error;
        benchmark::DoNotOptimize(kelvo::WriteHabiDataToString(out, error));
    }
}
BENCHMARK(WriteToMemory)->Unit(benchmark::kMillisecond);

void CompileSource(benchmark::State& state) {
    kelvo::LoadHabiDataFromBytes(LargeFile(), "large.aip");
    // Printed once from the tables just loaded; only compiling the text is timed.
    const std::string source = kelvo::PrintWorldSource();
    for (auto _ : state) {
        // A new list each pass keeps messages from piling up across iterations.
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(kelvo::CompileWorldSource({{"large.kws", source}}, errors));
    }
}
BENCHMARK(CompileSource)->Unit(benchmark::kMillisecond);

}  // namespace
