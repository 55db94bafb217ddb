/*
 * Carries the different ways the client ends: a quit request to the message loop, optionally after
 * a message box, a logged window close, and an immediate process end. Each quit or close path
 * hands a reason to MarkCleanExit, which keeps the first one for the log, so the order in which
 * paths run decides what is reported. The immediate end runs no exit handlers by default, so its
 * caller has to finish the diagnostics, the log and the display mode beforehand. The terminator,
 * the handle closer and the connection hook can be replaced or absent.
 */
#include "app/ExitPaths.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/ExitDiagnostics.h"
#include "app/Preferences.h"
#include "app/ShellHooks.h"
#include "platform/DisplayModes.h"
#include "platform/ClientLog.h"
#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformServices.h"
#include "platform/SdlKeyMap.h"
#include "platform/ServiceShortcuts.h"
#include "platform/TextConversion.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace qx::client {

namespace {

constexpr const char* kQuitReason = "requestquit (menu sair, versao, login falhou, conexao perdida...)";
constexpr const char* kUpdateHelperReason = "atualizacao: jogo entregue ao UpdateHelper";
constexpr size_t kMaxCloseReasonLength = 160;

bool g_closeOriginLogged = false;
ProcessTerminator g_terminator = nullptr;
ExecutableHandleCloser g_executableCloser;

const char* YesNo(bool value) { return value ? "SIM" : "NAO"; }

// Relies on the three kinds being consecutive numbers from information to error, so a kind of 0 or
// 7 becomes a plain box.
unsigned DialogKindOf(unsigned kind) {
  return kind >= platform::kDialogInformation && kind <= platform::kDialogError ? kind : platform::kDialogPlain;
}

void ShowQuitMessage(const std::u16string& text, const char16_t* caption, unsigned kind) {
  platform::GetUserDialogService().ShowMessage(text, caption != nullptr ? caption : u"", DialogKindOf(kind));
}

}  // namespace

void CloseGameConnection() {
  if (GetShellHooks().closeGameConnection != nullptr) GetShellHooks().closeGameConnection();
}

void TerminateProcess(int exitCode) {
  if (g_terminator != nullptr) {
    // An installed terminator may return, for instance in a test; the return below then keeps
    // _exit from running after it.
    g_terminator(exitCode);
    return;
  }
  // Skips exit handlers, static destructors and stdio flushing, so whatever must be saved has to
  // be done before this call.
  _exit(exitCode);
}

void EndForUpdateHelper() {
  // The order matters. The reason is marked before the finish, whose closing log line prints it,
  // and the log is closed only after that line. The explicit cleanup is needed because _exit would
  // not run the registered exit handler.
  MarkCleanExit(kUpdateHelperReason);
  ExitDiagnosticsStaticCleanup();
  ClientLogClose();
  RestoreDesktopDisplayMode();
  TerminateProcess(0);
}

void RunExecutableHandleCloser() {
  if (g_executableCloser) g_executableCloser();
}

bool ClientQuitting = false;
bool SystemCursorVisible = false;
bool CloseBySysCommand = false;

void RequestQuit(int exitCode) {
  ClientLogWrite("[EXIT] requestquit(%d) \r\n", exitCode);
  LogTimestamp(true);
  // If a close or another path has already marked a reason, this one changes only LastExitReason.
  MarkCleanExit(kQuitReason);
  platform::GetPlatformApp().RequestQuit(exitCode);
}

void RequestQuitWithMessage(const char* text, const char16_t* caption, unsigned kind, int exitCode) {
  ShowQuitMessage(text != nullptr ? platform::MultiByteToWideString(text, platform::kCodePageSystem) : u"", caption,
                  kind);
  RequestQuit(exitCode);
}

void RequestQuitWithMessageW(const char16_t* text, const char16_t* caption, unsigned kind, int exitCode) {
  // Building a u16string from a null pointer is undefined, so null becomes an empty text.
  ShowQuitMessage(text != nullptr ? text : u"", caption, kind);
  RequestQuit(exitCode);
}

void RequestQuitWithMessageS(const std::string& text, const char16_t* caption, unsigned kind, int exitCode) {
  ShowQuitMessage(platform::MultiByteToWideString(text, platform::kCodePageSystem), caption, kind);
  RequestQuit(exitCode);
}

void LogWindowCloseOrigin(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  // A close followed by the window's destruction brings two messages; only the first is logged, as
  // it shows the origin.
  if (g_closeOriginLogged) return;
  g_closeOriginLogged = true;
  // A negative key state means that the key is down now. This is only logged; the origin below
  // rests on CloseBySysCommand.
  const bool altF4Held = platform::GetAsyncKeyState(platform::VK_MENU) < 0 &&
                         platform::GetAsyncKeyState(platform::VK_F4) < 0;
  // Messages only come from this thread's own queue here: nothing else can send one.
  const bool sentFromElsewhere = false;
  // Every message other than WM_CLOSE is named WM_DESTROY, so callers should pass only these two.
  const char* messageName = message == platform::WM_CLOSE ? "WM_CLOSE" : "WM_DESTROY";

  ClientLogWrite("[EXIT] %s recebido na janela (hwnd=%p wParam=%u lParam=%d) \r\n", messageName, static_cast<void*>(window),
                      static_cast<unsigned>(wParam), static_cast<int>(lParam));
  LogTimestamp(true);
  ClientLogWrite(
      "[EXIT] origem: SC_CLOSE antes=%s (botao X/Alt+F4)  Alt+F4 pressionado agora=%s  InSendMessage=%s "
      "(enviada por outra thread/processo)\r\n",
      YesNo(CloseBySysCommand), YesNo(altF4Held), YesNo(sentFromElsewhere));

  // Other programs' windows are nobody's business here: only whether the game is in front.
  const bool gameInFront = platform::IsMainWindowForeground();
  const platform::NativeWindowHandle foreground = gameInFront ? platform::GetMainWindowHandle() : nullptr;
  ClientLogWrite("[EXIT] janela em primeiro plano: hwnd=%p \"%s\" processo=%s %s\r\n", static_cast<void*>(foreground), "", "",
                      gameInFront ? "(o proprio jogo)" : "(OUTRA janela)");

  const char* origin = CloseBySysCommand   ? "usuario: X/Alt+F4"
                       : sentFromElsewhere ? "ENVIADO POR OUTRO PROCESSO/THREAD"
                                           : "postado sem SC_CLOSE: provavel processo externo";
  char reason[kMaxCloseReasonLength + 1];
  // With the flag set, a WM_CLOSE gives "WM_CLOSE recebido na janela (usuario: X/Alt+F4)". Longer
  // texts are cut to 160 characters.
  std::snprintf(reason, sizeof(reason), "%s recebido na janela (%s)", messageName, origin);
  MarkCleanExit(reason);
}

void ResetCloseOriginLog() { g_closeOriginLogged = false; }

void SetProcessTerminator(ProcessTerminator terminator) { g_terminator = terminator; }

// An empty closer is accepted and makes RunExecutableHandleCloser do nothing.
void SetExecutableHandleCloser(ExecutableHandleCloser closer) { g_executableCloser = std::move(closer); }

}  // namespace qx::client
