// The book reader, the computer terminal and the crystal hunt, as the main
// loop, the input handling, the drawing and the scripts see them.
//
// The activities are a service: the layers below the one that implements them
// call through the ActivityService interface, and start-up installs the real
// implementation. Until one is installed, NullActivities answers: nothing is
// ever open or running, and every step does nothing.
#pragma once

namespace kelvo {

class ActivityService {
public:
    virtual ~ActivityService() = default;

    virtual bool BookIsOpen() const = 0;
    virtual void CloseBook() = 0;
    virtual void BookStep() = 0;

    virtual bool ComputerIsOpen() const = 0;
    virtual void CloseComputer() = 0;
    virtual void ComputerStep() = 0;
    // Start-up: the computer's world data (its pages and their places).
    virtual void SetupWorldData() = 0;

    virtual bool HuntRunning() const = 0;
    virtual void HuntStep() = 0;
    // Start-up: the hunt's crystals and their places.
    virtual void SetupHuntData() = 0;
};

class NullActivities final : public ActivityService {
public:
    bool BookIsOpen() const override { return false; }
    void CloseBook() override {}
    void BookStep() override {}
    bool ComputerIsOpen() const override { return false; }
    void CloseComputer() override {}
    void ComputerStep() override {}
    void SetupWorldData() override {}
    bool HuntRunning() const override { return false; }
    void HuntStep() override {}
    void SetupHuntData() override {}
};

// The installed service (NullActivities until one is installed).
ActivityService& Activities();
// Installs `service` (not owned; it must outlive its use); nullptr puts the
// null service back.
void InstallActivities(ActivityService* service);

// Shorthands for the installed service.
inline bool BookIsOpen() {
    return Activities().BookIsOpen();
}
inline void CloseBook() {
    Activities().CloseBook();
}
inline void BookStep() {
    Activities().BookStep();
}
inline bool ComputerIsOpen() {
    return Activities().ComputerIsOpen();
}
inline void CloseComputer() {
    Activities().CloseComputer();
}
inline void ComputerStep() {
    Activities().ComputerStep();
}
inline void SetupWorldData() {
    Activities().SetupWorldData();
}
inline bool HuntRunning() {
    return Activities().HuntRunning();
}
inline void HuntStep() {
    Activities().HuntStep();
}
inline void SetupHuntData() {
    Activities().SetupHuntData();
}

}  // namespace kelvo
