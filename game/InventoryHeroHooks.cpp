#include "game/InventoryHeroHooks.h"

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/HeroControl.h"
#include "net/requests/MoveCombatRequests.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/ItemUseRules.h"
#include "world/items/ItemClassification.h"
#include "world/session/ClassicQuests.h"

namespace qx::game {

namespace {

constexpr int kDropClickDelay = 6;
// The quest some skill items ask to be finished (state 2) before their use.
constexpr int kSkillItemQuest = 2;

}  // namespace

void HoldClicksAfterGroundDrop() {
  client::LeftButtonPressed = 0;
  client::LeftButtonDown = 0;
  HeroControlState& control = HeroControl();
  control.ClickFrames = 0;
  control.ClickDelay = kDropClickDelay;
}

void FillItemUseHero(ui::ItemUseHero& hero) {
  hero.teleportPending = network::IsTeleportPending();
  hero.quest2State = world::CSQuest::Instance().GetQuestState(kSkillItemQuest);
  // The tickets of event kinds 0, 1 and 3 ask with the entry level of the hero.
  const int kinds[3] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) hero.eventBracket[i] = world::GetEventEntryLevel(kinds[i], assets::CharacterAttr);
}

void RegisterInventoryHeroHooks() {
  ui::InventoryActionHooks& hooks = ui::GetInventoryActionHooks();
  hooks.afterGroundDrop = &HoldClicksAfterGroundDrop;
  hooks.fillUseHero = &FillItemUseHero;
}

}  // namespace qx::game
