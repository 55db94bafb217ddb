// The mount and crow used from the bag: the hero-state answer against a fake
// inventory and character pool, the companions and notices it records, the
// other characters' answers, the Ctrl+Z pacing on the client's clock, and
// no companion or summon effect in the Razoz Udezov worlds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "game/MountAndCrow.h"
#include "tests/support/FakeClockService.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace mount_and_crow_test {

using test::Bytes;

// Bag positions the fixture fills: a mount at 40 and a crow at 41. In the frames below, 255 in
// place of a position means that none is in use.
constexpr uint8_t kMountAt = 40;
constexpr uint8_t kCrowAt = 41;
// Item types here are group * 512 + index, so this pet is 6656, just below the mount and crow
// types from 6658 on, and must not count as a mount.
constexpr int kPet = 13 * 512 + 0;

assets::ITEM Item(int type) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  return item;
}

// Stands in for everything the mount state touches. Each change is written down as one short
// string, so a test compares both which calls came and their order.
class RecordingMountNeighbours final : public IMountNeighbours {
 public:
  // The pointer leads into the map's own entry. It stays good while other entries come and go, but
  // not once this position is erased.
  const assets::ITEM* GetInventoryItemAtPosition(int position) override {
    const auto found = bag.find(position);
    return found != bag.end() ? &found->second : nullptr;
  }
  const assets::ITEM* EquipmentItem(int slot) override {
    const auto found = equipment.find(slot);
    return found != equipment.end() ? &found->second : nullptr;
  }
  world::CHARACTER* Hero() override { return hero; }
  // Knows a single other character. With its key set to 300, a frame for 301 gets null and takes
  // the path of an unknown character.
  world::CHARACTER* FindOther(int key) override { return key == other.Key ? &other : nullptr; }
  bool RazozUdezovWorld() override { return razozUdezov; }
  // The prefix keeps the error flag in the recorded text: "E " for an error, "S " for a plain
  // notice.
  void ShowNotice(const std::string& text, bool error) override { notices.push_back((error ? "E " : "S ") + text); }
  void SendToggleRide() override { calls.push_back("toggle"); }
  void ApplyHeroEquipment(world::CHARACTER&) override { calls.push_back("equipment"); }
  // The unnamed argument is not recorded, so no expectation here covers its value.
  void CreateCompanion(int type, int, world::CHARACTER& c, int slot) override {
    calls.push_back(Who(c) + " companion " + std::to_string(type) + " slot " + std::to_string(slot));
  }
  void DeleteCompanion(int type, world::CHARACTER& c) override {
    calls.push_back(Who(c) + " delete " + std::to_string(type));
  }
  void RemoveCompanionSlot(world::CHARACTER& c, int slot) override {
    calls.push_back(Who(c) + " clear slot " + std::to_string(slot));
  }
  // Answers from what CreateCrow and RemoveCrow left in the map. A character not seen before gets
  // a false entry.
  bool HasCrow(world::CHARACTER& c) override { return crows[&c]; }
  void CreateCrow(world::CHARACTER& c) override {
    crows[&c] = true;
    calls.push_back(Who(c) + " crow");
  }
  void RemoveCrow(world::CHARACTER& c) override {
    crows[&c] = false;
    calls.push_back(Who(c) + " no crow");
  }
  // Tells the hero by the address of its object, so hero must be set before the first summon.
  void SummonMountEffect(world::OBJECT& o) override { calls.push_back(&o == &hero->Object ? "hero summon" : "other summon"); }

  std::string Who(const world::CHARACTER& c) const { return &c == hero ? "hero" : "other"; }
  // Hands over the calls and leaves the list empty, so the next check sees only what came since.
  // Notices are not touched; tests clear them on their own.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  std::map<int, assets::ITEM> bag, equipment;
  world::CHARACTER* hero = nullptr;
  world::CHARACTER other;
  bool razozUdezov = false;
  std::vector<std::string> notices, calls;
  std::map<const world::CHARACTER*, bool> crows;
};

