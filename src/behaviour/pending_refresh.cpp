#include "behaviour/pending_refresh.h"

namespace kelvo {

// Nothing waits yet: the half-hourly refresh runs where it falls due. The
// scheduler takes this over when it holds a refresh back during room changes.
void ClearPendingRefresh() {}

}  // namespace kelvo
