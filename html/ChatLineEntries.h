// One chat log line as an entry of the HTML chat's model: its classes, the
// channel prefix, the name, and for a trade line (a linked item, an item
// announcement or a "[SELL]" text) its coloured parts. Names and texts are
// values of the model, never markup.
#pragma once

#include <cstdint>

#include "html/RmlData.h"
#include "ui/ChatLine.h"

namespace qx::assets {
struct ITEM;
}

namespace qxrml {

struct ChatColor {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ChatColor&) const = default;
};

// Socket, set, excellent, below level 7, else gold.
ChatColor ChatItemColor(const qx::assets::ITEM& item);
// Fills the entry; fresh marks a world post just arrived ("chat-line-in").
void BuildChatLineData(Data& entry, const qx::ui::ChatLine& line, bool fresh);

}  // namespace qxrml
