// Feeds arbitrary bytes as a bank file through the directory reader, the
// lookup and the extraction into temporary files. Run it in a scratch
// directory: it writes "fuzz.bnk" and FB$$$$$$.* files into the current one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/bank.h"

namespace {

constexpr const char* kBankPath = "fuzz.bnk";
constexpr int kMaxExtractions = 8;

bool WriteInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(kBankPath, "wb");
    if (!out) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!WriteInput(data, size)) return 0;
    kelvo::Bank bank;
    kelvo::BankOpen(bank, kBankPath);

    // Every name the bank claims to hold, plus the tail of the input read as a
    // requested name (it may hold separators, dots or no extension at all).
    int extractions = 0;
    for (const kelvo::BankHeader& header : bank.Directory) {
        if (extractions++ >= kMaxExtractions) break;
        kelvo::BankFind(bank, header.Name);
        kelvo::BankExtract(bank, header.Name);
        kelvo::BankExtract(bank, header.Name);  // the reuse path
    }
    std::size_t tail = size < 80 ? size : 80;
    std::string requested(reinterpret_cast<const char*>(data + size - tail), tail);
    requested = requested.c_str();  // up to the first zero byte
    std::string temp = kelvo::BankTempName(requested.c_str());
    if (temp.find('/') != std::string::npos) __builtin_trap();
    kelvo::BankFind(bank, requested.c_str());
    kelvo::BankExtract(bank, requested.c_str());
    return 0;
}
