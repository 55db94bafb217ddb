/*
 * Draws the part objects attached to a character by lending its state to the assets layer.
 * DrawAttachedParts copies the character's fields into its part record, then has that record
 * updated and rendered. During both steps the assets code calls back into CharacterPartServices
 * for buffs, bone positions, drawing and sprites. Drawing goes through one shared scratch OBJECT,
 * refilled for each part.
 */
#include "world/character/AttachedPartDrawing.h"

#include "assets/AttachedParts.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "world/ObjectRenderer.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/SpritePool.h"
#include "world/maps/SiegeState.h"

namespace qx::world {

namespace {

// The part services over one character of the pool.
class CharacterPartServices final : public assets::IPartServices {
 public:
  // Holds a reference, so the character must outlive the services. The PartCarrier arguments are
  // ignored: answers come from this character.
  explicit CharacterPartServices(CHARACTER& character) : character_(character) {}

  bool HasBuff(const assets::PartCarrier&, int buff) override { return character_.Object.Buffs.HasBuff(buff); }
  bool IsSiegeBattleOn() override { return world::IsSiegeBattleOn(); }
  bool IsAllianceMaster(const assets::PartCarrier&) override { return IsOwnAllianceGuild(character_); }
  bool BonePosition(const assets::PartCarrier&, int bone, const float* offset, float* out) override {
    const assets::BMD* model = assets::GetModel(character_.Object.Type);
    const client::Matrix34* matrix = character_.Object.GetBoneTransform(bone);
    // On false, out is left unwritten, so the caller must not use it.
    if (model == nullptr || matrix == nullptr) return false;
    assets::TransformPosition(*model, *matrix, offset, out, true);
    return true;
  }
  bool AnimateAndRender(assets::PartObject& part) override {
    assets::BMD* model = assets::GetModel(part.Type);
    if (model == nullptr) return false;
    // The action is set on the model because PlayAnimation receives the prior action but not the
    // current one. The model comes from the shared lookup, so this must be done for each part.
    model->CurrentAction = part.CurrentAction;
    // Advances the part's own frame fields through the pointers. It has to run before the copy
    // below, or the drawing would show the previous frame.
    assets::PlayAnimation(*model, &part.AnimationFrame, &part.PriorAnimationFrame, &part.PriorAction,
                          part.AnimationSpeed);
    model->SetBodyLight(1.0f, 1.0f, 1.0f);
    // The part's record lives with the part; the drawing takes a pool object shaped like it.
    OBJECT& o = Scratch();
    // Resets what the previous part left in the shared object; fields not copied below keep their
    // initial values.
    o.Initialize();
    o.Live = part.Live ? 1 : 0;
    o.Visible = part.Visible ? 1 : 0;
    o.Type = part.Type;
    o.SubType = part.SubType;
    o.HiddenMesh = part.HiddenMesh;
    o.BlendMesh = part.BlendMesh;
    o.BlendMeshLight = part.BlendMeshLight;
    o.Scale = part.Scale;
    o.Alpha = part.Alpha;
    o.CurrentAction = part.CurrentAction;
    o.AnimationFrame = part.AnimationFrame;
    o.PriorAnimationFrame = part.PriorAnimationFrame;
    o.PriorAction = part.PriorAction;
    for (int i = 0; i < 3; ++i) {
      o.Light[i] = part.Light[i];
      o.Position[i] = part.Position[i];
      o.Angle[i] = part.Angle[i];
    }
    AnimateAndRenderObject(o, 1, 0, 0);
    return true;
  }
  void SpawnSprite(int type, const float* position, float scale, const float* light, int subType) override {
    fx::SpawnSprite(type, position, scale, light, nullptr, 0.0f, subType);
  }

 private:
  static OBJECT& Scratch() {
    // One object serves all calls, so its contents last only until the next part is drawn.
    static OBJECT object;
    return object;
  }
  CHARACTER& character_;
};

}  // namespace

void DrawAttachedParts(CHARACTER& c) {
  assets::PartCarrier& parts = c.OverheadParts();
  parts.PartKind = c.CostumeKind;
  parts.ControlCode = c.CtlCode;
  parts.GuildStatus = c.GuildStatus;
  parts.GuildMarkIndex = c.GuildMarkIndex;
  parts.Scale = c.Object.Scale;
  for (int i = 0; i < 3; ++i) {
    parts.Position[i] = c.Object.Position[i];
    parts.Angle[i] = c.Object.Angle[i];
  }
  // Lives on the stack for this call, so the assets code must not keep a pointer to it.
  CharacterPartServices services(c);
  // The character's mark rebuilds the sign after the parts were removed; an
  // administrator's switch to the mark is kept in it.
  assets::UpdateCharacterPartObject(parts, services);
  // The update may have changed the kind; without this copy the next call would load the old kind
  // into the record again.
  c.CostumeKind = parts.PartKind;
  assets::RenderCharacterParts(parts, services);
}

}  // namespace qx::world
