// The book reader, the computer terminal and the crystal hunt, as the main
// loop, the input handling, the drawing and the scripts see them. The
// activities subsystem implements ActivityService; until it is installed,
// NullActivities answers: nothing is ever open or running, and every step and
// every drawing does nothing.
#pragma once

namespace kelvo {

class ActivityService {
public:
    virtual ~ActivityService() = default;

    // Opens book `index` on its first page.
    virtual void OpenBook(int index) = 0;
    virtual bool BookIsOpen() const = 0;
    virtual void CloseBook() = 0;
    virtual void BookStep() = 0;

    // The in-world computer is switched on, and shows screen n (1..3).
    virtual void ComputerOn() = 0;
    virtual void ShowComputerScreen(int screen) = 0;
    virtual bool ComputerIsOpen() const = 0;
    virtual void CloseComputer() = 0;
    virtual void ComputerStep() = 0;
    // Start-up: the computer's world data (its pages and their places).
    virtual void SetupWorldData() = 0;

    // The crystal hunt starts at `level`.
    virtual void StartHunt(int level) = 0;
    virtual bool HuntRunning() const = 0;
    virtual void HuntStep() = 0;
    // Start-up: the hunt's crystals and their places.
    virtual void SetupHuntData() = 0;

    // Drawn by the frame: the hunt's crystals and score, the computer screen,
    // the book as screen text.
    virtual void DrawCrystals() = 0;
    virtual void DrawHuntScore() = 0;
    virtual void DrawComputer() = 0;
    virtual void DrawBookSubtitles() = 0;
};

class NullActivities : public ActivityService {
public:
    void OpenBook(int) override {}
    bool BookIsOpen() const override { return false; }
    void CloseBook() override {}
    void BookStep() override {}
    void ComputerOn() override {}
    void ShowComputerScreen(int) override {}
    bool ComputerIsOpen() const override { return false; }
    void CloseComputer() override {}
    void ComputerStep() override {}
    void SetupWorldData() override {}
    void StartHunt(int) override {}
    bool HuntRunning() const override { return false; }
    void HuntStep() override {}
    void SetupHuntData() override {}
    void DrawCrystals() override {}
    void DrawHuntScore() override {}
    void DrawComputer() override {}
    void DrawBookSubtitles() override {}
};

}  // namespace kelvo
