/*
 * Answers talks to two NPCs, requests to combine or split jewels, and the reroll chat command.
 * Answer expects a body that Takes has accepted, since it reads the head and sub-code without
 * checking the size. Combine and Split work on the shared DemoItemMoves: they test the request and
 * the money, take the items out, place the result, and restore the bag if it does not fit. The zen
 * is paid only after that, and Done then sends the client the new state.
 */
#include "tools/demo/DemoJewelMixer.h"

#include <utility>

#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/demo/DemoRequestFields.h"
#include "tools/writers/PeerFrames.h"
#include "world/items/GemTable.h"

namespace qx::demo {

namespace {

constexpr uint8_t kJewelHead = 0xBC;
constexpr uint8_t kJewelCombine = 0x00, kJewelSplit = 0x01, kJewelDone = 1;
// The refusals the client's result handlers name.
constexpr uint8_t kCombineFailed = 0, kCombineFewJewels = 4, kCombineNoMoney = 5;
constexpr uint8_t kSplitNoBundle = 2, kSplitNoRoom = 7, kSplitNoMoney = 8;
constexpr uint64_t kCombineZenPerJewel = 50000, kSplitZen = 1000000;
// The hero's grids in wire positions (the equipment before, the own shop after).
constexpr int kBagFirst = 22, kBagEnd = 214, kSplitPositionOffset = 12;
constexpr uint8_t kJewelMixerKind = 9, kRerollKind = 80;

constexpr int kRerollChoices = 4;

// Forms the end of a chat sentence: 0 gives "sem estrelas", 1 gives "de 1 estrela" and 3 gives "de
// 3 estrelas".
std::string StarCount(int stars) {
  if (stars == 0) return "sem estrelas";
  return "de " + std::to_string(stars) + (stars == 1 ? " estrela" : " estrelas");
}

}  // namespace

DemoJewelMixer::DemoJewelMixer(DemoItemMoves& items, std::function<void(const std::string&)> log)
    : items_(items), log_(std::move(log)) {}

bool DemoJewelMixer::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  // A talk is taken only when its key belongs to one of the two NPCs, so Answer can treat every
  // talk that is not to the reroll NPC as one to the mixer.
  if (body[0] == kTalkHead) return TalkKey(body) == kJewelMixer.key || TalkKey(body) == kRerollNpc.key;
  return body[0] == kJewelHead && body.size() >= 2 && (body[1] == kJewelCombine || body[1] == kJewelSplit);
}

std::vector<test::Bytes> DemoJewelMixer::Answer(const test::Bytes& body, uint8_t& serial) {
  if (body[0] == kTalkHead) {
    if (TalkKey(body) == kRerollNpc.key) {
      log_("talk to the reroll NPC: the reroll box opens");
      return {test::MakeTalkNpcAnswer(kRerollKind)};
    }
    log_("talk to the jewel mixer: the jewel boxes open");
    return {test::MakeTalkNpcAnswer(kJewelMixerKind)};
  }
  if (body[1] == kJewelCombine) {
    if (body.size() < 4) {
      log_("a jewel combine request that does not fit: ignored");
      return {};
    }
    return Combine(body[2], body[3], serial);
  }
  if (body.size() < 5) {
    log_("a jewel split request that does not fit: ignored");
    return {};
  }
  return Split(body[2], body[3], body[4], serial);
}

// The hero's bag in wire positions, as the client's inventory list carries it.
std::vector<test::Bytes> DemoJewelMixer::Done(uint8_t subCode, uint8_t& serial) const {
  std::vector<test::InventoryRecord> records;
  // Items() holds the worn equipment as well as the bag, so the list sent is the hero's full
  // inventory.
  for (const auto& [position, item] : items_.Items()) records.push_back({static_cast<uint16_t>(position), item});
  return {test::EncipheredInventoryList(records, serial++), test::MakeMoneyPickUpAnswer(items_.Money()),
          test::MakeC1Frame(kJewelHead, {subCode, kJewelDone})};
}

