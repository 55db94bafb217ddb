/*
 * Mirrors the chat log window into an HTML document, once per call of UpdateChatDocument. Clicks
 * and document events only store requests; RunQueuedActions carries them out at the start of the
 * next update, so the model built right after shows their result. BuildModel also makes a
 * signature, and an open document gets the model only when that text changed. The scroll state
 * (atBottom_, pinFrames_, markerOn_) passes from one update to the next, so the order of the steps
 * matters.
 */
#include "html/ChatPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "app/Preferences.h"
#include "assets/InventoryItem.h"
#include "html/ChatLineEntries.h"
#include "html/PixelLength.h"
#include "html/RmlUtf8.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatNeighbours.h"

namespace qxrml {

namespace {

using qx::client::SelectLanguageText;
using qx::ui::ChatLine;
using qx::ui::ChatLineList;
using qx::ui::CNewUIChatLogWindow;

constexpr int kChatClickSound = 25;
// Number of updates in a row that scroll the log to its end after something asked for it.
constexpr int kChatPinFrames = 3;
constexpr int kChatPlacementFrames = 4;
constexpr const char* kChatLogElement = "chat_log";
constexpr const char* kChatLogWrap = "chat_log_wrap";
constexpr const char* kChatMenuPanel = "chat_name_menu_panel";
constexpr const char* kChatIgnorePanel = "chat_ignore_panel";
const std::vector<std::string> kChatEvents = {"SelectTab", "OpenTabMenu", "PickMode", "PickWhisper", "Dismiss"};

bool StartsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }


// The line of the id in the list, newest first; null when none.
const ChatLine* FindLine(const ChatLineList* list, uint32_t id) {
  if (list == nullptr) return nullptr;
  for (auto it = list->rbegin(); it != list->rend(); ++it)
    if ((*it)->id == id) return &**it;
  return nullptr;
}

// Without arguments the result is -1, which RunQueuedActions takes as no request.
int TabIndex(const std::vector<Data>& arguments) { return arguments.empty() ? -1 : arguments[0].AsInt(); }

}  // namespace

void ChatPanel::OnClick(const std::string& id, const std::string& name, int button) {
  if (button == 1) {
    if (name.empty()) return;
    // The name is kept with the mouse position of the click, so the menu opens there even if the
    // mouse has moved by the next update.
    clickedName_ = name;
    services_.mousePixels(clickX_, clickY_);
    return;
  }
  if (button != 0) return;
  // The menu's containers share the prefixes of its entries, so they are excluded by name; a click
  // on them is no action.
  if ((StartsWith(id, "chat_name_") || StartsWith(id, "chat_ignore_")) && id != kChatMenuPanel &&
      id != kChatIgnorePanel && id != "chat_name_menu" && id != "chat_ignore_confirm") {
    pendingAction_ = id;
  } else if (id == "chat_tab_add") {
    newTab_ = true;
  } else if (id == "chat_settings") {
    settings_ = true;
  } else if (id == "chat_new_messages") {
    jump_ = true;
  }
}

void ChatPanel::OnEvent(const std::string& event, const std::vector<Data>& arguments, bool rightButtonDown) {
  if (arguments.empty()) return;
  if (event == "SelectTab") pendingTabSelect_ = TabIndex(arguments);
  if (event == "OpenTabMenu" && rightButtonDown) pendingTabMenu_ = TabIndex(arguments);
}

void ChatPanel::CloseChatNameMenu() {
  clickedName_.clear();
  menuName_.clear();
  ignoreName_.clear();
  pendingAction_.clear();
}

void ChatPanel::CloseNameMenuOnRelease(bool overDocument, bool released) {
  // A click or action still waiting keeps the menu, because CloseChatNameMenu would erase it
  // before RunQueuedActions could see it.
  if (!released || !IsChatNameMenuPending() || !clickedName_.empty() || !pendingAction_.empty()) return;
  if (overDocument && (calls_.IsElementHovered(kChatDocument, kChatMenuPanel) ||
                       calls_.IsElementHovered(kChatDocument, kChatIgnorePanel)))
    return;
  CloseChatNameMenu();
}

