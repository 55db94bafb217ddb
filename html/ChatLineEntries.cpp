/*
 * Turns one chat line into the entry the HTML chat shows. BuildChatLineData first asks TradeColor
 * whether the line is about an item. If not, the entry carries its text whole with the class of
 * its type; if so, the text goes into "Parts", split after a bracketed head, with the item part in
 * the colour found.
 */
#include "html/ChatLineEntries.h"

#include <cstdio>
#include <strings.h>

#include "html/RmlUtf8.h"
#include "ui/ChatNeighbours.h"
#include "world/items/ItemBytes.h"
#include "world/items/ItemSystemServices.h"

namespace qxrml {

namespace {

using qx::ui::ChatLine;

// A bracketed head ("[...] ") must close before this position.
constexpr size_t kTradeHeadLimit = 48;
constexpr ChatColor kSellColor{36, 242, 136};

struct LineKind {
  const char* cls;
  const char* prefix;
};

// Types without a case of their own become plain lines without a prefix.
LineKind KindOf(int type) {
  switch (type) {
    case 2: return {"chat-whisper", "[PM]"};
    case 3: return {"chat-system", ""};
    case 4: return {"chat-error", ""};
    case 5: return {"chat-party", "[Party]"};
    case 6: return {"chat-guild", "[Guild]"};
    case 7: return {"chat-alliance", "[Aliança]"};
    case 8: return {"chat-gm", "[GM]"};
    case 9: return {"chat-gens", "[Gens]"};
    case 10: return {"chat-world", ""};
    default: return {"chat-normal", ""};
  }
}

// The position of "] " after a leading "[", or npos.
size_t BracketHeadEnd(const std::string& text) {
  if (text.empty() || text[0] != '[') return std::string::npos;
  // The result is the index of the closing bracket: "[SELL] Sword" gives 5, while "[SELL]Sword"
  // has no space after the bracket and gives npos.
  const size_t end = text.find("] ");
  return end != std::string::npos && end < kTradeHeadLimit ? end : std::string::npos;
}

// The first match wins: linked item, colour from the hook, announcement, then the "[SELL]" text. A
// link that does not parse falls through to the text tests. On false, color is left untouched.
bool TradeColor(const ChatLine& line, ChatColor& color) {
  qx::assets::ITEM item;
  if (line.hasItemLink != 0 &&
      qx::world::ParseItemBytes(line.itemLink.data(), line.itemLink.size(), item)) {
    color = ChatItemColor(item);
    return true;
  }
  // From here on a sender is required, so a nameless line is coloured only by an item link.
  if (line.name.empty()) return false;
  const qx::ui::ChatNeighbourHooks& hooks = qx::ui::GetChatNeighbourHooks();
  // An announced item's line takes the colour of the item's quality.
  uint8_t rgb[3] = {};
  if (BracketHeadEnd(line.text) != std::string::npos && hooks.itemLinkColour &&
      hooks.itemLinkColour(line.name, line.text, rgb)) {
    color = {rgb[0], rgb[1], rgb[2]};
    return true;
  }
  if (BracketHeadEnd(line.text) != std::string::npos && hooks.itemLinkAnnouncement &&
      hooks.itemLinkAnnouncement(line.name, line.text)) {
    color = kSellColor;
    return true;
  }
  if (strncasecmp(line.text.c_str(), "[SELL]", 6) == 0) {
    color = kSellColor;
    return true;
  }
  return false;
}

void AddPart(Data& parts, uint32_t key, const char* cls, const std::string& text, const std::string& style) {
  Data& part = parts.Append();
  part["Class"] = cls;
  part["Key"] = std::to_string(key);
  part["Text"] = EnsureUtf8(text.c_str());
  part["Style"] = style;
}

}  // namespace

ChatColor ChatItemColor(const qx::assets::ITEM& item) {
  if (qx::world::GetSocketItemManager().IsSocketItem(item) && item.SocketCount > 0) return {178, 102, 255};
  if ((item.AncientOption & 3) != 0) return {96, 192, 255};
  if ((item.ExcellentOption & 0x3F) != 0) return {36, 242, 136};
  // The level is in bits 3 to 6: a Level of 55 gives 6 and the paler yellow, 56 gives 7 and gold.
  if (((item.Level >> 3) & 15) < 7) return {255, 232, 118};
  return {255, 204, 41};
}

void BuildChatLineData(Data& entry, const ChatLine& line, bool fresh) {
  ChatColor color;
  const bool trade = TradeColor(line, color);
  const LineKind kind = KindOf(line.type);
  // A trade line gives up the class of its channel but keeps the channel's prefix.
  std::string cls = std::string("chat-line ") + (trade ? "chat-trade" : kind.cls);
  if (fresh && line.type == qx::ui::TYPE_POST_MESSAGE) cls += " chat-line-in";
  const std::string prefix = line.name.empty() ? "" : kind.prefix;
  entry["Class"] = cls;
  entry["HasTime"] = false;
  entry["Time"] = "";
  entry["HasPrefix"] = !prefix.empty();
  entry["Prefix"] = prefix;
  entry["HasName"] = !line.name.empty();
  entry["Name"] = EnsureUtf8(line.name.c_str());
  Data& parts = entry["Parts"];
  parts.MakeArray();
  if (!trade) {
    entry["Text"] = EnsureUtf8(line.text.c_str());
    return;
  }
  char style[48];
  std::snprintf(style, sizeof style, "color: #%02x%02x%02x;", color.r, color.g, color.b);
  const size_t head = BracketHeadEnd(line.text);
  if (head != std::string::npos) {
    // head + 2 keeps the bracket and the space in the first part: "[SELL] Sword" becomes "[SELL] "
    // and "Sword".
    AddPart(parts, line.id, "chat-part", line.text.substr(0, head + 2),
            "color: #f0d46a; pointer-events: auto; cursor: pointer;");
    AddPart(parts, line.id, "chat-part chat-item", line.text.substr(head + 2), style);
  } else {
    AddPart(parts, line.id, "chat-part chat-item", line.text, style);
  }
}

}  // namespace qxrml
