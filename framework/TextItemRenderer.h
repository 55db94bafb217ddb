// The default row renderer: a state fill (pressed, selected or hovered) and
// the record's text on one line.
#pragma once

#include <cstdint>

#include "framework/ListModel.h"

namespace qx::framework {

class SFTextItemRenderer : public SFItemRenderer {
 public:
  int PreferredHeight() const override { return row_height; }
  void Draw(const SFItemDrawContext& context) override;

  uint32_t text_color = 0xFFFFFFFFu;
  uint32_t hover_color = 0x402A2A36u;
  uint32_t selected_color = 0x704A2412u;
  uint32_t pressed_color = 0x904A2412u;
  int text_inset = 6;
  int row_height = 20;
};

}  // namespace qx::framework
