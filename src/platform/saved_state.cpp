/*
 * Turns the save structures into the exact bytes of the two files and back. The encoders push
 * values through a ByteWriter in file order and the decoders pull them through a ByteReader in the
 * same order, so a field added or moved on one side needs the same change on the other and in the
 * size constants. Decoding checks the total size before the first read, because the reader relies
 * on it, and returns a structure only when no bad value was noted.
 */
#include "platform/saved_state.h"

#include <cmath>
#include <cstring>

namespace kelvo {
namespace {

// Appends values to one growing string with no padding or tags, so the order of calls is the file
// layout.
class ByteWriter {
public:
    void Int(int32_t value) { Word(static_cast<uint32_t>(value)); }
    // Copies the float's bit pattern instead of converting its value, so the reader gets back
    // exactly the same float.
    void Float(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Word(bits);
    }
    void Byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Zeros(std::size_t count) { bytes_.append(count, '\0'); }
    // The text cut to size - 1 characters, then zeros up to size.
    void Text(const std::string& text, std::size_t size) {
        // Leaves room for at least one zero: in a 30-byte field 29 characters are kept with one
        // zero after them, and 30 characters are cut to 29. The size must be at least 1, or size -
        // 1 would wrap round.
        const std::size_t length = text.size() < size ? text.size() : size - 1;
        bytes_.append(text, 0, length);
        Zeros(size - length);
    }
    std::string Take() { return std::move(bytes_); }

private:
    void Word(uint32_t bits) {
        // Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    std::string bytes_;
};

// Reads values in order; the sizes were checked before, so reads never pass
// the end. A value no save holds is noted as the first problem.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    int32_t Int() { return static_cast<int32_t>(Word()); }
    float Float(const char* what) {
        const uint32_t bits = Word();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities are refused here along with NaN.
        if (!std::isfinite(value)) Fail(std::string(what) + " is not a number");
        return value;
    }
    bool Flag(const char* what) {
        const uint8_t value = Byte();
        // A bad flag reads as false and decoding goes on; the noted problem makes the decoder
        // refuse the whole file at the end.
        if (value > 1) Fail(std::string(what) + " is " + std::to_string(value) + ", not 0 or 1");
        return value == 1;
    }
    void Skip(std::size_t count) { at_ += count; }
    // A zero-terminated text in a field of `size` bytes.
    std::string Text(std::size_t size, const char* what) {
        const std::string_view field = bytes_.substr(at_, size);
        at_ += size;
        const std::size_t end = field.find('\0');
        if (end == std::string_view::npos) {
            Fail(std::string(what) + " has no terminator");
            return {};
        }
        return std::string(field.substr(0, end));
    }
    std::size_t Offset() const { return at_; }
    void Fail(std::string problem) {
        // Only the first problem is kept. The position is the one after the value just read: the
        // first object's Active flag lies at offset 88, so a bad one is reported as byte 89.
        if (problem_.empty()) problem_ = std::move(problem) + " (byte " + std::to_string(at_) + ")";
    }
    const std::string& Problem() const { return problem_; }

private:
    // The cast to unsigned matters to Word: a plain char may be signed, and 0xFF widened as -1
    // would set the higher bits too.
    uint8_t Byte() { return static_cast<uint8_t>(bytes_[at_++]); }
    uint32_t Word() {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<uint32_t>(Byte()) << shift;
        return bits;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::string problem_;
};

// A negative count becomes 0; cast directly it would turn into a huge size.
std::size_t Count(int n) {
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

int32_t Volume(ByteReader& in, const char* what) {
    const int32_t value = in.Int();
    if (value < 0 || value > 100) in.Fail(std::string(what) + " is " + std::to_string(value) + ", not 0..100");
    return value;
}

}  // namespace

std::size_t Save1Size(const SaveCounts& counts) {
    // The lone 4 is the stored game-variable count. With all counts 0 the size is 76 + 4 + 8 + 40
    // = 128; one of each record adds 57 + 8 + 4 + 1 = 70.
    return kSaveGlobalsSize + kSavedObjectSize * Count(counts.objects) + kSavedModelSize * Count(counts.models) + 4 +
           4 * Count(counts.gameVars) + kSaveMusicSize + kSaveDroneSize + Count(counts.events);
}

std::string EncodeSave1(const SaveFile1& save) {
    ByteWriter out;
    out.Zeros(kSaveGlobalsUnused);
    out.Float(save.OverlayScale);
    out.Int(save.MusicTrack);
    out.Int(save.LightSetup);
    for (const SavedObject& object : save.Objects) {
        out.Int(object.FileRef);
        out.Int(object.NameIndex);
        out.Int(object.Room);
        out.Byte(object.Active ? 1 : 0);
        out.Float(object.WalkY);
        for (const float corner : object.Quad) out.Float(corner);
        out.Int(object.ColorIndex);
        out.Int(object.ColorStamp);
    }
    for (const SavedModel& model : save.Models) {
        out.Int(model.StartAnim);
        out.Int(model.AnimFile);
    }
    out.Int(static_cast<int32_t>(save.GameVars.size()));
    for (const int32_t value : save.GameVars) out.Int(value);
    out.Int(save.MusicLeft);
    out.Int(save.MusicRight);
    out.Zeros(kSaveDroneUnused);
    out.Int(save.Drone.Energy);
    out.Float(save.Drone.Version);
    out.Int(save.Drone.Condition);
    out.Int(save.Drone.Memory);
    for (const bool done : save.EventDone) out.Byte(done ? 1 : 0);
    return out.Take();
}

std::string EncodeSave2(const SaveFile2& save) {
    ByteWriter out;
    out.Int(save.FirstRunTime);
    out.Int(save.LastQuitTime);
    for (const SavedVariable& variable : save.Variables) {
        out.Text(variable.VarName, kSavedVarNameSize);
        out.Text(variable.ReplaceText, kSavedVarTextSize);
        out.Byte(variable.UserSet ? 1 : 0);
        out.Byte(variable.Recognise ? 1 : 0);
    }
    return out.Take();
}

std::optional<SaveFile1> DecodeSave1(std::string_view bytes, const SaveCounts& counts, std::string& problem) {
    const std::size_t expected = Save1Size(counts);
    if (bytes.size() != expected) {
        problem = "the file has " + std::to_string(bytes.size()) + " bytes where " + std::to_string(counts.objects) +
                  " objects, " + std::to_string(counts.models) + " models, " + std::to_string(counts.gameVars) +
                  " game variables and " + std::to_string(counts.events) + " events take " + std::to_string(expected);
        return std::nullopt;
    }
    ByteReader in(bytes);
    SaveFile1 save;
    in.Skip(kSaveGlobalsUnused);
    save.OverlayScale = in.Float("the overlay scale");
    save.MusicTrack = in.Int();
    save.LightSetup = in.Int();
    save.Objects.resize(Count(counts.objects));
    for (SavedObject& object : save.Objects) {
        object.FileRef = in.Int();
        object.NameIndex = in.Int();
        object.Room = in.Int();
        object.Active = in.Flag("an object's presence");
        object.WalkY = in.Float("an object's height");
        for (float& corner : object.Quad) corner = in.Float("an object's outline");
        object.ColorIndex = in.Int();
        object.ColorStamp = in.Int();
    }
    save.Models.resize(Count(counts.models));
    for (SavedModel& model : save.Models) {
        model.StartAnim = in.Int();
        model.AnimFile = in.Int();
    }
    const int32_t gameVars = in.Int();
    // Different counts can add up to the same size: one model fewer and two game variables more
    // change it by -8 and +8. The stored number tells such files apart.
    if (gameVars != counts.gameVars)
        in.Fail("the file holds " + std::to_string(gameVars) + " game variables, the game data " +
                std::to_string(counts.gameVars));
    // Sized by the expected count, not the one in the file, so the reads stay within the checked
    // size even after a mismatch was noted.
    save.GameVars.resize(Count(counts.gameVars));
    for (int32_t& value : save.GameVars) value = in.Int();
    save.MusicLeft = Volume(in, "the left music volume");
    save.MusicRight = Volume(in, "the right music volume");
    in.Skip(kSaveDroneUnused);
    save.Drone.Energy = in.Int();
    save.Drone.Version = in.Float("the drone's version");
    save.Drone.Condition = in.Int();
    save.Drone.Memory = in.Int();
    save.EventDone.resize(Count(counts.events));
    // Goes by index because a vector of bool hands out proxies, to which a bool reference cannot
    // bind.
    for (std::size_t i = 0; i < save.EventDone.size(); ++i) save.EventDone[i] = in.Flag("an event's flag");
    if (!in.Problem().empty()) {
        problem = in.Problem();
        return std::nullopt;
    }
    return save;
}

std::optional<SaveFile2> DecodeSave2(std::string_view bytes, std::string& problem) {
    // The number of variables is fixed, so the size is too: 8 + 35 * 288 = 10088 bytes.
    if (bytes.size() != kSave2Size) {
        problem = "the file has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(kSave2Size);
        return std::nullopt;
    }
    ByteReader in(bytes);
    SaveFile2 save;
    save.FirstRunTime = in.Int();
    save.LastQuitTime = in.Int();
    for (SavedVariable& variable : save.Variables) {
        variable.VarName = in.Text(kSavedVarNameSize, "a variable's name");
        variable.ReplaceText = in.Text(kSavedVarTextSize, "a variable's text");
        variable.UserSet = in.Flag("a variable's user flag");
        variable.Recognise = in.Flag("a variable's recognition flag");
    }
    if (!in.Problem().empty()) {
        problem = in.Problem();
        return std::nullopt;
    }
    return save;
}

}  // namespace kelvo
