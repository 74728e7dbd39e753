// Building dialogue files for the loader tests.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "conversation/dialogue_file.h"

namespace kelvo::test {

// Lines joined with CR LF, each line ended.
inline std::string DialogueLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// A plain dialogue file: the marker line, then the lines.
inline std::string PlainDialogue(std::initializer_list<std::string_view> lines) {
    return "NODECRYPT\r\n" + DialogueLines(lines);
}

inline DialogueData ParsePlain(std::initializer_list<std::string_view> lines, DialogueIssues* issues = nullptr) {
    DialogueData db;
    ParseDialogueText(PlainDialogue(lines), db, issues);
    return db;
}

}  // namespace kelvo::test
