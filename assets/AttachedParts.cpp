/*
 * Turns a character's part kind into a part object and draws it at a bone. The update step creates
 * the primary part when there is none, so it has to run before rendering can show one. Rendering
 * asks the services for the bone position, then draws a model or spawns a sprite. The second part
 * is built separately but shares the same render and delete path.
 */
#include "assets/AttachedParts.h"

#include "assets/BitmapIdsParticles.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsWorld.h"

namespace qx::assets {

namespace {

bool IsSiegeKind(int kind) { return kind >= 6 && kind <= 13; }

bool IsAdministrator(const PartCarrier& c, IPartServices& services) {
  return services.HasBuff(c, kAdminBuff) || c.ControlCode == 8 || c.ControlCode == 32;
}

}  // namespace

CSParts::CSParts(int type, int bone, bool keepOwnAngle, float x, float y, float z, float ax, float ay, float az) {
  Object.Type = type;
  Object.KeepOwnAngle = keepOwnAngle;
  Object.Angle[0] = ax;
  Object.Angle[1] = ay;
  Object.Angle[2] = az;
  Bone = bone;
  Offset[0] = x;
  Offset[1] = y;
  Offset[2] = z;
}

CSParts2D::CSParts2D(int type, int frame, int bone, float x, float y, float z) {
  Object.Type = type;
  Object.SubType = frame;
  Bone = bone;
  Offset[0] = x;
  Offset[1] = y;
  Offset[2] = z;
}

void CSParts::Render(PartCarrier& owner, IPartServices& services) {
  if (Object.Alpha < 0.01f) return;
  float p[3] = {};
  if (!services.BonePosition(owner, Bone, Offset, p)) return;
  for (int i = 0; i < 3; ++i) Object.Position[i] = p[i];
  if (!Object.KeepOwnAngle)
    for (int i = 0; i < 3; ++i) Object.Angle[i] = owner.Angle[i];
  // The angle was just copied from the owner, so the correction does not add up over repeated
  // draws; a part with KeepOwnAngle set would keep turning.
  if (Object.Type == assets::MODEL_XMAS_EVENT_EARRING) Object.Angle[2] -= owner.YawCorrection;
  Object.Scale = static_cast<float>(static_cast<double>(owner.Scale) * static_cast<double>(Object.BaseScale));
  services.AnimateAndRender(Object);
}

void CSParts2D::Render(PartCarrier& owner, IPartServices& services) {
  float p[3] = {};
  if (!services.BonePosition(owner, Bone, Offset, p)) return;
  int frame = Object.SubType;
  Object.Position[0] = owner.Position[0];
  Object.Position[1] = owner.Position[1];
  // Only the height comes from the bone; x and y stay at the owner's origin, so sideways bone
  // movement does not shift the sprite.
  Object.Position[2] = p[2];
  const int kind = owner.PartKind;
  if ((kind >= 6 && kind <= 8) || kind == 12) {
    // Kinds 6 to 8 start at frames 0 to 2, so an alliance master gets 3 to 5; kind 12 goes from 6
    // to 7.
    if (owner.GuildStatus == 0x80 && services.IsAllianceMaster(owner)) frame += kind == 12 ? 1 : 3;
  }
  services.SpawnSprite(Object.Type, Object.Position, 1.0f, Object.Light, frame);
}

void UpdateCharacterPartObject(PartCarrier& c, IPartServices& services) {
  if (IsAdministrator(c, services)) {
    // A mark of another kind must go first, because an existing primary part is not rebuilt below.
    if (c.Primary && c.PartKind != 5) {
      c.Primary.reset();
      c.PartKind = 0;
      c.Second.reset();
    }
    c.PartKind = 5;
  }
  // An existing part stays whatever the kind is now, so a change between siege kinds shows only
  // after the old part is destroyed.
  if (c.Primary) return;
  if (c.PartKind == 5)
    c.Primary = std::make_unique<CSParts>(assets::MODEL_HALVOR_MARK, kPartBone, true, 70.0f, -5.0f, 0.0f, 0.0f, 0.0f, 45.0f);
  else if (IsSiegeKind(c.PartKind))
    c.Primary = std::make_unique<CSParts2D>(assets::BITMAP_FORMATION_MARK, c.PartKind - 6, kPartBone, 120.0f, 0.0f, 0.0f);
}

void RenderCharacterParts(PartCarrier& c, IPartServices& services) {
  if (services.HasBuff(c, kHidePartsBuff)) return;
  // Outside a siege, a siege kind hides the second part as well.
  if (IsSiegeKind(c.PartKind) && !services.IsSiegeBattleOn()) return;
  if (c.Second) c.Second->Render(c, services);
  if (c.Primary) c.Primary->Render(c, services);
}

void DeleteCharacterParts(PartCarrier& c) {
  if (c.Primary) {
    c.Primary.reset();
    c.PartKind = 0;
  }
  c.Second.reset();
}

std::unique_ptr<CSIPartsMDL> MakeSecondPart(const void* ownerObject) {
  auto part = std::make_unique<CSParts>(assets::MODEL_XMAS_EVENT_EARRING, kPartBone, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  part->Object.AnimationSpeed = 0.25f;
  part->Object.OwnerLink = ownerObject;
  return part;
}

}  // namespace qx::assets
