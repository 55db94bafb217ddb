// The item effect and equipment answers over the real character pool and
// hero record, with recording services.
#include "answers/ItemEffectAnswers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ItemRequests.h"
#include "tests/answers/RecordingItemWindows.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/answers/WorldEntryFixture.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterModelIds.h"

namespace qx::network {
namespace item_effect_answers_test {

using test::Bytes;
using test::MakeItemBytes;

// Feeds built answer frames to the packet dispatcher and checks what they leave in the character
// pool, the hero record, the signature table and the recorded window calls. Dispatch reads the
// head from byte 2, so it fits frames with a one-byte size field. Equipment answers find their
// character by key, while the effect, statistic and repair answers write to hero_. The recorder
// keeps its lines in call order until they are cleared, so a test has to take them before the next
// answer; ChangeLines does that for equipment changes. The use wait starts at 10, which separates
// answers that end it from answers that leave it alone.
int Dispatch(const Bytes& frame) {
  return DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
}

// The key of the character at pool index 5. Answers carry it to say whom they change; 999 is used
// below as a key that nobody has.
constexpr uint16_t kKey = 321;

class ItemEffectAnswersTest : public test::FreshPool {
 protected:
  // The base SetUp comes first, since the lines after it take Hero and entry 5 from the pool.
  void SetUp() override {
    FreshPool::SetUp();
    hero_.Init();
    assets::CharacterAttr = &hero_;
    test::StandHeroInWorld(*world::Hero, 7);
    character_ = world::GetCharacter(5);
    character_->Object.Live = 1;
    character_->Object.Type = world::MODEL_PLAYER;
    character_->Key = kKey;
    character_->Class = 0x12;  // base class 2, first evolution: class table index 17
    // Only 379 is a format; the other texts spell out their own number, so a message shows which
    // ones were combined. Texts 167 and 1903 with the amount 5 give "text167 +5 (text1903)".
    for (int n : {167, 168, 1412, 1903, 379, 378, 1906})
      text::SetGlobalText(n, n == 379 ? "%s +%d (%s)" : "text" + std::to_string(n));
    g_iUseItemWait = 10;
  }
  // The hero key, the texts and the wait are globals and would carry over into the next test.
  // CharacterAttr points at hero_, which ends with the fixture.
  void TearDown() override {
    g_wHeroKey = 0;
    text::ClearGlobalTexts();
    g_iUseItemWait = 0;
    assets::CharacterAttr = nullptr;
    FreshPool::TearDown();
  }
  // The lines of one answer, without the two that every equipment change ends with.
  std::vector<std::string> ChangeLines() {
    std::vector<std::string> lines = windows_.lines;
    // The size is tested first because lines.size() - 2 is unsigned and would wrap around for
    // fewer than two lines.
    if (lines.size() >= 2 && lines[lines.size() - 2] == "EventWorldDress" && lines.back() == "RefreshParts")
      lines.resize(lines.size() - 2);
    else
      ADD_FAILURE() << "every change ends with the event-world dress and the part refresh";
    // Clears after a failed check as well, so one wrong change does not spoil the lines of the
    // next.
    windows_.Clear();
    return lines;
  }

