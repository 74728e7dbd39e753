// The book reader, the computer terminal and the crystal hunt, as the main
// loop and the input handling see them.
#pragma once

namespace kelvo {

bool BookIsOpen();
void CloseBook();
void BookStep();

bool ComputerIsOpen();
void CloseComputer();
void ComputerStep();
void SetupWorldData();
void LoadComputerFile();

bool HuntRunning();
void HuntStep();
void SetupHuntData();

}  // namespace kelvo
