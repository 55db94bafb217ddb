/*
 * Answers the hero control's questions by forwarding each to the window system, the network
 * requests, the terrain, the effects or the sound. Calls reach these answers through one shared
 * pointer, which starts at a plain local instance and which SetHeroControlServices swaps for
 * another object. Queries about windows read a window system that does not exist yet as closed or
 * unused. Some answers also act: the ammunition test may start a reload, and the ground pick runs
 * a terrain pass that leaves its result in shared picking state.
 */
#include "game/HeroControlServices.h"

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "game/AmmunitionReload.h"
#include "game/AttackPermission.h"
#include "game/HeroSkillCast.h"
#include "game/LineOfSight.h"
#include "game/MouseRay.h"
#include "graphics/PickIntersection.h"
#include "answers/ServerCommandAnswers.h"
#include "net/requests/GameOptionRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "text/ChatMacros.h"
#include "ui/ChatLogWindow.h"
#include "html/RmlInput.h"
#include "app/InputState.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowPlacement.h"
#include "ui/OptionWindow.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/items/PlayAreaWidth.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "ui/shop/NpcShopWindow.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainClassicRender.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/character/CharacterClasses.h"

namespace qx::game {

namespace {

// Full red and green with no blue: the marker is tinted yellow.
constexpr float kClickMarkerLight[3] = {1.0f, 1.0f, 0.0f};

// The current skills that make a hero of base class 0 or 2 pick players first.
constexpr int kPartySkills[] = {15,  16,  26,  27,  28,  403, 404, 406, 413, 415, 417,
                                419, 420, 422, 423, 425, 426, 428, 429, 430, 433};

// Serves until something else is registered. Its address is also the mark by which
// HeroControlServicesRegistered tells that nothing is.
IHeroControlServices g_plainServices;
IHeroControlServices* g_heroServices = &g_plainServices;

}  // namespace

bool IHeroControlServices::IsMouseUsedByWindow() {
  const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  return windows != nullptr && windows->IsMouseUsedByWindow();
}

int IHeroControlServices::GameViewRight() { return ui::GetGameViewRight(); }

// The first two tests are virtual, so an override of either changes this answer too. The remaining
// ones need the window system and are not reached without it.
bool IHeroControlServices::IsPointerOverInterface() {
  if (IsMouseUsedByWindow() || IsMouseOverMainFrame()) return true;
  if (ui::CNewUISystem::GetInstance() == nullptr) return false;
  return ui::FindUIWindowAt(client::PointerX, client::PointerY) != nullptr ||
         ui::IsUIPanelDrawnAt(client::PointerX, client::PointerY) ||
         ui::CNewUIMessageBoxMng::GetInstance().IsPointerOverBox() || qxrml::IsPointerOnMainPanels();
}

bool IHeroControlServices::IsMixWindowOpen() {
  const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  return windows != nullptr && windows->IsMixWindowOpen();
}

bool IHeroControlServices::IsWindowOpen(int id) {
  const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  return windows != nullptr && windows->IsVisible(static_cast<unsigned>(id));
}

void IHeroControlServices::CloseInteractionWindows() {
  if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->CloseInteractionWindows();
}

bool IHeroControlServices::IsAutoAttackOn() {
  ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  return windows != nullptr && windows->GetOptionWindow()->IsAutoAttackOn();
}

bool IHeroControlServices::CanAttackCharacter(int index) { return CanAttackCharacterAt(index); }

// The call needs the game:: prefix: inside the class the plain name finds this member and hides
// the free function of the same name.
bool IHeroControlServices::IsLineOfSightClear(int x1, int y1, int x2, int y2) {
  return game::IsLineOfSightClear(x1, y1, x2, y2, false);
}

// True lets the shot go. A failed test starts the reload and still returns false, so the shot has
// to wait for a later call that finds the ammunition in place.
bool IHeroControlServices::HasRequiredAmmunition() {
  // While the battle royale's battle runs in its world, every hero shoots without ammunition.
  if (world::GetMapManager().WorldActive == ui::map::kBattleRoyaleWorld) {
    // Without a state, or in a phase other than 3, the ordinary ammunition test below decides,
    // even in this world.
    const network::BattleRoyaleState* state = network::CurrentBattleRoyaleState(client::GetClientTickCount());
    if (state != nullptr && ui::map::ReadBattleRoyaleView(state->bytes, state->secondList).phase == 3) return true;
  }
  const int ranged = world::CCharacterManager::GetHeroRangedWeaponType();
  if (ranged == 0) return true;
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // The second hand must hold the kind that fits the weapon and have some left: durability 1
  // passes, 0 goes on to the reload. Missing attributes count as no ammunition.
  if (a != nullptr && world::CCharacterManager::GetHeroAmmunitionMatch() == ranged && a->equipment[1].Durability > 0)
    return true;
  ReloadAmmunition();
  return false;
}

void IHeroControlServices::UseSkillByMouse(world::CHARACTER& hero) { UseSkillByMouseStep(hero); }

void IHeroControlServices::CastPendingSkill(world::CHARACTER& hero, world::OBJECT& object) {
  CastPendingSkillStep(hero, object);
}

// The class is tested before the skill: skill 26 gives true for base class 2, while for base class
// 1 the answer is false without reading the skill.
bool IHeroControlServices::PartySkillSelected() {
  const world::CHARACTER* hero = world::Hero;
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  if (hero == nullptr || attribute == nullptr) return false;
  const int baseClass = hero->GetBaseClass();
  if (baseClass != 0 && baseClass != 2) return false;
  const int slot = hero->CurrentSkillSlot;
  if (slot >= assets::kHeroSkillSlots) return false;
  const int skill = attribute->skills[slot];
  for (const int party : kPartySkills)
    if (skill == party) return true;
  return false;
}

// On false the caller's point is left untouched, so it may only be used after true.
bool IHeroControlServices::PickGround(float point[3]) {
  world::TerrainDrawContext& context = world::GetTerrainDrawContext();
  // The ray is written straight into the terrain's draw context, where the pass below finds it, so
  // this has to come before RenderTerrain.
  if (!MouseRayOfFrame(context.rayStart, context.rayEnd)) return false;
  world::RenderTerrain(true);
  if (!world::GetTerrainPickResult().picked) return false;
  // The picked cell's own faces leave the hit point as the nearest hit.
  const float* hit = client::graphics::GetPickState().nearestPoint;
  // Copied out because the hit point lives in shared picking state that a later pick can
  // overwrite.
  for (int i = 0; i < 3; ++i) point[i] = hit[i];
  return true;
}

void IHeroControlServices::SendRequestQuestState() { network::SendRequestQuestState(); }

void IHeroControlServices::SendRequestTalkNpc(int key) { network::SendRequestTalkNpc(key); }

// Either window is enough, and one that does not exist counts as not repairing.
bool IHeroControlServices::RepairMode() {
  const ui::CNewUINPCShop* shop = ui::GetNpcShopWindow();
  const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  return (shop != nullptr && shop->GetRepairMode() == ui::kRepairModeOn) ||
         (inventory != nullptr && inventory->IsRepairMode());
}

void IHeroControlServices::SetNpcShopRepair(bool repairs) {
  if (ui::CNewUINPCShop* shop = ui::GetNpcShopWindow()) shop->SetRepairShop(repairs);
}

void IHeroControlServices::SendRequestPetInfo(int petType, int inventoryType, int slot) {
  network::SendRequestPetInfo(petType, inventoryType, slot);
}

// Without a chat log window the line is dropped, not kept for later.
void IHeroControlServices::AddChatLine(const std::string& text, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, type, 0, nullptr);
}

