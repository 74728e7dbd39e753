// Helpers shared by the bank tests: raw record bytes for damaged banks, and a
// fixture that resets the two global banks around each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/run_state.h"
#include "platform/bank.h"
#include "support/scratch_dir.h"

namespace kelvo::test {

inline std::string LittleEndian32(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// One record header as the bank stores it; the name field is padded with
// zeros (or cut to 68 bytes with no terminator when the name is that long).
inline std::string RecordHeader(std::uint32_t size, std::uint32_t dataOffset, const std::string& name) {
    std::string field = name.substr(0, kBankNameField);
    field.resize(kBankNameField, '\0');
    return LittleEndian32(size) + LittleEndian32(dataOffset) + field;
}

// A well-formed record at position `at` of the bank.
inline std::string Record(std::size_t at, const std::string& name, const std::string& data) {
    return RecordHeader(static_cast<std::uint32_t>(data.size()), static_cast<std::uint32_t>(at + kBankHeaderSize),
                        name) +
           data;
}

class BankTest : public ::testing::Test {
protected:
    void SetUp() override {
        FirstBank = Bank{};
        SecondBank = Bank{};
        UseBank = true;
    }
    void TearDown() override {
        FirstBank = Bank{};
        SecondBank = Bank{};
        UseBank = true;
    }

    void WriteBank(const std::string& fileName, const std::vector<BankEntry>& entries) const {
        ASSERT_EQ(BankWrite(fileName.c_str(), entries), BankWriteResult::Ok);
    }

    ScratchDir dir_;
};

}  // namespace kelvo::test
