// Turns SDL events into the window messages a Windows build would receive,
// with the same wParam/lParam packing. Depends only on the event and the
// context the caller reads from SDL (it updates the composition it is given),
// so it runs without a display.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/MessageQueue.h"
#include "platform/SdlImeService.h"

namespace qx::client::platform {

// What a message needs beyond the event itself.
struct SdlEventContext {
  NativeWindow* window = nullptr;       // the window the messages go to
  int windowX = 0;                      // screen position of the client area (wheel messages)
  int windowY = 0;
  Uint16 modifiers = 0;                 // SDL_GetModState: MK_SHIFT / MK_CONTROL of mouse messages
  Uint32 mouseButtons = 0;              // SDL_GetMouseState mask before a button event
  int clientWidth = 0;                  // client size, for WM_SIZE on restore
  int clientHeight = 0;
  bool maximized = false;
  ImeComposition* composition = nullptr;  // kept by text editing and input; null = the shared one
};

// The SDL window id an event is for; 0 when it names none (quit, or no focus).
Uint32 SdlEventWindowId(const SDL_Event& event);

// Appends the messages of one event to out, in the order Windows sends them.
void TranslateSdlEvent(const SDL_Event& event, const SdlEventContext& context, std::vector<WindowMessage>& out);

}  // namespace qx::client::platform
