// Named bone points of characters ("Left_Hand" on bone 33 of this monster):
// registered when a character is set up, asked for world positions by
// effects and map modules, removed with the character. One process-wide list
// in registration order.
#pragma once

#include <list>
#include <string>

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {

struct BoneLink {
  std::string Name;
  CHARACTER* Owner = nullptr;
  const assets::BMD* Model = nullptr;
  int Bone = 0;
};

class BoneLinkRegistry {
 public:
  static BoneLinkRegistry& GetInstance();
  // The first link of the object's owner with that name; null when none.
  BoneLink* Find(const OBJECT& object, const std::string& name);
  // Appends a link (the caller removed any older one of that name).
  void Append(BoneLink link) { links_.push_back(std::move(link)); }
  void RemoveLink(const CHARACTER& character, const std::string& name);
  void RemoveOwner(const CHARACTER& character);
  void Clear() { links_.clear(); }
  size_t Count() const { return links_.size(); }

 private:
  std::list<BoneLink> links_;
};

// Registers or replaces the character's link; nothing without a loaded model.
void AddBoneLink(CHARACTER* character, const std::string& name, int bone);
// World position of the link's bone origin; false (out untouched) when it cannot be read.
bool GetBoneLinkPosition(const OBJECT& object, const std::string& name, float out[3]);
// World position of a point in the link bone's space.
bool GetBoneLinkOffsetPosition(const OBJECT& object, const std::string& name, const float local[3], float out[3]);
void RemoveBoneLinks(const CHARACTER& character);
void ClearBoneLinks();

}  // namespace qx::world
