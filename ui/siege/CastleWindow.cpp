/*
 * Runs the castle window: pages for gates, statues and taxes, and a fourth tab that hands over to
 * the mix inventory window. Each frame reads the shared senatus info and castle state afresh; the
 * window itself keeps little more than its corner, its tab and its buttons. One set of buttons
 * serves all pages: IsDrawn decides which of them belong to the current page and record, and
 * UpdateLocks greys those with nothing left to do. A click runs through UpdateMouseEvent and
 * PageMouse to Press, which steps a tax rate at once or raises a box whose OK sends the request.
 */
#include "ui/siege/CastleWindow.h"

#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/CastleRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/siege/CastleMsgBoxes.h"
#include "ui/siege/SiegeWindowFrame.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

using network::kCastleGateKind;
using network::kCastleStatueKind;

constexpr int32_t kCastleBack = 31330;
constexpr int32_t kCastleTop = 31361;
constexpr int32_t kCastleLeft = 31363;
constexpr int32_t kCastleRight = 31364;
constexpr int32_t kCastleBottom = 31365;
constexpr int32_t kCastleExit = 31378;
constexpr int32_t kCastleTab = 31473;
constexpr int32_t kCastleLine = 31419;
constexpr int32_t kCastleSmallButton = 31337;
constexpr int32_t kTableTopLeft = 31348;
constexpr int32_t kTableTopRight = 31349;
constexpr int32_t kTableBottomLeft = 31350;
constexpr int32_t kTableBottomRight = 31351;
constexpr int32_t kTableTop = 31352;
constexpr int32_t kTableBottom = 31353;
constexpr int32_t kTableLeft = 31354;
constexpr int32_t kTableRight = 31355;
constexpr int32_t kMoneyBar = 31411;
constexpr int32_t kArrowUp = 31439;
constexpr int32_t kArrowDown = 31440;
// Loaded at start-up with the interface pictures.
constexpr int32_t kCastleMap = 31244;
// The map and these four icons are missing from kCastleImages on purpose of ownership: Create does
// not load them and the destructor must not delete them.
constexpr int32_t kGateIcon = 31245;
constexpr int32_t kGateIconSelected = 31246;
constexpr int32_t kStatueIcon = 31247;
constexpr int32_t kStatueIconSelected = 31248;

struct CastleImage {
  int32_t index;
  const char* file;
  // True loads the picture with the nearest filter, false with the linear one; the eight table
  // frame pieces use nearest.
  bool nearest;
};
constexpr CastleImage kCastleImages[] = {
    {kCastleBack, "Interface\\newui_msgbox_back.jpg", false},
    {kCastleTop, "Interface\\newui_item_back01.tga", false},
    {kCastleLeft, "Interface\\newui_item_back02-L.tga", false},
    {kCastleRight, "Interface\\newui_item_back02-R.tga", false},
    {kCastleBottom, "Interface\\newui_item_back03.tga", false},
    {kCastleExit, "Interface\\newui_exit_00.tga", false},
    {kCastleTab, "Interface\\newui_guild_tab04.tga", false},
    {kCastleLine, "Interface\\newui_myquest_Line.tga", false},
    {kCastleSmallButton, "Interface\\newui_btn_empty_very_small.tga", false},
    {kTableTopLeft, "Interface\\newui_item_table01(L).tga", true},
    {kTableTopRight, "Interface\\newui_item_table01(R).tga", true},
    {kTableBottomLeft, "Interface\\newui_item_table02(L).tga", true},
    {kTableBottomRight, "Interface\\newui_item_table02(R).tga", true},
    {kTableTop, "Interface\\newui_item_table03(Up).tga", true},
    {kTableBottom, "Interface\\newui_item_table03(Dw).tga", true},
    {kTableLeft, "Interface\\newui_item_table03(L).tga", true},
    {kTableRight, "Interface\\newui_item_table03(R).tga", true},
    {kMoneyBar, "Interface\\newui_item_money2.tga", false},
    {kArrowUp, "Interface\\newui_Bt_scroll_up.jpg", false},
    {kArrowDown, "Interface\\newui_Bt_scroll_dn.jpg", false},
};

