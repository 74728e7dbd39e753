// The book reader, the computer terminal and the crystal hunt, as the main
// loop, the input handling, the scripts and the drawing see them. The
// activities layer implements ActivityService (activities/island_activities.h)
// and start-up installs it; until then NullActivities answers: nothing is
// ever open or running, and every step does nothing. The drawing reads the
// activities' state itself once the service says something is open.
#pragma once

namespace kelvo {

class ActivityService {
public:
    virtual ~ActivityService() = default;

    // The book reader: book `index` (a `FileName` number) opens on its first
    // page; BookInput acts on the pointer's book command every frame.
    virtual void OpenBook(int index) = 0;
    virtual bool BookIsOpen() const = 0;
    virtual void CloseBook() = 0;
    virtual void BookInput() = 0;

    // The computer terminal: switched on by a scene (on its first category, or
    // showing screen n = category n), browsed with the pointer's computer
    // commands (ComputerInput) and category buttons, switched off.
    virtual void ComputerOnAction() = 0;
    virtual void ShowComputerScreen(int screen) = 0;
    virtual void ChooseComputerCategory(int category) = 0;
    virtual bool ComputerIsOpen() const = 0;
    virtual void ComputerOff() = 0;
    virtual void ComputerInput() = 0;
    // Start-up: the terminal starts switched off on its first category.
    virtual void SetupWorldData() = 0;

    // The crystal hunt: started by a scene at the level the last hunts left
    // (CurrentHuntLevel), stepped every frame while it runs.
    virtual void StartHunt(int level) = 0;
    virtual int CurrentHuntLevel() const = 0;
    virtual bool HuntRunning() const = 0;
    virtual void HuntUpdate() = 0;
    // Start-up: the hunt idle at level 1, every crystal spot empty.
    virtual void SetupHuntData() = 0;
};

class NullActivities : public ActivityService {
public:
    void OpenBook(int) override {}
    bool BookIsOpen() const override { return false; }
    void CloseBook() override {}
    void BookInput() override {}
    void ComputerOnAction() override {}
    void ShowComputerScreen(int) override {}
    void ChooseComputerCategory(int) override {}
    bool ComputerIsOpen() const override { return false; }
    void ComputerOff() override {}
    void ComputerInput() override {}
    void SetupWorldData() override {}
    void StartHunt(int) override {}
    int CurrentHuntLevel() const override { return 1; }
    bool HuntRunning() const override { return false; }
    void HuntUpdate() override {}
    void SetupHuntData() override {}
};

}  // namespace kelvo