class MountAndCrowTest : public ::testing::Test {
 protected:
  // The global attribute pointer is lent to attr_ for the test and put back in the destructor,
  // since attr_ dies with the fixture.
  MountAndCrowTest() {
    previousAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr_;
    n_.hero = &hero_;
    n_.other.Key = 300;
    n_.bag[kMountAt] = Item(6658);
    n_.bag[kCrowAt] = Item(kCrowItemType);
    clock_.tickCount = 10000;
  }
  ~MountAndCrowTest() override { assets::CharacterAttr = previousAttr_; }
  // Passes a frame to its handler by the fourth byte, the answer's code. Any other code is dropped
  // without a failure.
  void Take(const Bytes& frame) {
    const int size = static_cast<int>(frame.size());
    switch (frame[3]) {
      case 0xCC: state_.ReceiveMountState(frame.data(), size); break;
      case 0xCA: state_.ReceiveOtherMount(frame.data(), size); break;
      case 0xCB: state_.ReceiveOtherCrow(frame.data(), size); break;
      default: break;
    }
  }

  test::FakeClockService clock_;
  assets::CharacterAttribute attr_;
  assets::CharacterAttribute* previousAttr_ = nullptr;
  world::CHARACTER hero_;
  // Must stay above state_, which is built with a reference to it: members are constructed in this
  // order and destroyed in reverse.
  RecordingMountNeighbours n_;
  MountAndCrow state_{n_};
};

using Calls = std::vector<std::string>;

TEST_F(MountAndCrowTest, TheItemTypeListsNameTheFourMountsAndTheCrow) {
  for (int type : {6658, 6659, 6660, 6693}) EXPECT_TRUE(IsMountItemType(type)) << type;
  // The neighbours just outside each range. 6661 follows the mounts directly but is the crow.
  for (int type : {6657, 6661, 6692, 6694}) EXPECT_FALSE(IsMountItemType(type)) << type;
  EXPECT_TRUE(IsCrowItemType(6661));
  EXPECT_TRUE(IsMountOrCrowItemType(6661));
  EXPECT_FALSE(IsMountOrCrowItemType(6662));
}

TEST_F(MountAndCrowTest, AMountInUseRidesWithThePetBehindAndARepeatChangesNothing) {
  n_.equipment[8] = Item(kPet);
  Take(test::MakeMountStateFrame(kMountAt, 255, 0, false));
  // The mount takes the pet's slot 0, so the pet is deleted there first and then created again in
  // slot 3.
  EXPECT_EQ(n_.Take(), (Calls{"equipment", "hero clear slot 3", "hero delete " + std::to_string(kPet),
                              "hero companion 6658 slot 0", "hero companion " + std::to_string(kPet) + " slot 3",
                              "hero summon"}));
  EXPECT_EQ(n_.notices, Calls{"S Montaria em uso."});
  EXPECT_EQ(state_.ShownMountModel(), 6658);
  EXPECT_TRUE(state_.IsItemInUse(n_.GetInventoryItemAtPosition(kMountAt)));
  EXPECT_FALSE(state_.IsItemInUse(n_.GetInventoryItemAtPosition(kCrowAt)));

  n_.notices.clear();
  // Code 1 in place of 0 changes the message alone; position and dismounted flag are as before, so
  // not even the equipment is applied again.
  Take(test::MakeMountStateFrame(kMountAt, 255, 1, false));
  EXPECT_EQ(n_.Take(), Calls{}) << "the same positions and flag change no companion";
  ASSERT_EQ(n_.notices.size(), 1u);
  // rfind from position 0 is a prefix test, so the rest of the message may change freely. The
  // escapes are the UTF-8 bytes of an accented letter.
  EXPECT_EQ(n_.notices[0].rfind("E J\xC3\xA1 existe uma montaria", 0), 0u) << "only the code's message";
}

