/*
 * Holds the hero's items in a map keyed by wire position, with money, life and mana beside it, and
 * turns request bodies into answer frames. A request is checked against this copy, then the copy
 * is changed and the answer reports its new state. Answer, TakeBack and PutAt share TargetFree as
 * their test for a free place, while Hold and Put write without one. Answers that are enciphered
 * use up one number of the caller's serial each.
 */
#include "tools/demo/DemoItemMoves.h"

#include <algorithm>

#include "tools/writers/GameDataTableWriter.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/SampleMonsterRecords.h"

namespace qx::demo {

namespace {

// Positions 22 to 85 are the main grid of 8 by 8 cells; 86 to 213 are four extension grids of 32
// cells, 8 wide and 4 high.
constexpr int kGridFirst = 22, kMainGridEnd = 86, kGridEnd = 214, kColumns = 8;
constexpr int kVisualFirst = 246, kVisualEnd = 254;
constexpr uint8_t kRefused = 0xFF;
// What one potion gives back.
constexpr uint32_t kPotionLife = 20, kPotionMana = 20;
// An item type is group x 512 + index, so these are 7168 to 7171 for healing and 7172 to 7174 for
// mana.
constexpr int kFirstHealingPotion = 14 * 512 + 0, kLastHealingPotion = 14 * 512 + 3;
constexpr int kFirstManaPotion = 14 * 512 + 4, kLastManaPotion = 14 * 512 + 6;
// The left hand's wire position, and what a bow and a crossbow shoot.
constexpr int kLeftHand = 1;
constexpr int kArrows = 4 * 512 + 15, kBolts = 4 * 512 + 7;

// A type the table does not list counts as one cell by one.
void SizeOf(int type, int& width, int& height) {
  width = height = 1;
  for (const test::ItemTableRow& row : test::SampleItemTableRows())
    if (row.type == type) {
      width = row.cellWidth;
      height = row.cellHeight;
    }
}

// Positions 0 to 21 and 246 to 253 are single slots, where an item's width and height play no
// part.
bool Equipment(int position) { return (position >= 0 && position < kGridFirst) || (position >= kVisualFirst && position < kVisualEnd); }

// The grid of a wire position (0 main, 1..4 extensions) and its cell; false outside the grids.
bool GridCell(int position, int& grid, int& cell) {
  if (position < kGridFirst || position >= kGridEnd) return false;
  const int inventory = position - kGridFirst;
  // Position 120 is inventory place 98, which is 34 past the main grid: grid 1 + 34 / 32 = 2, cell
  // 34 % 32 = 2.
  grid = inventory < 64 ? 0 : 1 + (inventory - 64) / 32;
  cell = grid == 0 ? inventory : (inventory - 64) % 32;
  return true;
}

}  // namespace

// money_ has no initial value of its own, so Hold has to set it here; the default maxima are
// already in place when Hold clamps against them.
DemoItemMoves::DemoItemMoves(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  Hold(test::SampleHeroInventory(), kHeroMoney);
}

void DemoItemMoves::Hold(const std::vector<test::InventoryRecord>& records, uint64_t money, uint32_t life,
                         uint32_t mana) {
  items_.clear();
  for (const test::InventoryRecord& record : records) items_[record.position] = record.item;
  money_ = money;
  // Life is kept at 1 or more, so an entry does not begin with a fallen hero, while mana may be 0.
  // Both are cut to the maxima in force now, so a hero with other maxima needs SetVitalMaxima
  // first.
  life_ = std::clamp<uint32_t>(life, 1, maxLife_);
  mana_ = std::min(mana, maxMana_);
}

void DemoItemMoves::SetVitalMaxima(uint32_t maxLife, uint32_t maxMana, uint32_t shield, uint32_t ag) {
  // Never below 1, because Hold clamps life between 1 and this value and std::clamp needs its
  // lower bound not to exceed the upper.
  maxLife_ = std::max<uint32_t>(maxLife, 1);
  maxMana_ = maxMana;
  shield_ = shield;
  ag_ = ag;
  life_ = std::min(life_, maxLife_);
  mana_ = std::min(mana_, maxMana_);
}

std::vector<test::InventoryRecord> DemoItemMoves::Records() const {
  std::vector<test::InventoryRecord> records;
  for (const auto& [position, item] : items_) records.push_back({static_cast<uint16_t>(position), item});
  return records;
}

std::string DemoItemMoves::StateLine() const {
  std::string line = "zen " + std::to_string(money_) + "; life " + std::to_string(life_) + "/" +
                     std::to_string(maxLife_) + "; bag";
  for (const auto& [position, item] : items_) {
    if (position < kGridFirst || position >= kGridEnd) continue;
    // The level sits in bits 3 to 6 of byte 1 and the durability in byte 2: a byte 1 of 0x48 is
    // 72, and 72 >> 3 = 9 is written as +9.
    line += " " + std::to_string(position) + ":" + std::to_string(test::ItemTypeOfBytes(item)) + "+" +
            std::to_string((item[1] >> 3) & 15) + "/" + std::to_string(item[2]);
  }
  return line;
}

const test::ItemBytes12* DemoItemMoves::At(int position) const {
  const auto it = items_.find(position);
  return it == items_.end() ? nullptr : &it->second;
}

bool DemoItemMoves::Take(int position, test::ItemBytes12& item) {
  const auto held = items_.find(position);
  if (held == items_.end()) return false;
  item = held->second;
  items_.erase(held);
  return true;
}

// An equipment slot only has to be empty, whatever the type. In a grid the item's whole rectangle,
// with its upper left cell at target, must lie inside that grid and clear of the other items
// there. The item at source is skipped, so a large item can shift onto cells it covers itself;
// callers placing a new item pass -1, which skips none.
bool DemoItemMoves::TargetFree(int target, int source, int type) const {
  if (Equipment(target)) return At(target) == nullptr;
  int grid = 0, cell = 0;
  if (!GridCell(target, grid, cell)) return false;
  const int rows = grid == 0 ? 8 : 4;
  int width = 1, height = 1;
  SizeOf(type, width, height);
  const int column = cell % kColumns, row = cell / kColumns;
  // An item two cells wide at column 7 fails because 7 + 2 > 8. Without this test it would seem to
  // fit while reaching past the edge of its grid.
  if (column + width > kColumns || row + height > rows) return false;
  for (const auto& [position, item] : items_) {
    int g = 0, c = 0;
    if (position == source || !GridCell(position, g, c) || g != grid) continue;
    int w = 1, h = 1;
    SizeOf(test::ItemTypeOfBytes(item), w, h);
    const int ic = c % kColumns, ir = c / kColumns;
    // Rectangles clash only when they overlap in columns and in rows. The comparisons are strict
    // so that neighbours may touch: an item 2 wide at column 0 and a new one at column 2 give 2 <
    // 0 + 2, which is false.
    if (ic < column + width && column < ic + w && ir < row + height && row < ir + h) return false;
  }
  return true;
}

std::vector<test::Bytes> DemoItemMoves::Answer(const test::Bytes& body, uint8_t& serial) {
  // Seven bytes of head, kinds and positions plus twelve item bytes make 19; the exact size keeps
  // the copy below within item.
  if (body.size() != 19) {
    log_("an item move that does not fit: ignored");
    return {};
  }
  const int source = body[3] << 8 | body[4];
  const int target = body[5] << 8 | body[6];
  test::ItemBytes12 item{};
  std::copy(body.begin() + 7, body.end(), item.begin());
  const std::string what = "item move " + std::to_string(source) + " -> " + std::to_string(target);
  const auto held = items_.find(source);
  const bool own = body[1] == 0 && body[2] == 0;
  // The fit is judged by the item held at the source, not by the bytes the client sent, which are
  // only echoed in a refusal. The end() test must stand before held is read.
  if (!own || held == items_.end() || source == target || !TargetFree(target, source, test::ItemTypeOfBytes(held->second))) {
    log_(what + ": refused");
    return {test::EncipherFrame(test::TestPeerCipherKeys(), test::MakeItemMoveAnswer(kRefused, 0, item), serial++, false)};
  }
  // Copied out first, because the erase makes held unusable.
  const test::ItemBytes12 moved = held->second;
  items_.erase(held);
  items_[target] = moved;
  log_(what + ": accepted");
  return {test::EncipherFrame(test::TestPeerCipherKeys(), test::MakeItemMoveAnswer(0, static_cast<uint16_t>(target), moved),
                              serial++, false)};
}

test::Bytes DemoItemMoves::AnswerDrop(const test::Bytes& body, test::ItemBytes12& dropped, bool& accepted) {
  accepted = false;
  // A body of another size becomes position -1; the refusal's std::max then sends 0 instead of the
  // 65535 the cast would make of it.
  const int position = body.size() == 5 ? body[3] << 8 | body[4] : -1;
  const std::string what = "item drop " + std::to_string(position);
  const auto held = items_.find(position);
  if (held == items_.end()) {
    log_(what + ": refused");
    return test::MakeDropAnswer(0, static_cast<uint16_t>(std::max(position, 0)));
  }
  dropped = held->second;
  items_.erase(held);
  accepted = true;
  log_(what + " at " + std::to_string(body[1]) + "," + std::to_string(body[2]) + ": accepted");
  return test::MakeDropAnswer(1, static_cast<uint16_t>(position));
}

std::vector<test::Bytes> DemoItemMoves::AnswerSplit(const test::Bytes& body, uint8_t& serial) {
  if (body.size() < 3) {
    log_("a split that does not fit: ignored");
    return {};
  }
  const int position = body[1], count = body[2];
  const std::string what = "item split " + std::to_string(position) + " by " + std::to_string(count);
  const auto held = items_.find(position);
  if (held == items_.end()) {
    log_(what + ": refused");
    return {};
  }
  // A reference into the map, so lowering it later changes the held pile. It stays valid when
  // TakeBack inserts the new pile, since std::map does not move its elements.
  uint8_t& pile = held->second[2];
  test::ItemBytes12 part = held->second;
  part[2] = static_cast<uint8_t>(count);
  // Both piles must keep at least one: a pile of 5 can give off 1 to 4. TakeBack stores the part
  // as soon as it finds a place, so it may run only after the count has passed; the old pile is
  // lowered only once a place is certain.
  const int target = count >= 1 && count < pile ? TakeBack(part) : -1;
  if (target < 0) {
    log_(what + ": refused");
    return {test::MakeDurabilityAnswer(static_cast<uint16_t>(position), pile, 0)};
  }
  pile = static_cast<uint8_t>(pile - count);
  log_(what + ": " + std::to_string(pile) + " stay, " + std::to_string(count) + " go to " + std::to_string(target));
  return {test::MakeDurabilityAnswer(static_cast<uint16_t>(position), pile, 0),
          test::EncipherFrame(test::TestPeerCipherKeys(), test::MakeItemMoveAnswer(0, static_cast<uint16_t>(target), part),
                              serial++, false)};
}

std::optional<test::Bytes> DemoItemMoves::SpendAmmunition() {
  const auto held = items_.find(kLeftHand);
  if (held == items_.end()) return std::nullopt;
  const int type = test::ItemTypeOfBytes(held->second);
  uint8_t& count = held->second[2];
  // Spent ammunition stays in the hand with count 0 instead of being erased, and this test keeps
  // the byte from wrapping to 255.
  if ((type != kArrows && type != kBolts) || count == 0) return std::nullopt;
  count = static_cast<uint8_t>(count - 1);
  log_(std::string(type == kArrows ? "arrows" : "bolts") + " in hand: " + std::to_string(count) + " left");
  return test::MakeDurabilityAnswer(static_cast<uint16_t>(kLeftHand), count, 0);
}

// Tries the 64 main grid places row by row and stores the item at the first that fits. The
// extension grids are not tried, so -1 can come back while they still have room.
int DemoItemMoves::TakeBack(const test::ItemBytes12& item) {
  for (int position = kGridFirst; position < kMainGridEnd; ++position)
    if (At(position) == nullptr && TargetFree(position, -1, test::ItemTypeOfBytes(item))) {
      items_[position] = item;
      return position;
    }
  return -1;
}

std::vector<test::Bytes> DemoItemMoves::AnswerUse(const test::Bytes& body) {
  if (body.size() < 3) {
    log_("an item use that does not fit: ignored");
    return {};
  }
  const int position = body[1];
  const std::string what = "item use " + std::to_string(position);
  const auto held = items_.find(position);
  // Type -1 marks an empty place and lies outside both potion ranges, so past the refusal held
  // surely points to an item.
  const int type = held == items_.end() ? -1 : test::ItemTypeOfBytes(held->second);
  const bool healing = type >= kFirstHealingPotion && type <= kLastHealingPotion;
  const bool mana = type >= kFirstManaPotion && type <= kLastManaPotion;
  if (!healing && !mana) {
    log_(what + ": refused");
    return {test::MakeVitalsFrame(0x26, 0xFD, 0, 0)};
  }
  std::vector<test::Bytes> answers;
  if (healing) {
    life_ = std::min(maxLife_, life_ + kPotionLife);
    answers.push_back(test::MakeVitalsFrame(0x26, 0xFF, life_, shield_));
  } else {
    mana_ = std::min(maxMana_, mana_ + kPotionMana);
    answers.push_back(test::MakeVitalsFrame(0x27, 0xFF, mana_, ag_));
  }
  uint8_t& count = held->second[2];
  // A pile of 3 leaves 2. A pile of 1, or one already at 0, still works once and is then removed.
  // The log needs this copy because the erase below also ends the byte count refers to.
  const int left = count > 0 ? count - 1 : 0;
  if (left > 0) {
    count = static_cast<uint8_t>(left);
    answers.push_back(test::MakeDurabilityAnswer(static_cast<uint16_t>(position), count, 1));
  } else {
    items_.erase(held);
    answers.push_back(test::MakeDeleteInventoryAnswer(1, static_cast<uint16_t>(position)));
  }
  log_(what + ": " + (healing ? "life " + std::to_string(life_) : "mana " + std::to_string(mana_)) + ", " +
       std::to_string(left) + " left");
  return answers;
}

int DemoItemMoves::HeroDefense() const {
  return test::SampleEquippedDefense(Records());
}

test::Bytes DemoItemMoves::StrikeHero(uint32_t damage) {
  // The valley's monsters are made for the sample's heroes; a blow takes at
  // most a tenth of the hero's own life, so one the account has just created
  // (no armour, a level-1 life) is worn down over many throws, not felled by two.
  damage = std::min(damage, std::max<uint32_t>(1, maxLife_ / kBlowLifeShare));
  // Compared before subtracting because the values are unsigned: 5 less 8 would wrap to a huge
  // life instead of ending at 0. With a maximum of 110, a blow of 50 has been cut to 11 by now.
  life_ = life_ > damage ? life_ - damage : 0;
  log_("the hero takes " + std::to_string(damage) + ", life " + std::to_string(life_));
  return test::MakeDamageAnswer(kHeroKey, static_cast<int32_t>(damage), 0, life_, shield_);
}

std::optional<test::Bytes> DemoItemMoves::SpendMana(uint32_t cost) {
  // A cost equal to the mana passes and leaves 0.
  if (cost > mana_) return std::nullopt;
  mana_ -= cost;
  return test::MakeVitalsFrame(0x27, 0xFF, mana_, ag_);
}

std::vector<test::Bytes> DemoItemMoves::Regenerate(uint32_t life, uint32_t mana) {
  std::vector<test::Bytes> answers;
  // The test for life above 0 keeps regeneration from raising a fallen hero. Mana has no such test
  // and rises even then. A value already at its maximum produces no frame.
  if (life_ > 0 && life_ < maxLife_ && life > 0) {
    life_ = std::min(maxLife_, life_ + life);
    answers.push_back(test::MakeVitalsFrame(0x26, 0xFF, life_, shield_));
  }
  if (mana_ < maxMana_ && mana > 0) {
    mana_ = std::min(maxMana_, mana_ + mana);
    answers.push_back(test::MakeVitalsFrame(0x27, 0xFF, mana_, ag_));
  }
  return answers;
}

// Changes only the copy and builds no frame for the client.
void DemoItemMoves::Revive() {
  life_ = maxLife_;
  mana_ = maxMana_;
}

// Unlike TakeBack, this takes a place the caller names, which may also be an equipment slot or an
// extension grid cell.
bool DemoItemMoves::PutAt(int position, const test::ItemBytes12& item) {
  if (!TargetFree(position, -1, test::ItemTypeOfBytes(item))) return false;
  items_[position] = item;
  return true;
}

}  // namespace qx::demo