bool ChatPanel::IsHeroName(const std::string& name) const {
  const std::string hero = services_.heroName();
  // An empty hero name matches nobody.
  return !hero.empty() && strcasecmp(hero.c_str(), name.c_str()) == 0;
}

void ChatPanel::RunQueuedActions(CNewUIChatLogWindow& window) {
  const int tabs = static_cast<int>(window.Tabs().size());
  // The index is checked here and not at the click, since the tabs can change in between. The
  // request is dropped afterwards even when it did not fit.
  if (pendingTabSelect_ >= 0 && pendingTabSelect_ < tabs && pendingTabSelect_ != window.ActiveTab()) {
    window.SelectTab(pendingTabSelect_);
    services_.playSound(kChatClickSound);
    pinFrames_ = kChatPinFrames;
  }
  pendingTabSelect_ = -1;
  if (pendingTabMenu_ >= 0 && pendingTabMenu_ < tabs) window.OpenTabDialog(pendingTabMenu_);
  pendingTabMenu_ = -1;
  // -1 stands for a tab that does not exist yet.
  if (newTab_) window.OpenTabDialog(-1);
  if (settings_) {
    if (window.IsModeMenuOpen()) window.ToggleModeMenu();
    services_.playSound(kChatClickSound);
  }
  if (jump_) pinFrames_ = kChatPinFrames;
  newTab_ = settings_ = jump_ = false;
  if (!clickedName_.empty()) {
    // The document delivers UTF-8; menuName_ and ignoreName_ hold the client's code page, and
    // BuildModel converts them back for display.
    menuName_ = ConvertUtf8ToAnsi(clickedName_);
    clickedName_.clear();
    // A click on another name also discards an open ignore question.
    ignoreName_.clear();
    menuX_ = static_cast<int>(clickX_);
    menuY_ = static_cast<int>(clickY_);
    placementFrames_ = kChatPlacementFrames;
    services_.playSound(kChatClickSound);
  }
  if (pendingAction_.empty()) return;
  const std::string action = std::move(pendingAction_);
  // A moved-from string has no specified content, so it is emptied explicitly; otherwise the
  // action could run again.
  pendingAction_.clear();
  const std::string name = menuName_;
  // Ignoring takes two steps: "chat_ignore" entries answer the question that "chat_name_ignore"
  // raises below by moving the name to ignoreName_.
  if (action == "chat_ignore_yes") {
    if (!ignoreName_.empty()) services_.ignore(ignoreName_);
    ignoreName_.clear();
  } else if (action == "chat_ignore_no") {
    ignoreName_.clear();
  } else if (!name.empty()) {
    menuName_.clear();
    // For the hero's own name the menu just closes.
    if (!IsHeroName(name)) {
      if (action == "chat_name_whisper") services_.whisper(name);
      if (action == "chat_name_party") services_.invite(name);
      if (action == "chat_name_overview") services_.overview(name);
      if (action == "chat_name_ignore") {
        ignoreName_ = name;
        placementFrames_ = kChatPlacementFrames;
      }
    }
  }
  services_.playSound(kChatClickSound);
}

