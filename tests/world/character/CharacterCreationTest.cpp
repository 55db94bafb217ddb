/*
 * Checks how characters are created, set up, named and deleted by reading the fields that the
 * creation functions leave behind. CreateCharacter takes the live record with the same key, else
 * the first free slot, else the spare record, while CreateCharacterTarget diverts it to a record
 * outside the pool. SetupCharacter is also run directly on local records for boxes, weapon bones,
 * safe zone and class. Bone links, cloth and overhead parts must be released when a record is
 * reused or deleted, so tests hand them out first and look for them afterwards. Recording objects
 * supply ground, names and scene, and count removals.
 */
#include "world/character/CharacterCreation.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "assets/AttachedParts.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/character/RecordingSpawner.h"
#include "world/PhysicsCloth.h"
#include "world/TerrainFiles.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace character_creation_test {

class CharacterCreationTest : public test::FreshPool {
 protected:
  // Gives the character a bone link, an own cloth array, body-part cloth and both part objects.
  static void GiveBelongings(CHARACTER& c) {
    // The link is counted in BoneLinkRegistry, so wiping the record alone would leave it behind.
    AddBoneLink(&c, "Left_Hand", 1);
    c.Object.m_pCloth = std::make_unique<CPhysicsCloth[]>(2);
    c.Object.m_byNumCloth = 2;
    c.BodyPart[2].m_pCloth[0] = std::make_unique<CPhysicsCloth>();
    c.BodyPart[2].m_byNumCloth = 1;
    c.OverheadParts().Primary = std::make_unique<assets::CSParts>(467, 20, true, 0, 0, 0, 0, 0, 0);
    c.OverheadParts().PartKind = 5;
    c.OverheadParts().Second = assets::MakeSecondPart(&c.Object);
  }
  // Expects the whole registry to be empty, so it fits tests in which no other character holds a
  // link.
  static void ExpectReleased(const CHARACTER& c) {
    EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 0u);
    EXPECT_EQ(c.Object.m_pCloth, nullptr);
    EXPECT_EQ(c.Object.m_byNumCloth, 0);
    EXPECT_EQ(c.BodyPart[2].m_pCloth[0], nullptr);
    EXPECT_EQ(c.OverheadParts().Primary, nullptr);
    EXPECT_EQ(c.OverheadParts().Second, nullptr);
    EXPECT_EQ(c.OverheadParts().PartKind, 0);
  }

  // The last number is the bone count: a character of type 800 gets 50 bone buffers.
  test::ScopedModel monster_{800, 8, 50};
  test::RecordingNeighbours neighbours_;
  test::RecordingGround ground_;
};

TEST_F(CharacterCreationTest, FirstFreeSlotTakesTheKey) {
  // Marked live by hand, which makes slot 1 the first free one.
  GetCharacter(0)->Object.Live = 1;
  neighbours_.frameCounter = 42;
  ground_.height = 12.5f;
  CHARACTER* c = CreateCharacter(0x1234, 800, 10, 20, 90.0f);
  EXPECT_EQ(GetCharacterIndex(c), 1);
  EXPECT_EQ(c->Key, 0x1234);
  EXPECT_EQ(c->Object.Live, 1);
  EXPECT_EQ(c->Object.CurrentAction, 0) << "only the player model starts in action 1";
  // A cell is 100 units wide and the character stands in its middle: 10 × 100 + 50 = 1050 and 20 ×
  // 100 + 50 = 2050. The height comes from the ground.
  EXPECT_FLOAT_EQ(c->Object.Position[0], 1050.0f);
  EXPECT_FLOAT_EQ(c->Object.Position[1], 2050.0f);
  EXPECT_FLOAT_EQ(c->Object.Position[2], 12.5f);
  EXPECT_FLOAT_EQ(c->Object.Angle[2], 90.0f);
  EXPECT_EQ(c->Object.SpawnFrame, 42u);
  EXPECT_EQ(c->Object.BoneBufferCount(), 50);
  EXPECT_EQ(c->PKLevel, 3);
  EXPECT_EQ(c->GuildStatus, 255);
  EXPECT_DOUBLE_EQ(c->DeleteCountdown.current, -128.0);
  EXPECT_EQ(c->Helper.Type, -1);
  EXPECT_EQ(FindCharacterIndex(0x1234), 1);
}

