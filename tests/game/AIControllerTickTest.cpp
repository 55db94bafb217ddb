// The helper's tick on a fake clock and a small world of characters and
// dropped items, with the requests it sends captured: the target choice
// (range, ties, the sticky target, counter-attackers), the thresholds of the
// potion and the party heal, the item scoring and its name filters, the
// return to the start, and the paces of the tick, the safe-zone stop and
// the repair request.
#include "game/AIController.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/HeroControl.h"
#include "answers/GamePacketDispatcher.h"
#include "net/SocialState.h"
#include "net/requests/ItemRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/HelperFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "world/DroppedItems.h"
#include "world/character/CharacterDrawPass.h"
#include "world/items/GemTable.h"

namespace qx::game {
namespace {

using world::CHARACTER;

constexpr int kHeroX = 100, kHeroY = 100;
constexpr int kSword = 20, kSpell = 41;
constexpr uint8_t kRepairHead = 0x34;

struct FakeWorldServices : IHelperServices {
  int FindInventoryItem(int type) override {
    const auto it = inventory.find(type);
    return it == inventory.end() ? -1 : it->second;
  }
  bool HasManaPotion() override { return false; }
  bool HasRoomFor(const assets::ITEM&) override { return room; }
  bool IsLineOfSightClear(int, int, int x2, int y2) override { return blocked.count(x2 * 1000 + y2) == 0; }
  bool FindPath(CHARACTER&, int x, int y, int distance) override {
    paths.push_back({x, y, distance});
    return true;
  }
  void StartWalk(CHARACTER& hero) override {
    ++walks;
    hero.Movement = 1;
  }
  void StopWalk(CHARACTER& hero) override { hero.Movement = 0; }
  void SkillCosts(int, int& mana, int& distance, int& ag) override {
    mana = 0;
    ag = 0;
    distance = reach;
  }
  int BaseSkill(int skill) override { return skill; }
  bool IsMouseUsedByWindow() override { return false; }
  int MaxDurability(const assets::ITEM&) override { return 100; }
  void ChatLine(const std::string& text, int) override { lines.push_back(text); }
  void MessageBox(const std::string& text) override { boxes.push_back(text); }
  bool AutoAttackOn() override { return autoAttack; }
  void SetAutoAttack(bool on) override { autoAttack = on; }
  int MinimumLevel() override { return minimumLevel; }
  bool InRazozUdezovWorld() override { return razoz; }

  struct Path {
    int x, y, distance;
  };
  std::map<int, int> inventory;
  std::set<int> blocked;  // x * 1000 + y of cells out of sight
  std::vector<Path> paths;
  std::vector<std::string> lines, boxes;
  int walks = 0;
  int reach = 6;
  bool room = true;
  bool autoAttack = false;
  int minimumLevel = 10;
  bool razoz = false;
};

class AIControllerTickTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetTimerEpoch();
    keptHero_ = world::Hero;
    keptAttribute_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    attribute_.level = 60;
    attribute_.life = attribute_.life_max = 1000;
    attribute_.skills[0] = kSword;
    attribute_.skills[1] = kSpell;
    for (int i = 0; i < world::kMaxCharacters; ++i) world::GetCharacter(i)->Initialize();
    for (int i = 0; i < world::kMaxDroppedItems; ++i) world::GetDroppedItem(i)->Object.Live = 0;
    hero_ = world::GetCharacter(0);
    world::Hero = hero_;
    Place(*hero_, 1, kHeroX, kHeroY);
    ResetHeroControl();
    network::g_nPartyCount = 0;
    SetHelperServices(&services_);
    // The timers' shared epoch starts here, a second before the first call.
    IntervalTimer epoch{1.0, 0.0};
    IsTimerElapsed(epoch);
    clock_.Advance(1000.0);
    ai_.BasicSkill = kSword;
    ai_.HuntingRange = 8;
    ai_.PickSelectedItems = false;
    ai_.Start();
    TakeSentFrames();
  }
  void TearDown() override {
    SetHelperServices(nullptr);
    network::g_nPartyCount = 0;
    for (int i = 0; i < world::kMaxCharacters; ++i) world::GetCharacter(i)->Initialize();
    // The records go back to their first state: later tests place items by one coordinate.
    for (int i = 0; i < world::kMaxDroppedItems; ++i) {
      world::DroppedItem& d = *world::GetDroppedItem(i);
      d.Object.Live = d.Object.Visible = 0;
      d.Object.Position[0] = d.Object.Position[1] = d.Object.Position[2] = 0.0f;
      d.Item = assets::ITEM{};
      d.Name[0] = '\0';
    }
    world::Hero = keptHero_;
    assets::CharacterAttr = keptAttribute_;
    client::RightButtonPressed = client::LeftButtonPressed = 0;
    ResetHeroControl();
    SentRequestTest::TearDown();
  }

