/*
 * Lays out, updates and draws the common part of the siege HUD, leaving the character dots and
 * extra buttons to virtual methods of the derived views. Initialize sets the coordinates that
 * everything else uses. UpdatePositions then turns the hero's cell and the zoom into a map offset,
 * a dot position and texture coordinates, which Render draws. UpdateMouseEvent changes the alpha,
 * the zoom and the chosen skill, and the new values show when the other two run again. The chosen
 * skill is kept both as a list iterator and in the hero's SiegeSkill, so the methods that move it
 * write both.
 */
#include "ui/siege/SiegeWarBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "assets/GameDataTables.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/WorldFolders.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"

namespace qx::ui {

namespace {

// One table drives both loading and deleting, so a picture added here is also released. The castle
// map is handled apart from it because its path has to be resolved at run time.
struct SiegePicture {
  int32_t index;
  const char* file;
  bool nearest;
};
constexpr SiegePicture kSiegePictures[] = {
    {kSiegeMapFrame, "Interface\\newui_SW_Minimap_Frame.tga", false},
    {kSiegeTimeFrame, "Interface\\newui_SW_Time_Frame.tga", false},
    {kSiegeAttackIcon, "Interface\\i_attack.tga", true},
    {kSiegeDefenceIcon, "Interface\\i_defense.tga", true},
    {kSiegeWaitIcon, "Interface\\i_wait.tga", true},
    {kSiegeSkillFrame, "Interface\\newui_SW_BattleSkill_Frame.tga", false},
    {kSiegeSkillUp, "Interface\\newui_Bt_skill_scroll_up.jpg", false},
    {kSiegeSkillDown, "Interface\\newui_Bt_skill_scroll_dn.jpg", false},
    {kSiegeClearness, "Interface\\newui_SW_MiniMap_Bt_clearness.jpg", false},
};

// The side buffs, in the order the view looks for them.
constexpr int kSideBuffs[] = {15, 16, 17, 14};
// The guild officers' siege skills.
constexpr int kAssistantSkills[] = {67, 68, 69};
constexpr int kBattleMasterSkills[] = {70, 71};
constexpr int kMasterExtraSkill = 72;
constexpr int kMasterExtraSkillClass = 4;
// The byte of a skill record that holds the kills its use needs.
// The siege skill counter a skill needs (byte 54 is the element).
constexpr size_t kSkillKillCountByte = 60;
constexpr uint32_t kSiegeWhite = 0xFFFFFFFFu;
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 3;

SiegeSkillTooltipHook g_tooltipHook = nullptr;

// Both conditions are needed: one of the four costume kinds, and a nonzero guild status. Which
// skills follow is decided later from the status value.
bool AdmitsSiegeRole(const world::CHARACTER& hero) {
  const int mark = hero.CostumeKind;
  return (mark == 6 || mark == 7 || mark == 8 || mark == 12) && hero.GuildStatus != 0;
}

std::string Number(int value) { return std::to_string(value); }

// The group's command icon: drawn size and the width of its sheet.
struct CommandIcon {
  // These sizes only select the part of the texture to sample; RenderGroupOrders draws every icon
  // 11 x 11. Command 1 uses (18 - 1) / 32 = 0.53125 of the width and (15 - 1) / 16 = 0.875 of the
  // height.
  float w, h, sheet;
};
CommandIcon IconOf(int command) {
  switch (command) {
    case 0: return {13.0f, 13.0f, 16.0f};
    case 1: return {18.0f, 15.0f, 32.0f};
    default: return {11.0f, 12.0f, 16.0f};
  }
}

}  // namespace

void SetSiegeSkillTooltipHook(SiegeSkillTooltipHook hook) { g_tooltipHook = hook; }

// The end iterator stands for "no skill chosen". Taking it here relies on skills_ being declared
// before currentSkill_, as members are built in declaration order.
CNewUISiegeWarBase::CNewUISiegeWarBase() : currentSkill_(skills_.end()) {}

void CNewUISiegeWarBase::LoadBaseImages() {
  char dataFolder[128] = {};
  char textureFolder[64] = {};
  world::ResolveMapFolder("World31\\", dataFolder, sizeof(dataFolder), textureFolder, sizeof(textureFolder));
  assets::LoadBitmap(std::string(textureFolder) + "Map1.jpg", kSiegeMapPicture, kKitFilterLinear,
                     kKitWrapClampToEdge, true, false);
  for (const SiegePicture& picture : kSiegePictures)
    assets::LoadBitmap(picture.file, picture.index, picture.nearest ? kKitFilterNearest : kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
  LoadImages();
}

void CNewUISiegeWarBase::UnloadBaseImages() {
  assets::DeleteBitmap(kSiegeMapPicture);
  for (const SiegePicture& picture : kSiegePictures) assets::DeleteBitmap(picture.index);
  UnloadImages();
}

// Every position is an offset from the frame's corner, so moving the HUD means calling this again.
// The skill panel has negative y offsets because it sits above the map. SetPos and Create run
// after the layout, so a subclass can already read the coordinates.
void CNewUISiegeWarBase::Initialize(int x, int y) {
  x_ = x;
  y_ = y;
  mapX_ = x + 25, mapY_ = y + 28;
  timeX_ = x + 20, timeY_ = y + 158;
  skillFrameX_ = x + 26, skillFrameY_ = y - 53;
  skillUpX_ = x + 74, skillUpY_ = y - 32;
  skillDownX_ = x + 74, skillDownY_ = y - 17;
  skillIconX_ = x + 51, skillIconY_ = y - 32;
  requiredX_ = x + 104, requiredY_ = y - 25;
  currentX_ = x + 123, currentY_ = y - 25;
  clearnessX_ = x + 58, clearnessY_ = y + 4;
  tooltipX_ = x + 56, tooltipY_ = y - 37;
  SetPos(x, y);
  // If the subclass fails to create its buttons, the see-through button and the battle skills are
  // not set up either.
  if (!Create(x, y)) return;
  clearness_.ChangeButtonImgState(true, kSiegeClearness, true, false, false, 0, 0, 0, 0);
  // The factor 100.5 makes up for float steps that end just below a whole percent: an alpha near
  // 0.9 gives about 90.4 and is cut to 90, where a plain 100 could be cut to 89.
  clearness_.SetName(Number(static_cast<int>(alpha_ * 100.5f)));
  clearness_.SetRect(static_cast<float>(clearnessX_), static_cast<float>(clearnessY_), 38, 23);
  if (world::IsSiegeBattleOn()) StartBattleSkills();
}

// Must run after the hero moves or the zoom changes, since Render and the group orders use the
// offsets stored here. Without a hero the old map values stay, the side buff is 0 and Update() is
// not called.
void CNewUISiegeWarBase::UpdatePositions() {
  sideBuff_ = 0;
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return;
  // The first buff found wins, so the order of kSideBuffs is also the priority when the hero
  // carries several.
  for (const int buff : kSideBuffs) {
    if (hero->Object.Buffs.HasBuff(buff)) {
      sideBuff_ = buff;
      break;
    }
  }
  // Grid y grows upwards and screen y downwards, so y is subtracted from 256. At zoom 1, a hero at
  // (100, 100) gives px_ = 100 and py_ = 156.
  px_ = hero->PositionX / zoom_;
  py_ = (kSiegeMapCells - hero->PositionY) / zoom_;
  // Centres the 128-pixel window on the hero and stops it at the map's edge. At zoom 1, px_ = 100
  // gives offset 36 and a dot in the middle at 64, while px_ = 20 gives offset 0 and a dot at 20.
  // At zoom 2 the map is 128 wide in all, so the offset comes out as 0.
  ox_ = std::clamp(px_ - 64 * zoom_, 0, kSiegeMapSquare);
  oy_ = std::clamp(py_ - 64 * zoom_, 0, kSiegeMapSquare);
  heroDotX_ = mapX_ + px_ - ox_;
  heroDotY_ = mapY_ + py_ - oy_;
  // The offset is in zoomed pixels, so it is divided by the zoomed map size: 36 / 256 = 0.140625
  // at zoom 1.
  const float window = static_cast<float>(kSiegeMapCells / zoom_);
  u_ = static_cast<float>(ox_) / window;
  v_ = static_cast<float>(oy_) / window;
  Update();
}

void CNewUISiegeWarBase::SetAlphaColor(float r, float g, float b) { KitDraw().SetColor(r, g, b, alpha_); }

void CNewUISiegeWarBase::Dot(float x, float y) { KitDraw().ColorRect(x, y, 3, 3, 0.0f, 0, true); }

// The drawing order is the stacking order: map, frames, clock, characters, then the hero's dot, so
// that no other dot hides it. Group orders are not drawn here; a caller has to use
// RenderGroupOrders.
void CNewUISiegeWarBase::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  SetAlphaColor(1.0f, 1.0f, 1.0f);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kSiegeWhite);
  text.SetBgColor(0);
  // The share of the texture shown: 0.5 at zoom 1 and all of it at zoom 2. The largest zoom 1
  // offset is 128 / 256 = 0.5, so offset plus extent never passes 1.
  const float extent = 0.5f * static_cast<float>(zoom_);
  draw.Bitmap(kSiegeMapPicture, static_cast<float>(mapX_), static_cast<float>(mapY_), kSiegeMapSquare,
              kSiegeMapSquare, u_, v_, extent, extent, true, true, 0.0f);
  RenderImage(kSiegeMapFrame, static_cast<float>(x_), static_cast<float>(y_), 154, 162);
  RenderImage(kSiegeTimeFrame, static_cast<float>(timeX_), static_cast<float>(timeY_), 134, 37);
  if (world::IsSiegeBattleOn()) {
    text.SetFont(kKitFontBig);
    const double now = client::WorldTimeMs;
    // Measured in world time, so the blinking speed does not depend on the frame rate.
    if (now - lastBlinkMs_ > 500.0) {
      colonVisible_ = colonVisible_ != 0 ? 0 : 1;
      lastBlinkMs_ = now;
    }
    char clock[32];
    // Minutes below 10 get a leading zero, as in 1:05. A space replaces the hidden colon, so the
    // text keeps its place for it.
    std::snprintf(clock, sizeof(clock), minutes_ < 10 ? "%d%s0%d" : "%d%s%d", hours_, colonVisible_ ? ":" : " ",
                  minutes_);
    text.RenderText(timeX_, timeY_ + 10, clock, 134, 0, kAlignCentre);
  }
  RenderCharacters();
  SetAlphaColor(1.0f, 1.0f, 0.0f);
  Dot(static_cast<float>(heroDotX_), static_cast<float>(heroDotY_));
  draw.DisableAlphaBlend();
  draw.EnableAlphaTest(true);
  // Puts white back after the yellow of the hero's dot, which would otherwise carry over to the
  // skill panel.
  SetAlphaColor(1.0f, 1.0f, 1.0f);
  if (hasBattleSkills_ != 0) {
    RenderImage(kSiegeSkillFrame, static_cast<float>(skillFrameX_), static_cast<float>(skillFrameY_), 128, 53);
    RenderSkillBox();
    skillUp_.SetAlpha(alpha_, true);
    skillDown_.SetAlpha(alpha_, true);
    skillUp_.Render();
    skillDown_.Render();
  }
  clearness_.SetFontCode(kKitFontBold);
  clearness_.SetAlpha(alpha_, true);
  clearness_.Render();
  draw.DisableAlphaBlend();
}

