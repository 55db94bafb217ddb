// Modal message boxes on SDL. Without a display, or with QX_HEADLESS_DIALOGS=1,
// a box is written to the client log and answered with its default button, so
// nothing ever waits for a user who is not there. It stands where the
// Windows build has `Win32UserDialogService`.
#pragma once

#include <string>

#include "platform/PlatformServices.h"

namespace qx::client::platform {

// Shows a box with an OK button, or Yes/No buttons when yesNo is set; returns
// the DialogAnswer (OK, or Yes/No; headless boxes answer OK or Yes). The owner
// window, when it is a live window, is the box's parent.
int ShowSystemMessageBox(const std::u16string& text, const std::u16string& caption, unsigned kind, bool yesNo,
                         NativeWindow* owner = nullptr);

// True when boxes go to the log instead of the screen.
bool HeadlessDialogs();

class SdlUserDialogService final : public IUserDialogService {
 public:
  explicit SdlUserDialogService(NativeWindow* owner = nullptr) : owner_(owner) {}
  // The window the boxes belong to; null for none.
  void SetOwner(NativeWindow* owner) { owner_ = owner; }
  NativeWindow* Owner() const { return owner_; }
  void ShowMessage(const std::u16string& text, const std::u16string& caption, unsigned kind) override;
  int AskYesNo(const std::u16string& text, const std::u16string& caption, unsigned kind) override;
  void ShowError(const std::u16string& text) override;

 private:
  NativeWindow* owner_ = nullptr;
};

}  // namespace qx::client::platform
