/*
 * Runs a second kind of mix window, in which the client picks a recipe before it mixes. A talk
 * opens it and sends the recipe list, a recipe request stores the choice and returns its details,
 * moves fill box_, and a mix start works on the stored choice and the box together. Mix reports
 * its outcome by sending the box contents, not a result code. As in the other mixer, Answer relies
 * on the size checks in Takes, and items and money belong to the shared DemoItemMoves.
 */
#include "tools/demo/DemoMixExpansion.h"

#include <utility>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/MixExpansionFrameWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

namespace {

constexpr uint8_t kExpansionTalkHead = 0x30, kExpansionMoveHead = 0x24, kExpansionHead = 0x4F;
constexpr uint8_t kExpansionCloseHead = 0x31;
constexpr uint8_t kRecipeRequest = 0x10, kMixStart = 0x11;
constexpr uint8_t kMixExpansionNpc = 40;
constexpr uint8_t kBoxStorage = 23;
constexpr uint8_t kExpansionMoveRefused = 0xFF;
constexpr int kExpansionBoxSlots = 120;
// These are 3076 and 7181 in the numbering that ItemTypeOfBytes is compared with.
constexpr int kExpansionShield = 6 * 512 + 4, kExpansionJewel = 14 * 512 + 13;
constexpr uint16_t kShieldRecipe = 1, kJewelRecipe = 2;
// What each recipe costs, in zen, as its details tell the client.
constexpr uint64_t kExpansionCost = 100000;

// Equal type bounds narrow the rule to a single item type; the counts give the least and the most
// of it, so 2, 2 asks for exactly two.
test::MixRuleFields OneOf(int type, uint8_t countMin, uint8_t countMax) {
  test::MixRuleFields rule;
  rule.typeMin = rule.typeMax = type;
  rule.countMin = countMin;
  rule.countMax = countMax;
  return rule;
}

}  // namespace

DemoMixExpansion::DemoMixExpansion(DemoItemMoves& items, std::function<void(const std::string&)> log)
    : items_(items), log_(std::move(log)) {}

bool DemoMixExpansion::Takes(const test::Bytes& body) const {
  if (body.empty()) return false;
  switch (body[0]) {
    case kExpansionTalkHead: return body.size() == 3 && (body[1] << 8 | body[2]) == kCraftsman.key;
    // Move reads 7 bytes of kinds and places and then 12 item bytes, hence exactly 19.
    case kExpansionMoveHead: return body.size() == 19 && (body[1] == kBoxStorage || body[2] == kBoxStorage);
    case kExpansionHead: return body.size() >= 3 && (body[1] == kRecipeRequest || body[1] == kMixStart);
    // The close head is claimed only between a talk and its close; at other times Takes answers
    // false for it.
    case kExpansionCloseHead: return open_;
    default: return false;
  }
}

std::vector<test::Bytes> DemoMixExpansion::Answer(const test::Bytes& body, uint8_t& serial) {
  switch (body[0]) {
    case kExpansionTalkHead:
      log_("talk to the craftsman: the mix expansion opens with 2 recipes");
      open_ = true;
      // No recipe has the number -1, so a mix started before a recipe request fails the check in
      // Mix and leaves the box as it is.
      recipe_ = -1;
      return {test::MakeTalkNpcAnswer(kMixExpansionNpc),
              test::MakeMixRecipeListFrame({{kShieldRecipe, "Escudo +1"}, {kJewelRecipe, "Joias"}})};
    case kExpansionMoveHead: return Move(body, serial);
    case kExpansionCloseHead:
      log_("mix expansion closed: the box holds " + std::to_string(box_.size()) + " items");
      // The leftover items return to the hero before the map is cleared, since box_ holds the
      // server's entry for them while they lie in the window.
      for (const auto& [slot, item] : box_) items_.TakeBack(item);
      box_.clear();
      open_ = false;
      return {};
    default: break;
  }
  // Only the 0x4F head gets this far, and Takes has made sure that its sub-code is one of the two
  // and that body[2] exists.
  if (body[1] == kMixStart) return Mix();
  // Remembered beyond this answer: the later mix start goes by this number, and a new request
  // replaces it.
  recipe_ = body[2];
  test::MixDetailsFields details;
  details.currency = 0;
  details.cost = static_cast<int32_t>(kExpansionCost);
  if (recipe_ == kShieldRecipe) {
    details.baseRate = 80;
    details.rules = {OneOf(kExpansionShield, 1, 1), OneOf(kExpansionJewel, 1, 255)};
  } else {
    details.baseRate = 50;
    details.rules = {OneOf(kExpansionJewel, 2, 2)};
  }
  log_("mix expansion recipe " + std::to_string(recipe_) + ": " + std::to_string(details.rules.size()) +
       " materials");
  return {test::MakeMixRecipeDetailsFrame(details)};
}

