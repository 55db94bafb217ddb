// The demo server's inventory extension pages: the hero owns the first of
// the two pages the sample folder allows, the world entry says so (before
// the inventory list, so the items on that page find their grid), and the
// buy request (0x35) opens the second page at the page's price. Each answer
// is logged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr int kDemoExtensionPagesAllowed = 2;
inline constexpr uint32_t kDemoExtensionPrice = 300000;

class DemoInventoryExtensions {
 public:
  explicit DemoInventoryExtensions(std::function<void(const std::string&)> log);

  // The extension answer (0x4E/0x1A): pages owned and the next page's price
  // (0 once every allowed page is owned).
  test::Bytes EntryAnswer() const;
  static bool Takes(const test::Bytes& body) { return !body.empty() && body[0] == 0x35; }
  // [0x35, pages owned]: a request that names another count than the
  // server's, or comes with every page owned, is refused with the unchanged
  // answer.
  std::vector<test::Bytes> Answer(const test::Bytes& body);
  int Owned() const { return owned_; }

 private:
  int owned_ = 1;
  std::function<void(const std::string&)> log_;
};

}  // namespace qx::demo
