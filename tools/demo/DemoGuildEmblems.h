// The demo guild's custom emblem: the master's upload (a header, then parts
// of up to 1400 bytes) is kept, confirmed with the upload result and
// announced again, and every client's request gets the emblem's information
// or its parts of 4096 bytes, four from the part asked. Until an upload the
// guild has no emblem.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

class DemoGuildEmblems {
 public:
  explicit DemoGuildEmblems(std::function<void(const std::string&)> log);
  // One of the emblem's requests (head F3, sub-codes FA, FB, FC).
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body);

 private:
  test::Bytes InfoFrame(uint32_t guild) const;
  test::Bytes PartFrame(uint16_t index) const;

  std::function<void(const std::string&)> log_;
  std::vector<uint8_t> emblem_;
  uint32_t hash_ = 0;
  // The upload being received.
  std::vector<uint8_t> incoming_;
  std::vector<uint8_t> arrived_;
  uint32_t incomingHash_ = 0;
  int partsLeft_ = 0;
};

}  // namespace qx::demo
