/*
 * Narrow texts are widened here first, so the narrow variants of a message box, question or
 * balloon end in the UTF-16 one, which maps unknown kinds to a default before calling the service.
 * The only state kept here is two registered function pointers, through which child edit controls
 * take part in focus handling without this code knowing them.
 */
#include "platform/ServiceShortcuts.h"

#include "platform/NativeWindowTypes.h"
#include "platform/PlatformServices.h"
#include "platform/SdlWindow.h"
#include "platform/TextConversion.h"

namespace qx::client::platform {

namespace {

// While this is null, windows other than the main one count as unfocused.
FocusQuery g_focusQuery = nullptr;
ChildFocusRelease g_childFocusRelease = nullptr;

// A const view for the queries; Focus is not const, so FocusMainWindow fetches the window itself.
const IWindow& MainWindow() { return GetPlatformApp().Window(); }

std::u16string Wide(const char* text) {
  // The null check comes first because the conversion takes a string view, which cannot be built
  // from a null pointer.
  return text ? MultiByteToWideString(text, kCodePageSystem) : std::u16string();
}

std::u16string Wide(const std::string& text) { return MultiByteToWideString(text, kCodePageSystem); }

// The range test relies on the dialog kinds being consecutive: 3 passes, 0 or 7 becomes
// kDialogPlain.
unsigned DialogKindOf(unsigned kind) { return kind >= kDialogInformation && kind <= kDialogError ? kind : kDialogPlain; }

int BalloonKindOf(int kind) { return kind == kBalloonWarning || kind == kBalloonError ? kind : kBalloonInformation; }

}  // namespace

void FocusMainWindow() {
  // The edit controls let go before the main window takes the focus, so the release cannot disturb
  // the new focus.
  if (g_childFocusRelease != nullptr) g_childFocusRelease();
  GetPlatformApp().Window().Focus();
}
NativeWindowHandle GetMainWindowHandle() { return MainWindow().NativeHandle(); }
bool MainWindowHasFocus() { return MainWindow().HasFocus(); }
bool IsMainWindowForeground() { return MainWindow().IsForeground(); }
bool IsMainWindowVisible() { return MainWindow().IsVisible(); }
// Tells the creation mode only: a hidden or minimized window still counts as windowed.
bool IsMainWindowWindowed() { return !MainWindow().IsFullscreen(); }

void SetCursorPos(int x, int y) {
  if (auto* window = dynamic_cast<const SdlWindow*>(&MainWindow())) window->WarpPointer(x, y);
}

bool WindowHasKeyboardFocus(NativeWindowHandle window) {
  // Null is turned away before the comparison, so it cannot match a main window handle that is
  // itself null.
  if (window == nullptr) return false;
  if (window == GetMainWindowHandle()) return MainWindowHasFocus();
  return g_focusQuery != nullptr && g_focusQuery(window);
}

// A later call replaces the earlier query, and null removes it.
void SetKeyboardFocusQuery(FocusQuery query) { g_focusQuery = query; }
void SetChildFocusRelease(ChildFocusRelease release) { g_childFocusRelease = release; }

void SaveAndDisableImeConversion() { GetImeService().SaveStatusAndClose(GetMainWindowHandle()); }
void RestoreImeConversion() { GetImeService().RestoreStatus(GetMainWindowHandle()); }
void SetImeAlphanumeric() { GetImeService().CloseConversion(GetMainWindowHandle()); }
void ForceImeAlphanumeric(unsigned flags) { GetImeService().SuppressConversion(GetMainWindowHandle(), flags); }
void SetImeCompositionWindow(int x, int y, int right, int bottom) {
  GetImeService().SetCompositionWindow(GetMainWindowHandle(), x, y, right, bottom);
}
void SetImeConversionStatus(unsigned conversion, unsigned sentence) {
  GetImeService().SetConversionStatus(GetMainWindowHandle(), conversion, sentence);
}
void GetImeConversionStatus(unsigned& conversion, unsigned& sentence) {
  GetImeService().GetConversionStatus(GetMainWindowHandle(), conversion, sentence);
}

void ShowMessageBoxW(const std::u16string& text, const std::u16string& caption, unsigned kind) {
  GetUserDialogService().ShowMessage(text, caption, DialogKindOf(kind));
}
void ShowMessageBoxS(const std::string& text, const std::string& caption, unsigned kind) {
  ShowMessageBoxW(Wide(text), Wide(caption), kind);
}
void ShowMessageBoxA(const char* text, const char* caption, unsigned kind) {
  ShowMessageBoxW(Wide(text), Wide(caption), kind);
}
void ShowErrorBox(const std::u16string& text, const std::u16string& caption) {
  ShowMessageBoxW(text, caption, kDialogError);
}
void ShowErrorBoxA(const char* text, const char* caption) { ShowErrorBox(Wide(text), Wide(caption)); }
// No caption or kind is passed; both are left to the dialog service.
void ShowMainErrorBox(const std::u16string& text) { GetUserDialogService().ShowError(text); }
void ShowMainErrorBoxA(const char* text) { ShowMainErrorBox(Wide(text)); }

bool AskYesNoW(const std::u16string& text, const std::u16string& caption, unsigned kind) {
  return GetUserDialogService().AskYesNo(text, caption, DialogKindOf(kind)) == kAnswerYes;
}
bool AskYesNoS(const std::string& text, const std::string& caption, unsigned kind) {
  return AskYesNoW(Wide(text), Wide(caption), kind);
}
bool AskYesNoA(const char* text, const char* caption, unsigned kind) {
  return AskYesNoW(Wide(text), Wide(caption), kind);
}

void ShowTrayBalloonW(const std::u16string& title, const std::u16string& text, int kind) {
  GetNotificationService().ShowBalloon(title, text, BalloonKindOf(kind));
}
void ShowTrayBalloonS(const std::string& title, const std::string& text, int kind) {
  ShowTrayBalloonW(Wide(title), Wide(text), kind);
}
void ShowTrayBalloonA(const char* title, const char* text, int kind) {
  ShowTrayBalloonW(Wide(title), Wide(text), kind);
}

}  // namespace qx::client::platform
