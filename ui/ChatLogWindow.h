// The chat log (window 41): the eleven line lists with their caps, the one
// way every subsystem writes a line (AddText), and the window that draws,
// scrolls and resizes them in the classic and the wide layout, with the
// wide layout's tabs, menus and tab dialog, the [CHATUI] and [CHATTABS2]
// settings of config.ini and the per-type styles of chatting.json.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/ChatLine.h"
#include "ui/ChatStyleFile.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

class CNewUIObjManager;
class CUITextInputBox;

inline constexpr unsigned kChatLogWindowId = 41;
// Lines a list keeps at most.
inline constexpr size_t kChatListCap = 200;
// A text of this many bytes or more is measured for a split.
inline constexpr size_t kChatSplitBytes = 20;
inline constexpr int kChatMaxTabs = 5;
inline constexpr int kChatFilterWordsMax = 5;
inline constexpr uint32_t kChatTabAllTypes = 0x7FE;
inline constexpr uint32_t kChatTabTradeOnly = 0x80000000u;
inline constexpr uint32_t kChatTabKnownBits = kChatTabAllTypes | kChatTabTradeOnly;
inline constexpr int kChatClickSound = 25;
inline constexpr int kChatFilterSound = 38;

struct ChatTab {
  std::string name;
  uint32_t mask = 0;
};

using ChatLineList = std::vector<std::unique_ptr<ChatLine>>;

class CNewUIChatLogWindow : public CNewUIObj {
 public:
  CNewUIChatLogWindow();
  ~CNewUIChatLogWindow() override;
  CNewUIChatLogWindow(const CNewUIChatLogWindow&) = delete;
  CNewUIChatLogWindow& operator=(const CNewUIChatLogWindow&) = delete;

  // ---- Creation ----------------------------------------------------------------
  // Drops any earlier state, registers the window as id 41 with the bottom
  // edge of its line area at (x, y) and the line count; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y, int lineCount);
  // Back to the state of construction: textures, lines, tab box and
  // registration go.
  void Release();
  // Leaves the window manager (teardown); the lines stay.
  void Unregister();

  // ---- The store ---------------------------------------------------------------
  void AddText(const std::string& name, const std::string& text, int type, int secondType, const void* itemLink);
  const ChatLineList* GetMessageList(int type) const;
  int GetLineCount(int type) const;
  bool HasRecentText(std::string_view text, int count) const;
  bool IsTradeLine(const ChatLine& line) const;
  // The item of the hovered line's link for the tooltip; null when none.
  const assets::ITEM* GetHoveredLinkItem();
  void ClearAllMessages();
  void RemoveOldestLine(int type);
  // Cuts a long text so the head fits beside the name.
  void SplitLineForWidth(const std::string& name, const std::string& text, std::string& head, std::string& rest) const;
  // A copy of the all-message list, oldest first.
  std::vector<ChatLine> Lines() const;
  void Clear() { ClearAllMessages(); }

  // ---- Presentation ------------------------------------------------------------
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Where the lines' text starts, UI units: what lies over the lines (the
  // chat's command box) starts no further right, so no letter shows beside it.
  int LineTextLeft() const;
  int VisibleLines() const { return shownLines_; }
  int GetShownLineCount() const { return shownLines_; }
  int GetShownType() const { return shownType_; }
  int GetScrollIndex() const { return scrollIndex_; }
  float GetBackgroundAlpha() const { return backgroundAlpha_; }
  float GetPanelAlpha() const { return panelAlpha_; }
  bool IsFrameShown() const { return frameShown_ != 0; }
  bool IsWideLayout() const;
  float NewTextOffset() const { return slideOffset_; }
  int ThumbX() const { return thumbX_; }
  int ThumbY() const { return thumbY_; }
  int MouseState() const { return mouseState_; }
  void SetLogShown(bool shown) { logShown_ = shown; }
  bool IsLogShown() const { return logShown_; }

  void SetShownLineCount(int n, int* outWidth = nullptr, int* outHeight = nullptr);
  void GrowShownLines() { SetShownLineCount(shownLines_ + 3); }
  void SetPositionAndLines(int x, int y, int n);
  void UpdateHeight();
  void ShowFrame();
  void HideFrame();
  void SetBackgroundAlpha(float alpha);
  void CycleBackgroundAlpha();
  void ShowAllTypes();
  void HideAllTypes();
  void SetTypeShown(int type, bool shown);
  bool IsTypeShown(int type) const;
  void ToggleModeMenu();
  bool IsModeMenuOpen() const { return modeMenuOpen_; }
  bool IsSettingsMenuOpen() const { return settingsMenuOpen_; }
  int ClampScrollIndex(int index) const;
  void SetScrollIndex(int index) { scrollIndex_ = ClampScrollIndex(index); }
  void UpdateScrollThumb();

