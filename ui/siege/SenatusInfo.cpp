/*
 * Answers questions about castle gates and statues and sends the lord's requests, working from the
 * shared state that GetCastleState() returns. Levels, costs and increases are computed afresh on
 * each call from a record and the value tables, so nothing here needs refreshing when the state
 * changes. The chosen gate and statue rows are kept in the single CSenatusInfo object, and the
 * request methods read the chosen record at the moment of sending. Tax edits are written into the
 * shared state first and go out only through RequestTaxChange. SendConfirmation leads from an
 * accepted box to the matching request, while a withdrawal has its own path because it needs the
 * typed text.
 */
#include "ui/siege/SenatusInfo.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "net/requests/CastleRequests.h"

namespace qx::ui {

namespace {

using network::CastleLevelTable;
using network::GetCastleState;
using network::kCastleGateKind;
using network::kCastleStatueKind;

// Marks a kind that is neither gate nor statue. It is negative because 0 is a real result: the
// lowest level, or no further increase.
constexpr int kNoValue = -1;
constexpr int kTopTaxRate = 3;
constexpr int kDefenceUpgradeKind = 1;
constexpr int kRegenUpgradeKind = 2;
constexpr int kHpUpgradeKind = 3;
constexpr int kTaxKind1 = 1;
constexpr int kTaxKind2 = 2;

bool IsSiegeNpcKind(int kind) { return kind == kCastleGateKind || kind == kCastleStatueKind; }

// Every kind other than the gate gets the statue's table here, as in DefenceTable, so callers must
// test IsSiegeNpcKind first.
const CastleLevelTable& MaxHpTable(int kind) {
  return kind == kCastleGateKind ? GetCastleState().gateMaxLife : GetCastleState().statueMaxLife;
}
const CastleLevelTable& DefenceTable(int kind) {
  return kind == kCastleGateKind ? GetCastleState().gateDefence : GetCastleState().statueDefence;
}

// Levels 0, 1 and 2 read their own entry; anything else the top one.
int Entry(const CastleLevelTable& table, int level) {
  // A negative level also lands on entry 3, and so does level 4. Asking for the level above the
  // top therefore yields the top value again instead of reading past the table.
  return table[static_cast<size_t>(level >= 0 && level <= 2 ? level : 3)];
}

// The step from the entry the value equals to the next one (0 when it equals
// none of the first three).
int StepFromEntry(const CastleLevelTable& table, int value) {
  // Stops before entry 3 because that entry has no successor to subtract from. With entries 100,
  // 200, 300, 400, a value of 200 gives 300 - 200 = 100, while 250 or 400 gives 0.
  for (size_t k = 0; k < 3; ++k)
    if (table[k] == value) return table[k + 1] - table[k];
  return 0;
}

// Limits first and narrows second, since casting an out-of-range 64-bit value straight to int
// would turn a huge cost into an unrelated number.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SendBuyOrRepair(const CastleNpcRecord& record) {
  if (record.alive != 0)
    network::SendRequestCastleNpcRepair(record.kind, record.index);
  else
    network::SendRequestCastleNpcBuy(record.kind, record.index);
}

// A record of the chosen row that was never delivered still names its kind
// and number, so a purchase asks for the right NPC.
CastleNpcRecord Named(const CastleNpcRecord& record, int kind, int number) {
  // Works on a copy, so filling in the identity leaves the shared castle state untouched.
  CastleNpcRecord named = record;
  // Kind 0 is the sign of an undelivered record. The kind and number are replaced together, and a
  // delivered record keeps its own pair.
  if (named.kind == 0) {
    named.kind = kind;
    named.index = number;
  }
  return named;
}

}  // namespace

// ---- Queries ----------------------------------------------------------------------------------

const CastleNpcRecord* CSenatusInfo::GetNpcRecord(int kind, int number) const {
  return network::FindCastleNpc(kind, number);
}

int CSenatusInfo::GetMaxHpForLevel(int kind, int level) const {
  return IsSiegeNpcKind(kind) ? Entry(MaxHpTable(kind), level) : kNoValue;
}

int CSenatusInfo::GetDefenceForLevel(int kind, int level) const {
  return IsSiegeNpcKind(kind) ? Entry(DefenceTable(kind), level) : kNoValue;
}

int CSenatusInfo::GetRegenForLevel(int kind, int level) const {
  if (kind == kCastleStatueKind) return Entry(GetCastleState().statueRegeneration, level);
  return kind == kCastleGateKind ? 0 : kNoValue;
}