TEST_F(CharacterCreationTest, RecreatingALiveKeyKeepsTheSlotAndReleasesBelongingsFirst) {
  CHARACTER* first = CreateCharacter(77, 800, 1, 1, 0.0f);
  first->Object.Buffs.RegisterBuff(26);
  first->GsValue = 5;
  GiveBelongings(*first);
  // The live key is found before a free slot is taken, so key 77 gets no second record. The record
  // starts afresh: buff 26 and GsValue are gone and the new position holds.
  CHARACTER* again = CreateCharacter(77, 800, 3, 3, 0.0f);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Key, 77);
  EXPECT_FALSE(again->Object.Buffs.HasBuff(26));
  EXPECT_EQ(again->GsValue, 0);
  EXPECT_EQ(again->PositionX, 3);
  ExpectReleased(*again);
}

TEST_F(CharacterCreationTest, FullPoolHandsOutTheSpareRecordOnceLoggedAndCleaned) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  // The keys run from 0 to kMaxCharacters - 1. Key 5000 has to lie outside them, or the later call
  // would reuse that key's slot instead of finding the pool full.
  for (int i = 0; i < kMaxCharacters; ++i) CreateCharacter(i, 800, 1, 1, 0.0f);
  CHARACTER* spare = CGMCharacter::GetInstance().GetSpareCharacter();
  GiveBelongings(*spare);
  CHARACTER* c = CreateCharacter(5000, 800, 1, 1, 0.0f);
  EXPECT_EQ(c, spare);
  // The spare record is not part of the key lookup, so a caller can reach it through the returned
  // pointer but not by its key.
  EXPECT_EQ(FindCharacterIndex(5000), kNoCharacter);
  ExpectReleased(*spare);
  // Closed before reading, so that the file holds everything logged.
  ClientLogClose();
  const std::string log = folder.ReadText("QxError.log");
  EXPECT_NE(log.find("[Character] pool full: key 5000 type 800 takes the spare record"), std::string::npos) << log;
}

TEST_F(CharacterCreationTest, CreationTargetTakesThePreviewRecord) {
  CHARACTER preview;
  CreateCharacterTarget = &preview;
  CHARACTER* c = CreateCharacter(9, 800, 2, 2, 0.0f);
  // The target is global and would divert later creations too, so it is cleared before the local
  // record goes out of scope.
  CreateCharacterTarget = nullptr;
  EXPECT_EQ(c, &preview);
  EXPECT_EQ(preview.Key, 9);
  EXPECT_EQ(FindCharacterIndex(9), kNoCharacter);
}

struct BoxCase {
  int type;
  float min[3];
  float max[3];
};

TEST_F(CharacterCreationTest, BoundingBoxesByType) {
  const BoxCase cases[] = {
      {1266, {-160, -60, -20}, {10, 80, 50}},  {1273, {-160, -60, -20}, {10, 80, 50}},
      {1274, {-60, -60, 0}, {50, 50, 150}},    {935, {-100, -100, 50}, {100, 100, 150}},
      {MODEL_PLAYER, {-60, -60, 0}, {40, 40, 120}}, {797, {-60, -60, 0}, {50, 50, 80}},
  };
  // One record serves all rows, so setup has to overwrite the box of the previous type. 1273 and
  // 1274 are neighbours with different boxes, which pins the edge between them.
  CHARACTER c;
  for (const BoxCase& k : cases) {
    SetupCharacter(c, k.type, 0, 0, 0.0f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(c.Object.BoundingBoxMin[i], k.min[i]) << k.type;
      EXPECT_FLOAT_EQ(c.Object.BoundingBoxMax[i], k.max[i]) << k.type;
    }
  }
}