Data ChatPanel::BuildModel(CNewUIChatLogWindow& window, std::string& signature) {
  Data data;
  data.MakeObject();
  signature.clear();
  signature.reserve(1024);
  const qx::ui::CNewUIChatInputBox* input = services_.inputBox();
  // System lines get their own area only if the input box asks for it and the window is not
  // already showing type 3.
  const bool separate = input != nullptr && input->IsSystemLogSeparate() && !window.IsTypeShown(3);
  const int active = window.ActiveTab();
  const bool validTab = active >= 0 && active < static_cast<int>(window.Tabs().size());
  // Bit 4 of the tab's mask stands for error lines: a mask of 0x10 shows them, 0x0F hides them.
  // Without a valid tab only separate can hide them.
  const bool errorsHidden = separate || (validTab && ((window.Tabs()[static_cast<size_t>(active)].mask >> 4) & 1u) == 0);
  std::vector<const ChatLine*> shown;
  if (const ChatLineList* list = window.GetMessageList(window.GetShownType())) {
    // Walks from the newest line back, so the limit cuts off the oldest. Only accepted lines count
    // toward it, and shown.front() is the newest.
    for (auto it = list->rbegin(); it != list->rend() && shown.size() < kChatPanelLines; ++it) {
      const ChatLine& line = **it;
      if (line.text.empty()) continue;
      // Error and system lines follow their own rules and never reach the tab filter.
      if (line.type == qx::ui::TYPE_ERROR_MESSAGE) {
        if (errorsHidden) continue;
      } else if (line.type == qx::ui::TYPE_SYSTEM_MESSAGE) {
        if (separate || !window.IsTypeShown(3)) continue;
      } else if (!window.PassesTabFilter(line)) {
        continue;
      }
      if (input != nullptr && !line.name.empty() && input->IsBlockedName(line.name)) continue;
      shown.push_back(&line);
    }
  }
  const uint32_t now = services_.now();
  Data& log = data["VisibleLog"];
  log.MakeArray();
  // Reversed again, so the document lists the oldest line first.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    BuildChatLineData(log.Append(), **it, now - (*it)->created < kChatFreshMs);
    // Only the id goes in, so a line that merely stops being fresh does not cause a new push.
    signature += std::to_string((*it)->id) + ",";
  }
  // The marker stays until the log is at its end again.
  if (!shown.empty() && shown.front()->id != newestId_) {
    // atBottom_ still holds the answer of the previous update. A newestId_ of 0 means nothing was
    // shown before, so the first fill raises no marker.
    if (newestId_ != 0 && !atBottom_) markerOn_ = true;
    newestId_ = shown.front()->id;
  }
  if (atBottom_ || pinFrames_ > 0) markerOn_ = false;
  Data& system = data["VisibleSystemLog"];
  system.MakeArray();
  if (separate) {
    if (const ChatLineList* list = window.GetMessageList(qx::ui::TYPE_SYSTEM_MESSAGE)) {
      // The test keeps the unsigned subtraction from wrapping on a short list. Empty lines are
      // skipped after this cut, so fewer than the limit may appear.
      const size_t from = list->size() > kChatPanelSystemLines ? list->size() - kChatPanelSystemLines : 0;
      for (size_t i = from; i < list->size(); ++i) {
        const ChatLine& line = *(*list)[i];
        if (line.text.empty()) continue;
        BuildChatLineData(system.Append(), line, false);
        signature += "s" + std::to_string(line.id) + ",";
      }
    }
  }
  Data& tabs = data["Tabs"];
  tabs.MakeArray();
  for (size_t i = 0; i < window.Tabs().size(); ++i) {
    Data& tab = tabs.Append();
    tab["Index"] = static_cast<int>(i);
    tab["Name"] = EnsureUtf8(window.Tabs()[i].name.c_str());
    tab["Selected"] = static_cast<int>(i) == active;
    tab["Unavailable"] = false;
    // The star makes a mere change of tab visible in the signature: tabs "All" and "PM" with the
    // first active give "tAll*,tPM,".
    signature += "t" + window.Tabs()[i].name + (static_cast<int>(i) == active ? "*" : "") + ",";
  }
  data["NewMessagesVisible"] = markerOn_;
  data["NewMessagesText"] = SelectLanguageText("Novas mensagens", "New messages", "Nuevos mensajes");
  data["Locked"] = true;
  data["Extensible"] = true;
  for (const char* key : {"TabTipVisible", "InputVisible", "ModeMenuVisible", "WhisperMode", "WhisperEmptyNames",
                          "HasMode", "MenuVisible", "MenuCanDelete"})
    data[key] = false;
  for (const char* key :
       {"TabTip", "Whisper", "Mode", "ModeStyle", "Text", "MenuSettingTitle", "MenuClearTitle", "MenuDeleteTitle"})
    data[key] = "";
  data["Modes"].MakeArray();
  data["WhisperNames"].MakeArray();
  data["NameMenuVisible"] = !menuName_.empty();
  data["NameMenuTitle"] = EnsureUtf8(menuName_.c_str());
  // The menu also opens on the hero's own name, but offers no action there.
  data["NameMenuCanAct"] = !menuName_.empty() && !IsHeroName(menuName_);
  data["IgnoreConfirmVisible"] = !ignoreName_.empty();
  data["IgnoreConfirmText"] = EnsureUtf8(ignoreName_.c_str());
  signature += "|m" + menuName_ + "|i" + ignoreName_ + (markerOn_ ? "N" : "");
  return data;
}

