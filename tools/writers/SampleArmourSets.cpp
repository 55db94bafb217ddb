/*
 * Holds a fixed table of armour sets, built once on the first call and shared read-only by later
 * callers, and derives a piece's model file name from its kind and item index.
 */
#include "tools/writers/SampleArmourSets.h"

#include <cstdio>

namespace qx::test {

const std::vector<SampleArmourSet>& SampleArmourSets() {
  // Index 2 is the leather the sample hero wears (armour 8/2, boots 11/2).
  static const std::vector<SampleArmourSet> sets = {
      {301, "Guardião", "+5% HP  +10 Defesa", 2, 2, 5, 4, 0,
       {{0, "Elmo de Couro", 5}, {1, "Armadura de Couro", 12}, {2, "Calça de Couro", 8}, {3, "Luvas de Couro", 3},
        {4, "Botas de Couro", 4}}},
      {302, "Vento", "+3% Drop  +2% Dano Crítico", 5, 1, 4, 3, 0,
       {{1, "Armadura do Vento", 16}, {2, "Calça do Vento", 11}, {3, "Luvas do Vento", 5}}},
      {303, "Brasa", "+4% Zen", 8, 3, 3, 2, 1, {{0, "Elmo de Brasa", 9}, {4, "Botas de Brasa", 7}}},
  };
  return sets;
}

std::string SampleArmourModelFile(int kind, int index) {
  static const char* const kBases[5] = {"HelmMale", "ArmorMale", "PantMale", "GloveMale", "BootMale"};
  char file[32];
  // File numbers start at 1, so kind 4 with index 8 gives BootMale09.bmd. Kinds above 4 wrap
  // round; kind must not be negative.
  std::snprintf(file, sizeof file, "%s%02d.bmd", kBases[kind % 5], index + 1);
  return file;
}

}  // namespace qx::test