TEST_F(CharacterCreationTest, WeaponLinkBonesByTypeAndHooks) {
  CHARACTER c;
  // 99 is a mark that shows whether setup writes the second bone: type 818 leaves it, while type
  // 813 replaces it.
  c.Weapon[1].LinkBone = 99;
  SetupCharacter(c, 818, 0, 0, 0.0f);
  EXPECT_EQ(c.Weapon[0].LinkBone, 23);
  EXPECT_EQ(c.Weapon[1].LinkBone, 99) << "type 818 sets only the right bone";
  SetupCharacter(c, 813, 0, 0, 0.0f);
  EXPECT_EQ(c.Weapon[0].LinkBone, 52);
  EXPECT_EQ(c.Weapon[1].LinkBone, 65);
  // The hook answers for this one type: 950 takes bone 7 from it, while its neighbour 951 gets 33
  // and 42.
  neighbours_.boneHookType = 950;
  SetupCharacter(c, 950, 0, 0, 0.0f);
  EXPECT_EQ(c.Weapon[0].LinkBone, 7);
  SetupCharacter(c, 951, 0, 0, 0.0f);
  EXPECT_EQ(c.Weapon[0].LinkBone, 33);
  EXPECT_EQ(c.Weapon[1].LinkBone, 42);
}

TEST_F(CharacterCreationTest, SafeZoneAndFaceClass) {
  ground_.safeCells = {{4, 5}};
  CHARACTER c;
  c.Class = 3;
  SetupCharacter(c, 280, 4, 5, 0.0f);
  EXPECT_EQ(c.SafeZone, 1);
  EXPECT_EQ(c.Class, 3) << "face models keep the class";
  // The record still holds safe zone 1 and class 3 from the setup before, so both zeros have to be
  // written by this call.
  SetupCharacter(c, 800, 4, 6, 0.0f);
  EXPECT_EQ(c.SafeZone, 0);
  EXPECT_EQ(c.Class, 0);
}

// With no ground registered, the safe zone is what the loaded attribute file says of the cell.
TEST_F(CharacterCreationTest, WithoutARegisteredGroundTheSafeZoneIsTheLoadedAttributeFiles) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  testing::ResetTerrainState(5);
  test::TerrainAttributeSpec spec;
  spec.mapNumber = 1;
  spec.cells = test::CheckedAttributeCells(0);
  // Both cells carry 0x04, so the answer has to come from the safe zone bit and not from the cell
  // being nonzero.
  spec.cells[GetTerrainIndexWrapped(130, 121)] = kTerrainSafeZone | 0x04;
  spec.cells[GetTerrainIndexWrapped(131, 121)] = 0x04;
  folder.WriteFile("Data/World1/EncTerrain1.att", test::WrapTerrainPayload("ATT", 1, test::TerrainAttributePayload(spec)));
  client::data::ClearPathCache();
  ASSERT_EQ(LoadTerrainAttribute("Data\\World1\\EncTerrain1.att"), 1) << folder.ReadText("QxError.log");
  // Removes the fixture's ground, which would otherwise answer in place of the loaded file.
  SetCharacterGround(nullptr);

  // Coordinates wrap at 256 in both directions: 386 becomes 130 and -135 becomes 121, which is the
  // safe cell again.
  const struct {
    int x, y;
    uint8_t safeZone;
  } cells[] = {{130, 121, 1}, {131, 121, 0}, {130, 120, 0}, {130 + 256, 121 - 256, 1}};
  for (const auto& cell : cells) {
    CHARACTER c;
    SetupCharacter(c, 800, cell.x, cell.y, 0.0f);
    EXPECT_EQ(c.SafeZone, cell.safeZone) << cell.x << "," << cell.y;
  }
  // The loaded cells are global state, so they are reset before the next test.
  testing::ResetTerrainState(0);
  ClientLogClose();
}

