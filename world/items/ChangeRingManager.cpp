/*
 * Answers which item types are transformation rings and which models are their figures, and loads
 * the rings' models and textures. The ring tests are searches of fixed number lists and hold no
 * state, so they do not depend on the loading; the second ring list is the first plus two more
 * types.
 */
#include "world/items/ChangeRingManager.h"

#include <algorithm>
#include <iterator>

#include "assets/ModelManager.h"
#include "world/character/CharacterClasses.h"

namespace qx::world {

namespace {

constexpr int kRingRepeatWrap = 0x2901;
constexpr int kRingNearestFilter = 0x2600;
constexpr int kRingListOne[] = {6666, 6695, 6696, 6697, 6698, 6724};
constexpr int kRingListTwoExtra[] = {6732, 6778};
constexpr int kFigures[] = {312, 316, 362, 363, 364, 365, 366, 374, 375, 655, 673, 1274};
// These numbers are all in kFigures too; one added here alone would fail IsTransformationFigure.
constexpr int kClass3Figures[] = {312, 316, 366, 655, 673, 1274};

// The array length is deduced, so a list can grow without a count to update, and the search needs
// no sorted order.
template <size_t N>
bool In(const int (&list)[N], int value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool InListTwo(int type) { return In(kRingListOne, type) || In(kRingListTwoExtra, type); }

}  // namespace

void CChangeRingManager::LoadRingModels() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  models.OpenModel(7970, "Data\\Item\\", "Ring", 1);
  for (int model = 7999; model <= 8002; ++model) models.OpenModel(model, "Data\\Item\\", "Ring", 1);
  models.OpenModel(8028, "Data\\Item\\", "xmasring", -1);
  models.OpenModel(8036, "Data\\Item\\", "PandaPetRing", -1);
  models.OpenModel(8082, "Data\\Item\\", "SkeletonRing", -1);
}

void CChangeRingManager::LoadRingTextures() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (int model : {7999, 8001, 8000, 8002, 8036, 8082})
    models.LoadModelTextures(model, "Item\\", kRingRepeatWrap, kRingNearestFilter, true);
  models.LoadModelTextures(8028, "Item\\xmas\\", kRingRepeatWrap, kRingNearestFilter, true);
}

// One matching ring is enough, in either place: 6724 with 0 passes.
bool CChangeRingManager::IsRingPairInL1(int a, int b) { return In(kRingListOne, a) || In(kRingListOne, b); }
bool CChangeRingManager::IsRingPairInL2(int a, int b) { return InListTwo(a) || InListTwo(b); }
// Uses the wider list, so 6732 and 6778 count as rings here though IsRingPairInL1 does not know
// them.
bool CChangeRingManager::IsTransformationRing(int type) { return InListTwo(type); }
bool CChangeRingManager::IsTransformationFigure(int model) { return In(kFigures, model); }

bool CChangeRingManager::IsClass3Figure(int classCode, int model) {
  return CCharacterManager::GetClassStepIndex(classCode) == 3 && In(kClass3Figures, model);
}

CChangeRingManager& GetChangeRingManager() {
  static CChangeRingManager manager;
  return manager;
}

}  // namespace qx::world
