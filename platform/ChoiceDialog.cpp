/*
 * Shows an SDL message box and returns the index of the chosen button. Both special buttons are
 * first brought into range, then the headless case is answered without SDL. A choice made without
 * the box is logged; a real press is not.
 */
#include "platform/ChoiceDialog.h"

#include <SDL.h>

#include "platform/ClientLogWrite.h"
#include "platform/SdlUserDialogService.h"

namespace qx::client::platform {

namespace {

int LogChoice(const ChoiceDialog& dialog, int answer) {
  const std::string& button = dialog.buttons[static_cast<size_t>(answer)];
  ClientLogWrite("[ChoiceDialog] %s: %s -> %s\r\n", dialog.title.c_str(), dialog.text.c_str(), button.c_str());
  return answer;
}

// An index outside the list becomes 0: with three buttons, 2 stays 2 while 3 and -1 become 0.
int ClampButton(const ChoiceDialog& dialog, int index) {
  const int count = static_cast<int>(dialog.buttons.size());
  return index >= 0 && index < count ? index : 0;
}

}  // namespace

int ShowChoiceDialog(const ChoiceDialog& dialog) {
  // Comes before the clamping, whose fallback 0 needs at least one button.
  if (dialog.buttons.empty()) return -1;
  const int defaultButton = ClampButton(dialog, dialog.defaultButton);
  const int escapeButton = ClampButton(dialog, dialog.escapeButton);
  if (HeadlessDialogs()) return LogChoice(dialog, defaultButton);

  std::vector<SDL_MessageBoxButtonData> buttons(dialog.buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int index = static_cast<int>(i);
    // The id is the index, so SDL's answer can be returned directly.
    buttons[i].buttonid = index;
    buttons[i].text = dialog.buttons[i].c_str();
    buttons[i].flags = 0;
    if (index == defaultButton) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (index == escapeButton) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  }
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
#if SDL_VERSION_ATLEAST(2, 0, 12)
  data.flags |= SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
#endif
  data.title = dialog.title.c_str();
  data.message = dialog.text.c_str();
  data.numbuttons = static_cast<int>(buttons.size());
  data.buttons = buttons.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return LogChoice(dialog, defaultButton);
  // Closing the box without a button leaves -1 here.
  return pressed >= 0 && pressed < data.numbuttons ? pressed : escapeButton;
}

}  // namespace qx::client::platform