  assets::CharacterAttribute hero_;
  testing::RecordingItemWindows windows_;
  world::CHARACTER* character_ = nullptr;
};

TEST_F(ItemEffectAnswersTest, EquipmentChangesDressTheirSlot) {
  // Of the option byte 0x41 only 0x01 reaches the excellent option; the bit 0x40 is not kept
  // there.
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 0, MakeItemBytes(0 * 512 + 5, 0x07, 0, 0x41))), 1);
  EXPECT_EQ(character_->Weapon[0].Type, world::MODEL_ITEM + 5);
  EXPECT_EQ(character_->Weapon[0].Level, 15) << "step 7 is level 15";
  EXPECT_EQ(character_->Weapon[0].ExcellentOption, 0x01);
  EXPECT_TRUE(ChangeLines().empty());

  // Armour slots sit one lower among the body parts: slot 3 is BodyPart[2] and slot 4 is
  // BodyPart[3].
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 3, MakeItemBytes(8 * 512 + 2, 0x08, 0, 0, 5))), 1);
  EXPECT_EQ(character_->BodyPart[2].Type, world::MODEL_ITEM + 8 * 512 + 2);
  EXPECT_EQ(character_->BodyPart[2].Level, 0) << "steps of 8 and more are level 0";
  EXPECT_EQ(character_->BodyPart[2].AncientOption, 5);
  ChangeLines();

  // Type 0x1FFF means an empty slot. A body part then falls back to the default model of the
  // class, whereas an emptied weapon slot holds -1.
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 4, MakeItemBytes(0x1FFF))), 1);
  EXPECT_EQ(character_->BodyPart[3].Type, world::MODEL_BODY_PANTS + 17) << "the class's default pants come back";
  ChangeLines();

  // Slot 1 also drives the companions: filling it refreshes the dark spirit and the summons,
  // emptying it only removes the dark spirit.
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 1, MakeItemBytes(6 * 512 + 1))), 1);
  EXPECT_EQ(ChangeLines(), (std::vector<std::string>{"RefreshDarkSpirit", "RefreshSummons"}));
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 1, MakeItemBytes(0x1FFF))), 1);
  EXPECT_EQ(character_->Weapon[1].Type, -1);
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"RemoveDarkSpirit"});

  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 10, MakeItemBytes(5))), 1);
  EXPECT_TRUE(ChangeLines().empty()) << "a slot without a part still refreshes";
  // The recorder is read directly here, because ChangeLines would fail without the two closing
  // lines.
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(999, 0, MakeItemBytes(5))), 1);
  EXPECT_TRUE(windows_.lines.empty()) << "no character, no change";
  EXPECT_EQ(g_iUseItemWait, 10) << "an equipment change ends no use";
}

TEST_F(ItemEffectAnswersTest, PetSlotsReleaseAndAttachCompanions) {
  const int helper = 13 * 512 + 3;
  // The item bytes carry step 3, yet the helper is stored with level 0. The old pet is released
  // before the new one is created, and the expected lines fix that order.
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 8, MakeItemBytes(helper, 0x03, 0, 0x02))), 1);
  EXPECT_EQ(character_->Helper.Type, world::MODEL_ITEM + helper);
  EXPECT_EQ(character_->Helper.Level, 0);
  EXPECT_EQ(ChangeLines(), (std::vector<std::string>{"ReleasePet 0", "CreatePet " + std::to_string(helper) + " " +
                                                                          std::to_string(world::MODEL_ITEM + helper) +
                                                                          " 2 0"}));
  character_->ExtraPart[0].Type = -1;
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 13, MakeItemBytes(0x1FFF))), 1);
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"ReleasePet 1"});
  // The part is filled by hand before the slot is emptied, because the deletion names the item
  // that was worn: the stored model less MODEL_ITEM gives the helper type 13 * 512 + 3 = 6659.
  character_->ExtraPart[1].Type = static_cast<int16_t>(world::MODEL_ITEM + helper);
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 14, MakeItemBytes(0x1FFF))), 1);
  EXPECT_EQ(ChangeLines(), std::vector<std::string>{"DeletePet " + std::to_string(helper) + " 2"});
  EXPECT_EQ(character_->ExtraPart[1].Type, -1);
}

// Wings that carry cloth release the character's cloth when they come or go.
struct WingCase {
  const char* name;
  // A model number, written straight into the wing part, while newType is an item type as the
  // server sends it. They differ by 1304: the plain wings 12 * 512 + 1 = 6145 are model 7449.
  int oldModel;
  int newType;  // 0x1FFF empties the slot
  bool released;
};

// Builds on the fixture above, so each row gets a freshly set up pool and hero.
class WingClothTest : public ItemEffectAnswersTest, public ::testing::WithParamInterface<WingCase> {};

TEST_P(WingClothTest, ReleasesTheClothWhenOldOrNewWingsCarryIt) {
  const WingCase& c = GetParam();
  character_->Wing.Type = static_cast<int16_t>(c.oldModel);
  // The cloth is put in place by hand, so a null pointer after the answer can only mean that the
  // change released it.
  character_->Object.m_pCloth = std::make_unique<world::CPhysicsCloth[]>(1);
  character_->Object.m_byNumCloth = 1;
  EXPECT_EQ(Dispatch(test::MakeEquipmentChangeAnswer(kKey, 7, MakeItemBytes(c.newType))), 1);
  EXPECT_EQ(character_->Object.m_pCloth == nullptr, c.released);
  if (c.newType == 0x1FFF) {
    EXPECT_EQ(character_->Wing.Type, -1);
  }
  character_->Object.m_pCloth.reset();
}

