// The castle siege state the client keeps for world 30: the battle flag the
// server switches (the world then reads its battle attribute and light
// files), the music choice timer, the blocked cells in front of the castle
// gates and the allied-side test of the siege marks.
#pragma once

#include <cstdint>

namespace qx::world {

bool IsSiegeBattleOn();
// Stores the flag; in the siege world the attribute and light files of the
// new state are read again (EncTerrain312.att and TerrainLight2.jpg while
// the battle runs, EncTerrain31.att and TerrainLight.jpg after it) and the
// music is chosen again on the next frame. Elsewhere only the flag changes.
void SetSiegeBattleState(bool on);
// The time the siege music was last chosen; 0 asks for a choice.
float SiegeMusicTimer();
void SetSiegeMusicTimer(float ms);

// Both marks lie in one pair of allied sides: {6, 9}, {7, 10}, {8, 11} or {12, 13}.
bool IsSameSiegeSide(uint8_t a, uint8_t b);

// The gate at grid cell (x, y) closes (block) or opens the four cells in front
// of it; with all, every gate cell that carries the wall bit does so instead.
void SetGateCellBlock(int x, int y, bool block, bool all);
// A castle gate was among the characters of this frame.
void NoteSiegeGateSeen();
// After the character pass: without a gate seen this frame, the cells in
// front of every walled gate cell open; then the frame's notes are cleared.
void ResetSiegeFrameState();

// Back to the start of a run (tests).
void ResetSiegeState();

}  // namespace qx::world
