// What each scene opcode does when it becomes current, and when it is done.
#pragma once
#include <string_view>

namespace kelvo {

void ExecuteSceneInstruction(int psn);
bool SceneInstructionDone(int psn);
// The byte code of a scene (empty for an unknown scene).
std::string_view SceneCode(int scene);

}  // namespace kelvo
