// The character sheet's HTML form as the sheet sees it: outside the two HUD
// looks the stat pass runs captured, its seven detail lines are given their
// fuller texts (damage, rates, attack speed against the class's expected
// speed, life and mana), and the header values and the captured texts go to
// the document, whose registered form (the HTML floor's) answers whether it
// drew the sheet; until one is registered the classic sheet is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/character/CharacterInfoWindow.h"

namespace qx::assets {
struct CharacterAttribute;
}

namespace qx::ui::character {

struct CharInfoHeader {
  std::string name;
  uint32_t nameColor = 0xFFFFFFFFu;  // 0xAABBGGRR
  std::string className;
  int baseClass = 0;
  int level = 0, masterLevel = 0;
  int64_t reset = 0, masterReset = 0;
  uint64_t gearScore = 0;
  int pkLevel = 0;
  std::string guild;  // empty for none
  int points = 0;
  bool master = false;
};

// The attack-speed line of the hero ("<speed word>: expected / cap + (gap) ~
// Total: speed"): against the class's expected speed for base classes 0..6,
// the bare speed above. The words come from the classic lines' texts of the
// text table, the English ones where it has none.
std::string CharInfoAttackSpeedText(const assets::CharacterAttribute& a, int baseClass);
// Replaces the texts of the detail lines (16 <= dx <= 22) at the seven
// offsets the document shows in full.
void ReplaceCharInfoDetailTexts(std::vector<CapturedStatText>& captured, const assets::CharacterAttribute& a,
                                int baseClass);

// What the advanced statistics' HTML document shows and where.
struct AdvancedStatsView {
  int windowX = 0, windowY = 0, panelX = 0;
  bool open = false;
  bool locked = false;
  int accountLevel = 0;
  std::string expiry;
  const std::vector<AdvancedStatRow>* rows = nullptr;
};

class ICharInfoDocument {
 public:
  virtual ~ICharInfoDocument() = default;
  // The form may draw the sheet (its panels are on and it has not failed):
  // only then is the stat pass captured.
  virtual bool Enabled() { return false; }
  // True when the document drew the sheet at (x, y) this frame.
  virtual bool UpdateCharInfoDocument(int /*x*/, int /*y*/, const CharInfoHeader& /*header*/,
                                      const std::vector<CapturedStatText>& /*captured*/) {
    return false;
  }
  // The advanced statistics' document: used whenever its panel is on.
  virtual bool AdvancedStatsEnabled() { return false; }
  // Builds, opens and draws it (with the sheet's shared context); false
  // when the sheet's context must be drawn by DrawSheetContext.
  virtual bool UpdateAdvancedStatsDocument(const AdvancedStatsView& /*view*/) { return false; }
  virtual void DrawSheetContext() {}
  // The mouse handed to the document: true while the pointer is over it.
  virtual bool FeedAdvancedStatsMouse() { return false; }
  // The document's "OnToggle" and "OnClose" since the last take.
  virtual bool TakeAdvancedToggleRequest() { return false; }
  virtual bool TakeAdvancedCloseRequest() { return false; }
};

ICharInfoDocument& CharInfoDocument();
// Registers a form (not owned); null restores the null one.
void SetCharInfoDocument(ICharInfoDocument* document);

}  // namespace qx::ui::character
