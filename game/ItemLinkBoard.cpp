/*
 * Keeps relayed item announcements in a ring and matches chat lines to them by player name and
 * text. The chat hooks ask for a line's colour and report the hovered line; the hover is
 * remembered as a ring entry plus its receive tick, and the tooltip hook takes it once and draws
 * it at once or after the frame's windows. Because a new packet can overwrite a ring entry at any
 * time, that tick is compared again before drawing. The same board limits how often requests go
 * out, holds the list of one player's items and blocks inventory pick-ups after an announcing
 * press.
 */
#include "game/ItemLinkBoard.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "game/AnnouncedItemsPanel.h"
#include "html/ItemTooltipDocument.h"
#include "html/RmlSettings.h"
#include "platform/VirtualKeys.h"
#include "ui/ChatNeighbours.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "net/requests/FeatureRequests.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemBytes.h"
#include "world/items/ItemSystemServices.h"

namespace qx::game {

namespace {

constexpr size_t kNameBytes = 10;
constexpr size_t kTextBytes = 59;
constexpr size_t kShortestCutText = 8;

// Stops at the first zero byte or at the width, so a field filled to its end without a terminator
// is not read past.
std::string FixedText(const uint8_t* bytes, size_t width) {
  size_t length = 0;
  while (length < width && bytes[length] != 0) ++length;
  return std::string(reinterpret_cast<const char*>(bytes), length);
}

// Up to the width, without trailing spaces, CR and LF.
std::string TrimmedLine(const std::string& text, size_t width) {
  // The cut comes before the trim, so spaces that end up last after cutting are removed as well.
  std::string out = text.substr(0, std::min(text.size(), width));
  while (!out.empty() && (out.back() == ' ' || out.back() == '\r' || out.back() == '\n')) out.pop_back();
  return out;
}

// Compares the first 10 bytes without regard to case, so longer names that differ only after the
// tenth byte count as equal. The casts to unsigned char are needed because tolower is undefined
// for negative values.
bool NamesEqual(const std::string& a, const std::string& b) {
  const std::string x = a.substr(0, std::min(a.size(), kNameBytes));
  const std::string y = b.substr(0, std::min(b.size(), kNameBytes));
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i]))) return false;
  return true;
}

bool Live(const ItemLinkAnnouncement& entry, uint32_t now) {
  // The unsigned difference stays right when the tick counter wraps: received at 0xFFFFFF00 and
  // now 0x100 gives an age of 512 ms.
  return entry.receivedMs != 0 && now - entry.receivedMs <= kItemLinkLifeMs;
}

assets::ITEM ItemFromBytes(const uint8_t* bytes) {
  assets::ITEM item;
  world::ReadItemBytes(item, bytes);
  return item;
}

std::string HeroName() {
  return world::Hero != nullptr ? std::string(world::Hero->Name) : std::string();
}

}  // namespace

std::string EscapeForLog(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a typed "\x0A" cannot be mistaken in the log for a real
    // line feed.
    if (byte < 0x20 || byte == 0x7F || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

void ItemLinkColour(const assets::ITEM& item, uint8_t rgb[3]) {
  auto set = [rgb](uint8_t r, uint8_t g, uint8_t b) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
  };
  // The first match wins, so the order is the ranking: an ancient item at +9 gets the ancient
  // colour, not the +7 one. A socket item without sockets falls through to the later tests.
  if (world::GetSocketItemManager().IsSocketItem(item) && item.SocketCount > 0) set(178, 102, 255);
  else if (item.AncientOption != 0) set(96, 192, 255);
  else if ((item.ExcellentOption & 63) != 0) set(36, 242, 136);
  else if (item.ItemLevel() >= 7) set(255, 204, 41);
  else set(255, 232, 118);
}

bool ItemLinkLineMatches(const std::string& entryName, const std::string& entryText, const std::string& name,
                         const std::string& text) {
  // Unused ring entries have an empty name and must not match a line without a name.
  if (entryName.empty() || !NamesEqual(entryName, name)) return false;
  const std::string announced = TrimmedLine(entryText, kTextBytes);
  const std::string line = TrimmedLine(text, kTextBytes);
  if (line.size() == announced.size()) return line == announced;
  // The chat log may have cut the line: a long enough head still matches.
  return line.size() < announced.size() && line.size() >= kShortestCutText &&
         announced.compare(0, line.size(), line) == 0;
}

void ItemLinkBoard::Receive(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 4 || packet[0] != 0xC1) return;
  if (packet[3] == 0x71) ReceiveItemLinkAnnouncement(packet, size);
  else if (packet[3] == 0x73) ReceiveList(packet, size);
}

