/*
 * Lays out and draws a window list between a header band and a button strip, and turns clicks into
 * window manager requests. A list row carries a window id, which is resolved through the manager
 * at the moment of the double click. Minimising and activating then go to the manager as messages,
 * so the tab does not change the other window itself.
 */
#include "ui/social/ChatRoomListTab.h"

#include <algorithm>

#include "app/InputState.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KitText.h"

namespace qx::ui::social {

namespace {

constexpr int kRoomListSound = 25;
constexpr int kRoomListButtonText = 1025;
constexpr int kRoomListHeaderText = 1026;
constexpr int kRoomListRelayoutMessage = 14;
// Packed from the lowest byte up: 230, 220, 200, then 255 on top. The last one is unsigned because
// shifting a signed 255 by 24 would overflow int.
constexpr uint32_t kRoomListHeaderColour = 230 | 220 << 8 | 200 << 16 | 255u << 24;

}  // namespace

void CUIChatRoomListTabWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetOptionFlags(0);
  SetPosition(50, 50);
  SetSize(250, 170);
  SetLimitSize(250, 150, 0, 0);
  list_.SetParentID(id_);
  list_.SetArrangeType(2, 0, 22);
  list_.SetResizeType(3, 0, -39);
  minimiseAll_.SetInfo(kChatRoomListMinimiseButton, text::GetGlobalText(kRoomListButtonText).c_str());
  minimiseAll_.SetParentID(id_);
  minimiseAll_.SetArrangeType(2, 2, 17);
  minimiseAll_.SetSize(50, 14);
}

void CUIChatRoomListTabWindow::Relayout() {
  minimiseAll_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  list_.SendUIMessage(kUIMessageArrange, 0, 0);
  list_.SendUIMessage(kUIMessageResize, 0, 0);
  list_.SendUIMessage(kUIMessageResize, 0, 0);
  list_.SendUIMessage(kRoomListRelayoutMessage, 0, 0);
  // This message-only pass follows the messages sent to the list above, so that they are handled
  // before Relayout returns.
  list_.DoAction(1);
}

void CUIChatRoomListTabWindow::DoActionSub(int messageOnly) {
  list_.DoAction(messageOnly);
  minimiseAll_.DoAction(messageOnly);
}

void CUIChatRoomListTabWindow::RenderSub() {
  // While the window is dragged the controls are placed again in each frame; the list is resized
  // only if the size is changing.
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) {
    list_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
    if (state_ == kWindowStateResizing) list_.SendUIMessageDirect(kUIMessageResize, 0, 0);
    minimiseAll_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  }
  const int listHeight = list_.GetHeight();
  // The strip starts below the header (16), its divider (1), the list and the lower divider (1).
  // With a list 100 high, the lower divider sits at 117 and the strip runs from 118 to the client
  // bottom.
  const int below = GetClientTop(listHeight + 18);
  const float left = static_cast<float>(GetClientLeft(0));
  const float width = static_cast<float>(GetClientWidth());
  RenderFilledBox(left, static_cast<float>(below), width, static_cast<float>(GetClientTop(GetClientHeight()) - below), 8, 16,
                  26, 245);
  list_.Render();
  minimiseAll_.Render();
  // Drawn after the list, so the band and the dividers cover anything of the list that reaches
  // into their area.
  RenderFilledBox(left, static_cast<float>(GetClientTop(0)), width, 16, 25, 55, 80, 255);
  RenderFilledBox(left, static_cast<float>(GetClientTop(16)), width, 1, 106, 123, 136, 255);
  RenderFilledBox(left, static_cast<float>(GetClientTop(listHeight + 17)), width, 1, 106, 123, 136, 255);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(kRoomListHeaderColour);
  text.RenderText(GetClientLeft(8), GetClientTop(3), text::GetGlobalText(kRoomListHeaderText).c_str(), 0, 0, 0);
}

void CUIChatRoomListTabWindow::ToggleRowWindow() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  const WINDOWLIST_TEXT* row = list_.GetSelectedRow();
  if (manager == nullptr || row == nullptr) return;
  const auto windowId = static_cast<uint32_t>(row->windowId);
  const CUIBaseWindow* window = manager->FindWindow(windowId);
  // The row's window may no longer exist, in which case the double click has no effect.
  if (window == nullptr) return;
  // Minimising needs both conditions: a window that is minimised already, or that lies behind
  // another, is activated instead.
  if (window->GetState() != kWindowStateMinimised && manager->GetFrontOtherWindow() == windowId) {
    manager->SendUIMessage(kManagerMessageMinimise, row->windowId, 0);
    return;
  }
  audio::PlaySoundEffect(kRoomListSound);
  manager->SendUIMessage(kManagerMessageActivate, row->windowId, 0);
  manager->ClearHiddenWindows();
  // Clears the held button, so that later readers of this flag do not see this double click as a
  // press on the window just activated.
  client::LeftButtonDown = 0;
}

int CUIChatRoomListTabWindow::HandleMessage() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  switch (current_.id) {
    case kUIMessageButtonClick:
      if (current_.param1 == kChatRoomListMinimiseButton && manager != nullptr && SocialModalWindowId == 0)
        manager->MinimiseOtherWindows();
      // The click counts as handled even when a modal window or a missing manager kept it from
      // doing anything.
      return 1;
    case kUIMessageRowDoubleClick: ToggleRowWindow(); return 1;
    default: return 0;
  }
}

}  // namespace qx::ui::social
