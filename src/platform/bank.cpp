#include "platform/bank.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "core/file_replace.h"

namespace kelvo {

Bank FirstBank;
Bank SecondBank;

namespace {

constexpr std::size_t kCopyChunk = 64 * 1024;

char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNameIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (FoldCase(*a) != FoldCase(*b)) return false;
    }
    return *a == *b;
}

std::string FoldedCopy(const std::string& text) {
    std::string folded(text);
    for (char& c : folded) c = FoldCase(c);
    return folded;
}

std::uint32_t ReadLittleEndian32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteLittleEndian32(std::uint32_t value, char* out) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A loose file counts only when it is a regular file we may read; a directory,
// pipe or device of that name is not content. Checking the type before opening
// keeps the open from ever touching a device; O_NONBLOCK keeps a FIFO that
// appears in between from hanging it.
bool LooseFileExists(const char* name) {
    struct stat info {};
    if (::stat(name, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

bool IsRegularFileNoFollow(const char* name) {
    struct stat info {};
    return ::lstat(name, &info) == 0 && S_ISREG(info.st_mode);
}

// Every write of a temporary file gets the next serial; a bank may hand out
// its last temporary file again only while nobody has rewritten it. Keys are
// the temporary names folded to lower case, because two requests that differ
// only in case stand for the same content.
std::uint64_t NextTempSerial = 0;
std::map<std::string, std::uint64_t>& TempWriteSerials() {
    static std::map<std::string, std::uint64_t> serials;
    return serials;
}

std::uint64_t NoteTempWritten(const std::string& tempName) {
    std::uint64_t serial = ++NextTempSerial;
    TempWriteSerials()[FoldedCopy(tempName)] = serial;
    return serial;
}

bool TempUnchangedSince(const std::string& tempName, std::uint64_t serial) {
    auto found = TempWriteSerials().find(FoldedCopy(tempName));
    return found != TempWriteSerials().end() && found->second == serial;
}

// Opens the temporary file for writing without ever writing through a link
// planted at its name: a symbolic link (or a hard link to some other file) is
// removed and the file created afresh; O_EXCL then refuses a link that
// reappears in between.
int CreateTempFile(const char* tempName) {
    int fd = ::open(tempName, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1) {
            if (::ftruncate(fd, 0) == 0) return fd;
        }
        ::close(fd);
    } else if (errno != ELOOP) {
        return -1;
    }
    if (::unlink(tempName) != 0) return -1;
    return ::open(tempName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

std::string& SharedResult() {
    static std::string result;
    return result;
}

const char* ReturnShared(const std::string& text) {
    SharedResult() = text;
    return SharedResult().c_str();
}

}  // namespace

void BankOpen(Bank& bank, const char* fileName) {
    bank.EntryCount = 0;
    bank.LastExtracted.clear();
    bank.LastTempName.clear();
    bank.LastTempSerial = 0;
    bank.Directory.clear();
    bank.Damage.clear();
    bank.FileName = fileName ? fileName : "";
    if (!fileName) return;

    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) return;
    // Each header is followed by Size data bytes; a header that cannot be
    // read whole ends the directory. A size that points past the end of the
    // file (a cut-off last record or a damaged size) therefore keeps that
    // record and ends the list after it.
    unsigned char raw[kBankHeaderSize];
    std::uint64_t position = 0;
    size_t got = 0;
    while (::fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0 &&
           (got = std::fread(raw, 1, sizeof raw, file)) == sizeof raw) {
        BankHeader header;
        header.Size = ReadLittleEndian32(raw);
        header.DataOffset = ReadLittleEndian32(raw + 4);
        std::memcpy(header.Name, raw + 8, kBankNameField);
        header.Name[kBankNameMax] = '\0';
        bank.Directory.push_back(header);
        position += kBankHeaderSize + static_cast<std::uint64_t>(header.Size);
    }
    struct stat info {};
    const std::uint64_t fileSize = ::fstat(::fileno(file), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    std::fclose(file);
    char where[256];
    if (!bank.Directory.empty() && position > fileSize) {
        const BankHeader& last = bank.Directory.back();
        std::string name = last.Name;  // the name may be as damaged as the rest
        for (char& c : name)
            if (c < 32 || c > 126) c = '?';
        std::snprintf(where, sizeof where,
                      "the record \"%s\" needs %llu bytes from byte %llu, the file ends at byte %llu", name.c_str(),
                      static_cast<unsigned long long>(last.Size), static_cast<unsigned long long>(position - last.Size),
                      static_cast<unsigned long long>(fileSize));
        bank.Damage = where;
    } else if (got > 0 && got < sizeof raw) {
        std::snprintf(where, sizeof where, "a record header at byte %llu is cut short after %zu of %d bytes",
                      static_cast<unsigned long long>(position), got, kBankHeaderSize);
        bank.Damage = where;
    }
    bank.EntryCount = static_cast<int>(bank.Directory.size());
}

int BankLookup(const Bank& bank, const char* name) {
    if (!name || std::strlen(name) > static_cast<std::size_t>(kBankNameMax)) return -1;
    for (std::size_t i = 0; i < bank.Directory.size(); ++i) {
        if (SameNameIgnoringCase(bank.Directory[i].Name, name)) return static_cast<int>(i);
    }
    return -1;
}

int BankFind(const Bank& bank, const char* name) {
    if (!name) return 0;
    if (LooseFileExists(name)) return 1;
    return BankLookup(bank, name) >= 0 ? 2 : 0;
}

std::string BankTempName(const char* name) {
    std::string source = name ? name : "";
    std::string extension = source.size() > 3 ? source.substr(source.size() - 3) : source;
    for (char& c : extension) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
    }
    // Same text as the format "FB$$$$$$.%3s": shorter extensions are padded
    // on the left with blanks.
    return "FB$$$$$$." + std::string(3 - extension.size(), ' ') + extension;
}

std::uint64_t BankBytesPresent(const BankHeader& header, std::uint64_t bankSize) {
    if (header.DataOffset >= bankSize) return 0;
    return std::min<std::uint64_t>(header.Size, bankSize - header.DataOffset);
}

long long BankCopyData(const char* bankPath, const BankHeader& header, std::FILE* out) {
    std::FILE* bank = bankPath ? std::fopen(bankPath, "rb") : nullptr;
    if (!bank) return -1;
    long long copied = 0;
    if (::fseeko(bank, static_cast<off_t>(header.DataOffset), SEEK_SET) == 0) {
        std::vector<char> chunk(std::min<std::size_t>(kCopyChunk, header.Size));
        std::uint64_t remaining = header.Size;
        while (remaining > 0) {
            std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, chunk.size()));
            std::size_t got = std::fread(chunk.data(), 1, want, bank);
            if (got > 0 && std::fwrite(chunk.data(), 1, got, out) != got) {
                copied = -1;
                break;
            }
            copied += static_cast<long long>(got);
            remaining -= got;
            if (got < want) break;
        }
    }
    std::fclose(bank);
    return copied;
}

