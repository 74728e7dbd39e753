// The substitution variables ("_NAME", "_TOWN", ...) as the scripts and the
// clock update set and read them, and the drone's service that resets the
// drone's status. The conversation implements VariableService; until it is
// installed, KeptVariables keeps what scripts set so they can read it back.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace kelvo {

class VariableService {
public:
    virtual ~VariableService() = default;
    // The text (`ReplaceText`) of substitution variable `var`, and setting it
    // (at most 255 characters are kept).
    virtual std::string VariableText(int var) const = 0;
    virtual void SetVariableText(int var, std::string_view text) = 0;
    // The household drone is serviced: full energy, best condition.
    virtual void ServiceDrone() = 0;
    // The ten-minute clock update lets the drone's status drift.
    virtual void DriftDrone() = 0;
};

class KeptVariables final : public VariableService {
public:
    std::string VariableText(int var) const override {
        const auto found = texts_.find(var);
        return found == texts_.end() ? std::string() : found->second;
    }
    void SetVariableText(int var, std::string_view text) override { texts_[var] = std::string(text.substr(0, 255)); }
    void ServiceDrone() override {}
    void DriftDrone() override {}

private:
    std::map<int, std::string> texts_;
};

}  // namespace kelvo
