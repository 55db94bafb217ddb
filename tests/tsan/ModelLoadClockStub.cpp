// The model load's run under ThreadSanitizer draws no frame: the math
// library's frame step reads a steady factor, and the frame clock (window
// and display) stays out of that build.
#include "app/FrameClock.h"

namespace qx::client {

double GetTickFactor() { return 1.0; }

}  // namespace qx::client