TEST_F(MountAndCrowTest, AHeroOnFootKeepsItsOnePetAndDismountingGivesItBack) {
  n_.equipment[8] = Item(kPet);
  // The last argument is the dismounted flag: the mount is in use but not ridden. No mount was
  // shown before, so the pet in slot 0 is neither deleted nor created again.
  Take(test::MakeMountStateFrame(kMountAt, 255, 5, true));
  EXPECT_EQ(n_.Take(), (Calls{"equipment", "hero clear slot 3"})) << "no second pet for a hero that never rode";
  Take(test::MakeMountStateFrame(kMountAt, 255, 6, false));
  n_.Take();
  Take(test::MakeMountStateFrame(kMountAt, 255, 6, true));
  // After a real ride the pet moves back from slot 3 to slot 0, once the mount has left it.
  EXPECT_EQ(n_.Take(), (Calls{"equipment", "hero delete 6658", "hero clear slot 3",
                              "hero companion " + std::to_string(kPet) + " slot 0", "hero summon"}));
}

TEST_F(MountAndCrowTest, DismountingKeepsThePositionsAndTakesTheMountModelAway) {
  Take(test::MakeMountStateFrame(kMountAt, 255, 5, false));
  n_.Take();
  n_.notices.clear();
  Take(test::MakeMountStateFrame(kMountAt, 255, 6, true));
  EXPECT_EQ(n_.Take(), (Calls{"equipment", "hero delete 6658", "hero clear slot 3", "hero summon"}));
  EXPECT_EQ(n_.notices, Calls{"S Desmontou (a montaria continua em uso: os b\xC3\xB4nus continuam valendo)."});
  EXPECT_EQ(state_.GetMountPositionInUse(), kMountAt) << "the bonuses stay";
  EXPECT_NE(state_.GetMountItemInUse(), nullptr);
  // The item in use and the active item differ here: the first follows the position, the second is
  // null while the hero is on foot.
  EXPECT_EQ(state_.GetActiveMountItem(), nullptr);
  EXPECT_EQ(state_.ShownMountModel(), -1);

  n_.notices.clear();
  Take(test::MakeMountStateFrame(kMountAt, 255, 6, false));
  EXPECT_EQ(n_.notices, Calls{"S Montou."});
  EXPECT_EQ(state_.ShownMountModel(), 6658);
}

TEST_F(MountAndCrowTest, TheCrowComesAndGoesButAnEquippedCrowStays) {
  Take(test::MakeMountStateFrame(255, kCrowAt, 0, false));
  EXPECT_TRUE(n_.crows[&hero_]);
  EXPECT_EQ(n_.notices, Calls{"S Corvo em uso."});
  // Equipment slot 1 is the left hand. A crow there holds the companion even though the bag's crow
  // is switched off and the notice says so.
  n_.equipment[1] = Item(kCrowItemType);
  n_.notices.clear();
  Take(test::MakeMountStateFrame(255, 255, 0, false));
  EXPECT_TRUE(n_.crows[&hero_]) << "the crow in the left hand keeps its companion";
  EXPECT_EQ(n_.notices, Calls{"S Corvo desativado."});
}

TEST_F(MountAndCrowTest, OtherCharactersGetTheirMountAndCrow) {
  // Another character's mount goes to slot 3, where the hero's own goes to slot 0.
  Take(test::MakeOtherMountFrame(300, 6659, 2, true));
  EXPECT_EQ(n_.Take(), (Calls{"other clear slot 3", "other companion 6659 slot 3", "other summon"}));
  // Type 65535 means no mount: the slot is cleared and nothing is created. With the last flag
  // false there is no summon effect either.
  Take(test::MakeOtherMountFrame(300, 65535, 0, false));
  EXPECT_EQ(n_.Take(), (Calls{"other clear slot 3"}));
  Take(test::MakeOtherMountFrame(301, 6659, 0, true));
  EXPECT_EQ(n_.Take(), Calls{}) << "an unknown key";

  Take(test::MakeOtherCrowFrame(300, true));
  EXPECT_TRUE(n_.crows[&n_.other]);
  // For other characters the crow in hand is known by the weapon's model, not by an equipped item
  // type as for the hero.
  n_.other.Weapon[1].Type = kCrowPartModel;
  Take(test::MakeOtherCrowFrame(300, false));
  EXPECT_TRUE(n_.crows[&n_.other]) << "a left hand showing the crow keeps it";
  n_.other.Weapon[1].Type = -1;
  Take(test::MakeOtherCrowFrame(300, false));
  EXPECT_FALSE(n_.crows[&n_.other]);
}

