// What the pet process is told of the edition's custom items: their types
// and the pet behaviours of the pet kinds.
#pragma once

#include <vector>

namespace qx::world {

struct PetBehaviour {
  int itemType = 0;
  float scale = 0.0f;
  int mode = 0;
  int action = 0;
  float parameters[3] = {0.0f, 0.0f, 0.0f};
};

class PetCustomItems {
 public:
  struct ItemType {
    int itemType = 0;
    int runtimeValue = 0;
  };

  // Makes the pet process aware of a custom item type.
  void AddItemType(int itemType, int runtimeValue) { itemTypes_.push_back({itemType, runtimeValue}); }
  // Registers a pet behaviour: action 3..8, then the parameters 0, 0.5 and 0.
  void AddBehaviour(int itemType, float scale, int mode, int action, float first, float second, float third) {
    behaviours_.push_back({itemType, scale, mode, action, {first, second, third}});
  }
  const std::vector<ItemType>& ItemTypes() const { return itemTypes_; }
  const std::vector<PetBehaviour>& Behaviours() const { return behaviours_; }
  void Clear() {
    itemTypes_.clear();
    behaviours_.clear();
  }

 private:
  std::vector<ItemType> itemTypes_;
  std::vector<PetBehaviour> behaviours_;
};

// The pet process's custom item registry.
PetCustomItems& GetPetCustomItems();

}  // namespace qx::world
