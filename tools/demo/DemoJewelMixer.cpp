#include "tools/demo/DemoJewelMixer.h"

#include <utility>

#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/demo/DemoRequestFields.h"

namespace qx::demo {

namespace {

constexpr uint8_t kJewelHead = 0xBC;
constexpr uint8_t kJewelCombine = 0x00, kJewelSplit = 0x01, kJewelDone = 1;
constexpr uint8_t kJewelMixerKind = 9, kRerollKind = 80;

}  // namespace

DemoJewelMixer::DemoJewelMixer(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoJewelMixer::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  if (body[0] == kTalkHead) return TalkKey(body) == kJewelMixer.key || TalkKey(body) == kRerollNpc.key;
  return body[0] == kJewelHead && body.size() >= 2 && (body[1] == kJewelCombine || body[1] == kJewelSplit);
}

std::vector<test::Bytes> DemoJewelMixer::Answer(const test::Bytes& body) {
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
    log_("jewel combine request: kind " + std::to_string(body[2]) + ", " + std::to_string(10 * (body[3] + 1)) +
         " jewels: result 1");
    return {test::MakeC1Frame(kJewelHead, {kJewelCombine, kJewelDone})};
  }
  if (body.size() < 5) {
    log_("a jewel split request that does not fit: ignored");
    return {};
  }
  log_("jewel split request: kind " + std::to_string(body[2]) + ", level " + std::to_string(body[3]) +
       ", position " + std::to_string(body[4]) + ": result 1");
  return {test::MakeC1Frame(kJewelHead, {kJewelSplit, kJewelDone})};
}

}  // namespace qx::demo