void ChatPanel::ApplyChrome(CNewUIChatLogWindow& window) {
  calls_.SetElementClass(kChatDocument, kChatLogWrap, "tabs-pin", true);
  calls_.SetElementClass(kChatDocument, kChatLogWrap, "chrome-on", calls_.IsElementHovered(kChatDocument, kChatLogWrap));
  // Rounded to the nearest step: an alpha of 0.5 gives 128 and the colour "#00000080".
  const int alpha = std::clamp(static_cast<int>(window.GetPanelAlpha() * 255.0f + 0.5f), 0, 255);
  char background[16];
  std::snprintf(background, sizeof background, "#000000%02x", alpha);
  // The calls are saved while the colour stays the same; opening the document clears
  // backgroundText_ so that a new one is coloured.
  if (background == backgroundText_) return;
  backgroundText_ = background;
  calls_.SetElementProperty(kChatDocument, "chat_log_bg", "background-color", background);
  calls_.SetElementProperty(kChatDocument, "chat_tab_bar", "background-color", background);
}

void ChatPanel::ApplyLayout(CNewUIChatLogWindow& window) {
  // A negative fontSize_ means the settings have not been read; after this it is 22 or within 13
  // to 31, so they are not read on each update.
  if (fontSize_ < 0) {
    int user = 0;
    services_.fontSettings(user, sizeBonus_);
    fontSize_ = user <= 0 ? 22 : std::clamp(user, 13, 31);
  }
  float sx = 1, sy = 1;
  services_.scale(sx, sy);
  int windowW = 0, windowH = 0;
  services_.windowPixels(windowW, windowH);
  const int left = static_cast<int>(sx * static_cast<float>(window.X()));
  // Measured up from the window's lower edge: with 960 pixels, sy = 2 and Y = 400 it is 960 - 2 *
  // 421 = 118.
  const int bottom = static_cast<int>(static_cast<float>(windowH) - sy * static_cast<float>(window.Y() + 21));
  const int width = static_cast<int>(sx * static_cast<float>(window.Width()));
  const int logHeight = static_cast<int>(sy * static_cast<float>(window.Height() + 5));
  const int tabBar = static_cast<int>(sy * 18.0f);
  const float m = std::max(sy, 0.1f) / 1.6f;
  // With sy = 1.6, no bonus and size 22, m is 1 and the font 18. The tab bar is then 28 pixels
  // high, the tab font 13 and the system log 144.
  const int u = static_cast<int>(m * static_cast<float>(sizeBonus_ + fontSize_) * 0.8181818f + 0.5f);
  int font = std::clamp(u, 10, 48);
  // Anything below 10 becomes 9, not the 10 of the clamp: 7 gives 9.
  if (u < 10) font = 9;
  int tabFont = std::min(static_cast<int>(static_cast<float>(font) * 0.7222222f + 0.5f),
                         static_cast<int>(static_cast<float>(tabBar) / 2.15f));
  if (tabFont < 10) tabFont = 9;
  const int systemHeight = std::max(static_cast<int>(m * 144.0f + 0.5f), 5 * font + 8);
  char text[128];
  std::snprintf(text, sizeof text, "%d|%d|%d|%d|%d|%d|%d|%d", left, bottom, width, logHeight, tabBar, font, tabFont,
                systemHeight);
  // The properties below are set only when one of the eight numbers changed.
  if (text == layoutSignature_) return;
  layoutSignature_ = text;
  const auto set = [this](const char* id, const char* property, const std::string& value) {
    calls_.SetElementProperty(kChatDocument, id, property, value);
  };
  set("chat_root", "left", Px(left));
  set("chat_root", "bottom", Px(bottom));
  set("chat_root", "width", Px(width));
  set(kChatLogWrap, "width", Px(width));
  set("chat_system_wrap", "width", Px(width));
  set("chat_log_stack", "height", Px(logHeight));
  set("chat_tab_bar", "height", Px(tabBar));
  set("chat_tab_bar", "min-height", Px(tabBar));
  set("chat_system_wrap", "bottom", Px(tabBar + logHeight + 6));
  set("chat_system_stack", "height", Px(systemHeight));
  for (const char* id : {kChatLogElement, "chat_system_log", "chat_tab_bar"}) set(id, "font-family", "Corvane Fine");
  set(kChatLogElement, "font-size", Px(font));
  set("chat_system_log", "font-size", Px(font));
  set("chat_tab_bar", "font-size", Px(tabFont));
  // A new size moves the end of the log, so it is scrolled there again, starting with the next
  // update.
  pinFrames_ = kChatPinFrames;
}