constexpr int kClickSound = 25;
constexpr int kTitleText = 1588;
// In the order of CastleTab's values, because Update casts the clicked tab's position straight to
// a CastleTab.
constexpr int kTabTexts[] = {1589, 1590, 1591, 1640};
constexpr int kCloseTipText = 1002;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF646464u;        // (100, 100, 100)
constexpr uint32_t kTitleColour = 0xFFDCDCDCu;  // (220, 220, 220)
// The lowest byte is red: 0xBB is 187 red, 0x7B is 123 green and 0x94 is 148 blue, with alpha in
// the top byte.
constexpr uint32_t kNoteColour = 0xFF947BBBu;   // (187, 123, 148)
// At this level an upgrade button locks, and the level bar over an icon reaches the icon's full
// width: 3 * 6 + 6 = 24.
constexpr int kTopLevel = 3;
constexpr int kPageTop = 61;

// A button's caption and place, relative to the window.
struct ButtonPlace {
  int caption;  // global text; 0: an arrow without caption
  int32_t image;
  int dx, dy, w, h;
};
// Row i belongs to the CastleButton of value i, since Create, PlaceButtons and Press all use the
// same index. A new button needs its row at the matching position, and the table must have a row
// for each entry of buttons_.
constexpr ButtonPlace kButtonPlaces[] = {
    {1558, kCastleSmallButton, 68, 250, 53, 23},   // buy
    {1559, kCastleSmallButton, 110, 260, 53, 23},  // repair
    {1550, kCastleSmallButton, 110, 310, 53, 23},  // HP upgrade
    {1550, kCastleSmallButton, 110, 334, 53, 23},  // defence upgrade
    {1550, kCastleSmallButton, 110, 358, 53, 23},  // regeneration upgrade
    {1106, kCastleSmallButton, 120, 133, 53, 23},  // apply tax
    {236, kCastleSmallButton, 120, 322, 53, 23},   // withdraw
    {0, kArrowUp, 158, 73, 15, 13},
    {0, kArrowDown, 158, 86, 15, 13},
    {0, kArrowUp, 158, 101, 15, 13},
    {0, kArrowDown, 158, 114, 15, 13},
};

// The icons' corners from the window's top-left corner (the page starts 61 below).
struct IconPlace {
  int dx, dy;
};
// Indexed by the gate's or statue's number less one, so each table needs at least as many entries
// as network::kCastleGates and network::kCastleStatues.
constexpr IconPlace kGateIcons[] = {{82, 47}, {64, 95}, {100, 95}, {48, 147}, {82, 147}, {116, 147}};
constexpr IconPlace kStatueIcons[] = {{82, 32}, {82, 77}, {64, 122}, {100, 122}};

std::string Text(int number) { return text::GetGlobalText(number); }

std::string Formatted(int number, std::initializer_list<text::TextArg> args) {
  return text::FormatTextArgs(Text(number), args);
}

// The upgrade price's multiplier for a level: low, middle, then high.
int PriceStep(int level, int low, int middle, int high) { return level <= 0 ? low : level == 1 ? middle : high; }

bool IsNpcPage(CastleTab tab) { return tab == CastleTab::kGates || tab == CastleTab::kStatues; }

}  // namespace

// Swaps the first run of the value's plain digits for the grouped form and keeps the text around
// it. In "HP 500 / 12000" the value 12000 is found at position 9, so "HP 500 / " stays in front.
// The search covers the first 256 bytes, but the rest of the text is still returned. Without a
// match the text comes back unchanged.
std::string GroupNumberInText(const std::string& text, int64_t value) {
  const std::string digits = std::to_string(value);
  const std::string considered = text.substr(0, 256);
  const size_t at = considered.find(digits);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + FormatGroupedInt64(value) + text.substr(at + digits.size());
}

CNewUICastleWindow::CNewUICastleWindow() = default;

CNewUICastleWindow::~CNewUICastleWindow() {
  // A null manager means that Create did not get past its first check, so nothing was registered
  // or loaded and there is nothing to undo.
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
  for (const CastleImage& image : kCastleImages) assets::DeleteBitmap(image.index);
}

// Fails only on a null manager. The window is registered before its pictures load, and it ends up
// placed but hidden, so it has to be shown separately.
bool CNewUICastleWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCastleWindowId, this);
  for (const CastleImage& image : kCastleImages)
    assets::LoadBitmap(image.file, image.index, image.nearest ? kKitFilterNearest : kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
  tabs_.CreateButtons(4, kCastleTab, false);
  tabs_.SetButtonNames({Text(kTabTexts[0]), Text(kTabTexts[1]), Text(kTabTexts[2]), Text(kTabTexts[3])});
  tabs_.SetCurButton(0);
  close_.ChangeButtonImgState(true, kCastleExit, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(Text(kCloseTipText), true);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonPlace& place = kButtonPlaces[i];
    CNewUIButton& button = buttons_[i];
    // Caption 0 marks an arrow, which gets a picture but no name or text colours.
    if (place.caption != 0) {
      button.ChangeButtonImgState(true, place.image, true, false, false, 0, 0, 0, 0);
      button.SetName(Text(place.caption));
      button.SetNameBgColor(0);
      button.SetStateColor(kNewButtonNormal, kWhite);
      button.SetStateColor(kNewButtonPressed, kWhite);
    } else {
      button.ChangeButtonImgState(true, place.image, false, false, false, 0, 0, 0, 0);
    }
  }
  SetPos(x, y);
  Show(false);
  return true;
}

