// The calls scripts make into subsystems that later work fills in: the
// scheduler's next activity, the book reader, the computer terminal, the crystal
// hunt, the drone's service, effect particles and the carried light, and the
// substitution variables that scripts set. Until then they do nothing (the
// variables keep their texts).
#pragma once
#include <string>
#include <string_view>

namespace kelvo {

// The scheduler chooses the character's next activity.
void NextActivity(int actindex);
// The book reader opens book `index` on its first page.
void OpenBook(int index);
// The in-world computer is switched on, and shows screen n (1..3).
void ComputerOnAction();
void ShowComputerScreen(int screen);
// The crystal hunt starts at `level`.
void StartHunt(int level);
// The household drone is serviced: full energy, best condition.
void ServiceDrone();
// `count` particles of `kind` at (x, y, z) with the material (nullptr: the
// kind's own), spread over `radius`, following `owner` (0 = none).
void SpawnEffect(int kind, int count, float x, float y, float z, const char* material, float radius, int owner);
// The followed character's carried light on or off.
void SetCarryLight(bool on);
// The sprinkler's material fades in (true) or out.
void FadeSprinkler(bool in);

// The value (`ReplaceText`) of substitution variable `var`, and setting it.
std::string VariableText(int var);
void SetVariableText(int var, std::string_view text);

}  // namespace kelvo
