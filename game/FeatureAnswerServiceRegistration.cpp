#include "game/FeatureAnswerServiceRegistration.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/AIController.h"
#include "game/CursedTempleWindows.h"
#include "game/EventNpcBoxes.h"
#include "game/ItemLinkBoard.h"
#include "game/PetAnswerServices.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "framework/providers/SFDataInvasionInfo.h"
#include "game/ProviderPacketRoutes.h"
#include "net/answers/FeatureAnswers.h"
#include "net/answers/HelperEventAnswers.h"
#include "net/answers/InGameShopAnswers.h"
#include "net/answers/JsonMessages.h"
#include "net/answers/QuestPetAnswers.h"
#include "net/answers/ServerCommandAnswers.h"
#include "net/answers/WorldEventMonkAnswers.h"
#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowMgr.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/events/CursedTempleWindows.h"
#include "ui/events/DoppelgangerWindows.h"
#include "ui/events/LuckyCoinWindows.h"
#include "ui/events/ReravorWindows.h"
#include "ui/social/LetterReadWindow.h"
#include "ui/DialogMessageBox.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/hud/MacroSubWindow.h"
#include "ui/hud/MacroGaugeBar.h"
#include "ui/tooltip/ItemNames.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/InvasionManager.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "world/creatures/BoidPool.h"