TEST_F(MountAndCrowTest, RazozUdezovWorldsGetNoCompanionAndNoSummonEffect) {
  n_.razozUdezov = true;
  n_.equipment[8] = Item(kPet);
  Take(test::MakeMountStateFrame(kMountAt, kCrowAt, 0, false));
  Take(test::MakeOtherMountFrame(300, 6659, 2, true));
  Take(test::MakeOtherCrowFrame(300, true));
  for (const std::string& call : n_.Take()) {
    EXPECT_EQ(call.find("companion"), std::string::npos) << call;
    EXPECT_EQ(call.find("summon"), std::string::npos) << call;
    // The leading space also matches "no crow", so a removal would fail this check as well as a
    // creation.
    EXPECT_EQ(call.find(" crow"), std::string::npos) << call;
  }
  state_.SyncHeroMount();
  EXPECT_EQ(n_.Take(), Calls{}) << "the frame step rests there";
}

TEST_F(MountAndCrowTest, CtrlZAsksOncePerSecondAndAHalfAndOnlyWithAMountInUse) {
  state_.RequestToggleRide();
  EXPECT_EQ(n_.notices, Calls{std::string("E ") + kNoMountInUseText});
  EXPECT_EQ(n_.Take(), Calls{});

  // On foot, yet with a mount in use, which is enough for a request to go out. The refused one
  // above came at the same tick and did not start the wait.
  Take(test::MakeMountStateFrame(kMountAt, 255, 5, true));
  n_.Take();
  state_.RequestToggleRide();
  clock_.tickCount += kToggleRideGapMs - 1;
  state_.RequestToggleRide();
  EXPECT_EQ(n_.Take(), Calls{"toggle"}) << "twice within 1500 ms sends one request";
  // Sent at 10000, refused at 11499, sent again at 11500: a gap of exactly 1500 ms is enough, and
  // the refused request did not restart it.
  clock_.tickCount += 1;
  state_.RequestToggleRide();
  EXPECT_EQ(n_.Take(), Calls{"toggle"});
}

TEST_F(MountAndCrowTest, TheFrameStepFollowsAMountItemThatAppearsLaterAndTheCharacterList) {
  // The answer can name a position before the bag holds its item. The position is kept, and the
  // frame step shows the mount once the item is there.
  n_.bag.erase(kMountAt);
  Take(test::MakeMountStateFrame(kMountAt, 255, 5, false));
  EXPECT_EQ(state_.ShownMountModel(), -1) << "the bag has no item there yet";
  n_.bag[kMountAt] = Item(6693);
  n_.Take();
  state_.SyncHeroMount();
  EXPECT_EQ(state_.ShownMountModel(), 6693);
  // The frame step builds the companion as an answer would, but without the summon effect.
  EXPECT_EQ(n_.Take(), (Calls{"equipment", "hero clear slot 3", "hero companion 6693 slot 0"}));
  state_.Reset();
  EXPECT_EQ(state_.GetMountPositionInUse(), -1);
  EXPECT_EQ(state_.GetCrowPositionInUse(), -1);
  EXPECT_EQ(state_.GetMountItemInUse(), nullptr);
}

}  // namespace mount_and_crow_test
}  // namespace qx::game
