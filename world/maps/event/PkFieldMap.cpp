/*
 * Answers the map hooks for the PK field: it hides the emitter objects and shows effects in their
 * place, draws the field's special objects, and creates its monsters from a table. Each hook tests
 * the world itself, and those with a result return false or null elsewhere. RenderObjectMesh also
 * draws the monster bodies, which are picked by the model numbers that CreateMonster assigns.
 */
#include "world/maps/event/PkFieldMap.h"

#include <cstring>

#include "audio/AudioService.h"
#include "audio/MusicTrackTable.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/ArenaScenery.h"
#include "world/maps/event/EventMapLookup.h"
#include "world/maps/event/RisingEmber.h"

namespace qx::world {

namespace {

constexpr int kPkFieldModelBase = 777;

// A row covers firstType to lastType, both included. Type 484 finds index 159, so its model is 159
// + 777 = 936; the drawing code tests for 934 to 940, so indices and base must change together
// with it.
struct FieldMonster {
  int firstType, lastType;
  int modelIndex;  // OpenMonsterModel index; the model is index + 777
  float scale;
  const char* name;  // code page 949
  bool deathMark = false;  // the step counter starts on the mark its death effects wait for
};

const FieldMonster kPkFieldMonsters[] = {
    {480, 481, 157, 1.0f, "\xC1\xBB\xBA\xF1\x20\xC5\xF5\xBB\xE7"},
    {482, 483, 158, 1.0f, "\xB5\xC7\xBB\xEC\xBE\xC6\xB3\xAD\x20\xB0\xCB\xC5\xF5\xBB\xE7"},
    {484, 485, 159, 0.7f, "\xC0\xED\xB4\xF5\xB9\xCC\x20\xB5\xB5\xBB\xEC\xC0\xDA"},
    {486, 486, 160, 1.0f, "\xC7\xC7\xC0\xC7\x20\xBE\xCF\xBB\xEC\xC0\xDA", true},
    {487, 488, 161, 1.0f, "\xC0\xDC\xC8\xA4\xC7\xD1\x20\xC7\xC7\xC0\xC7\x20\xBE\xCF\xBB\xEC\xC0\xDA", true},
    {489, 489, 163, 1.0f, "\xBA\xD2\xC5\xB8\xB4\xC2\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE"},
    {490, 491, 162, 1.0f, "\xC6\xF7\xBE\xC7\xC7\xD1\x20\xBF\xEB\xBE\xCF\x20\xB0\xC5\xC0\xCE"},
};

bool IsEmitter(const OBJECT* object) { return object != nullptr && object->Type >= 0 && object->Type <= 6; }

const char* FieldTrack() { return audio::MusicTrackTable[38]; }

}  // namespace

bool InPkField() { return GetMapManager().IsPkFieldWorld(); }

CGM_PK_Field* FindPkFieldMap() { return FindEventMap<CGM_PK_Field>(CGM_PK_Field::kWorld); }

bool CGM_PK_Field::SetupObject(OBJECT* object) {
  if (!IsEmitter(object) || !InPkField()) return false;
  object->CullRadius = -300.0f;
  return true;
}

bool CGM_PK_Field::UpdateObject(OBJECT* object) {
  if (!IsEmitter(object) || !InPkField()) return false;
  object->HiddenMesh = -2;
  return true;
}

bool CGM_PK_Field::RenderObjectVisual(OBJECT* object, assets::BMD* /*model*/) {
  return IsEmitter(object) && InPkField() && arena::FieldEmitter(*object, true);
}

bool CGM_PK_Field::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr || !InPkField()) return false;
  // The monster bodies are tried only when FieldMesh has not taken the object.
  return arena::FieldMesh(*object, *model, {0.2f, 63, true}) || RenderMonsterMesh(*object, *model);
}

void CGM_PK_Field::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object != nullptr && model != nullptr && InPkField() && object->Type == 16) arena::PulsingBody(*object, *model);
}

bool CGM_PK_Field::InitEmber(WeatherParticle& particle) { return InPkField() && FillRisingEmber(particle); }

CHARACTER* CGM_PK_Field::CreateMonster(int type, int x, int y, int key) {
  if (!InPkField()) return nullptr;
  for (const FieldMonster& m : kPkFieldMonsters) {
    if (type < m.firstType || type > m.lastType) continue;
    // The model is opened before the character that uses it is created.
    MonsterCreationServices().OpenMonsterModel(m.modelIndex);
    CHARACTER* c = CreateCharacter(key, m.modelIndex + kPkFieldModelBase, x, y, 0.0f);
    if (c == nullptr) return nullptr;
    c->Object.Scale = m.scale;
    // What a special action left on a reused record is cleared as it would be
    // when such an action starts.
    c->Object.SubType2 = 0;
    std::strncpy(c->Name, m.name, sizeof c->Name - 1);
    // strncpy adds no terminator when the name fills all the bytes it may write, so the last byte
    // is set by hand.
    c->Name[sizeof c->Name - 1] = '\0';
    c->Weapon[0].Type = -1;
    c->Weapon[1].Type = -1;
    // Only the assassins (types 486 to 488) start on the mark.
    if (m.deathMark) c->Object.AuxTimer = {100.0, 100.0};
    return c;
  }
  return nullptr;
}

void CGM_PK_Field::PlayBackgroundMusic() {
  // This also runs in other worlds: the else branch is what ends the track once the field has been
  // left.
  if (InPkField()) audio::PlayMusicTrack(FieldTrack(), false, false);
  else audio::StopMusicTrack(FieldTrack(), false);
}

}  // namespace qx::world