std::vector<test::Bytes> DemoJewelMixer::Combine(int kind, int sizeCode, uint8_t& serial) {
  const int count = world::GetBundleGemCount(sizeCode);
  const std::string what = "jewel combine request: kind " + std::to_string(kind) + ", " +
                           std::to_string(count < 0 ? 0 : count) + " jewels: ";
  const int single = world::GemSingleType(kind);
  // A negative number means an unknown kind or size. It has to be caught here, before count is
  // turned into an unsigned cost.
  if (single < 0 || count < 0) {
    log_(what + "no such kind or size, result 0");
    return {test::MakeC1Frame(kJewelHead, {kJewelCombine, kCombineFailed})};
  }
  // The loose jewels of the kind, one item each, in the order of the bag's places.
  std::vector<int> loose;
  // The map runs by wire position, so the lowest places are used up first; the range leaves worn
  // items out.
  for (const auto& [position, item] : items_.Items())
    if (position >= kBagFirst && position < kBagEnd && test::ItemTypeOfBytes(item) == single) loose.push_back(position);
  if (static_cast<int>(loose.size()) < count) {
    log_(what + std::to_string(loose.size()) + " in the bag, result 4");
    return {test::MakeC1Frame(kJewelHead, {kJewelCombine, kCombineFewJewels})};
  }
  // For a count of 10 this is 10 x 50000 = 500000 zen. The test that follows also keeps the later
  // unsigned subtraction from wrapping.
  const uint64_t cost = static_cast<uint64_t>(count) * kCombineZenPerJewel;
  if (items_.Money() < cost) {
    log_(what + "costs " + std::to_string(cost) + " zen, the hero holds " + std::to_string(items_.Money()) +
         ", result 5");
    return {test::MakeC1Frame(kJewelHead, {kJewelCombine, kCombineNoMoney})};
  }
  // Each item's bytes are kept with its place so that a failed attempt can restore them exactly.
  std::vector<std::pair<int, test::ItemBytes12>> taken;
  for (int n = 0; n < count; ++n) {
    test::ItemBytes12 item{};
    items_.Take(loose[static_cast<size_t>(n)], item);
    taken.emplace_back(loose[static_cast<size_t>(n)], item);
  }
  // The jewels are already out, so their cells count as free for the bundle. The size code is
  // stored in the level bits: code 2 becomes 2 << 3 = 16, which Split reads back as level 2.
  const int bundleAt =
      items_.TakeBack(test::MakeItemBytes(world::GemBundleType(kind), static_cast<uint8_t>(sizeCode << 3), 1));
  if (bundleAt < 0) {
    // Put does not test the place, which is fine here: TakeBack stored nothing, so the cells are
    // still as the jewels left them.
    for (const auto& [position, item] : taken) items_.Put(position, item);
    log_(what + "no room for the bundle, result 0");
    return {test::MakeC1Frame(kJewelHead, {kJewelCombine, kCombineFailed})};
  }
  items_.SetMoney(items_.Money() - cost);
  log_(what + "the bundle into position " + std::to_string(bundleAt) + " for " + std::to_string(cost) +
       " zen, result 1");
  return Done(kJewelCombine, serial);
}

