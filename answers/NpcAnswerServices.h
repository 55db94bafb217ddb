// What the NPC, trade, personal-shop, mix and jewel-bank answers ask of
// systems beside the windows: the NPCs' menu boxes and the trade request
// box, the classic UI manager's interfaces, the mix recipes and the gamble
// shop switch, the gem-mix state, the jewel-bank data provider, the shop
// title bubbles over characters, and the mouse cursor. Until those systems
// register theirs, the null service does the least.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {
class CHARACTER;
}

namespace qx::network {

// The menu and question boxes an NPC's talk answer raises.
enum class NpcBox {
  kTrainerMenu,          // kind 7
  kGemIntegration,       // kind 9
  kElpis,                // kind 17
  kOsbourneTextInput,    // kind 18
  kSeedMasterMenu,       // kind 23
  kSeedInvestigatorMenu, // kind 24
  kResetCharacterPoint,  // kind 25
  kDelgardoMainMenu,     // kind 32
  kLuckyTradeMenu,       // kind 38
  kRerollTier,           // kind 80, opened with mode 3
};

// One jewel of the bank as the data provider lists it.
struct JewelBankRow {
  int32_t jewelIndex = 0;
  std::string name;
  int32_t type = 0;  // sign-extended from 16 bits
  int32_t level = 0;
  int64_t count = 0;
  bool operator==(const JewelBankRow&) const = default;
};

class INpcAnswerServices {
 public:
  virtual ~INpcAnswerServices() = default;

  // ---- Boxes ----
  virtual void RaiseNpcBox(NpcBox /*box*/) {}
  // The accept-or-refuse box of a trade request; its buttons send the trade answer.
  virtual void RaiseTradeRequestBox(const std::string& /*name*/) {}
  // The classic UI manager opens one of its interfaces (14: the NPC's quest dialogue).
  virtual void OpenClassicInterface(int /*id*/) {}

  // ---- Mix recipes and the gamble shop ----
  virtual void SetMixCategory(int /*category*/) {}
  // The current mix category.
  virtual int MixCategory() { return 0; }
  virtual void SetGambleMode(bool /*on*/) {}
  // True while a gem mix is in progress.
  virtual bool GemMixInProgress() { return false; }

  // ---- Jewel-bank data provider ----
  virtual void SetJewelBank(const std::string& /*title*/, const std::string& /*status*/,
                            const std::vector<JewelBankRow>& /*rows*/) {}

  // ---- Personal-shop title bubbles ----
  virtual void AddShopTitle(int /*key*/, world::CHARACTER& /*character*/, const std::string& /*title*/) {}
  virtual void RemoveShopTitle(world::CHARACTER& /*character*/) {}

  // ---- The mouse cursor ----
  // False when the platform says the cursor is not to be moved.
  virtual bool CursorMayMove() { return false; }
  // Puts the cursor at x window pixels, its height kept.
  virtual void WarpCursorX(int /*x*/) {}
};

INpcAnswerServices& NpcAnswerServices();
// Null puts the null service back.
void SetNpcAnswerServices(INpcAnswerServices* services);
// True while a service other than the null one is registered.
bool NpcAnswerServicesRegistered();

}  // namespace qx::network
