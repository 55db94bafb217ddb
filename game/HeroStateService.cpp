/*
 * Turns the calls of the answer handlers into calls on windows, world state and game subsystems,
 * and keeps no state of its own. Windows fetched by pointer are looked up again on each call and
 * may be null, in which case the update is dropped. Item changes go through the shared inventory
 * interface. Packets are routed by their consumer, first to fixed receivers and then to the
 * provider route.
 */
#include "game/HeroStateService.h"

#include "world/items/GemTable.h"

#include "game/HealthBarRefresh.h"
#include "game/ItemSkins.h"
#include "game/MountAndCrow.h"
#include "game/SpotMarkers.h"

#include "game/ProviderPacketRoutes.h"
#include "app/ClientCustomData.h"
#include "assets/InventoryItem.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/UIMapName.h"
#include "ui/events/MatchFactory.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/RoomSwitch.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "ui/overhead/InvasionManager.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "world/CharacterLookup.h"
#include "world/HeroStatSnapshot.h"
#include "world/items/GambleSystem.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/pets/DarkSpirit.h"

namespace qx::game {

// The reader is handed to the world layer and not kept here; SelectedServerFlag0 asks that same
// layer for the flags.
void SetSelectedServerFlagsReader(SelectedServerFlagsReader reader) { world::SetServerFlagsReader(reader); }

void HeroStateService::ShowMessageBox(const std::string& text) { ui::CreateCommonMessageBox(text, 0xFFFFFFFFu); }

void HeroStateService::UpdateMoveAvailability() { ui::UpdateMoveWindowAvailability(); }

void HeroStateService::CaptureHeroStatSnapshot() { world::CaptureHeroStatSnapshot(); }

void HeroStateService::SetGuildInformationValues(const uint32_t (&values)[4]) {
  // The first total is 64 bits wide and arrives as two halves, low half first: values[0] = 5 and
  // values[1] = 1 give 4294967301. The cast must come before the shift, since shifting a 32-bit
  // value by 32 is undefined.
  if (ui::social::CNewUIGuildInfoWindow* window = ui::social::GetGuildInfoWindow())
    window->SetGuildTotals(static_cast<uint64_t>(values[1]) << 32 | values[0], values[2], values[3]);
}

void HeroStateService::AddSkillToHeroList(int number) {
  // A negative number would become a huge unsigned id in the cast, so it is dropped first.
  if (number >= 0) ui::hud::MasterSkillTree::AddSkillToHeroList(static_cast<uint32_t>(number));
}

void HeroStateService::UpdateLearnedSkill(int number, int level, float current, float next) {
  if (number >= 0) ui::hud::GetMasterSkillTree().ApplyLearnedSkill(static_cast<uint32_t>(number), level, current, next);
}

void HeroStateService::ClearLearnedSkills() { ui::hud::GetMasterSkillTree().ClearLearnedSkills(); }
void HeroStateService::ResetTreePoints() { ui::hud::GetMasterSkillTree().ClearTreePoints(); }

void HeroStateService::AddLearnedSkill(int index, int level, float current, float next) {
  ui::hud::GetMasterSkillTree().AddListedSkill(index, level, current, next);
}

// Ordinary and master experience take the same path, as the flag is not read.
void HeroStateService::ShowExperienceGain(uint64_t oldExperience, uint64_t gain, bool /*master*/) {
  ui::hud::CNewUIMainFrameWindow* frame = ui::hud::GetMainFrame();
  if (frame == nullptr) return;
  frame->SetPreviousExperience(oldExperience);
  frame->SetGainedExperience(gain);
}

void HeroStateService::ChangeHeroItem(int position, const uint8_t* itemBytes12) {
  // Whatever waited for an item answer is answered by the change.
  network::ResetItemWaits();
  network::IInventoryWindows& inventory = network::InventoryWindows();
  // The old item goes first so that the position is free for the new one.
  inventory.DeleteItem(position);
  inventory.InsertItem(position, itemBytes12);
}

// Takes one from the item's count and removes the item when none is left: a Durability of 3
// becomes 2 and the item stays, 1 becomes 0 and it is deleted. A count already at 0 is not lowered
// further, but the item is still deleted.
void HeroStateService::UsePotionAt(int position) {
  network::IInventoryWindows& inventory = network::InventoryWindows();
  assets::ITEM* potion = inventory.FindItem(position);
  if (potion == nullptr) return;
  if (potion->Durability > 0) --potion->Durability;
  if (potion->Durability == 0) inventory.DeleteItem(position);
}

bool HeroStateService::SelectedServerFlag0() { return (world::SelectedServerFlags() & 0x01) != 0; }

void HeroStateService::AddHuntingKill() { ui::hud::CInstantHuntingLog::GetInstance().AddKill(); }
void HeroStateService::AddHuntingExperience(uint64_t gain) {
  ui::hud::CInstantHuntingLog::GetInstance().AddExperience(gain);
}
void HeroStateService::AddHuntingLevel() { ui::hud::CInstantHuntingLog::GetInstance().AddLevelUp(); }

void HeroStateService::HandPacket(network::PacketConsumer consumer, const uint8_t* packet, int size) {
  if (consumer == network::PacketConsumer::CharacterInformation) {
    // A negative size would turn into a huge size_t, so it is passed on as 0.
    if (ui::character::CNewUICharacterInfoWindow* sheet = ui::character::GetCharacterInfoWindow())
      sheet->SetAdvancedStats(packet, size > 0 ? static_cast<size_t>(size) : 0);
    return;
  }
  if (consumer == network::PacketConsumer::SpotMarkers) {
    ReceiveSpotMarkers(packet, size);
    return;
  }
  switch (consumer) {
    case network::PacketConsumer::ItemSkinResult:
      GetItemSkins().Receive(packet, size, ClientItemSkinNeighbours());
      return;
    case network::PacketConsumer::MountState:
      GetMountAndCrow().ReceiveMountState(packet, size);
      return;
    case network::PacketConsumer::OtherMount:
      GetMountAndCrow().ReceiveOtherMount(packet, size);
      return;
    case network::PacketConsumer::OtherCrow:
      GetMountAndCrow().ReceiveOtherCrow(packet, size);
      return;
    default:
      break;
  }
  // The provider is asked before the overhead texts are handled, so a packet it takes does not
  // reach the invasion tracker. A packet it declines is dropped silently unless its consumer is
  // OverheadTexts and feature byte 27 is not zero.
  if (HandPacketToProvider(consumer, packet, size)) return;
  if (consumer != network::PacketConsumer::OverheadTexts) return;
  if (client::GetClientCustomData().FeatureByte(27) == 0) return;
  ui::overhead::CGMInvasionManager::GetInstance().ReceiveMonsterInfo(packet, size);
}

int HeroStateService::LevelMessageLevel() {
  const client::ClientCustomData& data = client::GetClientCustomData();
  // Word 152 is the switch and word 156 the level. A level above 2147483647 does not fit an int
  // and gives 0, the same answer as switched off.
  if (data.BlockWord(152) == 0) return 0;
  const uint32_t level = data.BlockWord(156);
  return level > 0x7FFFFFFFu ? 0 : static_cast<int>(level);
}

void HeroStateService::ReleaseInputHolds() { network::SetTeleportPending(false); }

void HeroStateService::StartMapNameBanner(int) {
  if (ui::CUIMapName* banner = ui::GetUIMapName()) banner->Show();
}

void HeroStateService::ClearShopTitles() {
  // Without a hero, -1 is passed in place of a key to keep.
  ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveAllButHero(world::Hero != nullptr ? world::Hero->Key : -1);
}

void HeroStateService::SetHealthBar(const network::HealthBarEntry& entry) {
  // The overlay and the monster-bar note get the same key cut to 16 bits, so both file the values
  // under the same number; passing the uncut key to one of them could split the two.
  ui::hud::HealthBarOverlay::GetInstance().SetBar(static_cast<uint16_t>(entry.key), static_cast<uint16_t>(entry.level),
                                                  entry.lifePercent, entry.shieldPercent, entry.life,
                                                  entry.maximumLife);
  NoteMonsterBar(static_cast<uint16_t>(entry.key), entry.life, entry.maximumLife);
}

void HeroStateService::RefreshDarkSpirit() {
  if (world::Hero != nullptr) world::RefreshDarkSpirit(*world::Hero);
}

// Only -1 means the type is not in the table; index 0 is a valid entry, so the result must not be
// tested as a truth value.
bool HeroStateService::IsGemBundleItem(int itemType) { return world::GetGemBundleIndex(itemType, 0, false) != -1; }

void HeroStateService::ConfirmShopPurchase(int slot) {
  ui::CNewUINPCShop* shop = ui::GetNpcShopWindow();
  if (shop == nullptr) return;
  // The slot is stored before the box is raised, because the box is raised without arguments and
  // the slot reaches the purchase only through the shop window. The cast keeps its low 8 bits.
  shop->SetConfirmBuyCell(static_cast<uint8_t>(slot));
  ui::RaiseConfirmBuyBox();
}

void HeroStateService::SetIceMatchState(int state, const uint16_t (&values)[4], int) {
  // Of the four values only the first is passed on, and the last parameter is not used.
  ui::events::EnsureBattleIce3Match(state, values[0]);
}

void HeroStateService::EndIceMatch() { ui::events::EndBattleIce3Match(); }

bool HeroStateService::IsGambleOpen() { return world::GambleSystem::GetInstance().flag; }

void HeroStateService::ShowRoomSwitchResult(int result, int detail) { ui::hud::ShowRoomSwitchResult(result, detail); }

}  // namespace qx::game
