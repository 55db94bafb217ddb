// The HTML forms of the wide layout's VIP and set-bonus tooltips as the buff
// bar sees them: each answers whether it drew its panel at the mouse this
// frame; the classic tooltip lines are drawn when it did not. Until the HTML
// floor registers its form, nothing is drawn as HTML.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::character {

class IBuffTooltipPanels {
 public:
  virtual ~IBuffTooltipPanels() = default;
  // (x, y) the mouse in UI units; texture the icon image's texture index.
  virtual bool ShowSetBonusPanel(int /*x*/, int /*y*/, int32_t /*texture*/, uint32_t /*gearScore*/,
                                 bool /*combosEnabled*/) {
    return false;
  }
  virtual bool ShowVipPanel(int /*x*/, int /*y*/, int32_t /*texture*/, int /*accountLevel*/,
                            const std::string& /*expiryText*/) {
    return false;
  }
};

IBuffTooltipPanels& BuffTooltipPanels();
// Registers a form (not owned); null restores the null one.
void SetBuffTooltipPanels(IBuffTooltipPanels* panels);

}  // namespace qx::ui::character
