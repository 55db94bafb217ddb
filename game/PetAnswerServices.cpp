#include "game/PetAnswerServices.h"

#include "assets/CharacterAttribute.h"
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

void PetAnswerServices::ComputePetStats(network::PetInformation& record) {
  world::PetStatus s = StatusOf(record);
  world::ComputePetStatus(s);
  record.nextExperience = s.NextExp;
}

void PetAnswerServices::SetDarkHorseInformation(int, const network::PetInformation& record) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  world::ApplyDarkHorseOption(hero->equipment[8], StatusOf(record), hero->dexterity);
}

void PetAnswerServices::RecalculateHero() {
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->Recalculate();
}

}  // namespace qx::game
