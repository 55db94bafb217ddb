/*
 * Runs both event entry windows from one class, with a constant layout for each supplying the
 * differences. Opening copies the bracket list, finds the hero's bracket and unlocks that button
 * alone; clicking it searches the inventory for a ticket, sends the request or shows a message,
 * and hides the window. Drawing and input work from the brackets saved at opening, so a list that
 * arrives later shows at the next opening. Hero data, inventory, network and sound are reached
 * through a replaceable services object, and brackets through a separately set source.
 */
#include "ui/events/EventEntryWindows.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextWrap.h"
#include "ui/NewUIManager.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/events/EventBracketLabel.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::events {

namespace {

constexpr int kEntryWindowWidth = 190;
constexpr int kEntryWindowHeight = 429;
constexpr int kEntryCloseTipText = 1002;
constexpr int kEntryEscapeSound = 25;
constexpr int32_t kEntryCloseImage = 31378;
constexpr int32_t kEntryLevelImage = 31336;
constexpr int kEntryAboutRows = 7;
constexpr int kEntryAboutRowBytes = 38;
constexpr int kEntryTextCentred = 3;
constexpr int kEntryTitleCentredOnX = 8;
constexpr uint32_t kEntryBoxColour = 0xFFFFFFFFu;

struct EntryTextureFile {
  int32_t index;
  const char* file;
};
// Create loads from this table and the destructor deletes from it, so an image added here is also
// released.
constexpr EntryTextureFile kEntryTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31378, "Interface\\newui_exit_00.tga"},
    {31336, "Interface\\newui_btn_empty_big.tga"},
};

// Both pointers are borrowed: the setters only store the address, so a registered object must
// outlive its use or be replaced with null first.
IEventEntryWindowServices* g_entryServices = nullptr;
IEntryBracketSource* g_bracketSource = nullptr;

// A record counts as unused only when both bounds are -1; one with min 400 and max -1 is still
// drawn.
bool BracketShown(const network::BracketRecord& b) { return b.min != -1 || b.max != -1; }

// The values follow the field order of EventEntryLayout, so a field inserted there shifts
// everything here. The closing 2 is the ticket count and must match the listed tickets, because
// the search stops at it.
const EventEntryLayout kBloodCastleLayout = {
    kBloodCastleEntryWindowId, kBloodCastleEntryButtons, 125, 55, kBloodCastleBracketList, kBloodCastleTitleText,
    kBloodCastleAboutText, kNoEntryTicketText, 4.1f, true,
    {{kBloodCastleTicketType, TicketLevel::kEventLevelPlusOne}, {kBloodCastleAnyTicketType, TicketLevel::kAny}}, 2};
// The ticket order is the search order: the event's own type at level 0, then the same type at the
// event level plus one, and last the type accepted at any level.
const EventEntryLayout kDevilSquareLayout = {
    kDevilSquareEntryWindowId, kDevilSquareEntryButtons, 155, 45, kDevilSquareBracketList, kDevilSquareTitleText,
    kDevilSquareAboutText, kNoDevilSquareTicketText, 4.0f, false,
    {{kDevilSquareTicketType, TicketLevel::kZero},
     {kDevilSquareTicketType, TicketLevel::kEventLevelPlusOne},
     {kDevilSquareAnyTicketType, TicketLevel::kAny}},
    3};

// Turns a ticket rule into the level passed to FindItemIndex. For event level 3 the rules give 0,
// 4 and -1, where -1 matches any level.
int TicketLevelFor(TicketLevel level, int eventLevel) {
  switch (level) {
    case TicketLevel::kZero: return 0;
    case TicketLevel::kEventLevelPlusOne: return eventLevel + 1;
    case TicketLevel::kAny: break;
  }
  return -1;
}

}  // namespace

// ---- Services -----------------------------------------------------------------------------------

