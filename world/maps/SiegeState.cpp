/*
 * Holds one siege state for the whole program and turns siege buffs into the side marks that
 * characters wear. Within a frame, gates and the life stone are noted first, the aura particles
 * read the stone, and ResetSiegeFrameState then uses and clears the notes, so it has to come last.
 * The battle flag, gate passage, crown switch and music timer outlive the frame. Guild names come
 * through a registered lookup, and without one every guild test fails.
 */
#include "world/maps/SiegeState.h"

#include <string>

#include "assets/BitmapIdsParticles.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainFiles.h"
#include "world/TerrainGrid.h"
#include "world/WorldFolders.h"
#include "world/character/CharacterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapPaths.h"

namespace qx::world {

namespace {

constexpr int kSiegeWorld = 30;
constexpr uint16_t kWallBit = 0x04;

struct SiegeCell {
  int x;
  int y;
};

constexpr SiegeCell kGateCells[] = {{67, 114}, {93, 114}, {119, 114}, {81, 161}, {107, 161}, {93, 204}};

struct SiegeState {
  bool battleOn = false;
  float musicTimer = 0.0f;
  uint8_t gatePassage = 0;
  bool crownSwitch = false;
  bool gateSeen = false;
  float lifeStone[2] = {0.0f, 0.0f};
};

struct Point {
  float x;
  float y;
};

constexpr Point kSideStones[] = {{8200.0f, 13000.0f}, {10700.0f, 13000.0f}, {9400.0f, 18200.0f}, {9400.0f, 22700.0f}};
constexpr float kAuraReach = 380.0f;

// Compares squares, so no root is needed, and ignores height. From the stone at (8200, 13000), a
// character at (8400, 13300) gives 40000 + 90000 = 130000, within 380 * 380 = 144400. A distance
// of exactly 380 still counts.
bool Near(const float* position, Point p) {
  const float dx = position[0] - p.x;
  const float dy = position[1] - p.y;
  return dx * dx + dy * dy <= kAuraReach * kAuraReach;
}

SiegeState& State() {
  static SiegeState state;
  return state;
}

bool GateCellWalled(const SiegeCell& cell) {
  return (Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(cell.x, cell.y))] & kWallBit) != 0;
}

// For the gate at (67, 114) this covers x 66 to 69 at y 115. The gate's own cell is not in that
// row, so opening the row leaves GateCellWalled's answer unchanged.
void BlockInFront(const SiegeCell& cell, bool block) { SetTerrainAttributeRect(cell.x - 1, cell.y + 1, 4, 1, kWallBit, block); }

constexpr int kCrownBuff = 14;
constexpr uint8_t kCrownMark = 12;
constexpr uint8_t kGuildMaster = 0x80;
constexpr size_t kGuildNameField = 8;

SiegeGuildLookup g_guildLookup = nullptr;

bool InSiegeWorld() { return GetMapManager().IsSiegeWorld(); }

bool IsSideMark(uint8_t mark) { return mark >= 6 && mark <= 8; }
bool IsMarked(uint8_t mark) { return IsSideMark(mark) || mark == kCrownMark; }

bool GuildNames(int guildIndex, SiegeGuildNames& names) {
  return g_guildLookup != nullptr && g_guildLookup(guildIndex, names);
}

}  // namespace

bool IsSiegeBattleOn() { return State().battleOn; }

void SetSiegeBattleState(bool on) {
  State().battleOn = on;
  const int world = GetMapManager().WorldActive;
  // The flag is already stored by now, so a battle announced while another world is active is
  // still remembered.
  if (world == -1 || !GetMapManager().IsSiegeWorld(world)) return;
  const std::string folder = FindWorldFolderName(world + 1);
  std::string attributes;
  // World 30 gives 30 * 10 + 12 = 312 during the battle and 30 + 1 = 31 otherwise. If no path can
  // be formed the attributes stay as they are, but the light file is still read.
  if (FormatMapPath(attributes, "Data\\%s\\EncTerrain%d.att", folder, on ? world * 10 + 12 : world + 1))
    LoadTerrainAttribute(attributes);
  LoadTerrainLight(folder + (on ? "\\TerrainLight2.jpg" : "\\TerrainLight.jpg"));
  State().musicTimer = 0.0f;
}

float SiegeMusicTimer() { return State().musicTimer; }
void SetSiegeMusicTimer(float ms) { State().musicTimer = ms; }
uint8_t SiegeGatePassage() { return State().gatePassage; }
void SetSiegeGatePassage(uint8_t state) { State().gatePassage = state; }
bool SiegeCrownSwitchOn() { return State().crownSwitch; }
void SetSiegeCrownSwitch(bool on) { State().crownSwitch = on; }

bool IsSameSiegeSide(uint8_t a, uint8_t b) {
  const auto pair = [](uint8_t mark) {
    switch (mark) {
      case 6: case 9: return 1;
      case 7: case 10: return 2;
      case 8: case 11: return 3;
      case 12: case 13: return 4;
      default: return 0;
    }
  };
  // Zero stands for a mark without a side, so it must be ruled out first: two characters both
  // marked 0 are not allies.
  return pair(a) != 0 && pair(a) == pair(b);
}

void SetSiegeSideMark(CHARACTER& character, int buff) {
  if (!InSiegeWorld()) return;
  // A reference, so the assignments below change the character itself; the old mark must be tested
  // before it is overwritten.
  uint8_t& mark = character.CostumeKind;
  if (buff >= 15 && buff <= 17) {
    if (mark == kCrownMark) DeleteCharacterParts(character);
    // Buffs 15, 16 and 17 become marks 6, 7 and 8.
    mark = static_cast<uint8_t>(buff - 9);
  } else if (buff == kCrownBuff) {
    if (IsSideMark(mark)) DeleteCharacterParts(character);
    mark = kCrownMark;
  } else if (IsMarked(mark)) {
    DeleteCharacterParts(character);
  }
}