void ItemLinkBoard::ReceiveItemLinkAnnouncement(const uint8_t* packet, int size) {
  // The exact size guarantees that every fixed offset read below exists, up to byte 86.
  if (size != kItemLinkAnnouncementSize) {
    ClientLogWrite("[ITEMLINK] anuncio recusado: tamanho %d (esperado %d)\r\n", size, kItemLinkAnnouncementSize);
    return;
  }
  // The count runs on and its remainder picks the slot: the 65th announcement, with received_ at
  // 64, overwrites entry 0.
  ItemLinkAnnouncement& entry = ring_[received_ % kItemLinkRing];
  ++received_;
  // The hover points into the ring, so it is dropped before its entry takes on another item.
  if (hovered_ == &entry) hovered_ = nullptr;
  entry = ItemLinkAnnouncement{};
  entry.name = FixedText(packet + 4, kNameBytes);
  entry.text = FixedText(packet + 15, kTextBytes);
  std::copy(packet + 75, packet + 87, entry.bytes.begin());
  entry.receivedMs = client::GetClientTickCount();
  // Zero marks an empty entry, so an announcement arriving at tick 0 is stored as 1.
  if (entry.receivedMs == 0) entry.receivedMs = 1;
  // Cut to their fields first: the escapes make the texts longer.
  ClientLogWrite("[ITEMLINK] anuncio recebido: %s \"%s\"\r\n", EscapeForLog(entry.name).c_str(),
                 EscapeForLog(entry.text).c_str());
  // The colour is worked out once here from the decoded item; the chat lines then only copy it.
  entry.item = ItemFromBytes(entry.bytes.data());
  ItemLinkColour(entry.item, entry.rgb);
}

void ItemLinkBoard::ReceiveList(const uint8_t* packet, int size) {
  // The full size holds 16 items of 12 bytes from byte 16, which makes 208. An answer arriving
  // after the list was closed is ignored.
  if (size != kAnnouncedItemsSize || !listOpen_) return;
  // A late answer for a player asked about earlier must not fill the list now open for another.
  if (!NamesEqual(FixedText(packet + 4, kNameBytes), listName_)) return;
  listItems_.clear();
  // The count comes from the packet, so it is capped to keep the reads inside the 208 bytes.
  const int count = std::min<int>(packet[15], kAnnouncedItemsShown);
  for (int i = 0; i < count; ++i) listItems_.push_back(ItemFromBytes(packet + 16 + 12 * i));
  listLoading_ = false;
}

// Searches in slot order, so of several live matches the lowest slot is returned, not necessarily
// the newest. The pointer refers to the ring, whose entry may later be overwritten.
const ItemLinkAnnouncement* ItemLinkBoard::FindLive(const std::string& name, const std::string& text) const {
  const uint32_t now = client::GetClientTickCount();
  for (const ItemLinkAnnouncement& entry : ring_)
    if (Live(entry, now) && ItemLinkLineMatches(entry.name, entry.text, name, text)) return &entry;
  return nullptr;
}

