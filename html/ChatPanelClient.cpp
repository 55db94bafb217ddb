/*
 * Connects the HTML chat panel to the running client. RegisterHtmlChatPanel gives the classic chat
 * log three hooks: a switch, an update that also renders, and a mouse feed. The update and the
 * mouse feed work on one shared panel, which keeps its state between frames and reaches the client
 * through the callbacks built here.
 */
#include "html/ChatPanelClient.h"

#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/IniFile.h"
#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "html/ChatNameActions.h"
#include "html/ChatPanel.h"
#include "html/PvpRecordPanels.h"
#include "html/RmlHost.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatNeighbours.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemBytes.h"
#include "world/CharacterLookup.h"

namespace qxrml {

namespace {

constexpr int kWideLayout = 6;
const std::vector<std::string> kChatMouseAttributes = {"chat-name", "item-key", "tab-index", "chat-menu"};

// All three must hold: the HTML host is active, the client is in the wide layout and the "Chat"
// panel is enabled.
bool ChatPanelOn() {
  return IsActive() && qx::client::GetClientCustomData().Mode16() == kWideLayout && IsPanelEnabled(kChatDocument);
}

bool FeedChatMouse() {
  using namespace qx::client;
  const bool over = ProcessMouse(static_cast<int>(PointerPixelX), static_cast<int>(PointerPixelY),
                                 LeftButtonPressed != 0, LeftButtonReleased != 0, RightButtonPressed != 0,
                                 RightButtonReleased != 0, WheelSteps, &kChatMouseAttributes, kChatDocument);
  // A wheel step over the chat is used up here, so code that reads WheelSteps later does not
  // scroll a second time.
  if (over && WheelSteps != 0) WheelSteps = 0;
  // Must come after ProcessMouse, so that a click on a name or a menu action is known before the
  // release is judged.
  ClientChatPanel().CloseNameMenuOnRelease(over, LeftButtonReleased != 0 || RightButtonReleased != 0);
  return over;
}

}  // namespace

// The callbacks read the client's globals when they are called, not when the table is built, so
// the panel's one copy stays current.
ChatPanelServices ClientChatPanelServices() {
  ChatPanelServices s;
  s.now = [] { return qx::client::GetClientTickCount(); };
  s.heroName = [] { return std::string(qx::world::Hero != nullptr ? qx::world::Hero->Name : ""); };
  s.playSound = [](int sound) { qx::audio::PlaySoundEffect(sound); };
  s.scale = [](float& sx, float& sy) {
    sx = qx::client::UiScaleX;
    sy = qx::client::UiScaleY;
  };
  s.windowPixels = [](int& w, int& h) {
    w = static_cast<int>(qx::client::WindowPixelWidth);
    h = static_cast<int>(qx::client::WindowPixelHeight);
  };
  // UI units times the scale give window pixels: 100 units at a scale of 1.5 are 150.
  s.mousePixels = [](float& x, float& y) {
    x = qx::client::PointerX * qx::client::UiScaleX;
    y = qx::client::PointerY * qx::client::UiScaleY;
  };
  s.fontSettings = [](int& user, int& bonus) {
    user = qx::clientconfig::ReadIniInt(kRmlConfigPath, "FONT", "UserFontSize", 0);
    bonus = qx::clientconfig::ReadIniInt(kRmlConfigPath, "FONT", "SizeBonus", 0);
  };
  s.inputBox = [] { return qx::ui::GetChatInputBox(); };
  s.inputShown = [] {
    const qx::ui::CNewUIChatInputBox* input = qx::ui::GetChatInputBox();
    return input != nullptr && input->IsVisible();
  };
  s.whisper = WhisperToName;
  s.invite = InvitePartyByName;
  s.ignore = IgnoreChatName;
  s.overview = OpenCharacterOverview;
  s.rightButtonDown = [] { return qx::client::RightButtonDown != 0; };
  // The caller's pointer must have kItemByteCount readable bytes, as no length comes with it.
  s.parseItem = [](const uint8_t* bytes, qx::assets::ITEM& out) {
    return qx::world::ParseItemBytes(bytes, qx::world::kItemByteCount, out);
  };
  s.mouseUnits = [](int& x, int& y) {
    x = static_cast<int>(qx::client::PointerX);
    y = static_cast<int>(qx::client::PointerY);
  };
  s.drawItemTooltip = [](int x, int y, const qx::assets::ITEM& item) {
    // With the "ItemTooltip" panel on, the tooltip is drawn at once; otherwise, or when there is
    // no tooltip object, the draw is queued.
    if (IsPanelEnabled("ItemTooltip")) {
      if (qx::ui::CNewUIItemTooltip* tooltip = qx::ui::GetItemTooltip()) {
        tooltip->RenderItemTooltip(x, y, &item, false, 0, false);
        return;
      }
    }
    // The item is captured by value because the queued draw runs after this call, when the
    // caller's reference may be gone.
    qx::ui::QueueDeferredDraw([x, y, item] {
      if (qx::ui::CNewUIItemTooltip* tooltip = qx::ui::GetItemTooltip())
        tooltip->RenderItemTooltip(x, y, &item, false, 0, false);
    });
  };
  return s;
}

ChatPanel& ClientChatPanel() {
  // Built on the first call, so HostPanelCalls is not needed before then.
  static ChatPanel panel(HostPanelCalls(), ClientChatPanelServices());
  return panel;
}

void UpdateChatPanels() {
  ClientChatPanel().ClosePanelsOnUiReload();
  RunPvpRecordPanels();
}

void RegisterHtmlChatPanel() {
  qx::ui::ChatNeighbourHooks& hooks = qx::ui::GetChatNeighbourHooks();
  hooks.htmlChatPanel = ChatPanelOn;
  hooks.updateHtmlChatPanel = [](qx::ui::CNewUIChatLogWindow& window) {
    // Update comes before the render, so the frame shows the model just built.
    ClientChatPanel().UpdateChatDocument(window);
    RenderContext(kChatDocument);
  };
  hooks.feedHtmlChatMouse = FeedChatMouse;
}

}  // namespace qxrml
