/*
 * Runs the mixing NPCs' menus from one table, where a row holds a menu's size, texts, buttons and
 * close behaviour. LayOutMixMenuBox stores the menu in the box, registers the callbacks and places
 * the buttons; from then on the drawing and click code finds its row through that stored menu. A
 * left click becomes the hit button's event, and that event's callback looks the button up in the
 * row, carries out its action and posts the box's close. The menu must be set before anything else
 * is asked of the box, since the button count and events depend on it.
 */
#include "ui/mix/MixMenuMsgBoxes.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/npc/PetRecovery.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

constexpr int kMixMenuSound = 25;
constexpr int32_t kMixMenuButtonImage = 31334, kMixMenuCloseImage = 31335;
constexpr int kMixMenuCloseCaption = 1002;
constexpr uint32_t kMixMenuWhite = 0xFFFFFFFFu;

// What a menu button does: a mix type (with or without the mix window), a
// lucky-item mode and its window, the pet recovery box or a pet's recovery,
// or another window.
enum class MixMenuAction {
  // Only stores the mix type; unlike kMixWindowType it opens no window.
  kChaosMixType,
  kMixWindowType,
  kLuckyMode,
  kRaiseTrainerRecover,
  kPetRecover,
  kShowWindow,
  kShowWindowAfterClose
};
// What the close button does.
enum class MixMenuClose { kResetChaosMix, kMixExit, kCloseWindow };

// A text of 0 marks an unused entry. y counts from the top of the box, and withName passes the
// hero's name into the text as its argument.
struct MixMenuLine {
  int text = 0;
  int y = 0;
  bool withName = false;
};
// A caption of 0 marks an unused entry. Used entries must come first without gaps, because the
// count of captions also serves as the index limit and as the place of the close button.
struct MixMenuButtonRow {
  int caption = 0;
  int y = 0;
  uint32_t event = 0;
  MixMenuAction action = MixMenuAction::kChaosMixType;
  int value = 0;  // the mix type, lucky-item mode, pet kind or window
};
struct MixMenuRow {
  MixMenu menu;
  int height;
  int frameRows;
  int title;
  uint32_t titleColour;  // 0xAABBGGRR
  MixMenuClose close;
  std::array<MixMenuLine, 6> lines;
  std::array<MixMenuButtonRow, kMixMenuMaxButtons> buttons;
};

// The height follows the frame's rows, 117 plus 15 for each: 7 rows give 222, and the 312 of the
// chaos menu is the same sum for 13. Change height and frameRows together.
constexpr int kSmallMenuHeight = 117 + 15 * 7;
constexpr unsigned kLuckyCoinRegisterWindowId = 60, kLuckyCoinExchangeWindowId = 61;
constexpr MixMenuAction kChaosType = MixMenuAction::kChaosMixType, kMixType = MixMenuAction::kMixWindowType,
                        kLucky = MixMenuAction::kLuckyMode;
