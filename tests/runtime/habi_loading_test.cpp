#include <gtest/gtest.h>

#include <string>

#include "core/run_state.h"
#include "platform/bank.h"
#include "scratch_dir.h"
#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// The game data as the program loads it: through the bank lookup, with the
// loose file winning over the banks.
TEST(HabiLoading, GameDataComesFromTheBanksOrALooseFile) {
    test::ScratchDir dir;
    ClearHabiData();
    StartRoom = 1;
    StartObject = 7;
    std::string fromBank, error;
    ASSERT_TRUE(WriteHabiDataToString(fromBank, error)) << error;
    StartObject = 9;
    std::string loose;
    ASSERT_TRUE(WriteHabiDataToString(loose, error)) << error;

    ASSERT_EQ(BankWrite("kelvo.bnk", {{"game.aip", fromBank}}), BankWriteResult::Ok);
    const bool useBank = UseBank;
    UseBank = true;
    BankOpen(FirstBank, "kelvo.bnk");
    BankOpen(SecondBank, "kelvo2.bnk");  // absent: an empty second bank

    ClearHabiData();
    EXPECT_TRUE(LoadHabiData("game.aip"));
    EXPECT_EQ(StartObject, 7);

    dir.Write("game.aip", loose);
    ClearHabiData();
    EXPECT_TRUE(LoadHabiData("game.aip"));
    EXPECT_EQ(StartObject, 9);

    ClearHabiData();
    EXPECT_FALSE(LoadHabiData("missing.aip"));
    EXPECT_EQ(StartObject, 0);

    BankOpen(FirstBank, "none.bnk");
    UseBank = useBank;
}

}  // namespace
}  // namespace kelvo
