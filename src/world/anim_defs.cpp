#include "world/anim_defs.h"

#include <cstring>

#include "core/logging.h"
#include "platform/engine_binding.h"

namespace kelvo {

namespace {

// fgets with this buffer hands out at most 254 characters of a line; a longer
// line goes on as the next statement.
constexpr int kLineBuffer = 255;
// Numbers in a definition file are frame numbers and tick counts; anything
// longer is cut here so that stepping a frame can never overflow.
constexpr int kNumberLimit = 1000000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsFrameListChar(char c) {
    return IsDigit(c) || c == ',' || c == '-';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Reads a run of digits at p and moves past it.
int ReadNumber(const char*& p) {
    int value = 0;
    for (; IsDigit(*p); ++p) value = value >= kNumberLimit / 10 ? kNumberLimit : value * 10 + (*p - '0');
    return value;
}

bool StartsWith(const char* line, const char* keyword) {
    return std::strncmp(line, keyword, std::strlen(keyword)) == 0;
}

// The text after the keyword with leading white space skipped.
const char* ValueAfter(const char* line, const char* keyword) {
    const char* p = line + std::strlen(keyword);
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

std::string Truncated(const char* text, int limit) {
    return std::string(text, strnlen(text, static_cast<std::size_t>(limit)));
}

void StripLineEnd(char* line) {
    std::size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
    // Files are written with CR LF line ends and read here without a text-mode
    // translation, so the CR goes as well.
    if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
}

// How the value of a "cycle" statement names a playback mode; -1 when it names none.
int CycleMode(const char* value) {
    if (StartsWith(value, "stop")) return ANIM_STOP;
    if (StartsWith(value, "loop")) return ANIM_LOOP;
    for (const char* name : {"ping pong", "pingpong", "ping-pong", "rebound"}) {
        if (StartsWith(value, name)) return ANIM_PINGPONG;
    }
    return -1;
}

struct Reader {
    AnimSet& set;
    int building = 0;      // the animation that frame lists and "cycle" go to
    int defaultDelay = 1;  // restarts at 1 for every file

    void AddEntry(AnimFrameEntry entry) {
        Animation& anim = set.Anim[building];
        if (anim.EntryMax >= FRAMEMAX) {
            DebugPrintf("%s", "WARNING: exceeded FRAMEMAX\n");
            return;
        }
        if (entry.Delay == 0) entry.Delay = defaultDelay;
        if (anim.Entry.empty()) anim.Entry.emplace_back();  // slot 0
        anim.Entry.push_back(entry);
        ++anim.EntryMax;
    }

    // Tokens are runs of digits, ',' and '-': "a", "a-b", "a,d" or "a-b,d".
    // A token that does not start with a digit names no frame and is skipped;
    // anything after the delay is ignored.
    void FrameList(const char* p) {
        if (building == 0) {
            DebugPrintf("%s", "WARNING: Can't assign anim frames with no anim name created\n");
            return;
        }
        while (*p) {
            if (!IsFrameListChar(*p)) {
                ++p;
                continue;
            }
            const char* end = p;
            while (IsFrameListChar(*end)) ++end;
            if (IsDigit(*p)) {
                AnimFrameEntry entry;
                entry.First = ReadNumber(p);
                if (*p == '-') {
                    ++p;
                    entry.Last = ReadNumber(p);
                }
                if (*p == ',') {
                    ++p;
                    entry.Delay = ReadNumber(p);
                }
                AddEntry(entry);
            }
            p = end;
        }
    }

    void NewAnimation(const char* name) {
        if (set.AnimCount >= C_ANIMMAX) return;  // the frames that follow go to the last animation
        building = ++set.AnimCount;
        Animation& anim = set.Anim[building];
        anim = Animation{};
        anim.Name = Truncated(name, C_ANIMNAME);
    }

    void Statement(const char* line) {
        if (StartsWith(line, "fps")) {
            const char* value = ValueAfter(line, "fps");
            if (IsDigit(*value)) set.Fps = ReadNumber(value);
        } else if (StartsWith(line, "mesh")) {
            set.Mesh = Truncated(ValueAfter(line, "mesh"), C_ANIMFILE);
        } else if (StartsWith(line, "skeleton")) {
            set.Skeleton = Truncated(ValueAfter(line, "skeleton"), C_ANIMFILE);
        } else if (StartsWith(line, "vat")) {
            set.Vat = Truncated(ValueAfter(line, "vat"), C_ANIMFILE);
        } else if (StartsWith(line, "anim")) {
            NewAnimation(ValueAfter(line, "anim"));
        } else if (StartsWith(line, "name")) {
            NewAnimation(ValueAfter(line, "name"));
        } else if (StartsWith(line, "cycle")) {
            const int mode = CycleMode(ValueAfter(line, "cycle"));
            if (building != 0 && mode >= 0) set.Anim[building].Mode = mode;
        } else if (StartsWith(line, "speed")) {
            const char* p = line + std::strlen("speed");
            while (*p && !IsDigit(*p)) ++p;
            if (*p) defaultDelay = ReadNumber(p);
        } else if (IsDigit(line[0])) {
            FrameList(line);
        }
        // Anything else (blank lines, comments, unknown words) is not a statement.
    }
};

}  // namespace

void ReadAnimDef(AnimSet& set, std::FILE* file) {
    set.AnimCount = 0;
    set.CurrentAnim = 0;
    set.CurrentDelay = 0;
    set.Mesh.clear();
    set.Skeleton.clear();
    set.Vat.clear();
    set.Fps = C_DEFAULTFPS;
    if (!file) return;
    Reader reader{set};
    char line[kLineBuffer];
    while (std::fgets(line, sizeof line, file)) {
        StripLineEnd(line);
        reader.Statement(line);
    }
}

void LoadAnimDef(AnimSet& set, const char* fileName) {
    if (!fileName || !*fileName) return;
    // Without a bound engine (tools, some tests) the name is opened as it is.
    const char* resolved = Engine.QX_GetFile ? QX_GetFile(fileName) : fileName;
    std::FILE* file = std::fopen(resolved, "rb");
    if (!file) return;
    ReadAnimDef(set, file);
    std::fclose(file);
}

int FindAnim(const AnimSet& set, std::string_view name) {
    for (int n = 1; n <= set.AnimCount; ++n) {
        const std::string& candidate = set.Anim[n].Name;
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; same && i < name.size(); ++i) same = Lower(candidate[i]) == Lower(name[i]);
        if (same) return n;
    }
    return 0;
}

std::string AnimNameOf(const AnimSet& set, int n) {
    if (n < 0 || n > set.AnimCount) return "ERROR: animnr " + std::to_string(n) + " does not exist";
    return set.Anim[n].Name;
}

}  // namespace kelvo
