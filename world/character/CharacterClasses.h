// What the character code asks of the class rules: base class, evolution
// stage, table index and the class sets that animate or shoot differently.
// The class tables of the game systems replace the arithmetic here.
#pragma once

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
  // 1 base, 2 first evolution (0x10), 3 second (0x20), 4 third (0x40).
  static int GetEvolutionStage(int classCode);
  // The evolution step 0..3.
  static int GetClassStepIndex(int classCode) { return GetEvolutionStage(classCode) - 1; }
  // Index into the per-class model blocks: 15 classes per evolution step.
  static int GetClassTableIndex(int classCode) { return 15 * GetClassStepIndex(classCode) + GetBaseClass(classCode); }
  static bool HasSecondEvolution(int classCode) { return (classCode & 0x60) != 0; }
  // Base classes 3, 4, 6 and 7 evolve in three stages (no step-2 part models).
  static bool IsThreeStageClass(int baseClass) {
    return baseClass == 3 || baseClass == 4 || baseClass == 6 || baseClass == 7;
  }
  // Base classes 2, 5, 7, 8, 9, 12, 14.
  static bool IsAltAnimationClass(int classCode);
  // 1 bow, 2 crossbow (kind 8 or 9 in the right hand), else 0.
  static int GetRangedWeaponTypeOfCharacter(const CHARACTER& character);
};

}  // namespace qx::world
