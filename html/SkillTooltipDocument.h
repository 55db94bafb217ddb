// The skill tooltip as the HTML document "SkillTooltip": the lines the
// classic skill tooltip prepared in the tooltip line store become HTML
// fragments of the data model "SkillTooltipData", with the name, the costs
// and the cool-down as values of their own. The model is pushed only when
// its change key differs; the document is hidden by the first HTML panel
// pass that follows a frame without a refresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qxrml {

inline constexpr const char* kSkillTooltipDocument = "SkillTooltip";
inline constexpr const char* kSkillTooltipModel = "SkillTooltipData";

// "&", "<" and ">" as their entities.
std::string EscapeHtml(std::string_view text);

struct TooltipLineRgb {
  uint8_t r = 255, g = 255, b = 255;
};
// The text colour of a stored line: its packed colour, or its palette
// colour (new-style or classic as the tooltips are set).
TooltipLineRgb GetTooltipLineColor(int line);

// What the skill tooltip hands over besides the store's lines.
struct SkillTooltipOffer {
  int x = 0, y = 0;  // UI units: the panel's bottom sits at y
  int slot = 0, skill = 0;
  int lineCount = 0;
  int mana = 0, stamina = 0;
};

class SkillTooltipDocument {
 public:
  explicit SkillTooltipDocument(IRmlPanelCalls& calls) : calls_(calls) {}

  // The model of the prepared lines with the store's highlight and tail
  // requests, and its change key (no document calls).
  static Data BuildData(const SkillTooltipOffer& offer, const qx::ui::TooltipRequests& requests,
                        std::string& changeKey);
  // Shows the tooltip and spends the store's requests; false when the panel
  // is off or the document does not open (the caller then draws the classic
  // box, with the requests left for it).
  bool Update(const SkillTooltipOffer& offer);
  // Hides the document when no refresh came since the last pass.
  void HideIfStale();
  bool Shown() const { return shown_; }

 private:
  IRmlPanelCalls& calls_;
  bool shown_ = false;
  uint32_t refreshedPass_ = 0;
  std::string lastKey_;
};

// The client's document over the host's panel calls.
SkillTooltipDocument& ClientSkillTooltipDocument();
bool UpdateSkillTooltipDocument(const SkillTooltipOffer& offer);
// The client document's stale check, in the HTML panel pass.
void HideStaleSkillTooltip();

}  // namespace qxrml
