// The castle siege state the client keeps for world 30: the battle flag the
// server switches (the world then reads its battle attribute and light
// files), the music choice timer, the blocked cells in front of the castle
// gates and the allied-side test of the siege marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::world {

struct CHARACTER;
class OBJECT;

bool IsSiegeBattleOn();
// Stores the flag; in the siege world the attribute and light files of the
// new state are read again (EncTerrain312.att and TerrainLight2.jpg while
// the battle runs, EncTerrain31.att and TerrainLight.jpg after it) and the
// music is chosen again on the next frame. Elsewhere only the flag changes.
void SetSiegeBattleState(bool on);
// The time the siege music was last chosen; 0 asks for a choice.
float SiegeMusicTimer();
void SetSiegeMusicTimer(float ms);
// The lift gates' passage: 0 all down, 2 one of them raised.
uint8_t SiegeGatePassage();
void SetSiegeGatePassage(uint8_t state);
// The crown carries its switch buff (20); the banners and the crown read it.
bool SiegeCrownSwitchOn();
void SetSiegeCrownSwitch(bool on);

// Both marks lie in one pair of allied sides: {6, 9}, {7, 10}, {8, 11} or {12, 13}.
bool IsSameSiegeSide(uint8_t a, uint8_t b);

// The siege side mark a character carries (its CostumeKind): 6, 7, 8 the
// sides of buffs 15, 16, 17; 12 the crown guild's side of buff 14.
// In the siege world only: buff 15..17 sets the side (the attached parts go
// when the mark was 12), buff 14 sets 12 (the parts go when the mark was a
// side), any other buff only drops the parts of a marked character. The
// parts are rebuilt from the mark on the next frame.
void SetSiegeSideMark(CHARACTER& character, int buff);
// After buff 14..17 left a character in the siege world: a marked character
// that still carries one of them loses its attached parts.
void OnSiegeBuffRemoved(CHARACTER& character, int buff);

// The names of a guild mark table entry.
struct SiegeGuildNames {
  std::string guild;
  std::string alliance;
};
// Fills the names of a guild index; false for an index outside the table.
using SiegeGuildLookup = bool (*)(int guildIndex, SiegeGuildNames& names);
// The boot registers the guild mark table's; until then no guild is known.
void SetSiegeGuildLookup(SiegeGuildLookup lookup);
// The crown guild named by the server (at most 8 characters, read within
// them): every live, visible character loses its attached parts; the
// members of that guild take buff 14 (the other side buffs go) and mark 12;
// the others keep or take their side: 15 (or 14) gives 15 and mark 6, then
// 16 and 7, then 17 and 8, buff 14 removed. A guild index outside the table
// is no member.
void MarkSiegeGuildMembers(const char* guildName, size_t length);
// The character leads its alliance: its guild has an alliance name, and it
// is the alliance's own guild or the character is a guild master (0x80).
bool IsSiegeAllianceLeader(const CHARACTER& character);
// The character's guild mark record names no alliance or its own guild as
// the alliance (the alliance master's marks take another frame).
bool IsOwnAllianceGuild(const CHARACTER& character);

// The gate at grid cell (x, y) closes (block) or opens the four cells in front
// of it; with all, every gate cell that carries the wall bit does so instead.
void SetGateCellBlock(int x, int y, bool block, bool all);
// A castle gate was among the characters of this frame.
void NoteSiegeGateSeen();
// A life stone whose viewport flag is set stands at (x, y) this frame.
void NoteSiegeLifeStone(float x, float y);
// For every drawn player during a battle in the siege world: a character
// with the crown buff near one of the four side stones, or one of the hero's
// guild near this frame's flagged life stone (both within 380 units), gives
// off a plus particle on logic-tick frames whose counter is a multiple of 10.
void SpawnSiegeAuraParticles(const CHARACTER& character, const OBJECT& object, uint32_t frameCounter,
                             bool logicTick);
// After the character pass: the flagged life stone is forgotten; without a
// gate seen this frame, the cells in front of every walled gate cell open;
// then the frame's notes are cleared.
void ResetSiegeFrameState();

// Back to the start of a run (tests).
void ResetSiegeState();

}  // namespace qx::world
