/*
 * Works out per frame the light a character is drawn with, the side colour of its cape and its
 * ground shadow. Results go into the draw frame and the character's PartLight.
 * ComputeCharacterLight adds frame.baseLight to the object's own light, so the base light must be
 * filled in beforehand. RenderPlayerShadow draws with whatever PartLight and LookFlag hold when it
 * runs.
 */
#include "world/character/CharacterLight.h"

#include <algorithm>
#include <cstring>

#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "world/CharacterLookup.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/SideMatchStates.h"
#include "world/EffectSpawner.h"
#include "world/object/PartObject.h"

namespace qx::world {

namespace {

constexpr int kSelectScene = 4;
constexpr float kRedSide[3] = {1.0f, 0.2f, 0.0f};
constexpr float kBlueSide[3] = {0.0f, 0.2f, 1.0f};

bool IsFadingMonster(int monsterIndex) { return monsterIndex >= 529 && monsterIndex <= 539; }

bool SameName(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

// Also turns the cape on, so a side colour overrides an earlier refusal.
void SetSide(CharacterDrawFrame& frame, const float colour[3]) {
  CopyVector(colour, frame.clothColour);
  frame.clothAllowed = true;
}

}  // namespace

void CharacterBaseLight(const OBJECT& object, float out[3]) {
  if (CharacterDrawServices().SceneId() == kSelectScene) {
    SetVector(out, 0.5f, 0.5f, 0.5f);
    return;
  }
  GetTerrainLight(object.Position[0], object.Position[1], out);
}

// Only ever lowers the object, and only while the die timer runs. EventFlag is the mark that
// FallStep sets.
void SettleDyingEventObject(CHARACTER& c, OBJECT& o) {
  if (!IsBloodCastleWorld(CurrentWorld()) || o.EventFlag == 0 || c.DieTimer.current <= 0.0) return;
  const float ground = CharacterGround().Height(o.Position[0], o.Position[1]);
  if (o.Position[2] > ground) o.Position[2] = ground;
}

void RenderPlayerShadow(CharacterDrawFrame& frame) {
  CHARACTER& c = frame.character;
  OBJECT& o = frame.object;
  const int world = CurrentWorld();
  if (o.Alpha < 0.5f || c.LookFlag != 0 || world == 10 || o.Type != MODEL_PLAYER) return;
  const bool riding = c.Helper.Type == MODEL_HELPER + 2 || c.Helper.Type == MODEL_HELPER + 3;
  // A character with one of these two helper models casts a shadow only inside the safe zone.
  if (riding && c.SafeZone == 0) return;
  if (IsRuzoruWorld(world)) return;
  // Has to come before the draw, because it may change the height the shadow is drawn at.
  SettleDyingEventObject(c, o);
  // The flag is raised for this single draw and cleared again, so later draws of the object are
  // not treated as shadows.
  o.DrawAsShadow = 1;
  RenderPartObject(o, assets::MODEL_SHADOW_BODY, nullptr, c.PartLight, o.Alpha, 0, 0, 0, false, false, true, 0, 2);
  o.DrawAsShadow = 0;
}

// Later rules win: guild war, then battle soccer, then duel, each overwriting the colour set
// before it. With no match the cape stays white.
void ComputeClothColour(CharacterDrawFrame& frame) {
  CHARACTER& c = frame.character;
  const OBJECT& own = c.Object;
  frame.clothAllowed = (frame.object.Type == MODEL_PLAYER && c.Transformed == 0) ||
                       (c.Transformed == 1 && own.Type == MODEL_PLAYER) || c.MonsterIndex == 55 ||
                       c.MonsterIndex == 361;
  if ((c.MonsterIndex >= 529 && c.MonsterIndex <= 539) || IsAngelNpcContext(c)) frame.clothAllowed = false;
  SetVector(frame.clothColour, 1.0f, 1.0f, 1.0f);

  ISideMatchStates& sides = SideMatchStates();
  if (c.GuildMarkIndex != -1) {
    const char* guild = sides.GuildName(c.GuildMarkIndex);
    if (sides.IsGuildWarRunning()) {
      // The hero's guild and the enemy guild always get opposite colours: with the flag set the
      // hero's guild is blue and the enemy red, otherwise the reverse.
      const bool heroSide = sides.HeroWarSideFlag();
      const char* heroGuild = Hero != nullptr ? sides.GuildName(Hero->GuildMarkIndex) : nullptr;
      if (SameName(guild, heroGuild)) SetSide(frame, heroSide ? kBlueSide : kRedSide);
      if (SameName(guild, sides.EnemyGuildName())) SetSide(frame, heroSide ? kRedSide : kBlueSide);
    }
    if (sides.IsBattleSoccerRunning()) {
      if (SameName(guild, sides.SoccerGuildName(0))) SetSide(frame, kRedSide);
      if (SameName(guild, sides.SoccerGuildName(1))) SetSide(frame, kBlueSide);
    }
  }
  if (sides.IsDueling()) {
    if (sides.IsDuelPlayer(c, 1))
      SetSide(frame, kRedSide);
    else if (sides.IsDuelPlayer(c, 0))
      SetSide(frame, kBlueSide);
  }
}

void ComputeCharacterLight(CharacterDrawFrame& frame) {
  CHARACTER& c = frame.character;
  OBJECT& o = frame.object;
  OBJECT& own = c.Object;
  const bool selectScene = CharacterDrawServices().SceneId() == kSelectScene;
  for (int i = 0; i < 3; ++i) c.PartLight[i] = frame.baseLight[i] + o.Light[i];

  if (o.Type == 832) {
    SetVector(c.PartLight, 0.6f, 0.6f, 0.6f);
  } else if (IsFadingMonster(c.MonsterIndex)) {
    c.LookFlag = 1;
    if (CurrentWorld() != 65) {
      SetVector(c.PartLight, 1.0f, 0.3f, 0.1f);
      if (o.CurrentAction == 231) {
        // Alpha drops by 0.07 per tick unit and the light dims with it: five units after 1.0 it is
        // 0.65, giving (0.65, 0.195, 0.065). The clamped copy keeps the light from going negative.
        own.Alpha -= 0.07f * static_cast<float>(CharacterTickFactor());
        const float a = std::max(0.0f, own.Alpha);
        SetVector(c.PartLight, a, 0.3f * a, 0.1f * a);
        if (frame.model.NumBones > 0) {
          float point[3];
          if (BonePoint(frame.model, o, RandomBelow(frame.model.NumBones), 0.0f, 0.0f, 0.0f, point))
            GetEffectSpawner().SpawnParticlePaced(32301, point, o.Angle, c.PartLight, 2, 0.5f);
        }
      } else {
        // Any other action restores full alpha, so each fade starts from 1.
        own.Alpha = 1.0f;
      }
    } else {
      SetVector(c.PartLight, 0.5f, 0.7f, 1.0f);
      own.Alpha = 0.7f;
    }
    own.BlendMesh = -1;
    if (o.Buffs.HasBuff(105)) o.Position[2] += 2.0f;
  }

  // Runs last, so the hero's light replaces what the branches above computed.
  if (&c == Hero) {
    float tint[3] = {1.0f, 1.0f, 1.0f};
    const unsigned flags = CharacterDrawServices().HeroStateFlags();
    if (flags & 0x1) SetVector(tint, 0.9f, 0.5f, 0.5f);
    const float green[3] = {0.5f, 0.9f, 0.5f};
    const float red[3] = {0.9f, 0.5f, 0.5f};
    // The tints multiply: flags 0x1 and 0x2 together give (0.45, 0.45, 0.25).
    if (flags & 0x2)
      for (int i = 0; i < 3; ++i) tint[i] *= green[i];
    if (flags & 0x4)
      for (int i = 0; i < 3; ++i) tint[i] *= red[i];
    if (flags & 0x8)
      for (int i = 0; i < 3; ++i) tint[i] *= red[i];
    // Outside the selection scene the tint replaces the terrain light altogether, so a hero
    // without flags is drawn at full white. In that scene the tint is ignored.
    if (!selectScene)
      CopyVector(tint, c.PartLight);
    else
      for (int i = 0; i < 3; ++i) c.PartLight[i] = o.Light[i] + 0.5f;
  }
}

}  // namespace qx::world
