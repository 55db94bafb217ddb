// The tray notification service where there is no tray: the icon is only a
// registered flag and a balloon notice becomes one line of the client log.
// It stands where the Windows build has `Win32TrayNotificationService`.
#pragma once

#include <string>

#include "platform/PlatformServices.h"

namespace qx::client::platform {

class SdlTrayNotificationService final : public INotificationService {
 public:
  // Sets the tooltip text of the icon (kept; nothing shows it).
  void SetTip(const char16_t* text) { tip_ = text != nullptr ? text : u""; }
  void AddTrayIcon(const IWindow& window) override;
  // Writes "[Tray] title: text" to the client log while the icon is registered.
  void ShowBalloon(const std::u16string& title, const std::u16string& text, int kind) override;
  // The same with the caller's notice flags, which change nothing here.
  void ShowBalloonWithFlags(const std::u16string& title, const std::u16string& text, unsigned infoFlags);
  void RemoveTrayIcon() override { registered_ = false; }
  // SDL has no tray: nothing shows the icon, so nothing could restore a hidden window.
  bool ShowsIcon() const override { return false; }

  bool IsRegistered() const { return registered_; }
  const std::u16string& Tip() const { return tip_; }

 private:
  bool registered_ = false;
  std::u16string tip_;
};

}  // namespace qx::client::platform
