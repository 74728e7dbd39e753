/*
 * Proves faults in a loaded dialogue file by reasoning about its patterns instead of trying
 * sentences. LintDialogue hands the data to a Linter that goes over the entries, then the "+++"
 * fallbacks, then the reply lines, and returns the warnings sorted by line. A pattern is first
 * held against what typed text can look like after rewriting, then against the patterns tested
 * before it. The helpers lean towards silence: where a case cannot be decided they answer "may
 * fit" or "does not cover". Nothing in the data is changed.
 */
#include "dialogue_lint.h"

#include <algorithm>
#include <string_view>

namespace kelvo::tool {
namespace {

constexpr std::string_view kFallbackPattern = "+++";

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The characters NormaliseInput keeps (the sentence is lower-cased before).
bool SurvivesNormalising(char c) {
    // Upper case passes here because a variable name such as "_NAME" may stand in a pattern.
    // NeverFits rejects upper case outside the known names before it asks this.
    return IsLower(c) || IsUpper(c) || IsDigit(c) || c == '_' || c == '\'' || c == ' ';
}
// Characters of a variable name: a whole run of letters and "_".
bool IsNameChar(char c) {
    return IsLower(c) || IsUpper(c) || c == '_';
}
// Word characters of the synonym replacement.
bool IsSynonymWordChar(char c) {
    return IsLower(c) || IsUpper(c) || c == '_' || c == '\'';
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

const char* MatchModeName(int match) {
    switch (match) {
        case MATCH_STARTSWITH:
            return "STARTSWITH";
        case MATCH_ENDSWITH:
            return "ENDSWITH";
        case MATCH_CONTAINS:
            return "CONTAINS";
        case MATCH_EXACT:
            return "EXACT";
        default:
            return "words in order";
    }
}

namespace {

struct NameRun {
    std::string_view Text;
    size_t At;
};

// The runs of letters and "_" that start with "_" and hold a letter: what the
// substitution would take for a variable name.
std::vector<NameRun> VariableLikeRuns(std::string_view text) {
    // A run is judged by its first character, so "my_NAME" yields nothing, while "_NAME2" yields
    // "_NAME" because a digit ends the run. "__" is dropped for want of a letter. The views point
    // into the text passed in, which must outlive the result.
    std::vector<NameRun> runs;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        bool letter = false;
        for (; end < text.size() && IsNameChar(text[end]); ++end)
            if (text[end] != '_') letter = true;
        if (text[i] == '_' && letter) runs.push_back({text.substr(i, end - i), i});
        i = end;
    }
    return runs;
}

bool Known(std::string_view name, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Words split at blanks (a pattern of plain words and single blanks).
std::vector<std::string_view> BlankWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    // The "<=" lets a blank at the end produce one last empty word: "a " gives "a" and "". Two
    // blanks in a row give an empty word between them, and an empty text gives a single empty
    // word. PlainWords relies on these empty words to refuse such patterns.
    while (i <= text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

// Letters, "_", apostrophes and single blanks between words only: its words
// are the matcher's words.
bool PlainWords(std::string_view pattern) {
    if (pattern.empty()) return false;
    for (char c : pattern)
        if (!IsSynonymWordChar(c) && c != ' ') return false;
    for (std::string_view word : BlankWords(pattern))
        if (word.empty()) return false;
    return true;
}

// The words of a plain pattern that every sentence it fits holds as whole
// words: the ends of a string match may be parts of longer words.
std::vector<std::string_view> WholeWordsOfFit(std::string_view pattern, int match) {
    // "where is dalmo" with CONTAINS leaves only "is": a sentence may hold "nowhere is dalmos", so
    // both outer words can be parts of longer ones. STARTSWITH drops just the last word and
    // ENDSWITH just the first. A single word with CONTAINS is removed by the first step, hence the
    // second test for an empty list.
    std::vector<std::string_view> words = BlankWords(pattern);
    const bool openStart = match == MATCH_ENDSWITH || match == MATCH_CONTAINS;
    const bool openEnd = match == MATCH_STARTSWITH || match == MATCH_CONTAINS;
    if (openEnd && !words.empty()) words.pop_back();
    if (openStart && !words.empty()) words.erase(words.begin());
    return words;
}

// Texts every sentence fitting (pattern, match) contains.
std::vector<std::string_view> TextsOfFit(std::string_view pattern, int match) {
    // A string match holds the whole pattern as one piece. With words in order other words may
    // come between, so only the single words are certain: "how are" is not proved to be in a
    // sentence fitting "how are you".
    if (match != MATCH_WORDS) return {pattern};
    return BlankWords(pattern);
}

// Whether every sentence that fits (p2, m2) fits (p1, m1) as well.
bool Covers(std::string_view p1, int m1, std::string_view p2, int m2) {
    // The mode of the first pattern decides what has to be proved about the second. False means
    // only that no proof was found, so a caller may warn on true but conclude nothing from false.
    switch (m1) {
        case MATCH_EXACT:
            return m2 == MATCH_EXACT && p1 == p2;
        case MATCH_STARTSWITH:
            // Only EXACT and STARTSWITH fix how a sentence begins, so no other mode of the second
            // pattern can prove this. "hello" with STARTSWITH covers "hello there" with EXACT. If
            // p2 is shorter than p1, substr gives the shorter text and the comparison fails.
            return (m2 == MATCH_EXACT || m2 == MATCH_STARTSWITH) && p2.substr(0, p1.size()) == p1;
        case MATCH_ENDSWITH:
            // The length test must come first: without it the subtraction below would wrap around
            // for a shorter p2 and substr would throw.
            return (m2 == MATCH_EXACT || m2 == MATCH_ENDSWITH) && p2.size() >= p1.size() &&
                   p2.substr(p2.size() - p1.size()) == p1;
        case MATCH_CONTAINS:
            for (std::string_view text : TextsOfFit(p2, m2))
                if (text.find(p1) != std::string_view::npos) return true;
            return false;
        default: {
            if (!PlainWords(p1) || !PlainWords(p2)) return false;
            // Looks for the words of p1, in order and with gaps allowed, among the words p2
            // guarantees. "where dalmo" covers "where is dalmo" in words-in-order mode: "where" is
            // found at 0, "is" is passed over, "dalmo" is found at 2. "dalmo where" fails, as the
            // search never goes back.
            const std::vector<std::string_view> have = WholeWordsOfFit(p2, m2);
            size_t next = 0;
            for (std::string_view want : BlankWords(p1)) {
                while (next < have.size() && have[next] != want) ++next;
                if (next == have.size()) return false;
                ++next;
            }
            return true;
        }
    }
}

// Holds references to the data and the names, so both must outlive it. It is meant for one Run,
// which moves the warnings out.
class Linter {
public:
    Linter(const DialogueData& db, const std::vector<std::string>& names) : db_(db), names_(names) {}

    std::vector<LintWarning> Run() {
        for (int e = 0; e <= db_.LastEntry(); ++e) CheckEntry(e);
        CheckFallbacks();
        // Reply lines are counted from 1 because 0 stands for "no reply line" in the fields of an
        // entry. The sort is stable, so warnings on the same line stay in the order they were
        // found.
        for (int r = 1; r <= db_.LastReplyLine(); ++r) CheckReplyLine(db_.ReplyLines[static_cast<size_t>(r)]);
        std::stable_sort(warnings_.begin(), warnings_.end(),
                         [](const LintWarning& a, const LintWarning& b) { return a.Line < b.Line; });
        return std::move(warnings_);
    }

private:
    void Warn(int line, std::string text) { warnings_.push_back({line, std::move(text)}); }

    const DialogueEntry& EntryAt(int e) const { return db_.Entries[static_cast<size_t>(e)]; }

    // Patterns that FindEntry tests: those before the entry's "+++".
    int TestedPatterns(const DialogueEntry& entry) const {
        // The result doubles as the position of "+++". When it equals PatternCount the entry has
        // no fallback, which CheckFallbacks uses as its test.
        for (int i = 0; i < entry.PatternCount; ++i)
            if (entry.Pattern[static_cast<size_t>(i)] == kFallbackPattern) return i;
        return entry.PatternCount;
    }

    void CheckEntry(int e) {
        const DialogueEntry& entry = EntryAt(e);
        if (entry.PatternCount == 0) return;
        const std::string where = "entry " + std::to_string(e);
        if (entry.ReplyCount == 0 && entry.Scene == 0)
            Warn(entry.FileLine, where + " has no reply and no SCENE: it answers with silence");
        const int tested = TestedPatterns(entry);
        // With "hi", "+++", "bye" tested is 1, so the loop starts at 2 and reports "bye". Without
        // a "+++" it starts beyond PatternCount and does nothing.
        for (int i = tested + 1; i < entry.PatternCount; ++i)
            Warn(entry.PatternLine[static_cast<size_t>(i)],
                 "pattern \"" + entry.Pattern[static_cast<size_t>(i)] + "\" comes after \"+++\" and is never tested");
        for (int i = 0; i < tested; ++i) CheckPattern(e, i);
        CheckQuestion(entry, where);
    }

    void CheckPattern(int e, int i) {
        const DialogueEntry& entry = EntryAt(e);
        const std::string& pattern = entry.Pattern[static_cast<size_t>(i)];
        const int line = entry.PatternLine[static_cast<size_t>(i)];
        const std::string quoted = "pattern \"" + pattern + "\"";
        // A pattern gets at most one warning, from the first test that applies. A pattern that can
        // never fit is left out of the comparisons below, since it would be dead wherever it
        // stood.
        if (const std::string why = NeverFits(pattern, entry.Match); !why.empty()) {
            Warn(line, quoted + " can never fit: " + why);
            return;
        }
        for (int j = 0; j < i; ++j) {
            if (entry.Pattern[static_cast<size_t>(j)] != pattern) continue;
            Warn(line,
                 "duplicate " + quoted + ", also on line " + std::to_string(entry.PatternLine[static_cast<size_t>(j)]));
            return;
        }
        for (int earlier = 0; earlier < e; ++earlier) {
            const DialogueEntry& other = EntryAt(earlier);
            if (other.Actor != entry.Actor) continue;
            const int tested = TestedPatterns(other);
            for (int j = 0; j < tested; ++j) {
                const std::string& p1 = other.Pattern[static_cast<size_t>(j)];
                const int otherLine = other.PatternLine[static_cast<size_t>(j)];
                // Only an entry with GS 0 is taken to win, because one tied to a game state may be
                // passed over while that state does not hold. An equal pattern is still reported
                // as a duplicate then, but without the claim that the other answers first.
                const bool wins = other.GS == 0 && Covers(p1, other.Match, pattern, entry.Match);
                if (p1 == pattern) {
                    Warn(line, "duplicate " + quoted + " of entry " + std::to_string(earlier) + " on line " +
                                   std::to_string(otherLine) + (wins ? ", which always answers first" : ""));
                    return;
                }
                if (!wins) continue;
                Warn(line, "entry " + std::to_string(e) + ": " + quoted + " (" + MatchModeName(entry.Match) +
                               ") is never reached: \"" + p1 + "\" (" + MatchModeName(other.Match) + ") of entry " +
                               std::to_string(earlier) + " on line " + std::to_string(otherLine) +
                               " fits every sentence it fits");
                return;
            }
        }
    }

    // Why no rewritten sentence can fit the pattern; "" when one may.
    std::string NeverFits(const std::string& pattern, int match) const {
        // An unknown run is hopeless only if it holds upper case: "_foo" can be typed as it is,
        // "_FOO" cannot.
        for (const NameRun& run : VariableLikeRuns(pattern)) {
            bool upper = false;
            for (char c : run.Text) upper = upper || IsUpper(c);
            if (upper && !Known(run.Text, names_))
                return "\"" + std::string(run.Text) + "\" is no variable name, and typed text is lower case";
        }
        // Upper case outside variable names.
        std::vector<bool> inName(pattern.size(), false);
        for (const NameRun& run : VariableLikeRuns(pattern))
            if (Known(run.Text, names_))
                for (size_t k = 0; k < run.Text.size(); ++k) inName[run.At + k] = true;
        for (size_t k = 0; k < pattern.size(); ++k) {
            const char c = pattern[k];
            if (IsUpper(c) && !inName[k]) return "upper case '" + std::string(1, c) + "' (typed text is lower case)";
            if (!SurvivesNormalising(c)) return "'" + std::string(1, c) + "' is removed from typed sentences";
        }
        if (pattern.find("  ") != std::string::npos) return "two blanks in a row (typed sentences have one)";
        // ENDSWITH and CONTAINS may begin their fit in the middle of a sentence, where a blank can
        // stand, so a leading blank is no proof for them.
        if (!pattern.empty() && pattern.front() == ' ' && match != MATCH_ENDSWITH && match != MATCH_CONTAINS)
            return "it starts with a blank";
        for (const WordPair& pair : db_.Contractions)
            if (pattern.find(pair.From) != std::string::npos)
                return "the contraction \"" + pair.From + "\" is always expanded to \"" + pair.To + "\"";
        if (PlainWords(pattern))
            for (std::string_view word : WholeWordsOfFit(pattern, match))
                if (const std::string to = SynonymFor(word); !to.empty())
                    return "the synonym list turns \"" + std::string(word) + "\" into \"" + to + "\"";
        return std::string();
    }

    // What the synonym list always turns the word into; "" when the word may
    // reach a pattern (no pair replaces it, or a pair brings it back).
    std::string SynonymFor(std::string_view word) const {
        const std::string lower = Lower(word);
        std::string to;
        for (const WordPair& pair : db_.Synonyms)
            if (to.empty() && Lower(pair.From) == lower) to = pair.To;
        if (to.empty()) return to;
        // A second pass over all pairs: with "hello" to "hi" and "hey" to "hello", a typed "hey"
        // can still bring "hello" to the pattern, so no claim is made about "hello". Case is
        // ignored on both sides.
        for (const WordPair& pair : db_.Synonyms)
            for (std::string_view produced : BlankWords(pair.To))
                if (Lower(produced) == lower) return std::string();
        return to;
    }

    void CheckQuestion(const DialogueEntry& entry, const std::string& where) {
        const int line = entry.FileLine;
        if (entry.RequiresYesNo != 0) {
            if (entry.IfYes == 0) Warn(line, where + " asks a yes/no question without IFYES: a yes plays entry 0");
            if (entry.IfNo == 0) Warn(line, where + " asks a yes/no question without IFNO: a no plays entry 0");
        } else if (entry.RequiresAnswer != 0 && entry.IfSetVar == 0) {
            Warn(line, where + " asks a question without IFSETVAR: the answer gets no reply");
        }
        // Skips the value 0, which means the keyword was not given, and places the warning on the
        // line of the reply itself, not on that of the entry.
        const auto neverSaid = [&](int reply, const char* keyword, const char* needs) {
            if (reply == 0) return;
            Warn(db_.ReplyLines[static_cast<size_t>(reply)].FileLine,
                 where + ": " + keyword + " is never said without " + needs);
        };
        if (entry.RequiresYesNo == 0) {
            neverSaid(entry.IfYes, "IFYES", "REQUIRES YESNO ANSWER");
            neverSaid(entry.IfNo, "IFNO", "REQUIRES YESNO ANSWER");
        }
        // A yes/no question takes precedence when an entry asks for both kinds of answer, so
        // IFSETVAR is out of use there as well.
        if (entry.RequiresAnswer == 0 || entry.RequiresYesNo != 0)
            neverSaid(entry.IfSetVar, "IFSETVAR", "REQUIRES ANSWER (and not YESNO)");
        if (entry.SetVar.empty()) neverSaid(entry.IfContradictory, "IFCONTRADICTORY", "SETVAR");
    }

    int FallbackLine(const DialogueEntry& entry) const {
        // Call it only for an entry that has a "+++"; otherwise the index lies behind its last
        // pattern.
        return entry.PatternLine[static_cast<size_t>(TestedPatterns(entry))];
    }

    // Only the last "+++" entry of a character answers.
    void CheckFallbacks() {
        std::vector<int> last(8, -1);
        for (int e = 0; e <= db_.LastEntry(); ++e) {
            const DialogueEntry& entry = EntryAt(e);
            if (TestedPatterns(entry) == entry.PatternCount) continue;
            if (entry.Actor < 0 || entry.Actor >= static_cast<int>(last.size())) continue;
            // A reference, so the assignment at the end of the loop updates the character's slot.
            // If entries 4 and 9 both have a "+++", reaching 9 finds 4 in the slot, warns on the
            // "+++" line of 4 and then stores 9.
            int& before = last[static_cast<size_t>(entry.Actor)];
            if (before >= 0)
                Warn(FallbackLine(EntryAt(before)),
                     "entry " + std::to_string(before) + ": \"+++\" never answers, the one of entry " +
                         std::to_string(e) + " on line " + std::to_string(FallbackLine(entry)) + " does");
            before = e;
        }
    }

    void CheckReplyLine(const ReplyLine& reply) {
        for (const NameRun& run : VariableLikeRuns(reply.Text))
            if (!Known(run.Text, names_))
                Warn(reply.FileLine, "\"" + std::string(run.Text) + "\" is no variable name and is shown as it is");
    }

    const DialogueData& db_;
    const std::vector<std::string>& names_;
    std::vector<LintWarning> warnings_;
};

}  // namespace

std::vector<LintWarning> LintDialogue(const DialogueData& db, const std::vector<std::string>& variableNames) {
    return Linter(db, variableNames).Run();
}

}  // namespace kelvo::tool
