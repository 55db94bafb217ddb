/*
 * Remembers whether an icon was added and, while it is, writes balloon notices to the client log,
 * cut to the lengths above the conversion to UTF-8.
 */
#include "platform/SdlTrayNotificationService.h"

#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"

namespace qx::client::platform {

namespace {

// The lengths a tray balloon holds.
constexpr size_t kBalloonTitleLength = 63;
constexpr size_t kBalloonTextLength = 255;

}  // namespace

void SdlTrayNotificationService::AddTrayIcon(const IWindow& window) {
  RemoveTrayIcon();
  registered_ = true;
}

void SdlTrayNotificationService::ShowBalloon(const std::u16string& title, const std::u16string& text, int kind) {
  if (!registered_) return;
  // The limit counts UTF-16 units before conversion, so 63 Cyrillic letters pass whole and give
  // 126 bytes of UTF-8; a shorter title is not padded.
  const std::string title8 = WideToUtf8(std::u16string_view(title).substr(0, kBalloonTitleLength));
  const std::string text8 = WideToUtf8(std::u16string_view(text).substr(0, kBalloonTextLength));
  ClientLogWrite("[Tray] %s: %s\r\n", title8.c_str(), text8.c_str());
}

void SdlTrayNotificationService::ShowBalloonWithFlags(const std::u16string& title, const std::u16string& text,
                                                      unsigned infoFlags) {
  ShowBalloon(title, text, kBalloonInformation);
}

}  // namespace qx::client::platform
