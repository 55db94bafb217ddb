/*
 * Carries pet answers from the network records into the running game. Most methods look up a
 * global, the hero character or its attribute record, and do nothing while it is null. A received
 * record is first copied by StatusOf into a world::PetStatus, the form the world's pet code takes.
 * Only ComputePetStats writes back into the record, so it matters to callers that read the record
 * afterwards.
 */
#include "game/PetAnswerServices.h"

#include "game/MountAndCrow.h"

#include "assets/CharacterAttribute.h"
#include "ui/hud/MasterSkillTree.h"
#include "world/character/CharacterClasses.h"
#include "world/CharacterLookup.h"
#include "world/pets/DarkSpirit.h"
#include "world/pets/PetStatus.h"

namespace qx::game {

namespace {

world::PetStatus StatusOf(const network::PetInformation& record) {
  world::PetStatus s;
  s.PetKind = record.petType;
  s.Exp = record.experience;
  s.NextExp = record.nextExperience;
  s.Level = record.level;
  s.Life = record.life;
  return s;
}

}  // namespace

// The computation runs on a copy, and only NextExp returns to the record; anything else it derives
// is dropped here.
void PetAnswerServices::ComputePetStats(network::PetInformation& record) {
  world::PetStatus s = StatusOf(record);
  world::ComputePetStatus(s);
  record.nextExperience = s.NextExp;
}

// The slot argument is not read: the option goes to equipment[8] whichever slot the answer names.
void PetAnswerServices::SetDarkHorseInformation(int, const network::PetInformation& record) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  world::ApplyDarkHorseOption(hero->equipment[8], StatusOf(record), hero->dexterity);
}

// Positions 0 to 21 give false even when one equals a position in use; slot 22 or above must match
// the mount's or the crow's position.
bool PetAnswerServices::IsCustomMountSlot(int slot) {
  const MountAndCrow& state = GetMountAndCrow();
  return slot > 21 && (slot == state.GetMountPositionInUse() || slot == state.GetCrowPositionInUse());
}

void PetAnswerServices::SetHeroMountState(int state) {
  if (world::Hero != nullptr) world::Hero->Object.PetEventFlag = static_cast<uint8_t>(state);
}

void PetAnswerServices::RecalculateHero() {
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->Recalculate();
}

void PetAnswerServices::PetCommand(world::CHARACTER& owner, int targetKey, int command) {
  world::DarkSpiritCommandReceived(owner, targetKey, command);
}

void PetAnswerServices::PetAttack(world::CHARACTER& owner, int targetKey, int kind) {
  world::DarkSpiritAttackReceived(owner, targetKey, kind);
}

void PetAnswerServices::SetDarkSpiritInformation(const network::PetInformation& record, int inventoryKind) {
  if (world::Hero == nullptr || world::Hero->DarkSpirit == nullptr) return;
  world::CSPetDarkSpirit& spirit = *world::Hero->DarkSpirit;
  spirit.SetStatus(StatusOf(record));
  if (inventoryKind == 254) spirit.ShowStatusGlow();
  if (inventoryKind == 255) spirit.ShowStatusBurst();
}

void PetAnswerServices::RefreshMasterSkillTree() {
  if (world::Hero != nullptr)
    ui::hud::GetMasterSkillTree().SetClassTree(world::CCharacterManager::GetClassStepIndex(world::Hero->Class));
}

}  // namespace qx::game
