#include "platform/audio.h"

#include "platform/engine_binding.h"

namespace kelvo {

void FreeSounds() {
    for (int slot = 0; slot < 100; ++slot) QA_FreeSound(slot);
    QA_Exit();
}

}  // namespace kelvo
