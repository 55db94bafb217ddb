// Mouse buttons for tests as the main window's events bring them to the
// input state: a press or a release queues its edge, and the next frame's
// start (UpdateKeyStates or InputState::BeginFrame) takes it.
#pragma once

#include "app/InputState.h"
#include "platform/PlatformEvent.h"
#include "platform/VirtualKeys.h"

namespace qx::test {

// A button (1 left, 2 right, 3 middle) going down or up; a press may be the
// second of a double click.
inline void FeedMouseButton(int button, bool down, bool doubleClick = false) {
  client::platform::PlatformEvent event;
  event.kind = down ? client::platform::kEventButtonDown : client::platform::kEventButtonUp;
  event.mouseButton = button;
  event.doubleClick = doubleClick;
  client::GetInputState().ApplyEvent(event);
}

// The button of a mouse virtual key (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON)
// held or let go: an event only when that changes what the events left.
inline void HoldMouseKey(unsigned virtualKey, bool down) {
  const int button = virtualKey == client::platform::VK_LBUTTON   ? 1
                     : virtualKey == client::platform::VK_RBUTTON ? 2
                     : virtualKey == client::platform::VK_MBUTTON ? 3
                                                                  : 0;
  if (button == 0) return;
  if ((client::GetInputState().IsKeyDown(virtualKey) != 0) != down) FeedMouseButton(button, down);
}

}  // namespace qx::test