// Orders that are empty or lie outside the visible square are skipped. The skip comes before the
// countdown, so an order out of view keeps its remaining blinks until the window reaches it.
void CNewUISiegeWarBase::RenderGroupOrders() {
  const bool tick = client::runtime::GetClockService().IsLogicTick();
  IKitTextRenderer& text = KitText();
  for (SiegeGroupOrder& order : orders_) {
    if (order.command == kSiegeNoCommand || order.command > 2 || order.group >= kSiegeGroups) continue;
    const CommandIcon icon = IconOf(order.command);
    const int fx = MapPointX(order.x), fy = MapPointY(order.y);
    if (fx < mapX_ || fx > mapX_ + kSiegeMapSquare || fy < mapY_ || fy > mapY_ + kSiegeMapSquare) continue;
    if (order.blink > 0) {
      // s swings between 0 and 2, which takes the colour from pure red at 0 to white at 1. Each
      // logic tick moves the sine by 0.2, so a full cycle lasts about 31 ticks.
      const float s = std::sin(0.2f * static_cast<float>(order.blink)) + 1.0f;
      SetAlphaColor(1.0f, s, s);
      // Counts logic ticks and not drawn frames, so the blinking lasts equally long at any frame
      // rate.
      if (tick) --order.blink;
    } else {
      SetAlphaColor(1.0f, 1.0f, 1.0f);
    }
    text.RenderText(fx - 12, fy - 5, Number(order.group + 1).c_str(), 0, 0, kAlignLeft);
    // The picture is found by adding the command to the attack icon's number, so the attack,
    // defence and wait numbers must stay consecutive and in that order.
    KitDraw().Bitmap(kSiegeAttackIcon + order.command, static_cast<float>(fx - 7), static_cast<float>(fy - 7), 11,
                     11, 0, 0, (icon.w - 1.0f) / icon.sheet, (icon.h - 1.0f) / 16.0f, true, true, 0.0f);
  }
}