// Moves the window. Drawing and icon hits work from x_ and y_ directly, but the tabs and buttons
// hold rectangles of their own, so changing the corner without PlaceButtons would leave them
// behind.
void CNewUICastleWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  PlaceButtons();
}

void CNewUICastleWindow::PlaceButtons() {
  tabs_.SetPos(true, static_cast<float>(x_ + 12), static_cast<float>(y_ + 32), 40, 22, 1);
  close_.SetRect(static_cast<float>(x_ + 13), static_cast<float>(y_ + 391), 36, 29);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonPlace& place = kButtonPlaces[i];
    buttons_[i].SetRect(static_cast<float>(x_ + place.dx), static_cast<float>(y_ + place.dy),
                        static_cast<float>(place.w), static_cast<float>(place.h));
  }
}

void CNewUICastleWindow::SelectTab(CastleTab tab) {
  tab_ = tab;
  tabs_.SetCurButton(static_cast<int>(tab));
  // The mix tab has no page of its own here: IsDrawn offers no button for it and Render draws just
  // the frame, the tabs and the close button. The mix type is set before the other window is
  // shown.
  if (tab != CastleTab::kMix) return;
  world::GetMixRecipeMgr().SetMixType(3);
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(kMixInventoryWindowId);
}

// Numbers count from 1, while the selection in the senatus info counts from 0. Gate 2 uses slot 1,
// {64, 95}, and lands at x_ + 64, y_ + 61 + 95 = y_ + 156. A number out of range falls back to the
// first icon's place instead of reading past the table.
void CNewUICastleWindow::IconCorner(CastleTab tab, int number, int& ix, int& iy) const {
  const bool gates = tab == CastleTab::kGates;
  const int count = gates ? network::kCastleGates : network::kCastleStatues;
  const int slot = number >= 1 && number <= count ? number - 1 : 0;
  const IconPlace& place = gates ? kGateIcons[slot] : kStatueIcons[slot];
  ix = x_ + place.dx;
  iy = y_ + kPageTop + place.dy;
}

// ---- Buttons ----------------------------------------------------------------------------------

bool CNewUICastleWindow::IsDrawn(CastleButton which) const {
  const CSenatusInfo& info = GetSenatusInfo();
  switch (tab_) {
    case CastleTab::kGates:
    case CastleTab::kStatues: {
      const bool gates = tab_ == CastleTab::kGates;
      const CastleNpcRecord& record = gates ? info.SelectedGateRecord() : info.SelectedStatueRecord();
      // A fallen gate or statue can just be bought. A standing one offers repair and upgrades,
      // with regeneration for statues alone.
      if (record.alive == 0) return which == CastleButton::kBuy;
      return which == CastleButton::kRepair || which == CastleButton::kHpUpgrade ||
             which == CastleButton::kDefenceUpgrade || (!gates && which == CastleButton::kRegenUpgrade);
    }
    case CastleTab::kTaxes:
      return which == CastleButton::kApplyTax || which == CastleButton::kWithdraw ||
             which == CastleButton::kRate1Up || which == CastleButton::kRate1Down ||
             which == CastleButton::kRate2Up || which == CastleButton::kRate2Down;
    case CastleTab::kMix: break;
  }
  return false;
}