TEST_F(CharacterCreationTest, DeleteCharacterFreesOnlyTheFirstMatchAndClearsItsMark) {
  CHARACTER* c = CreateCharacter(0x8005, 800, 1, 1, 0.0f);
  c->Object.Kind = 2;
  // Marks are indexed by the key without its top bit, so key 0x8005 uses entry 5. Deleting the
  // character has to clear the entry and lower the count with it.
  g_byCharacterKeyMark[0x0005] = 1;
  g_iCharacterKeyMarkCount = 1;
  // Serves as a non-null pointer and is no real pet; the test counts the removal request that it
  // causes.
  c->DarkSpirit = reinterpret_cast<CSPetDarkSpirit*>(c);
  GiveBelongings(*c);
  DeleteCharacter(0x1234);
  EXPECT_EQ(c->Object.Live, 1) << "unknown key";
  DeleteCharacter(0x8005);
  EXPECT_EQ(c->Object.Live, 0);
  EXPECT_EQ(g_byCharacterKeyMark[5], 0);
  EXPECT_EQ(g_iCharacterKeyMarkCount, 0);
  EXPECT_EQ(neighbours_.followerRemovals, 1);
  EXPECT_EQ(neighbours_.companionRemovals, 1);
  ExpectReleased(*c);
}

TEST_F(CharacterCreationTest, ClearCharactersKeepsOneKeyButReleasesEveryonesBelongings) {
  CHARACTER* hero = CreateCharacter(10, 800, 1, 1, 0.0f);
  CHARACTER* other = CreateCharacter(11, 800, 1, 1, 0.0f);
  GiveBelongings(*hero);
  hero->DarkSpirit = reinterpret_cast<CSPetDarkSpirit*>(hero);
  ClearCharacters(10);
  // ExpectReleased does not fit here, because the kept character's link leaves the registry at 1.
  // Being kept saves the slot and the links, but not the cloth, the parts or the companion.
  EXPECT_EQ(hero->Object.Live, 1);
  EXPECT_EQ(other->Object.Live, 0);
  EXPECT_EQ(hero->DarkSpirit, nullptr);
  EXPECT_EQ(hero->Object.m_pCloth, nullptr);
  EXPECT_EQ(hero->BodyPart[2].m_pCloth[0], nullptr);
  EXPECT_EQ(hero->OverheadParts().Primary, nullptr);
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 1u) << "the kept character keeps its links";
}

TEST_F(CharacterCreationTest, RemovingABareObjectFreesItsCloth) {
  OBJECT o;
  o.Live = 1;
  o.m_pCloth = std::make_unique<CPhysicsCloth[]>(1);
  o.m_byNumCloth = 1;
  // With a null character the work on the object still runs: it is no longer live, its cloth is
  // freed and its followers are asked to go.
  DeleteCharacterRecord(nullptr, &o);
  EXPECT_EQ(o.Live, 0);
  EXPECT_EQ(o.m_pCloth, nullptr);
  EXPECT_EQ(neighbours_.followerRemovals, 1);
}

TEST_F(CharacterCreationTest, DeleteClothOfOnePart) {
  _PART_t part;
  part.m_pCloth[0] = std::make_unique<CPhysicsCloth>();
  part.m_pCloth[1] = std::make_unique<CPhysicsCloth>();
  // The count decides whether anything is deleted: at 0 the cloth stays although both pointers are
  // set.
  part.m_byNumCloth = 0;
  DeleteCloth(nullptr, nullptr, &part);
  EXPECT_NE(part.m_pCloth[0], nullptr) << "a part without a cloth count keeps its cloth";
  part.m_byNumCloth = 2;
  DeleteCloth(nullptr, nullptr, &part);
  EXPECT_EQ(part.m_pCloth[0], nullptr);
  EXPECT_EQ(part.m_pCloth[1], nullptr);
  // The part keeps its count of 2 after the deletion, whereas the object of a deleted character
  // ends with a count of 0.
  EXPECT_EQ(part.m_byNumCloth, 2);
}

