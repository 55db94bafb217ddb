/*
 * Draws a player character's body, either as one whole model or as up to six separate part slots.
 * PreparePlayerModel settles position and action before it computes the pose, so it belongs ahead
 * of the draws. RenderSpecialPlayerBody and RenderAngelWorldUniform return true when they have
 * drawn the body themselves. RenderBodyPartSlots gets a plan for each filled slot from
 * ChooseBodyPartDraw, then loads the models and draws by that plan. The functions share the
 * CharacterDrawFrame, which also carries the requests to end the frame or delete the record.
 */
#include "world/character/PlayerBodies.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/AttachedParts.h"
#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "graphics/CompatFront.h"
#include "world/ObjectAnimation.h"
#include "world/PhysicsCloth.h"
#include "world/TerrainDecals.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterGround.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterModelIds.h"
#include "world/object/ObjectPasses.h"
#include "world/object/PartObject.h"

namespace qx::world {

namespace {

constexpr uint32_t kFollowerLifeMs = 60000;

bool IsFollowerCopy(int subType) { return subType >= 313 && subType <= 315; }

void DrawModel(CharacterDrawFrame& f, int model, _PART_t* part, int levelBits = 0, int excellent = 0,
               int ancient = 0, int renderFlags = 2) {
  CHARACTER& c = f.character;
  RenderPartObject(c.Object, model, part, c.PartLight, f.object.Alpha, levelBits, excellent, ancient, false, false,
                   true, f.glowMode, renderFlags);
}

// The model of a body part, or null when it cannot be had (the frame ends then).
assets::BMD* AcquirePartModel(int model) {
  assets::BMD* record = assets::CGMModelManager::GetInstance().AcquireModel(model);
  // A record not marked Loaded still passes once it has meshes; it is refused when it has neither.
  if (record == nullptr || (!record->Loaded && record->NumMeshs <= 0)) return nullptr;
  return record;
}

// Mirrors the owner's place, angles and animation state, so that the pose computed next matches
// the owner's. Without an owner the record keeps its own state and just the lifetime check
// applies.
void FollowOwner(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  if (const auto* owner = static_cast<const OBJECT*>(o.Owner)) {
    // A dead owner ends the follower too, but the copying goes on, so this call still works with a
    // complete state.
    if (owner->Live == 0) o.Live = 0;
    CopyVector(owner->Position, o.Position);
    CopyVector(owner->Angle, o.Angle);
    o.PriorAction = owner->PriorAction;
    o.PriorAnimationFrame = owner->PriorAnimationFrame;
    o.CurrentAction = owner->CurrentAction;
    o.AnimationFrame = owner->AnimationFrame;
  }
  // Deleting the record now would free what the rest of this call draws with.
  if (client::GetClientTickCount() - o.CreateTime >= kFollowerLifeMs) f.deleteWhenDone = true;
}

// Draws the same sub-type model three times around the record's position. From (1000, 1000) the
// copies stand at (1050, 1050), (950, 950) and (1050, 950).
void DrawFollowerCopies(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  const float x = o.Position[0];
  const float y = o.Position[1];
  const float z = o.Position[2];
  const float offsets[3][2] = {{50.0f, 50.0f}, {-50.0f, -50.0f}, {50.0f, -50.0f}};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) SetVector(o.Position, x, y, z);
    o.Position[0] = x + offsets[i][0];
    o.Position[1] = y + offsets[i][1];
    // The ground height is read after X and Y are set, because each copy stands on the terrain
    // under its own spot.
    o.Position[2] = CharacterGround().Height(o.Position[0], o.Position[1]);
    DrawModel(f, o.SubType, nullptr);
  }
}

