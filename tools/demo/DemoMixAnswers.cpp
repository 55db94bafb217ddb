/*
 * Keeps a server-side copy of the mix box and answers the requests that fill, empty, mix or close
 * it. Takes sorts out the frames and checks their sizes, and Answer relies on that, so it must run
 * first. Items come from and go back to the shared DemoItemMoves, whose money also pays for a mix.
 * An item is either in the box map or with the hero: a move hands it over, and the mix exit
 * returns what is left.
 */
#include "tools/demo/DemoMixAnswers.h"

#include <algorithm>

#include "tools/writers/MixRecipeWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tools/demo/DemoRequestFields.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {

namespace {

constexpr uint8_t kMoveHead = 0x24, kMixHead = 0x86, kMixExitHead = 0x87;
constexpr uint8_t kChaosMixNpc = 3, kLuckyTradeNpc = 38;
constexpr uint8_t kMoveRefused = 0xFF;
constexpr uint8_t kMixFailed = 0, kMixDone = 1, kMixNoMoney = 2;
constexpr int kBoxCells = 32;
// In the form ItemTypeOfBytes is compared with: 6 * 512 + 4 = 3076 and 14 * 512 + 13 = 7181.
constexpr int kDemoShield = 6 * 512 + 4, kDemoJewel = 14 * 512 + 13;

// Kinds 3 and 5 to 14 count as the mix box, 4 does not. They all share the one box_ map, which is
// keyed by cell alone.
bool IsMixBoxKind(int kind) { return kind == 3 || (kind >= 5 && kind <= 14); }

test::Bytes MixAnswer(uint8_t result, const test::ItemBytes12& item) {
  test::Bytes data(1 + item.size());
  data[0] = result;
  std::copy(item.begin(), item.end(), data.begin() + 1);
  return test::MakeC1Frame(kMixHead, data);
}

}  // namespace

DemoMixAnswers::DemoMixAnswers(DemoItemMoves& items, std::function<void(const std::string&)> log)
    : items_(items), log_(std::move(log)) {}

bool DemoMixAnswers::Takes(const test::Bytes& body) const {
  if (body.empty()) return false;
  switch (body[0]) {
    case kTalkHead:
      return body.size() == 3 && ((body[1] << 8 | body[2]) == kMixer.key || (body[1] << 8 | body[2]) == kLuckyTrader.key);
    // 19 bytes are the head, two kinds, two 16-bit places and the 12 item bytes that Move copies
    // out without a further check.
    case kMoveHead: return body.size() == 19 && (IsMixBoxKind(body[1]) || IsMixBoxKind(body[2]));
    case kMixHead: return body.size() >= 2 && body[1] == 0x02;
    case kMixExitHead: return true;
    default: return false;
  }
}

std::vector<test::Bytes> DemoMixAnswers::Answer(const test::Bytes& body, uint8_t& serial) {
  switch (body[0]) {
    case kTalkHead:
      if ((body[1] << 8 | body[2]) == kLuckyTrader.key) {
        log_("talk to the lucky trader: the lucky trade menu opens");
        return {test::MakeTalkNpcAnswer(kLuckyTradeNpc)};
      }
      log_("talk to the mixer: the mix window opens");
      return {test::MakeTalkNpcAnswer(kChaosMixNpc)};
    case kMoveHead: return Move(body, serial);
    case kMixHead: return Mix();
    default:
      log_("mix exit: the box holds " + std::to_string(box_.size()) + " items");
      // What was not mixed goes back to the hero before the box is cleared; the exit itself gets
      // no answer frame.
      for (const auto& [cell, item] : box_) items_.TakeBack(item);
      box_.clear();
      return {};
  }
}