int IEventEntryWindowServices::HeroLevel() {
  return assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
}
int IEventEntryWindowServices::HeroResets() {
  return assets::CharacterAttr != nullptr ? assets::CharacterAttr->reset : 0;
}
bool IEventEntryWindowServices::HeroHasSecondEvolution() {
  return world::Hero != nullptr && world::CCharacterManager::HasSecondEvolution(world::Hero->Class);
}
int IEventEntryWindowServices::FindItemIndex(int type, int level) {
  const CNewUIMyInventory* inventory = GetMyInventory();
  // A missing inventory gives the same -1 as a missing item, so the entry attempt ends in the
  // no-ticket message instead of a request.
  return inventory != nullptr ? inventory->FindItemPos(type, level) : -1;
}
void IEventEntryWindowServices::SendCloseWindow() { network::SendRequestCloseWindow(); }
void IEventEntryWindowServices::SendBloodCastleEnter(int eventLevel, int inventoryPosition) {
  network::SendRequestBloodCastleEnter(eventLevel, inventoryPosition);
}
void IEventEntryWindowServices::SendDevilSquareEnter(int eventLevel, int inventoryPosition) {
  network::SendRequestDevilSquareEnter(eventLevel, inventoryPosition);
}
void IEventEntryWindowServices::SendDoppelgangerEnter(int inventoryPosition) {
  network::SendRequestDoppelGangerEnter(inventoryPosition);
}
void IEventEntryWindowServices::SendEmpireGuardianEnter() { network::SendRequestEmpireGuardianEnter(); }
void IEventEntryWindowServices::ShowDoppelgangerBox(const std::string& line) {
  RaiseEventMapBox<CDoppelGangerMsgBoxLayout>({line});
}
int IEventEntryWindowServices::HeroKey() { return world::Hero != nullptr ? world::Hero->Key : -1; }
void IEventEntryWindowServices::ShowMessage(const std::string& line) { CreateCommonMessageBox(line, kEntryBoxColour); }
void IEventEntryWindowServices::HideWindow(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(id);
}
void IEventEntryWindowServices::PlaySound(int id) { audio::PlaySoundEffect(id); }

IEventEntryWindowServices& EventEntryWindowServices() {
  // Built on first use and kept, so callers get a usable object even when nothing was registered.
  static IEventEntryWindowServices defaults;
  return g_entryServices != nullptr ? *g_entryServices : defaults;
}
void SetEventEntryWindowServices(IEventEntryWindowServices* services) { g_entryServices = services; }
bool EventEntryWindowServicesRegistered() { return g_entryServices != nullptr; }

void SetEntryBracketSource(IEntryBracketSource* source) { g_bracketSource = source; }
IEntryBracketSource* EntryBracketSource() { return g_bracketSource; }

// ---- The windows --------------------------------------------------------------------------------

const EventEntryLayout& BloodCastleEntryLayout() { return kBloodCastleLayout; }
const EventEntryLayout& DevilSquareEntryLayout() { return kDevilSquareLayout; }

CNewUIEventEntryWindow::~CNewUIEventEntryWindow() {
  // manager_ is set only by a successful Create, so a window that was never created neither
  // deletes images nor unregisters itself.
  if (manager_ == nullptr) return;
  for (const EntryTextureFile& t : kEntryTextures) assets::DeleteBitmap(t.index);
  manager_->RemoveUIObj(this);
}

int CNewUIEventEntryWindow::Buttons() const {
  // Bounded by the layout and by the records held: 7 buttons with 4 records give 4, and no records
  // give 0. Loops up to this value can therefore index brackets_ without a further check.
  return std::min(layout_.buttons, static_cast<int>(brackets_.size()));
}

