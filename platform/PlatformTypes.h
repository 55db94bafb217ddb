// Value types shared by the platform service interfaces: native handles,
// window descriptions, events and the hooks of the message loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::client::platform {

// Opaque pointer-sized handles of the windowing layer; null means none.
using NativeWindowHandle = void*;
using NativeInstanceHandle = void*;

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// What window creation is given. An empty class name means the default class.
struct WindowDesc {
  NativeInstanceHandle instance = nullptr;
  std::u16string className;
  std::u16string title;
  int clientWidth = 0;
  int clientHeight = 0;
  bool fullscreen = false;
};

// A window message in the form the game's handlers take it. The raw four
// values are always filled; the decoded fields are zero unless the message
// carries them.
struct PlatformEvent {
  int kind = 0;
  NativeWindowHandle window = nullptr;
  unsigned message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int wheelDelta = 0;
  uintptr_t keyCode = 0;
  uintptr_t charCode = 0;
  uintptr_t timerId = 0;
  int connectionId = 0;
  unsigned socketEvent = 0;
  unsigned socketError = 0;
  int mouseButton = 0;  // 1 left, 2 right, 3 middle, 0 none
  bool keyRepeat = false;
  bool doubleClick = false;
};

struct PlatformEventResult {
  bool handled = false;
  intptr_t result = 0;
};

// The callbacks the message loop runs; any may be empty.
struct PlatformAppHooks {
  std::function<void()> onStart;
  std::function<PlatformEventResult(const PlatformEvent&)> onEvent;
  std::function<void()> beforeMessages;
  std::function<void()> afterMessages1;
  std::function<void()> afterMessages2;
};

// Message box kinds: 1 information, 2 warning, 3 error, anything else plain.
enum DialogKind : unsigned {
  kDialogPlain = 0,
  kDialogInformation = 1,
  kDialogWarning = 2,
  kDialogError = 3,
};

// Message box answers.
enum DialogAnswer : int {
  kAnswerNone = 0,
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 3,
  kAnswerNo = 4,
};

// Tray balloon kinds.
enum BalloonKind : int {
  kBalloonInformation = 0,
  kBalloonWarning = 1,
  kBalloonError = 2,
};

}  // namespace qx::client::platform