// A new menu needs a row here and a case in RaiseMixMenuBox, and its button events need entries in
// kMixMenuEventCallbacks. The first row also stands in for a menu that is not found.
constexpr MixMenuRow kMixMenuRows[] = {
    {MixMenu::kChaosMix, 312, 13, 734, 0xFF0080FFu, MixMenuClose::kResetChaosMix,
     {{{872, 40, false}, {873, 55, true}, {1680, 70, true}, {870, 125, true}, {871, 140, true}, {2194, 210, true}}},
     {{{735, 85, 0x0F15, kChaosType, 0}, {736, 155, 0x0F16, kChaosType, 1}, {2193, 225, 0x0F17, kChaosType, 2}}}},
    {MixMenu::kSeedMaster, kSmallMenuHeight, 7, 2666, kMixMenuWhite, MixMenuClose::kMixExit,
     {{{2667, 43, false}, {2668, 61, false}}},
     {{{2664, 85, 0x0F27, kMixType, 10}, {2665, 120, 0x0F28, kMixType, 11}}}},
    {MixMenu::kSeedInvestigator, kSmallMenuHeight, 7, 2671, kMixMenuWhite, MixMenuClose::kMixExit,
     {{{2672, 43, false}, {2673, 61, false}}},
     {{{2669, 85, 0x0F29, kMixType, 12}, {2670, 120, 0x0F2A, kMixType, 13}}}},
    {MixMenu::kLuckyTrade, kSmallMenuHeight, 7, 3290, kMixMenuWhite, MixMenuClose::kMixExit,
     {{{3287, 43, false}}},
     {{{3288, 85, 0x0F2F, kLucky, 1}, {3289, 120, 0x0F30, kLucky, 2}}}},
    {MixMenu::kTrainer, kSmallMenuHeight, 7, 1227, kMixMenuWhite, MixMenuClose::kCloseWindow,
     {{{1202, 43, false}, {1203, 61, true}}},
     {{{1204, 85, 0x0F18, MixMenuAction::kRaiseTrainerRecover, 0}, {1205, 120, 0x0F19, kMixType, 4}}}},
    // The lower button (the mount's) comes first in the click order.
    {MixMenu::kTrainerRecover, kSmallMenuHeight, 7, 1227, kMixMenuWhite, MixMenuClose::kCloseWindow,
     {{{1228, 43, false}}},
     {{{1214, 115, 0x0F1A, MixMenuAction::kPetRecover, kPetRecoverMount},
       {1187, 65, 0x0F1B, MixMenuAction::kPetRecover, kPetRecoverPet}}}},
    {MixMenu::kDelgardo, kSmallMenuHeight, 7, 1890, kMixMenuWhite, MixMenuClose::kMixExit,
     {{{1932, 48, false}, {1933, 60, false}, {1934, 72, false}}},
     {{{1891, 85, 0x0F2C, MixMenuAction::kShowWindow, static_cast<int>(kLuckyCoinRegisterWindowId)},
       {1892, 120, 0x0F2D, MixMenuAction::kShowWindowAfterClose, static_cast<int>(kLuckyCoinExchangeWindowId)}}}},
};
// The pet status lines of the recovery box: kind, y offset.
constexpr std::pair<int, int> kPetStatusLines[] = {{kPetRecoverPet, 100}, {kPetRecoverMount, 150}};
constexpr uint32_t kPetStatusColour = 0xFF92C0CEu;  // 206, 192, 146

const MixMenuRow& RowOf(MixMenu menu) {
  for (const MixMenuRow& row : kMixMenuRows)
    if (row.menu == menu) return row;
  return kMixMenuRows[0];
}

// Without character data the name is empty and the texts are still drawn.
std::string MixHeroName() {
  return assets::CharacterAttr != nullptr ? std::string(assets::CharacterAttr->name) : std::string();
}

// Unused entries are skipped by caption. Null means the event does not belong to this menu.
const MixMenuButtonRow* FindButton(const MixMenuRow& row, uint32_t event) {
  for (const MixMenuButtonRow& button : row.buttons)
    if (button.caption != 0 && button.event == event) return &button;
  return nullptr;
}

// The common end of a choice: the click sound, then a close message for the given box.
int CloseMixMenu(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kMixMenuSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

int MixMenuOnClick(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CMixMenuMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  // The limit is inclusive because the close button sits right after the menu buttons. The first
  // hit wins, so the order of a row's buttons is the click order.
  for (int i = 0; i <= box->MenuButtonCount(); ++i) {
    if (!box->GetButton(i).IsMouseIn()) continue;
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, box->ButtonEvent(i));
    return kMsgBoxHandled;
  }
  // A click beside the buttons is left for further handling.
  return kMsgBoxGoOn;
}

int MixMenuOnClose(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CMixMenuMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  switch (RowOf(box->Menu()).close) {
    // The chaos menu is undone on the client alone: the mix state and type are reset and the
    // inventory window hidden. The other two ways of closing send a request to the server instead.
    case MixMenuClose::kResetChaosMix: {
      world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
      mgr.Current().ResetState();
      mgr.SetMixType(0);
      if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMixInventoryWindowId);
      break;
    }
    case MixMenuClose::kMixExit: network::SendRequestMixExit(); break;
    case MixMenuClose::kCloseWindow: network::SendRequestCloseWindow(); break;
  }
  return CloseMixMenu(box);
}

