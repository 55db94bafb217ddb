/*
 * Draws a player's guild mark, refreshes the light and draws what hangs on the hands. The light
 * step writes PartLight and returns a random flicker, which the weapon step takes as an argument,
 * so the light step comes first. Both walk the two entries of Weapon, and a false from the weapon
 * step stops the drawing.
 */
#include "world/character/CharacterAttachments.h"

#include "world/character/AttachmentServices.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/GuildMarkDraw.h"
#include "world/character/HandWeapons.h"

namespace qx::world {

namespace {

// Monsters whose weapons glow red in worlds 10 to 17.
bool AttachHasRedWeaponLight(int monsterIndex) {
  constexpr int kRanges[][2] = {{86, 89},   {92, 95},   {99, 99},   {111, 112}, {115, 118},
                                {121, 124}, {127, 130}, {138, 143}};
  for (const auto& r : kRanges)
    if (monsterIndex >= r[0] && monsterIndex <= r[1]) return true;
  return false;
}

constexpr int kAttachHeldPropWeapon = 1339;

}  // namespace

void RenderCharacterGuildMark(CHARACTER& c, OBJECT& o) {
  if (!ShouldDrawGuildMark(c, o)) return;
  CharacterAttachmentServices().BuildGuildMarkTexture(c.GuildMarkIndex, 1);
  MarkTextureGuild = c.GuildMarkIndex;
  RenderGuildMark(o, c.BodyPart[2].Type, GuildMarkOffset(c), c.GuildMarkIndex);
}

float RefreshCharacterLight(CHARACTER& c, OBJECT& o, const float baseLight[3]) {
  const float flicker = static_cast<float>(RandomBelow(30) + 70) * 0.01f;
  if (c.PKLevel < 6) {
    for (int k = 0; k < 3; ++k) c.PartLight[k] = baseLight[k] + o.Light[k];
    const int world = CurrentWorld();
    if (world >= 10 && world <= 17 && AttachHasRedWeaponLight(c.MonsterIndex)) {
      // Integer division sets the red in steps: worlds 10 and 11 give 0 and keep the light summed
      // above, 12 to 14 give 0.5, 15 to 17 give 1.0.
      const int k = (world - 9) / 3;
      if (k != 0) SetVector(c.PartLight, 0.5f * static_cast<float>(k), 0.1f, 0.1f);
    }
  } else {
    SetVector(c.PartLight, 1.0f, 0.1f, 0.1f);
  }
  ICharacterAttachmentServices& services = CharacterAttachmentServices();
  for (int k = 0; k < 2; ++k) {
    _PART_t& weapon = c.Weapon[k];
    if (services.MonkMapId(weapon.Type) != kAttachHeldPropWeapon) continue;
    // The bone is put back after the prop is drawn, so a change made during that call does not
    // outlast it.
    const uint8_t bone = weapon.LinkBone;
    services.RenderHeldProp(c, k);
    weapon.LinkBone = bone;
  }
  return flicker;
}

bool RenderCharacterHandWeapons(CHARACTER& c, OBJECT& o, float flicker, int glowMode) {
  if (!SpawnWeaponBuffEffect(c, o)) return false;
  // The repeat shot is consumed before the hide test, so it is used up even when the weapons stay
  // hidden.
  c.ConsumeRepeatShot();
  if (c.CrowdHideWeapon) return true;
  for (int slot = 0; slot < 2; ++slot)
    if (!RenderHandWeapon(c, o, slot, flicker, glowMode)) return false;
  return true;
}

}  // namespace qx::world