void CNewUISiegeWarBase::RenderSkillBox() {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || currentSkill_ == skills_.end()) return;
  const int id = *currentSkill_;
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  const int skill = hero->SiegeSkill;
  // The skill is checked against the table size before its byte is read; a skill outside the table
  // needs 0 kills and so is never shown in red.
  const int required =
      skill >= 0 && static_cast<size_t>(skill) < table.size() ? table[static_cast<size_t>(skill)].Bytes[kSkillKillCountByte] : 0;
  const int current = hero->SiegeSkillCount;
  if (current < required)
    SetAlphaColor(1.0f, 0.5f, 0.5f);
  else
    SetAlphaColor(1.0f, 1.0f, 1.0f);
  // Icons lie in rows of eight, 20 x 28 each, starting with skill 57. Skill 67 is number 10, which
  // is column 2 of row 1, so its offset is (40, 28).
  RenderImageOffset(kSiegeSkillIcons, static_cast<float>(skillIconX_ + 1), static_cast<float>(skillIconY_), 20, 28,
                    static_cast<float>(((id - 57) % 8) * 20), static_cast<float>(((id - 57) / 8) * 28));
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBig);
  text.RenderText(requiredX_, requiredY_, Number(required).c_str(), 0, 0, kAlignLeft);
  text.RenderText(currentX_, currentY_, Number(current).c_str(), 0, 0, kAlignLeft);
  if (skillIconHovered_ != 0 && g_tooltipHook != nullptr) g_tooltipHook(tooltipX_, tooltipY_, skill);
}

