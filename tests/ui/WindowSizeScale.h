// The interface scale and the window's pixel size the client sets for a
// window of a given size (UI mode 1, the HUD look 6), for the tests that lay
// a window out at 800 x 600 and 1024 x 768.
#pragma once

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"

namespace qx::ui::kittest {

// Sets the scale and the window's size; returns the height in pixels of the
// normal font the client makes at that size (its size bonus 2).
inline int SetWindowSizeScale(unsigned width, unsigned height) {
  client::UiScaleInputs in;
  in.width = static_cast<float>(width);
  in.height = static_cast<float>(height);
  in.uiMode = 1;
  in.hudLook = 6;
  const client::UiScaleResult scale = client::ComputeUiScaleFor(in);
  client::UiScaleX = scale.scaleX;
  client::UiScaleY = scale.scaleY;
  client::WindowPixelWidth = width;
  client::WindowPixelHeight = height;
  client::UiFontSizeInputs sizes;
  sizes.scale = scale.scaleY;
  sizes.bonus = 2;
  return client::ComputeUiFontSizes(sizes).normal;
}

}  // namespace qx::ui::kittest
