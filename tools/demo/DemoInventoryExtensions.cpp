/*
 * Keeps a single count of owned pages: a purchase raises it by one or leaves it, and either way
 * the reply is the frame the world entry sends.
 */
#include "tools/demo/DemoInventoryExtensions.h"

#include <utility>

#include "tools/writers/PeerFrames.h"

namespace qx::demo {

DemoInventoryExtensions::DemoInventoryExtensions(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

test::Bytes DemoInventoryExtensions::EntryAnswer() const {
  const uint32_t price = owned_ < kDemoExtensionPagesAllowed ? kDemoExtensionPrice : 0;
  test::Bytes data{0x1A, static_cast<uint8_t>(owned_), 0, 0, 0};
  // Low byte first: 300000 is 0x000493E0, sent as E0 93 04 00.
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(price >> (8 * i)));
  return test::MakeC1Frame(0x4E, data);
}

std::vector<test::Bytes> DemoInventoryExtensions::Answer(const test::Bytes& body) {
  // The size test guards body[1]. A repeated request still naming 1 page after the purchase no
  // longer matches.
  if (body.size() < 2 || body[1] != owned_ || owned_ >= kDemoExtensionPagesAllowed) {
    log_("inventory extension purchase refused (" + std::to_string(owned_) + " of " +
         std::to_string(kDemoExtensionPagesAllowed) + " pages owned)");
    return {EntryAnswer()};
  }
  ++owned_;
  log_("inventory extension bought: " + std::to_string(owned_) + " pages owned");
  return {EntryAnswer()};
}

}  // namespace qx::demo
