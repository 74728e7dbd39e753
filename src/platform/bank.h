// Resource banks: files packed one after another into "kelvo.bnk" and the
// optional "kelvo2.bnk". A bank has no header or trailer; every contained file
// is a 76-byte record header (size, absolute data offset, name) followed by the
// file's bytes. Content is served by copying an entry into a temporary file
// "FB$$$$$$.<ext>" in the current directory and opening that file by name.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kelvo {

inline constexpr const char* kFirstBankFile = "kelvo.bnk";
inline constexpr const char* kSecondBankFile = "kelvo2.bnk";

inline constexpr int kBankHeaderSize = 76;
inline constexpr int kBankNameField = 68;
// Longest entry name: the name field keeps one byte for the terminator.
inline constexpr int kBankNameMax = kBankNameField - 1;

// One record header as stored in the bank (little-endian on disk).
struct BankHeader {
    std::uint32_t Size = 0;
    std::uint32_t DataOffset = 0;
    char Name[kBankNameField] = {};  // always zero-terminated in memory
};

// A bank as kept in memory: only its directory, never the file data.
struct Bank {
    int EntryCount = 0;
    std::string FileName;
    std::string LastExtracted;         // requested name of the last extraction, "" at first
    std::string LastTempName;          // the temporary file that extraction wrote
    std::uint64_t LastTempSerial = 0;  // write serial of that temporary file
    std::vector<BankHeader> Directory;
    // Empty for a sound bank; otherwise where the file is damaged: a record
    // whose data runs past the end of the file, or a record header cut short.
    std::string Damage;
};

extern Bank FirstBank;   // "kelvo.bnk"
extern Bank SecondBank;  // "kelvo2.bnk", empty when absent

// Reads the directory of fileName into bank. A file that cannot be opened
// leaves the bank empty. A damaged file keeps the records read up to the
// damage and says where it is in bank.Damage.
void BankOpen(Bank& bank, const char* fileName);

// 1 when a loose file of that name exists in the current directory, else 2
// when the bank holds the name (letter case ignored), else 0.
int BankFind(const Bank& bank, const char* name);

// The name of the file to open for a requested name: the name itself when a
// loose file of that name exists or the bank does not hold it, otherwise the
// temporary file the entry was copied to. The text lives in one shared buffer
// that the next call overwrites.
const char* BankExtract(Bank& bank, const char* name);

// Index into bank.Directory of the first entry called name (letter case
// ignored), or -1. Names longer than kBankNameMax never match.
int BankLookup(const Bank& bank, const char* name);

// "FB$$$$$$." followed by the last three characters of name, right-aligned in
// three places; characters that cannot stand in a file name become '_'.
std::string BankTempName(const char* name);

// Copies the data of one entry of the bank file bankPath to out, in chunks.
// Stops early at the end of the bank file; returns the bytes copied, or -1
// when the bank file cannot be read.
long long BankCopyData(const char* bankPath, const BankHeader& header, std::FILE* out);

// Bytes of the entry that are actually present in a bank file of bankSize bytes.
std::uint64_t BankBytesPresent(const BankHeader& header, std::uint64_t bankSize);

// Writing banks (the packing tool, tests).
struct BankEntry {
    std::string Name;
    std::string Bytes;
};

enum class BankWriteResult { Ok, EmptyName, NameTooLong, DuplicateName, TooLarge, CannotWrite };

// Writes entries in order in the bank format. Names are checked first, so a
// refused name leaves no file behind. The output depends only on the entries.
BankWriteResult BankWrite(const char* path, const std::vector<BankEntry>& entries);

const char* BankWriteResultText(BankWriteResult result);

}  // namespace kelvo
