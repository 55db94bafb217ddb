// What the attachment drawing of a character (guild mark, linked items, back
// items, hand weapons) asks of the subsystems above it: the guild mark
// builder and emblem cache, the base-class-6 weapon system, the held prop of
// the object passes, the custom item effects, the cloth manager and the
// attached part objects. Each answer has a null form until its owner
// registers; tests register recording fakes.
#pragma once

#include "app/Matrix34.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

class ICharacterAttachmentServices {
 public:
  virtual ~ICharacterAttachmentServices() = default;

  // ---- Guild marks
  // The mark key of the guild index is among the registered guild marks.
  virtual bool IsGuildMarkRegistered(int /*guildIndex*/) { return false; }
  // Writes the guild's mark into the guild-mark texture.
  virtual void BuildGuildMarkTexture(int /*guildIndex*/, int /*flag*/) {}
  // Binds the guild's downloaded emblem; false when there is none.
  virtual bool BindGuildEmblemTexture(int /*guildIndex*/) { return false; }

  // ---- The base-class-6 weapon system
  // The model a skin model stands for (identity without an entry).
  virtual int MonkMapId(int model);
  // Draws a paired weapon slot as a part object.
  virtual void MonkRenderWeapon(CHARACTER& character, int model, int slot, float alpha, bool translate, int glowMode);

  // ---- Object passes, custom items and cloth
  // Draws model 736 beside the weapon of the slot (and may change its LinkBone).
  virtual void RenderHeldProp(CHARACTER& /*character*/, int /*slot*/) {}
  // The custom item effect definitions of the item index on the posed item.
  virtual void ApplyCustomItemEffects(OBJECT& /*owner*/, assets::BMD& /*model*/, int /*itemIndex*/,
                                      const client::Matrix34* /*bones*/) {}
  // The model effect table's sprites and particles of a linked item.
  virtual void ApplyModelEffectTable(int /*model*/, assets::BMD& /*model*/, OBJECT& /*link*/) {}
  // The same of a follower just animated into the shared bone buffer.
  virtual void ApplyFollowerModelEffects(int /*model*/, assets::BMD& /*model*/, OBJECT& /*follower*/) {}
  // A cloth runs for the item index on the owner.
  virtual bool HasClothFor(int /*itemIndex*/, const OBJECT& /*owner*/) { return false; }
  // The owner object has attached physics entries.
  virtual bool HasAttachedPhysics(const OBJECT& /*owner*/) { return false; }
  // Brings the character's attached part objects up to date and draws them.
  virtual void RenderAttachedParts(CHARACTER& character);
  // The sky-like stage of the Reravor direction is running.
  virtual bool IsSkyLikeStage();
};

// The registered services; never null.
ICharacterAttachmentServices& CharacterAttachmentServices();
// Registers the services (not owned); null puts the null answers back.
void SetCharacterAttachmentServices(ICharacterAttachmentServices* services);
// True when something other than the default is registered.
bool CharacterAttachmentServicesRegistered();

}  // namespace qx::world