namespace qx::game {

namespace {

// The item of the inventory at an inventory position (the wire position less 22); null when none.
assets::ITEM* InventoryItemAt(int position) {
  ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  return inventory != nullptr ? inventory->FindItemAt(position) : nullptr;
}

// The helper's settings block and its start and stop answers reach the
// helper engine; the start and stop also start and clear the instant hunting log.
// The world event's message frees the flying creatures; its item notices
// name the item as every other window does.
class ClientWorldEventServices final : public network::IWorldEventServices {
 public:
  void ClearFlockLive() override { world::ClearBoids(); }
  std::string ItemDisplayName(int type, int level) override {
    return ui::FormatItemName(type, static_cast<unsigned>(level));
  }
};

class HuntingLogHelperEventServices final : public network::IHelperEventServices {
 public:
  void ResetHelper() override { CAIController::GetInstance().Reset(); }
  void LoadHelperSettings(const uint8_t* block) override { CAIController::GetInstance().LoadSettings(block); }
  // The sub-settings window shows the loaded record.
  void RefillHelperSubWindow() override {
    if (ui::hud::CNewUIMacroSub* sub = ui::hud::GetMacroSub()) sub->RefreshFromController();
  }
  void StartHelper() override { CAIController::GetInstance().Start(); }
  void StopHelper() override { CAIController::GetInstance().Stop(); }
  void SetHelperFee(uint32_t amount) override {
    if (ui::hud::CNewUIMacroGaugeBar* gauge = ui::hud::GetMacroGaugeBar()) gauge->SetValue(static_cast<int>(amount));
  }
  void RestartHuntingLog() override { ui::hud::CInstantHuntingLog::GetInstance().Start(); }
  void ShowEventBox(network::EventBox box) override { RaiseHelperEventBox(box); }
  void ClearHuntingLog() override { ui::hud::CInstantHuntingLog::GetInstance().Reset(); }
  // The lucky-coin answers reach the registration (60) and exchange (61) windows.
  void SetLuckyCoinCount(int32_t count) override {
    if (ui::events::CNewUIRegistrationLuckyCoin* window = ui::events::GetLuckyCoinRegistrationWindow())
      window->SetRegisteredCount(count);
  }
  void EnableLuckyCoinButtons(int window) override {
    if (window == network::kLuckyCoinRegisterWindow) {
      if (ui::events::CNewUIRegistrationLuckyCoin* coins = ui::events::GetLuckyCoinRegistrationWindow())
        coins->EnableRegister();
    } else if (window == network::kLuckyCoinExchangeWindow) {
      if (ui::events::CNewUIExchangeLuckyCoin* coins = ui::events::GetLuckyCoinExchangeWindow()) coins->EnableExchange();
    }
  }
  // A toggled item's state is its durability byte.
  void SetInventoryDurability(int gridPosition, int value) override {
    if (assets::ITEM* item = InventoryItemAt(gridPosition)) item->Durability = static_cast<uint8_t>(value);
  }
  bool IsWindowVisible(int id) override {
    const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
    return windows != nullptr && windows->IsVisible(static_cast<unsigned>(id));
  }
  // The temple answers reach the battle HUD (31), the entry window (30) and
  // the result window (32).
  void ShowTempleTeamState(const uint8_t* packet, int size) override {
    if (ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem()) hud->SetGameInfo(packet, size);
  }
  void ApplyTempleSkill(world::CHARACTER& caster, world::CHARACTER& target, int skill) override {
    if (ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem())
      hud->ReceiveSkillResult(caster, target, skill, true);
  }
  void TempleSkillRefused(world::CHARACTER& caster) override {
    if (ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem())
      hud->ReceiveSkillResult(caster, caster, 0, false);
  }
  void SetTempleSkillPoints(int points) override {
    if (ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem()) hud->SetSkillPoints(points);
  }
  int TempleLevelGroup() override {
    int level = 0;
    return ui::events::GetCursedTempleLevel(level) ? level : 0;
  }
  void SetTempleEnterValue(int value) override {
    if (ui::events::CNewUICursedTempleEnter* window = ui::events::GetCursedTempleEnterWindow())
      window->SetCount(static_cast<uint8_t>(value));
  }
  // The result is judged from the hero's own team, which the HUD keeps
  // until the next match starts, whether or not the HUD was still shown.
  void ShowTempleResult(const uint8_t* packet, int size) override {
    ui::events::CNewUICursedTempleResult* result = ui::events::GetCursedTempleResultWindow();
    if (result == nullptr) return;
    const ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem();
    result->ResetResult();
    result->SetTeam(hud != nullptr ? hud->GetTeam() : ui::events::kCursedTempleNoTeam);
    result->SetResult(packet, size);
  }
  void ResetTempleSystem() override {
    if (ui::events::CNewUICursedTempleSystem* hud = ui::events::GetCursedTempleSystem()) {
      hud->ResetGameInfo();
      hud->StartGuide();
    }
  }
  // The doppelganger answers reach the entry window (66) and the event bar (67).
  void SetDoppelgangerEnterFlag(int flag) override {
    if (ui::events::CNewUIDoppelGangerWindow* window = ui::events::GetDoppelGangerWindow()) window->SetEntered(flag);
  }
  void SetDoppelgangerGauge(float position) override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame()) frame->SetMonsterProgress(position);
  }
  void SetDoppelgangerMarker(bool shown, float position) override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame()) frame->SetGoalMarker(shown, position);
  }
  void SetDoppelgangerValue(uint16_t value) override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame()) frame->SetTimeLeft(value);
  }
  void HideDoppelgangerMembers() override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame()) frame->HideAllMembers();
  }
  void AddDoppelgangerPosition(int key, float position) override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame())
      frame->SetMemberPosition(key, position);
  }
  void StopDoppelganger() override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame()) {
      frame->SetClockStopped(true);
      frame->SetRunning(false);
    }
  }
  // Byte 4 is the stage's value, byte 5 the stage.
  void SetDoppelgangerCounters(int first, int second) override {
    if (ui::events::CNewUIDoppelGangerFrame* frame = ui::events::GetDoppelGangerFrame()) frame->SetStage(second, first);
  }
};

