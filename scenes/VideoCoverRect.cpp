/*
 * Scales a video to cover a window and centres the overflow.
 */
#include "scenes/VideoCoverRect.h"

namespace qx::scenes {

VideoCoverRect CoverWindowWithVideo(int windowWidth, int windowHeight, int videoWidth, int videoHeight) {
  const float w = static_cast<float>(windowWidth);
  const float h = static_cast<float>(windowHeight);
  if (windowWidth <= 0 || windowHeight <= 0 || videoWidth <= 0 || videoHeight <= 0) return {0.0f, 0.0f, w, h};
  const float aspect = static_cast<float>(videoWidth) / static_cast<float>(videoHeight);
  // A 1600 x 900 video in an 800 x 600 window becomes about 1066.7 wide at x = -133.3.
  if (aspect > w / h) return {(w - aspect * h) / 2.0f, 0.0f, aspect * h, h};
  return {0.0f, (h - w / aspect) / 2.0f, w, w / aspect};
}

}  // namespace qx::scenes