void RenderSubType312Effects(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  if (o.Buffs.HasBuff(18)) return;
  IEffectSpawner& spawner = GetEffectSpawner();
  const float top[3] = {o.Position[0], o.Position[1], o.Position[2] + 100.0f};
  const float sky[3] = {0.4f, 0.6f, 0.8f};
  spawner.SpawnSprite(32002, top, 6.0f, sky, &o, 0.5f, 0);
  // Swings between 0.5 and 1.3, so the smaller sprite pulses while the larger one above keeps a
  // steady colour.
  const float v = static_cast<float>(std::sin(client::WorldTimeMs * 0.05) * 0.4 + 0.9);
  const float pulse[3] = {0.3f * v, 0.5f * v, 0.8f * v};
  spawner.SpawnSprite(32002, top, 2.0f, pulse, &o, 0.0f, 0);
  const float ring[3] = {0.3f, 0.2f, 1.0f};
  CharacterDrawServices().RenderGroundRing(32141, 64, o.Position[0], o.Position[1], 2.5f, 2.5f, ring);
  client::graphics::CompatEnableBlendAdditive();
  const float s = static_cast<float>(std::sin(client::WorldTimeMs * 0.0015) * 0.3 + 0.5);
  const float disc[3] = {s, s, s};
  // The two ground discs get this angle with opposite signs and so turn against each other.
  const float turn = static_cast<float>(client::WorldTimeMs * 0.01);
  RenderTerrainBitmap(32313, o.Position[0], o.Position[1], 1.5f, 1.5f, disc, turn, 1.0f, 5.0f, true);
  RenderTerrainBitmap(32313, o.Position[0], o.Position[1], 1.0f, 1.0f, disc, -turn, 1.0f, 5.0f, true);
  // The cloths are built on the first draw that gets here and then kept on the object; building
  // them again each frame would throw away their simulated state.
  if (!o.m_pCloth) {
    o.m_pCloth = std::make_unique<CPhysicsCloth[]>(2);
    o.m_byNumCloth = 2;
    o.m_pCloth[0].Create(&o, 20, 0.0f, 5.0f, 10.0f, 6, 5, 30.0f, 70.0f, 32311, 32311, 0x1004);
    o.m_pCloth[1].Create(&o, 20, 0.0f, 5.0f, 25.0f, 4, 4, 30.0f, 40.0f, 32312, 32312, 0x1004);
    for (int i = 0; i < 2; ++i) {
      o.m_pCloth[i].AddCollisionSphere(-10.0f, 20.0f, 20.0f, 27.0f, 17);
      o.m_pCloth[i].AddCollisionSphere(10.0f, 20.0f, 20.0f, 27.0f, 17);
    }
  }
  // Ends the additive blending switched on for the discs, so it does not carry over into later
  // draws.
  client::graphics::CompatDisableAlphaBlend();
}

void RenderSubType316(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  DrawModel(f, 316, nullptr);
  // The second part is made on the first draw and gets its attached-part rendering from the next
  // draw on, once it exists.
  if (c.OverheadParts().Second) {
    CharacterDrawServices().RenderAttachedParts(c);
    return;
  }
  c.OverheadParts().Second = assets::MakeSecondPart(&c.Object);
  c.OverheadParts().Second->Object.AnimationSpeed = 0.25f;
}

// The model a slot's part is drawn with for the character's class.
int SubstitutePartModel(const CHARACTER& c, int t) {
  const int group = (t - MODEL_ITEM) / 512;
  const int index = (t - MODEL_ITEM) % 512;
  switch (c.GetBaseClass()) {
    case 6:
      return CharacterDrawServices().MonkMapArmourModel(t);
    case 5:
      // Ten items map onto ten consecutive models: group 7 index 10 gives 9472 + 14 + 10 = 9496,
      // index 11 gives 9497, and group 11 index 11 gives 9505. A type below MODEL_ITEM yields a
      // group of zero or less and passes through unchanged.
      if (group >= 7 && group <= 11 && (index == 10 || index == 11)) return 9472 + 2 * group + index;
      return t;
    default:
      return t;
  }
}

bool IsClass4GlowHelm(int t) { return t == 4888 || t == 4893 || t == 4894 || t == 4896 || t == 4897; }

