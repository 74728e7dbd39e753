/*
 * Appends lines to two text files, one for conversations and one for sentences that found no
 * entry. Each Record function builds its complete text and hands it to Append, which opens and
 * closes the file on every call, so nothing stays open in between. None of them asks
 * TranscriptWanted; that test is the caller's.
 */
#include "conversation/transcript.h"

#include <cstdio>
#include <string>

#include "conversation/variables.h"
#include "core/conversation_state.h"
#include "core/input_state.h"

namespace kelvo {
namespace {

// Index 0 is a filler so that an actor code indexes the table directly; kActorNameMax has to
// follow its last index.
constexpr const char* kActorNames[] = {"", "KELVO", "PIBBS", "ROLLO", "GRAMPA", "DALMO", "PLODDERHORN"};
constexpr int kActorNameMax = 6;

// The text goes in as data, never as a format: what the user typed may hold
// "%" signs.
void Append(const char* file, const std::string& text) {
    std::FILE* f = std::fopen(file, "ab");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace

const char* ActorDisplayName(int actor) {
    return actor >= 1 && actor <= kActorNameMax ? kActorNames[actor] : "";
}

bool TranscriptWanted() {
    return RecordScript && ConvHold;
}

void RecordUserLine(std::string_view sentence) {
    std::string name = Variable[VAR_YOURNAME].ReplaceText;
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    Append(kTranscriptFile, "\n" + name + ": " + std::string(sentence) + "\n");
}

void RecordCharacterLine(int actor, std::string_view text) {
    Append(kTranscriptFile, std::string(ActorDisplayName(actor)) + ": " + std::string(text) + "\n");
}

void RecordMissingSentence(std::string_view sentence) {
    Append(kMissingFile, std::string(sentence) + "\n");
}

}  // namespace kelvo