bool CNewUIEventEntryWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(layout_.id, this);
  for (const EntryTextureFile& t : kEntryTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  close_.ChangeButtonImgState(true, kEntryCloseImage, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(text::GetGlobalText(kEntryCloseTipText), true);
  // All eight buttons get their image, though a layout with seven never places or draws the last
  // one.
  for (CNewUIButton& level : levels_) level.ChangeButtonImgState(true, kEntryLevelImage, true, false, false, 0, 0, 0, 0);
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIEventEntryWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
  // Rows are 33 apart and buttons 29 high, which leaves a gap of 4. The castle's eighth button
  // starts at 125 + 33 * 7 = 356 and ends at 385, just above the close button at 392.
  for (int i = 0; i < layout_.buttons; ++i)
    LevelButton(i).SetRect(static_cast<float>(x + 6), static_cast<float>(y + layout_.buttonTop + 33 * i), 180, 29);
}

void CNewUIEventEntryWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  // Only x follows the new width; going through SetPos moves the buttons along with the window.
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight), y_);
}

void CNewUIEventEntryWindow::OpeningProcess() {
  RecordWindowStep(layout_.id, true);
  IEventEntryWindowServices& services = EventEntryWindowServices();
  services.SendCloseWindow();
  // Everything is locked again first, because the previous opening may have unlocked a bracket the
  // hero no longer belongs to.
  for (CNewUIButton& level : levels_) {
    level.SetNameColor(kBracketLockedColour);
    level.Lock(true);
  }
  IEntryBracketSource* source = EntryBracketSource();
  brackets_ = source != nullptr ? source->Brackets(layout_.list) : std::vector<network::BracketRecord>{};
  heroBracket_ = source != nullptr ? source->FindHeroBracket(layout_.list, services.HeroLevel(), services.HeroResets(),
                                                             services.HeroHasSecondEvolution())
                                   : -1;
  const std::string title = text::GetGlobalText(layout_.titleText);
  for (int i = 0; i < Buttons(); ++i) {
    LevelButton(i).SetFontCode(kKitFontBold);
    char label[160];
    FormatBracketLabel(label, sizeof label, title.c_str(), brackets_[static_cast<std::size_t>(i)]);
    LevelButton(i).SetName(label);
  }
  // The source's index is accepted only if it has a button; otherwise it becomes -1, which lets
  // UpdateMouseEvent test just for >= 0.
  if (heroBracket_ >= 0 && heroBracket_ < Buttons()) {
    LevelButton(heroBracket_).Lock(false);
    LevelButton(heroBracket_).SetNameColor(kBracketActiveColour);
  } else {
    heroBracket_ = -1;
  }
  // Where the window and the hero's button are, in window pixels (the end-to-end runs look at them).
  const auto px = [](float v) { return static_cast<int>(client::graphics::ScaleToWindowX(v)); };
  const auto py = [](float v) { return static_cast<int>(client::graphics::ScaleToWindowY(v)); };
  // Without a hero bracket the logged position falls back to the first row. The 90 and 14.5 added
  // below are half of a 180 by 29 button, so the point is its centre.
  const float buttonY = static_cast<float>(y_ + layout_.buttonTop + 33 * std::max(heroBracket_, 0));
  ClientLogWrite("[EVENT] entry window %u open at %d,%d size %d,%d; hero bracket %d at %d,%d\r\n", layout_.id,
                 px(static_cast<float>(x_)), py(static_cast<float>(y_)), px(190), py(429), heroBracket_,
                 px(static_cast<float>(x_ + 6 + 90)), py(buttonY + 14.5f));
}

bool CNewUIEventEntryWindow::ClosingProcess() {
  RecordWindowStep(layout_.id, false);
  EventEntryWindowServices().SendCloseWindow();
  return true;
}

