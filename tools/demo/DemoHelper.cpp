/*
 * Sorts helper requests into saved settings and start or stop toggles. Answer stores a settings
 * block under its owner without replying, and EntryFrame later reads it from the same map. Takes
 * must accept a body before Answer sees it, since Answer reads the first byte unchecked.
 */
#include "tools/demo/DemoHelper.h"

#include <algorithm>

namespace qx::demo {

namespace {

constexpr uint8_t kHelperSettingsHead = 0xAE;
constexpr uint8_t kHelperToggleHead = 0xBF;
constexpr uint8_t kHelperToggleSub = 0x51;
// [0xAE, 0x00, block (256)].
constexpr size_t kSettingsBody = 2 + 256;

}  // namespace

bool DemoHelper::Takes(const Bytes& body) {
  if (body.empty()) return false;
  if (body[0] == kHelperSettingsHead) return true;
  return body[0] == kHelperToggleHead && body.size() >= 2 && body[1] == kHelperToggleSub;
}

std::vector<Bytes> DemoHelper::Answer(const Bytes& body, const std::string& owner) {
  if (body[0] == kHelperSettingsHead) {
    // The exact length, 258 bytes, is required before the copy, which skips the two leading bytes.
    if (body.size() != kSettingsBody) {
      log_("a helper settings block that does not fit: ignored");
      return {};
    }
    test::HelperBlock block{};
    std::copy(body.begin() + 2, body.end(), block.begin());
    Blocks()[owner] = block;
    log_("helper settings of " + owner + " kept");
    return {};
  }
  // Takes lets a two-byte toggle through, so the missing state byte is caught here.
  if (body.size() < 3 || body[2] > 1) {
    log_("a helper toggle that does not fit: ignored");
    return {};
  }
  const bool start = body[2] == 0;
  log_(start ? "helper start asked: started" : "helper stop asked: stopped");
  return {test::MakeHelperStartAnswer(0, 0, start ? 0 : 1)};
}

Bytes DemoHelper::EntryFrame(const std::string& owner, int basicSkill) {
  const auto saved = Blocks().find(owner);
  // A saved block wins, and basicSkill then has no effect.
  if (saved != Blocks().end()) {
    log_("helper settings of " + owner + " sent back");
    return test::MakeHelperSettingsFrame(0, saved->second);
  }
  test::HelperBlockFields fields;
  fields.basicSkill = basicSkill;
  log_("demo helper settings sent with skill " + std::to_string(basicSkill) + ", potion below " +
       std::to_string(fields.potionTenths * 10) + "%");
  return test::MakeHelperSettingsFrame(0, test::MakeHelperBlock(fields));
}

}  // namespace qx::demo
