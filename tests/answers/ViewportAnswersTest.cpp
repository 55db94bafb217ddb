/*
 * Builds viewport frames with the test writers, passes them through the game-packet dispatcher and
 * checks the characters, dropped items and guild marks they leave in the world's global state.
 * Calls that go out to other systems, such as effects, paths, gates and guild requests, are taken
 * by a recording population and checked as text lines. Each test starts from a fresh character
 * pool whose hero has key 7. Frames with skipped names, wrong counts and cut-off records check how
 * far the readers go, and the last test sends frames that are too short to be accepted.
 */
#include "answers/ViewportAnswers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"

namespace qx::network {
namespace viewport_answers_test {

using test::Bytes;
using world::CHARACTER;

// A frame starting with 0xC2 has a two-byte length, which moves the head from index 2 to index 3.
// The result is the dispatcher's own: 1 for a frame it took, 0 for a malformed one.
int Dispatch(const Bytes& frame) {
  const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
  return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

// Returns null when no character holds the key, which the tests use to show that a record created
// nothing or that a character has left.
CHARACTER* ByKey(int key) { return world::GetCharacter(world::FindCharacterIndex(key)); }

class ViewportAnswersTest : public test::FreshPool {
 protected:
  // The pool must be fresh before the hero is touched. The hero's key is set both globally and on
  // the character, so a record with key 7 finds the hero instead of taking a new slot. The enemy
  // guild index is reset because it is kept between calls and would otherwise leak from one test
  // into another.
  void SetUp() override {
    FreshPool::SetUp();
    world::GetMapManager().WorldActive = 0;
    world::ClearDroppedItems();
    ResetEnemyGuildMarkIndex();
    g_wHeroKey = 7;
    world::Hero->Key = 7;
    world::Hero->Object.Live = 1;
  }
  // The world number, the dropped items and the hero key are globals that outlive the fixture, so
  // they are put back before the pool is torn down.
  void TearDown() override {
    world::GetMapManager().WorldActive = -1;
    world::ClearDroppedItems();
    g_wHeroKey = 0;
    FreshPool::TearDown();
  }
  // Collects the outgoing calls as text lines, and its public fields set what it answers, such as
  // a rejected buff or the guild cache.
  test::RecordingWorldPopulation services_;
  test::RecordingNeighbours neighbours_;
};

TEST_F(ViewportAnswersTest, PlayerRecordsCreateFillAndRecreateKeepingGuildFields) {
  // The target differs from the position, so the character must start walking from 10,20 to 12,22.
  // Direction 3 becomes 90 degrees, and direction 5 becomes 180 in the monster test, which fits
  // (direction - 1) * 45.
  test::ViewportPlayer first{.key = 300, .isNew = false, .x = 10, .y = 20, .tx = 12, .ty = 22, .classByte = 3,
                             .name = "Ranger", .magicSpeed = 5, .attackSpeed = 9, .direction = 3, .pkLevel = 4,
                             .buffs = {7, 98}};
  ASSERT_EQ(Dispatch(test::MakePlayerViewport({first})), 1);
  CHARACTER* c = ByKey(300);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->Name, "Ranger");
  EXPECT_EQ(c->Object.Kind, 1);
  EXPECT_EQ(c->PKLevel, 4);
  EXPECT_EQ(c->PositionX, 10);
  EXPECT_EQ(c->TargetY, 22);
  EXPECT_FLOAT_EQ(c->Object.Angle[2], 90.0f);
  EXPECT_EQ(c->MagicSpeed, 5);
  EXPECT_EQ(c->AttackSpeed, 9);
  EXPECT_EQ(c->Movement, 1);  // walking towards its target
  EXPECT_TRUE(c->Object.Buffs.HasBuff(7));
  EXPECT_TRUE(c->Object.Buffs.HasBuff(98));
  EXPECT_TRUE(services_.Saw("path 10,20 -> 12,22"));
  EXPECT_TRUE(services_.Saw("effect 32002/2"));
  EXPECT_TRUE(services_.LinesStarting("timer").empty());  // not the hero
  EXPECT_TRUE(services_.Saw("siege costume 98"));
  EXPECT_TRUE(services_.Saw("auto-hunt rebound"));

  // The guild fields are set by hand, as no guild record is sent here. They have to survive the
  // second record for the same key, while the name is overwritten and the slot stays the same.
  c->GuildMarkIndex = 4;
  c->GuildStatus = 0x80;
  c->GuildRelationship = 2;
  const int slot = world::FindCharacterIndex(300);
  test::ViewportPlayer again = first;
  // Marked as new, the character is placed on its own cell rather than sent walking: cell 10 gives
  // (10 + 0.5) * 100 = 1050.
  again.isNew = true;
  again.name = "Renamed";
  again.buffs = {};
  ASSERT_EQ(Dispatch(test::MakePlayerViewport({again}, true)), 1);
  EXPECT_EQ(world::FindCharacterIndex(300), slot);
  c = ByKey(300);
  EXPECT_STREQ(c->Name, "Renamed");
  EXPECT_EQ(c->GuildMarkIndex, 4);
  EXPECT_EQ(c->GuildStatus, 0x80);
  EXPECT_EQ(c->GuildRelationship, 2);
  // A character that has just appeared stands on its cell, fading in.
  EXPECT_FLOAT_EQ(c->Object.Position[0], 1050.0f);
  EXPECT_FLOAT_EQ(c->Object.Alpha, 0.0f);
  EXPECT_TRUE(services_.Saw("effect 32142/0"));
}

TEST_F(ViewportAnswersTest, AppearanceWordsDressThePlayer) {
  // The writer's words land where the record reader takes them: the wing of
  // a custom item keeps its own model, a wing of the display table is drawn
  // as the other wing, an earring never shows and an empty slot stays empty.
  struct Case {
    int wing;       // item type in the wing slot, -1 for an empty word
    int wingModel;  // the part's model afterwards
    const char* what;
  };
  // Item types are group * 512 + index, and the usual model is the type plus 1304: 6327 becomes
  // 7631 for the custom wing, and the weapon type 1 becomes 1305. The second wing, 6566, is drawn
  // as 7452, which is 12 * 512 + 4 + 1304, the model of index 4 in the same group.
  const Case cases[] = {
      {12 * 512 + 183, 12 * 512 + 183 + 1304, "a custom spark wing"},
      {12 * 512 + 422, 7452, "a wing drawn as another wing's model"},
      {12 * 512 + 456, -1, "an earring in the wing slot"},
      {-1, -1, "an empty slot"},
  };
  // A new key for each case gives a new character, so a wing left by the case before cannot pass
  // for the result.
  uint16_t key = 310;
  for (const Case& c : cases) {
    test::ViewportPlayer record;
    record.key = key;
    record.x = record.tx = 10;
    record.y = record.ty = 20;
    record.name = "Dressed";
    if (c.wing >= 0) record.appearance[test::kWingAppearanceSlot] = test::AppearanceWord(c.wing);
    // The weapon is the same in each case and shows that an odd wing word does not disturb the
    // other slots.
    record.appearance[0] = test::AppearanceWord(0 * 512 + 1, 3);
    ASSERT_EQ(Dispatch(test::MakePlayerViewport({record})), 1) << c.what;
    const CHARACTER* made = ByKey(key);
    ASSERT_NE(made, nullptr) << c.what;
    EXPECT_EQ(made->Wing.Type, c.wingModel) << c.what;
    EXPECT_EQ(made->Weapon[0].Type, 1305) << c.what;
    EXPECT_EQ(made->Weapon[0].Level, 3) << c.what;
    ++key;
  }
}

TEST_F(ViewportAnswersTest, ANameWithTheWordCreatesNothingAndTheNextRecordIsRead) {
  // The word is matched anywhere in the name. The skipped record comes first, so the second is
  // read properly only if the reader still steps over the whole of the first.
  const test::ViewportPlayer skipped{.key = 301, .x = 1, .y = 1, .name = "xhalvorx"};
  const test::ViewportPlayer read{.key = 302, .x = 2, .y = 2, .name = "Plain"};
  ASSERT_EQ(Dispatch(test::MakePlayerViewport({skipped, read})), 1);
  EXPECT_EQ(ByKey(301), nullptr);
  ASSERT_NE(ByKey(302), nullptr);
  EXPECT_STREQ(ByKey(302)->Name, "Plain");
  // The match is case-sensitive: a capital letter is enough for the record to be kept. The zeros
  // pad the name to its ten bytes.
  EXPECT_FALSE(NameSkipsViewportRecord(reinterpret_cast<const uint8_t*>("Halvor\0\0\0\0")));
}

TEST_F(ViewportAnswersTest, RecordsPastTheFrameAndLongBuffListsAreCut) {
  // Twenty buff ids promised, sixteen used: the next record starts right after them.
  std::vector<uint8_t> sixteen;
  // The ids are 41 to 56, so finding buff 56 below proves that the sixteenth entry was still used.
  for (int i = 1; i <= 16; ++i) sixteen.push_back(static_cast<uint8_t>(i + 40));
  const test::ViewportMonster longList{.key = 400, .type = 2, .x = 5, .y = 5, .buffs = sixteen, .declaredBuffs = 20};
  const test::ViewportMonster next{.key = 401, .type = 3, .x = 6, .y = 6};
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({longList, next})), 1);
  ASSERT_NE(ByKey(400), nullptr);
  EXPECT_TRUE(ByKey(400)->Object.Buffs.HasBuff(56));
  ASSERT_NE(ByKey(401), nullptr);
  EXPECT_EQ(ByKey(401)->PositionX, 6);

