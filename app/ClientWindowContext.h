// The main window's context: selected resolution, window mode and the
// platform services bound to the window.
#pragma once

#include "platform/PlatformServices.h"

namespace qx::client {

class ClientWindowContext {
 public:
  static ClientWindowContext& Instance();
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The creation description for the selected resolution.
  platform::WindowDesc BuildWindowDesc(platform::NativeInstanceHandle instance, int width, int height) const;
  // Registers the application (and with it the main window) as the current one.
  void AttachApp(platform::IPlatformApp* app);
  // Puts the null services back.
  void Detach();
  // Takes the active flag from whether the main window is in front.
  void RefreshActiveFromForeground(bool foreground) { active_ = foreground; }
  bool IsActive() const { return active_; }

 private:
  int width_ = 1024;
  int height_ = 768;
  bool active_ = false;
  platform::IPlatformApp* app_ = nullptr;
};

}  // namespace qx::client