// The HP level is not stored in the record but derived from its maximum HP. With entries 100, 200,
// 300, 400, a maximum of 100 is level 0, 200 is level 1 and 400 is level 3, because only entries
// strictly below the maximum count.
int CSenatusInfo::GetHpLevel(const CastleNpcRecord& record) const {
  if (!IsSiegeNpcKind(record.kind)) return kNoValue;
  const CastleLevelTable& table = MaxHpTable(record.kind);
  return static_cast<int>(std::count_if(table.begin(), table.begin() + 3,
                                        [&](int32_t entry) { return entry < record.maxLife; }));
}

int CSenatusInfo::GetDefenceLevel(const CastleNpcRecord& record) const {
  return IsSiegeNpcKind(record.kind) ? record.defenceLevel : kNoValue;
}

int CSenatusInfo::GetRegenLevel(const CastleNpcRecord& record) const {
  if (record.kind == kCastleStatueKind) return record.regenerationLevel;
  return record.kind == kCastleGateKind ? 0 : kNoValue;
}

int CSenatusInfo::GetRepairCost(const CastleNpcRecord& record) const {
  // Widened to 64 bits before subtracting, so that neither the difference nor the products below
  // can overflow int before ClampToInt sees them.
  const int64_t missing = static_cast<int64_t>(record.maxLife) - record.life;
  // At defence level 2 with 1,000 HP missing, a gate costs 5 x (400,000 + 1,000) = 2,005,000 and a
  // statue 3,000 + 2,000,000 = 2,003,000. The gate's factor covers both parts, the statue's only
  // the missing HP.
  if (record.kind == kCastleGateKind) return ClampToInt(5 * (static_cast<int64_t>(record.defenceLevel) * 200000 + missing));
  if (record.kind == kCastleStatueKind) return ClampToInt(3 * missing + static_cast<int64_t>(record.defenceLevel) * 1000000);
  return kNoValue;
}

int CSenatusInfo::GetDefenceIncrease(const CastleNpcRecord& record) const {
  if (!IsSiegeNpcKind(record.kind)) return kNoValue;
  const int level = record.defenceLevel;
  // Level 3 has no next entry, and a negative level would index before the table, so both report
  // no increase.
  if (level < 0 || level > 2) return 0;
  const CastleLevelTable& table = DefenceTable(record.kind);
  return table[static_cast<size_t>(level) + 1] - table[static_cast<size_t>(level)];
}

int CSenatusInfo::GetHpIncrease(const CastleNpcRecord& record) const {
  return IsSiegeNpcKind(record.kind) ? StepFromEntry(MaxHpTable(record.kind), record.maxLife) : kNoValue;
}

int CSenatusInfo::GetRegenIncrease(const CastleNpcRecord& record) const {
  if (record.kind == kCastleStatueKind) return StepFromEntry(GetCastleState().statueRegeneration, record.regenerationLevel);
  return record.kind == kCastleGateKind ? 0 : kNoValue;
}

// ---- The chosen rows --------------------------------------------------------------------------

void CSenatusInfo::SelectGate(int index) { selectedGate_ = std::clamp(index, 0, network::kCastleGates - 1); }
void CSenatusInfo::SelectStatue(int index) { selectedStatue_ = std::clamp(index, 0, network::kCastleStatues - 1); }

// The index needs no check here: it starts at 0 and SelectGate, its only writer, clamps it. The
// statue row keeps the same rule.
const CastleNpcRecord& CSenatusInfo::SelectedGateRecord() const {
  return GetCastleState().gates[static_cast<size_t>(selectedGate_)];
}
const CastleNpcRecord& CSenatusInfo::SelectedStatueRecord() const {
  return GetCastleState().statues[static_cast<size_t>(selectedStatue_)];
}

// ---- Edits and requests -----------------------------------------------------------------------

void CSenatusInfo::StepTaxRate1(int delta) {
  // A reference into the shared castle state, so the edit outlives this call and RequestTaxChange
  // finds it there. At rate 2, a delta of 5 stops at 3 and a delta of -5 stops at 0.
  int32_t& rate = GetCastleState().chaosMixTaxEdited;
  rate = std::clamp(rate + delta, 0, kTopTaxRate);
}

void CSenatusInfo::StepTaxRate2(int delta) {
  int32_t& rate = GetCastleState().shopTaxEdited;
  rate = std::clamp(rate + delta, 0, kTopTaxRate);
}

// Sends both rates even if only one was edited. StepTaxRate1 and StepTaxRate2 keep them at 0 or
// above, which the unsigned casts rely on.
void CSenatusInfo::RequestTaxChange() const {
  const network::CastleState& castle = GetCastleState();
  network::SendRequestCastleTaxChange(kTaxKind1, static_cast<uint32_t>(castle.chaosMixTaxEdited));
  network::SendRequestCastleTaxChange(kTaxKind2, static_cast<uint32_t>(castle.shopTaxEdited));
}

