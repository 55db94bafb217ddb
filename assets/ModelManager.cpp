#include "assets/ModelManager.h"

#include <cstddef>
#include <vector>

namespace qx::assets {

namespace {
std::vector<BMD>& ModelTable() {
  static std::vector<BMD> models(kMaxModels);
  return models;
}
}  // namespace

void BMD::Release() { loaded = false; }

CGMModelManager& CGMModelManager::GetInstance() {
  static CGMModelManager manager;
  ModelTable();
  return manager;
}

BMD* GetModel(int index) {
  if (index < 0 || index >= kMaxModels) return nullptr;
  return &ModelTable()[static_cast<std::size_t>(index)];
}

}  // namespace qx::assets
