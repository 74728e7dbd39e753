// A process that saves again and again is killed (SIGKILL) at random moments;
// after every kill, what start-up reads is a whole pair: both files decode in
// full and come from the same save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "platform/save_files.h"
#include "platform/saved_state.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

// A world of some size, so that each file takes several writes.
constexpr SaveCounts kCounts{120, 60, 40, 30};

// Save number n: both files carry n, in places far apart.
std::string FirstFile(int32_t n) {
    SaveFile1 save;
    save.Objects.resize(kCounts.objects);
    save.Models.resize(kCounts.models);
    save.GameVars.assign(kCounts.gameVars, n);
    save.EventDone.resize(kCounts.events);
    save.MusicTrack = n;
    save.Objects.back().ColorStamp = n;
    return EncodeSave1(save);
}
std::string SecondFile(int32_t n) {
    SaveFile2 save;
    save.LastQuitTime = n;
    for (SavedVariable& variable : save.Variables) variable.ReplaceText = "save " + std::to_string(n);
    return EncodeSave2(save);
}

[[noreturn]] void SaveForever(int32_t from) {
    for (int32_t n = from;; ++n) {
        std::string error;
        if (!WriteSavePair({}, FirstFile(n), SecondFile(n), error)) _exit(3);
    }
}

// What start-up found after a kill.
struct AfterKill {
    int32_t save = -1;       // the save number both files hold; -1 when not a whole pair
    bool discarded = false;  // a save stopped before its renames was removed
    bool completed = false;  // a save stopped between its renames was completed
};

AfterKill PairOnDisk() {
    AfterKill found;
    std::string notes, first, second, problem;
    const SavePairFound pair = SettleSavePair({}, notes);
    found.discarded = notes.find("discarded") != std::string::npos;
    found.completed = notes.find("completed") != std::string::npos;
    if (pair != SavePairFound::Both) return found;
    if (!ReadWholeFile(kSaveFile1, first) || !ReadWholeFile(kSaveFile2, second)) return found;
    const auto one = DecodeSave1(first, kCounts, problem);
    const auto two = DecodeSave2(second, problem);
    if (!one || !two) return found;
    const int32_t n = one->MusicTrack;
    if (one->Objects.back().ColorStamp == n && one->GameVars.back() == n && two->LastQuitTime == n &&
        two->Variables.back().ReplaceText == "save " + std::to_string(n))
        found.save = n;
    return found;
}

TEST(SaveKill, EveryKillLeavesAWholeOldOrNewPair) {
    test::ScratchDir dir;
    std::string error;
    ASSERT_TRUE(WriteSavePair({}, FirstFile(0), SecondFile(0), error)) << error;

    // The kills should land anywhere from before a save to a few saves later.
    // How long that is depends on the disk (the syncs wait for it) and on how
    // fast a new process starts, so the span of the random delays follows
    // what the kills find: wider when a kill came before anything was
    // written, narrower when several saves were done before it.
    const auto start = std::chrono::steady_clock::now();
    std::mt19937 random(20260601);
    int spanUs = 2000;
    int32_t last = 0;
    int kills = 0, progressed = 0, discarded = 0, completed = 0;
    // 300 kills, or as many as four seconds allow on a slow disk, but at least 50.
    while (kills < 300 && (kills < 50 || std::chrono::steady_clock::now() - start < std::chrono::seconds(4))) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(last + 1);
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, spanUs)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself";
        ++kills;

        const AfterKill found = PairOnDisk();
        ASSERT_GE(found.save, last) << "after kill " << kills << ", no whole pair or an older one";
        if (found.save > last) ++progressed;
        if (found.discarded) ++discarded;
        if (found.completed) ++completed;
        if (found.save == last && !found.discarded && !found.completed)
            spanUs += spanUs / 4;
        else if (found.save > last + 3)
            spanUs = std::max(500, spanUs * 3 / 4);
        last = found.save;
    }
    // The kills hit the saves: some stopped one half-way, and the pair moved
    // on after some kills.
    EXPECT_GT(discarded + completed, 0);
    EXPECT_GT(progressed, 0);
    std::printf(
        "%d kills: %d stopped a save before its renames, %d between them; the pair moved on after %d "
        "(%d saves); last delay span %d us\n",
        kills, discarded, completed, progressed, last, spanUs);
}

}  // namespace
}  // namespace kelvo