// Each button event has its own callback entry; the box's row says what it does.
template <uint32_t kEvent>
int MixMenuOnEvent(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CMixMenuMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  const MixMenuRow& row = RowOf(box->Menu());
  const MixMenuButtonRow* button = FindButton(row, kEvent);
  // The event is looked up in the menu now shown, so one from another menu's button has no effect
  // here.
  if (button == nullptr) return kMsgBoxGoOn;
  CNewUISystem* system = CNewUISystem::GetInstance();
  ClientLogWrite("[MIX] menu choice %d taken\r\n", button->value);
  switch (button->action) {
    case MixMenuAction::kChaosMixType:
      world::GetMixRecipeMgr().SetMixType(button->value);
      break;
    case MixMenuAction::kMixWindowType:
      // The type is set before the window is shown, so the window opens with the chosen mix
      // already in place.
      world::GetMixRecipeMgr().SetMixType(button->value);
      if (system != nullptr) system->Show(kMixInventoryWindowId);
      break;
    case MixMenuAction::kLuckyMode:
      // The mode goes first for the same reason; without a lucky-item window only this step is
      // skipped.
      if (CNewUILuckyItemWnd* lucky = GetLuckyItemWnd()) lucky->SetMode(button->value);
      if (system != nullptr) system->Show(kLuckyItemWindowId);
      break;
    case MixMenuAction::kRaiseTrainerRecover:
      // The recovery box is raised first, and the close message at the end names the old trainer
      // box, so the new one stays.
      RaiseMixMenuBox(MixMenu::kTrainerRecover);
      break;
    case MixMenuAction::kPetRecover:
      // The recovery is requested before the talk with the NPC is closed.
      RequestPetRecover(button->value);
      network::SendRequestCloseWindow();
      break;
    case MixMenuAction::kShowWindow:
      if (system != nullptr) system->Show(static_cast<unsigned>(button->value));
      break;
    case MixMenuAction::kShowWindowAfterClose:
      // The box goes first and without the click.
      CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
      if (system != nullptr) system->Show(static_cast<unsigned>(button->value));
      // Returning here skips CloseMixMenu, which would play the sound and post a second close.
      return kMsgBoxHandled;
  }
  return CloseMixMenu(box);
}

using MixMenuCallback = int (*)(CNewUIMessageBoxBase*, const sprig::xstreambuf*);
struct MixMenuEventCallback {
  uint32_t event;
  MixMenuCallback callback;
};
// A callback is not told which event called it, so the event is built in as the template argument.
// Both numbers of an entry must therefore be the same. An event without an entry gets no callback
// from LayOutMixMenuBox, and its button would do nothing.
constexpr MixMenuEventCallback kMixMenuEventCallbacks[] = {
    {0x0F15, MixMenuOnEvent<0x0F15>}, {0x0F16, MixMenuOnEvent<0x0F16>}, {0x0F17, MixMenuOnEvent<0x0F17>},
    {0x0F27, MixMenuOnEvent<0x0F27>}, {0x0F28, MixMenuOnEvent<0x0F28>}, {0x0F29, MixMenuOnEvent<0x0F29>},
    {0x0F2A, MixMenuOnEvent<0x0F2A>}, {0x0F2F, MixMenuOnEvent<0x0F2F>}, {0x0F30, MixMenuOnEvent<0x0F30>},
    {0x0F18, MixMenuOnEvent<0x0F18>}, {0x0F19, MixMenuOnEvent<0x0F19>}, {0x0F1A, MixMenuOnEvent<0x0F1A>},
    {0x0F1B, MixMenuOnEvent<0x0F1B>}, {0x0F2C, MixMenuOnEvent<0x0F2C>}, {0x0F2D, MixMenuOnEvent<0x0F2D>},
};

MixMenuCallback CallbackOf(uint32_t event) {
  for (const MixMenuEventCallback& entry : kMixMenuEventCallbacks)
    if (entry.event == event) return entry.callback;
  return nullptr;
}

