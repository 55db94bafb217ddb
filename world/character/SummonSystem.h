// The spell visuals of the summoners (base class 5): the casts of the three
// summon spells, the glow and pulsing aura of the book in the second hand,
// and the curse auras of buffs 74 and 75.
#pragma once

#include <cstdint>
#include <map>

namespace qx::world {

class CHARACTER;
class OBJECT;

// The hero's own part of a summon cast, which the hero control gives: the
// skill target, the permission, the record of the cast, the range test and
// the area-skill request. True (with the target cell) when the cast goes on
// to its visuals; false when the target lies out of range.
using SummonHeroCastStep = bool (*)(int skill, CHARACTER& hero, OBJECT& object, int& x, int& y);
// Registered by the hero control; none: the hero's casts show nothing.
void SetSummonHeroCastStep(SummonHeroCastStep step);

class CSummonSystem {
 public:
  virtual ~CSummonSystem() = default;

  // The hero's cast of 223..225 (other skills do nothing): the hero
  // control's step, then the same visuals as another character's cast.
  // Always 0.
  int CastByHero(int skill, CHARACTER& character, OBJECT& object);

  // Another character's cast toward cell (x, y): face it, the casting action,
  // the cast effects, the book aura off, the spell's own effect and sound.
  void CastByOther(int skill, CHARACTER& character, OBJECT& object, int x, int y);
  // Per frame for a drawn summoner: the book's glow and aura, or their removal
  // when the second hand holds no book.
  void UpdateBookEffects(CHARACTER& character, int secondHandModel, int level, int option);
  // The curse aura of 223 (effect 551) or 224 (552), sub-type 1.
  void EnsureCurseAura(int skill, OBJECT& object);
  void RemoveCurseAura(int skill, OBJECT& object);
  void RemoveAllSummonEffects(CHARACTER& character);

  void PlayCastEffects(const float position[3], const float angles[3], int skill);
  void PlaySpellEffect(int skill, CHARACTER& character, OBJECT& object, float tx, float ty);
  void UpdateBookGlow(CHARACTER& character, int level);
  void UpdateBookAura(CHARACTER& character, int model);

  // The aura phase of a key (0..255, drawn once and kept).
  int PhaseOf(uint16_t key);
  // The casting action by the companion part and the mount kind.
  static int CastingAction(const CHARACTER& character);
  // 0 for levels 0..6, 1 for 7..10, 2 from 11.
  static int LevelClass(int level);

 private:
  std::map<uint16_t, uint8_t> phases_;
};

CSummonSystem& GetSummonSystem();

// The second-hand model is a book (item kind 14).
bool IsBookModel(int model);

}  // namespace qx::world