// The full gate needs no repair and the top levels no upgrade: those buttons
// are grey and do not react.
void CNewUICastleWindow::UpdateLocks() {
  // Gates and statues share these button objects, so a lock left from the last record would be
  // wrong after a change of tab or selection. That is why Press, PageMouse and Render each call
  // this before they rely on the locks. The tax page is left alone, as none of the four buttons
  // below is drawn there.
  if (!IsNpcPage(tab_)) return;
  const CSenatusInfo& info = GetSenatusInfo();
  const CastleNpcRecord& record = tab_ == CastleTab::kGates ? info.SelectedGateRecord() : info.SelectedStatueRecord();
  // Sets the lock and both colours on each call, so a button that opens up again also turns white
  // again.
  const auto lock = [this](CastleButton which, bool locked) {
    CNewUIButton& button = Button(which);
    button.Lock(locked);
    button.SetStateColor(kNewButtonNormal, locked ? kGrey : kWhite);
    button.SetNameColor(locked ? kGrey : kWhite);
  };
  // A record with no data, life 0 of 0, counts as full and locks repair too.
  lock(CastleButton::kRepair, record.life >= record.maxLife);
  lock(CastleButton::kHpUpgrade, info.GetHpLevel(record) >= kTopLevel);
  lock(CastleButton::kDefenceUpgrade, info.GetDefenceLevel(record) >= kTopLevel);
  lock(CastleButton::kRegenUpgrade, info.GetRegenLevel(record) >= kTopLevel);
}

// Lists the buttons that are drawn and not locked, in CastleButton order. It reads the locks as
// UpdateLocks last left them and does not refresh them.
std::vector<CastleButton> CNewUICastleWindow::ActiveButtons() const {
  std::vector<CastleButton> active;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const auto which = static_cast<CastleButton>(i);
    if (IsDrawn(which) && !buttons_[i].IsLocked()) active.push_back(which);
  }
  return active;
}

// Carries out a button's action and returns false when the button is not on the page or is locked.
// It refreshes the locks and checks again itself, so it does not depend on a mouse click having
// tested the button first.
bool CNewUICastleWindow::Press(CastleButton which) {
  UpdateLocks();
  if (!IsDrawn(which) || buttons_[static_cast<size_t>(which)].IsLocked()) return false;
  CSenatusInfo& info = GetSenatusInfo();
  const bool gates = tab_ == CastleTab::kGates;
  // A copy, because kind and index may be filled in below without touching the shared record. On
  // the tax page this is the selected statue's record, and the tax actions make no use of it.
  CastleNpcRecord record = gates ? info.SelectedGateRecord() : info.SelectedStatueRecord();
  // Kind 0 is a record not yet filled in. The tab and the selection then say which one is meant:
  // selected gate 0 becomes index 1 of the gate kind. This must come before the costs below, which
  // are worked out from the record.
  if (record.kind == 0 && IsNpcPage(tab_)) {
    record.kind = gates ? kCastleGateKind : kCastleStatueKind;
    record.index = (gates ? info.SelectedGate() : info.SelectedStatue()) + 1;
  }
  // The type is set before the box is raised, so that its OK finds the right request. If no box
  // could be made, the type still stays set and just the log line is left out.
  const auto confirm = [](CastleConfirmation type, std::vector<std::string> lines) {
    SetCastleConfirmation(type);
    if (RaiseCastleActionBox(lines)) ClientLogWrite("[CASTLE] confirmation %d asked\r\n", static_cast<int>(type));
  };
  // Worked out for each button, though only buy and repair show it. The cost goes in as plain
  // digits first, so that GroupNumberInText can find and group them.
  const std::string cost = GroupNumberInText(Formatted(1617, {info.GetRepairCost(record)}), info.GetRepairCost(record));
  // Builds the price line of an upgrade. The step grows with the current level while the price is
  // the same at each level: a gate's HP at level 1 shows step 3 and 1000000, with the price's
  // digits then grouped.
  const auto upgrade = [&](int level, int64_t price) {
    const int step = gates ? PriceStep(level, 2, 3, 4) : PriceStep(level, 3, 5, 7);
    return GroupNumberInText(Formatted(1553, {step, price}), price);
  };
  using C = CastleConfirmation;
  switch (which) {
    case CastleButton::kBuy:
      confirm(gates ? C::kGateBuy : C::kStatueBuy, {Text(gates ? 1551 : 1610), cost, Text(1612)});
      break;
    case CastleButton::kRepair:
      confirm(gates ? C::kGateRepair : C::kStatueRepair, {Text(gates ? 1552 : 1611), cost, Text(gates ? 1612 : 1554)});
      break;
    case CastleButton::kHpUpgrade:
      confirm(gates ? C::kGateHpUpgrade : C::kStatueHpUpgrade,
              {Text(gates ? 1555 : 1613), upgrade(info.GetHpLevel(record), 1000000), Text(1554)});
      break;
    case CastleButton::kDefenceUpgrade:
      confirm(gates ? C::kGateDefenceUpgrade : C::kStatueDefenceUpgrade,
              {Text(gates ? 1556 : 1614), upgrade(info.GetDefenceLevel(record), 3000000), Text(1554)});
      break;
    case CastleButton::kRegenUpgrade:
      confirm(C::kStatueRegenUpgrade, {Text(1615), upgrade(info.GetRegenLevel(record), 5000000), Text(1554)});
      break;
    case CastleButton::kApplyTax: {
      const network::CastleState& castle = network::GetCastleState();
      confirm(C::kTaxChange, {Formatted(1566, {castle.chaosMixTaxEdited}), Formatted(1567, {castle.shopTaxEdited}),
                              Text(1568)});
      break;
    }
    case CastleButton::kWithdraw:
      // This box brings its own texts and handler; the amount is sent from what the player typed,
      // not through the confirmation type.
      SetCastleConfirmation(C::kMoneyWithdrawal);
      RaiseCastleWithdrawBox();
      break;
    // The four arrows act at once without a box and may be pressed repeatedly; the tax request
    // itself is asked for with the apply button.
    case CastleButton::kRate1Up: info.StepTaxRate1(1); break;
    case CastleButton::kRate1Down: info.StepTaxRate1(-1); break;
    case CastleButton::kRate2Up: info.StepTaxRate2(1); break;
    case CastleButton::kRate2Down: info.StepTaxRate2(-1); break;
    case CastleButton::kCount: return false;
  }
  return true;
}

