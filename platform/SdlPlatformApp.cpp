#include "platform/SdlPlatformApp.h"

#include <SDL.h>

#include <new>
#include <vector>

#include "platform/EndRequestSignals.h"
#include "platform/ClientLogWrite.h"
#include "platform/MessageQueue.h"
#include "platform/PlatformAppHooks.h"
#include "platform/SdlEventTranslator.h"
#include "platform/SdlWindowHandle.h"
#include "platform/WindowDispatch.h"
#include "platform/XConnectionWait.h"

namespace qx::client::platform {

namespace {

SdlEventContext ContextOf(const SdlWindow& window) {
  SdlEventContext context;
  context.window = window.NativeHandle();
  window.ScreenPosition(context.windowX, context.windowY);
  context.modifiers = static_cast<Uint16>(SDL_GetModState());
  context.mouseButtons = SDL_GetMouseState(nullptr, nullptr);
  const WindowSize size = window.ClientSize();
  context.clientWidth = size.width;
  context.clientHeight = size.height;
  auto* sdlWindow = ToSdlWindow(window.NativeHandle());
  context.maximized = sdlWindow != nullptr && (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MAXIMIZED) != 0;
  return context;
}

}  // namespace

SdlPlatformApp::SdlPlatformApp(WindowProcedure procedure) : window_(procedure) {}

int SdlPlatformApp::Run(const PlatformAppHooks& hooks) {
  if (hooks.onStart) hooks.onStart();
  MessageQueue& queue = MainMessageQueue();
  for (;;) {
    if (hooks.beforeMessages) hooks.beforeMessages();
    PumpEvents();
    if (timers_ != nullptr) timers_->PostDueTimers();
    WindowMessage message;
    while (queue.Take(message)) {
      if (message.message == WM_QUIT) return static_cast<int>(static_cast<intptr_t>(message.wParam));
      DispatchWindowMessage(message);
    }
    if (hooks.afterMessages1) hooks.afterMessages1();
    if (hooks.afterMessages2) hooks.afterMessages2();
  }
}

void SdlPlatformApp::RequestQuit(int exitCode) { PostQuitMessage(exitCode); }

void SdlPlatformApp::PumpEvents() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  MessageQueue& queue = MainMessageQueue();
  // An outside request to end closes the window like a program asking it to
  // would on Windows: WM_CLOSE without the user's SC_CLOSE before it.
  // Without a window the request stays held until there is one to close.
  if (const int signal = window_.NativeHandle() != nullptr ? TakeEndRequestSignal() : 0; signal != 0) {
    ClientLogWrite("[EXIT] %s received: an outside request to end \r\n", EndRequestSignalName(signal));
    queue.Post(WindowMessage{window_.NativeHandle(), WM_CLOSE, 0, 0});
  }
  std::vector<WindowMessage> messages;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // Events of other windows, or arriving while no main window exists, have no receiver.
    const Uint32 id = SdlEventWindowId(event);
    if (window_.NativeHandle() != nullptr && (id == 0 || id == window_.SdlWindowId())) {
      messages.clear();
      TranslateSdlEvent(event, ContextOf(window_), messages);
      for (const WindowMessage& message : messages) queue.Post(message);
    }
    // The dropped file's path belongs to the event; the translator kept a copy.
    if (event.type == SDL_DROPFILE && event.drop.file != nullptr) SDL_free(event.drop.file);
  }
}

bool SdlPlatformApp::WaitForEvent(int timeoutMs) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  // An event SDL holds already ends the wait, left queued for the pump.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
  // On X the wait watches the drawing window's connection itself: SDL's own
  // wait pumps its events on entry and again on every wake-up, each pump
  // reading the connection a few times, where the frame's one pump after the
  // wait takes in all that came.
  const int x = WaitForXInput(SDL_GL_GetCurrentWindow(), timeoutMs);
  if (x >= 0) return x == 1;
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

std::unique_ptr<SdlPlatformApp> CreateSdlPlatformApp(WindowProcedure procedure) {
  return std::unique_ptr<SdlPlatformApp>(new (std::nothrow) SdlPlatformApp(procedure));
}

}  // namespace qx::client::platform