void ChatPanel::PlaceNameMenu(CNewUIChatLogWindow& window) {
  // The position is set for a few updates after opening, then left alone. It is repeated because
  // the element's size may not be known on the first one.
  if (placementFrames_ <= 0 || (menuName_.empty() && ignoreName_.empty())) return;
  --placementFrames_;
  const bool ignore = !ignoreName_.empty();
  float w = 0, h = 0;
  calls_.GetElementSize(kChatDocument, ignore ? kChatIgnorePanel : kChatMenuPanel, w, h);
  int windowW = 0, windowH = 0;
  services_.windowPixels(windowW, windowH);
  // Until a real size is measured, 200 by 190 pixels at a window height of 960 is assumed, in
  // proportion: 100 by 95 at 480.
  if (w < 8 || h < 8) {
    w = 200.0f * static_cast<float>(windowH) / 960.0f;
    h = 190.0f * static_cast<float>(windowH) / 960.0f;
  }
  int top = menuY_ - static_cast<int>(h) - 8;
  // Goes below the click when less than 4 pixels would remain above: a click at 200 with a height
  // of 190 gives -2, so top becomes 208.
  if (menuY_ - static_cast<int>(h) - 12 < 0) top = menuY_ + 8;
  int left = menuX_ + 8;
  if (left + static_cast<int>(w) > windowW - 4) left = windowW - static_cast<int>(w) - 4;
  // Applied after the right edge, so a menu too wide for the window keeps its left side in view.
  left = std::max(left, 4);
  float sx = 1, sy = 1;
  services_.scale(sx, sy);
  const char* id = ignore ? "chat_ignore_confirm" : "chat_name_menu";
  // Both offsets count from the lines where ApplyLayout puts the left and bottom edges of
  // "chat_root".
  calls_.SetElementProperty(kChatDocument, id, "left", Px(left - static_cast<int>(sx * static_cast<float>(window.X()))));
  calls_.SetElementProperty(kChatDocument, id, "top",
                            Px(top - static_cast<int>(sy * static_cast<float>(window.Y() + 21))));
}

