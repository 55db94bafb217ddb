// The companions' status records: the experience needed for the next level,
// the price base, the dark horse's computed option, which record an item
// reads, and when a look at a pet item asks the server again.
#include "world/pets/PetStatus.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {
namespace {

// RecordRequest is handed over as a plain function and has no fixture to write to, so the log
// lives at namespace scope and the fixture's constructor empties it for each test.
std::vector<std::tuple<int, int, int>> g_requests;
void RecordRequest(int petFlag, int source, int position) { g_requests.emplace_back(petFlag, source, position); }

class PetStatusTest : public ::testing::Test {
 protected:
  // Points the game's global hero and attribute pointers at the fixture's own members, keeping the
  // old pointers for the destructor. The last request is forgotten too, because it outlives a test
  // and could suppress the first request of the next one.
  PetStatusTest() {
    savedHero_ = Hero;
    savedAttr_ = assets::CharacterAttr;
    Hero = &hero_;
    assets::CharacterAttr = &attr_;
    g_requests.clear();
    SetPetInfoSender(&RecordRequest);
    ForgetLastPetRequest();
  }
  // The globals must be put back here, since hero_ and attr_ are destroyed right after this body
  // and the pointers would otherwise dangle. The source finder is cleared even though one test
  // alone sets it.
  ~PetStatusTest() override {
    SetPetInfoSender(nullptr);
    SetPetItemSourceFinder(nullptr);
    ForgetLastPetRequest();
    Hero = savedHero_;
    assets::CharacterAttr = savedAttr_;
  }
  static assets::ITEM Item(int type, int x = 0, int level = 0) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    item.X = static_cast<uint8_t>(x);
    item.Level = level;
    return item;
  }

  CHARACTER hero_;
  assets::CharacterAttribute attr_;
  CHARACTER* savedHero_ = nullptr;
  assets::CharacterAttribute* savedAttr_ = nullptr;
};

// The rows fit 100 x (level + 1)^3 x (level + 11): level 0 gives 100 x 1 x 11 = 1100 and level 1
// gives 100 x 8 x 12 = 9600. The price base is level x 1000000 for kind 0 and level x 2000000 for
// kind 1, so level 0 is worth nothing.
TEST_F(PetStatusTest, NextExpAndValueByKindAndLevel) {
  struct Case {
    int kind;
    uint16_t level;
    uint32_t nextExp;
    int64_t value;
  } cases[] = {
      {0, 0, 1100, 0},
      {0, 1, 9600, 1000000},
      {1, 1, 9600, 2000000},
      {1, 10, 100u * 11 * 11 * 11 * 21, 20000000},
      {2, 5, 77, 0},  // another kind keeps what it had and has no price base
  };
  for (const Case& c : cases) {
    PetStatus s;
    s.PetKind = c.kind;
    s.Level = c.level;
    // A marker no formula row produces, so the kind 2 row can show that the field was left alone.
    s.NextExp = 77;
    ComputePetStatus(s);
    EXPECT_EQ(s.NextExp, c.nextExp) << c.kind << "/" << c.level;
    EXPECT_EQ(GetPetValue(s), c.value) << c.kind << "/" << c.level;
  }
}

TEST_F(PetStatusTest, TheDarkHorseOptionIsSetAppendedOrLeftOut) {
  PetStatus status;
  status.PetKind = 1;
  status.Level = 10;
  // dexterity 100: 100 / 20 + 10 x 2 + 5 = 30
  assets::ITEM horse = Item(kDarkHorseItemType);
  // This unrelated option takes slot 0, so the computed one has to be appended at slot 1 without
  // disturbing it.
  horse.AddSpecial(80, 3);
  ApplyDarkHorseOption(horse, status, 100);
  ASSERT_EQ(horse.SpecialNum, 2);
  EXPECT_EQ(horse.Special[1], kDarkHorseOptionId);
  EXPECT_EQ(horse.SpecialValue[1], 30);
  // One level more adds 2 to the option: 100 / 20 + 11 x 2 + 5 = 32. The count staying at 2 shows
  // that the option is found by its id and overwritten.
  status.Level = 11;
  ApplyDarkHorseOption(horse, status, 100);
  EXPECT_EQ(horse.SpecialNum, 2);  // set in place, not appended again
  EXPECT_EQ(horse.SpecialValue[1], 32);

  assets::ITEM full = Item(kDarkHorseItemType);
  // Fills every option slot, so there is no room to append. The computed option must then be
  // dropped, neither replacing an existing one nor raising the count past the array.
  for (int i = 0; i < assets::kItemSpecialOptions; ++i) full.AddSpecial(60 + i, 1);
  ApplyDarkHorseOption(full, status, 100);
  EXPECT_EQ(full.SpecialNum, assets::kItemSpecialOptions);
  for (int i = 0; i < assets::kItemSpecialOptions; ++i) EXPECT_NE(full.Special[i], kDarkHorseOptionId);

  // The status still says kind 1 here; it is the item's type that keeps the option off.
  assets::ITEM spirit = Item(kDarkSpiritItemType);
  ApplyDarkHorseOption(spirit, status, 100);
  EXPECT_EQ(spirit.SpecialNum, 0);
}