  // A count of three over two records reads the two.
  const test::ViewportMonster a{.key = 410, .type = 2, .x = 1, .y = 1};
  const test::ViewportMonster b{.key = 411, .type = 2, .x = 2, .y = 2};
  // The last argument replaces the true count of two in the frame.
  Bytes frame = test::MakeMonsterViewport({a, b}, false, 3);
  ASSERT_EQ(Dispatch(frame), 1);
  EXPECT_NE(ByKey(410), nullptr);
  EXPECT_NE(ByKey(411), nullptr);

  // A record whose buff list runs past the frame is not read.
  const test::ViewportMonster cut{.key = 420, .type = 2, .x = 1, .y = 1, .buffs = {1, 2}, .declaredBuffs = 5};
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({cut})), 1);
  EXPECT_EQ(ByKey(420), nullptr);
}

TEST_F(ViewportAnswersTest, InTheMatchWorldsOnlyTheHerosBuffsAreRegistered) {
  // The world number must be set before the frames are dispatched, since it decides whose buffs
  // are registered.
  world::GetMapManager().WorldActive = 18;
  const test::ViewportPlayer hero{.key = 7, .x = 3, .y = 3, .name = "Hero", .buffs = {60}};
  const test::ViewportPlayer other{.key = 303, .x = 4, .y = 4, .name = "Other", .buffs = {60}};
  const test::ViewportMonster monster{.key = 430, .type = 2, .x = 5, .y = 5, .buffs = {60}};
  ASSERT_EQ(Dispatch(test::MakePlayerViewport({hero, other})), 1);
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({monster})), 1);
  // The record with key 7 updated the existing hero and made no second character.
  EXPECT_EQ(ByKey(7), world::Hero);
  EXPECT_TRUE(world::Hero->Object.Buffs.HasBuff(60));
  // The other player and the monster are created as usual; only their buff is left out.
  EXPECT_FALSE(ByKey(303)->Object.Buffs.HasBuff(60));
  EXPECT_FALSE(ByKey(430)->Object.Buffs.HasBuff(60));
}

