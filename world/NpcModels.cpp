/*
 * Loads an NPC model when it is first asked for, driven by table rows. OpenNpcModel finds the
 * model's record and runs the row's step, which opens files, loads textures and may register a
 * sound. A common tail then sets the default speed, loads textures and applies per-action speeds.
 * The record's action count is the mark of a finished load, and the tail reads it, so the tail
 * must follow the step. The santa step edits a texture name inside the record, so it has to fall
 * between opening the file and loading its textures.
 */
#include "world/NpcModels.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsWorld.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/MonsterModels.h"
#include "world/NpcModelTables.h"

namespace qx::world {
namespace {

constexpr float kNpcSpeed = 0.25f;
constexpr char kSantaStem[] = "xmassanta";
constexpr size_t kSantaStemLength = sizeof(kSantaStem) - 1;
constexpr size_t kTextureNameCapacity = sizeof(assets::TextureName) - 1;

assets::CGMModelManager& Manager() { return assets::CGMModelManager::GetInstance(); }

void OpenAndTexture(int model, const std::string& folder, const char* base, int number, const char* textures) {
  Manager().OpenModel(model, folder, base, number);
  // A null folder skips this load; the model then gets its textures from the tail of OpenNpcModel
  // alone.
  if (textures != nullptr) Manager().LoadModelTextures(model, textures, kGlRepeat, kGlNearest, true);
}

void Register(int id, const std::string& file, int voices, int flag) {
  audio::LoadSoundEffect(id, "Data\\Sound\\" + file, voices, flag);
}

void OpenBodySet(const NpcModelRow& row) {
  Manager().OpenModel(row.model, row.dataFolder, row.baseName, row.number);
  const NpcBodySet* set = FindNpcBodySet(row.model);
  if (set == nullptr) return;
  // The two variants of a part sit next to each other, so variant 2 goes to firstModel + 1 and
  // reads file number 2.
  for (int variant = 1; variant <= 2; ++variant) {
    for (const NpcPartKind& part : set->parts)
      Manager().OpenModel(part.firstModel + variant - 1, row.dataFolder, part.baseName, variant);
    for (const NpcPartKind& part : set->parts)
      Manager().LoadModelTextures(part.firstModel + variant - 1, "Npc\\", kGlRepeat, kGlNearest, true);
  }
}

void NumberSantaTexture(int model) {
  assets::BMD* record = assets::GetModel(model);
  if (record == nullptr || record->NumMeshs <= 0 || record->Textures.empty()) return;
  assets::TextureName& field = record->Textures[0];
  // The field may be full with no terminator, so the read is bounded by its size.
  const std::string name(field.data(), strnlen(field.data(), field.size()));
  // MODEL_LITTLESANTA itself gets digit 1, the next model 2; an offset outside 0 to 9 leaves the
  // name unedited.
  const std::string numbered = NumberSantaTextureName(name, model - assets::MODEL_LITTLESANTA + 1);
  // Clearing first and copying at most the capacity keeps a zero at the end and leaves nothing of
  // the old name behind.
  field.fill('\0');
  std::memcpy(field.data(), numbered.data(), std::min(numbered.size(), kTextureNameCapacity));
}

void OpenSnowman(const NpcModelRow& row) {
  Manager().OpenModel(row.model, row.dataFolder, row.baseName, row.number);
  Manager().OpenModel(assets::MODEL_XMAS2008_SNOWMAN_HEAD, row.dataFolder, "snowman_die_head_model", -1);
  Manager().OpenModel(assets::MODEL_XMAS2008_SNOWMAN_BODY, row.dataFolder, "snowman_die_body", -1);
  for (int m : {static_cast<int>(row.model), assets::MODEL_XMAS2008_SNOWMAN_HEAD, assets::MODEL_XMAS2008_SNOWMAN_BODY})
    Manager().LoadModelTextures(m, row.textureFolder, kGlRepeat, kGlNearest, true);
  for (const SoundFile& sound : SnowmanSounds()) Register(sound.id, sound.file, 4, 0);
}

void RunModelStep(const NpcModelRow& row) {
  switch (row.step) {
    case NpcStep::kOpen:
      OpenAndTexture(row.model, row.dataFolder, row.baseName, row.number, row.textureFolder);
      break;
    case NpcStep::kBodySet:
      OpenBodySet(row);
      break;
    case NpcStep::kWithBox:
      OpenAndTexture(row.model, row.dataFolder, row.baseName, row.number, row.textureFolder);
      OpenAndTexture(assets::MODEL_BC_BOX, row.dataFolder, "box", -1, row.textureFolder);
      break;
    case NpcStep::kMapFolder:
      OpenModelFromMapFolder(row.model, row.dataFolder, row.baseName, row.number);
      LoadModelTexturesFromMapFolder(row.model, row.dataFolder, kGlRepeat, kGlLinear);
      break;
    case NpcStep::kNumberedSanta:
      Manager().OpenModel(row.model, row.dataFolder, row.baseName, row.number);
      NumberSantaTexture(row.model);
      Manager().LoadModelTextures(row.model, row.textureFolder, kGlRepeat, kGlNearest, true);
      break;
    case NpcStep::kSnowman:
      OpenSnowman(row);
      break;
  }
  // A negative soundId marks a row without a sound.
  if (row.soundId >= 0) Register(row.soundId, row.soundFile, row.voices, row.flag);
}

}  // namespace

std::string NumberSantaTextureName(const std::string& name, int digit) {
  if (digit < 0 || digit > 9) return name;
  if (name.size() <= kSantaStemLength || strncasecmp(name.c_str(), kSantaStem, kSantaStemLength) != 0) return name;
  // A name one character below the capacity still fits, a name at the capacity comes back
  // unchanged. The edit must run once per name: "xmassanta1.jpg" with 1 would become
  // "xmassanta11.jpg".
  if (name.find('.', kSantaStemLength) == std::string::npos || name.size() + 1 > kTextureNameCapacity) return name;
  std::string numbered = name;
  numbered.insert(kSantaStemLength, 1, static_cast<char>('0' + digit));
  return numbered;
}

void OpenNpcModel(int model) {
  // This pointer is read again after the step, so the load has to fill this same record in place.
  assets::BMD* record = assets::GetModel(model);
  if (record == nullptr || record->NumActions > 0) return;
  if (const NpcModelRow* row = FindNpcModelRow(model)) RunModelStep(*row);
  // The tail runs for every number, so "Npc\" has the last word on textures.
  for (int a = 0; a < record->NumActions; ++a)
    if (assets::ModelAction* action = record->GetAction(a)) action->PlaySpeed = kNpcSpeed;
  if (record->NumMeshs > 0) Manager().LoadModelTextures(model, "Npc\\", kGlRepeat, kGlNearest, true);
  // Runs after the default loop, so a listed action keeps its own speed while the others stay at
  // 0.25; an action the model lacks is skipped.
  if (const NpcSpeedRow* speeds = FindNpcSpeedRow(model))
    for (const ActionSpeed& s : speeds->speeds)
      if (assets::ModelAction* action = record->GetAction(s.action)) action->PlaySpeed = s.speed;
}

}  // namespace qx::world
