/*
 * Lets the player choose a frame rate and an OpenGL path by driving a Windows-style dialog
 * procedure from two choice boxes. RunSwitchFpsDialog first sends the init message, which checks
 * the radios from g_Preferences; AskGroup then turns each answer into a checked radio, and a last
 * command message stores or drops the result. The radios carry the choices between these steps, so
 * preferences stay unchanged until both boxes are answered.
 */
#include "main/SwitchFpsDialog.h"

#include "app/ClientCustomData.h"
#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "graphics/GraphicsPresenter.h"
#include "platform/ChoiceDialog.h"
#include "platform/RegistryStore.h"
#include "platform/WindowMessages.h"

namespace qx::client {

namespace {

constexpr const char* kCaption = "switch FPS";
// The position is the stored FrameRateLimit and the offset from kFirstFpsRadio: "60 FPS" is 3,
// radio 1003. Reordering would change the meaning of saved values.
constexpr const char* kFpsTexts[] = {"FPS Default", "30 FPS", "40 FPS", "60 FPS", "120 FPS"};
constexpr const char* kRenderTexts[] = {"OpenGL2", "OpenGL3"};
constexpr const char* kCancelText = "CANCEL";

// When the key does not open, nothing is written, but the choice in g_Preferences still holds for
// this run.
void WritePreference(platform::RegistryStore& registry, const char* name, int value) {
  if (PreferencesKeyOpens(registry)) platform::WriteDwordOrLog(registry, kConfigSection, name, static_cast<uint32_t>(value));
}

// Asks for one radio of a group; false when the player cancelled.
bool AskGroup(SwitchFpsDialog& dialog, const char* group, const char* const* texts, int count, int first) {
  platform::ChoiceDialog box;
  box.title = kCaption;
  box.text = group;
  for (int i = 0; i < count; ++i) box.buttons.emplace_back(texts[i]);
  box.buttons.emplace_back(kCancelText);
  const int current = dialog.FirstChecked(first, first + count - 1);
  box.defaultButton = current >= 0 ? current : 0;
  // Cancel follows the choices, so its index equals count: five rates take buttons 0 to 4 and
  // cancel is 5.
  box.escapeButton = count;
  const int answer = platform::ShowChoiceDialog(box);
  if (answer < 0 || answer >= count) return false;
  dialog.CheckRadio(first, first + count - 1, first + answer);
  return true;
}

}  // namespace

bool SwitchFpsDialog::IsChecked(int id) const {
  // Keeps the array index within 0 to 6; a foreign id reads as unchecked.
  if (id < kFirstFpsRadio || id > kLastRenderRadio) return false;
  return checked_[static_cast<size_t>(id - kFirstFpsRadio)];
}

void SwitchFpsDialog::CheckRadio(int first, int last, int id) {
  for (int radio = first; radio <= last; ++radio) {
    if (radio < kFirstFpsRadio || radio > kLastRenderRadio) continue;
    checked_[static_cast<size_t>(radio - kFirstFpsRadio)] = radio == id;
  }
}

// Returns an offset, not an id: with 1003 checked, the range 1000 to 1004 gives 3.
int SwitchFpsDialog::FirstChecked(int first, int last) const {
  for (int radio = first; radio <= last; ++radio)
    if (IsChecked(radio)) return radio - first;
  return -1;
}

bool SwitchFpsDialogProc(SwitchFpsDialog& dialog, unsigned message, uintptr_t wParam) {
  Preferences& p = g_Preferences;
  if (message == platform::WM_INITDIALOG) {
    if (p.FrameRateLimit >= 0 && p.FrameRateLimit <= 4)
      dialog.CheckRadio(kFirstFpsRadio, kLastFpsRadio, kFirstFpsRadio + p.FrameRateLimit);
    if (p.RenderState >= 0 && p.RenderState <= 1)
      dialog.CheckRadio(kFirstRenderRadio, kLastRenderRadio, kFirstRenderRadio + p.RenderState);
    return true;
  }
  if (message != platform::WM_COMMAND) return false;
  // The low 16 bits of a WM_COMMAND wParam hold the control id.
  const int command = static_cast<int>(wParam & 0xFFFF);
  if (command == kDialogOk) {
    const int fps = dialog.FirstChecked(kFirstFpsRadio, kLastFpsRadio);
    const int render = dialog.FirstChecked(kFirstRenderRadio, kLastRenderRadio);
    // A group with no checked radio keeps its old preference.
    if (fps >= 0) p.FrameRateLimit = fps;
    if (render >= 0) p.RenderState = render;
    WritePreference(dialog.Registry(), "RenderState", p.RenderState);
    WritePreference(dialog.Registry(), "FrameRateLimit", p.FrameRateLimit);
    GetClientCustomData().SetFrameRateLimit(FrameRateChoiceToFps(p.FrameRateLimit));
    graphics::GraphicsPresenter::SetModernRenderRequested(p.RenderState == 1);
    dialog.End(kDialogOk);
    return true;
  }
  if (command == kDialogCancel) {
    dialog.End(kDialogCancel);
    return true;
  }
  return false;
}

int RunSwitchFpsDialog(platform::RegistryStore& registry) {
  SwitchFpsDialog dialog(registry);
  SwitchFpsDialogProc(dialog, platform::WM_INITDIALOG, 0);
  // Cancelling the first box skips the second, and cancelling the second also discards the rate
  // already picked.
  const bool chosen = AskGroup(dialog, "FPS Options", kFpsTexts, 5, kFirstFpsRadio) &&
                      AskGroup(dialog, "Reneder OpenGL", kRenderTexts, 2, kFirstRenderRadio);
  SwitchFpsDialogProc(dialog, platform::WM_COMMAND, static_cast<uintptr_t>(chosen ? kDialogOk : kDialogCancel));
  return dialog.Result();
}

int RunSwitchFpsDialog() { return RunSwitchFpsDialog(platform::GetRegistry()); }

}  // namespace qx::client