TEST_F(ViewportAnswersTest, RejectedBuffIdsAreSkipped) {
  services_.rejectedBuff = 77;
  // The rejected id stands first, so buff 76 is registered only if the reader goes on after a
  // rejection. Effect 32119/2 must be missing as well, because a rejected buff must not show its
  // effect.
  const test::ViewportMonster monster{.key = 440, .type = 2, .x = 5, .y = 5, .buffs = {77, 76}};
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({monster})), 1);
  EXPECT_FALSE(ByKey(440)->Object.Buffs.HasBuff(77));
  EXPECT_TRUE(ByKey(440)->Object.Buffs.HasBuff(76));
  EXPECT_FALSE(services_.Saw("effect 32119/2"));
  EXPECT_TRUE(services_.Saw("effect 32119/1"));
}

TEST_F(ViewportAnswersTest, MonsterRecordsClearTheKeyMarkAndStoreTheirBytes) {
  // The mark and the count are raised together, as the record has to take both back: clearing the
  // mark lowers the count from 1 to 0.
  world::g_byCharacterKeyMark[450] = 1;
  world::g_iCharacterKeyMarkCount = 1;
  const test::ViewportMonster monster{.key = 450, .isNew = true, .type = 2, .subKind = 5, .flag = 1, .x = 8,
                                      .y = 9, .tx = 8, .ty = 9, .direction = 5};
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({monster}, true)), 1);
  EXPECT_EQ(world::g_byCharacterKeyMark[450], 0);
  EXPECT_EQ(world::g_iCharacterKeyMarkCount, 0);
  CHARACTER* c = ByKey(450);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Object.SubType2, 5);
  EXPECT_EQ(c->LookFlag, 1);
  EXPECT_EQ(c->ViewportFlag, 0x80) << "the new-key bit";
  EXPECT_FLOAT_EQ(c->Object.Angle[2], 180.0f);
  // Without isNew the flag stays 0, although the frame is built with the same second argument, so
  // the 0x80 comes from the record itself.
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({{.key = 451, .type = 2, .x = 8, .y = 9}}, true)), 1);
  ASSERT_NE(ByKey(451), nullptr);
  EXPECT_EQ(ByKey(451)->ViewportFlag, 0);
}

