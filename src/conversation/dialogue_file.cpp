/*
 * Turns the text of a dialogue file into the lists of DialogueData, and converts such text between
 * its scrambled and plain forms. LoadDialogue chooses the path, LoadDialogueFile opens it, and
 * ParseDialogueText splits and descrambles the text and hands it line by line to a DialogueParser.
 * The parser remembers the section, the actor, the pending entry and the open reply between lines,
 * so the order of lines in the file matters. Problems go to an optional issue list and reading
 * carries on; loading returns false only when the file cannot be opened.
 */
#include "conversation/dialogue_file.h"

#include <climits>
#include <optional>

#include "conversation/sentence_rewriting.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/bank.h"

namespace kelvo {

namespace {

char LowerAscii(char c) {
    // Only A to Z are folded; bytes above 127 stay as they are, whatever the locale.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoringCase(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() && EqualsIgnoringCase(line.substr(0, prefix.size()), prefix);
}

bool IsOperandStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '\'';
}

// The operand of a keyword: the rest of the line from its first letter, digit,
// "_" or apostrophe, so "SCENE = 12" and "SCENE=12" read alike.
std::string_view OperandAfter(std::string_view line, std::size_t keywordLength) {
    // Everything before the operand is skipped, a minus sign too: "GS = -5" reads as 5.
    std::string_view rest = line.substr(keywordLength);
    std::size_t start = 0;
    while (start < rest.size() && !IsOperandStart(rest[start])) ++start;
    return rest.substr(start);
}

// Leading decimal digits; no digits read as 0, values past INT_MAX stay there.
int ReadNumber(std::string_view operand) {
    long long value = 0;
    for (char c : operand) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the product far below the limit of long long, however
        // many digits follow.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Comment lines ("// ...") are only a convention of ours: they match no rule,
// so every rule ignores them; the loader just does not report them.
bool IsCommentOrBlank(std::string_view line) {
    return IsBlank(line) || line.substr(0, 2) == "//";
}

// The list that the current line belongs to. Parsing starts in Entries and no header leads back to
// it, so the entries must stand above the lists.
enum class Section { Entries, Contractions, OwnerChanges, Synonyms, YesWords, NoWords, SubjectReplace };

struct SectionHeader {
    const char* Text;
    Section Kind;
};

constexpr SectionHeader kSectionHeaders[] = {
    {"CONTRACTION LIST", Section::Contractions}, {"OWNER CHANGE LIST", Section::OwnerChanges},
    {"SYNONYM LIST", Section::Synonyms},         {"YES WORDS LIST", Section::YesWords},
    {"NO WORDS LIST", Section::NoWords},         {"SUBJECT REPLACE LIST", Section::SubjectReplace},
};

std::optional<Section> SectionOfHeader(std::string_view line) {
    for (const SectionHeader& header : kSectionHeaders)
        if (EqualsIgnoringCase(line, header.Text)) return header.Kind;
    return std::nullopt;
}

// What a name after "ACTOR =" selects. Two names may stand for one character: "pibbs" and "skiv"
// both give actor code 2 and speaker 6.
struct ActorName {
    const char* Name;
    int ActorCode;
    int Speaker;  // object number of the same character
};

// Tested in this order; the last name the operand begins with wins.
constexpr ActorName kActorNames[] = {
    {"kelvo", 1, 1},  {"pibbs", 2, 6},   {"skiv", 2, 6},   {"drone", 3, 35},
    {"rollo", 3, 35}, {"grampa", 4, 36}, {"dalmo", 5, 43}, {"plodderhorn", 6, 45},
};

// Indexed by SubjectClass, so the order must follow that enum; slot 0 is a filler that the class
// search skips.
constexpr const char* kSubjectClassWords[C_SUBJECTCLASSMAX + 1] = {"", "SR_HIM", "SR_HER", "SR_THEY", "SR_THAT"};

// Keywords that must make up the whole line and set fixed values.
struct FlagKeyword {
    const char* Text;
    int DialogueEntry::*Field;
    int Value;
    int DialogueEntry::*SecondField;  // also set to 1 when not null
};

// Compared with the whole line, blanks included, which keeps "SEQUENCE = LOOP" from catching
// "SEQUENCE = LOOPNOTFIRST". MATCH_WORDS and SETVARFORMAT_ASTYPED have no keyword because a new
// DialogueEntry already starts with them.
constexpr FlagKeyword kFlagKeywords[] = {
    {"SEQUENCE = RND", &DialogueEntry::Sequence, SEQUENCE_RND, nullptr},
    {"SEQUENCE = SEQUENTIAL", &DialogueEntry::Sequence, SEQUENCE_SEQUENTIAL, nullptr},
    {"SEQUENCE = LOOP", &DialogueEntry::Sequence, SEQUENCE_LOOP, nullptr},
    {"SEQUENCE = LOOPNOTFIRST", &DialogueEntry::Sequence, SEQUENCE_LOOPNOTFIRST, nullptr},
    {"SETVARFORMAT = CAPITALIZEFIRST", &DialogueEntry::SetVarFormat, SETVARFORMAT_CAPITALIZEFIRST, nullptr},
    {"SETVARFORMAT = CAPITALIZEALL", &DialogueEntry::SetVarFormat, SETVARFORMAT_CAPITALIZEALL, nullptr},
    {"SETVARFORMAT = UPPERCASE", &DialogueEntry::SetVarFormat, SETVARFORMAT_UPPERCASE, nullptr},
    {"REQUIRES ANSWER", &DialogueEntry::RequiresAnswer, 1, nullptr},
    {"REQUIRES YESNO ANSWER", &DialogueEntry::RequiresAnswer, 1, &DialogueEntry::RequiresYesNo},
    {"NO PAUSE", &DialogueEntry::Pause, 0, nullptr},
    {"MATCH = STARTSWITH", &DialogueEntry::Match, MATCH_STARTSWITH, nullptr},
    {"MATCH = ENDSWITH", &DialogueEntry::Match, MATCH_ENDSWITH, nullptr},
    {"MATCH = CONTAINS", &DialogueEntry::Match, MATCH_CONTAINS, nullptr},
    {"MATCH = EXACT", &DialogueEntry::Match, MATCH_EXACT, nullptr},
};

// Keywords followed by a number (SCENE also ends the entry, see EntryLine).
struct NumberKeyword {
    const char* Text;
    int DialogueEntry::*Field;
};

// Matched as the beginning of a line. The blank before "=" belongs to the keyword; only the
// spacing after it is free.
constexpr NumberKeyword kNumberKeywords[] = {
    {"SCENE =", &DialogueEntry::Scene},
    {"GS =", &DialogueEntry::GS},
    {"SETVARWORDNR =", &DialogueEntry::SetVarWordNr},
    {"SUBJECT DURATION =", &DialogueEntry::SubjectDuration},
};

// Keywords followed by a subject name, stored as a SubjectNames index.
constexpr NumberKeyword kSubjectKeywords[] = {
    {"SUBJECT HIM =", &DialogueEntry::SubjectHim},   {"SUBJECT HE =", &DialogueEntry::SubjectHim},
    {"SUBJECT HER =", &DialogueEntry::SubjectHer},   {"SUBJECT SHE =", &DialogueEntry::SubjectHer},
    {"SUBJECT THEY =", &DialogueEntry::SubjectThey}, {"SUBJECT THEM =", &DialogueEntry::SubjectThey},
    {"SUBJECT THAT =", &DialogueEntry::SubjectThat}, {"SUBJECT IT =", &DialogueEntry::SubjectThat},
};

// Keywords followed by a line of text that becomes a reply line of its own.
constexpr NumberKeyword kAnswerKeywords[] = {
    {"IFYES =", &DialogueEntry::IfYes},
    {"IFNO =", &DialogueEntry::IfNo},
    {"IFSETVAR =", &DialogueEntry::IfSetVar},
    {"IFCONTRADICTORY =", &DialogueEntry::IfContradictory},
};

constexpr std::string_view kActorKeyword = "ACTOR =";
constexpr std::string_view kSetVarKeyword = "SETVAR =";

// The n-th quoted text (1-based) of a line: what lies between its (2n-1)-th
// and 2n-th double quotes. No escapes.
std::optional<std::string_view> QuotedText(std::string_view line, int n) {
    std::size_t open = std::string_view::npos;
    std::size_t from = 0;
    // Counts quotes from the left. For the line "a" "b" and n = 2, the quotes lie at 0, 2, 4 and
    // 6: the third sets open to 4, the fourth is found at 6, and the one character between them,
    // b, is returned. A missing quote ends the search with no result.
    for (int quote = 1; quote <= 2 * n; ++quote) {
        std::size_t at = line.find('"', from);
        if (at == std::string_view::npos) return std::nullopt;
        if (quote == 2 * n - 1) open = at;
        if (quote == 2 * n) return line.substr(open + 1, at - open - 1);
        from = at + 1;
    }
    return std::nullopt;
}

// Builds the database from lines given in file order: call Take for each one until it returns
// false, then Finish. The parser keeps a reference to the database, which must outlive it and must
// already hold its slot 0 elements. It remembers lines by index and not by pointer, because the
// vectors move their elements when they grow.
class DialogueParser {
public:
    DialogueParser(DialogueData& db, DialogueIssues* issues) : db_(db), issues_(issues) {}

    // Handles one descrambled line; false at ".end".
    bool Take(int lineNr, std::string_view line) {
        // Set before anything else, since warnings, entries and reply lines all record this
        // number.
        lineNr_ = lineNr;
        if (EqualsIgnoringCase(line, ".end")) return false;
        // Besides answering whether the line is a header, this switches the section. The switch
        // below therefore already hands the header line to the handler of its new section, and
        // each handler has to pass over it.
        const bool isHeader = [&] {
            std::optional<Section> section = SectionOfHeader(line);
            if (!section) return false;
            if (section_ == Section::Entries) CloseChain();
            section_ = *section;
            // Tells WordLine that the next line it gets is the header and not a word; a word list
            // has no quotes by which to tell them apart.
            headerSkipPending_ = true;
            return true;
        }();
        switch (section_) {
            case Section::Entries:
                EntryLine(line);
                break;
            case Section::Contractions:
                PairLine(line, isHeader, db_.Contractions, "contraction");
                break;
            case Section::OwnerChanges:
                PairLine(line, isHeader, db_.OwnerChanges, "owner change");
                break;
            case Section::Synonyms:
                PairLine(line, isHeader, db_.Synonyms, "synonym");
                break;
            case Section::YesWords:
                WordLine(line, db_.YesWords, "yes");
                break;
            case Section::NoWords:
                WordLine(line, db_.NoWords, "no");
                break;
            case Section::SubjectReplace:
                SubjectReplaceLine(line, isHeader);
                break;
        }
        return true;
    }

    // The end of the file or ".end": a reply still open ends here.
    void Finish() { CloseChain(); }

    // Once the file has shown itself to be unreadable, every line would be
    // "not understood"; one error says it all.
    void QuietUnknownLines() { quietUnknownLines_ = true; }

private:
    void Warn(std::string text) { Report(DialogueIssueLevel::Warning, std::move(text)); }
    void WarnNotUnderstood(std::string_view line) {
        if (!quietUnknownLines_) Warn("line not understood, ignored: " + std::string(line));
    }
    void Report(DialogueIssueLevel level, std::string text) {
        // Without an issue list the report is dropped, and parsing takes the same course.
        if (issues_) issues_->push_back({lineNr_, level, std::move(text)});
    }

    // Entry 0 exists from the start, so there is always a last entry; lines above the first new
    // entry fill entry 0. The reference does not survive a push_back to Entries.
    DialogueEntry& Current() { return db_.Entries.back(); }

    // Entries open late. A reply or a SCENE line only marks the entry as complete, and the next
    // pattern or ACTOR line creates the new one. With ">hi", "*Hello", "*Hey", ">bye", both
    // replies join the entry of "hi" and ">bye" opens another. Keyword lines between a reply and
    // the next pattern thus still belong to the earlier entry.
    void StartPendingEntry() {
        if (!newEntryPending_) return;
        DialogueEntry entry;
        entry.Actor = actorCode_;
        entry.FileLine = lineNr_;
        db_.Entries.push_back(std::move(entry));
        newEntryPending_ = false;
    }

    int AddReplyLine(std::string_view text) {
        db_.ReplyLines.push_back({std::string(text), speaker_, 0, lineNr_});
        return db_.LastReplyLine();
    }

    // A reply is a "*" line and the "-" lines right under it; any other line
    // ends it.
    void CloseChain() { chainOpen_ = false; }

    void EntryLine(std::string_view line) {
        const char first = line.empty() ? '\0' : line[0];
        bool understood = false;
        if (StartsWithIgnoringCase(line, kActorKeyword)) {
            // The actor is set before the pending entry is opened, so that the new entry is
            // created with the new actor code.
            SetActor(OperandAfter(line, kActorKeyword.size()));
            StartPendingEntry();
            understood = true;
        }
        // An ACTOR line that starts no entry relabels the current one.
        Current().Actor = actorCode_;
        // Even a blank or comment line closes the reply, so a "-" line counts only directly below
        // its "*" line or another "-" line.
        if (first != '*' && first != '-') CloseChain();
        if (first == '>') {
            AddPattern(line.substr(1));
            understood = true;
        } else if (first == '*') {
            AddReply(line.substr(1));
            understood = true;
        } else if (first == '-') {
            AddContinuation(line.substr(1));
            understood = true;
        }
        // Tried on pattern and reply lines as well, which does no harm: no keyword begins with
        // ">", "*" or "-".
        if (ApplyKeyword(line)) understood = true;
        if (!understood && !IsCommentOrBlank(line) && !EqualsIgnoringCase(line, kNoDecryptMarker))
            WarnNotUnderstood(line);
    }

    void SetActor(std::string_view operand) {
        const ActorName* found = nullptr;
        for (const ActorName& actor : kActorNames)
            if (StartsWithIgnoringCase(operand, actor.Name)) found = &actor;
        // An unknown name changes neither actor code nor speaker, so the two still describe the
        // same character.
        if (!found) {
            Warn("unknown actor \"" + std::string(operand) + "\"; the lines below stay with actor " +
                 std::to_string(actorCode_));
            return;
        }
        actorCode_ = found->ActorCode;
        speaker_ = found->Speaker;
    }

    void AddPattern(std::string_view text) {
        // Has to run before Current() is taken: it may append an entry, which would move the
        // entries and leave the reference dangling.
        StartPendingEntry();
        DialogueEntry& entry = Current();
        if (entry.PatternCount >= C_ENTRYPATTERNMAX) {
            Warn("pattern ignored: an entry holds at most " + std::to_string(C_ENTRYPATTERNMAX) + " patterns");
            return;
        }
        // The closing "#" is a marker and not part of the pattern: ">my name is #" stores "my name
        // is " with its last blank. The capture mode belongs to the entry as a whole, so one such
        // pattern sets it for the others too.
        if (!text.empty() && text.back() == '#') {
            entry.CaptureMode = CAPTURE_REST;
            text.remove_suffix(1);
        }
        // Applies to entry 0, which exists before any line is read; entries opened by
        // StartPendingEntry already carry their line.
        if (entry.FileLine == 0) entry.FileLine = lineNr_;
        entry.PatternLine[static_cast<size_t>(entry.PatternCount)] = lineNr_;
        entry.Pattern[static_cast<size_t>(entry.PatternCount++)] = std::string(text);
    }

    // Stores the line and opens its chain before checking the limit. A reply beyond
    // C_ENTRYREPLYMAX is thus not listed in the entry, but the "-" lines under it attach to it and
    // not to the reply before. The next pattern starts a new entry in either case.
    void AddReply(std::string_view text) {
        newEntryPending_ = true;
        const int index = AddReplyLine(text);
        chainOpen_ = true;
        chainLast_ = index;
        DialogueEntry& entry = Current();
        if (entry.ReplyCount >= C_ENTRYREPLYMAX) {
            Warn("reply ignored: an entry holds at most " + std::to_string(C_ENTRYREPLYMAX) + " replies");
            return;
        }
        entry.Reply[entry.ReplyCount++] = index;
    }

    void AddContinuation(std::string_view text) {
        // Without a reply above it the line could never be reached; linking it
        // anyway would leave a Next pointing at whatever line comes after.
        if (!chainOpen_) {
            Warn("\"-\" line without a \"*\" line right above it, ignored");
            return;
        }
        const int index = AddReplyLine(text);
        db_.ReplyLines[chainLast_].Next = index;
        chainLast_ = index;
    }

    // Applies the line to the current entry and returns whether some keyword matched; the first
    // match ends the search. The reference to the entry stays valid throughout, since the branches
    // below may add reply lines or subject names but no entries.
    bool ApplyKeyword(std::string_view line) {
        DialogueEntry& entry = Current();
        for (const FlagKeyword& keyword : kFlagKeywords) {
            if (!EqualsIgnoringCase(line, keyword.Text)) continue;
            entry.*keyword.Field = keyword.Value;
            if (keyword.SecondField) entry.*keyword.SecondField = 1;
            return true;
        }
        for (const NumberKeyword& keyword : kNumberKeywords) {
            const std::string_view text = keyword.Text;
            if (!StartsWithIgnoringCase(line, text)) continue;
            entry.*keyword.Field = ReadNumber(OperandAfter(line, text.size()));
            // A scene is the whole answer: the next pattern starts a new entry.
            if (keyword.Field == &DialogueEntry::Scene) newEntryPending_ = true;
            return true;
        }
        for (const NumberKeyword& keyword : kSubjectKeywords) {
            const std::string_view text = keyword.Text;
            if (!StartsWithIgnoringCase(line, text)) continue;
            const int index = InternSubject(OperandAfter(line, text.size()));
            // When the name could not be stored, the field keeps its earlier value.
            if (index > 0) entry.*keyword.Field = index;
            return true;
        }
        for (const NumberKeyword& keyword : kAnswerKeywords) {
            const std::string_view text = keyword.Text;
            if (!StartsWithIgnoringCase(line, text)) continue;
            const std::string_view operand = OperandAfter(line, text.size());
            if (operand.empty()) Warn(std::string(keyword.Text) + " without a text");
            // An empty text still gets its own reply line, so the field becomes non-zero and the
            // answer counts as present. The line is spoken by the current speaker and is not
            // linked to any reply.
            entry.*keyword.Field = AddReplyLine(operand);
            return true;
        }
        if (StartsWithIgnoringCase(line, kSetVarKeyword)) {
            const std::string_view operand = OperandAfter(line, kSetVarKeyword.size());
            if (operand.empty()) Warn("SETVAR = without a variable name");
            entry.SetVar = std::string(operand);
            // A "#" pattern read earlier has set CAPTURE_REST; adding the variable then makes
            // CAPTURE_BOTH, so that the rest of the sentence is still captured.
            entry.CaptureMode = entry.CaptureMode == CAPTURE_REST ? CAPTURE_BOTH : CAPTURE_SETVAR;
            return true;
        }
        return false;
    }

    // The index of the subject name (letter case ignored), added when new; 0
    // when it cannot be stored.
    int InternSubject(std::string_view name) {
        if (name.empty()) {
            Warn("subject without a name, ignored");
            return 0;
        }
        // The search starts at 1 because slot 0 means "unchanged" in the entries. A name met again
        // in other letter case yields the first index, and the first spelling is kept.
        for (int i = 1; i <= db_.SubjectNameCount(); ++i)
            if (EqualsIgnoringCase(db_.SubjectNames[i], name)) return i;
        // Slot 0 is not counted, so C_SUBJECTNAMEMAX real names fit. Names already stored are
        // still found when the list is full.
        if (db_.SubjectNameCount() >= C_SUBJECTNAMEMAX) {
            Warn("subject \"" + std::string(name) + "\" ignored: at most " + std::to_string(C_SUBJECTNAMEMAX) +
                 " subject names");
            return 0;
        }
        db_.SubjectNames.emplace_back(name);
        return db_.SubjectNameCount();
    }

    // Lines of the quoted-pair sections. Lines not starting with a quote are
    // skipped (the header among them).
    void PairLine(std::string_view line, bool isHeader, std::vector<WordPair>& list, const char* listName) {
        if (line.empty() || line[0] != '"') {
            // A header is expected here once per section and causes no warning; other stray text
            // does.
            if (!isHeader && !IsCommentOrBlank(line)) WarnNotUnderstood(line);
            return;
        }
        const std::optional<std::string_view> from = QuotedText(line, 1);
        const std::optional<std::string_view> to = QuotedText(line, 2);
        if (!from || !to) {
            Warn(std::string(listName) + " needs two quoted texts, ignored");
            return;
        }
        // An empty text is found in any sentence, so such a pair would have no real condition.
        if (from->empty()) {
            Warn(std::string(listName) + " with an empty first text, ignored");
            return;
        }
        // Contractions are expanded until nothing changes: a replacement that
        // holds what it replaces would never stop.
        if (&list == &db_.Contractions && to->find(*from) != std::string_view::npos) {
            Warn("contraction \"" + std::string(*from) + "\" would expand forever, ignored");
            return;
        }
        if (static_cast<int>(list.size()) >= C_WORDPAIRMAX) {
            Warn(std::string(listName) + " ignored: the list holds at most " + std::to_string(C_WORDPAIRMAX) +
                 " pairs");
            return;
        }
        // Comes after the cheaper checks, because it tries out the whole list for each new pair.
        if (&list == &db_.Contractions && !ContractionKeepsListSettled(*from, *to)) return;
        list.push_back({std::string(*from), std::string(*to)});
        // Grows in step with Contractions, so that the same index gives a pair and its file line.
        // Both must be extended together.
        if (&list == &db_.Contractions) contractionLines_.push_back(lineNr_);
    }

    // A contraction that, together with the ones already taken, would rewrite
    // some text for ever ("cannot" -> "can not" after "can not" -> "cannot")
    // is reported and left out; the earlier pair stays.
    bool ContractionKeepsListSettled(std::string_view from, std::string_view to) {
        // Works on a copy, so a refused pair leaves no trace in the database. Each first text is
        // rewritten with the new pair included, since the new pair can also upset a text that
        // settled before. With "can not" -> "cannot" taken and "cannot" -> "can not" offered, the
        // test fails and the second pair is refused.
        std::vector<WordPair> trial = db_.Contractions;
        trial.push_back({std::string(from), std::string(to)});
        for (size_t i = 0; i < trial.size(); ++i) {
            if (ContractionsSettle(trial[i].From, trial)) continue;
            std::string text = "contraction \"" + std::string(from) + "\" -> \"" + std::string(to) + "\"";
            // The last element is the pair on trial, which has no entry in contractionLines_ yet;
            // only earlier ones can be named by line.
            if (i + 1 < trial.size())
                text += " and the one on line " + std::to_string(contractionLines_[i]) + " (\"" + trial[i].From +
                        "\" -> \"" + trial[i].To + "\") undo each other";
            else
                text += " and the ones above it";
            Warn(text + ": they would expand forever, ignored");
            return false;
        }
        return true;
    }

    // Yes and no words: every non-empty line, after the header line.
    void WordLine(std::string_view line, std::vector<std::string>& list, const char* listName) {
        if (line.empty()) return;
        // The header passes through here as the first non-empty line of its section. Clearing the
        // flag lets the following lines count as words.
        if (headerSkipPending_) {
            headerSkipPending_ = false;
            return;
        }
        if (static_cast<int>(list.size()) >= C_YESNOWORDMAX) {
            Warn(std::string(listName) + " word ignored: the list holds at most " + std::to_string(C_YESNOWORDMAX) +
                 " words");
            return;
        }
        list.emplace_back(line);
    }

    void SubjectReplaceLine(std::string_view line, bool isHeader) {
        if (line.empty() || line[0] != '"') {
            if (!isHeader && !IsCommentOrBlank(line)) WarnNotUnderstood(line);
            return;
        }
        const std::optional<std::string_view> classWord = QuotedText(line, 1);
        const std::optional<std::string_view> word = QuotedText(line, 2);
        if (!classWord || !word) {
            Warn("subject replacement needs two quoted texts, ignored");
            return;
        }
        if (static_cast<int>(db_.SubjectReplace.size()) >= C_SUBJECTREPLACEMAX) {
            Warn("subject replacement ignored: the list holds at most " + std::to_string(C_SUBJECTREPLACEMAX) +
                 " items");
            return;
        }
        SubjectReplaceItem item;
        // Starts at SR_HIM, so the filler word in slot 0 is never compared; without a match the
        // class stays SR_NONE.
        for (int k = SR_HIM; k <= C_SUBJECTCLASSMAX; ++k)
            if (EqualsIgnoringCase(*classWord, kSubjectClassWords[k])) item.Class = k;
        // Kept with class 0, which never applies, as the matcher expects.
        if (item.Class == SR_NONE) Warn("unknown subject class \"" + std::string(*classWord) + "\"");
        item.Word = std::string(*word);
        db_.SubjectReplace.push_back(std::move(item));
    }

    DialogueData& db_;
    DialogueIssues* issues_;
    int lineNr_ = 0;
    Section section_ = Section::Entries;
    // Set at each header and cleared by WordLine; the pair sections ignore it.
    bool headerSkipPending_ = false;
    int actorCode_ = 1;
    int speaker_ = 1;
    // True once the current entry has a reply or a scene. It starts false, so the first pattern
    // goes into entry 0.
    bool newEntryPending_ = false;
    bool chainOpen_ = false;
    // Index of the last line of the open reply; meaningful only while chainOpen_ is true.
    int chainLast_ = 0;
    bool quietUnknownLines_ = false;
    std::vector<int> contractionLines_;  // file line of each contraction taken
};

bool HasControlCharacters(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32 && c != '\t') return true;
    return false;
}

// One line of a file: its text without the line end, and the line end itself
// ("\r\n", "\n", or empty for a last line without one).
struct RawLine {
    std::string_view Text;
    std::string_view End;
};

// Returns the line at pos and moves pos behind its line end. For "ab\r\ncd" the first call gives
// "ab" with end "\r\n" and pos 4, the second gives "cd" with an empty end and pos 6. The views
// point into the caller's text, which must stay alive. A "\r" that does not stand right before the
// "\n" remains part of the line.
RawLine SplitLine(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos) {
        pos = text.size();
        return {text.substr(start), {}};
    }
    pos = newline + 1;
    std::size_t end = newline;
    if (end > start && text[end - 1] == '\r') --end;
    return {text.substr(start, end - start), text.substr(end, pos - end)};
}