std::vector<test::Bytes> DemoMixExpansion::Move(const test::Bytes& body, uint8_t& serial) {
  const int sourceKind = body[1], targetKind = body[2];
  const int source = body[3] << 8 | body[4];
  const int target = body[5] << 8 | body[6];
  test::ItemBytes12 item{};
  std::copy(body.begin() + 7, body.end(), item.begin());
  const std::string what = "mix expansion move " + std::to_string(sourceKind) + ":" + std::to_string(source) +
                           " -> " + std::to_string(targetKind) + ":" + std::to_string(target);
  // Serves both outcomes: accepted changes just the log line, while the client sees a refusal by
  // the kind 0xFF. Either way one serial is used.
  const auto answer = [&](uint8_t kind, int to, const test::ItemBytes12& moved, bool accepted) {
    log_(what + (accepted ? ": accepted" : ": refused"));
    return std::vector<test::Bytes>{test::EncipherFrame(
        test::TestPeerCipherKeys(), test::MakeItemMoveAnswer(kind, static_cast<uint16_t>(to), moved), serial++,
        false)};
  };
  if (targetKind == kBoxStorage) {
    test::ItemBytes12 taken{};
    // Slots run from 0 to 119. A move from one box slot to another is refused as well, because the
    // source kind must be 0. Take comes last so that a failed check leaves the hero's items
    // untouched.
    if (sourceKind != 0 || target < 0 || target >= kExpansionBoxSlots || box_.count(target) != 0 ||
        !items_.Take(source, taken))
      return answer(kExpansionMoveRefused, 0, item, false);
    box_[target] = taken;
    return answer(kBoxStorage, target, taken, true);
  }
  const auto held = box_.find(source);
  // The target is not the box here, so by the check in Takes the source is. PutAt runs before the
  // erase, and a refused place leaves the item in its slot.
  if (targetKind != 0 || held == box_.end() || !items_.PutAt(target, held->second))
    return answer(kExpansionMoveRefused, 0, item, false);
  // The copy is needed for the answer, as the erase ends the iterator.
  const test::ItemBytes12 moved = held->second;
  box_.erase(held);
  return answer(0, target, moved, true);
}

std::vector<test::Bytes> DemoMixExpansion::Mix() {
  int shields = 0, jewels = 0, others = 0;
  test::ItemBytes12 shield{};
  for (const auto& [slot, item] : box_) {
    const int type = test::ItemTypeOfBytes(item);
    if (type == kExpansionShield) {
      ++shields;
      shield = item;
    } else if (type == kExpansionJewel) {
      ++jewels;
    } else {
      ++others;
    }
  }
  // The shield recipe wants exactly one shield, one or more jewels and no other item, which
  // matches the rules sent with its details.
  if (recipe_ != kShieldRecipe || shields != 1 || jewels == 0 || others != 0) {
    log_("mix expansion mix of recipe " + std::to_string(recipe_) + ": failed, the box stays");
    return {BoxFrame()};
  }
  // Checked before anything changes, so a refusal costs nothing; a hero with exactly 100000 zen
  // can still pay.
  if (items_.Money() < kExpansionCost) {
    log_("mix expansion mix of recipe 1 costs " + std::to_string(kExpansionCost) + " zen, the hero holds " +
         std::to_string(items_.Money()) + ": refused, the box stays");
    return {BoxFrame()};
  }
  items_.SetMoney(items_.Money() - kExpansionCost);
  const int level = (shield[1] >> 3) & 15;
  shield[1] = static_cast<uint8_t>((shield[1] & ~0x78) | (((level + 1) & 15) << 3));
  // Everything in the box is used up, however many jewels it held, and the shield alone returns in
  // slot 0, wherever it lay before.
  box_.clear();
  box_[0] = shield;
  log_("mix expansion mix of recipe 1: the shield goes up to level " + std::to_string(level + 1) + " for " +
       std::to_string(kExpansionCost) + " zen");
  // The new money goes out ahead of the box contents.
  return {test::MakeMoneyPickUpAnswer(items_.Money()), BoxFrame()};
}

// Lists the whole box in ascending slot order, the order of the map. After a good mix that is one
// entry at slot 0; after a failed one it is the unchanged contents.
test::Bytes DemoMixExpansion::BoxFrame() const {
  std::vector<test::MixBoxEntry> entries;
  for (const auto& [slot, item] : box_) entries.push_back({static_cast<uint16_t>(slot), item});
  return test::MakeMixBoxContentsFrame(entries);
}

}  // namespace qx::demo
