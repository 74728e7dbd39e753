/*
 * Compares the name of SDL's current audio driver with "dummy"; no driver gives false.
 */
#include "host/sound_driver.h"

#include <SDL.h>

#include <cstring>

namespace kelvo::win {

bool SoundPlaysSilently() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace kelvo::win
