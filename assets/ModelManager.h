// The model table: one BMD record per model number, owned by the model manager.
#pragma once

namespace qx::assets {

constexpr int kMaxModels = 12033;

// A skinned model record; it stays in the table when released.
struct BMD {
  bool loaded = false;
  // Frees the model's arrays and marks the record not loaded.
  void Release();
};

class CGMModelManager {
 public:
  // The singleton; the first call creates the model table.
  static CGMModelManager& GetInstance();
};

// The record of a model index 0..12032; null above.
BMD* GetModel(int index);

}  // namespace qx::assets
