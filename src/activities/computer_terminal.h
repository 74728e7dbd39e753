// The computer terminal: switched on by a scene, it takes the whole screen
// with the picture of an entry of the house computer's database
// (activities/computer_file.h), optionally with the entry's text over it. The
// pointer's computer commands step through the entries of the category shown,
// toggle the text and switch it off; the category tabs choose the category.
// The drawing (overlay/render_computer.h) shows what this state holds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "activities/computer_file.h"

namespace kelvo {

struct ComputerState {
    bool ComputerOn = false;
    int CurrentCategory = COMPUTER_PEOPLE;
    int CurrentEntry = 0;   // the entry shown; 0 = none
    bool ShowText = false;  // kept from one use to the next
};
inline ComputerState TheComputer;

// Columns of the entry text's lines (the speech lines' rule).
inline constexpr int kComputerTextColumns = 30;

// The entry text as the screen shows it: its first letter upper case, a full
// stop after a last character above code 64 (a letter), wrapped at 30 columns.
std::string PrepareComputerText(std::string_view text);
std::vector<std::string> ComputerTextLines(std::string_view text);

namespace activities {

// On at the first entry of the people, with its picture and "compon.wav";
// the heads-up message is emptied. Nothing when it is on already.
void ComputerOnAction();
// On (as above when off) showing category `screen` (1..4).
void ShowComputerScreen(int screen);
// Off with "compoff.wav", the house picture back as background 0. Nothing
// when it is off.
void ComputerOff();
// Every frame while on: acts on the pointer's computer command (1 previous
// entry, 2 next entry, 3 off, 4 text shown or hidden) and takes it.
void ComputerInput();
// The next or previous entry of the current category, with its picture when
// its file exists; nothing past the first or last one.
void NextEntry();
void PreviousEntry();
// A category tab: another category than the one shown opens at its first
// entry; the one shown changes nothing.
void ChooseCategory(int category);
// Start-up: off, on the people, no entry, the text hidden.
void SetupWorldData();

}  // namespace activities
}  // namespace kelvo
