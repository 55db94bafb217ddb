// The HTML chat: in the wide layout with the "Chat" panel on, the chat log
// is shown by the document "Chat" (model "ChatData") instead of its classic
// drawing. Each frame the log's drawing runs Update: the queued clicks and
// events act, the model is built from the newest 60 passing lines, the
// system strip and the tabs and pushed only when its signature changed, the
// log stays pinned to its end, the parts are sized from the window, and the
// name menu and ignore prompt are placed, and the item link under the mouse
// shows its item's tooltip. The HTML panel pass hides it after
// a UI reload so that the next update opens it again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/ChatLine.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {
class CNewUIChatLogWindow;
class CNewUIChatInputBox;
}  // namespace qx::ui

namespace qxrml {

inline constexpr const char* kChatDocument = "Chat";
inline constexpr const char* kChatModel = "ChatData";
inline constexpr size_t kChatPanelLines = 60;
inline constexpr size_t kChatPanelSystemLines = 4;
// A line younger than this is built as new.
inline constexpr uint32_t kChatFreshMs = 450;

// What the chat panel asks of the rest of the client.
struct ChatPanelServices {
  std::function<uint32_t()> now;
  // Empty when there is no hero.
  std::function<std::string()> heroName;
  std::function<void(int sound)> playSound;
  // Pixels per UI unit and the window in pixels.
  std::function<void(float& sx, float& sy)> scale;
  std::function<void(int& width, int& height)> windowPixels;
  // The mouse in window pixels.
  std::function<void(float& x, float& y)> mousePixels;
  // [FONT] UserFontSize and SizeBonus.
  std::function<void(int& userFontSize, int& sizeBonus)> fontSettings;
  // The input line (window 33); null when there is none.
  std::function<qx::ui::CNewUIChatInputBox*()> inputBox;
  std::function<bool()> inputShown;
  // The name menu's actions.
  std::function<void(const std::string& name)> whisper, invite, ignore, overview;
  // The right button is held (a tab menu opens only from a right click).
  std::function<bool()> rightButtonDown;
  // An item link's 12 bytes as an item; false when they name no item.
  std::function<bool(const uint8_t* bytes, qx::assets::ITEM& out)> parseItem;
  // The mouse in UI units, and the item tooltip drawn at a point in them.
  std::function<void(int& x, int& y)> mouseUnits;
  std::function<void(int x, int y, const qx::assets::ITEM& item)> drawItemTooltip;
};

ChatPanelServices ClientChatPanelServices();

class ChatPanel {
 public:
  ChatPanel(IRmlPanelCalls& calls, const ChatPanelServices& services) : calls_(calls), services_(services) {}

  void UpdateChatDocument(qx::ui::CNewUIChatLogWindow& window);
  // The document's click handler (attribute "chat-name").
  void OnClick(const std::string& id, const std::string& name, int button);
  // The document's events: "SelectTab" and "OpenTabMenu" with a tab index.
  void OnEvent(const std::string& event, const std::vector<Data>& arguments, bool rightButtonDown);
  // The HTML pass: a UI reload hides the document and closes the menus.
  void ClosePanelsOnUiReload();

  // The model of the window now, and the signature that goes with it.
  Data BuildModel(qx::ui::CNewUIChatLogWindow& window, std::string& signature);
  bool NewMessagesVisible() const { return markerOn_; }
  bool IsOpen() const { return open_; }
  bool IsChatNameMenuPending() const { return !menuName_.empty() || !ignoreName_.empty(); }
  void CloseChatNameMenu();
  // After the mouse went to the document: a button release closes an open
  // name menu or ignore prompt unless it chose a name or an action, or
  // (when the document took the mouse) it was over the menu or the prompt.
  void CloseNameMenuOnRelease(bool overDocument, bool released);
  const std::string& MenuName() const { return menuName_; }
  const std::string& IgnoreName() const { return ignoreName_; }
  int PinFrames() const { return pinFrames_; }

 private:
  void RunQueuedActions(qx::ui::CNewUIChatLogWindow& window);
  void ApplyChrome(qx::ui::CNewUIChatLogWindow& window);
  void ApplyLayout(qx::ui::CNewUIChatLogWindow& window);
  void PlaceNameMenu(qx::ui::CNewUIChatLogWindow& window);
  // The tooltip of the item link under the mouse ("item-key": a line id).
  void ShowHoveredItemTooltip(qx::ui::CNewUIChatLogWindow& window);
  bool IsHeroName(const std::string& name) const;

  IRmlPanelCalls& calls_;
  ChatPanelServices services_;
  bool open_ = false;
  uint32_t reloadCount_ = 0;
  std::string lastSignature_;
  bool atBottom_ = true;
  int pinFrames_ = 0;
  uint32_t newestId_ = 0;
  std::string backgroundText_, layoutSignature_;
  int fontSize_ = -1, sizeBonus_ = 0;
  int inputHidden_ = -1;
  int pendingTabSelect_ = -1, pendingTabMenu_ = -1;
  bool newTab_ = false, settings_ = false, jump_ = false;
  std::string clickedName_;
  float clickX_ = 0, clickY_ = 0;
  std::string menuName_, ignoreName_, pendingAction_;
  int menuX_ = 0, menuY_ = 0, placementFrames_ = 0;
  bool markerOn_ = false;
};

}  // namespace qxrml
