#include "camera/camera_aim.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

float WrapAngle(float angle) {
    if (angle < 0.0f) return angle + kAngleTwoPi;
    if (angle > kAngleTwoPi) return angle - kAngleTwoPi;
    return angle;
}

float LimitHeading(float heading, float headingMin, float headingMax) {
    if (headingMin == headingMax) return heading;
    if (headingMin < headingMax) {
        if (heading < headingMin) heading = headingMin;
        if (heading > headingMax) heading = headingMax;
        return heading;
    }
    // The allowed range wraps through 0: only the gap between the limits is out.
    if (heading < headingMin && heading > headingMax) {
        const float belowMin = headingMin - heading;
        const float aboveMax = heading - headingMax;
        heading = belowMin < aboveMax ? headingMin : headingMax;
    }
    return heading;
}

void AimCamera(CameraSetup& setup, float tx, float ty, float tz) {
    setup.CamHeading = WrapAngle(std::atan2(tx - setup.CamX, tz - setup.CamZ));
    const float dx = tx - setup.CamX;
    const float dy = ty - setup.CamY;
    const float dz = tz - setup.CamZ;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d != 0.0f) {
        // Rounding can push the ratio a hair past ±1 when the point lies
        // straight above or below; acos would then give NaN.
        const float ratio = std::clamp((setup.CamY - ty) / d, -1.0f, 1.0f);
        setup.CamPitch = std::acos(ratio) - kAnglePi / 2.0f;
    }
    setup.CamPitch = WrapAngle(setup.CamPitch);
    setup.CamHeading = LimitHeading(setup.CamHeading, setup.HeadingMin, setup.HeadingMax);
}

}  // namespace kelvo
