#include "behaviour/subsystem_hooks.h"

#include <map>

namespace kelvo {
namespace {

// Until the substitution variables arrive, the texts scripts set are kept here
// so that scripts can read back what they wrote.
std::map<int, std::string>& VariableTexts() {
    static std::map<int, std::string> texts;
    return texts;
}

}  // namespace

void OpenBook(int) {}
void ComputerOnAction() {}
void ShowComputerScreen(int) {}
void StartHunt(int) {}
void ServiceDrone() {}
void SpawnEffect(int, int, float, float, float, const char*, float, int) {}
void SetCarryLight(bool) {}
void FadeSprinkler(bool) {}

std::string VariableText(int var) {
    const auto found = VariableTexts().find(var);
    return found == VariableTexts().end() ? std::string() : found->second;
}

void SetVariableText(int var, std::string_view text) {
    VariableTexts()[var] = std::string(text.substr(0, 255));
}

}  // namespace kelvo