// ---- Opening and closing ----------------------------------------------------------------------

void CNewUICastleWindow::OpeningProcess() {
  // Each opening starts on the gates with the first gate and first statue chosen, whatever was
  // selected before. The fields are set directly instead of through SelectTab.
  tab_ = CastleTab::kGates;
  tabs_.SetCurButton(0);
  GetSenatusInfo().SelectGate(0);
  GetSenatusInfo().SelectStatue(0);
  // No refresh is needed when newer values reach the castle state, as the pages read it again on
  // each draw.
  network::SendCastleWindowOpeningRequests();
  RecordWindowStep(kCastleWindowId, true);
  ClientLogWrite("[CASTLE] castle window open at %d,%d\r\n", x_, y_);
}

bool CNewUICastleWindow::ClosingProcess() {
  // Sent on each close, whether or not the mix tab was opened in the meantime.
  network::SendRequestMixExit();
  RecordWindowStep(kCastleWindowId, false);
  return true;
}

void CNewUICastleWindow::Hide() {
  // Goes through the window system rather than the window's own Show(false). Without a system
  // instance the call does nothing.
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kCastleWindowId);
}

// ---- Input ------------------------------------------------------------------------------------

bool CNewUICastleWindow::Update() {
  if (!IsVisible()) return true;
  const int clicked = tabs_.UpdateMouseEvent();
  // A negative result means no tab was clicked. A click on the current tab is ignored, so the mix
  // inventory is not shown again by a second click on its tab.
  if (clicked >= 0 && clicked != static_cast<int>(tab_)) SelectTab(static_cast<CastleTab>(clicked));
  return true;
}

// A press on an icon of the map chooses its row; a click on a drawn button presses it.
bool CNewUICastleWindow::PageMouse() {
  // The tested area is the map's own rectangle: 73 is the page top 61 plus the map's offset 12,
  // and 160 by 165 is the size it is drawn at. A press on the map that misses the icons goes on to
  // the buttons below.
  if (IsNpcPage(tab_) && IsKeyPress(kKeyLeftButton) &&
      CheckMouseIn(static_cast<float>(x_ + 15), static_cast<float>(y_ + 73), 160, 165)) {
    const bool gates = tab_ == CastleTab::kGates;
    const int count = gates ? network::kCastleGates : network::kCastleStatues;
    for (int number = 1; number <= count; ++number) {
      int ix = 0, iy = 0;
      IconCorner(tab_, number, ix, iy);
      if (!CheckMouseIn(static_cast<float>(ix), static_cast<float>(iy), 24, 24)) continue;
      if (gates)
        GetSenatusInfo().SelectGate(number - 1);
      else
        GetSenatusInfo().SelectStatue(number - 1);
      return true;
    }
  }
  // The locks have to fit the present record before the buttons look at the mouse, since a server
  // answer or a new selection may have changed it.
  UpdateLocks();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const auto which = static_cast<CastleButton>(i);
    if (IsDrawn(which) && buttons_[i].UpdateMouseEvent()) {
      Press(which);
      return true;
    }
  }
  return false;
}

