// Where a video frame goes in a window: it covers the window keeping its
// aspect, the overflow cropped evenly on both sides.
#pragma once

namespace qx::scenes {

struct VideoCoverRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// The frame's rectangle in a window of width x height; with any size 0 it
// fills the window from its corner.
VideoCoverRect CoverWindowWithVideo(int windowWidth, int windowHeight, int videoWidth, int videoHeight);

}  // namespace qx::scenes
