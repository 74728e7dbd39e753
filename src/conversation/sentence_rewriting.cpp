/*
 * Rewrites a sentence into a form that dialogue patterns can be compared with, tests it against
 * them and captures the text after a pattern. The functions keep no state and return new strings,
 * so a caller has to pass each result on to the next step. Synonyms, subjects and owner changes
 * are replaced word by word through RebuildWords, while contractions are replaced as plain
 * substrings. A flag decides whether digits belong to words, and it has to be the same wherever
 * the same text is split.
 */
#include "conversation/sentence_rewriting.h"

#include <cctype>

namespace kelvo {
namespace {

constexpr size_t kTextMax = 255;

std::string Cut(std::string text) {
    if (text.size() > kTextMax) text.resize(kTextMax);
    return text;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Word characters of the matcher: letters, "_" and apostrophes, and digits
// where the caller counts them.
bool IsWordChar(char c, bool withDigits) {
    return IsLetter(c) || c == '_' || c == '\'' || (withDigits && IsDigit(c));
}
// Only A to Z change. Other bytes, such as accented letters, stay as they are and so differ
// between cases in SameIgnoringCase.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The words of a text, each followed by exactly one separator: two
// separators in a row make an empty word.
std::vector<std::string_view> Words(std::string_view text, bool withDigits) {
    // "go  home" with two spaces gives "go", "" and "home", while a single separator at the end
    // adds no empty word. The views point into the text, which must outlive them.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && IsWordChar(text[end], withDigits)) ++end;
        words.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

// Rebuilds a text word by word, each word given to `replace` (which answers
// the replacement or null to keep it); separators stay as they are.
template <typename Replace>
std::string RebuildWords(std::string_view text, bool withDigits, Replace replace) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && IsWordChar(text[end], withDigits)) ++end;
        const std::string_view word = text.substr(i, end - i);
        // Empty words are passed to the callback too, so it has to test for them. The replacement
        // is not looked at again in this run.
        if (const std::string* to = replace(word))
            out += *to;
        else
            out += word;
        if (end < text.size()) out += text[end];
        i = end + 1;
    }
    return Cut(out);
}

// 1-based position of p in s, 0 when absent.
size_t Position(std::string_view s, std::string_view p) {
    const size_t at = s.find(p);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The last len(s) - i - len(p) characters, i the pattern's position: the text
// after the pattern and one separator.
std::string AfterPattern(std::string_view s, std::string_view p) {
    // In "my name is bob" the pattern "name is" has position 4, so 14 - 4 - 7 = 3 characters
    // remain: "bob". The sum is signed because a pattern at the very end gives -1.
    const long n = static_cast<long>(s.size()) - static_cast<long>(Position(s, p)) - static_cast<long>(p.size());
    if (n < 1) return std::string();
    return std::string(s.substr(s.size() - static_cast<size_t>(n)));
}

// One pass: the text rebuilt by the last pair found in it; false when none is.
bool ContractionPass(std::string& text, const std::vector<WordPair>& contractions) {
    const std::string start = text;
    bool found = false;
    for (const WordPair& pair : contractions) {
        // An empty From would be found at position 0 in any text, and no pass would ever come out
        // unchanged.
        if (pair.From.empty()) continue;
        const size_t at = start.find(pair.From);
        if (at == std::string::npos) continue;
        // Each pair is applied to the starting text, so a later match overwrites an earlier one.
        // If two pairs occur, this pass keeps the second and leaves the first to the next pass.
        // Only the first occurrence is replaced.
        text = Cut(start.substr(0, at) + pair.To + start.substr(at + pair.From.size()));
        found = true;
    }
    return found;
}

// A case-sensitive substring test, not one by whole words: "no" is also found in "know".
bool HasWord(std::string_view sentence, const std::vector<std::string>& words) {
    for (const std::string& w : words)
        if (sentence.find(w) != std::string_view::npos) return true;
    return false;
}

// Other words may stand between the pattern's words: "you like" fits "do you really like me", but
// "like you" does not. Words must be equal, including case, and an empty pattern fits any
// sentence.
bool WordsInOrder(std::string_view sentence, std::string_view pattern) {
    const std::vector<std::string_view> have = Words(sentence, false);
    size_t next = 0;
    for (std::string_view want : Words(pattern, false)) {
        while (next < have.size() && have[next] != want) ++next;
        if (next == have.size()) return false;
        // Moves past the matched word so that it counts once: the pattern "no no" needs two of
        // them.
        ++next;
    }
    return true;
}

}  // namespace

// Runs of separators shrink to one space, and leading ones vanish. Other characters are dropped
// without parting words: "Hi,  there! a-b." becomes "Hi there ab " with the last space kept.
std::string NormaliseInput(std::string_view text) {
    std::string out;
    bool afterWord = false;
    for (char c : text) {
        if (IsWordChar(c, true)) {
            out += c;
            afterWord = true;
        } else if (afterWord && (c == '.' || c == ',' || c == '?' || c == ' ')) {
            out += ' ';
            afterWord = false;
        }
    }
    return Cut(out);
}

std::string ExpandContractions(std::string_view text, const std::vector<WordPair>& contractions) {
    std::string out = Cut(std::string(text));
    // The work is done in the condition. The limit is needed because a pair whose replacement
    // contains its own From would match for ever.
    for (int pass = 0; pass < C_CONTRACTIONPASSMAX && ContractionPass(out, contractions); ++pass) {
    }
    return out;
}

bool ContractionsSettle(std::string_view text, const std::vector<WordPair>& contractions) {
    std::string out(text);
    // Settled means that a pass within the limit finds nothing. A text that still changes in the
    // last allowed pass therefore gives false, even if it is finished by then.
    for (int pass = 0; pass < C_CONTRACTIONPASSMAX; ++pass)
        if (!ContractionPass(out, contractions)) return true;
    return false;
}

std::string ReplaceSynonyms(std::string_view text, const std::vector<WordPair>& synonyms) {
    std::string out = Cut(std::string(text));
    // Each pair works on the result of the one before, so the order of the list matters: "a" to
    // "b" followed by "b" to "c" turns "a" into "c".
    for (const WordPair& pair : synonyms)
        out = RebuildWords(out, false, [&](std::string_view word) -> const std::string* {
            return !word.empty() && SameIgnoringCase(word, pair.From) ? &pair.To : nullptr;
        });
    return out;
}

std::string ReplaceSubjects(std::string_view text, const DialogueData& db) {
    std::string out = Cut(std::string(text));
    for (const SubjectReplaceItem& item : db.SubjectReplace) {
        if (item.Class < 1 || item.Class > C_SUBJECTCLASSMAX) continue;
        // The item's class selects a slot, and the slot holds the number of the name to insert. A
        // number outside 1 to the name count leaves the word unchanged.
        const int slot = db.SubjectSlot[static_cast<size_t>(item.Class)];
        if (slot < 1 || slot > db.SubjectNameCount()) continue;
        const std::string& name = db.SubjectNames[static_cast<size_t>(slot)];
        out = RebuildWords(out, false, [&](std::string_view word) -> const std::string* {
            return !word.empty() && SameIgnoringCase(word, item.Word) ? &name : nullptr;
        });
    }
    return out;
}

// All pairs are tried in a single run, unlike synonyms, so opposite pairs can swap: "my cat and
// your dog" becomes "your cat and my dog". Case counts, and the first fitting pair wins.
std::string ApplyOwnerChanges(std::string_view text, const std::vector<WordPair>& ownerChanges) {
    return RebuildWords(text, true, [&](std::string_view word) -> const std::string* {
        for (const WordPair& pair : ownerChanges)
            if (!word.empty() && word == pair.From) return &pair.To;
        return nullptr;
    });
}

std::string KeepWordsAndFormat(std::string_view text, int wordNr, int format, bool withDigits) {
    std::string out(text);
    if (wordNr > 0) {
        int words = 0;
        size_t i = 0;
        while (i < out.size()) {
            size_t end = i;
            while (end < out.size() && IsWordChar(out[end], withDigits)) ++end;
            // Cuts right after the wanted word: "new york city" with 2 gives "new york". Empty
            // words count too, and a text with fewer words stays whole.
            if (++words == wordNr) {
                out.resize(end);
                break;
            }
            i = end + 1;
        }
    }
    if (format == SETVARFORMAT_CAPITALIZEFIRST && !out.empty()) out[0] = Upper(out[0]);
    // A letter is raised at the start or after a non-word character. The apostrophe belongs to the
    // word, so "don't" becomes "Don't".
    if (format == SETVARFORMAT_CAPITALIZEALL)
        for (size_t i = 0; i < out.size(); ++i)
            if (i == 0 || !IsWordChar(out[i - 1], withDigits)) out[i] = Upper(out[i]);
    if (format == SETVARFORMAT_UPPERCASE)
        for (char& c : out) c = Upper(c);
    return Cut(out);
}

std::string TakeWords(std::string_view sentence, int wordNr, int format) {
    return KeepWordsAndFormat(sentence, wordNr, format, false);
}

std::string CaptureRest(std::string_view sentence, std::string_view pattern, const std::vector<WordPair>& owners) {
    const std::string rest = AfterPattern(sentence, pattern);
    return rest.empty() ? rest : ApplyOwnerChanges(rest, owners);
}

std::string CaptureSetVar(std::string_view sentence, std::string_view pattern, int wordNr, int format,
                          const std::vector<WordPair>& owners) {
    // Owner changes come before the word count, so a replacement of several words uses up that
    // many of wordNr.
    const std::string rest = ApplyOwnerChanges(AfterPattern(sentence, pattern), owners);
    return KeepWordsAndFormat(rest, wordNr, format, true);
}

bool IsYes(std::string_view sentence, const DialogueData& db) {
    return HasWord(sentence, db.YesWords);
}

bool IsNo(std::string_view sentence, const DialogueData& db) {
    return HasWord(sentence, db.NoWords);
}

bool PatternFits(std::string_view s, std::string_view p, int match) {
    switch (match) {
        case MATCH_STARTSWITH:
            return s.substr(0, p.size()) == p && s.size() >= p.size();
        case MATCH_ENDSWITH:
            // The size test has to come first, as the unsigned subtraction would wrap for a
            // sentence shorter than the pattern.
            return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
        case MATCH_CONTAINS:
            return s.find(p) != std::string_view::npos;
        case MATCH_EXACT:
            return s == p;
        default:
            return WordsInOrder(s, p);
    }
}

}  // namespace kelvo