// False means the mouse was used here, true lets it pass on. The page goes first, then the small
// corner area and the close button; a hidden window passes everything on.
bool CNewUICastleWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (PageMouse()) return false;
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    Hide();
    return false;
  }
  if (close_.UpdateMouseEvent()) {
    Hide();
    return false;
  }
  // A mouse anywhere over the window counts as used even when it hits no control, so it does not
  // act on what lies beneath.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kCastleWindowWidth, kCastleWindowHeight);
}

bool CNewUICastleWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  return true;
}

void CNewUICastleWindow::Rescale(double oldWidth, double) {
  // Keeps the distance to the right edge. At x_ 450 on an old width of 640 the distance is 190, so
  // a new width of 800 puts the window at 610. The screen width must already be the new one when
  // this runs; y_ stays as it is.
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

// ---- Drawing ----------------------------------------------------------------------------------

std::vector<std::string> CNewUICastleWindow::StatusLines() const {
  // The order counts, because RenderNpcPage splits the list by position: two status lines and two
  // upgrade lines for a gate, three and three for a statue. The list is empty off the gate and
  // statue pages and for a fallen one.
  std::vector<std::string> lines;
  if (!IsNpcPage(tab_)) return lines;
  const CSenatusInfo& info = GetSenatusInfo();
  const CastleNpcRecord& record = tab_ == CastleTab::kGates ? info.SelectedGateRecord() : info.SelectedStatueRecord();
  if (record.alive == 0) return lines;
  std::string hp = Formatted(1560, {record.life, record.maxLife});
  // The two numbers are grouped one after the other. With both at 5000 the first call groups the
  // first occurrence, whose digits then no longer match, so the second call reaches the other one.
  hp = GroupNumberInText(GroupNumberInText(hp, record.life), record.maxLife);
  lines.push_back(hp);
  lines.push_back(Formatted(1561, {info.GetDefenceForLevel(record.kind, record.defenceLevel)}));
  if (tab_ == CastleTab::kStatues)
    lines.push_back(Formatted(1562, {info.GetRegenForLevel(record.kind, record.regenerationLevel)}));
  lines.push_back(GroupNumberInText(Formatted(1563, {info.GetHpIncrease(record)}), info.GetHpIncrease(record)));
  lines.push_back(
      GroupNumberInText(Formatted(1564, {info.GetDefenceIncrease(record)}), info.GetDefenceIncrease(record)));
  if (tab_ == CastleTab::kStatues)
    lines.push_back(
        GroupNumberInText(Formatted(1565, {info.GetRegenIncrease(record)}), info.GetRegenIncrease(record)));
  return lines;
}

void CNewUICastleWindow::RenderFrame() const {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderSiegeWindowFrame(x, y);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kTitleColour);
  text.SetBgColor(0);
  text.RenderText(x_ + 15, y_ + 13, Text(kTitleText).c_str(), 160, 0, 3);
}

// A table frame 160 wide from x + 15 with its title centred on a dark band.
void CNewUICastleWindow::RenderSection(int top, int height, int title) const {
  // The corners are 14 by 14 and the edges stretch between them. For a height of 165 the bottom
  // pieces start 151 below the top and the sides are 165 - 28 = 137 tall. A height below 28 would
  // make the sides negative.
  const float left = static_cast<float>(x_ + 15), right = left + 160 - 14;
  const float t = static_cast<float>(top), bottom = t + static_cast<float>(height) - 14;
  KitDraw().SetColor(0.0f, 0.0f, 0.0f, 0.3f);
  KitDraw().ColorRect(left, t, 160, 14, 0.0f, 0, true);
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kTableTopLeft, left, t, 14, 14);
  RenderImage(kTableTopRight, right, t, 14, 14);
  RenderImage(kTableTop, left + 14, t, 160 - 28, 14);
  RenderImage(kTableLeft, left, t + 14, 14, bottom - t - 14);
  RenderImage(kTableRight, right, t + 14, 14, bottom - t - 14);
  RenderImage(kTableBottomLeft, left, bottom, 14, 14);
  RenderImage(kTableBottomRight, right, bottom, 14, 14);
  RenderImage(kTableBottom, left + 14, bottom, 160 - 28, 14);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kWhite);
  text.RenderText(x_, top + 2, Text(title).c_str(), kCastleWindowWidth, 0, 3);
}

