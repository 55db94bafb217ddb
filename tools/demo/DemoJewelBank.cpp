/*
 * Serves deposits and withdrawals from a list in which a row number is simply an index into
 * jewels_. Bodies should pass Takes first, as Answer treats any sub-code but the deposit's as a
 * withdrawal.
 */
#include "tools/demo/DemoJewelBank.h"

#include <algorithm>
#include <string>

namespace qx::demo {

namespace {

constexpr uint8_t kJewelBankHead = 0x4F;
constexpr uint8_t kDepositSub = 0x06;
constexpr uint8_t kWithdrawSub = 0x07;
constexpr size_t kRequestSize = 10;

}  // namespace

DemoJewelBank::DemoJewelBank(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  // Bless (14, 13), Soul (14, 14) and Life (14, 16), item type group x 512 + index.
  jewels_ = {{25, 14 * 512 + 13, 0, 0}, {12, 14 * 512 + 14, 0, 1}, {3, 14 * 512 + 16, 0, 2}};
}

std::vector<uint8_t> DemoJewelBank::ListFrame() const { return test::MakeJewelBankList(jewels_); }

bool DemoJewelBank::Takes(const std::vector<uint8_t>& body) {
  return body.size() >= 2 && body[0] == kJewelBankHead && (body[1] == kDepositSub || body[1] == kWithdrawSub);
}

std::vector<std::vector<uint8_t>> DemoJewelBank::Answer(const std::vector<uint8_t>& body) {
  if (body.size() < kRequestSize) {
    log_("a jewel bank request that does not fit: ignored");
    return {};
  }
  const size_t row = body[2];
  if (row >= jewels_.size()) {
    log_("a jewel bank request for row " + std::to_string(row) + ", which is not held: ignored");
    return {};
  }
  // Low byte first: 2C 01 00 00 asks for 300. The top byte is widened before its shift so that it
  // cannot run into an int's sign bit. Deposits do not use this count.
  const uint32_t count = body[6] | (body[7] << 8) | (body[8] << 16) | (static_cast<uint32_t>(body[9]) << 24);
  if (body[1] == kDepositSub) {
    ++jewels_[row].count;
    log_("jewel bank deposit into row " + std::to_string(row));
  } else {
    // Asking for 20 of 12 takes 12, so the subtraction cannot go below zero.
    const uint64_t taken = std::min<uint64_t>(count, jewels_[row].count);
    jewels_[row].count -= taken;
    log_("jewel bank withdrawal of " + std::to_string(taken) + " from row " + std::to_string(row));
    // The rows behind move up: with row 1 emptied, the former row 2 answers to 1, which is why the
    // whole list is sent again.
    if (jewels_[row].count == 0) jewels_.erase(jewels_.begin() + static_cast<std::ptrdiff_t>(row));
  }
  std::string holds;
  for (const test::JewelBankItem& jewel : jewels_)
    holds += (holds.empty() ? "" : ", ") + std::to_string(jewel.type) + " x " + std::to_string(jewel.count);
  log_("jewel bank holds " + (holds.empty() ? std::string("no jewel") : holds));
  return {ListFrame()};
}

}  // namespace qx::demo
