// The effects a character's frame adds after its body, parts, cloth and
// weapons: the effects that belong to its model (monster glows, the player
// body's class, skill, buff and armour-set effects, else the world modules'
// visuals), the custom bone effects of its monster type and the guild mark
// effect, the dark-spirit companion, the summoner's book effects and the
// curse auras.
// Until those effects are built each step draws nothing.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// The effects of the character's model; fullSet is the frame's armour-set test.
void RenderCharacterTypeEffects(CHARACTER& character, OBJECT& object, bool fullSet);
// The monster type's configured bone effects, then the periodic mark effect.
void RenderCharacterMonsterEffectsAndMark(CHARACTER& character, OBJECT& object);
// The dark-spirit companion.
void RenderCharacterDarkSpirit(CHARACTER& character, OBJECT& object);
// The summoner's book effects (or their removal).
void RenderSummonerBookEffects(CHARACTER& character, OBJECT& object);
// The curse auras of the summon spells on any character: 223's while it
// carries buff 75, 224's while it carries buff 74.
void RenderCurseAuras(OBJECT& object);

}  // namespace qx::world
