// The hero's operator rights the name plates read: the game master's figure
// of a player, the operator buff or an operator's control code.
#include <gtest/gtest.h>

#include "game/OverheadNeighbourRegistration.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace {

// Each row changes one input against the plain player. The figure counts only when kind 1, the
// player model and sub-type 312 come together, so two rows break one of the three. Code 0x17 sets
// bits 0x10, 0x04, 0x02 and 0x01, leaving out the two that give rights.
TEST(HeroOperatorRightsTest, TheFigureTheBuffOrTheControlCodeMakeAnOperator) {
  struct Case {
    const char* name;
    int kind, type, subType, buff;
    uint8_t ctlCode;
    bool operatorRights;
  } cases[] = {
      {"a plain player", 1, world::MODEL_PLAYER, 0, 0, 0, false},
      {"the game master's figure", 1, world::MODEL_PLAYER, 312, 0, 0, true},
      {"that sub-type on another model", 1, 300, 312, 0, 0, false},
      {"that sub-type on a monster", 2, world::MODEL_PLAYER, 312, 0, 0, false},
      {"the operator buff", 1, world::MODEL_PLAYER, 0, 28, 0, true},
      {"another buff", 1, world::MODEL_PLAYER, 0, 27, 0, false},
      {"control code bit 0x20", 1, world::MODEL_PLAYER, 0, 0, 0x20, true},
      {"control code bit 0x08", 1, world::MODEL_PLAYER, 0, 0, 0x08, true},
      {"other control code bits", 1, world::MODEL_PLAYER, 0, 0, 0x17, false},
  };
  world::CHARACTER& hero = *world::GetCharacter(31);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // All rows share one record, so each starts from a cleared one; otherwise buff 28 would still
    // be there when the row with buff 27 expects no rights.
    hero.Initialize();
    hero.Object.Initialize();
    hero.Object.Buffs.ClearBuffs();
    hero.Object.Kind = static_cast<uint8_t>(k.kind);
    hero.Object.Type = k.type;
    hero.Object.SubType = k.subType;
    // Zero in the table means no buff, so nothing is registered.
    if (k.buff != 0) hero.Object.Buffs.RegisterBuff(k.buff);
    hero.CtlCode = k.ctlCode;
    EXPECT_EQ(HeroHasOperatorRights(hero), k.operatorRights);
  }
  hero.Initialize();
  hero.Object.Initialize();
  hero.Object.Buffs.ClearBuffs();
}

}  // namespace
}  // namespace qx::game
