// The items players show to everybody: the last 64 announcements the game
// server relayed (player, chat text and item bytes), which colour the chat
// line they go with by the item's quality for 30 minutes and show the item's
// tooltip over it, and the list of one player's announced items a Shift and
// left click on such a line asks for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/InventoryItem.h"

namespace qx::game {

inline constexpr int kItemLinkRing = 64;
inline constexpr int kItemLinkAnnouncementSize = 87;
inline constexpr int kAnnouncedItemsSize = 208;
inline constexpr int kAnnouncedItemsShown = 16;
inline constexpr uint32_t kItemLinkLifeMs = 1800000;
inline constexpr uint32_t kAnnouncedItemsRequestGapMs = 600;
inline constexpr uint32_t kItemAnnounceGapMs = 1000;

struct ItemLinkAnnouncement {
  std::string name;  // up to 10 characters
  std::string text;  // up to 59 characters
  std::array<uint8_t, 12> bytes{};
  uint32_t receivedMs = 0;  // 0: an empty entry
  uint8_t rgb[3] = {};
  assets::ITEM item;
};

// Printable bytes pass; control bytes become "\xNN", so a player's name or
// chat text cannot break or forge a line of the client log.
std::string EscapeForLog(const std::string& text);

// The line colour of an announced item: socket, ancient, excellent, +7 or more, else plain.
void ItemLinkColour(const assets::ITEM& item, uint8_t rgb[3]);

// Whether a chat line (name, text) is the line of an announcement's name and text.
bool ItemLinkLineMatches(const std::string& entryName, const std::string& entryText, const std::string& name,
                         const std::string& text);

class ItemLinkBoard {
 public:
  // Any head 0xD7 frame: sub-code 0x71 is an announcement, 0x73 a list of announced items.
  void Receive(const uint8_t* packet, int size);

  // True, with the colour, when the chat line is that of a live announcement.
  bool FindItemLinkColor(const std::string& name, const std::string& text, uint8_t rgb[3]);
  // The chat line under the mouse: Shift and a left press ask for the player's
  // announced items (true: the click is taken); otherwise its item's tooltip
  // is drawn at the next tooltip draw.
  bool HandleItemLinkHover(const std::string& name, const std::string& text, bool shiftHeld, bool leftPressed);
  // The item of the hovered line, once per hover (null when none).
  const assets::ITEM* TakeHoveredItem();
  // The hovered entry's index and key (the tick it was announced at), once
  // per hover; false when no line is hovered.
  bool TakeHoveredEntry(int& index, uint32_t& key);

  // Asks for a player's announced items (the hero's own without a name) and
  // opens the list; at most once per 600 ms.
  void RequestAnnouncedItems(const std::string& name);

  // Ctrl and a left press on an inventory item at a wire position (equipment
  // slot, or bag position + 22): the inventory's clicks stop picking items up
  // for 1 s, and the announce request goes out at most once per second.
  void AnnounceItemUnderMouse(int wirePosition);
  // Whether a pick-up is still refused: for a second after the announcing
  // press, until the release that ends that press (refused itself).
  bool IsInventoryClickSuppressed(bool leftReleased);

  const ItemLinkAnnouncement& Entry(int index) const { return ring_[static_cast<size_t>(index)]; }
  uint32_t Received() const { return received_; }
  bool ListOpen() const { return listOpen_; }
  bool ListLoading() const { return listLoading_; }
  const std::string& ListName() const { return listName_; }
  const std::vector<assets::ITEM>& ListItems() const { return listItems_; }
  void CloseList();
  void Reset();

 private:
  void ReceiveItemLinkAnnouncement(const uint8_t* packet, int size);
  void ReceiveList(const uint8_t* packet, int size);
  const ItemLinkAnnouncement* FindLive(const std::string& name, const std::string& text) const;

  std::array<ItemLinkAnnouncement, kItemLinkRing> ring_{};
  uint32_t received_ = 0;
  std::string lastUnmatched_;
  const ItemLinkAnnouncement* hovered_ = nullptr;
  uint32_t hoveredReceivedMs_ = 0;
  bool listOpen_ = false, listLoading_ = false;
  bool listRequested_ = false;
  uint32_t listRequestMs_ = 0;
  std::string listName_;
  std::vector<assets::ITEM> listItems_;
  bool announced_ = false, suppressing_ = false;
  uint32_t announceMs_ = 0, suppressUntilMs_ = 0;
};

// The tooltip of a hovered entry, queued to draw after every window of the
// frame: the board, the entry, its key when queued and the place in UI units.
struct ItemLinkTooltipCall {
  const ItemLinkBoard* board = nullptr;
  int index = 0;
  uint32_t key = 0;
  int x = 0, y = 0;
};
// The entry's item while the entry still holds the announcement it held when
// the call was queued and that holds an item; null otherwise.
const assets::ITEM* ItemLinkTooltipItem(const ItemLinkTooltipCall& call);
// Draws that item's tooltip at the call's place; nothing without one.
void RunItemLinkTooltipCall(const ItemLinkTooltipCall& call);

// The client's one board.
ItemLinkBoard& GetItemLinkBoard();

// The chat log's colour, hover and tooltip hooks and the 0xD7 feed.
void RegisterItemLinkBoard();

}  // namespace qx::game
