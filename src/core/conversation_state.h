// The conversation's state that the cameras, the look-at rules and the input
// handling read: the typed line waiting for an answer and the hold while the
// followed character faces the user.
#pragma once

namespace kelvo {

// The typed line handed over by the input handling, lower-cased.
inline bool LineReady = false;
inline char InputText[256] = {};

// Conversation hold (the character keeps facing the user while it lasts).
inline bool ConvHold = false;
inline bool LookAt = false;
inline int HoldTimer = 0;

}  // namespace kelvo
