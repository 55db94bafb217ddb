/*
 * Turns the castle lord's button presses into upgrade, purchase, repair and gate requests, using
 * the records and level tables in CastleState; the records are left unchanged, as the server's
 * answers update them.
 */
#include "answers/CastleOrders.h"

#include "answers/SiegeAnswers.h"
#include "net/requests/CastleRequests.h"

namespace qx::network {

namespace {

constexpr int kDefenceUpgrade = 1;
constexpr int kLifeUpgrade = 3;

bool IsCastleNpcKind(int kind) { return kind == kCastleGateKind || kind == kCastleStatueKind; }

}  // namespace

void OrderCastleNpcBuyOrRepair(const CastleNpcRecord& record) {
  if (record.alive == 0) {
    SendRequestCastleNpcBuy(record.kind, record.index);
  } else {
    SendRequestCastleNpcRepair(record.kind, record.index);
  }
}

void OrderCastleNpcDefenceUpgrade(const CastleNpcRecord& record) {
  const int level = IsCastleNpcKind(record.kind) ? record.defenceLevel + 1 : 0;
  SendRequestCastleNpcUpgrade(record.kind, record.index, kDefenceUpgrade, level);
}

bool OrderCastleNpcLifeUpgrade(const CastleNpcRecord& record) {
  if (!IsCastleNpcKind(record.kind)) return false;
  const CastleState& castle = GetCastleState();
  const CastleLevelTable& table = record.kind == kCastleGateKind ? castle.gateMaxLife : castle.statueMaxLife;
  // Stays -1 when the life is below the whole table, so the first entry is requested. With a table
  // of 100, 200, 300, 400 and a maximum life of 250, level ends at 1 and 300 is sent.
  int level = -1;
  for (int i = 0; i < kCastleLevels; ++i) {
    if (record.maxLife >= table[static_cast<size_t>(i)]) level = i;
  }
  if (level + 1 >= kCastleLevels) return false;
  // Life upgrades send the target life itself, while defence upgrades send a level number.
  SendRequestCastleNpcUpgrade(record.kind, record.index, kLifeUpgrade, table[static_cast<size_t>(level + 1)]);
  return true;
}

void RequestGateSwitchToggle() {
  GateSwitchSelection& selection = GetGateSwitchSelection();
  // No gate chosen (or the last press took it): a request for key 0 would
  // name no gate.
  if (selection.gateKey == 0) return;
  SendRequestGateOperate(!selection.wasOpen, selection.gateKey);
  selection.gateKey = 0;
}

}  // namespace qx::network