// One slot; false when its model cannot be had.
bool DrawBodyPartSlot(CharacterDrawFrame& f, int slot, bool& specialSet) {
  CHARACTER& c = f.character;
  _PART_t& part = c.BodyPart[slot];
  // The choice is made before any model is requested, and it may set specialSet for the slots that
  // follow.
  const BodyPartDraw draw = ChooseBodyPartDraw(c, slot, specialSet);
  const int8_t classIndex = static_cast<int8_t>(c.GetClassTableIndex());
  assets::BMD* record = AcquirePartModel(draw.substituted);
  if (record == nullptr) return false;
  // The variant is written to the record that the model manager hands out, so it is set again on
  // each slot draw rather than relied on from an earlier character.
  record->SkinVariant = classIndex;
  // When the drawn model differs from the substituted one, both must be available. The second
  // record needs the class variant as well, as it is the one drawn.
  if (draw.model != draw.substituted) {
    record = AcquirePartModel(draw.model);
    if (record == nullptr) return false;
    record->SkinVariant = classIndex;
  }
  // For class 4 the mesh light of slot 1 breathes between 0.6 and 0.8.
  if (c.GetBaseClass() == 4 && slot == 1)
    f.object.BlendMeshLight = static_cast<float>(std::sin(client::WorldTimeMs * 0.001) * 0.1 + 0.7);
  switch (draw.route) {
    case BodyPartDraw::kAfterimage:
      RenderWeaponAfterimage(c, part, true, f.glowMode, 2.5f, 1.0f);
      break;
    case BodyPartDraw::kMonkPart:
      CharacterDrawServices().MonkRenderPart(c, part, true, f.glowMode);
      break;
    case BodyPartDraw::kPartObject:
      DrawModel(f, draw.model, &part, draw.levelBits, draw.excellentOption, draw.ancientOption, draw.renderFlags);
      break;
  }
  return true;
}

}  // namespace

// Builds the plan without loading or drawing. The branches are tried in order: the monster index
// range first, then the class-6 actions, then the plain default parts, and last the ordinary draw
// with level and options. A branch that does not call withOptions leaves level and options at
// zero.
BodyPartDraw ChooseBodyPartDraw(const CHARACTER& c, int slot, bool& specialSet) {
  const OBJECT& o = c.Object;
  const _PART_t& part = c.BodyPart[slot];
  const int t = part.Type;
  const int group = (t - MODEL_ITEM) / 512;
  const int index = (t - MODEL_ITEM) % 512;
  // The mark is set here and not cleared, so it reaches the slot that sets it and those drawn
  // later. Going from 5 down to 0, an item in slot 5 marks the whole body, one in slot 1 just
  // slots 1 and 0.
  if (t >= MODEL_ITEM && group >= 7 && group <= 11 && index >= 62 && index <= 72) specialSet = true;

  BodyPartDraw draw;
  draw.substituted = SubstitutePartModel(c, t);
  draw.model = draw.substituted;
  const int baseClass = c.GetBaseClass();
  // Moves the listed helms into a model range of their own: 4888 becomes 9624 and 4897 becomes
  // 9633. That stays below the default parts, which start at 9684 for slot 1.
  if (baseClass == 4 && slot == 1 && IsClass4GlowHelm(t)) draw.model = 9624 + (t - 4888);
  // The level sits above the three lowest bits, so level 13 becomes 104.
  const int levelBits = part.Level * 8;
  const int action = o.CurrentAction;
  const auto withOptions = [&](int ancient) {
    draw.levelBits = levelBits;
    draw.excellentOption = part.ExcellentOption;
    draw.ancientOption = ancient;
  };
  if (c.MonsterIndex >= 529 && c.MonsterIndex <= 539) {
    withOptions(part.AncientOption);
    draw.renderFlags = CurrentWorld() == 65 ? 0x40002 : 0x40042;
  } else if (baseClass == 6 && action == 252) {
    draw.route = BodyPartDraw::kAfterimage;
  } else if (baseClass == 6 && action == 250) {
    // The index is read as a signed 16-bit number, so a stored 65535 counts as -1, meaning no
    // target.
    if (static_cast<int16_t>(o.LinkedTargetIndex) >= 0 && c.SlideStep == 0)
      draw.route = BodyPartDraw::kMonkPart;
    else
      withOptions(part.AncientOption);
  } else if (slot >= 1 && o.Kind == 1 && o.Type == MODEL_PLAYER &&
             (!CharacterDrawServices().IsRenderSetOn() || c.CrowdFarPlayer || c.CrowdHideSet)) {
    // Slot 5 with class index 3 gives 9624 + 300 + 3 = 9927. The substituted model stays in the
    // plan, so it must still load although it is not drawn.
    draw.model = DefaultBodyPartModel(slot, c.GetClassTableIndex());
  } else {
    // The special-set mark replaces the part's own ancient option.
    withOptions(specialSet ? 12033 : part.AncientOption);
  }
  return draw;
}

