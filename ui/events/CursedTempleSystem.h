// The Dezadu Vudive in-match HUD (window 31): the match clock, the temple's
// isometric mini map with the holy item, the team's members and the hero,
// the event-skill panel with its points, the score banner whenever a score
// changes and the three-page guide at the start. Every offset is anchored
// to the right and bottom screen edges; the mouse it takes is the HUD's own
// rectangle, anchored the same way.
#pragma once

#include <array>
#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kCursedTempleSystemWindowId = 31;
inline constexpr int kHolyItemType = 7232;  // group 14, index 64
inline constexpr uint16_t kTempleNobody = 0xFFFF;
inline constexpr int kTempleMaxMembers = 10;
inline constexpr int kTempleFirstSkill = 210;
inline constexpr int kTempleLastSkill = 213;
inline constexpr int kTempleScoreSound = 744;
inline constexpr float kTempleDimAlpha = 0.51f;
// The digit images of each team's score: ten per team.
inline constexpr int32_t kTempleTeam0Digits = 31715;
inline constexpr int32_t kTempleTeam1Digits = 31725;
inline constexpr int32_t kTempleVsImage = 31736;
// The HUD's screen rectangle from the bottom-right corner of a 640 x 480 screen.
inline constexpr int kTempleHudLeft = 512, kTempleHudTop = 179, kTempleHudWidth = 128, kTempleHudHeight = 255;

struct CursedTempleMember {
  uint16_t key = kTempleNobody;
  uint8_t member = 0xFF;
  uint8_t x = 0;
  uint8_t y = 0;
};

// The texture of the score digit of a team (0 or 1), the digit clamped to
// the ten images loaded.
int32_t CursedTempleScoreDigit(int team, int digit);
// The mini-map point of a grid cell at the scale.
void CursedTempleMapPoint(int gx, int gy, float scale, float x0, float y0, float& px, float& py);

class CNewUICursedTempleSystem final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUICursedTempleSystem();
  ~CNewUICursedTempleSystem() override;
  CNewUICursedTempleSystem(const CNewUICursedTempleSystem&) = delete;
  CNewUICursedTempleSystem& operator=(const CNewUICursedTempleSystem&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 1.5f; }
  void OpeningProcess() override { RecordWindowStep(kCursedTempleSystemWindowId, true); }
  bool ClosingProcess() override;

  void ResetGameInfo();
  void StartGuide();
  // The hero's team: 0, 1, or 2 before the state packet named one.
  int GetTeam() const { return team_; }
  // The character carries the holy item: the hero when the item is on its
  // cursor or in its inventory, anyone else when it is the carrier the
  // server named.
  bool IsHolyItemCarrier(const world::CHARACTER& character) const;
  // The state packet (0xBF 0x01).
  void SetGameInfo(const uint8_t* packet, int size);
  // The event-skill points (0xBF 0x06).
  void SetSkillPoints(int points) { skillPoints_ = static_cast<uint16_t>(points); }
  // A skill's result (0xBF 0x02, caster and target in view): the buffs,
  // actions and effects by skill; a result from the hero ends its wait.
  void ReceiveSkillResult(world::CHARACTER& caster, world::CHARACTER& target, int skill, bool accepted);
  // The hero fires the selected event skill at the pool index (-1 none);
  // `range` is the skill's distance in cells and `targetInRange` the hero
  // control's range test of the cell under the mouse. False when nothing was sent.
  bool UseEventSkill(world::CHARACTER& hero, int targetIndex, float range, bool targetInRange);
  // The hero reached a temple NPC: the statue's take bar, the own storage's
  // delivery bar (or the not-carrying line), the two text NPCs' boxes, or
  // the plain talk. True when a take or delivery bar was raised.
  bool TalkToEventNpc(int npcType, int npcKey);
  // The hero waits for a skill result.
  bool SkillPending() const { return skillPending_ != 0; }

  uint32_t TimeLeft() const { return timeLeft_; }
  uint16_t CarrierKey() const { return carrierKey_; }
  int Score(int team) const { return team == 0 ? score0_ : score1_; }
  int MemberCount() const { return memberCount_; }
  const CursedTempleMember& Member(int i) const { return members_[static_cast<size_t>(i)]; }
  float HudAlpha() const { return alpha_; }
  int SkillPoints() const { return skillPoints_; }
  int SelectedSkill() const { return skill_; }
  bool BannerShown() const { return bannerShown_ != 0; }
  int BannerPhase() const { return bannerPhase_; }
  float BannerAlpha() const { return bannerAlpha_; }
  bool GuideOn() const { return guideOn_ != 0; }
  int GuidePage() const { return guidePage_; }
  CNewUIButton& TransparencyButton() { return transparency_; }
  CNewUIButton& SkillUpButton() { return skillUp_; }
  CNewUIButton& SkillDownButton() { return skillDown_; }
  // The HUD's mouse rectangle on the current screen.
  void HudRect(float& x, float& y, float& w, float& h) const;
  // Where the guide's lines stand while it is on, in UI units: their 300-unit
  // box from the first line's top to the last line's foot; false while it is off.
  bool GuideBox(float& left, float& top, float& right, float& bottom) const;

 private:
  void LoadImages();
  void Announce(int textId);
  void RenderClock(float dx, float dy);
  void RenderMiniMap(float dx, float dy);
  void RenderSkillPanel(float dx, float dy);
  void RenderScoreBanner(float dx, float dy);
  void RenderGuide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton transparency_;
  CNewUIButton skillUp_;
  CNewUIButton skillDown_;
  uint32_t timeLeft_ = 0;
  uint16_t carrierKey_ = kTempleNobody;
  uint16_t itemX_ = 0, itemY_ = 0;
  uint16_t score0_ = 0, score1_ = 0;
  uint16_t memberCount_ = 0;
  std::array<CursedTempleMember, kTempleMaxMembers> members_{};
  float mapScale_ = 2.5f;
  float alpha_ = 1.0f;
  int team_ = 2;
  uint16_t skillPoints_ = 0;
  int skill_ = kTempleFirstSkill;
  uint8_t bannerShown_ = 0;
  uint16_t bannerPhase_ = 0;
  uint32_t bannerStart_ = 0;
  float bannerAlpha_ = 0.0f;
  uint8_t guideOn_ = 0;
  uint16_t guidePage_ = 0;
  uint32_t guideStart_ = 0;
  uint8_t skillPending_ = 0;
};

// The event-skill key (Shift) is held and no skill result is awaited.
bool IsEventSkillKeyHeld();
// The visual of skills 210, 211 and 213 on the character (213 on the caster
// side or the target side); false for a null character, a model without
// bones or another skill.
bool PlayEventSkillEffect(world::CHARACTER* character, int skill, bool casterSide);

CNewUICursedTempleSystem* GetCursedTempleSystem();
// The character movement's carrier test (false without the HUD).
bool CursedTempleCarriesHolyItem(const world::CHARACTER& character);

}  // namespace qx::ui::events
