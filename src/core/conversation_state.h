// The conversation's state that the cameras, the look-at rules and the input
// handling read: the typed line waiting for an answer and the hold while the
// followed character faces the user.
#pragma once
#include "core/session.h"

namespace kelvo {

// The conversation part of the session, under the names the code uses.
inline auto& LineReady = TheSession.Conversation.LineReady;
inline auto& InputText = TheSession.Conversation.InputText;
inline auto& ConvHold = TheSession.Conversation.ConvHold;
inline auto& LookAt = TheSession.Conversation.LookAt;
inline auto& HoldTimer = TheSession.Conversation.HoldTimer;

}  // namespace kelvo
