/*
 * Puts the book, the computer and the hunt behind one ActivityService, so callers reach them
 * through the environment. The adapter has no data of its own: commands go on to the free
 * functions in the activities namespace, and questions are answered from TheBook, TheComputer and
 * TheHunt.
 */
#include "activities/island_activities.h"

#include "activities/book_reader.h"
#include "activities/computer_terminal.h"
#include "activities/crystal_hunt.h"
#include "core/environment.h"

namespace kelvo {

namespace {

class IslandActivities final : public ActivityService {
public:
    // The qualified name matters in these forwards: a plain OpenBook would find this member and
    // call itself without end.
    void OpenBook(int index) override { activities::OpenBook(index); }
    bool BookIsOpen() const override { return TheBook.BookOpen; }
    void CloseBook() override { activities::CloseBook(); }
    void BookInput() override { activities::BookInput(); }

    void ComputerOnAction() override { activities::ComputerOnAction(); }
    void ShowComputerScreen(int screen) override { activities::ShowComputerScreen(screen); }
    void ChooseComputerCategory(int category) override { activities::ChooseCategory(category); }
    bool ComputerIsOpen() const override { return TheComputer.ComputerOn; }
    void ComputerOff() override { activities::ComputerOff(); }
    void ComputerInput() override { activities::ComputerInput(); }
    void SetupWorldData() override { activities::SetupWorldData(); }

    void StartHunt(int level) override { activities::StartHunt(level); }
    // Once a hunt has ended this is the level EndHunt moved to, so a user's win at level 2 reads
    // 3.
    int CurrentHuntLevel() const override { return TheHunt.HuntLevel; }
    bool HuntRunning() const override { return TheHunt.HuntActive; }
    void HuntUpdate() override { activities::HuntUpdate(); }
    void SetupHuntData() override { activities::InitHunt(); }
};

}  // namespace

void InstallActivities() {
    // Static because the environment keeps only the pointer; a second call installs the same
    // object again.
    static IslandActivities activities;
    Env().activities = &activities;
}

}  // namespace kelvo
