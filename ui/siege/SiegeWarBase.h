// What the siege HUD's three views share: the castle's mini map with the
// hero's dot and the view window that follows him (zoom 1) or the whole
// castle (zoom 2), the battle countdown with its blinking colon, the seven
// group orders that blink when they arrive, the see-through button that
// steps the alpha down, and the siege battle skills of the guild officers
// with their kill counts. The observer, soldier and commander views derive
// from it and fill its eleven slots.
#pragma once

#include <array>
#include <cstdint>
#include <list>

#include "ui/kit/NewUIButton.h"

namespace qx::ui {

inline constexpr int32_t kSiegeMapPicture = 31634;
inline constexpr int32_t kSiegeMapFrame = 31632;
inline constexpr int32_t kSiegeTimeFrame = 31633;
inline constexpr int32_t kSiegeAttackIcon = 31635;
inline constexpr int32_t kSiegeDefenceIcon = 31636;
inline constexpr int32_t kSiegeWaitIcon = 31637;
inline constexpr int32_t kSiegeSkillFrame = 31638;
inline constexpr int32_t kSiegeSkillUp = 31639;
inline constexpr int32_t kSiegeSkillDown = 31640;
inline constexpr int32_t kSiegeClearness = 31641;
inline constexpr int32_t kSiegeSkillIcons = 31313;
inline constexpr int kSiegeMapCells = 256;
inline constexpr int kSiegeMapSquare = 128;
inline constexpr int kSiegeGroups = 7;
inline constexpr int kSiegeOrderBlink = 100;
// An order record's command: 0 attack, 1 defence, 2 wait, 3 none.
inline constexpr uint8_t kSiegeNoCommand = 3;

struct SiegeGroupOrder {
  uint8_t group = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t command = kSiegeNoCommand;
  uint8_t blink = 0;
};

class CNewUISiegeWarBase {
 public:
  CNewUISiegeWarBase();
  virtual ~CNewUISiegeWarBase() = default;
  CNewUISiegeWarBase(const CNewUISiegeWarBase&) = delete;
  CNewUISiegeWarBase& operator=(const CNewUISiegeWarBase&) = delete;

  // ---- The eleven slots ----
  // The subclass's buttons; true when done.
  virtual bool Create(int /*x*/, int /*y*/) { return true; }
  virtual bool Update() { return true; }
  virtual void RenderCharacters() = 0;
  virtual void Release() {}
  // False when it took the click.
  virtual bool UpdateMapMouse() { return !UpdateButtons(); }
  virtual bool UpdateKeyEvent() { return true; }
  // True when a subclass button took the click.
  virtual bool UpdateButtons() { return false; }
  virtual void LoadImages() {}
  virtual void UnloadImages() {}
  virtual void SetPos(int /*x*/, int /*y*/) {}

  // ---- Common steps ----
  void LoadBaseImages();
  void UnloadBaseImages();
  // The layout from the frame's corner, the subclass's place and buttons,
  // the see-through button, and the battle skills when the battle runs.
  void Initialize(int x, int y);
  // The timer's box elsewhere than under the map (Initialize puts it there).
  void PlaceTimer(int x, int y) {
    timeX_ = x;
    timeY_ = y;
  }
  int TimerX() const { return timeX_; }
  int TimerY() const { return timeY_; }
  void Render();
  // True when the event was not handled.
  bool UpdateMouseEvent();
  // The hero's side buff, his place on the map and the view window.
  void UpdatePositions();
  void StartBattleSkills();
  void ClearBattleSkills();
  void SelectNextSkill();
  void SelectPreviousSkill();
  void SetTime(int hours, int minutes);
  void RenderGroupOrders();
  void RenderSkillBox();
  // The order record of a group 0..6 (larger groups are ignored).
  void SetGroupOrder(int group, int x, int y, int command);

  // ---- What the HUD and the tests read ----
  int MapX() const { return mapX_; }
  int MapY() const { return mapY_; }
  int OffsetX() const { return ox_; }
  int OffsetY() const { return oy_; }
  int HeroDotX() const { return heroDotX_; }
  int HeroDotY() const { return heroDotY_; }
  float TextureU() const { return u_; }
  float TextureV() const { return v_; }
  int Zoom() const { return zoom_; }
  float Alpha() const { return alpha_; }
  int SideBuff() const { return sideBuff_; }
  int ShownHours() const { return hours_; }
  int ShownMinutes() const { return minutes_; }
  bool HasBattleSkills() const { return hasBattleSkills_ != 0; }
  int CurrentBattleSkill() const;
  int BattleSkillCount() const { return skillCount_; }
  const SiegeGroupOrder& Order(int group) const { return orders_[static_cast<size_t>(group)]; }
  CNewUIButton& ClearnessButton() { return clearness_; }
  CNewUIButton& SkillUpButton() { return skillUp_; }
  CNewUIButton& SkillDownButton() { return skillDown_; }
  int FrameX() const { return x_; }
  int FrameY() const { return y_; }
  // The mini-map point of a grid cell (y reversed), not clipped.
  int MapPointX(int gridX) const { return mapX_ + gridX / zoom_ - ox_; }
  int MapPointY(int gridY) const { return mapY_ + (kSiegeMapSquare * 2 - gridY) / zoom_ - oy_; }

 protected:
  // The object kinds that get a dot: players, monsters and NPCs.
  static bool DrawsDotFor(int kind) { return kind == 1 || kind == 2 || kind == 4; }
  // Draws a 3 x 3 dot at the point in the current colour.
  static void Dot(float x, float y);
  void SetAlphaColor(float r, float g, float b);

  int x_ = 0, y_ = 0;
  int mapX_ = 0, mapY_ = 0;
  int timeX_ = 0, timeY_ = 0;
  int skillFrameX_ = 0, skillFrameY_ = 0;
  int skillUpX_ = 0, skillUpY_ = 0;
  int skillDownX_ = 0, skillDownY_ = 0;
  int skillIconX_ = 0, skillIconY_ = 0;
  int requiredX_ = 0, requiredY_ = 0;
  int currentX_ = 0, currentY_ = 0;
  int clearnessX_ = 0, clearnessY_ = 0;
  int tooltipX_ = 0, tooltipY_ = 0;
  int px_ = 0, py_ = 0;
  int heroDotX_ = 0, heroDotY_ = 0;
  int ox_ = 0, oy_ = 0;
  float u_ = 0.0f, v_ = 0.0f;
  int zoom_ = 1;
  float alpha_ = 1.0f;
  uint8_t hasBattleSkills_ = 0;
  uint8_t skillIconHovered_ = 0;
  uint8_t colonVisible_ = 1;
  int hours_ = 0, minutes_ = 0;
  double lastBlinkMs_ = 0.0;
  int sideBuff_ = 0;
  std::array<SiegeGroupOrder, kSiegeGroups> orders_{};
  CNewUIButton skillUp_;
  CNewUIButton skillDown_;
  CNewUIButton clearness_;
  std::list<int> skills_;
  int skillCount_ = 0;
  std::list<int>::iterator currentSkill_;
};

// The hook that shows a siege skill's tooltip at the anchor (the game floor
// registers the skill tooltip; none by default).
using SiegeSkillTooltipHook = void (*)(int x, int y, int skill);
void SetSiegeSkillTooltipHook(SiegeSkillTooltipHook hook);

}  // namespace qx::ui