void CNewUIEventEntryWindow::EnterHeroBracket() {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  if (heroBracket_ < 0 || heroBracket_ >= Buttons()) return;
  // The ticket level and the request use the record's own number, not the button's index.
  const int eventLevel = static_cast<int>(brackets_[static_cast<std::size_t>(heroBracket_)].number);
  int position = -1;
  // Stops at the first ticket found. For devil square number 2 it tries type 7187 at level 0, then
  // 7187 at level 3, then 6702 at any level.
  for (int i = 0; i < layout_.ticketCount && position == -1; ++i) {
    const EntryTicket& ticket = layout_.tickets[i];
    position = services.FindItemIndex(ticket.type, TicketLevelFor(ticket.level, eventLevel));
  }
  if (position == -1) {
    services.ShowMessage(text::GetGlobalText(layout_.noTicketText));
  } else if (layout_.bloodCastle) {
    services.SendBloodCastleEnter(eventLevel, position);
  } else {
    services.SendDevilSquareEnter(eventLevel, position);
  }
  services.HideWindow(layout_.id);
}

bool CNewUIEventEntryWindow::UpdateMouseEvent() {
  // A 13 by 12 spot in the top right corner closes the window as the close button does.
  const bool corner = IsKeyPress(kKeyLeftButton) &&
                      CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  // The button's update stands first in the condition so that it runs even when the corner was
  // pressed.
  if (close_.UpdateMouseEvent() || corner) {
    EventEntryWindowServices().HideWindow(layout_.id);
    return false;
  }
  // Only the hero's button receives mouse updates. The check for >= 0 must come first, since -1
  // would index outside the button array.
  if (heroBracket_ >= 0 && LevelButton(heroBracket_).UpdateMouseEvent()) EnterHeroBracket();
  // The result is false anywhere inside the window's rectangle, also after an entry attempt, and
  // true outside it.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kEntryWindowWidth, kEntryWindowHeight);
}

bool CNewUIEventEntryWindow::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  IEventEntryWindowServices& services = EventEntryWindowServices();
  services.HideWindow(layout_.id);
  services.PlaySound(kEntryEscapeSound);
  return false;
}

void CNewUIEventEntryWindow::RenderDescription() {
  KitText().SetFont(kKitFontNormal);
  const int top = y_ + layout_.textTop;
  if (!layout_.bloodCastle) {
    // The square's description is six consecutive texts, 670 to 675, one to a row and not wrapped.
    for (int i = 0; i < 6; ++i)
      RenderTextWithColors(text::GetGlobalText(layout_.aboutText + i).c_str(), x_ + 3, top + 15 * i, kEntryWindowWidth,
                           0, 0xFFFFFFFFu, 0, kEntryTextCentred);
    return;
  }
  // The castle's description is a single text, wrapped into at most 7 rows of 38 bytes; only the
  // rows actually filled are drawn.
  char rows[kEntryAboutRows][kEntryAboutRowBytes] = {};
  const int used =
      text::WrapTextLines(text::GetGlobalText(layout_.aboutText).c_str(), &rows[0][0], kEntryAboutRows, kEntryAboutRowBytes);
  for (int i = 0; i < used; ++i)
    RenderTextWithColors(rows[i], x_ + 3, top + 20 * i, kEntryWindowWidth, 0, 0xFFFFFFFFu, 0, kEntryTextCentred);
}

bool CNewUIEventEntryWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  KitText().SetFont(kKitFontBold);
  const std::string title = text::GetGlobalText(layout_.titleText);
  // The castle's title is centred in a box 72 wide from x + 60, so around x + 96; the square's is
  // centred on the point x + 95 and needs no width.
  if (layout_.bloodCastle)
    RenderTextWithColors(title.c_str(), x_ + 60, y_ + GetPanelContentOffsetX(), 72, 21, 0xFFFFFFFFu, 0,
                         kEntryTextCentred);
  else
    RenderTextWithColors(title.c_str(), x_ + 95, y_ + GetPanelContentOffsetX(), 0, 21, 0xFFFFFFFFu, 0,
                         kEntryTitleCentredOnX);
  RenderDescription();
  // Skipping an unused bracket leaves its row empty, because positions depend on the index; locked
  // brackets are still drawn.
  for (int i = 0; i < Buttons(); ++i)
    if (BracketShown(brackets_[static_cast<std::size_t>(i)])) LevelButton(i).Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
