// Screenshots. The frame being drawn is read from the back buffer at once.
// Right after a flip nothing is drawn yet and the frame on show cannot be read
// reliably (an obscured or hidden window owns no front pixels), so the request
// waits and takes the next frame, just before it is shown.
#pragma once
#include <string>

namespace kelvo::qx {

struct CaptureRequest {
    std::string file;
    int x = 0, y = 0, width = 0, height = 0;  // screen pixels, top-left origin
    int outWidth = 0, outHeight = 0;          // size of the picture written
    bool png = false;                         // PNG instead of a 24-bit BMP
};

// 1 when the picture was written or will be at the next flip; 0 headless, for
// a rectangle without pixels on the screen, or when writing failed.
int RequestCapture(const CaptureRequest& request);

// QX_PageFlip, before the swap: writes a waiting request.
void WritePendingCapture();

// QX_Exit: drops a waiting request.
void ForgetPendingCapture();

}  // namespace kelvo::qx