// The shop's storage answers reach the shop window and its period answer
// the hero's items.
class ItemPeriodInGameShopServices final : public network::IInGameShopServices {
 public:
  char StorageKind() override {
    const ui::CNewUIInGameShop* shop = ui::GetInGameShop();
    return shop != nullptr ? shop->GetStorageKindLetter() : 'S';
  }
  void SetStoragePage(uint16_t total, uint16_t lines, uint16_t pageCount, uint16_t page) override {
    if (ui::CNewUIInGameShop* shop = ui::GetInGameShop()) shop->SetStoragePageInfo(total, lines, pageCount, page);
  }
  void AddStorageItem(const network::InGameShopStorageItem& item) override {
    ui::CNewUIInGameShop* shop = ui::GetInGameShop();
    if (shop == nullptr) return;
    ui::ShopStorageLineInput line;
    line.key1 = item.storageIndex;
    line.key2 = item.sequence;
    line.key3 = item.third;
    line.productId = item.package;
    line.priceId = item.product;
    line.cashAmount = item.amount;
    line.typeLetter = item.kind;
    line.sender = item.sender;
    line.message = item.message;
    shop->AddStorageItem(line);
  }
  void RefreshStorage() override {
    if (ui::CNewUIInGameShop* shop = ui::GetInGameShop()) shop->RefreshStorageAfterUse();
  }
  void RefreshPackageView() override {
    if (ui::CNewUIInGameShop* shop = ui::GetInGameShop()) shop->RefreshPackageView();
  }
  // 0-21 an equipment slot, from 22 on the inventory.
  void SetItemPeriod(int position, uint32_t value) override {
    assets::ITEM* item = nullptr;
    if (position >= 0 && position < ui::kWirePositionOffset) {
      if (assets::CharacterAttr != nullptr) item = &assets::CharacterAttr->equipment[position];
    } else if (position >= ui::kWirePositionOffset) {
      item = InventoryItemAt(position - ui::kWirePositionOffset);
    }
    if (item != nullptr) item->Period = value;
  }
};

// The server's sale notices name their item as its tooltip does, and a
// seller's line floats over the seller; the rest keeps the least behaviour.
class ClientServerCommandServices final : public network::IServerCommandServices {
 public:
  std::string ItemTooltipName(const assets::ITEM& item) override {
    ui::CNewUIItemTooltip* tooltip = ui::GetItemTooltip();
    return tooltip != nullptr ? tooltip->BuildItemDisplayName(item) : std::string();
  }
  void ShowHeadChatByName(const std::string& name, const std::string& text) override {
    ui::overhead::CGMHeadChat::GetInstance()->AddChatByName(name.c_str(), text.c_str(), ui::overhead::kHeadChatBubble);
  }
  void ShowEventBox(network::ServerEventBox box, const std::string& line) override { RaiseServerEventBox(box, line); }
  // The dialogue table holds 200 records; a number past them shows nothing.
  void ShowDialogueBox(int number) override {
    const assets::DialogRecord* table = assets::DialogTable();
    if (table == nullptr || number < 0 || number >= assets::kDialogPages) {
      ClientLogWrite("[DIALOG] no dialogue text %d to show\r\n", number);
      return;
    }
    const assets::DialogRecord& record = table[number];
    ui::ShowDialogMessageBox(std::string(record.Text, strnlen(record.Text, sizeof record.Text)));
  }
  // 1 forgets the death place, 2 the portal place.
  void ResetPortals(int which) override {
    if (which == 1) ui::GetPortalMgr().ResetDeathPosition();
    else if (which == 2) ui::GetPortalMgr().ResetPortalPosition();
  }
};