  static void Place(CHARACTER& c, int kind, int x, int y) {
    c.Object.Live = 1;
    c.Object.Kind = static_cast<uint8_t>(kind);
    c.PositionX = x;
    c.PositionY = y;
    c.Object.Position[0] = x * 100.0f + 50.0f;
    c.Object.Position[1] = y * 100.0f + 50.0f;
  }
  CHARACTER& Monster(int index, int dx, int dy) {
    CHARACTER& c = *world::GetCharacter(index);
    Place(c, 2, kHeroX + dx, kHeroY + dy);
    return c;
  }
  world::DroppedItem& Drop(int index, float dx, float dy, int type) {
    world::DroppedItem& d = *world::GetDroppedItem(index);
    d.Object.Live = d.Object.Visible = 1;
    // Offsets in cells from the corner of the hero's cell, as the pick-up measures them.
    d.Object.Position[0] = (static_cast<float>(kHeroX) + dx) * 100.0f;
    d.Object.Position[1] = (static_cast<float>(kHeroY) + dy) * 100.0f;
    d.Object.Position[2] = 0.0f;
    d.Item = assets::ITEM{};
    d.Item.Type = static_cast<int16_t>(type);
    return d;
  }
  // One tick: the pace timer is armed and elapsed.
  void Tick() {
    ai_.Update();
    clock_.Advance(1000.0);
    ai_.Update();
  }
  std::vector<uint8_t> SentHeads() {
    std::vector<uint8_t> heads;
    for (const test::PeerFrame& f : TakeSentFrames()) heads.push_back(f.body.empty() ? 0 : f.body[0]);
    return heads;
  }
  int Pointed() const { return HeroControl().PointedCharacter; }

  test::FakeClockSource clock_{5000.0};
  FakeWorldServices services_;
  assets::CharacterAttribute attribute_;
  CHARACTER* hero_ = nullptr;
  CAIController ai_{nullptr};
  CHARACTER* keptHero_ = nullptr;
  assets::CharacterAttribute* keptAttribute_ = nullptr;

 public:
  AIControllerTickTest() { ai_.SetHero(world::GetCharacter(0)); }
};

TEST_F(AIControllerTickTest, TheNearestMonsterInRangeIsChosenAndTheSkillIsHandedToTheHeroControl) {
  Monster(5, 6, 6);  // √72 ≈ 8.49: beyond a range of 8
  Monster(6, 5, 6);  // √61 ≈ 7.81: inside
  Tick();
  EXPECT_EQ(ai_.Target, world::GetCharacter(6));
  EXPECT_EQ(Pointed(), 6);
  EXPECT_EQ(hero_->CurrentSkillSlot, 0);  // the sword's place in the list
  EXPECT_EQ(client::RightButtonPressed, 1);
  EXPECT_EQ(ai_.ComboStep, 1);
  // Out of the skill's reach the hero walks first.
  ASSERT_EQ(services_.paths.size(), 1u);
  EXPECT_EQ(services_.paths[0].x, kHeroX + 5);
  EXPECT_EQ(services_.paths[0].distance, services_.reach);
}

TEST_F(AIControllerTickTest, TiesGoToThePoolsFirstAndTheTargetStaysWhileItIsACandidate) {
  Monster(9, 3, 0);
  Monster(7, 0, 3);
  EXPECT_EQ(ai_.SelectTarget(), 2);
  EXPECT_EQ(ai_.Target, world::GetCharacter(7));
  // A nearer monster does not take the place of the kept target.
  Monster(8, 1, 0);
  EXPECT_EQ(ai_.SelectTarget(), 3);
  EXPECT_EQ(ai_.Target, world::GetCharacter(7));
  // Out of sight the target is dropped and the nearest reachable one is chosen; it still counts.
  services_.blocked.insert((kHeroX + 0) * 1000 + kHeroY + 3);
  EXPECT_EQ(ai_.SelectTarget(), 3);
  EXPECT_EQ(ai_.Target, world::GetCharacter(8));
  // Dying monsters are no candidates (the one out of sight still counts).
  world::GetCharacter(8)->Object.CurrentAction = 7;
  EXPECT_EQ(ai_.SelectTarget(), 2);
  EXPECT_EQ(ai_.Target, world::GetCharacter(9));
}

