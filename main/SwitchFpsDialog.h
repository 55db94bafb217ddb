// The start-up frame-rate dialog (dialog 171, "switch FPS"): the player picks
// a frame-rate choice and the OpenGL path, written to the preferences key.
#pragma once

#include <array>
#include <cstdint>

namespace qx::client::platform {
class RegistryStore;
}

namespace qx::client {

inline constexpr int kSwitchFpsDialogId = 171;
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;
// Radio buttons: "FPS Default" .. "120 FPS", then "OpenGL2" and "OpenGL3".
inline constexpr int kFirstFpsRadio = 1000;
inline constexpr int kLastFpsRadio = 1004;
inline constexpr int kFirstRenderRadio = 1005;
inline constexpr int kLastRenderRadio = 1006;

// The dialog's radio buttons and how it ended.
class SwitchFpsDialog {
 public:
  explicit SwitchFpsDialog(platform::RegistryStore& registry) : registry_(registry) {}
  platform::RegistryStore& Registry() const { return registry_; }
  bool IsChecked(int id) const;
  // Checks id and clears the other radios of its group (first..last).
  void CheckRadio(int first, int last, int id);
  // The index of the first checked radio of first..last, or -1.
  int FirstChecked(int first, int last) const;
  // 0 while open, then kDialogOk or kDialogCancel.
  int Result() const { return result_; }
  void End(int result) { result_ = result; }

 private:
  platform::RegistryStore& registry_;
  std::array<bool, kLastRenderRadio - kFirstFpsRadio + 1> checked_{};
  int result_ = 0;
};

// The dialog procedure. WM_INITDIALOG checks the radios of the current
// FrameRateLimit and RenderState (when in range); WM_COMMAND OK writes
// RenderState, then FrameRateLimit, stores the frame rate in the custom data
// and the render request, and ends the dialog; CANCEL ends it writing
// nothing. False for every other message.
bool SwitchFpsDialogProc(SwitchFpsDialog& dialog, unsigned message, uintptr_t wParam);

// Shows the dialog as two choice boxes, the frame rates and then the OpenGL
// path (a choice there is OK, CANCEL in either ends it). Without a display it
// answers the current choices. Returns kDialogOk or kDialogCancel.
int RunSwitchFpsDialog(platform::RegistryStore& registry);
int RunSwitchFpsDialog();

}  // namespace qx::client