int CNewUISiegeWarBase::CurrentBattleSkill() const {
  return currentSkill_ == skills_.end() ? -1 : *currentSkill_;
}

// Clears first, so a hero without a fitting role or status ends up with no skills instead of
// keeping the earlier ones. It is run by Initialize during a battle and has to be called again
// when the hero's status changes.
void CNewUISiegeWarBase::StartBattleSkills() {
  ClearBattleSkills();
  world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || !AdmitsSiegeRole(*hero)) return;
  skillUp_.ChangeButtonImgState(true, kSiegeSkillUp, false, false, false, 0, 0, 0, 0);
  skillUp_.SetRect(static_cast<float>(skillUpX_), static_cast<float>(skillUpY_), 15, 13);
  skillDown_.ChangeButtonImgState(true, kSiegeSkillDown, false, false, false, 0, 0, 0, 0);
  skillDown_.SetRect(static_cast<float>(skillDownX_), static_cast<float>(skillDownY_), 15, 13);
  switch (hero->GuildStatus) {
    case 32: skills_.assign(std::begin(kAssistantSkills), std::end(kAssistantSkills)); break;
    case 64: skills_.assign(std::begin(kBattleMasterSkills), std::end(kBattleMasterSkills)); break;
    case 128:
      skills_.assign(std::begin(kBattleMasterSkills), std::end(kBattleMasterSkills));
      if (hero->GetBaseClass() == kMasterExtraSkillClass) skills_.push_back(kMasterExtraSkill);
      break;
    // Leaves before hasBattleSkills_ is set, so the panel is neither drawn nor given mouse input.
    default: return;
  }
  hasBattleSkills_ = 1;
  skillCount_ = static_cast<int>(skills_.size());
  // Taken only after the list is complete, and copied to the hero at once, because RenderSkillBox
  // draws the icon from the iterator but reads the kill count needed from the hero's skill.
  currentSkill_ = skills_.begin();
  hero->SiegeSkill = static_cast<uint8_t>(*currentSkill_);
}