// A hero whose action has not changed for five seconds gives its target up
// and takes the nearest again, also when its action differs from its prior
// one (standing after a blow): a target the server never answers keeps the
// hero no longer.
TEST_F(AIControllerTickTest, FiveSecondsWithoutAChangeOfTheHerosActionGiveTheTargetUp) {
  hero_->Object.CurrentAction = 1;
  hero_->Object.PriorAction = 3;
  Monster(7, 0, 3);
  ai_.SelectTarget();
  ASSERT_EQ(ai_.Target, world::GetCharacter(7));
  Monster(8, 1, 0);
  // A change of the action keeps the target past five seconds in all.
  clock_.Advance(3000.0);
  hero_->Object.CurrentAction = 2;
  ai_.SelectTarget();
  clock_.Advance(3000.0);
  ai_.SelectTarget();
  EXPECT_EQ(ai_.Target, world::GetCharacter(7)) << "the action changed three seconds ago";
  clock_.Advance(2001.0);
  ai_.SelectTarget();
  EXPECT_EQ(ai_.Target, world::GetCharacter(8)) << "five seconds without a change: the nearest one";
}

TEST_F(AIControllerTickTest, AFarAttackerCountsOnlyWithTheCounterAttackOption) {
  CHARACTER& far = Monster(11, 12, 0);
  far.Object.CurrentAction = 3;
  far.TargetIndex = 0;  // the hero
  EXPECT_EQ(ai_.SelectTarget(), 0);
  ai_.LongRangeCounterAttack = true;
  EXPECT_EQ(ai_.SelectTarget(), 1);
  EXPECT_EQ(ai_.Target, &far);
  // One that attacks somebody else does not.
  far.TargetIndex = 20;
  ai_.Target = nullptr;
  EXPECT_EQ(ai_.SelectTarget(), 0);
}

TEST_F(AIControllerTickTest, ThePotionGoesBelowItsThresholdAndItsSearchIsSpaced) {
  ai_.AutoPotion = true;
  ai_.PotionThreshold = 50;
  ai_.BasicSkill = 0;
  services_.inventory = {{7170, 33}};
  struct Case {
    uint32_t life;
    size_t uses;
  };
  for (const Case c : {Case{500, 0}, Case{499, 1}, Case{0, 0}}) {
    attribute_.life = c.life;
    Tick();
    size_t uses = 0;
    for (uint8_t head : SentHeads()) uses += head == 0x26;
    EXPECT_EQ(uses, c.uses) << "life " << c.life;
  }
  // Without a potion the search still moves its time: the next one comes 500 ms later.
  services_.inventory.clear();
  attribute_.life = 100;
  Tick();
  const uint32_t searched = ai_.LastPotionTime;
  EXPECT_EQ(searched, HelperNowMs());
  services_.inventory = {{7168, 12}};
  ai_.TickTimer = IntervalTimer{200.0, 0.0};
  clock_.Advance(1.0);
  ai_.Update();  // arms the pace timer
  clock_.Advance(250.0);
  ai_.Update();  // a tick 251 ms after the search
  EXPECT_EQ(ai_.LastPotionTime, searched);
  EXPECT_TRUE(SentHeads().empty());
}

TEST_F(AIControllerTickTest, APartyMemberIsHealedAtTheThresholdsTenthAndNotAbove) {
  attribute_.skills[2] = 26;
  ai_.PartySupport = true;
  ai_.PartyHealThreshold = 50;
  ai_.BasicSkill = 0;
  CHARACTER& member = *world::GetCharacter(30);
  Place(member, 1, kHeroX + 2, kHeroY);
  network::g_nPartyCount = 1;
  std::strcpy(network::g_PartyMembers[0].name, "Brisa");
  network::g_PartyMembers[0].viewportIndex = 30;
  for (const auto& [tenths, healed] : {std::pair{6, false}, std::pair{5, true}}) {
    network::g_PartyMembers[0].lifeLevel = static_cast<uint8_t>(tenths);
    HeroControl().PointedCharacter = -1;
    ai_.PartyHealTimer = IntervalTimer{300.0, 0.0};
    clock_.Advance(600.0);
    EXPECT_EQ(ai_.HealParty(), false) << "the party timer arms first";
    clock_.Advance(400.0);
    EXPECT_EQ(ai_.HealParty(), healed) << tenths;
    EXPECT_EQ(Pointed(), healed ? 30 : -1);
  }
  network::g_PartyMembers[0] = network::PartyMemberEntry{};
}