// A point of the box in window pixels, for a person reading the log.
void LogMixMenuPlace(int button, float x, float y) {
  // Box coordinates are scaled to the window and cut to whole pixels: x 320 at a scale of 1.6 is
  // logged as 512.
  ClientLogWrite("[MIX] menu button %d on screen at %d,%d\r\n", button, static_cast<int>(x * client::UiScaleX),
                 static_cast<int>(y * client::UiScaleY));
}

}  // namespace

// Also the index of the close button: 3 in the chaos menu, 2 in the others.
int CMixMenuMsgBox::MenuButtonCount() const {
  int count = 0;
  for (const MixMenuButtonRow& button : RowOf(menu_).buttons)
    if (button.caption != 0) ++count;
  return count;
}

// An index outside the menu buttons yields the close event, which is how the close button gets its
// own without a table entry.
uint32_t CMixMenuMsgBox::ButtonEvent(int index) const {
  const MixMenuRow& row = RowOf(menu_);
  if (index >= 0 && index < MenuButtonCount()) return row.buttons[static_cast<size_t>(index)].event;
  return kMixMenuEventClose;
}

// Centres the button across the box, with top counted from the box's upper edge. In a box at x 205
// and 230 wide, the 128-wide button starts at 205 + 115 - 64 = 256, the compact one of 120 at 260.
void PlaceNpcMenuButton(CNewUIMessageBoxButton& button, const CNewUIMessageBoxBase& box, int top, int caption) {
  const bool compact = IsCompactBoxSkin();
  const float bw = compact ? 120.0f : 128.0f, bh = compact ? 26.0f : 29.0f;
  const float x = static_cast<float>(box.X()), w = static_cast<float>(box.Width());
  const float y = static_cast<float>(box.Y() + top);
  button.SetInfo(kMixMenuButtonImage, x + w / 2 - bw / 2, y, bw, bh, 2, false);
  button.SetCaption(text::GetGlobalText(caption));
}

void PlaceNpcMenuCloseButton(CNewUIMessageBoxButton& button, const CNewUIMessageBoxBase& box) {
  const bool compact = IsCompactBoxSkin();
  const float bh = compact ? 26.0f : 29.0f;
  const float x = static_cast<float>(box.X()), w = static_cast<float>(box.Width());
  // The compact button is 3 lower and 3 shorter, so both skins end on the same line. For a box at
  // y 60 and 222 high, 233 + 29 and 236 + 26 both give 262.
  const float y = static_cast<float>(box.Y() + box.Height() - 49 + (compact ? 3 : 0));
  button.SetInfo(kMixMenuCloseImage, x + w / 2 - 32, y, 64, bh, 3, false);
  button.SetCaption(text::GetGlobalText(kMixMenuCloseCaption));
}

// Reads the box's position and size, so Create has to run before it. The centre of each button is
// logged as the point to click.
void CMixMenuMsgBox::SetButtonInfo() {
  const MixMenuRow& row = RowOf(menu_);
  const int count = MenuButtonCount();
  for (int i = 0; i < count; ++i) {
    const MixMenuButtonRow& b = row.buttons[static_cast<size_t>(i)];
    CNewUIMessageBoxButton& button = buttons_[static_cast<size_t>(i)];
    PlaceNpcMenuButton(button, *this, b.y, b.caption);
    LogMixMenuPlace(i, button.X() + button.Width() / 2, button.Y() + button.Height() / 2);
  }
  CNewUIMessageBoxButton& close = buttons_[static_cast<size_t>(count)];
  PlaceNpcMenuCloseButton(close, *this);
  LogMixMenuPlace(count, close.X() + close.Width() / 2, close.Y() + close.Height() / 2);
}

// The inclusive limit covers the close button; slots beyond it were not placed for this menu and
// are left alone.
bool CMixMenuMsgBox::Update() {
  for (int i = 0; i <= MenuButtonCount(); ++i) buttons_[static_cast<size_t>(i)].Update();
  return true;
}

