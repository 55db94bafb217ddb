#include "scenes/SceneInput.h"

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "platform/ServiceShortcuts.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"

namespace qx::scenes {

void UpdateSceneInput() {
  constexpr int kButtonKeys[3] = {0x01, 0x02, 0x04};
  const client::InputState& input = client::GetInputState();
  world::MouseFrameInput frame;
  frame.cursorX = static_cast<int>(input.PixelX());
  frame.cursorY = static_cast<int>(input.PixelY());
  for (int i = 0; i < 3; ++i) {
    frame.pressed[i] = ui::IsKeyPress(kButtonKeys[i]);
    // In the background the table reads neither, so a release waits for the window to come back.
    frame.up[i] = ui::IsKeyNone(kButtonKeys[i]) || ui::IsKeyRelease(kButtonKeys[i]);
  }
  frame.foreground = client::platform::IsMainWindowForeground();
  frame.timeMs = client::GetClientElapsedMs();
  world::CInput::GetInstance().Update(frame);
}

}  // namespace qx::scenes
