// The character overview: the HTML panel "Overview" (model "OverviewData")
// that looks one player up by name on the game server and shows class,
// levels, resets, guild and the equipment as a paper doll of 12 slots and
// up to 10 extras, with the tooltip of the item under the mouse. It opens
// from a kill-log row and from the chat's name menu; the HTML panel pass
// runs its update and hide rule once a frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assets/InventoryItem.h"
#include "html/PanelWindowDocument.h"
#include "html/PvpPanelServices.h"
#include "html/PvpRecordAnswers.h"
#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"

namespace qx::assets {
struct ITEM;
}

namespace qxrml {

inline constexpr const char* kOverviewDocument = "Overview";
inline constexpr const char* kOverviewModel = "OverviewData";
// The same name is not asked for twice within this time while unanswered.
inline constexpr uint32_t kOverviewResendMs = 1500;

struct PaperDollSlot {
  int slot, left, top, width, height;
};
// The 12 rows of "Slots", in order.
extern const std::array<PaperDollSlot, 12> kPaperDollSlots;

class CharacterOverviewPanel {
 public:
  CharacterOverviewPanel(IRmlPanelCalls& calls, const PvpPanelServices& services)
      : calls_(calls), services_(services) {}

  void Open(const std::string& name);
  bool IsOpen() const { return open_; }
  bool IsShown() const { return document_.Shown(); }
  // The 0xF3 0xC3 answer; one for another name than the one asked for is dropped.
  void Receive(const uint8_t* packet, size_t size);
  void OnOverviewClick(const std::string& id, const std::string& value, int button);
  void UpdateOverviewPanel();
  void HideRule();

  Data BuildModel() const;
  std::string Signature() const;
  // The keys "Has" to "Slot" of one slot.
  void MakeEquipmentSlotData(Data& slot, int number) const;
  bool Waiting() const { return waiting_; }
  bool Found() const { return found_; }
  const std::string& Name() const { return name_; }

 private:
  bool Present(int slot) const { return slot >= 0 && slot < kOverviewSlots && itemPresent_[slot]; }

  IRmlPanelCalls& calls_;
  PvpPanelServices services_;
  PanelWindowDocument document_{kOverviewDocument, kOverviewModel, "ov_window", "ov-slot"};
  bool open_ = false, waiting_ = false, found_ = false;
  uint32_t lastRequestTick_ = 0;
  std::string name_, guild_;
  uint8_t classCode_ = 0;
  int level_ = 0, masterLevel_ = 0;
  int64_t resets_ = 0, grandResets_ = 0;
  std::array<qx::assets::ITEM, kOverviewSlots> items_{};
  std::array<bool, kOverviewSlots> itemPresent_{};
  std::string pendingAction_;
};

}  // namespace qxrml