// Sets the lists back to their starting state: those numbered from 0 as "none" keep one default
// element, the others become empty. Since the entries are replaced, their NextReply positions
// start again too.
void ClearDialogueLists(DialogueData& db) {
    db.SubjectNames.assign(1, std::string());
    db.YesWords.clear();
    db.NoWords.clear();
    db.SubjectReplace.clear();
    db.Synonyms.clear();
    db.Contractions.clear();
    db.OwnerChanges.clear();
    db.Entries.assign(1, DialogueEntry{});
    db.ReplyLines.assign(1, ReplyLine{});
}

// A line as the loader will read it back: one line, not the marker.
std::optional<std::string> CheckWritable(std::string_view text) {
    // Shifting a character by the key can produce the code of "\r" or "\n", and the loader would
    // then see two lines.
    if (text.find_first_of("\r\n") != std::string_view::npos) return "a character would turn into a line end";
    if (EqualsIgnoringCase(text, kNoDecryptMarker)) return "the line would read as the NODECRYPT marker";
    return std::nullopt;
}

}  // namespace

// Adds the key byte by byte, modulo 256: with a key byte of 3, "a" (97) becomes "d" (100), and 254
// wraps to 1. The key starts again with each line, so a line can be converted without knowing the
// ones before it, and the length stays the same. DialogueKey must not be empty, as its size is the
// divisor.
std::string ScrambleDialogueLine(std::string_view plain) {
    std::string out(plain);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + DialogueKey[i % DialogueKey.size()]);
    return out;
}

