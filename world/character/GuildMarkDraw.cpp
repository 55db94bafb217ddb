/*
 * Decides whether a character shows its guild emblem, places it on a bone and draws it as a small
 * quad. RenderGuildMark does not consult ShouldDrawGuildMark or GuildMarkOffset, so its caller has
 * to test the first and pass on the result of the second.
 */
#include "world/character/GuildMarkDraw.h"

#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/MatrixQuad.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

// The mark is drawn in states 0 and 4 and hidden in the others.
uint8_t BattleRoyaleState = 0;
int MarkTextureGuild = -1;

namespace {
constexpr float kGuildMarkClass6ArmourOffset[3] = {5, 0, -35};
constexpr float kGuildMarkClass6Offset[3] = {5, 0, -21};
}  // namespace

bool ShouldDrawGuildMark(const CHARACTER& c, const OBJECT& o) {
  if (IsChaosCastleWorld(CurrentWorld())) return false;
  if (BattleRoyaleState != 0 && BattleRoyaleState != 4) return false;
  if (c.GuildMarkIndex < 0 || o.Type != MODEL_PLAYER || o.Alpha == 0.0f) return false;
  if (o.Buffs.HasBuff(18)) return false;
  // The reserved index needs no registration; other indices must be known to the attachment
  // services.
  return c.GuildMarkIndex == kReservedGuildMark ||
         CharacterAttachmentServices().IsGuildMarkRegistered(c.GuildMarkIndex);
}

// Null tells BuildGuildMarkMatrix to use its own fallback offset, so it is a valid result and not
// a failure.
const float* GuildMarkOffset(const CHARACTER& c) {
  if (c.GetBaseClass() != 6) return nullptr;
  const int armour = c.BodyPart[2].Type;
  return (armour == 5459 || armour == 5460 || armour == 5461) ? kGuildMarkClass6ArmourOffset : kGuildMarkClass6Offset;
}

// Builds the emblem's rotation and offset in the space of bone 26, then joins them to the bone's
// matrix. Without that bone it returns false and leaves out untouched.
bool BuildGuildMarkMatrix(const OBJECT& o, int armourType, const float* offset, client::Matrix34 out) {
  const client::Matrix34* bone = o.GetBoneTransform(26);
  if (bone == nullptr) return false;
  const float angles[3] = {o.Angle[0] + 80.0f, o.Angle[1] + 45.0f, o.Angle[2] + 135.0f};
  client::Matrix34 local;
  client::EulerDegreesToMatrix(angles, local);
  const float fallback[3] = {20.0f, -5.0f, armourType == 5420 ? -18.0f : -10.0f};
  const float* t = offset != nullptr ? offset : fallback;
  for (int k = 0; k < 3; ++k) local[k][3] = t[k];
  client::ConcatMatrix34(*bone, local, out);
  return true;
}

void RenderGuildMark(OBJECT& o, int armourType, const float* offset, int guildIndex) {
  client::Matrix34 m;
  // Leaves before any render state is changed, so there is nothing to restore.
  if (!BuildGuildMarkMatrix(o, armourType, offset, m)) return;
  namespace gfx = client::graphics;
  gfx::EnableAlphaTest(true);
  gfx::EnableCullFace();
  gfx::GetGLCompatibility().Color3f(1.0f, 1.0f, 1.0f);
  if (!CharacterAttachmentServices().BindGuildEmblemTexture(guildIndex)) gfx::BindTexture(assets::BITMAP_GUILD);
  // The matrix is relative to the object, so its position comes in through the modelview, which
  // must be popped after the quad.
  gfx::PushTranslatedModelview(o.Position);
  gfx::RenderMatrixQuad(5.0f, 7.0f, m);
  gfx::PopModelview();
  gfx::DisableCullFace();
}

}  // namespace qx::world
