// The class code of a character: base class in bits 0..3, the cumulative
// evolution flags 0x10, 0x20 and 0x40. The one place that packs, unpacks and
// interprets it (class steps, table index, stage, localised name) and answers
// the class- and weapon-dependent questions of the hero.
#pragma once

#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

class CHARACTER;

class CCharacterManager {
 public:
  // The packet's class byte as a class code: the high nibble is the base
  // class, bits 3, 2 and 1 the evolution flags 0x10, 0x20 and 0x40.
  static int UnpackClassCode(int packed) {
    return ((packed >> 4) & 0x0F) | ((packed & 0x08) << 1) | ((packed & 0x04) << 3) | ((packed & 0x02) << 5);
  }
  // The low four bits.
  static int GetBaseClass(int classCode) { return classCode & 0x0F; }
  // Base classes 3, 4, 6 and 7 evolve in three stages (no first evolution).
  static bool IsThreeStageClass(int classCode) {
    const int base = GetBaseClass(classCode);
    return base == 3 || base == 4 || base == 6 || base == 7;
  }
  // Base classes 2, 5, 7, 8, 9, 12, 14.
  static bool IsAltAnimationClass(int classCode);
  // The class step 0..55: base class alone, 15..25 for a first evolution of
  // the classes that have one, 26 + base with the second, 41 + base with the
  // third. Base class 15 is step 0.
  static int GetClassStepIndex(int classCode);
  // The localised name of the code's class step.
  static std::string GetClassName(int classCode);
  // The global text id of that name.
  static int GetClassNameTextId(int classCode);
  // Base class + 15 × the evolution level (the flags set; for three-stage
  // classes 2 for 0x20 and 1 for 0x40).
  static int GetClassTableIndex(int classCode);
  // 1 base, 2 first evolution (0x10), 3 second (0x20), 4 third (0x40).
  static int GetEvolutionStage(int classCode);
  static bool HasSecondEvolution(int classCode) { return (classCode & 0x60) != 0; }
  static int HasEvolutionFlag10(int classCode) { return (classCode & 0x10) != 0 ? 1 : 0; }
  static int HasEvolutionFlag20(int classCode) { return (classCode & 0x20) != 0 ? 1 : 0; }
  static int HasEvolutionFlag40(int classCode) { return (classCode & 0x40) != 0 ? 1 : 0; }

  // 1 bow (kind 8), 2 crossbow (kind 9), else 0.
  static int GetRangedWeaponTypeOfItem(const assets::ITEM& item);
  // The same for the weapon model a character holds in its first hand.
  static int GetRangedWeaponTypeOfCharacter(const CHARACTER& character);
  // The same for the item in the hero's first hand slot.
  static int GetHeroRangedWeaponType();
  // 1 a bow with arrows (10) or the shared ammunition (75) in the second
  // hand, 2 a crossbow with bolts (11) or 75, else 0.
  static int GetHeroAmmunitionMatch();
  // The item of the model (model − 1304) has kind 14.
  static bool IsKind14Model(int model);
  // The hero's wing slot holds one of the listed wings.
  static bool HasListedWings();

  // The skill's damage D: for a master skill (use type 4) the learned
  // values of its chain plus the base damage of the chain's first skill,
  // else its own base damage.
  static int GetSkillDamage(int skill);
  // The hero's wizardry damage range with the skill: D and the hero's own
  // range, the set options' percent and the element and flat bonuses.
  static void GetSkillWizardryDamage(int skill, int& minimum, int& maximum);
  // The same without the hero's own range and the percent (pets, the tooltip).
  static void GetSkillBaseDamage(int skill, int& minimum, int& maximum);
  // The hero's curse damage range with the skill; only for base class 5.
  static void GetSkillCurseDamage(int skill, int& minimum, int& maximum);
};

}  // namespace qx::world