// The exact inverse of ScrambleDialogueLine: it subtracts the same key bytes at the same
// positions, also modulo 256.
std::string DescrambleDialogueLine(std::string_view scrambled) {
    std::string out(scrambled);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) - DialogueKey[i % DialogueKey.size()]);
    return out;
}

bool HasDialogueErrors(const DialogueIssues& issues) {
    for (const DialogueIssue& issue : issues)
        if (issue.Level == DialogueIssueLevel::Error) return true;
    return false;
}

// Replaces the lists in db by the contents of text, which holds the whole file. Old lists are
// cleared even if the text is empty, and issues may be null.
void ParseDialogueText(std::string_view text, DialogueData& db, DialogueIssues* issues) {
    ClearDialogueLists(db);
    DialogueParser parser(db, issues);
    auto report = [issues](int lineNr, DialogueIssueLevel level, std::string message) {
        if (issues) issues->push_back({lineNr, level, std::move(message)});
    };
    // Lines count as scrambled until the marker is met; from there to the end they are taken as
    // they stand.
    bool scrambled = true;
    bool reportedGarbage = false;
    int lineNr = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNr;
        RawLine raw = SplitLine(text, pos);
        // An empty line end occurs only at the end of the text, so leaving the loop skips nothing
        // but this line.
        if (raw.End.empty()) {
            report(lineNr, DialogueIssueLevel::Warning, "the last line has no line end and is not read");
            break;
        }
        std::string_view content = raw.Text;
        if (content.size() > static_cast<std::size_t>(C_DIALOGUELINEMAX)) {
            report(lineNr, DialogueIssueLevel::Warning,
                   "line longer than " + std::to_string(C_DIALOGUELINEMAX) + " characters, the rest is dropped");
            // Cutting before descrambling gives the same result as cutting after it, because each
            // character depends only on its own position.
            content = content.substr(0, C_DIALOGUELINEMAX);
        }
        // Compared before descrambling: the marker is written plainly even though the lines above
        // it count as scrambled.
        if (EqualsIgnoringCase(content, kNoDecryptMarker)) {
            scrambled = false;
            continue;
        }
        const std::string line = scrambled ? DescrambleDialogueLine(content) : std::string(content);
        // Reported once, at the first such line. Parsing still goes on, but the parser's warnings
        // about unknown lines are silenced.
        if (scrambled && !reportedGarbage && HasControlCharacters(line)) {
            // The usual cause is a plain file that lacks its marker line.
            report(lineNr, DialogueIssueLevel::Error,
                   "the line descrambles to control characters; a plain file must start with the line NODECRYPT");
            reportedGarbage = true;
            parser.QuietUnknownLines();
        }
        if (!parser.Take(lineNr, line)) break;
    }
    parser.Finish();
}

