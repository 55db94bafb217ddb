// The armour sets of the sample folder that the demo server's item
// collections are made of: three sets of pieces (helm, armour, pants, gloves,
// boots) that the sample's item table names, its tooltip table describes and
// its player folder holds a model for, drawn in the colours of one of the
// sample's classes, as the bag's items are.
#pragma once

#include <string>
#include <vector>

namespace qx::test {

struct SampleArmourPiece {
  int kind = 0;  // 0 helm, 1 armour, 2 pants, 3 gloves, 4 boots: item group 7 + kind
  std::string name;
  int defense = 0;
  int Type(int index) const { return (7 + kind) * 512 + index; }
};

struct SampleArmourSet {
  int id = 0;  // the collection's id
  std::string name;
  std::string bonus;  // lines separated by two spaces
  int index = 0;      // the pieces' item index
  int lookClass = 0;  // the sample class whose colours the pieces' models wear
  int level = 0;      // the level each piece must have
  int registered = 0; // the pieces the demo hero has registered, in order
  int bonusActive = 0;
  std::vector<SampleArmourPiece> pieces;
};

const std::vector<SampleArmourSet>& SampleArmourSets();
// The model file of a piece under Data/Player/ ("HelmMale03.bmd" for index 2).
std::string SampleArmourModelFile(int kind, int index);

}  // namespace qx::test