// The invasion packets feed the invasion tracker while its feature byte is
// on, and the extension answer tells the inventory's extension panel how many
// pages the character owns and what the next one costs; the rest keeps the
// least behaviour.
class ClientFeatureAnswerServices final : public network::IFeatureAnswerServices {
 public:
  bool InvasionHudEnabled() override { return client::GetClientCustomData().FeatureByte(27) != 0; }
  void StartInvasion(int invasion, uint32_t value, const std::string& name) override {
    ui::overhead::CGMInvasionManager::GetInstance().SetInvasion(invasion, static_cast<int32_t>(value), name);
    framework::SFDataInvasionInfo::Instance().SetInvasion(invasion, static_cast<int32_t>(value), name);
  }
  void AddInvasionMonster(int invasion, const network::InvasionRow& row) override {
    ui::overhead::CGMInvasionManager::GetInstance().AddMonsterRow(invasion, static_cast<int32_t>(row.monster),
                                                                  static_cast<int32_t>(row.first),
                                                                  static_cast<int32_t>(row.second));
    framework::SFDataInvasionInfo::Instance().SetMonster(invasion, static_cast<int32_t>(row.monster),
                                                         static_cast<int32_t>(row.first),
                                                         static_cast<int32_t>(row.second));
  }
  void UpdateInvasionMonster(int invasion, const network::InvasionRow& row) override {
    ui::overhead::CGMInvasionManager::GetInstance().UpdateMonsterRow(invasion, static_cast<int32_t>(row.monster),
                                                                     static_cast<int32_t>(row.first),
                                                                     static_cast<int32_t>(row.second));
    framework::SFDataInvasionInfo::Instance().SetMonster(invasion, static_cast<int32_t>(row.monster),
                                                         static_cast<int32_t>(row.first),
                                                         static_cast<int32_t>(row.second));
  }
  void SetResetInfo(const network::ResetRequirements& requirements) override {
    HandResetInfoToProvider(requirements, false);
  }
  void SetMasterResetInfo(const network::ResetRequirements& requirements) override {
    HandResetInfoToProvider(requirements, true);
  }
  void GuildLeft() override { framework::SFDataGuildInfo::Instance().Clear(); }
  // The Reravor answers reach the gate NPC's window (29) and the third world's panel (40).
  bool IsWindowVisible(int id) override {
    ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    return system != nullptr && system->IsVisible(static_cast<unsigned>(id));
  }
  void SetReravorEntryInfo(const uint8_t (&bytes)[4], uint32_t value) override {
    if (ui::events::CNewUIReravor2ndEnterNpc* window = ui::events::GetReravorEntryWindow())
      window->SetStateInfo(bytes[0], bytes[1], bytes[2], bytes[3], static_cast<int32_t>(value));
  }
  void SetReravorEntryResult(int result) override {
    if (ui::events::CNewUIReravor2ndEnterNpc* window = ui::events::GetReravorEntryWindow())
      window->ShowEntryResult(result);
  }
  void SetReravorTime(uint32_t value) override {
    if (ui::events::CNewUIReravorInfoWindow* window = ui::events::GetReravorInfoWindow()) window->StartCountdown(value);
  }
  int MaxInventoryExtensions() override { return std::min<int>(client::GetClientCustomData().FeatureByte(21), 4); }
  void SetInventoryExtensionPrice(uint32_t price) override { price_ = price; }
  // Item-link announcements and announced-item lists.
  void OfferItemLinkFrame(const uint8_t* packet, int size) override { GetItemLinkBoard().Receive(packet, size); }
  // The read window kept for the letter takes the answer of its latest request.
  void SetLetterOfferState(uint16_t letter, uint32_t serial, const network::LetterOfferView& view) override {
    ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance();
    const uint32_t id = manager != nullptr ? manager->FindLetterWindow(letter) : 0;
    auto* window = id != 0 ? dynamic_cast<ui::social::CUILetterReadWindow*>(manager->FindWindow(id)) : nullptr;
    if (window != nullptr) window->ApplyOfferAnswer(serial, view.state, view.button, view.line);
  }
  void SetInventoryExtensions(int open, bool furtherAvailable) override {
    if (ui::CNewUIInvenExpansion* panel = ui::GetInvenExpansion())
      panel->SetExtensionInfo(open, furtherAvailable ? price_ : 0);
  }

 private:
  uint32_t price_ = 0;
};

}  // namespace

void RegisterFeatureAnswerServices() {
  // The quest manager, pets, helper engine, event windows and feature windows
  // are not built: their answers keep the least behaviour (the notice box and
  // the terrain reload are real); the cash shop's answers reach its window.
  static PetAnswerServices questPet;
  network::SetQuestPetServices(&questPet);
  static HuntingLogHelperEventServices helperEvents;
  network::SetHelperEventServices(&helperEvents);
  RegisterCursedTempleWindows();
  static ItemPeriodInGameShopServices shop;
  network::SetInGameShopServices(&shop);
  static ClientServerCommandServices serverCommands;
  network::SetServerCommandServices(&serverCommands);
  static ClientWorldEventServices worldEvents;
  network::SetWorldEventServices(&worldEvents);
  static ClientFeatureAnswerServices features;
  network::SetFeatureAnswerServices(&features);
  static NpcTalkJsonServices json;
  network::SetJsonMessageServices(&json);
}

void UnregisterFeatureAnswerServices() {
  network::SetQuestPetServices(nullptr);
  network::SetHelperEventServices(nullptr);
  UnregisterCursedTempleWindows();
  network::SetInGameShopServices(nullptr);
  network::SetServerCommandServices(nullptr);
  network::SetWorldEventServices(nullptr);
  network::SetFeatureAnswerServices(nullptr);
  network::SetJsonMessageServices(nullptr);
}

}  // namespace qx::game
