// The rewriting a typed sentence goes through before it is matched, and the
// word handling of captured answers: punctuation dropped, contractions
// expanded, pronouns replaced by the subject of the conversation, synonyms
// replaced, owner words turned round ("my" -> "your"), words kept and
// formatted. Every result is cut at 255 characters.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "conversation/dialogue_db.h"

namespace kelvo {

// Passes ExpandContractions makes at most. A list the loader accepted settles
// long before; the bound keeps a list built some other way from hanging.
inline constexpr int C_CONTRACTIONPASSMAX = 32;

// Keeps letters, digits, "_" and apostrophes; after a run of them a ".", ",",
// "?" or blank becomes one blank; everything else goes ("it's ok!!" -> "it's ok").
std::string NormaliseInput(std::string_view text);

// Replaces contractions until a pass finds none (or the pass bound is
// reached). In a pass every pair is tested against the text the pass started
// with and the last pair found gives the result; the others are found again
// in the next pass.
std::string ExpandContractions(std::string_view text, const std::vector<WordPair>& contractions);
// Whether expanding `text` with the list comes to rest within the pass bound.
bool ContractionsSettle(std::string_view text, const std::vector<WordPair>& contractions);

// Whole words (letters, "_", apostrophes) equal to a pair's From, ignoring
// case, become its To; pairs apply one after another in list order.
std::string ReplaceSynonyms(std::string_view text, const std::vector<WordPair>& synonyms);
// Pronouns of the subject replacement list whose class has a subject in force
// become that subject's name.
std::string ReplaceSubjects(std::string_view text, const DialogueData& db);
// Whole words (here digits count as word characters) equal to a From of the
// owner change list, with letter case, become its To (first pair that fits).
std::string ApplyOwnerChanges(std::string_view text, const std::vector<WordPair>& ownerChanges);

// The text up to the end of its wordNr-th word (0 = all), then formatted:
// 1 capital first character, 2 capital first letter of every word, 3 upper
// case. withDigits says whether digits are word characters.
std::string KeepWordsAndFormat(std::string_view text, int wordNr, int format, bool withDigits);
// A free answer as it is stored: the whole sentence, words kept and formatted.
std::string TakeWords(std::string_view sentence, int wordNr, int format);

// What follows the pattern (and one separator) in the sentence, owner words
// turned round; empty when nothing follows. The first is "_SUBVAR" of a "#"
// pattern, the second the value a SETVAR entry captures.
std::string CaptureRest(std::string_view sentence, std::string_view pattern, const std::vector<WordPair>& owners);
std::string CaptureSetVar(std::string_view sentence, std::string_view pattern, int wordNr, int format,
                          const std::vector<WordPair>& owners);

// A yes (no) word of the lists occurs anywhere in the sentence.
bool IsYes(std::string_view sentence, const DialogueData& db);
bool IsNo(std::string_view sentence, const DialogueData& db);

// The pattern test of one match mode (MatchMode).
bool PatternFits(std::string_view sentence, std::string_view pattern, int match);

}  // namespace kelvo
