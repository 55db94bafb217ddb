// A GL test window of a fixed size whose client size and interface scale the
// interface reads, with the OpenGL backend registered; the sizes, the scale
// and the backend are put back when it goes, also after a failed assertion.
#pragma once

#include "app/ClientWindowContext.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "tests/graphics/GLTestContext.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::pixeltest {

class ScopedPixelWindow {
 public:
  ScopedPixelWindow(int width, int height) : context_(width, height) {
    if (!context_.Ready()) return;
    client::WindowPixelWidth = static_cast<unsigned>(width);
    client::WindowPixelHeight = static_cast<unsigned>(height);
    client::UiScaleX = client::UiScaleY = 1.0f;
    SetKitDrawLayer(nullptr);
    client::graphics::SetGraphicsBackendServices(
        &client::graphics::backends::opengl::GetOpenGLBackendServices());
  }
  ~ScopedPixelWindow() {
    if (!context_.Ready()) return;
    client::graphics::SetGraphicsBackendServices(nullptr);
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
  }
  ScopedPixelWindow(const ScopedPixelWindow&) = delete;
  ScopedPixelWindow& operator=(const ScopedPixelWindow&) = delete;

  bool Ready() const { return context_.Ready(); }
  test::GLTestContext& Context() { return context_; }

 private:
  const unsigned savedSize_[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
  const float savedScale_[2] = {client::UiScaleX, client::UiScaleY};
  test::GLTestContext context_;
};

}  // namespace qx::ui::pixeltest
