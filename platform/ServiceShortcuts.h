// Free functions through which game code reaches the current platform
// services without holding them: each fetches the service from its slot and
// calls one operation, passing the main window's handle where one is needed.
#pragma once

#include <string>

namespace qx::client::platform {

struct NativeWindow;

// Main window. Focusing it takes the keyboard from its child edit
// controls too, through the registered release.
void FocusMainWindow();
NativeWindow* GetMainWindowHandle();
bool MainWindowHasFocus();
bool IsMainWindowForeground();
bool IsMainWindowVisible();
// True unless the window was created covering the monitor.
bool IsMainWindowWindowed();
// Moves the system pointer to a client pixel of the main window (nothing
// when the main window is not an SDL window).
void SetCursorPos(int x, int y);
// False for null; the main window's focus for the main window. Other native
// windows (edit controls) report focus through the registered focus query.
bool WindowHasKeyboardFocus(NativeWindow* window);
using FocusQuery = bool (*)(NativeWindow* window);
void SetKeyboardFocusQuery(FocusQuery query);
// What FocusMainWindow calls first: the edit controls let the focus go.
using ChildFocusRelease = void (*)();
void SetChildFocusRelease(ChildFocusRelease release);

// IME of the main window.
void SaveAndDisableImeConversion();
void RestoreImeConversion();
void SetImeAlphanumeric();
void ForceImeAlphanumeric(unsigned flags);
void SetImeCompositionWindow(int x, int y, int right, int bottom);
void SetImeConversionStatus(unsigned conversion, unsigned sentence);
void GetImeConversionStatus(unsigned& conversion, unsigned& sentence);

// Message boxes. Narrow texts are in the system code page; a null caption is
// empty. Kinds 1..3 pass as they are, anything else shows a plain box.
void ShowMessageBoxS(const std::string& text, const std::string& caption, unsigned kind);
void ShowMessageBoxA(const char* text, const char* caption, unsigned kind);
void ShowMessageBoxW(const std::u16string& text, const std::u16string& caption, unsigned kind);
void ShowErrorBox(const std::u16string& text, const std::u16string& caption);
void ShowErrorBoxA(const char* text, const char* caption);
void ShowMainErrorBox(const std::u16string& text);
void ShowMainErrorBoxA(const char* text);
// True only when the answer is Yes.
bool AskYesNoS(const std::string& text, const std::string& caption, unsigned kind);
bool AskYesNoA(const char* text, const char* caption, unsigned kind);
bool AskYesNoW(const std::u16string& text, const std::u16string& caption, unsigned kind);

// Tray balloons; kinds other than 1 and 2 show as information.
void ShowTrayBalloonS(const std::string& title, const std::string& text, int kind);
void ShowTrayBalloonA(const char* title, const char* text, int kind);
void ShowTrayBalloonW(const std::u16string& title, const std::u16string& text, int kind);

}  // namespace qx::client::platform