// Clearing the list invalidates the iterator, so it must be set back to end(), the value the other
// methods test before reading it.
void CNewUISiegeWarBase::ClearBattleSkills() {
  skills_.clear();
  currentSkill_ = skills_.end();
  skillCount_ = 0;
  hasBattleSkills_ = 0;
}

// Stops at the last skill without wrapping: from 69 in the list 67, 68, 69 it stays at 69.
void CNewUISiegeWarBase::SelectNextSkill() {
  if (currentSkill_ == skills_.end()) return;
  const auto next = std::next(currentSkill_);
  if (next != skills_.end()) currentSkill_ = next;
  if (world::Hero != nullptr) world::Hero->SiegeSkill = static_cast<uint8_t>(*currentSkill_);
}

void CNewUISiegeWarBase::SelectPreviousSkill() {
  // The begin() test keeps the iterator from being stepped before the list, which is undefined,
  // and makes the first skill the lower stop.
  if (currentSkill_ == skills_.end() || currentSkill_ == skills_.begin()) return;
  --currentSkill_;
  if (world::Hero != nullptr) world::Hero->SiegeSkill = static_cast<uint8_t>(*currentSkill_);
}

void CNewUISiegeWarBase::SetTime(int hours, int minutes) {
  hours_ = hours;
  minutes_ = minutes;
}

// Replaces the group's whole record and restarts its blinking at 100, even if the same order
// arrives again. The values are cut to one byte each, so coordinates must lie in 0..255.
void CNewUISiegeWarBase::SetGroupOrder(int group, int x, int y, int command) {
  if (group < 0 || group >= kSiegeGroups) return;
  orders_[static_cast<size_t>(group)] = {static_cast<uint8_t>(group), static_cast<uint8_t>(x),
                                         static_cast<uint8_t>(y), static_cast<uint8_t>(command),
                                         static_cast<uint8_t>(kSiegeOrderBlink)};
}

// The subclass is asked first, then the buttons, and the panel areas last. The see-through and
// zoom buttons lie inside the map frame, so testing the frame earlier would swallow their clicks.
bool CNewUISiegeWarBase::UpdateMouseEvent() {
  if (!UpdateMapMouse()) return false;
  if (clearness_.UpdateMouseEvent()) {
    // Steps through 100, 90, 80, 70, 60 and 50 percent, then jumps back to 100, so the HUD never
    // becomes fully invisible.
    alpha_ = alpha_ <= 0.5f ? 1.0f : alpha_ - 0.1f;
    clearness_.SetName(Number(static_cast<int>(alpha_ * 100.5f)));
    return false;
  }
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 134), static_cast<float>(y_ + 7), 13, 12)) {
    zoom_ = zoom_ == 1 ? 2 : 1;
    return false;
  }
  if (hasBattleSkills_ != 0) {
    if (skillUp_.UpdateMouseEvent()) {
      SelectPreviousSkill();
      return false;
    }
    if (skillDown_.UpdateMouseEvent()) {
      SelectNextSkill();
      return false;
    }
    // Moves one skill per event however far the wheel turned; down is next and up is previous. The
    // steps are zeroed so that later readers do not use the same turn again.
    if (client::WheelSteps != 0) {
      if (client::WheelSteps < 0)
        SelectNextSkill();
      else
        SelectPreviousSkill();
      client::WheelSteps = 0;
      return false;
    }
  }
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // The cursor merely resting on the map or the timer counts as handled, so the caller does not
  // pass the event on to what lies behind.
  if (CheckMouseIn(x, y, 154, 162) || CheckMouseIn(static_cast<float>(timeX_), static_cast<float>(timeY_), 134, 37))
    return false;
  if (hasBattleSkills_ != 0) {
    // The icon lies inside the skill frame, so it has to be tested before the frame or the hover
    // flag for the tooltip would never be set.
    if (CheckMouseIn(static_cast<float>(skillIconX_), static_cast<float>(skillIconY_), 20, 28)) {
      skillIconHovered_ = 1;
      return false;
    }
    skillIconHovered_ = 0;
    if (CheckMouseIn(static_cast<float>(skillFrameX_), static_cast<float>(skillFrameY_), 128, 53)) return false;
  }
  return true;
}

}  // namespace qx::ui
