/*
 * Small forwarders give list code its pointer, button, wheel, key, sound and font access through
 * one namespace. Reading a press, double click or wheel turn leaves it set in the shared client
 * state; the matching clear call zeroes it for whoever reads it next.
 */
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/TextListBox.h"

namespace qx::ui {

namespace listinput {

float MouseX() { return client::PointerX; }
float MouseY() { return client::PointerY; }
bool LeftPress() { return client::LeftButtonDown != 0; }
void ClearLeftPress() { client::LeftButtonDown = 0; }
bool LeftDoubleClick() { return client::LeftButtonDoubleClick != 0; }
void ClearLeftDoubleClick() { client::LeftButtonDoubleClick = 0; }
int WheelNotches() { return client::WheelSteps; }
void ClearWheel() { client::WheelSteps = 0; }
bool KeyDown(unsigned virtualKey) { return client::GetInputState().IsKeyDown(virtualKey) != 0; }
void PlaySound(int id) { audio::PlaySoundEffect(id, nullptr, false); }

int OldWindowsDrawnSinceUpdate() {
  const CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  return manager != nullptr ? manager->drawnSinceUpdate : 0;
}

// Half-open on both axes: with left 10 and width 20, x = 10 is inside and x = 30 is not, so
// adjoining rows cannot both claim the pointer.
bool MouseInRect(int left, int top, int width, int height) {
  const float mx = client::PointerX;
  const float my = client::PointerY;
  return static_cast<float>(left) <= mx && mx < static_cast<float>(left + width) && static_cast<float>(top) <= my &&
         my < static_cast<float>(top + height);
}

void BeginRowPass() {
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  KitText().SetFont(kKitFontNormal);
}

}  // namespace listinput

bool SocialModalIsOpen() { return SocialModalWindowId != 0; }

}  // namespace qx::ui
