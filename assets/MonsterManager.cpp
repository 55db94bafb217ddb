/*
 * Keeps the list of custom monster records and connects each to a model in the model table.
 * SetEntries replaces the list, FindEntry looks a type up in it, and EnsureModel loads the model
 * of a record through CGMModelManager, with textures and speeds, and notes the result in the
 * record's model field.
 */
#include "assets/MonsterManager.h"

#include <string>

#include "assets/ModelManager.h"

namespace qx::assets {

namespace {

constexpr int kMonsterRepeatWrap = 10497;   // GL_REPEAT
constexpr int kNearestFilter = 9728;  // GL_NEAREST

// Kind-2 monsters play their first seven actions at these speeds; the
// seventh holds its last key.
constexpr float kKindTwoSpeeds[] = {0.25f, 0.2f, 0.34f, 0.33f, 0.33f, 0.5f, 0.55f};
constexpr int kKindTwoActions = 7;
constexpr float kDefaultSpeed = 0.25f;

bool HasBody(const BMD& model) { return model.NumActions > 0 && model.NumMeshs > 0; }

// A kind-2 model with six actions or fewer falls through to the default speed for all its actions.
void SetActionSpeeds(BMD& model, const CustomMonster& record) {
  if (model.Actions.empty()) return;
  if (record.kind == 2 && model.NumActions > 6) {
    for (int i = 0; i < kKindTwoActions; ++i) model.Actions[static_cast<size_t>(i)].PlaySpeed = kKindTwoSpeeds[i];
    model.Actions[6].HoldLastKey = 1;
    return;
  }
  for (ModelAction& action : model.Actions) action.PlaySpeed = kDefaultSpeed;
}

}  // namespace

CGMMonsterMng& CGMMonsterMng::GetInstance() {
  static CGMMonsterMng manager;
  return manager;
}

void CGMMonsterMng::SetCustomMonsters(const uint8_t* records, int count) {
  const size_t size = count > 0 ? static_cast<size_t>(count) * kCustomMonsterSize : 0;
  SetCustomMonsters(records, size, count);
}

void CGMMonsterMng::SetCustomMonsters(const uint8_t* records, size_t size, int count) {
  const std::vector<CustomMonster> decoded = DecodeCustomMonsters(records, size, count);
  SetEntries(decoded.data(), static_cast<int>(decoded.size()));
}

// The list is cleared before records is read, so records must not point into entries_.
void CGMMonsterMng::SetEntries(const CustomMonster* records, int count) {
  entries_.clear();
  if (records == nullptr) return;
  for (int i = 0; i < count; ++i) {
    if (records[i].IsUsed()) entries_.push_back(records[i]);
  }
}

// The pointer goes into entries_ and is invalid once the list is replaced.
CustomMonster* CGMMonsterMng::FindEntry(int type) {
  for (CustomMonster& entry : entries_) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

bool CGMMonsterMng::IsKindTwo(int type) {
  const CustomMonster* entry = FindEntry(type);
  return entry != nullptr && entry->kind == 2;
}

// The model field becomes the number when a body is loaded and -1 when not; a null record, or a
// number of 0 or less or past the table, changes nothing.
void CGMMonsterMng::EnsureModel(int type, CustomMonster* record) {
  const int n = type + kCustomMonsterModelBase;
  if (record == nullptr || n <= 0) return;
  CGMModelManager& models = CGMModelManager::GetInstance();
  BMD* model = models.AcquireModel(n);
  if (model == nullptr) return;
  if (HasBody(*model) && model->Loaded) {
    record->model = n;
    return;
  }
  record->model = -1;
  // A partly read record is left as it is rather than read over.
  if (model->NumActions > 0 || model->NumMeshs > 0 || model->Loaded) return;
  const std::string folder(record->folder.data());
  models.LoadModel(n, "Data\\" + folder, record->file.data(), -1);
  if (model->NumMeshs <= 0 || !model->Loaded) return;
  record->model = n;
  models.LoadModelTextures(n, folder, kMonsterRepeatWrap, kNearestFilter, true);
  SetActionSpeeds(*model, *record);
}

}  // namespace qx::assets