void IHeroControlServices::PlaySoundAt(int sound, world::OBJECT& object) { audio::PlaySoundEffect(sound, &object); }

void IHeroControlServices::PlaceClickMarker(const float point[3], const float angle[3], bool spawn) {
  world::IEffectSpawner& effects = world::GetEffectSpawner();
  // Removal comes first so that at most one marker stands; after the spawn it would take the new
  // one away as well. It also runs when spawn is false, which is how a caller clears the marker.
  effects.RemoveEffects(assets::MODEL_MOVE_TARGETPOSITION_EFFECT, nullptr, -1);
  if (!spawn) return;
  effects.SpawnEffect(assets::MODEL_MOVE_TARGETPOSITION_EFFECT, point, angle, kClickMarkerLight, 0, nullptr);
}

void IHeroControlServices::SaveOptionsAndMacros() {
  network::SaveGameOptions();
  text::SaveMacroFile("Data\\Macro.txt");
}

IHeroControlServices& HeroControlServices() { return *g_heroServices; }
bool HeroControlServicesRegistered() { return g_heroServices != &g_plainServices; }
// The object is borrowed, not owned: it must outlive its registration. Null puts the plain
// instance back, so HeroControlServices can always dereference the pointer.
void SetHeroControlServices(IHeroControlServices* services) {
  g_heroServices = services != nullptr ? services : &g_plainServices;
}

}  // namespace qx::game
