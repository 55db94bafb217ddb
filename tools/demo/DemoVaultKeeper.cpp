/*
 * Answers the client's vault requests from the hero's items and a set of vault pages held in
 * memory. Takes decides whether a request belongs here, and Answer, which relies on that check,
 * dispatches on the first byte to the method that builds the reply frames. The page number is
 * shared state: a page turn changes it, and listing, fitting and moving then all work on that
 * page. The lock holds back only what leaves the vault, items and money alike, until the right
 * number is given. Only item move answers are enciphered and use up the caller's serial.
 */
#include "tools/demo/DemoVaultKeeper.h"

#include <algorithm>
#include <utility>

#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

namespace {

constexpr uint8_t kVaultTalkHead = 0x30, kVaultMoveHead = 0x24;
constexpr uint8_t kVaultMoneyHead = 0x81, kVaultCloseHead = 0x82, kVaultLockHead = 0x83;
constexpr uint8_t kVaultKind = 2, kHeroKind = 0, kVaultMoveRefused = 0xFF;
constexpr int kVaultCols = 8, kVaultPageRows = 15, kVaultPageSize = kVaultCols * kVaultPageRows;
constexpr int kVaultEnd = 2 * kVaultPageSize;
constexpr uint8_t kVaultListKind = 2;
constexpr uint8_t kVaultUnlocked = 0, kVaultLocked = 1, kVaultCodeRefused = 10, kVaultCodeAccepted = 12;
constexpr uint8_t kChatHead = 0x00;
// The text follows the head, the action and the two number bytes, so it fills bytes 4 to 23 at
// most.
constexpr size_t kLockTextAt = 4, kLockTextSize = 20;

// The text after the page command and its blank; false for another line.
bool ReadPageCommand(const test::Bytes& body, std::string& argument) {
  const test::ChatRequestFields chat = test::ReadChatRequest(body);
  // The blank is part of the match, so the bare command without an argument is not taken as a page
  // command.
  const std::string command = std::string(test::kSampleVaultPageCommand) + " ";
  if (!chat.valid || chat.text.compare(0, command.size(), command) != 0) return false;
  argument = chat.text.substr(command.size());
  return true;
}

bool IsPageCommand(const test::Bytes& body) {
  std::string argument;
  return ReadPageCommand(body, argument);
}

// The lock text field up to its terminator.
std::string ReadLockText(const test::Bytes& body) {
  std::string text;
  for (size_t i = kLockTextAt; i < body.size() && i < kLockTextAt + kLockTextSize && body[i] != 0; ++i)
    text.push_back(static_cast<char>(body[i]));
  return text;
}

// A type without a row in the table counts as one cell.
void VaultItemSize(int type, int& width, int& height) {
  width = height = 1;
  for (const test::ItemTableRow& row : test::SampleItemTableRows())
    if (row.type == type) {
      width = row.cellWidth;
      height = row.cellHeight;
    }
}

// The caller must make sure that eight bytes follow at. The bytes 0x40, 0x9C and six zeros read as
// 40000.
uint64_t VaultRead64LE(const test::Bytes& body, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value |= static_cast<uint64_t>(body[at + i]) << (8 * i);
  return value;
}

// The frame goes out under the present serial and the caller's counter moves on by one, wrapping
// from 255 to 0.
test::Bytes VaultSealed(const test::Bytes& frame, uint8_t& serial) {
  return test::EncipherFrame(test::TestPeerCipherKeys(), frame, serial++, false);
}

}  // namespace

DemoVaultKeeper::DemoVaultKeeper(DemoItemMoves& hero, std::function<void(const std::string&)> log)
    : hero_(hero), log_(std::move(log)) {
  // Keys are cell positions counted row by row, eight to a row: 40 is row 5, column 0. These
  // entries bypass VaultFits, so keep them within the page and clear of each other by hand.
  std::map<int, test::ItemBytes12>& first = pages_[0];
  first[0] = test::MakeItemBytes(0 * 512 + 1, 0, 30);    // a short sword at the top left
  first[3] = test::MakeItemBytes(6 * 512 + 4, 0, 30);    // a bronze shield
  first[40] = test::MakeItemBytes(14 * 512 + 0, 0, 3);   // three healing potions
  first[41] = test::MakeItemBytes(12 * 512 + 15, 0, 1);  // an orb
  // The other pages hold a few things of their own, so a page turn shows.
  pages_[1][0] = test::MakeItemBytes(6 * 512 + 4, 0, 30);
  pages_[1][10] = test::MakeItemBytes(14 * 512 + 0, 0, 5);
  pages_[2][20] = test::MakeItemBytes(12 * 512 + 15, 0, 1);
}

