// The classic advanced statistics panel beside the character sheet: its
// toggle in the sheet's header, the account lines and the scrolled row list.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "ui/character/CharInfoDocument.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/NewUISystem.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/character/SheetDrawing.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::character {

namespace {

constexpr int kAdvancedClickSound = 25;

}  // namespace

namespace {

// One height serves three places that must agree: the scroll limit, the cut-off while drawing and
// the area where the wheel works.
constexpr int kListHeight = 308;
// A header takes 24, of which 6 are a gap above it; the topmost drawn header drops the gap and
// takes 18.
constexpr int kHeadHeight = 24;
constexpr int kFirstHeadHeight = 18;
constexpr int kRowHeight = 15;


}  // namespace

// Walks up from the last row adding heights until the next one would overflow, and returns the
// smallest first row from which everything to the end fits. With 30 plain rows, 20 take 300 and a
// 21st would make 315, so the result is 10. An empty or short list gives 0, meaning nothing to
// scroll.
int CNewUICharacterInfoWindow::GetStatRowsScrollMax() const {
  int height = 0;
  for (int i = static_cast<int>(advRows_.size()) - 1; i >= 0; --i) {
    const bool head = advRows_[static_cast<size_t>(i)].bHead;
    // The row under test would be the top one, so a header is tried at 18; once another row goes
    // above it, it counts with the full 24. RenderStatRows must use the same heights, or the last
    // rows could not be reached.
    if (height + (head ? kFirstHeadHeight : kRowHeight) > kListHeight) return i + 1;
    height += head ? kHeadHeight : kRowHeight;
  }
  return 0;
}

// The hit area is repeated in HandleAdvancedToggle, so a move of the button has to be made in
// both.
void CNewUICharacterInfoWindow::RenderAdvancedToggle() {
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  const bool hover = CheckMouseIn(fx + 127, fy + 104, 53, 14);
  if (hover)
    FillRect(120, 86, 26, 240, fx + 127, fy + 103, 53, 15);
  else if (g_bAdvancedOpen)
    FillRect(96, 68, 20, 240, fx + 127, fy + 103, 53, 15);
  else
    FillRect(78, 56, 16, 240, fx + 127, fy + 103, 53, 15);
  FillRect(230, 185, 80, 255, fx + 127, fy + 103, 53, 1);
  FillRect(230, 185, 80, 255, fx + 127, fy + 117, 53, 1);
  FillRect(230, 185, 80, 255, fx + 127, fy + 103, 1, 15);
  FillRect(230, 185, 80, 255, fx + 179, fy + 103, 1, 15);
  KitDraw().SetColor(1, 1, 1, 1);
  IKitTextRenderer& t = KitText();
  t.SetFont(kKitFontBold);
  t.SetBgColor(0);
  t.SetTextColor(hover ? Rgb(255, 240, 170) : Rgb(255, 222, 130));
  t.RenderText(x_ + 127, y_ + 106, g_bAdvancedOpen ? "Avançado «" : "Avançado »", 53, 0, 3);
}

void CNewUICharacterInfoWindow::SetAdvancedOpen(bool open) {
  // Set before the placing call, so that whatever runs in it already sees the new state.
  g_bAdvancedOpen = open;
  // The windows docked beside the sheet (the party list) move clear of the list.
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->PlaceHudAtRightEdge();
}

