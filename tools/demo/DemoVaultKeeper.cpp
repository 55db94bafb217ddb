#include "tools/demo/DemoVaultKeeper.h"

#include <utility>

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

int VaultItemType(const test::ItemBytes12& item) {
  return item[0] | ((item[3] & 0x80) << 1) | ((item[5] >> 4) << 9);
}

void VaultItemSize(int type, int& width, int& height) {
  width = height = 1;
  for (const test::ItemTableRow& row : test::SampleItemTableRows())
    if (row.type == type) {
      width = row.cellWidth;
      height = row.cellHeight;
    }
}

uint64_t VaultRead64LE(const test::Bytes& body, size_t at) {
  uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value |= static_cast<uint64_t>(body[at + i]) << (8 * i);
  return value;
}

test::Bytes VaultSealed(const test::Bytes& frame, uint8_t& serial) {
  return test::EncipherFrame(test::TestPeerCipherKeys(), frame, serial++, false);
}

}  // namespace

DemoVaultKeeper::DemoVaultKeeper(DemoItemMoves& hero, uint64_t heroMoney, std::function<void(const std::string&)> log)
    : hero_(hero), heroMoney_(heroMoney), log_(std::move(log)) {
  items_[0] = test::MakeItemBytes(0 * 512 + 1, 0, 30);    // a short sword at the top left
  items_[3] = test::MakeItemBytes(6 * 512 + 4, 0, 30);    // a bronze shield
  items_[40] = test::MakeItemBytes(14 * 512 + 0, 0, 3);   // three healing potions
  items_[41] = test::MakeItemBytes(12 * 512 + 15, 0, 1);  // an orb
}

bool DemoVaultKeeper::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  switch (body[0]) {
    case kVaultTalkHead: return body.size() == 3 && (body[1] << 8 | body[2]) == kVaultKeeper.key;
    case kVaultMoneyHead: case kVaultCloseHead: case kVaultLockHead: return true;
    case kVaultMoveHead: return body.size() == 19 && (body[1] == kVaultKind || body[2] == kVaultKind);
    default: return false;
  }
}

std::vector<test::Bytes> DemoVaultKeeper::Answer(const test::Bytes& body, uint8_t& serial) {
  switch (body[0]) {
    case kVaultTalkHead: return Talk();
    case kVaultMoveHead: return Move(body, serial);
    case kVaultMoneyHead: return Money(body);
    case kVaultLockHead: return Lock(body);
    default: log_("the vault is closed"); return {};
  }
}

std::vector<test::Bytes> DemoVaultKeeper::Talk() {
  std::vector<test::InventoryRecord> records;
  for (const auto& [position, item] : items_) records.push_back({static_cast<uint16_t>(position), item});
  log_("talk to the vault keeper: the vault opens with " + std::to_string(records.size()) + " items and " +
       std::to_string(vaultMoney_) + " zen");
  return {test::MakeTalkNpcAnswer(kVaultListKind), test::MakeNpcItemList(kVaultListKind, 0, 1, records),
          test::MakeStorageGoldAnswer(1, vaultMoney_, heroMoney_),
          test::MakeC1Frame(kVaultLockHead, {locked_ ? kVaultLocked : kVaultUnlocked})};
}

bool DemoVaultKeeper::VaultFits(int position, int type, int leaving) const {
  if (position < 0 || position >= kVaultEnd) return false;
  const int page = position / kVaultPageSize, cell = position % kVaultPageSize;
  int width = 1, height = 1;
  VaultItemSize(type, width, height);
  const int column = cell % kVaultCols, row = cell / kVaultCols;
  if (column + width > kVaultCols || row + height > kVaultPageRows) return false;
  for (const auto& [at, item] : items_) {
    if (at == leaving || at / kVaultPageSize != page) continue;
    int w = 1, h = 1;
    VaultItemSize(VaultItemType(item), w, h);
    const int ic = (at % kVaultPageSize) % kVaultCols, ir = (at % kVaultPageSize) / kVaultCols;
    if (ic < column + width && column < ic + w && ir < row + height && row < ir + h) return false;
  }
  return true;
}

std::vector<test::Bytes> DemoVaultKeeper::Move(const test::Bytes& body, uint8_t& serial) {
  const int sourceKind = body[1], targetKind = body[2];
  const int source = body[3] << 8 | body[4], target = body[5] << 8 | body[6];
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
    const auto held = items_.find(source);
    if (held == items_.end()) return refuse();
    const int type = VaultItemType(held->second);
    if (targetKind == kVaultKind) {
      if (source == target || !VaultFits(target, type, source)) return refuse();
    } else if (targetKind != kHeroKind || !hero_.Fits(target, type) || (locked_ && !codeAccepted_)) {
      return refuse();
    }
    moved = held->second;
    items_.erase(held);
    if (targetKind == kVaultKind) items_[target] = moved;
    else hero_.Put(target, moved);
  } else if (sourceKind == kHeroKind && targetKind == kVaultKind) {
    const test::ItemBytes12* held = hero_.At(source);
    if (held == nullptr || !VaultFits(target, VaultItemType(*held), -1)) return refuse();
    hero_.Take(source, moved);
    items_[target] = moved;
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
  uint64_t& from = deposit ? heroMoney_ : vaultMoney_;
  uint64_t& to = deposit ? vaultMoney_ : heroMoney_;
  const std::string what = std::string(deposit ? "vault deposit of " : "vault withdrawal of ") + std::to_string(amount);
  if (amount == 0 || amount > from || (!deposit && locked_ && !codeAccepted_)) {
    log_(what + ": refused");
    return {test::MakeStorageGoldAnswer(0, vaultMoney_, heroMoney_)};
  }
  from -= amount;
  to += amount;
  log_(what + ": accepted");
  return {test::MakeStorageGoldAnswer(1, vaultMoney_, heroMoney_)};
}

// [0x83, action, number (2 bytes, low first), lock text]: the text is never logged.
std::vector<test::Bytes> DemoVaultKeeper::Lock(const test::Bytes& body) {
  if (body.size() < 4) {
    log_("a vault lock request that does not fit: ignored");
    return {};
  }
  const int action = body[1];
  const auto number = static_cast<uint16_t>(body[2] | body[3] << 8);
  uint8_t result = kVaultCodeRefused;
  if (action == 1 && !locked_) {
    locked_ = true;
    codeAccepted_ = false;
    code_ = number;
    result = kVaultLocked;
  } else if (action == 2 && locked_) {
    locked_ = false;
    codeAccepted_ = false;
    result = kVaultUnlocked;
  } else if (action == 0 && locked_ && number == code_) {
    codeAccepted_ = true;
    result = kVaultCodeAccepted;
  }
  log_("vault lock request " + std::to_string(action) + ": result " + std::to_string(result));
  return {test::MakeC1Frame(kVaultLockHead, {result})};
}

}  // namespace qx::demo