// The rows cover cloth on the old wings only, on neither and on the new ones only, then taking off
// wings with and without cloth. Item type 7488 - 1304 = 6184 stands for cloth wings.
INSTANTIATE_TEST_SUITE_P(Wings, WingClothTest,
                         ::testing::Values(WingCase{"ClothWingsReplacedByPlainOnes", 7487, 12 * 512 + 1, true},
                                           WingCase{"PlainByPlain", 7449, 12 * 512 + 1, false},
                                           WingCase{"PlainByClothWings", 7449, 7488 - 1304, true},
                                           WingCase{"ClothWingsTakenOff", 7990, 0x1FFF, true},
                                           WingCase{"PlainWingsTakenOff", 7449, 0x1FFF, false}),
                         test::CaseName());

TEST_F(ItemEffectAnswersTest, TimedEffectsFillTheirTimerAndFlagAndALongTimeIsCapped) {
  // Seconds become steps at 24 per second, so 100 s are 2400. The flag bit is not simply 1 shifted
  // by the kind: kind 1 sets 0x02 and kind 2 sets 0x08.
  EXPECT_EQ(Dispatch(test::MakeItemEffectTimeAnswer(1, 100)), 1);
  EXPECT_EQ(hero_.ability_times[1], 2400);
  EXPECT_EQ(hero_.ability, 0x02);
  EXPECT_EQ(g_iUseItemWait, 0);

  // The answer before has ended the wait, so it is raised again; otherwise a wait left alone could
  // not be told from one that was ended.
  g_iUseItemWait = 10;
  EXPECT_EQ(Dispatch(test::MakeItemEffectTimeAnswer(3, 100)), 1);
  EXPECT_EQ(g_iUseItemWait, 10) << "an unknown kind is ignored";

  // 3000 s are 72000 steps: more than 16 bits, stored as the largest value instead of 6464.
  EXPECT_EQ(Dispatch(test::MakeItemEffectTimeAnswer(2, 3000)), 1);
  EXPECT_EQ(hero_.ability_times[2], 0xFFFF);
  // The new flag joins the earlier one, so both effects stay on together.
  EXPECT_EQ(hero_.ability, 0x02 | 0x08);
  // 2730 * 24 = 65520 still fits 16 bits; one second more would be 65544 and meet the cap.
  EXPECT_EQ(Dispatch(test::MakeItemEffectTimeAnswer(0, 2730)), 1);
  EXPECT_EQ(hero_.ability_times[0], 65520) << "just under the cap";
}

TEST_F(ItemEffectAnswersTest, StatisticItemsStoreTheHeroNumbersAndShowTheirMessage) {
  // Result 3 with amount 5 and kind 2, then the counter 44, the 12 free points and the five
  // statistics. The kind chooses the name in brackets: text 1903 for kind 2, and text 1412 for
  // kind 0 in the table below.
  EXPECT_EQ(Dispatch(test::MakeStatItemAnswer(3, 5, 2, 44, 12, {100, 101, 102, 103, 104})), 1);
  EXPECT_EQ(hero_.stat_item_total, 5u);
  EXPECT_EQ(hero_.stat_item_counter, 44);
  EXPECT_EQ(hero_.level_up_point, 12);
  EXPECT_EQ(hero_.strength, 100u);
  EXPECT_EQ(hero_.charisma, 104u);
  EXPECT_EQ(windows_.lines, std::vector<std::string>{"Message text167 +5 (text1903)"});
  EXPECT_EQ(g_iUseItemWait, 0);

  // Table of the other results: the message, and the use wait ends on every path.
  const std::pair<Bytes, std::vector<std::string>> cases[] = {
      {test::MakeStatItemAnswer(0, 7, 0, 0, 0, {1, 1, 1, 1, 1}), {"Message text168 +7 (text1412)"}},
      {test::MakeStatItemAnswer(1, 0, 0), {"Message text378"}},
      {test::MakeStatItemAnswer(7, 0, 0), {"Message text1906"}},
      {test::MakeStatItemAnswer(3, 9, 5), {}},   // a kind above 4: no message and no addition
      {test::MakeStatItemAnswer(17, 9, 0), {}},  // stores, says nothing
      {test::MakeStatItemAnswer(99, 9, 0), {}},
  };
  // Lines and wait are set back for each row, so none can pass on what the row before it left.
  for (const auto& [answer, lines] : cases) {
    windows_.Clear();
    g_iUseItemWait = 10;
    EXPECT_EQ(Dispatch(answer), 1);
    EXPECT_EQ(windows_.lines, lines);
    EXPECT_EQ(g_iUseItemWait, 0);
  }
  // None of the rows changed the total: adding their 7 or 9 would have given 12 or more.
  EXPECT_EQ(hero_.stat_item_total, 5u);
}

