// The demo guild's manager figures for the guild manager window: the
// manager information of "Aurora" (its rank, taxes, zen, the next rank's
// price and items, the members' rows) and the guild ranking, sent when the
// window asks; every guild manager request (head F3) is logged, the tax
// save and the zen deposit are kept and confirmed. One state per connection.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrames.h"

namespace qx::demo {

inline constexpr uint64_t kDemoGuildZen = 1250000;

class DemoGuildManager {
 public:
  explicit DemoGuildManager(std::function<void(const std::string&)> log);
  // One of the guild manager's requests.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body, const std::string& heroName);

 private:
  test::Bytes InfoFrame(uint8_t mode, const std::string& heroName) const;

  std::function<void(const std::string&)> log_;
  std::array<uint8_t, 3> taxes_{3, 2, 1};
  uint64_t zen_ = kDemoGuildZen;
  uint8_t rank_ = 2;
};

}  // namespace qx::demo
