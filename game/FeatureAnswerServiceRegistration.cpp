#include "game/FeatureAnswerServiceRegistration.h"

#include "net/answers/FeatureAnswers.h"
#include "net/answers/HelperEventAnswers.h"
#include "net/answers/InGameShopAnswers.h"
#include "net/answers/JsonMessages.h"
#include "net/answers/QuestPetAnswers.h"
#include "net/answers/ServerCommandAnswers.h"
#include "net/answers/WorldEventMonkAnswers.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/tooltip/NewUIItemTooltip.h"

namespace qx::game {

namespace {

// The helper's start and stop answers start and clear the instant hunting log.
class HuntingLogHelperEventServices final : public network::IHelperEventServices {
 public:
  void RestartHuntingLog() override { ui::hud::CInstantHuntingLog::GetInstance().Start(); }
  void ClearHuntingLog() override { ui::hud::CInstantHuntingLog::GetInstance().Reset(); }
};

// The server's sale notices name their item as its tooltip does.
class TooltipNamingServerCommandServices final : public network::IServerCommandServices {
 public:
  std::string ItemTooltipName(const assets::ITEM& item) override {
    ui::CNewUIItemTooltip* tooltip = ui::GetItemTooltip();
    return tooltip != nullptr ? tooltip->BuildItemDisplayName(item) : std::string();
  }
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
  static TooltipNamingServerCommandServices serverCommands;
  network::SetServerCommandServices(&serverCommands);
  static network::IWorldEventServices worldEvents;
  network::SetWorldEventServices(&worldEvents);
  static network::IFeatureAnswerServices features;
  network::SetFeatureAnswerServices(&features);
  static network::IJsonMessageServices json;
  network::SetJsonMessageServices(&json);
}

}  // namespace qx::game
