// The vault's rules that need no window: the usage fee shown under the money,
// the storage positions of its two pages, the reading of a typed money amount
// and what the deposit and withdrawal boxes make of it, and the checks of a
// typed lock code.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui {

inline constexpr int kVaultColumns = 8;
inline constexpr int kVaultRows = 15;
inline constexpr int kVaultPageCells = kVaultColumns * kVaultRows;  // 120
inline constexpr int kVaultPositionEnd = 2 * kVaultPageCells;     // 240
// The most money the hero may carry; a withdrawal beyond it is refused.
inline constexpr uint64_t kVaultHeroMoneyLimit = 10'000'000'000ull;

inline constexpr int kVaultNotEnoughMoneyText = 423;
inline constexpr int kVaultOverLimitText = 3148;
inline constexpr int kVaultSameDigitsText = 442;
inline constexpr int kVaultCodeMismatchText = 445;

// The fee: twice the level while locked, plus 4 % of the squared sum of
// level and master level (truncated), at least 1, rounded down to tens from
// 100 and to hundreds from 1000.
int ComputeVaultFee(int level, int masterLevel, bool locked);

// The grid (0 main page, 1 expansion page) and cell of a storage position;
// false for a negative one or one of 240 and more.
bool SplitStoragePosition(int position, int& grid, int& cell);

// A typed amount: digits only (no sign, blank or other character), at most
// 11 of them, not zero. False for anything else, which sends nothing.
bool ParseVaultMoneyEntry(const std::string& text, uint64_t& amount);

enum class VaultMoneyVerdict {
  kSend,         // the request goes out
  kNotEnough,    // text 423
  kOverLimit,    // text 3148
  kAskCode,      // the vault is locked: the amount waits for the code
};
VaultMoneyVerdict JudgeVaultDeposit(uint64_t amount, uint64_t heroMoney);
VaultMoneyVerdict JudgeVaultWithdrawal(uint64_t amount, uint64_t heroMoney, uint64_t vaultMoney, bool locked,
                                       bool codeAccepted);

// A typed lock code: exactly four digits. *code gets its value.
bool ReadVaultCode(const std::string& text, uint16_t& code);
// Four equal digits are refused as a new code.
bool IsVaultCodeTooPlain(const std::string& text);

}  // namespace qx::ui