// The row is 0-based and the castle number 1-based, hence the + 1: row 0 asks for gate 1.
void CSenatusInfo::RequestGateBuyOrRepair() const {
  SendBuyOrRepair(Named(SelectedGateRecord(), kCastleGateKind, selectedGate_ + 1));
}
void CSenatusInfo::RequestStatueBuyOrRepair() const {
  SendBuyOrRepair(Named(SelectedStatueRecord(), kCastleStatueKind, selectedStatue_ + 1));
}

// Sends the HP value to reach, not a level number. With entries 100, 200, 300, 400, a gate at 200
// is level 1, so it asks for entry 2, which is 300. The statue version follows the same path.
void CSenatusInfo::RequestGateHpUpgrade() const {
  const CastleNpcRecord& gate = SelectedGateRecord();
  network::SendRequestCastleNpcUpgrade(gate.kind, gate.index, kHpUpgradeKind,
                                       GetMaxHpForLevel(gate.kind, GetHpLevel(gate) + 1));
}
void CSenatusInfo::RequestStatueHpUpgrade() const {
  const CastleNpcRecord& statue = SelectedStatueRecord();
  network::SendRequestCastleNpcUpgrade(statue.kind, statue.index, kHpUpgradeKind,
                                       GetMaxHpForLevel(statue.kind, GetHpLevel(statue) + 1));
}

// The defence level is stored in the record, so unlike the HP upgrade this sends the next level
// itself, not a table value.
void CSenatusInfo::RequestGateDefenceUpgrade() const {
  const CastleNpcRecord& gate = SelectedGateRecord();
  network::SendRequestCastleNpcUpgrade(gate.kind, gate.index, kDefenceUpgradeKind, gate.defenceLevel + 1);
}
void CSenatusInfo::RequestStatueDefenceUpgrade() const {
  const CastleNpcRecord& statue = SelectedStatueRecord();
  network::SendRequestCastleNpcUpgrade(statue.kind, statue.index, kDefenceUpgradeKind, statue.defenceLevel + 1);
}

void CSenatusInfo::RequestStatueRegenUpgrade() const {
  const CastleNpcRecord& statue = SelectedStatueRecord();
  network::SendRequestCastleNpcUpgrade(statue.kind, statue.index, kRegenUpgradeKind, statue.regenerationLevel + 1);
}

// Checks run from left to right and the first failure decides the answer; nothing is sent unless
// every check passes. Signs and spaces count as kNotANumber, and leading zeros are harmless: "007"
// asks for 7.
CastleWithdrawal CSenatusInfo::RequestWithdrawMoney(const char* typed) const {
  if (typed == nullptr || *typed == '\0') return CastleWithdrawal::kEmpty;
  uint64_t amount = 0;
  for (const char* c = typed; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return CastleWithdrawal::kNotANumber;
    amount = amount * 10 + static_cast<uint64_t>(*c - '0');
    // Tested after every digit, so the amount never grows beyond about ten times the 32-bit limit
    // and the 64-bit arithmetic cannot wrap, however long the text is.
    if (amount > std::numeric_limits<uint32_t>::max()) return CastleWithdrawal::kTooLarge;
  }
  if (amount == 0) return CastleWithdrawal::kZero;
  if (amount > GetCastleState().money) return CastleWithdrawal::kMoreThanHeld;
  network::SendRequestCastleMoneyOut(static_cast<uint32_t>(amount));
  return CastleWithdrawal::kSent;
}

// Buying and repairing share a case because the record's alive field, not the type, decides which
// request goes out. True means a request method was called, not that the castle accepted it.
// kMoneyWithdrawal falls to the default, as the typed amount is not available here.
bool CSenatusInfo::SendConfirmation(CastleConfirmation type) const {
  switch (type) {
    case CastleConfirmation::kGateBuy:
    case CastleConfirmation::kGateRepair: RequestGateBuyOrRepair(); return true;
    case CastleConfirmation::kGateHpUpgrade: RequestGateHpUpgrade(); return true;
    case CastleConfirmation::kGateDefenceUpgrade: RequestGateDefenceUpgrade(); return true;
    case CastleConfirmation::kStatueBuy:
    case CastleConfirmation::kStatueRepair: RequestStatueBuyOrRepair(); return true;
    case CastleConfirmation::kStatueHpUpgrade: RequestStatueHpUpgrade(); return true;
    case CastleConfirmation::kStatueDefenceUpgrade: RequestStatueDefenceUpgrade(); return true;
    case CastleConfirmation::kStatueRegenUpgrade: RequestStatueRegenUpgrade(); return true;
    case CastleConfirmation::kTaxChange: RequestTaxChange(); return true;
    default: return false;
  }
}

// Built on the first call and kept until the program ends, so the chosen rows survive between
// openings of the window.
CSenatusInfo& GetSenatusInfo() {
  static CSenatusInfo info;
  return info;
}

}  // namespace qx::ui