// The order matters: the follower copy and the stand reset both change the action, and
// CalcObjectAnimation must see the result.
void PreparePlayerModel(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  if (IsFollowerCopy(o.SubType)) FollowOwner(f);
  if ((o.SubType == 316 || o.SubType == 655 || o.SubType == 673) && o.SubType2 >= 1) {
    // Clearing the mark makes the reset happen once per request; left set, it would restart the
    // stand action on each call.
    o.SubType2 = 0;
    SetCharacterStandAction(f.character);
  }
  CalcObjectAnimation(o, 1);
}

bool RenderSpecialPlayerBody(CharacterDrawFrame& f) {
  OBJECT& o = f.object;
  if (o.Type != MODEL_PLAYER) return false;
  const int s = o.SubType;
  // This test precedes the general one for 362 to 364 below, because here the look variant goes in
  // as level bits, while the later branch draws the same models without it.
  if (o.Kind == 4 && CurrentWorld() == 0 && s >= 362 && s <= 364) {
    DrawModel(f, s, nullptr, f.character.LookVariant * 8);
    return true;
  }
  if (o.Kind == 1) {
    if (s == 365 || s == 366 || s == 374 || s == 375 || s == 655 || s == 673) {
      DrawModel(f, s, nullptr);
      return true;
    }
    if (s == 316) {
      RenderSubType316(f);
      return true;
    }
    if (s == 312) {
      DrawModel(f, 312, nullptr);
      RenderSubType312Effects(f);
      return true;
    }
  }
  // Follower copies are recognised by sub-type alone, whatever their Kind.
  if (IsFollowerCopy(s)) {
    DrawFollowerCopies(f);
    return true;
  }
  if (s >= 362 && s <= 364) {
    DrawModel(f, s, nullptr);
    return true;
  }
  return false;
}

bool RenderAngelWorldUniform(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  if (o.Kind != 1 || !IsAngelNpcContext(c)) return false;
  const int flags = &c == Hero ? 6 : 2;
  _PART_t& slot = c.BodyPart[0];
  const bool monk = c.GetBaseClass() == 6;
  if (monk && o.CurrentAction == 252) {
    // The class-6 renderers receive the part and no model number, so the uniform has to be written
    // into the slot itself. The change stays in BodyPart[0] after the draw.
    slot.Type = assets::MODEL_ANGEL;
    RenderWeaponAfterimage(c, slot, true, f.glowMode, 2.5f, 1.0f);
  } else if (!monk || static_cast<int16_t>(o.LinkedTargetIndex) < 0 || c.SlideStep != 0) {
    DrawModel(f, assets::MODEL_ANGEL, &slot, 0, 0, 0, flags);
  } else {
    slot.Type = assets::MODEL_ANGEL;
    CharacterDrawServices().MonkRenderPart(c, slot, true, f.glowMode);
  }
  return true;
}

void RenderBodyPartSlots(CharacterDrawFrame& f) {
  f.timer.Mark("cc_pre");
  bool specialSet = false;
  for (int slot = 5; slot >= 0; --slot) {
    // A negative type is an empty slot: it is skipped without ending the frame.
    if (f.character.BodyPart[slot].Type < 0) continue;
    if (!DrawBodyPartSlot(f, slot, specialSet)) {
      // Slots already drawn remain, the lower ones are dropped, and the closing timer mark is not
      // reached.
      f.ended = true;
      return;
    }
  }
  f.timer.Mark("cc_parts");
}

}  // namespace qx::world
