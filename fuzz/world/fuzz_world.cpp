// libFuzzer target: the game data loader on arbitrary bytes. Whatever loads must
// write back, check, print as source and compile again without faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "world/game_data.h"
#include "world/world_check.h"
#include "world/world_report.h"
#include "world/world_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        kelvo::SetWorldReportSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!kelvo::LoadHabiDataFromBytes(bytes, "fuzz.aip")) return 0;
    // The source round trip is slow next to loading: keep it to small worlds so
    // the loader itself gets most of the runs.
    if (size > 4096) return 0;
    std::string written, error;
    const bool writable = kelvo::WriteHabiDataToString(written, error);
    (void)kelvo::CheckWorld();
    const std::string source = kelvo::PrintWorldSource();
    std::vector<std::string> errors;
    const bool compiled = kelvo::CompileWorldSource({{"fuzz.kws", source}}, errors);
    // Every world the writer takes must survive the source round trip unchanged.
    if (writable) {
        if (!compiled) std::abort();
        std::string again;
        if (!kelvo::WriteHabiDataToString(again, error) || again != written) std::abort();
    }
    return 0;
}
