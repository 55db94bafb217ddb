/*
 * Turns mouse input on the siege map into group orders through two fields, selectedGroup_ and
 * chosenCommand_, which are -1 when unset. A group button sets the first, a command button the
 * second, and a click on the map then sends both with a cell and unsets the command.
 * UpdateMapMouse drives this and asks UpdateButtons first, so a click on a button is not also
 * taken as an order. RenderCharacters reads the same fields to choose between the command buttons
 * and the order drawn at the cursor. The ally markers are a separate list that callers fill and
 * empty.
 */
#include "ui/siege/SiegeWarCommander.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "net/requests/CastleRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/siege/SiegeWarViews.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr float kGroupButtonW = 26.0f, kGroupButtonH = 22.0f;
constexpr float kCommandButtonW = 30.0f, kCommandButtonH = 22.0f;
constexpr uint32_t kCommanderWhite = 0xFFFFFFFFu;
constexpr int kCommanderAlignLeft = 1;

// The size an icon is drawn at and the width of its texture; the texture height is taken as 16 for
// each icon in DrawIcon.
struct IconSize {
  float w, h, sheet;
};
constexpr IconSize kIcons[kSiegeCommands] = {{13.0f, 13.0f, 16.0f}, {18.0f, 15.0f, 32.0f}, {11.0f, 12.0f, 16.0f}};

// The command indexes kIcons and is added to kSiegeAttackIcon, so it must be 0 to 2 and the three
// image ids must follow one another in that order. The texture range stops one texel short of the
// icon's size: command 1 ends at 17/32 across and 14/16 down.
void DrawIcon(int command, float x, float y) {
  const IconSize& icon = kIcons[command];
  KitDraw().Bitmap(kSiegeAttackIcon + command, x, y, icon.w, icon.h, 0, 0, (icon.w - 1.0f) / icon.sheet,
                   (icon.h - 1.0f) / 16.0f, true, true, 0.0f);
}

void NormalImages(CNewUIButton& button) {
  button.ClearImgStates();
  button.RegisterImgState(kNewButtonNormal, kSiegeGroupButtons, 0);
  button.RegisterImgState(kNewButtonOver, kSiegeGroupButtons, 1);
  button.RegisterImgState(kNewButtonPressed, kSiegeGroupButtons, 2);
  button.SetImage(kSiegeGroupButtons, 0);
}

}  // namespace

CNewUISiegeWarCommander::CNewUISiegeWarCommander() { markers_.reserve(kSiegeMarkerReserve); }

void CNewUISiegeWarCommander::LoadImages() {
  assets::LoadBitmap("Interface\\newui_SW_Minimap_Bt_group.tga", kSiegeGroupButtons, kKitFilterLinear,
                     kKitWrapClampToEdge, true, false);
  assets::LoadBitmap("Interface\\newui_SW_Minimap_Bt_Command.tga", kSiegeCommandButtons, kKitFilterLinear,
                     kKitWrapClampToEdge, true, false);
}

void CNewUISiegeWarCommander::UnloadImages() {
  assets::DeleteBitmap(kSiegeGroupButtons);
  assets::DeleteBitmap(kSiegeCommandButtons);
}

// Only stores the origin of the button column, 5 units below y. Create reads it for the group
// buttons, so this must run first; the command buttons take it anew at each PlaceCommandButtons.
void CNewUISiegeWarCommander::SetPos(int x, int y) {
  gx_ = x;
  gy_ = y + 5;
}

bool CNewUISiegeWarCommander::Create(int, int) {
  for (int i = 0; i < kSiegeGroups; ++i) {
    CNewUIButton& button = groups_[static_cast<size_t>(i)];
    button.ChangeButtonImgState(true, kSiegeGroupButtons, true, false, false, 0, 0, 0, 0);
    button.SetRect(static_cast<float>(gx_), static_cast<float>(gy_ + 22 * i), kGroupButtonW, kGroupButtonH);
    button.SetName(std::to_string(i + 1));
    button.SetNameColor(kCommanderWhite);
  }
  for (CNewUIButton& button : commands_) button.ChangeButtonImgState(true, kSiegeCommandButtons, true, false, false, 0, 0, 0, 0);
  return true;
}