bool DemoVaultKeeper::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  switch (body[0]) {
    // The key comes high byte first: 0x04, 0x4D is 1101, the keeper's.
    case kVaultTalkHead: return body.size() == 3 && (body[1] << 8 | body[2]) == kVaultKeeper.key;
    // Passed on at any length; Money and Lock check the size themselves.
    case kVaultMoneyHead: case kVaultCloseHead: case kVaultLockHead: return true;
    // Seven bytes of head, kinds and positions plus twelve item bytes. Move copies the tail into a
    // twelve-byte array without checking again, so this size test must stay.
    case kVaultMoveHead: return body.size() == 19 && (body[1] == kVaultKind || body[2] == kVaultKind);
    case kChatHead: return IsPageCommand(body);
    default: return false;
  }
}

// Reads body[0] unchecked: call it only with a body that Takes accepted.
std::vector<test::Bytes> DemoVaultKeeper::Answer(const test::Bytes& body, uint8_t& serial) {
  switch (body[0]) {
    case kVaultTalkHead: return Talk();
    case kVaultMoveHead: return Move(body, serial);
    case kVaultMoneyHead: return Money(body);
    case kVaultLockHead: return Lock(body);
    case kChatHead: return TurnPage(body);
    default:
      // Closing sends no reply and keeps page_, so the next talk opens on the page last shown.
      open_ = false;
      log_("the vault is closed");
      return {};
  }
}

test::Bytes DemoVaultKeeper::PageList() const {
  std::vector<test::InventoryRecord> records;
  // The map is ordered, so the records go out by ascending position.
  for (const auto& [position, item] : pages_[page_]) records.push_back({static_cast<uint16_t>(position), item});
  return test::MakeNpcItemList(kVaultListKind, static_cast<uint8_t>(page_), kVaultPageCount, records);
}

std::vector<test::Bytes> DemoVaultKeeper::Talk() {
  // TurnPage answers only while this is set. A locked vault opens and lists its items all the
  // same.
  open_ = true;
  log_("talk to the vault keeper: the vault opens on page " + std::to_string(page_) + " with " +
       std::to_string(Items().size()) + " items and " + std::to_string(vaultMoney_) + " zen");
  return {test::MakeTalkNpcAnswer(kVaultListKind), PageList(),
          test::MakeStorageGoldAnswer(1, vaultMoney_, hero_.Money()),
          test::MakeC1Frame(kVaultLockHead, {locked_ ? kVaultLocked : kVaultUnlocked})};
}

// Whether an item of this type can lie with its top left cell at position. leaving is the position
// of an item about to move away, or -1 when none is.
bool DemoVaultKeeper::VaultFits(int position, int type, int leaving) const {
  if (position < 0 || position >= kVaultEnd) return false;
  // Positions run over two grids of 120 cells: 125 is cell 5 of the second. An item may not reach
  // over a grid's edge, so one two cells wide is refused at column 7.
  const int page = position / kVaultPageSize, cell = position % kVaultPageSize;
  int width = 1, height = 1;
  VaultItemSize(type, width, height);
  const int column = cell % kVaultCols, row = cell / kVaultCols;
  if (column + width > kVaultCols || row + height > kVaultPageRows) return false;
  for (const auto& [at, item] : pages_[page_]) {
    // The moving item's own cells count as free, so it can shift by a single cell and overlap its
    // old place.
    if (at == leaving || at / kVaultPageSize != page) continue;
    int w = 1, h = 1;
    VaultItemSize(test::ItemTypeOfBytes(item), w, h);
    const int ic = (at % kVaultPageSize) % kVaultCols, ir = (at % kVaultPageSize) / kVaultCols;
    // Two rectangles overlap only when they cross in both directions. Items two cells wide at
    // columns 0 and 2 of the same row merely touch, since 2 < 0 + 2 is false.
    if (ic < column + width && column < ic + w && ir < row + height && row < ir + h) return false;
  }
  return true;
}

std::vector<test::Bytes> DemoVaultKeeper::Move(const test::Bytes& body, uint8_t& serial) {
  const int sourceKind = body[1], targetKind = body[2];
  // Positions are sent high byte first, unlike the money amount and the lock number.
  const int source = body[3] << 8 | body[4], target = body[5] << 8 | body[6];
  // The client's item bytes are only echoed in a refusal; what moves is the stored item.
  test::ItemBytes12 sent{};
  std::copy(body.begin() + 7, body.end(), sent.begin());
  const std::string what = "vault move " + std::to_string(sourceKind) + ":" + std::to_string(source) + " -> " +
                           std::to_string(targetKind) + ":" + std::to_string(target);
  const auto refuse = [&] {
    log_(what + ": refused");
    return std::vector<test::Bytes>{VaultSealed(test::MakeItemMoveAnswer(kVaultMoveRefused, 0, sent), serial)};
  };
  test::ItemBytes12 moved{};
  if (sourceKind == kVaultKind) {
    const auto held = Shelf().find(source);
    if (held == Shelf().end()) return refuse();
    const int type = test::ItemTypeOfBytes(held->second);
    if (targetKind == kVaultKind) {
      if (source == target || !VaultFits(target, type, source)) return refuse();
    } else if (targetKind != kHeroKind || !hero_.Fits(target, type) || (locked_ && !codeAccepted_)) {
      return refuse();
    }
    // Copied before the erase, which invalidates held.
    moved = held->second;
    Shelf().erase(held);
    if (targetKind == kVaultKind) Shelf()[target] = moved;
    else hero_.Put(target, moved);
  } else if (sourceKind == kHeroKind && targetKind == kVaultKind) {
    const test::ItemBytes12* held = hero_.At(source);
    // The fit is checked before Take, so a refusal leaves the hero's item where it was.
    if (held == nullptr || !VaultFits(target, test::ItemTypeOfBytes(*held), -1)) return refuse();
    hero_.Take(source, moved);
    Shelf()[target] = moved;
  } else {
    return refuse();
  }
  log_(what + ": accepted");
  return {VaultSealed(test::MakeItemMoveAnswer(static_cast<uint8_t>(targetKind), static_cast<uint16_t>(target), moved),
                      serial)};
}

