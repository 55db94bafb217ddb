// The castle lord's view of the castle (`CSenatusInfo`): the rules that turn
// the client's copy of the castle (network::CastleState, filled by the castle
// answers) into levels, costs and increases, the rows chosen in the castle
// window, and the requests its confirmation boxes send. One object for the
// whole run, `GetSenatusInfo()`.
#pragma once

#include <cstdint>

#include "net/CastleRecords.h"

namespace qx::ui {

using network::CastleNpcRecord;

// The castle window's confirmation types, which the confirmation box turns
// into requests.
enum class CastleConfirmation : int32_t {
  kNone = 0,
  kGateBuy = 1,
  kGateRepair = 2,
  kGateHpUpgrade = 3,
  kGateDefenceUpgrade = 4,
  kStatueBuy = 5,
  kStatueRepair = 6,
  kStatueHpUpgrade = 7,
  kStatueDefenceUpgrade = 8,
  kStatueRegenUpgrade = 9,
  kTaxChange = 10,
  kMoneyWithdrawal = 11,
};

// What a typed withdrawal amount comes to.
enum class CastleWithdrawal { kSent, kEmpty, kNotANumber, kZero, kTooLarge, kMoreThanHeld };

class CSenatusInfo {
 public:
  // ---- Queries (kind 277 gate or 283 statue; any other kind gives -1 or null) ----
  // The stored record of the 1-based number; null outside 1..6 (gates) or 1..4 (statues).
  const CastleNpcRecord* GetNpcRecord(int kind, int number) const;
  // The kind's maximum-HP entry for level 0, 1 or 2; any other level gives entry 3.
  int GetMaxHpForLevel(int kind, int level) const;
  int GetDefenceForLevel(int kind, int level) const;
  // Statues: the regeneration entry; gates: 0.
  int GetRegenForLevel(int kind, int level) const;
  // How many of the first three maximum-HP entries lie below the record's maximum HP.
  int GetHpLevel(const CastleNpcRecord& record) const;
  int GetDefenceLevel(const CastleNpcRecord& record) const;
  // Statues: the regeneration value; gates: 0.
  int GetRegenLevel(const CastleNpcRecord& record) const;
  // Gate: 5 x (defence level x 200 000 + missing HP); statue: 3 x missing HP +
  // defence level x 1 000 000. Clamped to the int range for values no castle has.
  int GetRepairCost(const CastleNpcRecord& record) const;
  // The step to the next table entry (0 at the top or off the table).
  int GetDefenceIncrease(const CastleNpcRecord& record) const;
  int GetHpIncrease(const CastleNpcRecord& record) const;
  int GetRegenIncrease(const CastleNpcRecord& record) const;

  // ---- The rows chosen in the castle window ----
  // Gate 0..5 and statue 0..3; a value outside is clamped into the range.
  void SelectGate(int index);
  void SelectStatue(int index);
  int SelectedGate() const { return selectedGate_; }
  int SelectedStatue() const { return selectedStatue_; }
  // The records of the chosen rows.
  const CastleNpcRecord& SelectedGateRecord() const;
  const CastleNpcRecord& SelectedStatueRecord() const;

  // ---- Edits and requests (head 0xB2) ----
  // Adds delta to the edited rate, kept within 0..3.
  void StepTaxRate1(int delta);
  void StepTaxRate2(int delta);
  // Tax kind 1 with edited rate 1, then kind 2 with edited rate 2.
  void RequestTaxChange() const;
  // The repair of a standing record, else its purchase.
  void RequestGateBuyOrRepair() const;
  void RequestStatueBuyOrRepair() const;
  // Upgrade kind 3 with the maximum HP of the level above.
  void RequestGateHpUpgrade() const;
  void RequestStatueHpUpgrade() const;
  // Upgrade kind 1 with the defence level + 1.
  void RequestGateDefenceUpgrade() const;
  void RequestStatueDefenceUpgrade() const;
  // Upgrade kind 2 with the regeneration value + 1.
  void RequestStatueRegenUpgrade() const;
  // The typed decimal amount goes out only when it fits the request's 4-byte
  // field and the castle holds it.
  CastleWithdrawal RequestWithdrawMoney(const char* typed) const;
  // The request of a confirmation type 1..10; false for any other.
  bool SendConfirmation(CastleConfirmation type) const;

 private:
  int selectedGate_ = 0;
  int selectedStatue_ = 0;
};

CSenatusInfo& GetSenatusInfo();

}  // namespace qx::ui
