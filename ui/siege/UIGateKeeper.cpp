/*
 * Keeps no data of its own: the getters and the fee steps work directly on
 * network::GetCastleState(). IncreaseFee and DecreaseFee change only the edited fee in the client,
 * and RequestSetFee sends it. RequestEnter sends the fee in force instead.
 */
#include "ui/siege/UIGateKeeper.h"

#include <algorithm>

#include "net/CastleRecords.h"
#include "net/requests/CastleRequests.h"

namespace qx::ui {

namespace {

constexpr int kEntryFeeKind = 3;

}  // namespace

int CUIGateKeeper::State() const { return network::GetCastleState().gateKeeperAnswer; }
bool CUIGateKeeper::IsPublic() const { return network::GetCastleState().huntZonePublic != 0; }
int32_t CUIGateKeeper::EntryFee() const { return network::GetCastleState().entryFee; }
int32_t CUIGateKeeper::EditedFee() const { return network::GetCastleState().entryFeeEdited; }
int32_t CUIGateKeeper::FeeStep() const { return network::GetCastleState().entryFeeStep; }
int32_t CUIGateKeeper::MaxFee() const { return network::GetCastleState().entryFeeMax; }

// Summed in 64 bits, so a step or maximum the server sent near the int
// range cannot wrap the fee.
void CUIGateKeeper::IncreaseFee() {
  network::CastleState& castle = network::GetCastleState();
  const int64_t raised = static_cast<int64_t>(castle.entryFeeEdited) + castle.entryFeeStep;
  // An edited fee of 900 with step 200 and maximum 1000 gives 1100, held to 1000. A negative
  // maximum counts as 0, because clamp needs its upper bound not to be below the lower.
  castle.entryFeeEdited = static_cast<int32_t>(std::clamp<int64_t>(raised, 0, std::max(castle.entryFeeMax, 0)));
}

void CUIGateKeeper::DecreaseFee() {
  network::CastleState& castle = network::GetCastleState();
  const int64_t lowered = static_cast<int64_t>(castle.entryFeeEdited) - castle.entryFeeStep;
  // 50 less a step of 200 gives -150, held to 0. The upper bound matters here too, if the maximum
  // has fallen below the edited fee.
  castle.entryFeeEdited = static_cast<int32_t>(std::clamp<int64_t>(lowered, 0, std::max(castle.entryFeeMax, 0)));
}

void CUIGateKeeper::RequestEnter() const { network::SendRequestHuntZoneEnter(static_cast<uint32_t>(EntryFee())); }

void CUIGateKeeper::RequestSetFee() const {
  network::SendRequestCastleTaxChange(kEntryFeeKind, static_cast<uint32_t>(EditedFee()));
}

// Asks for the opposite of the stored switch without changing it, so a repeat before the state is
// updated asks for the same side.
void CUIGateKeeper::RequestToggleEntry() const { network::SendRequestHuntZonePublic(!IsPublic()); }

CUIGateKeeper& GetUIGateKeeper() {
  static CUIGateKeeper keeper;
  return keeper;
}

}  // namespace qx::ui