bool ItemLinkBoard::FindItemLinkColor(const std::string& name, const std::string& text, uint8_t rgb[3]) {
  if (const ItemLinkAnnouncement* entry = FindLive(name, text)) {
    std::copy(entry->rgb, entry->rgb + 3, rgb);
    return true;
  }
  if (!text.empty() && text[0] == '[' && text.find("] ") != std::string::npos) {
    // Once per line, not on every frame it is drawn.
    const std::string key = name + "|" + text;
    if (key != lastUnmatched_) {
      lastUnmatched_ = key;
      ClientLogWrite("[ITEMLINK] linha sem item: %s \"%s\"\r\n", EscapeForLog(name.substr(0, kNameBytes)).c_str(),
                     EscapeForLog(text.substr(0, kTextBytes)).c_str());
    }
  }
  return false;
}

// True means only that the click was used up. A recorded hover still returns false, so callers
// cannot tell from the result whether a tooltip will follow.
bool ItemLinkBoard::HandleItemLinkHover(const std::string& name, const std::string& text, bool shiftHeld,
                                        bool leftPressed) {
  const ItemLinkAnnouncement* entry = FindLive(name, text);
  if (entry == nullptr) return false;
  if (shiftHeld && leftPressed) {
    RequestAnnouncedItems(entry->name);
    return true;
  }
  if (listOpen_ || entry->item.Type < 0) return false;
  hovered_ = entry;
  // Kept beside the pointer so that ItemLinkTooltipItem can notice when the entry has been reused.
  hoveredReceivedMs_ = entry->receivedMs;
  return false;
}

const assets::ITEM* ItemLinkBoard::TakeHoveredItem() {
  int index = 0;
  uint32_t key = 0;
  if (!TakeHoveredEntry(index, key)) return nullptr;
  return ItemLinkTooltipItem({this, index, key, 0, 0});
}

bool ItemLinkBoard::TakeHoveredEntry(int& index, uint32_t& key) {
  const ItemLinkAnnouncement* entry = hovered_;
  // Cleared on taking, so the tooltip ends unless the line is reported as hovered again.
  hovered_ = nullptr;
  if (entry == nullptr) return false;
  index = static_cast<int>(entry - ring_.data());
  key = hoveredReceivedMs_;
  return true;
}

const assets::ITEM* ItemLinkTooltipItem(const ItemLinkTooltipCall& call) {
  if (call.board == nullptr || call.index < 0 || call.index >= kItemLinkRing) return nullptr;
  const ItemLinkAnnouncement& entry = call.board->Entry(call.index);
  // An entry overwritten since the hover, or without its item, shows nothing.
  if (entry.receivedMs == 0 || entry.receivedMs != call.key || entry.item.Type < 0) return nullptr;
  return &entry.item;
}

void RunItemLinkTooltipCall(const ItemLinkTooltipCall& call) {
  const assets::ITEM* item = ItemLinkTooltipItem(call);
  ui::CNewUIItemTooltip* tooltip = ui::GetItemTooltip();
  if (item == nullptr || tooltip == nullptr) return;
  tooltip->RenderItemTooltip(call.x, call.y, item, false, 0, false);
}

void ItemLinkBoard::AnnounceItemUnderMouse(int wirePosition) {
  if (wirePosition < 0 || wirePosition > 255) return;
  const uint32_t now = client::GetClientTickCount();
  // The block is renewed even when the gap below stops the request: presses at 5000 and 5400 ms
  // send one request but hold clicks until 6400 ms.
  suppressing_ = true;
  suppressUntilMs_ = now + kItemAnnounceGapMs;
  if (announced_ && now - announceMs_ < kItemAnnounceGapMs) return;
  announced_ = true;
  announceMs_ = now;
  network::SendRequestItemLinkAnnounce(wirePosition);
}

bool ItemLinkBoard::IsInventoryClickSuppressed(bool leftReleased) {
  if (!suppressing_) return false;
  // The signed difference tells past from future across a wrap of the tick counter, which a plain
  // comparison would not.
  if (static_cast<int32_t>(client::GetClientTickCount() - suppressUntilMs_) >= 0) {
    suppressing_ = false;
    return false;
  }
  // The release ends the block for later calls but is still refused itself, otherwise letting go
  // of the announcing press could pick the item up.
  if (leftReleased) suppressing_ = false;
  return true;
}