void OnSiegeBuffRemoved(CHARACTER& character, int buff) {
  if (!InSiegeWorld() || buff < 14 || buff > 17) return;
  const Buff& buffs = character.Object.Buffs;
  // The leaving buff must already be gone from the list when this runs, or it would count as one
  // still carried. The mark itself is left alone.
  const bool stillSided = buffs.HasBuff(15) || buffs.HasBuff(16) || buffs.HasBuff(17) || buffs.HasBuff(kCrownBuff);
  if (stillSided && IsMarked(character.CostumeKind)) DeleteCharacterParts(character);
}

void SetSiegeGuildLookup(SiegeGuildLookup lookup) { g_guildLookup = lookup; }

void MarkSiegeGuildMembers(const char* guildName, size_t length) {
  std::string wanted;
  if (guildName != nullptr) {
    const size_t limit = length < kGuildNameField ? length : kGuildNameField;
    // Stops at the given length, at eight characters or at a zero, whichever comes first, so the
    // field needs no terminator. A null name leaves the wanted name empty, and then nobody is a
    // member.
    for (size_t i = 0; i < limit && guildName[i] != '\0'; ++i) wanted.push_back(guildName[i]);
  }
  for (int index = 0; index < kMaxCharacters; ++index) {
    CHARACTER* c = GetCharacter(index);
    if (c == nullptr || !c->Object.Live || !c->Object.Visible) continue;
    DeleteCharacterParts(*c);
    Buff& buffs = c->Object.Buffs;
    SiegeGuildNames names;
    if (!wanted.empty() && GuildNames(c->GuildMarkIndex, names) && names.guild == wanted) {
      buffs.UnregisterBuffList({15, 16, 17});
      buffs.RegisterBuff(kCrownBuff);
      c->CostumeKind = kCrownMark;
      continue;
    }
    // Read before the loop because the loop removes this buff. A former crown member therefore
    // stops at the first round with buff 15 and mark 6, while a character with just buff 16 passes
    // 15 by and gets mark 7.
    const bool crown = buffs.HasBuff(kCrownBuff);
    for (int side = 15; side <= 17; ++side) {
      if (!buffs.HasBuff(side) && !crown) continue;
      buffs.UnregisterBuff(kCrownBuff);
      buffs.RegisterBuff(side);
      c->CostumeKind = static_cast<uint8_t>(side - 9);
      break;
    }
  }
}

bool IsSiegeAllianceLeader(const CHARACTER& character) {
  SiegeGuildNames names;
  if (!GuildNames(character.GuildMarkIndex, names) || names.alliance.empty()) return false;
  if (names.guild.empty() && character.GuildStatus != kGuildMaster) return false;
  if (names.guild == names.alliance) return true;
  return character.GuildStatus == kGuildMaster;
}

bool IsOwnAllianceGuild(const CHARACTER& character) {
  SiegeGuildNames names;
  return GuildNames(character.GuildMarkIndex, names) && (names.alliance.empty() || names.alliance == names.guild);
}

// A single gate is matched by its exact cell and its wall bit is not asked for; coordinates that
// are not in the table change nothing.
void SetGateCellBlock(int x, int y, bool block, bool all) {
  for (const SiegeCell& cell : kGateCells) {
    if (!all && cell.x == x && cell.y == y) {
      BlockInFront(cell, block);
      return;
    }
    if (all && GateCellWalled(cell)) BlockInFront(cell, block);
  }
}

void NoteSiegeGateSeen() { State().gateSeen = true; }

// A later call in the same frame replaces the earlier stone. A coordinate of 0 is read as no
// stone.
void NoteSiegeLifeStone(float x, float y) {
  State().lifeStone[0] = x;
  State().lifeStone[1] = y;
}

void SpawnSiegeAuraParticles(const CHARACTER& character, const OBJECT& object, uint32_t frameCounter,
                             bool logicTick) {
  if (!InSiegeWorld() || !State().battleOn || object.Visible == 0) return;
  bool qualifies = false;
  // Holders of the crown buff are measured against the side stones alone; the life stone is for
  // everybody else.
  if (object.Buffs.HasBuff(kCrownBuff)) {
    for (const Point& stone : kSideStones) qualifies = qualifies || Near(object.Position, stone);
  } else {
    const float* stone = State().lifeStone;
    qualifies = stone[0] != 0.0f && stone[1] != 0.0f && Hero != nullptr &&
                character.GuildMarkIndex == Hero->GuildMarkIndex && Near(object.Position, {stone[0], stone[1]});
  }
  if (!qualifies || !logicTick || frameCounter % 10 != 0) return;
  GetEffectSpawner().SpawnParticle(assets::BITMAP_PLUS, object.Position, object.Angle, object.Light, 0, 1.0f);
}

void ResetSiegeFrameState() {
  State().lifeStone[0] = 0.0f;
  State().lifeStone[1] = 0.0f;
  // Must be tested before the note is cleared below, or each frame would open the gates.
  if (!State().gateSeen) {
    for (const SiegeCell& cell : kGateCells)
      if (GateCellWalled(cell)) BlockInFront(cell, false);
  }
  State().gateSeen = false;
}

// The guild lookup is kept outside this state, so it stays registered.
void ResetSiegeState() { State() = SiegeState{}; }

}  // namespace qx::world
