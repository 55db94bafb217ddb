// The graphics presenter: owns the one graphics device of the main window.
#pragma once

#include "platform/PlatformTypes.h"

namespace qx::client::graphics {

struct GraphicsDeviceDesc {
  qx::client::platform::NativeWindowHandle window = nullptr;
  qx::client::platform::NativeInstanceHandle instance = nullptr;
  qx::client::platform::NativeWindowHandle surface = nullptr;
  int width = 0;
  int height = 0;
  int requestedMajor = 3;
  int requestedMinor = 3;
  bool requestModern = false;
  bool forceVSync = false;
  bool fullscreen = false;
};

class GraphicsPresenter {
 public:
  static void SetModernRenderRequested(bool requested);
  static bool IsModernRenderRequested();
  // Creates and initialises the device. Until a GL device exists on this
  // platform the presenter accepts the description and draws nothing.
  static bool CreateDevice(const GraphicsDeviceDesc& desc);
  static bool HasDevice();
  static void DestroyDevice();
};

// Makes the device's context current for this frame; false without a device.
bool MakeGraphicsCurrent();
// Opens the device's frame; nothing without a device.
void BeginGraphicsFrame();
// Closes the device's frame; always true.
bool EndGraphicsFrame();

}  // namespace qx::client::graphics