// Both gates have type 277 in world 30, and buff 13 alone makes the difference: without it the
// cells are blocked and the action is 0, with it they are opened and the action is 1.
TEST_F(ViewportAnswersTest, TheCastleGateBlocksItsCellsUnlessItHoldsTheOpenBuff) {
  world::GetMapManager().WorldActive = 30;
  const test::ViewportMonster shut{.key = 455, .type = 277, .x = 80, .y = 90};
  const test::ViewportMonster open{.key = 456, .type = 277, .x = 81, .y = 91, .buffs = {13}};
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({shut, open})), 1);
  EXPECT_TRUE(services_.Saw("gate blocked 80,90"));
  EXPECT_TRUE(services_.Saw("gate open 81,91"));
  EXPECT_EQ(ByKey(455)->Object.CurrentAction, 0);
  EXPECT_EQ(ByKey(456)->Object.CurrentAction, 1);
}

TEST_F(ViewportAnswersTest, SummonsAndFormsAreCreated) {
  // A summon carries a monster type and an owner's name, but the character gets the same object
  // kind, 1, as a player.
  const test::ViewportSummon summon{.key = 460, .isNew = true, .type = 2, .x = 4, .y = 4, .owner = "Owner"};
  ASSERT_EQ(Dispatch(test::MakeSummonViewport({summon})), 1);
  ASSERT_NE(ByKey(460), nullptr);
  EXPECT_EQ(ByKey(460)->Object.Kind, 1);
  EXPECT_TRUE(services_.Saw("effect 401/0"));

  const test::ViewportForm form{.key = 470, .x = 6, .y = 7, .tx = 6, .ty = 8, .form = 2, .name = "Shaped",
                                .classByte = 1, .buffs = {33}};
  // The name rule of the player records holds here too, and again the skipped record is sent first
  // to show that the next one is still found.
  const test::ViewportForm skipped{.key = 471, .x = 6, .y = 7, .form = 2, .name = "halvor"};
  ASSERT_EQ(Dispatch(test::MakeTransformViewport({skipped, form})), 1);
  EXPECT_EQ(ByKey(471), nullptr);
  ASSERT_NE(ByKey(470), nullptr);
  EXPECT_STREQ(ByKey(470)->Name, "Shaped");
  EXPECT_TRUE(ByKey(470)->Object.Buffs.HasBuff(33));
  EXPECT_TRUE(services_.Saw("siege costume 33"));
}

