// What the castle lord's gate and statue lists and the gate switch send for
// the records the castle answers keep: a purchase for a fallen gate or
// statue and a repair for a standing one, the defence and life upgrades to
// the next level, and the gate switch's open or close of the chosen gate.
#pragma once

#include "answers/CastleAnswers.h"

namespace qx::network {

// The purchase when the record is not alive, else the repair.
void OrderCastleNpcBuyOrRepair(const CastleNpcRecord& record);
// Upgrade kind 1 with the defence level + 1 (0 for a kind that is neither gate nor statue).
void OrderCastleNpcDefenceUpgrade(const CastleNpcRecord& record);
// Upgrade kind 3 with the maximum life of the level above the record's in
// its kind's table (the highest level whose life the record reaches); false,
// sending nothing, at the top level or for another kind.
bool OrderCastleNpcLifeUpgrade(const CastleNpcRecord& record);
// Opens the chosen gate when it was closed when chosen, else closes it; the
// chosen key goes back to 0. Without a chosen key nothing is sent.
void RequestGateSwitchToggle();

}  // namespace qx::network
