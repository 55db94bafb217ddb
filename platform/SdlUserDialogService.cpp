/*
 * Shows a modal SDL message box and returns the button chosen, or logs the text and answers at
 * once when there is nowhere to show it. The service's methods all go through ShowSystemMessageBox
 * with the stored owner. A box SDL fails to show takes the same path to the log, so the caller
 * still gets an answer.
 */
#include "platform/SdlUserDialogService.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/ClientLogWrite.h"
#include "platform/SdlWindowHandle.h"
#include "platform/TextConversion.h"
#include "platform/WindowDispatch.h"

namespace qx::client::platform {

namespace {

Uint32 SdlFlagsOf(unsigned kind) {
  switch (kind) {
    case kDialogError: return SDL_MESSAGEBOX_ERROR;
    case kDialogWarning: return SDL_MESSAGEBOX_WARNING;
    case kDialogInformation: return SDL_MESSAGEBOX_INFORMATION;
    default: return 0;
  }
}

// A question that is only logged counts as accepted (Yes), whereas a box the user closes without a
// button counts as No.
int LogBox(const std::string& caption, const std::string& text, bool yesNo) {
  ClientLogWrite("[MessageBox] %s: %s\r\n", caption.c_str(), text.c_str());
  return yesNo ? kAnswerYes : kAnswerOk;
}

}  // namespace

// A value of the variable other than empty or "0" forces the log. "0" does not force boxes on the
// screen: it only leaves the decision to the display check, which needs DISPLAY or WAYLAND_DISPLAY
// to be non-empty.
bool HeadlessDialogs() {
  const char* headless = std::getenv("QX_HEADLESS_DIALOGS");
  if (headless != nullptr && std::strcmp(headless, "0") != 0 && *headless != '\0') return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
}

int ShowSystemMessageBox(const std::u16string& text, const std::u16string& caption, unsigned kind, bool yesNo,
                         NativeWindowHandle owner) {
  // These strings must outlive the SDL call, because the box data holds only pointers into them.
  const std::string text8 = WideToUtf8(text);
  const std::string caption8 = WideToUtf8(caption);
  if (HeadlessDialogs()) return LogBox(caption8, text8, yesNo);

  const SDL_MessageBoxButtonData okButton[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerOk, "OK"}};
  // The button ids are the answers themselves, so the pressed id is returned without mapping.
  // Enter picks Yes and Escape picks No.
  const SDL_MessageBoxButtonData yesNoButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "No"}};
  SDL_MessageBoxData data{};
  data.flags = SdlFlagsOf(kind);
  // A handle of a window already destroyed must not reach SDL.
  data.window = IsLiveWindow(owner) ? ToSdlWindow(owner) : nullptr;
  data.title = caption8.c_str();
  data.message = text8.c_str();
  data.numbuttons = yesNo ? 2 : 1;
  data.buttons = yesNo ? yesNoButtons : okButton;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return LogBox(caption8, text8, yesNo);
  // Closing the box any other way than with a button counts as No / OK.
  if (pressed < 0) return yesNo ? kAnswerNo : kAnswerOk;
  return pressed;
}

void SdlUserDialogService::ShowMessage(const std::u16string& text, const std::u16string& caption, unsigned kind) {
  ShowSystemMessageBox(text, caption, kind, false, owner_);
}

int SdlUserDialogService::AskYesNo(const std::u16string& text, const std::u16string& caption, unsigned kind) {
  return ShowSystemMessageBox(text, caption, kind, true, owner_);
}

void SdlUserDialogService::ShowError(const std::u16string& text) {
  ShowSystemMessageBox(text, u"MAIN", kDialogError, false, owner_);
}

}  // namespace qx::client::platform