TEST_F(ViewportAnswersTest, LeavingCharactersLoseTheirBuffsThroughThePath) {
  const test::ViewportMonster a{.key = 480, .type = 2, .x = 1, .y = 1, .buffs = {7, 72}};
  const test::ViewportMonster b{.key = 481, .type = 2, .x = 2, .y = 2};
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({a, b})), 1);
  // An empty list is a valid frame and removes nobody.
  ASSERT_EQ(Dispatch(test::MakeDeleteCharacterViewport({})), 1);
  EXPECT_NE(ByKey(480), nullptr);

  // No character has key 999, and the removal of 480 is not held up by it. Buffs 7 and 72 must be
  // taken off one by one, because their effects, 32002/2 and 336/4, are removed on that path.
  ASSERT_EQ(Dispatch(test::MakeDeleteCharacterViewport({480, 999})), 1);
  EXPECT_EQ(ByKey(480), nullptr);
  EXPECT_NE(ByKey(481), nullptr);
  EXPECT_TRUE(services_.Saw("remove effect 32002/2"));
  EXPECT_TRUE(services_.Saw("remove effect 336/4"));
  EXPECT_TRUE(services_.Saw("forget shop 480"));
}

TEST_F(ViewportAnswersTest, DroppedItemsUseTheirKeysSlotAndNeverSlotZeroForLargeKeys) {
  // The top bit of the key is not part of the slot number: 0x8000 | 12 is stored as item 12. Cell
  // 3 puts it at (3 + 0.5) * 100 = 350.
  ASSERT_EQ(Dispatch(test::MakeItemViewport({{.key = 0, .x = 1, .y = 1, .itemBytes = {1, 0, 0}},
                                              {.key = 0x8000 | 12, .x = 3, .y = 4, .itemBytes = {2, 0, 0}}})),
            1);
  ASSERT_EQ(world::GetDroppedItem(0)->Object.Live, 1);
  const world::DroppedItem& twelve = *world::GetDroppedItem(12);
  EXPECT_EQ(twelve.Object.Live, 1);
  EXPECT_EQ(twelve.Key, 12);
  EXPECT_FLOAT_EQ(twelve.Object.Position[0], 350.0f);

  // Keeps the type in slot 0 so that a large key falling back to that slot would be noticed,
  // either by the changed type or by the item vanishing on deletion.
  const uint8_t slotZeroType = static_cast<uint8_t>(world::GetDroppedItem(0)->Item.Type);
  ASSERT_EQ(Dispatch(test::MakeItemViewport({{.key = 1000, .x = 9, .y = 9, .itemBytes = {9, 0, 0}}})), 1);
  ASSERT_EQ(Dispatch(test::MakeDeleteItemViewport({1000, 0x7FFF})), 1);
  EXPECT_EQ(world::GetDroppedItem(0)->Object.Live, 1);
  EXPECT_EQ(static_cast<uint8_t>(world::GetDroppedItem(0)->Item.Type), slotZeroType);

  ASSERT_EQ(Dispatch(test::MakeDeleteItemViewport({12}, 3)), 1);  // the count promises more keys than there are
  EXPECT_EQ(world::GetDroppedItem(12)->Object.Live, 0);
  // The two keys that the count promises but the frame lacks must not be read as key 0, which
  // would delete this item.
  EXPECT_EQ(world::GetDroppedItem(0)->Object.Live, 1);
}

