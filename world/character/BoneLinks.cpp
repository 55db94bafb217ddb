/*
 * Keeps named links from a character to one of its bones and turns them into positions on request.
 * AddBoneLink registers a link, and the position functions find it by object address and name,
 * then read the current bone matrix. Links hold plain pointers to their owner, so RemoveBoneLinks
 * must run before a character is destroyed.
 */
#include "world/character/BoneLinks.h"

#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

BoneLinkRegistry& BoneLinkRegistry::GetInstance() {
  static BoneLinkRegistry registry;
  return registry;
}

BoneLink* BoneLinkRegistry::Find(const OBJECT& object, const std::string& name) {
  for (BoneLink& link : links_)
    if (&link.Owner->Object == &object && link.Name == name) return &link;
  return nullptr;
}

void BoneLinkRegistry::RemoveLink(const CHARACTER& character, const std::string& name) {
  links_.remove_if([&](const BoneLink& link) { return link.Owner == &character && link.Name == name; });
}

void BoneLinkRegistry::RemoveOwner(const CHARACTER& character) {
  links_.remove_if([&](const BoneLink& link) { return link.Owner == &character; });
}

void AddBoneLink(CHARACTER* character, const std::string& name, int bone) {
  if (character == nullptr) return;
  const assets::BMD* model = FindLoadedModel(character->Object.Type);
  if (model == nullptr) return;
  BoneLinkRegistry& registry = BoneLinkRegistry::GetInstance();
  // Removing first keeps one link per character and name, so adding again moves the link to the
  // new bone. The checks above return earlier and leave an old link in place.
  registry.RemoveLink(*character, name);
  registry.Append(BoneLink{name, character, model, bone});
}

bool GetBoneLinkOffsetPosition(const OBJECT& object, const std::string& name, const float local[3], float out[3]) {
  const BoneLink* link = BoneLinkRegistry::GetInstance().Find(object, name);
  if (link == nullptr) return false;
  const client::Matrix34* bone = object.GetBoneTransform(link->Bone);
  const assets::BMD* model = assets::GetModel(object.Type);
  // On any failure out keeps its former contents.
  if (bone == nullptr || model == nullptr) return false;
  float p[3];
  assets::TransformPosition(*model, *bone, local, p, false);
  // Scale and position are applied here by hand: a transformed 10 with scale 1.2 and position 100
  // gives 112.
  for (int i = 0; i < 3; ++i) out[i] = p[i] * object.Scale + object.Position[i];
  return true;
}

bool GetBoneLinkPosition(const OBJECT& object, const std::string& name, float out[3]) {
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  return GetBoneLinkOffsetPosition(object, name, kOrigin, out);
}

void RemoveBoneLinks(const CHARACTER& character) { BoneLinkRegistry::GetInstance().RemoveOwner(character); }

void ClearBoneLinks() { BoneLinkRegistry::GetInstance().Clear(); }

}  // namespace qx::world