// Collects the file in blocks and parses it in one piece, since a line may cross the border of two
// blocks. A null file gives an empty text and so an emptied database. The caller closes the file.
void ParseDialogue(std::FILE* file, DialogueData& db, DialogueIssues* issues) {
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while (file && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    ParseDialogueText(text, db, issues);
}

bool LoadDialogueFile(const char* path, DialogueData& db, DialogueIssues* issues) {
    // Binary mode keeps "\r\n" intact for SplitLine, and a null path is treated like a file that
    // cannot be opened.
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        ClearDialogueLists(db);
        if (issues) issues->push_back({0, DialogueIssueLevel::Error, "cannot open the file"});
        return false;
    }
    ParseDialogue(file, db, issues);
    std::fclose(file);
    return true;
}

bool LoadDialogue(const char* fileName, bool fromBank) {
    Trace("LoadDialogue");
    const char* path = fileName;
    if (fromBank && fileName) {
        // The second bank is used when the search in it answers 2; otherwise the first bank
        // supplies the file.
        path =
            BankFind(SecondBank, fileName) == 2 ? BankExtract(SecondBank, fileName) : BankExtract(FirstBank, fileName);
    }
    DialogueIssues issues;
    const bool opened = LoadDialogueFile(path, DialogueDb, &issues);
    // The issues are collected in any case but written to the log only in debug mode. The result
    // says whether the file was opened, even if its lines had errors.
    if (DebugMode) {
        for (const DialogueIssue& issue : issues) {
            const char* prefix = issue.Level == DialogueIssueLevel::Error ? "ERROR: " : "WARNING: ";
            LogPrintf("%s%s line %d: %s\n", prefix, fileName ? fileName : "", issue.Line, issue.Text.c_str());
        }
    }
    return opened;
}