struct NameCase {
  const char* name;
  int number;
  const char* expected;
};

// The name is treated as plain text and not as a format string: the first %d becomes the number,
// while a second %d or a %s stays as written.
TEST(SummonNameTest, NumberReplacesThePlaceholderLiterally) {
  const NameCase cases[] = {
      {"Spirit %d", 3, "Spirit 3"},
      {"Plain", 7, "Plain"},
      {"%s of %d", 2, "%s of 2"},
      {"%d and %d", 4, "4 and %d"},
      {"Very long summon name that fills the field %d", 12345, "Very long summon name that fills"},
  };
  for (const NameCase& c : cases) {
    // 33 bytes hold 32 characters and the closing zero, so the long name is cut right after
    // "fills", whose last letter is the 32nd. The x filling leaves no zero in the buffer, so the
    // function has to write its own.
    char out[33];
    std::memset(out, 'x', sizeof out);
    FormatSummonName(c.name, c.number, out, sizeof out);
    EXPECT_STREQ(out, c.expected) << c.name;
  }
}

TEST_F(CharacterCreationTest, NamedSummonTakesItsNumberAndJoints) {
  test::RecordingSpawner spawner;
  neighbours_.monsterName = "Guardian %d";
  // The first argument is the number that replaces %d in the name. Type 158 with a true last
  // argument also gets four joints, which the spawner counts.
  CHARACTER* c = CreateNamedSummon(3, 40, 158, 5, 5, true);
  EXPECT_STREQ(c->Name, "Guardian 3");
  EXPECT_EQ(c->LookVariant, 7);
  EXPECT_EQ(c->Object.SubType, 1);
  EXPECT_EQ(spawner.Count("joint", 32135), 4);
  neighbours_.monsterName = "Guardian";
  // The name has no placeholder this time, so the number 4 is dropped and not appended.
  c = CreateNamedSummon(4, 41, 152, 5, 5, false);
  EXPECT_STREQ(c->Name, "Guardian");
}

TEST_F(CharacterCreationTest, SelectionCharacterWearsDefaultsOrTheShowcase) {
  test::ScopedModel player(MODEL_PLAYER, 300, 2);
  // The position is in world units, not cells, so 150 stays 150. Class 3 appears as the + 3 on the
  // default body models.
  CHARACTER* c = CreateSelectCharacter(2, 3, 1, 150.0f, 250.0f, 45.0f);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Key, 2);
  EXPECT_FLOAT_EQ(c->Object.Position[0], 150.0f);
  EXPECT_FLOAT_EQ(c->Object.Light[0], 0.3f);
  EXPECT_EQ(c->BodyPart[1].Type, MODEL_BODY_HELM + 3);
  EXPECT_EQ(c->BodyPart[5].Type, MODEL_BODY_BOOTS + 3);
  EXPECT_EQ(c->Weapon[0].Type, -1);
  // In scene 2 with showcase 0 a fixed outfit takes the place of the class defaults, including a
  // weapon, which the default look lacks.
  neighbours_.scene = 2;
  neighbours_.showcase = 0;
  c = CreateSelectCharacter(1, 0, 0, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(c->BodyPart[2].Type, 5428);
  EXPECT_EQ(c->BodyPart[2].Level, 7);
  EXPECT_EQ(c->Weapon[0].Type, 2342);
  EXPECT_EQ(c->Weapon[0].Level, 13);
  EXPECT_EQ(c->Helper.Type, 7964);
  // An index that is too high gives null instead of a spare record, so callers have to check the
  // result.
  EXPECT_EQ(CreateSelectCharacter(400, 0, 0, 0.0f, 0.0f, 0.0f), nullptr);
}

}  // namespace character_creation_test
}  // namespace qx::world