TEST_F(ViewportAnswersTest, GuildRecordsFillTheCacheAndTheRelationMarks) {
  const test::ViewportMonster m{.key = 500, .type = 2, .x = 1, .y = 1};
  const test::ViewportPlayer p1{.key = 501, .x = 1, .y = 1, .name = "Mate"};
  const test::ViewportPlayer p2{.key = 502, .x = 2, .y = 2, .name = "Foe"};
  ASSERT_EQ(Dispatch(test::MakePlayerViewport({p1, p2})), 1);
  ASSERT_EQ(Dispatch(test::MakeMonsterViewport({m})), 1);
  // Guild 70 holds cache index 0, which is also the hero's guild. The next guild added gets index
  // 1, the number preset as the enemy's.
  services_.guilds = {70};
  services_.heroGuild = 0;
  services_.enemyName = "Rivals";
  services_.enemyIndex = 1;

  // Guild 80 is new: one information request, the next cache index. No war yet.
  ASSERT_EQ(Dispatch(test::MakeGuildViewport({{.number = 70, .status = 0x80, .type = 1, .relation = 3, .key = 501},
                                               {.number = 80, .status = 0, .key = 502},
                                               {.number = 90, .key = 9999}})),
            1);
  EXPECT_EQ(ByKey(501)->GuildMarkIndex, 0);
  EXPECT_EQ(ByKey(501)->GuildStatus, 0x80);
  EXPECT_EQ(ByKey(501)->GuildRelationship, 3);
  // Mark 1 goes to a character of the hero's own guild; the foe has mark 0 until the war is on.
  EXPECT_EQ(ByKey(501)->GuildRelationMark, 1);
  EXPECT_EQ(ByKey(502)->GuildMarkIndex, 1);
  EXPECT_EQ(ByKey(502)->GuildRelationMark, 0);
  EXPECT_EQ(services_.guilds, (std::vector<uint32_t>{70, 80}));
  EXPECT_TRUE(services_.Saw("guild info 80"));
  EXPECT_FALSE(services_.Saw("guild info 90"));

  services_.warOn = true;
  // Refreshing twice shows that the enemy's name is looked up once and its index reused. The foe's
  // mark turns from 0 to 2 without a new guild record.
  RefreshGuildRelationMarks();
  RefreshGuildRelationMarks();
  EXPECT_EQ(ByKey(502)->GuildRelationMark, 2);
  EXPECT_EQ(ByKey(501)->GuildRelationMark, 1);
  EXPECT_EQ(services_.nameLookUps, 1);  // the enemy's index is kept

  // A full cache gives index -1.
  services_.guildCapacity = 2;
  // Guilds 70 and 80 fill both places, so guild 95 finds none. The character also loses its
  // earlier mark 1, as it no longer counts as a guild mate.
  ASSERT_EQ(Dispatch(test::MakeGuildViewport({{.number = 95, .key = 501}})), 1);
  EXPECT_EQ(ByKey(501)->GuildMarkIndex, -1);
  EXPECT_EQ(ByKey(501)->GuildRelationMark, 0);
}

TEST_F(ViewportAnswersTest, FramesBelowTheHeadsMinimumAreMalformed) {
  for (const uint8_t head : {kPlayerViewportHead, kMonsterViewportHead, kSummonViewportHead, kItemViewportHead,
                             kDeleteItemViewportHead, kTransformViewportHead, kGuildViewportHead,
                             kPreviewViewportHead}) {
    // One data byte makes a four-byte frame, too short for any of these heads.
    const Bytes frame = test::MakeC1Frame(head, {0});
    EXPECT_EQ(Dispatch(frame), 0) << int{head};
  }
  // The delete head is tried with no data at all, since a list of no keys is accepted in the
  // leaving test.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(kDeleteCharacterViewportHead, {})), 0);
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    // Slot 0 is passed over because SetUp makes the hero live; a live character elsewhere would
    // mean that a refused frame had still been read.
    if (i != 0) {
      EXPECT_FALSE(world::GetCharacter(i)->IsLive()) << i;
    }
  }
}

}  // namespace viewport_answers_test
}  // namespace qx::network
