/*
 * Moves a selection through the computer's database and loads the matching picture as background
 * 0. The selection is a category and an entry number in TheComputer; both step functions search
 * from that entry for the nearest one of the same category. Switching on and changing category set
 * the entry to 0 first, so the ordinary forward step finds the first match. ComputerInput turns
 * the pending ComputerCommand into these calls, and the text helpers prepare an entry's text for
 * display without touching the state.
 */
#include "activities/computer_terminal.h"

#include <cctype>
#include <cstdio>

#include "core/environment.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "world/speech_slots.h"

namespace kelvo {

namespace {

constexpr const char* kOnSound = "compon.wav";
constexpr const char* kOffSound = "compoff.wav";
// The house's picture, background 0 whenever the computer is not on.
constexpr const char* kHousePicture = "bkg1.jpg";

bool EntryIn(int entry, int category) {
    return entry >= 1 && entry <= ComputerEntryMax && ComputerEntries[static_cast<size_t>(entry)].Category == category;
}

// Shows an entry: its picture becomes background 0 when the file exists; a
// missing picture keeps the one shown before.
void ShowEntry(int entry) {
    TheComputer.CurrentEntry = entry;
    char line[kTraceLineSize];
    std::snprintf(line, sizeof line, "ComputerInput(): entry %d '%s'", entry,
                  ComputerEntries[static_cast<size_t>(entry)].Name);
    Trace(line);
    const char* file = ComputerEntries[static_cast<size_t>(entry)].File;
    // An entry without a file name, or an engine without the loader function, also leaves the
    // background alone.
    if (file[0] != '\0' && FileExists(file) && Engine.QX_LoadBkg) QX_LoadBkg(0, file);
}

}  // namespace

std::string PrepareComputerText(std::string_view text) {
    std::string out(text);
    if (out.empty()) return out;
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    // The cast keeps bytes from 128 up from counting as negative. "hello" becomes "Hello.", while
    // "born 1950" becomes "Born 1950" with no stop, since '0' is code 48.
    if (static_cast<unsigned char>(out.back()) > 64) out += '.';
    return out;
}

std::vector<std::string> ComputerTextLines(std::string_view text) {
    return WrapColumns(PrepareComputerText(text), kComputerTextColumns);
}

namespace activities {

void NextEntry() {
    // From entry 0 the search begins at 1. If nothing matches, the selection and the picture stay
    // as they are.
    for (int e = TheComputer.CurrentEntry + 1; e <= ComputerEntryMax; ++e)
        if (EntryIn(e, TheComputer.CurrentCategory)) return ShowEntry(e);
}

void PreviousEntry() {
    for (int e = TheComputer.CurrentEntry - 1; e >= 1; --e)
        if (EntryIn(e, TheComputer.CurrentCategory)) return ShowEntry(e);
}

void ChooseCategory(int category) {
    if (category < COMPUTER_PEOPLE || category > COMPUTER_MAPS || category == TheComputer.CurrentCategory) return;
    TheComputer.CurrentCategory = category;
    // The category must already be set here, because NextEntry filters by it. A category without
    // entries leaves entry 0 and the old picture.
    TheComputer.CurrentEntry = 0;
    NextEntry();
}

void ComputerOnAction() {
    if (TheComputer.ComputerOn) return;
    TheComputer.ComputerOn = true;
    Trace("ComputerOnAction()");
    // Drops a command still pending from before, which ComputerInput would otherwise carry out on
    // the freshly opened terminal.
    ComputerCommand = 0;
    EmptyTextSlot(0);
    TheComputer.CurrentCategory = COMPUTER_PEOPLE;
    TheComputer.CurrentEntry = 0;
    NextEntry();
    LoadAndPlaySFX(kOnSound);
}

void ShowComputerScreen(int screen) {
    // Switching on selects the people first, so screen 1 then changes nothing, while screen 3 goes
    // on to the vehicles.
    ComputerOnAction();
    ChooseCategory(screen);
}

void ComputerOff() {
    if (!TheComputer.ComputerOn) return;
    TheComputer.ComputerOn = false;
    Trace("ComputerOff()");
    LoadAndPlaySFX(kOffSound);
    if (Engine.QX_LoadBkg) QX_LoadBkg(0, kHousePicture);
}

void ComputerInput() {
    const int command = ComputerCommand;
    // Taken before it is acted on, so one command runs once; unknown numbers are dropped as well.
    ComputerCommand = 0;
    switch (command) {
        case 1:
            PreviousEntry();
            break;
        case 2:
            NextEntry();
            break;
        case 3:
            ComputerOff();
            break;
        case 4:
            TheComputer.ShowText = !TheComputer.ShowText;
            Trace(TheComputer.ShowText ? "ComputerInput(): text shown" : "ComputerInput(): text hidden");
            break;
        default:
            break;
    }
}

void SetupWorldData() {
    TheComputer = ComputerState{};
}

}  // namespace activities
}  // namespace kelvo
