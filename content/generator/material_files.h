// The day-phase material files "morning.mad", "day.mad", "sunset.mad" and
// "night.mad". The program loads the one of the current phase at every room
// load and phase change, so each file states every property that differs
// between phases plus the settings that never change.
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

const std::vector<std::string>& PhaseMaterialFiles();

// The text of one of them; empty for an unknown name.
std::string PhaseMaterialText(const std::string& file);

}  // namespace kelvo::content