// Needs kind and index set by the caller: kind picks the gate or statue look, and index decides
// whether the icon is the selected one. A fallen gate or statue gets its icon without bars.
void CNewUICastleWindow::RenderNpcIcon(const CastleNpcRecord& record, int ix, int iy) const {
  const CSenatusInfo& info = GetSenatusInfo();
  const bool gate = record.kind == kCastleGateKind;
  const float x = static_cast<float>(ix), y = static_cast<float>(iy);
  if (record.alive != 0) {
    // The check on maxLife avoids a division by zero for a record without data; its bar is then
    // drawn empty.
    const float ratio = record.maxLife > 0 ? static_cast<float>(record.life) / static_cast<float>(record.maxLife) : 0.0f;
    // The bar's length shows the HP level and its red part the life left. Level 1 gives 1 * 6 + 6
    // = 12 units, and at half life 6 of them are red over the white drawn first.
    const float hpWidth = static_cast<float>(info.GetHpLevel(record) * 6 + 6);
    // A gate has two bars, at 10 and 5 above the icon; a statue has a third for regeneration, so
    // its HP bar moves up to 15.
    const float hpTop = gate ? y - 10 : y - 15;
    IKitDrawLayer& draw = KitDraw();
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    draw.ColorRect(x, hpTop, hpWidth, 3, 0.0f, 0, true);
    draw.ColorRect(x, y - 5, 24, 3, 0.0f, 0, true);
    if (!gate) draw.ColorRect(x, y - 10, 24, 3, 0.0f, 0, true);
    draw.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    draw.ColorRect(x, hpTop, hpWidth * ratio, 3, 0.0f, 0, true);
    draw.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
    draw.ColorRect(x, gate ? y - 5 : y - 10, static_cast<float>(info.GetDefenceLevel(record) * 6 + 6), 3, 0.0f, 0, true);
    if (gate) {
      // The black outline spans the full 24 units even when the HP bar is shorter, which shows the
      // room left for higher levels.
      draw.SetColor(0.0f, 0.0f, 0.0f, 1.0f);
      draw.ColorRect(x, y - 10, 24, 1, 0.0f, 0, true);
      draw.ColorRect(x, y - 7, 24, 1, 0.0f, 0, true);
      draw.ColorRect(x, y - 10, 1, 3, 0.0f, 0, true);
      draw.ColorRect(x + 24, y - 10, 1, 3, 0.0f, 0, true);
    } else {
      draw.SetColor(1.0f, 1.0f, 0.0f, 1.0f);
      draw.ColorRect(x, y - 5, static_cast<float>(info.GetRegenLevel(record) * 6 + 6), 3, 0.0f, 0, true);
    }
    draw.EnableAlphaTestWhite();
  }
  // The record's index starts at 1 and the selection at 0, hence the + 1.
  const bool selected = gate ? record.index == info.SelectedGate() + 1 : record.index == info.SelectedStatue() + 1;
  const int32_t icon = gate ? (selected ? kGateIconSelected : kGateIcon) : (selected ? kStatueIconSelected : kStatueIcon);
  RenderImage(icon, x, y, 24, 24);
}

void CNewUICastleWindow::RenderNpcPage() const {
  const bool gates = tab_ == CastleTab::kGates;
  const int y0 = y_ + kPageTop;
  RenderSection(y0, 165, 1557);
  RenderImage(kCastleMap, static_cast<float>(x_ + 15), static_cast<float>(y0 + 12), 160, 165);
  const network::CastleState& castle = network::GetCastleState();
  const int count = gates ? network::kCastleGates : network::kCastleStatues;
  for (int number = 1; number <= count; ++number) {
    // Copied so that kind and index can be written without changing the castle state. The stored
    // record may still lack them, and RenderNpcIcon would take a gate of kind 0 for a statue.
    CastleNpcRecord record = gates ? castle.gates[static_cast<size_t>(number - 1)]
                                   : castle.statues[static_cast<size_t>(number - 1)];
    record.kind = gates ? kCastleGateKind : kCastleStatueKind;
    record.index = number;
    int ix = 0, iy = 0;
    IconCorner(tab_, number, ix, iy);
    RenderNpcIcon(record, ix, iy);
  }
  const std::vector<std::string> lines = StatusLines();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kWhite);
  const size_t statusRows = gates ? 2 : 3;
  int lineY = y0 + 185;
  for (size_t i = 0; i < lines.size() && i < statusRows; ++i, lineY += 13)
    text.RenderText(x_ + 20, lineY, lines[i].c_str(), 0, 0, 1);
  if (!lines.empty()) {
    // Both pages end up at the same height. A gate's two rows leave lineY at y0 + 211, plus 35 -
    // 13; a statue's three leave it at y0 + 224, plus 22 - 13; each gives y0 + 233. The upgrade
    // buttons have fixed places in kButtonPlaces and need these rows to stay beside them.
    const int sectionTop = lineY + (gates ? 35 : 22) - 13;
    RenderSection(sectionTop, 78, 1550);
    text.SetFont(kKitFontNormal);
    text.SetTextColor(kWhite);
    // One offset for each upgrade line. StatusLines yields at most three after the status rows; a
    // fourth would read past this array.
    const int offsets[] = {24, 47, 70};
    for (size_t i = statusRows; i < lines.size(); ++i)
      text.RenderText(x_ + 30, sectionTop + offsets[i - statusRows], lines[i].c_str(), 0, 0, 1);
  }
}