// True tells that the mouse was used. With the HTML panel enabled its requests decide everything
// and the classic hit tests below never run; otherwise the toggle, the close box and the list are
// tested in that order.
bool CNewUICharacterInfoWindow::HandleAdvancedToggle() {
  ICharInfoDocument& html = CharInfoDocument();
  if (html.AdvancedStatsEnabled()) {
    const bool over = html.FeedAdvancedStatsMouse();
    if (html.TakeAdvancedToggleRequest()) {
      SetAdvancedOpen(!g_bAdvancedOpen);
      audio::PlaySoundEffect(kAdvancedClickSound);
      return true;
    }
    if (html.TakeAdvancedCloseRequest()) {
      // The sound is only for a panel that was open, while the close itself runs either way and
      // places the docked windows again.
      if (g_bAdvancedOpen) audio::PlaySoundEffect(kAdvancedClickSound);
      SetAdvancedOpen(false);
      return true;
    }
    return over;
  }
  const float fy = static_cast<float>(y_);
  const float px = static_cast<float>(AdvancedPanelX());
  // Updated on every pass through this branch, even with the pointer elsewhere, since the arm
  // keeps state between calls; the toggle also needs the release below.
  const bool toggle = advancedArm_.Update(CheckMouseIn(static_cast<float>(x_) + 127, fy + 104, 53, 14));
  if (client::LeftButtonReleased != 0 && toggle) {
    SetAdvancedOpen(!g_bAdvancedOpen);
    scrollBar_.SetPercent(0);
    return true;
  }
  if (!g_bAdvancedOpen) return false;
  // The close box acts on the press, unlike the toggle, which waits for the release.
  if (client::LeftButtonPressed != 0 && CheckMouseIn(px + 169, fy + 7, 13, 12)) {
    SetAdvancedOpen(false);
    return true;
  }
  // The same place as in RenderAdvancedPanel, so the bar is grabbed where it is drawn.
  scrollBar_.SetPos(static_cast<int>(px) + 166, y_ + 100);
  scrollBar_.UpdateMouseEvent();
  if (CheckMouseIn(px + 12, fy + 100, 160, kListHeight) && client::WheelSteps != 0) {
    const int scrollMax = GetStatRowsScrollMax();
    // One notch moves three rows, as a share of the scroll range: with a limit of 10 the step is
    // 0.3. A limit of 0 takes 1.0 and avoids the division by zero. Only the sign of the wheel
    // counts, not its size.
    const float step = scrollMax < 1 ? 1.0f : 3.0f / static_cast<float>(scrollMax);
    const float position = scrollBar_.GetPercent();
    if (client::WheelSteps < 0)
      scrollBar_.SetPercent(std::min(1.0f, position + step));
    else
      scrollBar_.SetPercent(std::max(0.0f, position - step));
    // Used up here, so that code running later does not scroll by the same notch.
    client::WheelSteps = 0;
  }
  return false;
}

void CNewUICharacterInfoWindow::RenderStatRows(int lx, int ly) {
  const int scrollMax = GetStatRowsScrollMax();
  // Rounds to the nearest row: a limit of 10 at 0.26 gives 2.6 + 0.5, so row 3. The clamps keep
  // the index between 0 and the limit.
  int first = std::min(scrollMax, static_cast<int>(static_cast<float>(scrollMax) * scrollBar_.GetPercent() + 0.5f));
  first = std::max(first, 0);
  IKitTextRenderer& t = KitText();
  int top = ly;
  int sinceHead = 0;
  for (size_t i = static_cast<size_t>(first); i < advRows_.size(); ++i) {
    const AdvancedStatRow& row = advRows_[i];
    const bool firstDrawn = i == static_cast<size_t>(first);
    const int height = row.bHead ? (firstDrawn ? kFirstHeadHeight : kHeadHeight) : kRowHeight;
    // Rows are drawn whole or not at all; nothing is clipped at the lower edge.
    if (top + height > ly + kListHeight) break;
    const int rowTop = row.bHead && !firstDrawn ? top + 6 : top;
    const float fl = static_cast<float>(lx), fr = static_cast<float>(rowTop);
    if (row.bHead) {
      FillRect(70, 50, 15, 230, fl, fr, 148, 17);
      FillRect(200, 160, 70, 255, fl, fr + 17, 148, 1);
      FillRect(200, 160, 70, 255, fl, fr, 2, 17);
      sinceHead = 0;
    } else {
      ++sinceHead;
      // Shades every second row after a header. Counting starts at the first drawn row, so the
      // stripes of a section cut by scrolling can shift.
      if (sinceHead % 2 == 0) FillRect(255, 255, 255, 18, fl, fr, 148, kRowHeight);
    }
    const int rowHeight = row.bHead ? 17 : kRowHeight;
    if (!row.strTip.empty() && CheckMouseIn(fl, fr, 148, static_cast<float>(rowHeight))) {
      FillRect(255, 220, 140, 40, fl, fr, 148, static_cast<float>(rowHeight));
      // Only noted here; RenderAdvancedPanel draws the tip after all rows, so that none covers it.
      hoverTip_ = row.strTip;
    }
    KitDraw().SetColor(1, 1, 1, 1);
    const int tx = lx + 6, ty = rowTop + (row.bHead ? 2 : 1);
    t.SetBgColor(0);
    if (row.bHead) {
      t.SetFont(kKitFontBold);
      t.SetTextColor(Rgb(255, 215, 130));
      t.RenderText(tx, ty, row.strName.c_str(), 138, 14, 1);
    } else if (row.bNote) {
      t.SetFont(kKitFontNormal);
      t.SetTextColor(Rgb(130, 130, 130));
      t.RenderText(tx, ty, row.strName.c_str(), 138, 0, 1);
    } else {
      t.SetFont(kKitFontNormal);
      t.SetTextColor(Rgb(215, 215, 215));
      t.RenderText(tx, ty, row.strName.c_str(), 138, 0, 1);
      t.SetTextColor(row.iValue != 0 ? Rgb(33, 194, 28) : Rgb(119, 119, 119));
      t.RenderText(tx, ty, FormatStatRowValue(row).c_str(), 138, 0, 4);
    }
    top += height;
  }
}