const char* BankExtract(Bank& bank, const char* name) {
    if (!name) return ReturnShared("");
    const std::string requested = name;  // name may point into the shared buffer
    if (LooseFileExists(requested.c_str())) return ReturnShared(requested);

    if (!bank.LastExtracted.empty() && SameNameIgnoringCase(bank.LastExtracted.c_str(), requested.c_str()) &&
        TempUnchangedSince(bank.LastTempName, bank.LastTempSerial) &&
        IsRegularFileNoFollow(bank.LastTempName.c_str())) {
        return ReturnShared(bank.LastTempName);
    }

    int index = BankLookup(bank, requested.c_str());
    if (index < 0) return ReturnShared(requested);

    const std::string tempName = BankTempName(requested.c_str());
    // Whatever happens below, the temporary file no longer holds what any
    // bank extracted into it before.
    std::uint64_t serial = NoteTempWritten(tempName);
    bank.LastExtracted.clear();

    bool written = false;
    int fd = CreateTempFile(tempName.c_str());
    if (fd >= 0) {
        std::FILE* out = ::fdopen(fd, "wb");
        if (!out) {
            ::close(fd);
        } else {
            long long copied = BankCopyData(bank.FileName.c_str(), bank.Directory[index], out);
            written = std::fclose(out) == 0 && copied >= 0;
        }
    }
    if (!written) {
        // Leave nothing behind that could be mistaken for the requested file.
        ::unlink(tempName.c_str());
        return ReturnShared(tempName);
    }
    bank.LastExtracted = requested;
    bank.LastTempName = tempName;
    bank.LastTempSerial = serial;
    return ReturnShared(tempName);
}

BankWriteResult BankWrite(const char* path, const std::vector<BankEntry>& entries) {
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entryName = entries[i].Name;
        if (entryName.empty() || entryName.find('\0') != std::string::npos) return BankWriteResult::EmptyName;
        if (entryName.size() > static_cast<std::size_t>(kBankNameMax)) return BankWriteResult::NameTooLong;
        for (std::size_t j = 0; j < i; ++j) {
            if (SameNameIgnoringCase(entries[j].Name.c_str(), entryName.c_str())) return BankWriteResult::DuplicateName;
        }
        total += kBankHeaderSize + entries[i].Bytes.size();
    }
    // Sizes and offsets are 32-bit fields.
    if (total > 0xFFFFFFFFull) return BankWriteResult::TooLarge;

    if (!path) return BankWriteResult::CannotWrite;
    ReplacementFile replacement(path);
    std::FILE* out = replacement.File();
    if (!out) return BankWriteResult::CannotWrite;
    bool ok = true;
    std::uint64_t position = 0;
    for (const BankEntry& entry : entries) {
        char header[kBankHeaderSize] = {};
        WriteLittleEndian32(static_cast<std::uint32_t>(entry.Bytes.size()), header);
        WriteLittleEndian32(static_cast<std::uint32_t>(position + kBankHeaderSize), header + 4);
        std::memcpy(header + 8, entry.Name.data(), entry.Name.size());
        ok = ok && std::fwrite(header, 1, sizeof header, out) == sizeof header;
        ok = ok && std::fwrite(entry.Bytes.data(), 1, entry.Bytes.size(), out) == entry.Bytes.size();
        position += kBankHeaderSize + entry.Bytes.size();
    }
    ok = ok && replacement.Commit();
    return ok ? BankWriteResult::Ok : BankWriteResult::CannotWrite;
}

const char* BankWriteResultText(BankWriteResult result) {
    switch (result) {
        case BankWriteResult::Ok:
            return "ok";
        case BankWriteResult::EmptyName:
            return "an entry name is empty or holds a zero byte";
        case BankWriteResult::NameTooLong:
            return "an entry name is longer than 67 characters";
        case BankWriteResult::DuplicateName:
            return "two entries have the same name (letter case ignored)";
        case BankWriteResult::TooLarge:
            return "the bank would be larger than 4 GiB";
        case BankWriteResult::CannotWrite:
            return "the bank file cannot be written";
    }
    return "unknown";
}

}  // namespace kelvo