void CNewUICastleWindow::RenderTaxPage() {
  const int y0 = y_ + kPageTop, x0 = x_ + 15;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(0.4f, 0.4f, 0.4f, 0.5f);
  draw.ColorRect(static_cast<float>(x0), static_cast<float>(y0 + 14), 150, 24, 0.0f, 0, true);
  draw.ColorRect(static_cast<float>(x0), static_cast<float>(y0 + 42), 150, 24, 0.0f, 0, true);
  draw.EnableAlphaTestWhite();
  RenderSection(y0, 55, 1572);
  // The frame's bottom edge is used once more as a dividing line between the two tax rows.
  RenderImage(kTableBottom, static_cast<float>(x0), static_cast<float>(y0 + 30), 158, 14);
  const network::CastleState& castle = network::GetCastleState();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kWhite);
  // Each row shows the rate in force and the edited one, so a change not yet applied is visible.
  text.RenderText(x_, y0 + 23, Formatted(1573, {castle.chaosMixTax, castle.chaosMixTaxEdited}).c_str(), 175, 0, 3);
  text.RenderText(x_, y0 + 48, Formatted(1574, {castle.shopTax, castle.shopTaxEdited}).c_str(), 175, 0, 3);
  int lineY = y0 + 48 + 53;
  for (int number : {1575, 1576, 1577}) {
    text.RenderText(x0, lineY, Text(number).c_str(), 160, 0, 1);
    lineY += 13;
  }
  text.SetFont(kKitFontBold);
  text.SetTextColor(kNoteColour);
  // The loop above has already stepped 13 past its last row; taking that off makes the gap to the
  // notes 20. The same is done with 12 below.
  lineY += 20 - 13;
  for (int number : {1578, 1579, 1580, 1581, 1582, 1583}) {
    text.RenderText(x0, lineY, Text(number).c_str(), 160, 0, 1);
    lineY += 12;
  }
  // Comes out at y0 + 217, which is y_ + 278, so the money bar ends at y_ + 320, just above the
  // withdraw button at 322. That button's place is fixed, so an added or removed text row above
  // needs a matching change in kButtonPlaces.
  const int lineTop = lineY + 10 - 12;
  RenderImage(kCastleLine, static_cast<float>(x_ + 1), static_cast<float>(lineTop), 188, 21);
  RenderImage(kMoneyBar, static_cast<float>(x_ + 10), static_cast<float>(lineTop + 18), 170, 24);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kWhite);
  text.RenderText(x_ + 14, lineTop + 25, Text(1246).c_str(), 0, 0, 1);
  const std::string money = FormatGroupedInt64(static_cast<int64_t>(castle.money));
  text.RenderText(x_ + 90, lineTop + 25, money.c_str(), 80, 0, 4);
  text.SetFont(kKitFontBold);
  text.SetTextColor(kNoteColour);
  int noteY = lineTop + 72;
  for (int number : {1585, 1586, 1587}) {
    text.RenderText(x0, noteY, Text(number).c_str(), 160, 0, 3);
    noteY += 12;
  }
}

bool CNewUICastleWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderFrame();
  tabs_.Render();
  // Refreshed on each draw, because life and levels may have changed since the last mouse event.
  // The buttons come after the page so that its frames and map do not cover them.
  UpdateLocks();
  if (IsNpcPage(tab_)) RenderNpcPage();
  if (tab_ == CastleTab::kTaxes) RenderTaxPage();
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (IsDrawn(static_cast<CastleButton>(i))) buttons_[i].Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

void RegisterCastleWindow() {
  SetWindowMaker(kCastleWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICastleWindow>();
    // Starts the window at the screen's right edge, the side that Rescale keeps it tied to.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kCastleWindowWidth, 0);
    // The window is handed over even when Create failed, so the caller learns of the failure from
    // created and not from a null pointer.
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