TEST_F(PetStatusTest, AnItemReadsTheRecordOfItsPlace) {
  // Three different levels tell the records apart: 7 for the spirit in equipment slot 1, 9 for the
  // horse in slot 8, and 3 for the record last viewed. Note that the pet index and the equipment
  // slot are different numbers.
  hero_.GetPetInfo(0).Level = 7;
  hero_.GetPetInfo(1).Level = 9;
  ViewedPetStatus().PetKind = 0;
  ViewedPetStatus().Level = 3;
  attr_.equipment[8] = Item(kDarkHorseItemType);
  attr_.equipment[1] = Item(kDarkSpiritItemType);
  const assets::ITEM inBag = Item(kDarkHorseItemType);
  EXPECT_EQ(GetPetStatusForItem(&attr_.equipment[8]).Level, 9);
  EXPECT_EQ(GetPetStatusForItem(&attr_.equipment[8]).PetKind, 1);
  EXPECT_EQ(GetPetStatusForItem(&attr_.equipment[1]).Level, 7);
  EXPECT_EQ(GetPetStatusForItem(&inBag).Level, 3);  // same type, but not the equipped record
  // A null item is accepted and falls back to the viewed record, as an item in the bag does.
  EXPECT_EQ(GetPetStatusForItem(nullptr).Level, 3);
}

TEST_F(PetStatusTest, ALookAsksOnceUntilTheItemOrItsPlaceChanges) {
  const assets::ITEM horse = Item(kDarkHorseItemType, 4);
  const assets::ITEM spirit = Item(kDarkSpiritItemType, 6);
  RequestPetStatusIfNeeded(100, 200, horse, 0);
  ViewedPetStatus().PetKind = 1;  // the status came
  RequestPetStatusIfNeeded(100, 200, horse, 0);
  EXPECT_EQ(g_requests.size(), 1u) << "the same item at the same place";
  // Only the first coordinate differs from the call before, which is enough to count as another
  // place.
  RequestPetStatusIfNeeded(120, 200, horse, 0);
  EXPECT_EQ(g_requests.size(), 2u) << "moved to another cell";
  RequestPetStatusIfNeeded(120, 200, spirit, 0);
  EXPECT_EQ(g_requests.size(), 3u) << "another item";
  RequestPetStatusIfNeeded(120, 200, spirit, 1);
  EXPECT_EQ(g_requests.size(), 4u) << "now equipped";
  ForgetLastPetRequest();
  RequestPetStatusIfNeeded(120, 200, spirit, 1);
  EXPECT_EQ(g_requests.size(), 5u) << "forgotten";
  // Each new request resets the viewed kind to -1, although it was set to 1 above, so an earlier
  // pet's status is not shown for the new item.
  EXPECT_EQ(ViewedPetStatus().PetKind, -1);
  // Pet flag 1 for the horse; equipped items give their own x, others the
  // window's place (none here: source 0, position -1).
  const std::vector<std::tuple<int, int, int>> expected{
      {1, 0, -1}, {1, 0, -1}, {0, 0, -1}, {0, 0, 6}, {0, 0, 6}};
  // The last two entries carry 6, the x the spirit was built with, because those calls passed 1 as
  // the equipped flag.
  EXPECT_EQ(g_requests, expected);

  // When the finder returns true, the source and position it fills in replace the defaults of 0
  // and -1 for an item that is not equipped.
  SetPetItemSourceFinder([](const assets::ITEM&, int& source, int& position) {
    source = 6;  // the NPC shop
    position = 17;
    return true;
  });
  ForgetLastPetRequest();
  RequestPetStatusIfNeeded(5, 5, horse, 0);
  EXPECT_EQ(g_requests.back(), std::make_tuple(1, 6, 17));
}

TEST_F(PetStatusTest, TheItemCodeReadsACompanionsRecordAsItsHandPart) {
  IItemPartServices parts;
  hero_.GetPetInfo(1).Level = 10;
  attr_.equipment[8] = Item(kDarkHorseItemType);
  // ApplyPetPartOptions takes no dexterity argument; it reads this value through the global
  // attribute pointer the fixture set.
  attr_.dexterity = 100;
  const HandPart horse = parts.GetHeroWeaponPart(attr_.equipment[8]);
  EXPECT_FALSE(horse.empty);
  EXPECT_EQ(horse.kind, 1);
  EXPECT_EQ(horse.level, 10);
  EXPECT_EQ(GetPetPartPrice(horse), 20000000);
  const assets::ITEM inBag = Item(kDarkHorseItemType);
  EXPECT_TRUE(parts.GetHeroWeaponPart(inBag).empty);  // no status looked at yet
  parts.ApplyPetPartOptions(attr_.equipment[8], horse);
  ASSERT_EQ(attr_.equipment[8].SpecialNum, 1);
  // The item had no options before, so the computed one lands in slot 0 with 5 + 20 + 5 = 30.
  EXPECT_EQ(attr_.equipment[8].SpecialValue[0], 100 / 20 + 10 * 2 + 5);
}

}  // namespace
}  // namespace qx::world
