/*
 * Rolls dice by remainder, answering zero sides before any division.
 */
#include "core/random.h"

#include "host/random.h"

namespace kelvo {

int Rnd(int n) {
    return n == 0 ? 0 : 1 + win::RandomValue() % n;
}

}  // namespace kelvo
