// A test's starting point: the program's state as a new process has it, built
// fresh as values instead of clearing fields one by one.
#pragma once

#include "activities/book_reader.h"
#include "activities/computer_terminal.h"
#include "activities/crystal_hunt.h"
#include "behaviour/actor_run_state.h"
#include "behaviour/effect_state.h"
#include "behaviour/picked_object.h"
#include "behaviour/script_state.h"
#include "behaviour/time_variables.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/dialogue_db.h"
#include "conversation/variables.h"
#include "core/session.h"
#include "overlay/render_actors.h"
#include "platform/sound_state.h"
#include "world/speech_slots.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo::test {

// A fresh world (every table with its zero slot only), session, loaded room,
// set of cameras, speech, running scripts, characters' walks and actions,
// pointer pick, time-variable refresh, drawing memory, dialogue, variables,
// conversation, sound, the book reader, computer terminal and hunt, and the
// island's effects.
inline void StartFresh() {
    TheWorld = World{};
    TheSession = Session{};
    TheRoom = LoadedRoom{};
    TheCameras = CameraState{};
    TheSpeech = SpeechState{};
    TheScripts = ScriptState{};
    TheActorRun = ActorRunState{};
    TheActorDraws = ActorDrawStates{};
    ThePick = PointerPick{};
    TheTimeRefresh = TimeRefreshState{};
    DialogueDb = DialogueData{};
    TheVariables = VariableTable{};
    TheConversation = ConversationRun{};
    TheSound = SoundState{};
    TheBook = BookState{};
    TheComputer = ComputerState{};
    TheHunt = HuntState{};
    TheEffects = EffectState{};
}

}  // namespace kelvo::test
