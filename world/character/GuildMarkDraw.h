// The guild mark drawn on a player's back: when it shows, the matrix that
// places its quad on bone 26, and the draw.
#pragma once

#include <cstdint>

#include "app/Matrix34.h"

namespace qx::world {

class CHARACTER;
class OBJECT;

// The guild index that is always drawable.
inline constexpr int kReservedGuildMark = 1999;

// The battle-royale state; guild marks show only in states 0 and 4.
extern uint8_t BattleRoyaleState;
// The guild whose mark the guild-mark texture holds now (-1 none).
extern int MarkTextureGuild;

// The mark is drawn for the character this frame.
bool ShouldDrawGuildMark(const CHARACTER& character, const OBJECT& object);
// The offset of base class 6 (by armour model), or null for other classes.
const float* GuildMarkOffset(const CHARACTER& character);
// Bone 26 of the object times the mark's own rotation and translation; false
// when the object has no bone 26.
bool BuildGuildMarkMatrix(const OBJECT& object, int armourType, const float* offset, client::Matrix34 out);
// Draws the mark texture (or the guild's emblem) on the back.
void RenderGuildMark(OBJECT& object, int armourType, const float* offset, int guildIndex);

}  // namespace qx::world