// Each value is cut to a byte, so callers must keep to 0..255. Repeated markers are kept, and the
// list grows until ClearAllyMarkers or Release.
void CNewUISiegeWarCommander::AddAllyMarker(int kind, int x, int y) {
  markers_.push_back({static_cast<uint8_t>(kind), static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
}

// A selected button gets the pressed frame, 2, for its normal, over and pressed states alike, so
// it looks held down wherever the mouse is. Dropping it must register all three frames again.
void CNewUISiegeWarCommander::ShowGroupSelected(int group, bool selected) {
  CNewUIButton& button = groups_[static_cast<size_t>(group)];
  if (!selected) {
    NormalImages(button);
    return;
  }
  button.ClearImgStates();
  for (const int state : {kNewButtonNormal, kNewButtonOver, kNewButtonPressed})
    button.RegisterImgState(state, kSiegeGroupButtons, 2);
  button.SetImage(kSiegeGroupButtons, 2);
}

// True means a button took the click. With group 2 selected, a click on group 4 restores button 2
// and selects 4; a second click on 4 sets selectedGroup_ back to -1.
bool CNewUISiegeWarCommander::UpdateButtons() {
  for (int i = 0; i < kSiegeGroups; ++i) {
    if (!groups_[static_cast<size_t>(i)].UpdateMouseEvent()) continue;
    if (selectedGroup_ >= 0) ShowGroupSelected(selectedGroup_, false);
    selectedGroup_ = selectedGroup_ == i ? -1 : i;
    ShowGroupSelected(i, selectedGroup_ == i);
    // A command picked for the former group must not carry over to the new one.
    chosenCommand_ = -1;
    ClientLogWrite("[SIEGE] commander group %d %s\r\n", i + 1, selectedGroup_ == i ? "selected" : "dropped");
    return true;
  }
  // The command buttons take the mouse under the same condition that draws them, so hidden ones
  // cannot be clicked.
  if (selectedGroup_ >= 0 && chosenCommand_ < 0) {
    // Their place depends on the selected group, which may have changed since the last drawing, so
    // it is set before the hit test.
    PlaceCommandButtons();
    for (int j = 0; j < kSiegeCommands; ++j) {
      if (!commands_[static_cast<size_t>(j)].UpdateMouseEvent()) continue;
      chosenCommand_ = j;
      ClientLogWrite("[SIEGE] commander command %d for group %d\r\n", j, selectedGroup_ + 1);
      return true;
    }
  }
  return false;
}

// zoom_ is cells per screen unit here: with ox_ 0 and zoom_ 2, a cursor 50.5 units right of mapX_
// gives cell 101.
int CNewUISiegeWarCommander::OrderCellX(float cursorX) const {
  const auto cell = static_cast<int>(std::floor((static_cast<float>(ox_) + cursorX - static_cast<float>(mapX_)) *
                                                static_cast<float>(zoom_)));
  return std::clamp(cell, 0, kSiegeMapCells - 1);
}

// Cells count upwards while the screen counts down, hence the subtraction: with oy_ 0 and zoom_ 2,
// a cursor 10 units below mapY_ gives 256 - 20 = 236. At the very top the result is 256, which the
// clamp brings to 255.
int CNewUISiegeWarCommander::OrderCellY(float cursorY) const {
  const auto cell = static_cast<int>(std::floor(
      static_cast<float>(kSiegeMapCells) -
      (static_cast<float>(oy_) + cursorY - static_cast<float>(mapY_)) * static_cast<float>(zoom_)));
  return std::clamp(cell, 0, kSiegeMapCells - 1);
}

// Returns false when a button or an order took the click, true otherwise.
bool CNewUISiegeWarCommander::UpdateMapMouse() {
  if (UpdateButtons()) return false;
  if (!CheckMouseIn(static_cast<float>(mapX_), static_cast<float>(mapY_), kSiegeMapSquare, kSiegeMapSquare)) {
    cursorOverMap_ = 0;
    return true;
  }
  if (IsKeyPress(kKeyLeftButton) && chosenCommand_ >= 0 && selectedGroup_ >= 0) {
    const int x = OrderCellX(client::PointerX), y = OrderCellY(client::PointerY);
    // The group goes out counted from 0; the log and the button names count from 1.
    network::SendRequestSiegeGroupOrder(static_cast<uint8_t>(selectedGroup_), static_cast<uint8_t>(x),
                                        static_cast<uint8_t>(y), static_cast<uint8_t>(chosenCommand_));
    ClientLogWrite("[SIEGE] commander order: group %d to %d,%d command %d\r\n", selectedGroup_ + 1, x, y,
                   chosenCommand_);
    // The group stays selected, so its command buttons come back for the next order.
    chosenCommand_ = -1;
    return false;
  }
  cursorOverMap_ = 1;
  return true;
}

void CNewUISiegeWarCommander::PlaceCommandButtons() {
  if (selectedGroup_ < 0) return;
  for (int j = 0; j < kSiegeCommands; ++j) {
    // Groups 5 and 6 use the rows of group 4, because 88 is 4 * 22: the three commands then end on
    // row 6, level with the last group button. Group 2 gets rows 2, 3 and 4.
    const float y = selectedGroup_ >= 5 ? static_cast<float>(gy_ + 88 + 22 * j)
                                        : static_cast<float>(gy_ + 22 * (selectedGroup_ + j));
    commands_[static_cast<size_t>(j)].SetRect(static_cast<float>(gx_ + 26), y, kCommandButtonW, kCommandButtonH);
  }
}

void CNewUISiegeWarCommander::RenderCharacters() {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kCommanderWhite);
  text.SetBgColor(0);
  for (int slot = 0; slot < world::kMaxCharacters; ++slot) {
    if (!SiegeMapShowsCharacter(slot)) continue;
    const world::CHARACTER& c = *world::GetCharacter(slot);
    // A sideBuff_ of 0 means no side to compare with, so nobody is skipped.
    if (sideBuff_ != 0 && c.Object.Buffs.HasBuff(sideBuff_)) continue;
    if (SiegeMapPurple(slot))
      SetAlphaColor(1.0f, 0.0f, 1.0f);
    else
      SetAlphaColor(0.8f, 0.0f, 0.0f);
    Dot(static_cast<float>(MapPointX(c.PositionX)), static_cast<float>(MapPointY(c.PositionY)));
  }
  for (const SiegeAllyMarker& marker : markers_) {
    if (marker.kind == 0) SetAlphaColor(0.0f, 1.0f, 0.0f);
    else if (marker.kind == 1) SetAlphaColor(0.0f, 1.0f, 1.0f);
    else if (marker.kind == 2) SetAlphaColor(1.0f, 1.0f, 0.0f);
    const int mx = MapPointX(marker.x), my = MapPointY(marker.y);
    // Markers outside the visible part of the map are dropped, or they would be drawn over the
    // rest of the HUD.
    if (mx < mapX_ || mx > mapX_ + kSiegeMapSquare || my < mapY_ || my > mapY_ + kSiegeMapSquare) continue;
    Dot(static_cast<float>(mx), static_cast<float>(my));
  }
  IKitDrawLayer& draw = KitDraw();
  draw.DisableAlphaBlend();
  draw.EnableAlphaTest(true);
  SetAlphaColor(1.0f, 1.0f, 1.0f);
  // While an order waits for its map click, the group's number and the command's icon follow the
  // cursor.
  if (selectedGroup_ >= 0 && chosenCommand_ >= 0 && cursorOverMap_ != 0) {
    const int cx = static_cast<int>(client::PointerX), cy = static_cast<int>(client::PointerY);
    text.RenderText(cx - 13, cy - 6, std::to_string(selectedGroup_ + 1).c_str(), 0, 0, kCommanderAlignLeft);
    DrawIcon(chosenCommand_, static_cast<float>(cx - 8), static_cast<float>(cy - 8));
  }
  RenderGroupOrders();
  SetAlphaColor(1.0f, 1.0f, 1.0f);
  for (CNewUIButton& button : groups_) {
    button.SetFontCode(kKitFontBold);
    button.SetAlpha(alpha_, true);
    button.Render();
  }
  if (selectedGroup_ >= 0 && chosenCommand_ < 0) {
    PlaceCommandButtons();
    for (CNewUIButton& button : commands_) {
      button.SetAlpha(alpha_, true);
      button.Render();
    }
    SetAlphaColor(1.0f, 1.0f, 1.0f);
    const float gx = static_cast<float>(gx_), gy = static_cast<float>(gy_);
    // Repeats the row rule of PlaceCommandButtons, so the two must change together. Within the
    // 22-unit rows the icons start 5, 3 and 5 units down, the taller second one a little higher.
    const float top = selectedGroup_ >= 5 ? gy + 88.0f : gy + 22.0f * static_cast<float>(selectedGroup_);
    DrawIcon(0, gx + 34, top + 5);
    DrawIcon(1, gx + 34, top + 25);
    DrawIcon(2, gx + 36, top + 49);
  }
  draw.DisableAlphaBlend();
}

}  // namespace qx::ui