TEST_F(AIControllerTickTest, ItemNameFiltersMatchTheirPartsInOrder) {
  struct Case {
    const char* name;
    const char* filter;
    bool matches;
  };
  const Case cases[] = {
      {"Espada de Gelo +9", "Espada", true},   {"Espada de Gelo +9", "Gelo+Espada", false},
      {"Espada de Gelo +9", "Espada+Gelo", true}, {"Espada de Gelo +9", "Espada+", true},
      {"Espada de Gelo +9", "espada", false},  {"Anel", "Anel+Anel", false},
      {"Anel do Anel", "Anel+Anel", true},     {"Joia", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(CAIController::MatchesItemFilter(c.name, c.filter), c.matches) << c.filter;
  EXPECT_EQ(SplitFilterText("a++b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(AIControllerTickTest, WantedItemsScoreOnlyWithRoomExceptMoney) {
  ai_.PickSelectedItems = true;
  ai_.PickZen = ai_.PickJewels = ai_.PickNamedItems = true;
  std::strcpy(ai_.ItemFilters[3], "Anel+Gelo");
  world::DroppedItem& money = Drop(1, 0, 0, 7183);
  world::DroppedItem& jewel = Drop(2, 0, 0, world::GemSingleType(1));
  world::DroppedItem& ring = Drop(3, 0, 0, 100);
  std::strcpy(ring.Name, "Anel de Gelo");
  world::DroppedItem& plain = Drop(4, 0, 0, 101);
  std::strcpy(plain.Name, "Anel de Fogo");
  for (bool room : {true, false}) {
    services_.room = room;
    EXPECT_EQ(ai_.ScoreItem(money), 100) << room;
    EXPECT_EQ(ai_.ScoreItem(jewel), room ? 100 : 0);
    EXPECT_EQ(ai_.ScoreItem(ring), room ? 100 : 0);
    EXPECT_EQ(ai_.ScoreItem(plain), 0);
  }
  ai_.PickSelectedItems = false;
  EXPECT_EQ(ai_.ScoreItem(money), 0);
}

TEST_F(AIControllerTickTest, ThePickUpTakesItemsInRangeOnceAndWalksToFarOnes) {
  ai_.PickAllItems = true;
  ai_.PickupRange = 1;
  ai_.BasicSkill = 0;
  world::DroppedItem& far = Drop(10, 1.5f, 0.0f, 7183);  // 1.5 cells: beyond a range of 1
  Tick();
  EXPECT_TRUE(SentHeads().empty());
  world::DroppedItem& near = Drop(11, 0.5f, 0.5f, 7183);
  Tick();
  EXPECT_EQ(SentHeads(), (std::vector<uint8_t>{0x22}));
  EXPECT_EQ(ai_.LastPickItem, &near);
  Tick();  // the same item is not asked for again
  EXPECT_TRUE(SentHeads().empty());
  // Nor when the walk the hero was on ends beside it, once the server has
  // answered the request: the coins are already given.
  network::g_iGetItemWaitKey = -1;
  HeroControl().TargetCellX = kHeroX;
  HeroControl().TargetCellY = kHeroY;
  RunArrivalAction(*hero_, hero_->Object, 0);
  EXPECT_TRUE(SentHeads().empty()) << "the arrival asked for the item a second time";
  // In range but high on a slope (more than 200 units away): the hero walks to it first.
  near.Object.Live = far.Object.Live = 0;  // picked up, and gone
  ai_.PickupRange = 3;
  world::DroppedItem& high = Drop(12, 1.0f, 1.0f, 7183);
  high.Object.Position[2] = 300.0f;
  Tick();
  EXPECT_TRUE(SentHeads().empty());
  EXPECT_EQ(services_.walks, 1);
  EXPECT_EQ(ai_.PickItem, &high);
}

// The play's run: coins picked where the hero stood, then coins up a slope
// walked to, then coins dropped beside the hero while an answer was still
// awaited. Each pick-up request names the coins it is for, and coins whose
// request the wait held back are asked for once the answer came.
TEST_F(AIControllerTickTest, EachPickUpAsksForTheItemItIsForAndNoneIsLeftToAWaitingAnswer) {
  ai_.PickAllItems = true;
  ai_.PickupRange = 3;
  ai_.BasicSkill = 0;
  const auto sentKeys = [this] {
    std::vector<int> keys;
    for (const test::PeerFrame& f : TakeSentFrames()) {
      const auto body = network::testing::RemoveRequestFilter(f.body, 3);
      if (body.size() >= 3 && body[0] == 0x22) keys.push_back(body[1] << 8 | body[2]);
    }
    return keys;
  };
  world::DroppedItem& first = Drop(10, 0.5f, 0.5f, 7183);
  Tick();
  ASSERT_EQ(sentKeys(), (std::vector<int>{10}));
  network::g_iGetItemWaitKey = -1;  // the server gave them
  first.Object.Live = 0;

  world::DroppedItem& high = Drop(11, 1.0f, 1.0f, 7183);
  high.Object.Position[2] = 300.0f;
  Tick();
  ASSERT_EQ(services_.walks, 1) << "the coins up the slope are walked to";
  EXPECT_TRUE(sentKeys().empty());
  HeroControl().TargetCellX = kHeroX;
  HeroControl().TargetCellY = kHeroY;
  RunArrivalAction(*hero_, hero_->Object, 0);
  EXPECT_EQ(sentKeys(), (std::vector<int>{11})) << "the walk's end asked for other coins than it walked to";
  high.Object.Live = 0;

  // An answer is still awaited (another pick-up's) when coins fall beside the hero.
  network::g_iGetItemWaitKey = -1;
  network::SendRequestGetItem(99);
  TakeSentFrames();
  Drop(12, 0.5f, 0.5f, 7183);
  Tick();
  EXPECT_TRUE(sentKeys().empty()) << "sent while the last request waits for its answer";
  network::g_iGetItemWaitKey = -1;  // the answer
  Tick();
  EXPECT_EQ(sentKeys(), (std::vector<int>{12})) << "the coins held back are never asked for";
  Tick();
  EXPECT_TRUE(sentKeys().empty()) << "asked twice";
}

TEST_F(AIControllerTickTest, AwayFromTheStartTheHeroWalksBackAndAgainEveryFiveSeconds) {
  ai_.ReturnToStart = true;
  ai_.ReturnDelay = 0;
  ai_.BasicSkill = 0;
  Place(*hero_, 1, kHeroX + 4, kHeroY);
  Tick();
  ASSERT_EQ(services_.paths.size(), 1u);
  EXPECT_EQ(services_.paths[0].x, kHeroX);
  EXPECT_TRUE(ai_.Returning);
  hero_->Movement = 0;  // the walk ended short of the start
  Tick();               // 1 s later: not yet again
  EXPECT_EQ(services_.paths.size(), 1u);
  clock_.Advance(4000.0);
  Tick();
  EXPECT_EQ(services_.paths.size(), 2u);
  // Back within a cell of the start: the return ends.
  hero_->Movement = 0;
  Place(*hero_, 1, kHeroX + 1, kHeroY - 1);
  Tick();
  EXPECT_FALSE(ai_.Returning);
}

TEST_F(AIControllerTickTest, TheTickRunsEvery200MsAfterAFirstArmingCall) {
  Monster(5, 1, 0);
  clock_.Advance(100.0);
  ai_.Update();  // the first call only arms
  EXPECT_EQ(client::RightButtonPressed, 0);
  clock_.Advance(149.0);
  ai_.Update();
  EXPECT_EQ(client::RightButtonPressed, 0);
  clock_.Advance(1.0);
  ai_.Update();
  EXPECT_EQ(client::RightButtonPressed, 1);
  // The next call clears the player's press and arms 200 ms.
  ai_.Update();
  EXPECT_EQ(client::RightButtonPressed, 0);
  clock_.Advance(199.0);
  ai_.Update();
  EXPECT_EQ(client::RightButtonPressed, 0);
  clock_.Advance(1.0);
  ai_.Update();
  EXPECT_EQ(client::RightButtonPressed, 1);
}

TEST_F(AIControllerTickTest, TheSafeZoneStopAndTheRepairGoOnceAndWaitForTheAnswer) {
  hero_->SafeZone = 1;
  Tick();
  Tick();
  EXPECT_EQ(SentHeads(), (std::vector<uint8_t>{0xBF}));
  EXPECT_EQ(services_.lines.size(), 2u);  // the start line and one safe-zone line
  clock_.Advance(2000.0);
  Tick();  // 3 s without the answer: asked again
  EXPECT_EQ(SentHeads(), (std::vector<uint8_t>{0xBF}));
  hero_->SafeZone = 0;

  ai_.AutoRepair = true;
  ai_.BasicSkill = 0;
  attribute_.equipment[3].Type = 1024;
  attribute_.equipment[3].Durability = 69;  // below 7/10 of 100
  auto repairs = [&] {
    size_t n = 0;
    for (uint8_t head : SentHeads()) n += head == kRepairHead;
    return n;
  };
  Tick();
  Tick();
  EXPECT_EQ(repairs(), 1u);
  clock_.Advance(2000.0);
  Tick();
  EXPECT_EQ(repairs(), 1u) << "asked again after the wait";
  attribute_.equipment[3].Durability = 70;
  clock_.Advance(3000.0);
  Tick();
  EXPECT_EQ(repairs(), 0u);
  // Below level 50 nothing is repaired.
  attribute_.equipment[3].Durability = 10;
  attribute_.level = 49;
  clock_.Advance(3000.0);
  Tick();
  EXPECT_EQ(repairs(), 0u);
}

}  // namespace
}  // namespace qx::game

namespace qx::game {
namespace {

class AIControllerStartTest : public AIControllerTickTest {};

TEST_F(AIControllerStartTest, TheStartCheckRefusesWithItsOwnBox) {
  ai_.Stop();
  struct Case {
    const char* what;
    int level, baseClass, basicSkill;
    bool safeZone, razoz, allowed;
  };
  const Case cases[] = {
      {"at the minimum level", 10, 1, kSword, false, false, true},
      {"a level below", 9, 1, kSword, false, false, false},
      {"in a safe zone", 60, 1, kSword, true, false, false},
      {"in a Razoz Udezov world", 60, 1, kSword, false, true, false},
      {"the bow class without a skill", 60, 2, 0, false, false, true},
      {"another class without a skill", 60, 1, 0, false, false, false},
  };
  for (const Case& c : cases) {
    services_.boxes.clear();
    attribute_.level = static_cast<uint16_t>(c.level);
    hero_->Class = static_cast<uint8_t>(c.baseClass);
    hero_->SafeZone = c.safeZone ? 1 : 0;
    services_.razoz = c.razoz;
    ai_.BasicSkill = c.basicSkill;
    EXPECT_EQ(ai_.CanStart(), c.allowed) << c.what;
    EXPECT_EQ(services_.boxes.size(), c.allowed ? 0u : 1u) << c.what;
    ai_.RequestToggle();
    const std::vector<uint8_t> heads = SentHeads();
    EXPECT_EQ(heads.size(), c.allowed ? 1u : 0u) << c.what;
  }
}

TEST_F(AIControllerStartTest, StartAndStopSetTheAutoAttackForTheComboAndPutItBack) {
  ai_.Stop();
  for (const bool combo : {false, true}) {
    services_.autoAttack = true;
    ai_.Combo = combo;
    ai_.BuffSkills[0] = 16;
    ai_.BuffSkills[1] = 29;
    ai_.Start();
    EXPECT_TRUE(ai_.IsRunning());
    EXPECT_EQ(services_.autoAttack, !combo);
    EXPECT_EQ(ai_.PartyBuffSkills[0], 16);  // cast on party members too
    EXPECT_EQ(ai_.PartyBuffSkills[1], 0);   // on the hero only
    ai_.Start();  // a second start answer changes nothing
    ai_.FollowPartyIndex = 2;
    ai_.Stop();
    EXPECT_FALSE(ai_.IsRunning());
    EXPECT_EQ(ai_.FollowPartyIndex, -1);
    EXPECT_TRUE(services_.autoAttack);
  }
}

TEST_F(AIControllerStartTest, TheStartSpreadsARingOfTheHuntingRangeAroundTheHero) {
  const struct {
    int range;
    int radius;  // in cells; a start ring is never smaller than two
  } cases[] = {{8, 8}, {2, 2}, {1, 2}, {0, 2}};
  for (const auto& c : cases) {
    ai_.Stop();
    world::HelperRing& ring = world::GetHelperPulseRing();
    ring.StartTick = 0;
    ai_.HuntingRange = c.range;
    ai_.Start();
    EXPECT_NE(ring.StartTick, 0u) << "range " << c.range;
    EXPECT_EQ(ring.RadiusCells, c.radius) << "range " << c.range;
  }
  world::GetHelperPulseRing().StartTick = 0;
}

// The buff bar's auto-hunt banner runs from the helper's start, as the boot
// registers the helper.
TEST_F(AIControllerStartTest, TheAutoHuntBannerStartsWithTheHelper) {
  RegisterHelperServices();
  SetHelperServices(&services_);
  ui::character::CharacterSheetHooks& hooks = ui::character::GetCharacterSheetHooks();
  ai_.Stop();
  world::GetHelperPulseRing().StartTick = 0;
  EXPECT_EQ(hooks.autoHuntStartTick(), 0u) << "no banner before a start";
  ai_.Start();
  EXPECT_NE(hooks.autoHuntStartTick(), 0u);
  EXPECT_EQ(hooks.autoHuntStartTick(), world::GetHelperPulseRing().StartTick);
  hooks.autoHuntStartTick = [] { return 0u; };
  ui::hud::SetHelperSettingsAccess(nullptr);
  world::GetHelperPulseRing().StartTick = 0;
}

}  // namespace
}  // namespace qx::game

namespace qx::game {
namespace {

// The helper's answers through the dispatcher and the boot's answer
// services reach the one engine.
class AIControllerAnswerTest : public AIControllerTickTest {
 protected:
  void SetUp() override {
    AIControllerTickTest::SetUp();
    RegisterFeatureAnswerServices();
    // The frames go to the answers, not to the link fixture's capture.
    network::SetGamePacketHandler(nullptr);
    engine_.SetHero(hero_);
  }
  void TearDown() override {
    engine_.Stop();
    engine_.Reset();
    UnregisterFeatureAnswerServices();
    AIControllerTickTest::TearDown();
  }
  static void Feed(const test::Bytes& frame) {
    network::DispatchGamePacket(frame[0] == 0xC2 ? frame[3] : frame[2], frame.data(), static_cast<int>(frame.size()),
                                false);
  }
  CAIController& engine_ = CAIController::GetInstance();
};

TEST_F(AIControllerAnswerTest, TheStoredBlockAndTheStartAnswersDriveTheEngine) {
  test::HelperBlockFields fields;
  fields.basicSkill = kSword;
  Feed(test::MakeHelperSettingsFrame(0, test::MakeHelperBlock(fields)));
  EXPECT_EQ(engine_.BasicSkill, kSword);
  // A refused status leaves the construction values.
  Feed(test::MakeHelperSettingsFrame(1, test::MakeHelperBlock(fields)));
  EXPECT_EQ(engine_.BasicSkill, 0);
  EXPECT_EQ(engine_.HuntingRange, 1);
  // A frame too short for the block only resets.
  Feed(test::MakeC2Frame(0xAE, test::Bytes{0x00, 0x01, 0x6F}));
  EXPECT_EQ(engine_.HuntingRange, 1);

  engine_.Combo = false;
  services_.autoAttack = false;
  Feed(test::MakeHelperStartAnswer(0, 0, 0));
  EXPECT_TRUE(engine_.IsRunning());
  EXPECT_TRUE(services_.autoAttack);
  Feed(test::MakeHelperStartAnswer(0, 0, 1));
  EXPECT_FALSE(engine_.IsRunning());
  EXPECT_FALSE(services_.autoAttack) << "the option the player had is back";
  // A second stop answer changes nothing; a refusal asks to stop.
  Feed(test::MakeHelperStartAnswer(0, 0, 1));
  EXPECT_FALSE(engine_.IsRunning());
  TakeSentFrames();
  Feed(test::MakeHelperStartAnswer(0, 0, 2));
  EXPECT_EQ(SentHeads(), (std::vector<uint8_t>{0xBF}));
}

}  // namespace
}  // namespace qx::game