  // ---- Tabs, settings, styles and filter words ------------------------------------
  void LoadChatSettings();
  void SaveChatSettings();
  void LoadChatTabs();
  void SaveChatTabs();
  void SelectTab(int index);
  void OpenTabDialog(int index);
  void ApplyTabDialog();
  void CloseTabDialog();
  void DeleteEditedTab();
  void RestoreDefaultTabs();
  void LoadChatStyles();
  void SetFilterWords(const std::string& commandLine);
  void ClearFilterWords() { filterWords_.clear(); }
  bool PassesTabFilter(const ChatLine& line) const;
  const std::vector<ChatTab>& Tabs() const { return tabs_; }
  int ActiveTab() const { return activeTab_; }
  bool IsTabDialogOpen() const { return tabDialogOpen_; }
  int EditedTab() const { return editedTab_; }
  uint32_t WorkingMask() const { return workingMask_; }
  void SetWorkingMask(uint32_t mask) { workingMask_ = mask; }
  bool IsTradeOnly() const { return tradeOnly_; }
  CUITextInputBox* TabNameBox() const { return tabNameBox_.get(); }
  const std::unordered_map<int, ChatStyle>& Styles() const { return styles_; }
  const std::vector<std::string>& FilterWords() const { return filterWords_; }
  int TabX(int index) const;
  int TabWidth(int index) const;

  // ---- Window slots ------------------------------------------------------------
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.1f; }
  float GetKeyEventOrder() override { return 8.0f; }
  void Rescale(double scaleX, double scaleY) override;
  // The bottom edge Rescale places the window at.
  int RestingY() const;

 private:
  void ResetFields();
  void InsertLine(const std::string& name, const std::string& text, int type, int secondType, const void* itemLink);
  std::unique_ptr<ChatLine> MakeLine(const std::string& name, const std::string& text, int type,
                                     const void* itemLink) const;
  // Appends to a list, first dropping its oldest lines until the line fits.
  void Append(int type, std::unique_ptr<ChatLine> line);
  // Stores one part in its type's list, the all list and the error copy.
  bool StorePart(const std::string& name, const std::string& text, int type, int secondType, const void* itemLink,
                 bool continuation);
  void ForgetLinkCache(const ChatLine& line);
  ChatLineList* List(int type);

  bool RenderLog();
  bool RenderFrame();
  void RenderWideFrame();
  void RenderTabBar();
  void RenderModeMenu();
  void RenderSettingsMenu();
  void RenderTabDialog();
  void RenderChatLine(float x, float y, const ChatLine& line, float alpha, bool highlight);
  bool HandleWideFrameMouse();
  bool HandleTabMouse();
  bool HandleTabDialogMouse();
  bool UpdateClassicMouse();
  void ApplyTabMask(uint32_t mask);

  CNewUIObjManager* manager_ = nullptr;
  ChatLineList lists_[kChatMessageTypeCount];
  uint8_t typeShown_[kChatMessageTypeCount] = {};
  std::vector<std::string> filterWords_;
  int x_ = 0, y_ = 0;
  float slideOffset_ = 0.0f;
  uint32_t slideTick_ = 0;
  int thumbX_ = 0, thumbY_ = 0;
  int width_ = 281, height_ = 0;
  int shownLines_ = 6;
  int shownType_ = 0;
  int scrollIndex_ = -1;
  int grabOffset_ = 0;
  float backgroundAlpha_ = 0.6f;
  int mouseState_ = 0;
  // Where the left press began: a name, tab, menu row or dialog button
  // clicks on a release over the zone the press began in.
  LeftPressOrigin press_;
  uint8_t frameShown_ = 0;
  bool logShown_ = true;
  bool hovered_ = false;
  int hoveredLine_ = 0;
  bool drawingSystemBox_ = false;
  std::unordered_map<int, ChatStyle> styles_;
  std::vector<ChatTab> tabs_;
  int activeTab_ = 0;
  bool tabDialogOpen_ = false;
  int editedTab_ = -1;
  uint32_t workingMask_ = 0;
  std::unique_ptr<CUITextInputBox> tabNameBox_;
  bool tradeOnly_ = false;
  bool modeMenuOpen_ = false, settingsMenuOpen_ = false;
  float panelAlpha_ = 0.45f;
  bool resizing_ = false;
  int dragStartY_ = 0, dragStartLines_ = 0;
  // Held apart so the users of the window need not see the item record.
  std::unique_ptr<assets::ITEM> linkItem_;
  uint32_t linkLineId_ = 0;
  bool linkValid_ = false;
  bool texturesLoaded_ = false;
};

// The colour (0xAABBGGRR) a line of the message type is drawn in when no
// style of chatting.json gives one.
uint32_t ChatLogLineColor(int type);

// The chat log window of the window system.
CNewUIChatLogWindow* GetChatLogWindow();

}  // namespace qx::ui