// Scrambles a whole plain text into out. A line that cannot be written is reported and left out,
// and the rest is still converted, so one run lists all problems. On false, out is therefore
// incomplete.
bool ScrambleDialogueText(std::string_view plain, std::string& out, DialogueIssues& issues) {
    out.clear();
    bool ok = true;
    int lineNr = 0;
    std::size_t pos = 0;
    while (pos < plain.size()) {
        ++lineNr;
        const RawLine raw = SplitLine(plain, pos);
        // The marker must not reach the output, or the loader would take the scrambled lines after
        // it for plain ones.
        if (EqualsIgnoringCase(raw.Text, kNoDecryptMarker)) continue;
        // Only a warning: the line is written in full, and the loader cuts it when reading.
        if (raw.Text.size() > static_cast<std::size_t>(C_DIALOGUELINEMAX))
            issues.push_back(
                {lineNr, DialogueIssueLevel::Warning,
                 "line longer than " + std::to_string(C_DIALOGUELINEMAX) + " characters; the loader drops the rest"});
        const std::string scrambled = ScrambleDialogueLine(raw.Text);
        if (std::optional<std::string> problem = CheckWritable(scrambled)) {
            issues.push_back({lineNr, DialogueIssueLevel::Error, "cannot scramble the line: " + *problem});
            ok = false;
            continue;
        }
        out += scrambled;
        // Keeps the line end as it was, so "\r\n" and "\n" may be mixed; a last line without an
        // end stays without one.
        out += raw.End;
    }
    return ok;
}

bool UnscrambleDialogueText(std::string_view scrambled, std::string& out, DialogueIssues& issues) {
    // The output opens with the marker, so that the loader reads the result as plain text.
    out = std::string(kNoDecryptMarker) + "\r\n";
    bool ok = true;
    bool descramble = true;
    int lineNr = 0;
    std::size_t pos = 0;
    while (pos < scrambled.size()) {
        ++lineNr;
        const RawLine raw = SplitLine(scrambled, pos);
        if (EqualsIgnoringCase(raw.Text, kNoDecryptMarker)) {
            // Lines after a marker are plain already and are copied unchanged; the marker itself
            // is dropped, since the output has its own at the top.
            descramble = false;
            continue;
        }
        const std::string plain = descramble ? DescrambleDialogueLine(raw.Text) : std::string(raw.Text);
        // A descrambled line that contains a line end or equals the marker would be read back
        // differently, so it is reported and left out, and the result becomes false.
        if (std::optional<std::string> problem = CheckWritable(plain)) {
            issues.push_back({lineNr, DialogueIssueLevel::Error, "cannot unscramble the line: " + *problem});
            ok = false;
            continue;
        }
        out += plain;
        out += raw.End;
    }
    return ok;
}

}  // namespace kelvo