void CNewUICharacterInfoWindow::RenderAdvancedPanel() {
  const int px = AdvancedPanelX();
  const float fpx = static_cast<float>(px), fy = static_cast<float>(y_);
  RenderWindowBackground(fpx, fy, 3, 0.0f);
  IKitTextRenderer& t = KitText();
  t.SetFont(kKitFontBold);
  t.SetBgColor(0);
  t.SetTextColor(0xFFFFFFFFu);
  t.RenderText(px, y_ + GetPanelContentOffsetX(), "Status avançados", kCharacterInfoWidth, 21, 3);
  FillRect(0, 0, 0, 175, fpx + 11, fy + 42, 168, 52);
  KitDraw().SetColor(1, 1, 1, 1);
  t.SetFont(kKitFontNormal);
  t.SetTextColor(Rgb(100, 150, 255));
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // Without character attributes the panel still draws: not locked, account level 0 and dashes for
  // the date.
  const bool locked = a != nullptr && a->account_lock != 0;
  t.RenderText(px + 20, y_ + 46, locked ? "Trava: Ativa" : "Trava: Desativada", 150, 0, 1);
  const std::string account = std::string("Conta: ") + GetAccountTypeName(a != nullptr ? a->account_level : 0);
  t.RenderText(px + 20, y_ + 62, account.c_str(), 150, 0, 1);
  std::string expiry = "Expira em: --------";
  if (a != nullptr && a->account_expire_date[0] != '\0') {
    // The length is bounded by the array, so a date that fills it without a terminating zero is
    // not read past its end.
    const std::string date(a->account_expire_date, strnlen(a->account_expire_date, sizeof a->account_expire_date));
    expiry = "Expira em: " + std::to_string(DaysUntil(date.c_str(), GetCharacterSheetHooks().nowTime())) + " Dias";
  }
  t.RenderText(px + 20, y_ + 78, expiry.c_str(), 150, 0, 1);

  // Cleared on each draw, or the tip of a row the pointer has left would stay.
  hoverTip_.clear();
  if (advRows_.empty()) {
    t.SetTextColor(Rgb(170, 170, 170));
    t.RenderText(px, y_ + 200, "Carregando...", kCharacterInfoWidth, 0, 3);
  } else {
    RenderStatRows(px + 12, y_ + 100);
    if (GetStatRowsScrollMax() > 0) {
      scrollBar_.SetPos(px + 166, y_ + 100);
      scrollBar_.Render();
    }
  }
  if (!hoverTip_.empty())
    RenderBoxedText(static_cast<int>(client::PointerX) + 12, static_cast<int>(client::PointerY) + 12,
                    hoverTip_.c_str());
}

}  // namespace qx::ui::character