void ItemLinkBoard::RequestAnnouncedItems(const std::string& name) {
  const uint32_t now = client::GetClientTickCount();
  // A request within 600 ms of the last leaves the open list and its name untouched.
  if (listRequested_ && now - listRequestMs_ < kAnnouncedItemsRequestGapMs) return;
  listRequested_ = true;
  listRequestMs_ = now;
  listItems_.clear();
  // Cut to the packet's name width. ReceiveList compares the answer with this name, so it has to
  // be set before the request goes out.
  listName_ = (name.empty() ? HeroName() : name).substr(0, kNameBytes);
  listOpen_ = true;
  listLoading_ = true;
  network::SendRequestAnnouncedItems(listName_);
}

// The request time stays, so closing and reopening does not get round the 600 ms gap.
void ItemLinkBoard::CloseList() {
  listOpen_ = false;
  listLoading_ = false;
  listItems_.clear();
}

void ItemLinkBoard::Reset() { *this = ItemLinkBoard{}; }

ItemLinkBoard& GetItemLinkBoard() {
  static ItemLinkBoard board;
  return board;
}

void RegisterItemLinkBoard() {
  ui::ChatNeighbourHooks& chat = ui::GetChatNeighbourHooks();
  chat.itemLinkAnnouncement = [](const std::string& name, const std::string& text) {
    uint8_t rgb[3];
    return GetItemLinkBoard().FindItemLinkColor(name, text, rgb);
  };
  chat.itemLinkColour = [](const std::string& name, const std::string& text, uint8_t rgb[3]) {
    return GetItemLinkBoard().FindItemLinkColor(name, text, rgb);
  };
  chat.itemLinkHover = [](const std::string& name, const std::string& text) {
    const bool shift = ui::IsKeyPress(client::platform::VK_SHIFT) || ui::IsKeyRepeat(client::platform::VK_SHIFT);
    return GetItemLinkBoard().HandleItemLinkHover(name, text, shift, ui::IsKeyPress(ui::kKeyLeftButton));
  };
  // Ctrl and a left press in the inventory show the item to everybody.
  ui::InventoryActionHooks& inventory = ui::GetInventoryActionHooks();
  inventory.announceItem = [](int wirePosition) { GetItemLinkBoard().AnnounceItemUnderMouse(wirePosition); };
  inventory.pickUpSuppressed = [] {
    return GetItemLinkBoard().IsInventoryClickSuppressed(ui::IsKeyRelease(ui::kKeyLeftButton));
  };
  // The log's own item links keep their tooltip; an announced item's hangs beside the mouse.
  ui::hud::HudNeighbourHooks& hud = ui::hud::GetHudNeighbourHooks();
  // Captures the hook set before and runs it first. Registering twice would wrap this function in
  // itself and update the panel twice per draw.
  hud.chatItemLinkTooltip = [line = hud.chatItemLinkTooltip] {
    if (line) line();
    // The announced-items panel takes its clicks and Escape, and is drawn above every window.
    UpdateAnnouncedItemsPanel(GetItemLinkBoard());
    // Holds an index and key instead of an item pointer and is copied into the queued draw, which
    // runs after this local is gone.
    ItemLinkTooltipCall call;
    if (!GetItemLinkBoard().TakeHoveredEntry(call.index, call.key)) return;
    call.board = &GetItemLinkBoard();
    call.x = static_cast<int>(client::PointerX) + 110;
    call.y = static_cast<int>(client::PointerY) - 120;
    // The HTML tooltip lies above the windows anyway; the classic one waits
    // until every window of the frame has been drawn.
    if (qxrml::IsPanelEnabled(qxrml::kItemTooltipDocument))
      RunItemLinkTooltipCall(call);
    else
      ui::QueueDeferredDraw([call] { RunItemLinkTooltipCall(call); });
  };
}

}  // namespace qx::game
