// Attached part objects: the administrator mark and castle-siege marks that
// follow a character's bone (the primary part chosen by the part kind), and
// the second model part the character drawing adds at the same bone.
#pragma once

#include <cstdint>
#include <memory>

#include "assets/PartCarrier.h"

namespace qx::assets {

inline constexpr int kPartBone = 20;
inline constexpr int kAdminBuff = 28;
inline constexpr int kHidePartsBuff = 18;

// The part's own object: what placing and drawing a part reads and writes.
struct PartObject {
  bool Live = true;
  bool Visible = true;
  int32_t Type = 0;
  int32_t SubType = 0;
  int32_t HiddenMesh = -1;
  int32_t BlendMesh = -1;
  float BlendMeshLight = 1.0f;
  float Scale = 1.0f;
  float BaseScale = 1.0f;
  float Alpha = 1.0f;
  float Light[3] = {1.0f, 1.0f, 1.0f};
  float Position[3] = {};
  float Angle[3] = {};
  uint16_t CurrentAction = 0;
  float AnimationFrame = 0.0f;
  float PriorAnimationFrame = 0.0f;
  uint16_t PriorAction = 0;
  float AnimationSpeed = 0.5f;
  bool KeepOwnAngle = false;
  const void* OwnerLink = nullptr;
};

// What the parts ask of the character, model, sprite and siege code.
class IPartServices {
 public:
  virtual ~IPartServices() = default;
  // Buff::HasBuff on the character's buff set.
  virtual bool HasBuff(const PartCarrier& character, int buff) = 0;
  // A castle siege is running.
  virtual bool IsSiegeBattleOn() = 0;
  // The character's guild mark record names its own guild as alliance, or none.
  virtual bool IsAllianceMaster(const PartCarrier& character) = 0;
  // World position of offset in the owner model's bone; false when the owner model is missing.
  virtual bool BonePosition(const PartCarrier& owner, int bone, const float* offset, float* out) = 0;
  // Plays the part model's animation and draws the part object; false when its model is missing.
  virtual bool AnimateAndRender(PartObject& part) = 0;
  // SpawnSprite with the part's type, position, scale 1, light and frame as sub-type.
  virtual void SpawnSprite(int type, const float* position, float scale, const float* light, int subType) = 0;
};

class CSIPartsMDL {
 public:
  virtual ~CSIPartsMDL() = default;
  // Places the part at the owner and draws it.
  virtual void Render(PartCarrier& owner, IPartServices& services) = 0;

  PartObject Object;
  int Bone = 0;
  float Offset[3] = {};
};

// Draws a model at the owner's bone.
class CSParts : public CSIPartsMDL {
 public:
  CSParts(int type, int bone, bool keepOwnAngle, float x, float y, float z, float ax, float ay, float az);
  void Render(PartCarrier& owner, IPartServices& services) override;
};

// Spawns a sprite at the owner's bone height.
class CSParts2D : public CSIPartsMDL {
 public:
  CSParts2D(int type, int frame, int bone, float x, float y, float z);
  void Render(PartCarrier& owner, IPartServices& services) override;
};

// Keeps the primary part in line with the part kind (administrators get the mark).
void UpdateCharacterPartObject(PartCarrier& character, IPartServices& services);
// Places and draws the second part, then the primary part.
void RenderCharacterParts(PartCarrier& character, IPartServices& services);
// Destroys both parts; the part kind goes to 0 only when a primary part existed.
void DeleteCharacterParts(PartCarrier& character);
// The second part the character drawing adds: model 317 at bone 20, linked to the owner.
std::unique_ptr<CSIPartsMDL> MakeSecondPart(const void* ownerObject);

}  // namespace qx::assets
