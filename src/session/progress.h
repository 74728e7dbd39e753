// The loading screen: a bar of "$" and "*" that advances with every file the
// engine opens while the world is being loaded.
#pragma once
#include "host/win_messages.h"

namespace kelvo {

void ProgressInit(win::HWND window, int font, int background, int x, int y, int expectedSteps);
void ProgressStep();
void ProgressStop();
bool ProgressActive();

// Called by the file callback for every file the engine opens: while the
// loading screen is up, pumps the window messages once and advances the bar.
void ProgressFileOpened();

// The bar text for a step: n "$" followed by "*" up to 50 characters.
void ProgressBarText(int step, int expectedSteps, char (&bar)[51]);

}  // namespace kelvo