void ChatPanel::UpdateChatDocument(CNewUIChatLogWindow& window) {
  RunQueuedActions(window);
  std::string signature;
  const Data model = BuildModel(window, signature);
  if (calls_.IsDocumentVisible(kChatDocument) && open_) {
    if (signature != lastSignature_) {
      // Must be asked before the model is pushed: new lines lengthen the log, and the old position
      // would no longer be its end. A reader who has scrolled up is not pulled down.
      atBottom_ = calls_.IsScrolledToBottom(kChatDocument, kChatLogElement);
      calls_.UpdateModel(kChatModel, model);
      lastSignature_ = signature;
      if (atBottom_) pinFrames_ = kChatPinFrames;
    } else {
      // Asked without a change too, so the new-messages marker goes once the reader reaches the
      // end.
      atBottom_ = calls_.IsScrolledToBottom(kChatDocument, kChatLogElement);
    }
  } else {
    // When opening fails nothing below runs, and the next update tries again.
    if (!calls_.OpenDocumentWithEvents(kChatDocument, kChatModel, model, kChatEvents,
                                       [this](const std::string& event, const std::vector<Data>& arguments) {
                                         OnEvent(event, arguments, services_.rightButtonDown && services_.rightButtonDown());
                                       }))
      return;
    calls_.ShowDocument(kChatDocument, true);
    for (const char* panel : {kChatMenuPanel, kChatIgnorePanel}) {
      calls_.SetElementAttribute(kChatDocument, panel, "chat-menu", "1");
      calls_.SetElementProperty(kChatDocument, panel, "background-color", "#05060af2");
    }
    calls_.SetClickHandler(kChatDocument, "chat-name",
                           [this](const std::string& id, const std::string& value, int button) {
                             OnClick(id, value, button);
                           });
    lastSignature_ = signature;
    // Emptied so that ApplyChrome and ApplyLayout set all their properties on the newly opened
    // document.
    backgroundText_.clear();
    layoutSignature_.clear();
    pinFrames_ = kChatPinFrames;
  }
  if (pinFrames_ > 0) {
    calls_.ScrollToBottom(kChatDocument, kChatLogElement);
    --pinFrames_;
  }
  ApplyChrome(window);
  ApplyLayout(window);
  const int hidden = services_.inputShown() ? 0 : 1;
  if (hidden != inputHidden_) {
    calls_.SetElementClass(kChatDocument, "chat_root", "idle-text", hidden != 0);
    // -1 means the state was never applied, so the first time does not scroll. Hiding the input
    // always scrolls to the end; showing it does so only if the log was there.
    if (inputHidden_ != -1 && (atBottom_ || hidden != 0)) pinFrames_ = kChatPinFrames;
    inputHidden_ = hidden;
  }
  PlaceNameMenu(window);
  ShowHoveredItemTooltip(window);
  open_ = true;
  // Renewed on each completed update, so ClosePanelsOnUiReload notices a reload that came after
  // it.
  reloadCount_ = calls_.GetUiReloadCount();
}

void ChatPanel::ShowHoveredItemTooltip(CNewUIChatLogWindow& window) {
  const std::string key = calls_.GetHoverAttribute(kChatDocument, "item-key");
  if (key.empty() || !services_.parseItem || !services_.drawItemTooltip) return;
  char* end = nullptr;
  const unsigned long id = std::strtoul(key.c_str(), &end, 10);
  // Only a whole decimal number that fits a line id is accepted; "12x" is refused.
  if (end == key.c_str() || *end != '\0' || id > 0xFFFFFFFFul) return;
  const ChatLine* line = FindLine(window.GetMessageList(window.GetShownType()), static_cast<uint32_t>(id));
  // The hovered line may have left the list of the shown type, so the list of all messages is
  // tried next.
  if (line == nullptr) line = FindLine(window.GetMessageList(qx::ui::TYPE_ALL_MESSAGE), static_cast<uint32_t>(id));
  if (line == nullptr) return;
  if (line->hasItemLink == 0) {
    // A line another player's item announcement colours: the announcement's
    // board shows that item's tooltip (and takes Shift and a click).
    const qx::ui::ChatNeighbourHooks& hooks = qx::ui::GetChatNeighbourHooks();
    if (!line->name.empty() && hooks.itemLinkHover) hooks.itemLinkHover(line->name, line->text);
    return;
  }
  qx::assets::ITEM item;
  if (!services_.parseItem(line->itemLink.data(), item)) return;
  int mx = 0, my = 0;
  services_.mouseUnits(mx, my);
  // The tooltip starts at least 85 units right of the chat window: with the mouse at 100 and the
  // window from 0 to 300, x is max(210, 385) = 385.
  services_.drawItemTooltip(std::max(mx + 110, window.X() + window.Width() + 85), my - 120, item);
}

void ChatPanel::ClosePanelsOnUiReload() {
  if (!open_ || calls_.GetUiReloadCount() == reloadCount_) return;
  calls_.ShowDocument(kChatDocument, false);
  // With open_ false the next update opens the document anew and sets up its handlers and
  // properties again.
  open_ = false;
  CloseChatNameMenu();
}

}  // namespace qxrml
