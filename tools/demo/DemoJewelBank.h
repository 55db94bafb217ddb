// The demo hero's jewel bank: three kinds of jewels, listed at the world
// entry (0x4F/0x01) and again after each deposit (0x4F/0x06: one more of the
// row) or withdrawal (0x4F/0x07: the asked count of the row, at most what is
// held; an emptied row leaves the list), each change logged with the rows
// it leaves ("jewel bank holds 7181 x 26, …").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/NpcShopFrameWriter.h"

namespace qx::demo {

class DemoJewelBank {
 public:
  explicit DemoJewelBank(std::function<void(const std::string&)> log);

  // The list as the client gets it.
  std::vector<uint8_t> ListFrame() const;
  // Whether the request body ([0x4F, sub-code, row, value, 0, 0, count]) is a deposit or a withdrawal.
  static bool Takes(const std::vector<uint8_t>& body);
  // The new list; nothing for a row that is not held or a body too short.
  std::vector<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& body);

 private:
  std::function<void(const std::string&)> log_;
  std::vector<test::JewelBankItem> jewels_;
};

}  // namespace qx::demo
