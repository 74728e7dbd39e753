// The script tests' small world with the conversation fixture (fixtures/talk.dog)
// loaded and the conversation wired as in the program: a sentence is typed to
// the followed character and what it says is read back from the text slots.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "conversation/conversation.h"
#include "conversation/dialogue_file.h"
#include "conversation/variables.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "script_world.h"

namespace kelvo::test {

class ConversationWorld : public ScriptWorld {
protected:
    void SetUp() override {
        ScriptWorld::SetUp();
        DialogueIssues issues;
        ASSERT_TRUE(LoadDialogueFile((std::string(KELVO_SOURCE_DIR) + "/tests/conversation/fixtures/talk.dog").c_str(),
                                     DialogueDb, &issues));
        ASSERT_TRUE(issues.empty()) << issues.front().Line << ": " << issues.front().Text;
        InstallConversation();
        SetupSubstituteVars();
        InitDroneStatus();
    }
    void TearDown() override {
        SubstituteSpeechText = nullptr;
        SpeechLineShown = nullptr;
        ResetEnvironment();
        ScriptWorld::TearDown();
    }

    // Types a line to the followed character and presses Return.
    void Type(const std::string& line) {
        std::string lower = line;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        std::snprintf(InputText, sizeof InputText, "%s", lower.c_str());
        LineReady = true;
        ProcessTypedLine();
    }
    // What the actor shows now, its wrapped lines joined again.
    static std::string Shown(int actindex) {
        std::string text;
        for (int s = C_FIRSTSPEECHSLOT; s <= C_TEXTSLOTMAX; ++s) {
            if (TextSlots[s].Time == 0 || TextSlots[s].ActorNr != actindex) continue;
            if (!text.empty()) text += ' ';
            text += TextSlots[s].Text;
        }
        return text;
    }
    // Types and answers what Kelvo shows straight away.
    std::string Answer(const std::string& line) {
        Type(line);
        return Shown(1);
    }
    // Speech frames until the followed character has finished its line; the
    // conversation's own step is left for the next ConversationFrame.
    void UntilSilent() {
        for (int i = 0; i < 400 && SpeechOf(FollowActor).SpeakTimer != 0; ++i) CountDownSpeakTimers();
    }
    void ConversationFrame() {
        LogicTicks = 1;
        CountDownSpeakTimers();
        ConversationUpdate();
    }
    int Played() const { return TheConversation.PendingQuestion; }
};

inline std::string ReadWholeFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace kelvo::test
