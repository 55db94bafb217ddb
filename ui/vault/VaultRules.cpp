/*
 * Computes fees, positions, money verdicts and codes from the arguments alone. Functions with
 * out-parameters write them only on success.
 */
#include "ui/vault/VaultRules.h"

#include <cmath>

namespace qx::ui {

namespace {

constexpr size_t kVaultMoneyDigits = 11;
constexpr size_t kVaultCodeDigits = 4;

bool VaultAllDigits(const std::string& text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

int ComputeVaultFee(int level, int masterLevel, bool locked) {
  const double sum = static_cast<double>(level) + static_cast<double>(masterLevel);
  // The lock surcharge leaves the master level out. Level 151, master 0, locked: 302 + 912 = 1214,
  // cut below to 1200; level 4 unlocked truncates to 0 and is raised to 1.
  int fee = (locked ? 2 * level : 0) + static_cast<int>(std::trunc(0.04 * sum * sum));
  if (fee < 1) fee = 1;
  if (fee >= 1000) fee -= fee % 100;
  else if (fee >= 100) fee -= fee % 10;
  return fee;
}

bool SplitStoragePosition(int position, int& grid, int& cell) {
  if (position < 0 || position >= kVaultPositionEnd) return false;
  grid = position >= kVaultPageCells ? 1 : 0;
  // Position 130 becomes cell 10 of grid 1.
  cell = position - grid * kVaultPageCells;
  return true;
}

bool ParseVaultMoneyEntry(const std::string& text, uint64_t& amount) {
  if (text.empty() || text.size() > kVaultMoneyDigits || !VaultAllDigits(text)) return false;
  uint64_t value = 0;
  // Eleven digits at most, so 64 bits cannot overflow.
  for (const char c : text) value = value * 10 + static_cast<uint64_t>(c - '0');
  if (value == 0) return false;
  amount = value;
  return true;
}

VaultMoneyVerdict JudgeVaultDeposit(uint64_t amount, uint64_t heroMoney) {
  return amount > heroMoney ? VaultMoneyVerdict::kNotEnough : VaultMoneyVerdict::kSend;
}

VaultMoneyVerdict JudgeVaultWithdrawal(uint64_t amount, uint64_t heroMoney, uint64_t vaultMoney, bool locked,
                                       bool codeAccepted) {
  // The unsigned subtraction would wrap to a huge room if the hero held more than the limit.
  const uint64_t room = heroMoney >= kVaultHeroMoneyLimit ? 0 : kVaultHeroMoneyLimit - heroMoney;
  if (amount > room) return VaultMoneyVerdict::kOverLimit;
  if (amount > vaultMoney) return VaultMoneyVerdict::kNotEnough;
  // Tested last, so no code is asked for an amount that the limit or the stored money already
  // rules out.
  if (locked && !codeAccepted) return VaultMoneyVerdict::kAskCode;
  return VaultMoneyVerdict::kSend;
}

bool ReadVaultCode(const std::string& text, uint16_t& code) {
  if (text.size() != kVaultCodeDigits || !VaultAllDigits(text)) return false;
  // Leading zeros are accepted: "0042" gives 42.
  code = static_cast<uint16_t>(std::stoi(text));
  return true;
}

bool IsVaultCodeTooPlain(const std::string& text) {
  return text.size() == kVaultCodeDigits && text.find_first_not_of(text[0]) == std::string::npos;
}

}  // namespace qx::ui
