// The inspector's preview NPC: made beside the camera point and selected,
// replaced by the next one, and removed through its own slot, so a server
// character that carries the same key stays; searches need two characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminPreviewSpawner.h"
#include "game/admin/AdminTarget.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"

namespace qx::game {
namespace {

// The spawner, the target, the camera and the character slots are all global, so they are cleared
// around each test. The hero gets key 1 to stay apart from the preview's key when live characters
// are counted.
class AdminPreviewSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAdminPreviewSpawner();
    ResetAdminTarget();
    ResetAdminFreeCamera();
    world::ClearCharacters(-1);
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    world::Hero->Key = 1;
    world::Hero->Object.Position[0] = 5050.0f;
    world::Hero->Object.Position[1] = 7050.0f;
  }
  void TearDown() override {
    // The target goes first, because clearing it is what removes the preview NPC through its
    // remembered slot.
    ClearAdminTarget();
    ResetAdminPreviewSpawner();
    world::ClearCharacters(-1);
    world::Hero = keptHero_;
  }
  static int LiveWithKey(int key) {
    int n = 0;
    for (int i = 0; i < world::kMaxCharacters; ++i) {
      const world::CHARACTER* c = world::GetCharacter(i);
      // A dead slot may still hold an old key, so the count needs Live as well.
      n += c != nullptr && c->Object.Live != 0 && c->Key == key ? 1 : 0;
    }
    return n;
  }
  world::CHARACTER* keptHero_ = nullptr;
  std::string hint_;
};

TEST_F(AdminPreviewSpawnerTest, ThePreviewNpcIsReplacedAndRemovedThroughItsOwnSlot) {
  SpawnAdminPreviewNpc(2, hint_);
  const int first = GetAdminPreviewSpawner().previewNpcSlot;
  // A failed spawn leaves -1, which must not reach the character lookup below.
  ASSERT_GE(first, 0) << hint_;
  EXPECT_EQ(GetAdminTarget().kind, 2);
  // The hero's x of 5050 is cell 50 at 100 units a cell, and two more make 52.
  EXPECT_EQ(world::GetCharacter(first)->PositionX, 52) << "two cells beside the hero";
  SpawnAdminPreviewNpc(3, hint_);  // the next one replaces the first
  EXPECT_EQ(LiveWithKey(kAdminPreviewNpcKey), 1);
  ClearAdminTarget();
  EXPECT_EQ(GetAdminPreviewSpawner().previewNpcSlot, -1);
  EXPECT_EQ(LiveWithKey(kAdminPreviewNpcKey), 0);
}

TEST_F(AdminPreviewSpawnerTest, AServerCharacterWithThePreviewKeyIsNeverTakenOverNorDeleted) {
  // A live character already holds the preview's key in slot 3, as one sent by the server might.
  world::CHARACTER* server = world::GetCharacter(3);
  server->Initialize();
  server->Object.Live = 1;
  server->Key = kAdminPreviewNpcKey;
  std::strcpy(server->Name, "Guarda");
  SpawnAdminPreviewNpc(2, hint_);
  // The spawn is refused instead of reusing the character found under that key, and the slot stays
  // -1.
  EXPECT_EQ(GetAdminPreviewSpawner().previewNpcSlot, -1);
  EXPECT_EQ(hint_, "N\xC3\xA3o foi poss\xC3\xADvel criar este NPC");
  SelectAdminCharacterTarget(*server);
  // Removal goes by the remembered slot and not by key. With the slot at -1, clearing this target
  // deletes nobody.
  ClearAdminTarget();
  EXPECT_EQ(server->Object.Live, 1) << "clearing the target leaves the server's character";
  EXPECT_STREQ(server->Name, "Guarda");
}

TEST_F(AdminPreviewSpawnerTest, SearchesNeedTwoCharacters) {
  AdminPreviewSpawner& s = GetAdminPreviewSpawner();
  s.searchKind = 1;
  s.searchText = "a";
  // One letter is below the minimum of two, so the rebuild leaves no rows.
  RebuildAdminSearchRows();
  EXPECT_TRUE(s.searchRows.empty());
  EXPECT_TRUE(HandleAdminInspectorAction("kind-item", hint_));
  EXPECT_EQ(s.searchKind, 0);
  EXPECT_TRUE(HandleAdminInspectorAction("sel:7", hint_));
  EXPECT_EQ(s.previewNpcSlot, -1) << "items spawn no NPC";
  EXPECT_TRUE(HandleAdminInspectorAction("cap-clear", hint_));
  // The return value tells whether the action is known, so an unknown name with a familiar prefix
  // is still refused.
  EXPECT_FALSE(HandleAdminInspectorAction("cap-none", hint_));
}

}  // namespace
}  // namespace qx::game
