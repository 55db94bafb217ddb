/*
 * Answers each map callback by passing it to the hub map's object, to the shared fort helpers, or
 * to the first and then the second. The hub is looked up again on every call and may be null:
 * creation, actions and sounds then go straight to the helpers keyed by mapClass_, while rain,
 * ambience and the front pass do nothing. Pointers are tested before they are dereferenced for the
 * helpers, which take references.
 */
#include "world/maps/event/EmpireGuardianWing.h"

#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/EmpireGuardianObjects.h"

namespace qx::world {

bool GMEmpireGuardianWing::SetupObject(OBJECT* object) {
  return object != nullptr && fort::SetupFortObject(*object, hall_);
}

bool GMEmpireGuardianWing::UpdateObject(OBJECT* object) {
  return object != nullptr && InWorld() && fort::UpdateFortObject(*object, hall_, slowFan_, sharedFrame_);
}

bool GMEmpireGuardianWing::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  return object != nullptr && model != nullptr && InWorld() && fort::FortObjectVisual(*object, *model, hall_);
}

void GMEmpireGuardianWing::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object != nullptr && model != nullptr && InWorld()) fort::FortObjectAfter(*object, *model);
}

void GMEmpireGuardianWing::RenderFrontPass() {
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map()) hub->RenderFrontPass();
}

CHARACTER* GMEmpireGuardianWing::CreateMonster(int type, int x, int y, int key) {
  // Null from the hub means it made nothing for this type, so the class's own creation gets its
  // turn with rage_. InWorld() is not asked here, unlike in the action and sound calls.
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map())
    if (CHARACTER* made = hub->CreateMonster(type, x, y, key)) return made;
  return fort::CreateMonsterOfClass(mapClass_, type, x, y, key, rage_);
}

bool GMEmpireGuardianWing::MonsterActionStart(CHARACTER* character, OBJECT* object) {
  if (character == nullptr || object == nullptr || !InWorld()) return false;
  // The hub's true ends the choice, so the class's rules, which work with rage_, are skipped for
  // that action.
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->MonsterActionStart(character, object))
    return true;
  return fort::StartMonsterAction(mapClass_, *character, *object, rage_);
}

bool GMEmpireGuardianWing::PlayMonsterSound(OBJECT* object) {
  if (object == nullptr || !InWorld()) return false;
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map(); hub != nullptr && hub->PlayMonsterSound(object)) return true;
  return fort::PlayFortMonsterSound(mapClass_, *object);
}

void GMEmpireGuardianWing::ObjectAmbientSound(OBJECT* object) {
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map()) hub->ObjectAmbientSound(object);
}

bool GMEmpireGuardianWing::CreateRain(WeatherParticle& particle) {
  GMEmpireGuardian1* hub = GetEmpireGuardian1Map();
  return hub != nullptr && hub->CreateRain(particle);
}

void GMEmpireGuardianWing::PlayBackgroundMusic() { fort::PlayFortMusic(); }

}  // namespace qx::world
