// What the activity tests share: a fresh state with the island's activities
// installed and a sound service that notes the one-off sounds played.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/island_activities.h"
#include "core/environment.h"
#include "fresh_state.h"

namespace kelvo::test {

struct HeardSounds : NullSound {
    std::vector<std::string> played;
    void LoadAndPlaySFX(const char* name) override { played.push_back(name); }
};

class ActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartFresh();
        InstallActivities();
        Env().sound = &sounds;
    }
    void TearDown() override { ResetEnvironment(); }

    HeardSounds sounds;
};

}  // namespace kelvo::test