TEST_F(ItemEffectAnswersTest, ARepairSetsTheMoneyOnlyWhenSomethingWasRepaired) {
  test::RecordingSounds sounds;
  // A starting sum other than the answer's 100 shows that a repair result of 0 leaves the money
  // alone.
  hero_.SetGold(500);
  EXPECT_EQ(Dispatch(test::MakeRepairAnswer(0, 100)), 1);
  EXPECT_EQ(hero_.gold, 500u);
  EXPECT_TRUE(sounds.Ids().empty());
  // 0x1'0000'0000 is 4294967296, one more than 32 bits hold. The full field keeps it, while the
  // clamped one stops at the largest signed 32-bit value.
  EXPECT_EQ(Dispatch(test::MakeRepairAnswer(1, 0x1'0000'0000ull)), 1);
  EXPECT_EQ(hero_.gold, 0x1'0000'0000ull);
  EXPECT_EQ(hero_.gold_clamped, 2147483647);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{37});
  EXPECT_EQ(windows_.lines, (std::vector<std::string>{"Title", "MoveList"}));
  // The three header bytes and ten body bytes make 13, short of the 16 required.
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x34, Bytes(10, 1))), 0) << "under 16 bytes the dispatcher refuses";
}

TEST_F(ItemEffectAnswersTest, SignaturesAreFoundByInventoryPositionAndType) {
  // The table is shared and outlives the test, so it is emptied here and again at the end.
  auto& table = ItemSignatureTable();
  table = {};
  ItemSignature& equipped = table[3];
  equipped.used = 1;
  equipped.itemType = 8 * 512 + 2;
  std::snprintf(equipped.name.data(), equipped.name.size(), "Smith");
  std::snprintf(equipped.message.data(), equipped.message.size(), "Made with care");
  // Entries are indexed by inventory position: worn items by their slot, main grid cells after the
  // first 22, so cell 70 is entry 92.
  ItemSignature& held = table[22 + 70];
  held.used = 1;
  held.itemType = 100;
  std::memset(held.name.data(), 'N', held.name.size());  // unterminated in the table

  // One byte longer than the ten letters of a full name, which leaves room for the closing zero.
  char name[11] = {};
  char message[41] = {};
  hero_.equipment[3].Type = 8 * 512 + 2;
  EXPECT_TRUE(GetItemSignature(&hero_.equipment[3], name, message));
  EXPECT_STREQ(name, "Smith");
  EXPECT_STREQ(message, "Made with care");
  // The entry for position 3 is still marked used, but it names type 4098 and the item is now
  // 4099. The type check keeps a signature off an item that took the place of another.
  hero_.equipment[3].Type = 8 * 512 + 3;
  EXPECT_FALSE(GetItemSignature(&hero_.equipment[3], name, message)) << "another type at that position";

  // The lookup is given only the record, so its place in the equipment or in the grid supplies the
  // position. The type has to match here too, hence the 100.
  windows_.grid[70].Type = 100;
  EXPECT_TRUE(GetItemSignature(&windows_.grid[70], name, message));
  EXPECT_EQ(std::string(name), std::string(10, 'N')) << "always terminated";
  assets::ITEM loose;
  EXPECT_FALSE(GetItemSignature(&loose, name, message)) << "no grid holds it";
  windows_.grid[300].Type = 100;
  EXPECT_FALSE(GetItemSignature(&windows_.grid[300], name, message)) << "an impossible position";
  EXPECT_FALSE(GetItemSignature(nullptr, name, message));
  table = {};
}

}  // namespace item_effect_answers_test
}  // namespace qx::network