void CMixMenuMsgBox::RenderTexts() {
  const MixMenuRow& row = RowOf(menu_);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  RenderTextWithColors(text::GetGlobalText(row.title).c_str(), X() + 10, Y() + 10, 210, 0, row.titleColour, 0, 3);
  // The title's bold font would otherwise carry over to the lines below.
  text.SetFont(kKitFontNormal);
  const std::string name = MixHeroName();
  for (const MixMenuLine& line : row.lines) {
    if (line.text == 0) continue;
    const std::string& format = text::GetGlobalText(line.text);
    // Only lines that take the name go through the formatter; the others are shown as stored.
    const std::string shown = line.withName ? text::FormatTextArgs(format, {name}) : format;
    RenderTextWithColors(shown.c_str(), X() + 10, Y() + line.y, 210, 0, kMixMenuWhite, 0, 3);
  }
  // Only the recovery box has pet status lines. They sit just under their buttons: one at 65 ends
  // at 94 with its status at 100, the other at 115 ends at 144 with its status at 150.
  if (menu_ != MixMenu::kTrainerRecover) return;
  // The cost follows the pets' durability on every draw.
  for (const auto& [kind, y] : kPetStatusLines) {
    std::string status;
    GetPetRecoverStatus(kind, status);
    RenderTextWithColors(status.c_str(), X() + 10, Y() + y, 210, 0, kPetStatusColour, 0, 3);
  }
}

// Draws from back to front: frame, texts, then buttons. The blending turned on at the start is
// switched off again for whatever is drawn next, and the log line is written only for the first
// draw.
bool CMixMenuMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, RowOf(menu_).frameRows);
  RenderTexts();
  for (int i = 0; i <= MenuButtonCount(); ++i) buttons_[static_cast<size_t>(i)].Render();
  layer.DisableAlphaBlend();
  if (!drawnOnce_) ClientLogWrite("[MIX] menu %d drawn\r\n", static_cast<int>(menu_));
  drawnOnce_ = true;
  return true;
}

// The order matters: SetMenu picks the row, Create gives the box its place and height, and
// SetButtonInfo then positions the buttons from them. The box is 230 wide from x 205, so its
// middle lies at 320.
bool LayOutMixMenuBox(CMixMenuMsgBox* box, MixMenu menu) {
  if (box == nullptr) return false;
  box->SetMenu(menu);
  const MixMenuRow& row = RowOf(menu);
  box->AddCallback(MixMenuOnClick, kMsgBoxEventLeftClick);
  // Only used entries register a callback, and one whose event is not in the callback table is
  // passed over.
  for (const MixMenuButtonRow& button : row.buttons)
    if (button.caption != 0)
      if (MixMenuCallback callback = CallbackOf(button.event)) box->AddCallback(callback, button.event);
  box->AddCallback(MixMenuOnClose, kMixMenuEventClose);
  box->Create(205, 60, 230, row.height, 3.0f);
  box->SetButtonInfo();
  return true;
}

namespace {

// The menus differ only in their layout type here, so one helper hands CreateMessageBox an empty
// pointer of that type.
template <typename TLayout>
bool RaiseMixMenuLayout() {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace

// The switch has no default, so a value outside the enum falls through to false and raises
// nothing.
bool RaiseMixMenuBox(MixMenu menu) {
  switch (menu) {
    case MixMenu::kChaosMix: return RaiseMixMenuLayout<CChaosMixMenuMsgBoxLayout>();
    case MixMenu::kSeedMaster: return RaiseMixMenuLayout<CSeedMasterMenuMsgBoxLayout>();
    case MixMenu::kSeedInvestigator: return RaiseMixMenuLayout<CSeedInvestigatorMenuMsgBoxLayout>();
    case MixMenu::kLuckyTrade: return RaiseMixMenuLayout<CLuckyTradeMenuMsgBoxLayout>();
    case MixMenu::kTrainer: return RaiseMixMenuLayout<CTrainerMenuMsgBoxLayout>();
    case MixMenu::kTrainerRecover: return RaiseMixMenuLayout<CTrainerRecoverMsgBoxLayout>();
    case MixMenu::kDelgardo: return RaiseMixMenuLayout<CDelgardoMainMenuMsgBoxLayout>();
  }
  return false;
}

}  // namespace qx::ui
