/*
 * Holds the title, summary and rows of the jewel bank and sends requests that name a row by its
 * position. A request changes nothing held here; the rows change only through SetRows.
 */
#include "framework/providers/SFDataJewelBank.h"

#include <limits>

#include "net/requests/NpcTradeRequests.h"

namespace qx::framework {

namespace {

// The requests carry the row's position in one byte.
constexpr int kJewelBankLastSendableRow = 255;

}  // namespace

SFDataJewelBank& SFDataJewelBank::Instance() {
  static SFDataJewelBank instance;
  return instance;
}

void SFDataJewelBank::SetTitle(const std::string& text) {
  if (text == title_) return;
  title_ = text;
  ++version_;
}

void SFDataJewelBank::SetSummary(const std::string& text) {
  if (text == summary_) return;
  summary_ = text;
  ++version_;
}

void SFDataJewelBank::SetRows(std::vector<JewelBankEntry> rows) {
  // Set for an empty list too, so IsLoaded tells a bank without rows from one whose rows have not
  // come yet.
  loaded_ = true;
  rows_ = std::move(rows);
  ++version_;
}

bool SFDataJewelBank::RequestDeposit(int row) {
  // Without the last test, row 256 would be cast to 0 and name the first row.
  if (row < 0 || row >= GetRowCount() || row > kJewelBankLastSendableRow) return false;
  network::SendRequestJewelBankDeposit(static_cast<uint8_t>(row), 0, 0);
  return true;
}

bool SFDataJewelBank::RequestWithdraw(int row, int64_t amount, int mode) {
  if (row < 0 || row >= GetRowCount() || row > kJewelBankLastSendableRow) return false;
  constexpr int64_t kLargest = std::numeric_limits<uint32_t>::max();
  // Limited in 64 bits before the cast: 4294967296 is sent as 4294967295, where the cast alone
  // would make it 0.
  const int64_t sent = amount < 0 ? 0 : (amount > kLargest ? kLargest : amount);
  // The mode is one byte: negative modes are 0, larger ones its top value.
  const int sentMode = mode < 0 ? 0 : (mode > 255 ? 255 : mode);
  network::SendRequestJewelBankWithdraw(static_cast<uint8_t>(row), static_cast<uint8_t>(sentMode),
                                        static_cast<uint32_t>(sent));
  return true;
}

}  // namespace qx::framework