// [0x81, direction, amount (8 bytes, low half first)]
std::vector<test::Bytes> DemoVaultKeeper::Money(const test::Bytes& body) {
  if (body.size() < 10 || body[1] > 1) {
    log_("a vault money request that does not fit: ignored");
    return {};
  }
  const uint64_t amount = VaultRead64LE(body, 2);
  const bool deposit = body[1] == 0;
  // A local copy: the references below change the vault's money directly, but the hero's only
  // through SetMoney.
  uint64_t heroMoney = hero_.Money();
  uint64_t& from = deposit ? heroMoney : vaultMoney_;
  uint64_t& to = deposit ? vaultMoney_ : heroMoney;
  const std::string what = std::string(deposit ? "vault deposit of " : "vault withdrawal of ") + std::to_string(amount);
  // The test against from also keeps the unsigned subtraction below from wrapping.
  if (amount == 0 || amount > from || (!deposit && locked_ && !codeAccepted_)) {
    log_(what + ": refused");
    // A refusal still carries both unchanged balances.
    return {test::MakeStorageGoldAnswer(0, vaultMoney_, heroMoney)};
  }
  from -= amount;
  to += amount;
  hero_.SetMoney(heroMoney);
  log_(what + ": accepted; vault " + std::to_string(vaultMoney_) + ", hero " + std::to_string(heroMoney));
  return {test::MakeStorageGoldAnswer(1, vaultMoney_, heroMoney)};
}

// [0x83, action, number (2 bytes, low first), lock text]: the text is never logged.
std::vector<test::Bytes> DemoVaultKeeper::Lock(const test::Bytes& body) {
  if (body.size() < 4) {
    log_("a vault lock request that does not fit: ignored");
    return {};
  }
  const int action = body[1];
  // Low byte first: 0xD2, 0x04 is 1234.
  const auto number = static_cast<uint16_t>(body[2] | body[3] << 8);
  const std::string text = ReadLockText(body);
  // Stays refused unless a branch below matches both the action and the present lock state.
  uint8_t result = kVaultCodeRefused;
  if (action == 1 && !locked_ && !text.empty()) {
    locked_ = true;
    // A new lock takes effect at once: withdrawals need the number first.
    codeAccepted_ = false;
    code_ = number;
    lockText_ = text;
    result = kVaultLocked;
  } else if (action == 2 && locked_ && text == lockText_) {
    // The lock is removed by its text, not by the number.
    locked_ = false;
    codeAccepted_ = false;
    lockText_.clear();
    result = kVaultUnlocked;
  } else if (action == 0 && locked_ && number == code_) {
    // The vault stays locked; this only lets items and money out.
    codeAccepted_ = true;
    result = kVaultCodeAccepted;
  }
  log_("vault lock request " + std::to_string(action) + ": result " + std::to_string(result));
  return {test::MakeC1Frame(kVaultLockHead, {result})};
}

// The list of the page asked for goes out while the vault is open; the
// client shows the page when the list arrives.
std::vector<test::Bytes> DemoVaultKeeper::TurnPage(const test::Bytes& body) {
  std::string argument;
  ReadPageCommand(body, argument);
  if (!open_) {
    log_("vault page command with the vault closed: ignored");
    return {};
  }
  // Two digits at most keep stoi from throwing. "02" gives page 2, while "-1" and an empty
  // argument are refused.
  const bool digits = !argument.empty() && argument.size() <= 2 &&
                      std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int page = digits ? std::stoi(argument) : -1;
  if (page < 0 || page >= kVaultPageCount) {
    log_("vault page command for a page the vault does not have: refused");
    return {};
  }
  // Set before the list is built, because PageList and Items read it.
  page_ = page;
  log_("vault page " + std::to_string(page_) + " sent with " + std::to_string(Items().size()) + " items");
  return {PageList()};
}

}  // namespace qx::demo