std::vector<test::Bytes> DemoMixAnswers::Move(const test::Bytes& body, uint8_t& serial) {
  const int sourceKind = body[1], targetKind = body[2];
  // Places are sent high byte first: 0x01 0x02 is 258.
  const int source = body[3] << 8 | body[4];
  const int target = body[5] << 8 | body[6];
  test::ItemBytes12 item{};
  std::copy(body.begin() + 7, body.end(), item.begin());
  const std::string what = "mix box move " + std::to_string(sourceKind) + ":" + std::to_string(source) + " -> " +
                           std::to_string(targetKind) + ":" + std::to_string(target);
  // A refusal echoes the item bytes of the request and, like an accepted move, uses up one serial.
  auto refuse = [&]() {
    log_(what + ": refused");
    return std::vector<test::Bytes>{
        test::EncipherFrame(test::TestPeerCipherKeys(), test::MakeItemMoveAnswer(kMoveRefused, 0, item), serial++, false)};
  };
  auto accept = [&](const test::ItemBytes12& moved) {
    log_(what + ": accepted");
    return std::vector<test::Bytes>{test::EncipherFrame(
        test::TestPeerCipherKeys(), test::MakeItemMoveAnswer(static_cast<uint8_t>(targetKind),
                                                             static_cast<uint16_t>(target), moved),
        serial++, false)};
  };
  if (IsMixBoxKind(targetKind)) {
    if (target < 0 || target >= kBoxCells) return refuse();
    if (IsMixBoxKind(sourceKind)) {
      // A move inside the box; one back onto its own cell leaves the item there.
      const auto held = box_.find(source);
      if (held == box_.end() || (target != source && box_.count(target) != 0)) return refuse();
      // Copied before the erase, which ends the iterator. Erasing before the store also matters
      // when source and target are the same cell: the other way round the item would be lost.
      const test::ItemBytes12 moved = held->second;
      box_.erase(held);
      box_[target] = moved;
      return accept(moved);
    }
    test::ItemBytes12 taken{};
    // Take stands last, so an occupied cell or a source other than kind 0 is refused before the
    // hero's items are touched.
    if (box_.count(target) != 0 || sourceKind != 0 || !items_.Take(source, taken)) return refuse();
    box_[target] = taken;
    return accept(taken);
  }
  // Out of the box into the hero's places.
  const auto held = box_.find(source);
  // Takes lets a move through only if one side is a mix box, so here the source is one. The item
  // leaves the box only after PutAt has accepted it; a refusal keeps it in its cell.
  if (targetKind != 0 || held == box_.end() || !items_.PutAt(target, held->second)) return refuse();
  const test::ItemBytes12 moved = held->second;
  box_.erase(held);
  return accept(moved);
}

std::vector<test::Bytes> DemoMixAnswers::Mix() {
  int shields = 0, jewels = 0, others = 0;
  test::ItemBytes12 shield{};
  for (const auto& [cell, item] : box_) {
    const int type = test::ItemTypeOfBytes(item);
    if (type == kDemoShield) {
      ++shields;
      shield = item;
    } else if (type == kDemoJewel) {
      ++jewels;
    } else {
      ++others;
    }
  }
  // Exactly one shield, at least one jewel and nothing else. An empty box fails here too, and
  // extra jewels do not raise the result: they are used up with the rest.
  if (shields != 1 || jewels == 0 || others != 0) {
    log_("mix: the box fits no recipe, it fails");
    return {MixAnswer(kMixFailed, {})};
  }
  // The sample recipe's cost, the one the client's window shows.
  const uint64_t cost = static_cast<uint64_t>(test::SampleMixRecipes()[0].front().cost);
  if (items_.Money() < cost) {
    log_("mix: the shield recipe costs " + std::to_string(cost) + " zen, the hero holds " +
         std::to_string(items_.Money()) + ": refused, the box stays");
    return {MixAnswer(kMixNoMoney, {})};
  }
  items_.SetMoney(items_.Money() - cost);
  // The shield comes back one level higher (at most 15).
  const int level = std::min(((shield[1] >> 3) & 15) + 1, 15);
  // The level sits in bits 3 to 6 of byte 1 and the other bits are kept: 0x1D (level 3, low bits
  // 5) becomes 0x25 (level 4, low bits 5).
  shield[1] = static_cast<uint8_t>((shield[1] & ~(15 << 3)) | (level << 3));
  box_.clear();
  box_[0] = shield;
  log_("mix: the shield rises to +" + std::to_string(level) + " for " + std::to_string(cost) + " zen");
  return {test::MakeMoneyPickUpAnswer(items_.Money()), MixAnswer(kMixDone, shield)};
}

}  // namespace qx::demo
