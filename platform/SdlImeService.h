// The input method service on SDL. SDL has no conversion or sentence modes,
// so those are kept as process-wide state with the same save, restore and
// suppress rules; the composition window goes to SDL's text input rectangle
// and the composition state follows SDL's text editing events. It stands
// where the Windows build has `Win32ImeService`.
#pragma once

#include <string>

#include "platform/PlatformServices.h"

namespace qx::client::platform {

// What the input method is composing; the event translator keeps it.
struct ImeComposition {
  bool active = false;
  std::u16string text;
};

// The composition of the process (one main window, one input context).
ImeComposition& SharedImeComposition();

// The IME-ready flag: SuppressConversion does nothing until it is set. The IME
// start-up step clears it around its first save and sets it afterwards.
void SetImeReady(bool ready);
bool IsImeReady();

class SdlImeService final : public IImeService {
 public:
  void SaveStatusAndClose(NativeWindow* window) override;
  void RestoreStatus(NativeWindow* window) override;
  void CloseConversion(NativeWindow* window) override;
  void SuppressConversion(NativeWindow* window, unsigned flags) override;
  void SetCompositionPosition(NativeWindow* window, int x, int y) override;
  void SetCompositionWindow(NativeWindow* window, int x, int y, int right, int bottom) override;
  void SetConversionStatus(NativeWindow* window, unsigned conversion, unsigned sentence) override;
  void GetConversionStatus(NativeWindow* window, unsigned& conversion, unsigned& sentence) override;
  int CompositionState(NativeWindow* window) override;

  // Puts the shared modes, saved modes, markers, ready flag and composition
  // back to their start values.
  static void ResetSharedState();
};

}  // namespace qx::client::platform
