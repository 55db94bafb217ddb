// The ends of the client: quit requests from game code (with or without a
// message box first), the log of where a window close came from, and the
// fast exit that ends the process once the message loop has stopped.
// RequestShutdown and FastExit of MainWindowHandler (the roof) are built of
// these.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::client {

// Logs the request, marks a clean exit and asks the message loop to end with
// the code; returns at once.
void RequestQuit(int exitCode);
// Shows the text (system code page) modally, then does what RequestQuit does.
// A null caption is empty; kinds 1..3 are information, warning and error,
// anything else a plain box.
void RequestQuitWithMessage(const char* text, const char16_t* caption, unsigned kind, int exitCode);
void RequestQuitWithMessageW(const char16_t* text, const char16_t* caption, unsigned kind, int exitCode);
void RequestQuitWithMessageS(const std::string& text, const char16_t* caption, unsigned kind, int exitCode);

// Logs once per process where a WM_CLOSE or WM_DESTROY came from and gives the
// exit diagnostics the reason.
void LogWindowCloseOrigin(platform::NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
// Forgets that a close was logged, so the next close is logged again (a new
// run of the message loop; tests).
void ResetCloseOriginLog();

// Ends the process with the exit code; _exit unless another is installed.
using ProcessTerminator = void (*)(int exitCode);
// Installs the terminator the fast exit ends with; null restores _exit.
void SetProcessTerminator(ProcessTerminator terminator);

// Closes what the start-up check kept open on the executable.
using ExecutableHandleCloser = std::function<void()>;
// Installs the closer the fast exit calls; empty installs none.
void SetExecutableHandleCloser(ExecutableHandleCloser closer);
// Runs the installed closer, if any.
void RunExecutableHandleCloser();
// Ends the process through the installed terminator.
void TerminateProcess(int exitCode);
// Ends the game at once (exit code 0, no orderly shutdown) once the update
// helper runs: an orderly exit for the exit diagnostics, which mark it clean
// and remove this session's heartbeat file, so the game the helper starts
// again reports no killed session. The log is closed and the desktop's
// display mode restored first.
void EndForUpdateHelper();
// Closes the connection to the game server (through the shell's hook).
void CloseGameConnection();

// Process-wide flags, main thread only.
// Set once the client is shutting down; long loads stop when they see it.
extern bool ClientQuitting;
// Set while a native dialog needs the system pointer.
extern bool SystemCursorVisible;
// Set when the close came through the window's close command (X or Alt+F4).
extern bool CloseBySysCommand;

}  // namespace qx::client
