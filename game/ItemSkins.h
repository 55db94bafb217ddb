// The outcome of an item skin operation the game server reports: the skin
// item of one of the hero's eight skin slots (inventory positions 246..253)
// placed or cleared, and the message of the result code in the chat log in
// the client's language.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::game {

inline constexpr int kItemSkinSlots = 8;
inline constexpr int kFirstSkinPosition = 246;
inline constexpr int kItemSkinSound = 69;

// The message of a result code in a language (0 Portuguese, 1 English, 2
// Spanish); cost is the stored zen cost for code 2. Empty for codes without one.
std::string ItemSkinMessage(int code, int language, int32_t cost);

// What the answer changes; tests record it.
struct ItemSkinNeighbours {
  // Places the 12 item bytes at the inventory position, replacing what is there.
  std::function<void(int position, const uint8_t* bytes)> insertItem;
  std::function<void(int position)> removeItem;
  std::function<void(const std::string& text, bool error)> notice;
  std::function<void(int sound)> playSound;
  std::function<int()> language;
};

class ItemSkins {
 public:
  // 0xF3/0x9F (C2): ignored unless C2 and at least 25 bytes (ReceiveItemSkinResult).
  void Receive(const uint8_t* packet, int size, const ItemSkinNeighbours& neighbours);
  int32_t Cost() const { return cost_; }

 private:
  int32_t cost_ = 1000000;
};

ItemSkins& GetItemSkins();
// The client's neighbours: the inventory, the chat log, the sounds, the language.
const ItemSkinNeighbours& ClientItemSkinNeighbours();

}  // namespace qx::game