std::vector<test::Bytes> DemoJewelMixer::Split(int kind, int level, int position, uint8_t& serial) {
  const std::string what = "jewel split request: kind " + std::to_string(kind) + ", level " + std::to_string(level) +
                           ", position " + std::to_string(position) + ": ";
  // The request names the bundle by its bag place + 12; the hero's copy keeps wire positions (bag place + 22).
  const int wire = position - kSplitPositionOffset + kBagFirst;
  // Position 15 becomes wire place 15 - 12 + 22 = 25. A position below 12 gives a place before the
  // bag, which the range test below turns away.
  const test::ItemBytes12* held = items_.At(wire);
  // The null test must come first, as the later ones read the item. Kind and level of the request
  // must both match the bundle really held there.
  const bool bundle = held != nullptr && wire >= kBagFirst && wire < kBagEnd &&
                      test::ItemTypeOfBytes(*held) == world::GemBundleType(kind) && ((*held)[1] >> 3 & 15) == level && level <= 2;
  if (!bundle) {
    log_(what + "no such bundle, result 2");
    return {test::MakeC1Frame(kJewelHead, {kJewelSplit, kSplitNoBundle})};
  }
  if (items_.Money() < kSplitZen) {
    log_(what + "costs " + std::to_string(kSplitZen) + " zen, the hero holds " + std::to_string(items_.Money()) +
         ", result 8");
    return {test::MakeC1Frame(kJewelHead, {kJewelSplit, kSplitNoMoney})};
  }
  const int count = world::GetBundleGemCount(level);
  test::ItemBytes12 taken{};
  // Taken out before any jewel is placed, so that its own cells can receive some of them. From
  // here on held points to an erased entry and must not be read.
  items_.Take(wire, taken);
  std::vector<int> placed;
  for (int n = 0; n < count; ++n) {
    const int at = items_.TakeBack(test::MakeItemBytes(world::GemSingleType(kind), 0, 1));
    // The jewels are all alike, so once one finds no place the next would not either.
    if (at < 0) break;
    placed.push_back(at);
  }
  if (static_cast<int>(placed.size()) < count) {
    // The jewels must go before the bundle returns: one of them may lie on the bundle's own place,
    // and removing it afterwards would erase the bundle.
    for (const int at : placed) items_.RemoveItem(at);
    items_.Put(wire, taken);
    log_(what + "no room for " + std::to_string(count) + " jewels, result 7");
    return {test::MakeC1Frame(kJewelHead, {kJewelSplit, kSplitNoRoom})};
  }
  items_.SetMoney(items_.Money() - kSplitZen);
  log_(what + std::to_string(count) + " jewels into the bag for " + std::to_string(kSplitZen) + " zen, result 1");
  return Done(kJewelSplit, serial);
}

bool DemoJewelMixer::TakesChat(const std::string& line) {
  const std::string command = kDemoRerollCommand;
  // The command must end the line or be followed by a space, so a longer word that merely starts
  // with it is not taken.
  return line.rfind(command, 0) == 0 && (line.size() == command.size() || line[command.size()] == ' ');
}

// "/rerolljewel n": one digit 1 to 4 after one space, nothing else.
std::vector<test::Bytes> DemoJewelMixer::AnswerChat(const std::string& line) {
  // The index of the digit, just past the space. Only TakesChat checks that space, so it has to
  // accept the line first. The length is compared before line[at] is read.
  const std::string::size_type at = std::string(kDemoRerollCommand).size() + 1;
  const bool fits = line.size() == at + 1 && line[at] >= '1' && line[at] < '1' + kRerollChoices;
  if (!fits) {
    log_("a reroll jewel command without a choice of 1 to 4: refused");
    // Returns before rerollChoice_ is written, so an earlier valid choice stays in force.
    return {test::MakeChatAnswer(test::kSampleRerollNpc.name, "Escolha de 1 a 4 para a joia de reroll.")};
  }
  rerollChoice_ = line[at] - '0';
  // The same digit means a star count or a category depending on the mode, so the mode is stored
  // together with the choice.
  rerollChoiceByStars_ = rerollByStars_;
  const std::string number = std::to_string(rerollChoice_);
  if (!rerollByStars_) {
    log_("reroll jewel choice " + number + " by category: category T" + number);
    return {test::MakeChatAnswer(test::kSampleRerollNpc.name, "A joia de reroll vale para itens da categoria T" + number + ".")};
  }
  // The box shows choice n as n - 1 stars.
  const int stars = rerollChoice_ - 1;
  log_("reroll jewel choice " + number + " by stars: items with " +
       (stars == 0 ? std::string("no stars") : std::to_string(stars) + (stars == 1 ? " star" : " stars")));
  return {test::MakeChatAnswer(test::kSampleRerollNpc.name, "A joia de reroll vale para itens " + StarCount(stars) + ".")};
}

}  // namespace qx::demo
