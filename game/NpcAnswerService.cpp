/*
 * Carries out what the answers to NPC, trade and shop packets ask of the client, by passing each
 * call to the platform layer, a UI box or a world manager. The class holds no state of its own:
 * the gamble flag, shop titles and mix type live in the objects it calls, so other code that uses
 * those objects sees the same values.
 */
#include "game/NpcAnswerService.h"

#include "game/ProviderPacketRoutes.h"
#include "platform/CursorWarp.h"
#include "ui/mix/GemIntegrationBoxes.h"
#include "ui/UIManager.h"
#include "ui/mix/MixMenuMsgBoxes.h"
#include "ui/npc/EventCoinNpcBoxes.h"
#include "ui/npc/MixGuideStatResetBoxes.h"
#include "ui/npc/RerollTierMsgBox.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "world/items/GambleSystem.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::game {

// The platform reports that movement is held, so the answer is inverted.
bool NpcAnswerService::CursorMayMove() { return !client::platform::IsCursorMoveHeld(); }

void NpcAnswerService::WarpCursorX(int x) { client::platform::WarpCursorToX(x); }

void NpcAnswerService::SetGambleMode(bool on) { world::GambleSystem::GetInstance().flag = on; }

void NpcAnswerService::RaiseTradeRequestBox(const std::string& name) { ui::RaiseTradeRequestBox(name); }
void NpcAnswerService::AddShopTitle(int key, world::CHARACTER& character, const std::string& title) {
  ui::overhead::CPersonalShopTitleMap::GetInstance()->AddShopTitle(key, &character, title);
}

// Removal passes the character's address and no key, so it must be the same object the title was
// added for.
void NpcAnswerService::RemoveShopTitle(world::CHARACTER& character) {
  ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveTitle(&character);
}

void NpcAnswerService::SetJewelBank(const std::string& title, const std::string& status,
                                    const std::vector<network::JewelBankRow>& rows) {
  HandJewelBankToProvider(title, status, rows);
}

void NpcAnswerService::OpenClassicInterface(int id) {
  // With no classic manager the request is dropped without a report.
  if (ui::CUIManager* classic = ui::GetUIManager()) classic->Open(id);
}

void NpcAnswerService::RaiseNpcBox(network::NpcBox box) {
  // The five menus share one box function and differ in the MixMenu value; the other boxes have
  // their own. There is no default branch: a value outside these cases raises nothing, and a new
  // NpcBox needs its own case here.
  switch (box) {
    case network::NpcBox::kSeedMasterMenu: ui::RaiseMixMenuBox(ui::MixMenu::kSeedMaster); break;
    case network::NpcBox::kSeedInvestigatorMenu: ui::RaiseMixMenuBox(ui::MixMenu::kSeedInvestigator); break;
    case network::NpcBox::kLuckyTradeMenu: ui::RaiseMixMenuBox(ui::MixMenu::kLuckyTrade); break;
    case network::NpcBox::kTrainerMenu: ui::RaiseMixMenuBox(ui::MixMenu::kTrainer); break;
    case network::NpcBox::kDelgardoMainMenu: ui::RaiseMixMenuBox(ui::MixMenu::kDelgardo); break;
    case network::NpcBox::kElpis: ui::RaiseElpisBox(); break;
    case network::NpcBox::kResetCharacterPoint: ui::RaiseResetCharacterPointBox(); break;
    case network::NpcBox::kOsbourneTextInput: ui::RaiseEventCoinNpcBox<ui::COsbourneMsgBoxLayout>(); break;
    case network::NpcBox::kGemIntegration: ui::RaiseGemIntegrationBox(); break;
    case network::NpcBox::kRerollTier: ui::RaiseRerollTierBox(); break;
  }
}

bool NpcAnswerService::GemMixInProgress() { return ui::GemMixRequestPending(); }

// Sets the type on the recipe manager that MixCategory reads, so a later read gives whatever that
// manager holds by then.
void NpcAnswerService::SetMixCategory(int category) { world::GetMixRecipeMgr().SetMixType(category); }

int NpcAnswerService::MixCategory() { return world::GetMixRecipeMgr().GetMixType(); }

}  // namespace qx::game
