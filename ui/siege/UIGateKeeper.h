// The castle hunting ground's gate keeper (`CUIGateKeeper`): the entry fee,
// the fee being set, its step and maximum and the public switch, as the gate
// keeper's answer gave them (network::CastleState), and the requests the
// gate keeper window sends with them.
#pragma once

#include <cstdint>

namespace qx::ui {

class CUIGateKeeper {
 public:
  // 1 paid entry, 2 free entry, 3 the castle owner's fee settings.
  int State() const;
  bool IsPublic() const;
  int32_t EntryFee() const;
  int32_t EditedFee() const;
  int32_t FeeStep() const;
  int32_t MaxFee() const;

  // The edited fee by one step, never above the maximum nor below 0.
  void IncreaseFee();
  void DecreaseFee();
  // The entry (head 0xB9) with the fee in force, low byte first.
  void RequestEnter() const;
  // The tax change of kind 3 with the edited fee, high byte first.
  void RequestSetFee() const;
  // The public switch to the other side.
  void RequestToggleEntry() const;
};

// The client's one gate keeper record (g_pUIGateKeeper).
CUIGateKeeper& GetUIGateKeeper();

}  // namespace qx::ui
