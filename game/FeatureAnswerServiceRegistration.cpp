#include "game/FeatureAnswerServiceRegistration.h"

#include <algorithm>

#include "net/answers/FeatureAnswers.h"
#include "net/answers/HelperEventAnswers.h"
#include "net/answers/InGameShopAnswers.h"
#include "net/answers/JsonMessages.h"
#include "net/answers/QuestPetAnswers.h"
#include "net/answers/ServerCommandAnswers.h"
#include "net/answers/WorldEventMonkAnswers.h"
#include "app/ClientCustomData.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/inventory/NewUIInvenExpansion.h"

namespace qx::game {

namespace {

// The helper's start and stop answers start and clear the instant hunting log.
class HuntingLogHelperEventServices final : public network::IHelperEventServices {
 public:
  void RestartHuntingLog() override { ui::hud::CInstantHuntingLog::GetInstance().Start(); }
  void ClearHuntingLog() override { ui::hud::CInstantHuntingLog::GetInstance().Reset(); }
};

// The extension answer tells the inventory's extension panel how many pages
// the character owns and what the next one costs.
class InventoryExtensionFeatureServices final : public network::IFeatureAnswerServices {
 public:
  int MaxInventoryExtensions() override { return std::min<int>(client::GetClientCustomData().FeatureByte(21), 4); }
  void SetInventoryExtensionPrice(uint32_t price) override { price_ = price; }
  void SetInventoryExtensions(int open, bool furtherAvailable) override {
    if (ui::CNewUIInvenExpansion* panel = ui::GetInvenExpansion())
      panel->SetExtensionInfo(open, furtherAvailable ? price_ : 0);
  }

 private:
  uint32_t price_ = 0;
};

}  // namespace

void RegisterFeatureAnswerServices() {
  // The quest manager, pets, helper engine, event windows, shop window and
  // feature windows are not built: their answers keep the least behaviour
  // (the notice box, the shop's result boxes and the terrain reload are real).
  static network::IQuestPetServices questPet;
  network::SetQuestPetServices(&questPet);
  static HuntingLogHelperEventServices helperEvents;
  network::SetHelperEventServices(&helperEvents);
  static network::IInGameShopServices shop;
  network::SetInGameShopServices(&shop);
  static network::IServerCommandServices serverCommands;
  network::SetServerCommandServices(&serverCommands);
  static network::IWorldEventServices worldEvents;
  network::SetWorldEventServices(&worldEvents);
  static InventoryExtensionFeatureServices features;
  network::SetFeatureAnswerServices(&features);
  static network::IJsonMessageServices json;
  network::SetJsonMessageServices(&json);
}

}  // namespace qx::game
