/*
 * Checks the character pool: lookups by index, by key and by monster index, an action given to all
 * players, and the lifetime of the records. Other code keeps raw pointers such as Hero into the
 * pool, so records must hold their address until Release.
 */
#include "world/CharacterPool.h"

#include <gtest/gtest.h>

#include "assets/PartCarrier.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace character_pool_test {

class CharacterPoolTest : public test::FreshPool {};

TEST_F(CharacterPoolTest, IndexLookups) {
  // Valid indexes run from 0 to 399; both neighbours of that range give null and not a wrapped
  // record.
  EXPECT_EQ(GetCharacter(400), nullptr);
  EXPECT_EQ(GetCharacter(-1), nullptr);
  EXPECT_EQ(GetCharacterIndex(GetCharacter(399)), 399);
  EXPECT_EQ(GetCharacterIndex(Hero), 0);
  EXPECT_EQ(GetCharacter(GetCharacterIndex(Hero)), Hero);
  // The spare character comes from the pool object but has no index, just like a record built
  // outside.
  EXPECT_EQ(GetCharacterIndex(CGMCharacter::GetInstance().GetSpareCharacter()), kNoCharacter);
  CHARACTER outside;
  EXPECT_EQ(GetCharacterIndex(&outside), kNoCharacter);
}

TEST_F(CharacterPoolTest, KeyLookupsSkipFreeSlotsAndPickFirstOrLast) {
  GetCharacter(5)->Key = 33;
  EXPECT_EQ(FindCharacterIndex(33), kNoCharacter) << "the slot holds the key but is not live";
  for (int i : {7, 9}) {
    GetCharacter(i)->Object.Live = 1;
    GetCharacter(i)->Key = 33;
    GetCharacter(i)->OverheadParts().PartKind = 6;
  }
  EXPECT_EQ(FindCharacterIndex(33), 7);
  // Returns the last match where the plain lookup returns the first, and PartKind is cleared on
  // both records, so the search must not stop at slot 7.
  EXPECT_EQ(FindCharacterIndexClearingFlag(33), 9);
  EXPECT_EQ(GetCharacter(7)->OverheadParts().PartKind, 0);
  EXPECT_EQ(GetCharacter(9)->OverheadParts().PartKind, 0);
  GetCharacter(7)->MonsterIndex = 44;
  EXPECT_EQ(FindCharacterIndexByMonsterIndex(44), 7);
  EXPECT_EQ(FindCharacterIndexByMonsterIndex(45), kNoCharacter);
}

TEST_F(CharacterPoolTest, AllPlayersTakeTheActionFacingSouth) {
  test::ScopedModel player(MODEL_PLAYER, 240, 2);
  CHARACTER* p = GetCharacter(3);
  p->Object.Live = 1;
  p->Object.Type = MODEL_PLAYER;
  CHARACTER* m = GetCharacter(4);
  m->Object.Live = 1;
  m->Object.Type = 800;
  SetAllPlayersAction(228);
  EXPECT_EQ(p->Object.CurrentAction, 228);
  EXPECT_FLOAT_EQ(p->Object.Angle[2], 180.0f);
  EXPECT_EQ(m->Object.CurrentAction, 0);
}

TEST_F(CharacterPoolTest, RecordsStayWhereTheyAreUntilRelease) {
  CHARACTER* first = GetCharacter(0);
  for (int i = 0; i < 10; ++i) GetCharacter(i)->Object.Live = 1;
  EXPECT_EQ(GetCharacter(0), first);
  CGMCharacter::Release();
  // Release ends the records, so the old pointer is dropped before anything can use it.
  Hero = nullptr;
  EXPECT_NE(GetCharacter(0), nullptr) << "the next use builds a fresh pool";
  EXPECT_EQ(GetCharacter(0)->Object.Live, 0);
}

}  // namespace character_pool_test
}  // namespace qx::world
