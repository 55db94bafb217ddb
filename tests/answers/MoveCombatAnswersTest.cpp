// The movement, teleport, terrain, rain, action and skill answers through
// the dispatcher, over the real pool and terrain grid with recording
// services around them.
#include "answers/MoveCombatAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "answers/DamageAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogFile.h"
#include "platform/Random.h"
#include "tests/answers/RecordingMoveCombat.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "tests/answers/WorldEntryFixture.h"
#include "world/character/CharacterModelIds.h"
#include "world/effects/EffectPool.h"
#include "world/DroppedItems.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/ItemAttributes.h"
#include "world/items/MonkSystem.h"

namespace qx::network {
namespace move_combat_answers_test {

using test::Bytes;
using world::CHARACTER;

// The same number goes to Make and to monsterModel_, so the test monster has a registered model to
// take its actions from.
constexpr int kMonsterModel = 50;

// Looks at ids 0 to 255 one by one and counts those present. Comparing the count with the expected
// number catches a buff that should not be there, which separate HasBuff checks would miss.
int BuffCount(const CHARACTER& c) {
  int n = 0;
  for (int id = 0; id < 256; ++id) n += c.Object.Buffs.HasBuff(id) ? 1 : 0;
  return n;
}

// The head stands behind the size. A 0xC2 frame has two size bytes, so its head is byte 3; the
// other frames have one, and the head is byte 2. The enciphered flag just tells the dispatcher how
// the frame came in: the bytes passed here are plain in both cases. The frame must be long enough
// to hold its head.
int DispatchAnswer(const Bytes& frame, bool enciphered = false) {
  const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
  return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), enciphered);
}

// Sets a fixed scene for each test: the hero with key 7 at cell 10,20, a monster with key 300 in
// pool slot 3 at 30,40, and another player with key 301 in slot 4 at 12,20. Frames name characters
// by key, while TargetIndex and g_iLastAttackerIndex hold slots, so an answer about key 300 is
// checked against index 3.
class MoveCombatAnswersTest : public test::FreshPool {
 protected:
  // The base set-up comes first, because the steps below take the hero and the slots from the
  // pool. World 0 is made active so that the tests of world-dependent rules start outside the
  // special worlds and switch by themselves.
  void SetUp() override {
    FreshPool::SetUp();
    world::ResetTerrainGrid();
    world::GetMapManager().WorldActive = 0;
    world::ClearDroppedItems();
    world::effects::ClearEffects();
    ResetMoveCombatRequestState();
    assets::CharacterAttr = &attributes_;
    Make(world::Hero, 7, world::MODEL_PLAYER, 1, 10, 20);
    test::StandHeroInWorld(*world::Hero, 7);
    monster_ = world::GetCharacter(3);
    Make(monster_, 300, kMonsterModel, 2, 30, 40);
    player_ = world::GetCharacter(4);
    Make(player_, 301, world::MODEL_PLAYER, 1, 12, 20);
  }
  // Puts the shared globals back, so that no test sees the world, items, effects or attacker of
  // the one before. CharacterAttr must be cleared here because it points at a member of this
  // fixture, which is destroyed after this call.
  void TearDown() override {
    g_wHeroKey = 0;
    assets::CharacterAttr = nullptr;
    g_iLastAttackerIndex = world::kNoCharacter;
    world::GetMapManager().WorldActive = -1;
    world::ClearDroppedItems();
    world::ResetTerrainGrid();
    world::effects::ClearEffects();
    ResetMoveCombatRequestState();
    FreshPool::TearDown();
  }
  // Places a character at rest: its target cell equals its own cell and its position is the cell's
  // centre, so cell 10 becomes (10 + 0.5) * 100 = 1050. Fields not named here keep their values
  // when a test calls it again on the same slot, among them the timers, the delays and the buffs.
  static void Make(CHARACTER* c, uint16_t key, int model, int kind, int x, int y) {
    c->Object.Live = 1;
    c->Object.Visible = 1;
    c->Key = key;
    c->Object.Kind = static_cast<uint8_t>(kind);
    c->Object.Type = model;
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = static_cast<uint8_t>(x);
    c->TargetY = static_cast<uint8_t>(y);
    c->Object.Position[0] = (x + 0.5f) * 100.0f;
    c->Object.Position[1] = (y + 0.5f) * 100.0f;
    std::snprintf(c->Name, sizeof(c->Name), "c%d", key);
  }

  // Members are built before SetUp and destroyed after TearDown, so the models and the recording
  // services are there during both.
  test::ScopedModel playerModel_{world::MODEL_PLAYER, 300, 1};
  test::ScopedModel monsterModel_{kMonsterModel, 300, 1};
  test::RecordingWorldPopulation population_;
  test::RecordingMoveCombat services_;
  test::RecordingFrameServices frames_;
  test::RecordingNeighbours neighbours_;
  test::RecordingGround ground_;
  assets::CharacterAttribute attributes_;
  CHARACTER* monster_ = nullptr;
  CHARACTER* player_ = nullptr;
};

// ---- Walking and positions ----

TEST_F(MoveCombatAnswersTest, MoveAnswersCorrectTheHeroOrStartAPathByTheCharacterState) {
  // The hero walking ignores the answer; standing, only its cell changes.
  world::Hero->Movement = 1;
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(7, 50, 51, 3)), 1);
  EXPECT_EQ(world::Hero->PositionX, 10);
  world::Hero->Movement = 0;
  // The same frame as before, now applied because Movement is 0. The two calls differ in nothing
  // else.
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(7, 50, 51, 3)), 1);
  EXPECT_EQ(world::Hero->PositionX, 50);
  EXPECT_EQ(world::Hero->PositionY, 51);
  EXPECT_EQ(world::Hero->TargetX, 10) << "the hero's destination is its own";
  EXPECT_TRUE(frames_.pathRequests.empty());

  // A monster held back stores the destination and searches no path.
  monster_->PathStartDelay = 2.0f;
  // The frame is for cell 33,41 with direction 2. The delay of 2 is still running, so the
  // destination and the facing are kept for later.
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(300, 33, 41, 2)), 1);
  EXPECT_EQ(monster_->TargetX, 33);
  EXPECT_EQ(monster_->FacingDirection, 2);
  EXPECT_TRUE(frames_.pathRequests.empty());

  // Free to walk: a path with mask 2, or 4 in worlds 65..68.
  monster_->PathStartDelay = 0.0f;
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(300, 34, 42, 2)), 1);
  ASSERT_EQ(frames_.pathRequests.size(), 1u);
  // The path starts at 30,40, the monster's old cell: the held-back answer before it stored a
  // destination without moving the monster. The last number is the mask.
  EXPECT_EQ(frames_.pathRequests[0], (std::vector<int>{30, 40, 34, 42, 2}));
  EXPECT_EQ(monster_->Movement, 1);
  world::GetMapManager().WorldActive = 66;
  frames_.pathFound = false;
  // World 66 lies within 65..68, so the mask becomes 4. The search is recorded even though it
  // finds nothing, which makes this the second and last path request of the test.
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(300, 35, 42, 2)), 1);
  EXPECT_EQ(frames_.pathRequests.back()[4], 4);
  EXPECT_EQ(monster_->Movement, 0) << "no path: it stands";

  // A dying character and a key not in view change nothing.
  monster_->DieTimer.current = 3.0;
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(300, 99, 99, 1)), 1);
  // 35 is left from the answer whose search failed, so a destination is stored even when no path
  // leads to it. The dying monster did not take the 99.
  EXPECT_EQ(monster_->TargetX, 35);
  // An unknown key still returns 1: the frame was well formed and counts as handled. 0 is kept for
  // frames that are too short.
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(555, 99, 99, 1)), 1);

  // Model 829 slides to its cell at once.
  Make(monster_, 300, 829, 2, 30, 40);
  // Make leaves the die timer alone, so it has to be cleared here. Otherwise the answer would be
  // ignored as one for a dying character.
  monster_->DieTimer.current = 0.0;
  ASSERT_EQ(DispatchAnswer(test::MakeMoveAnswer(300, 31, 40, 3)), 1);
  EXPECT_EQ(monster_->PositionX, 31);
  EXPECT_EQ(monster_->SlideStep, 1);
  // Still the two requests from above: the sliding model moved its cell without a search.
  EXPECT_EQ(frames_.pathRequests.size(), 2u);
}

// A position answer moves the character's own cell and its destination together, so nothing is
// left to walk. An ordinary model just slides there; model 406 also gets an upward push, a sound
// and a burst of sparks.
TEST_F(MoveCombatAnswersTest, APositionAnswerSetsBothCellsAndTheBouncingModelJumps) {
  ASSERT_EQ(DispatchAnswer(test::MakePositionAnswer(300, 31, 42)), 1);
  EXPECT_EQ(monster_->PositionX, 31);
  EXPECT_EQ(monster_->TargetY, 42);
  EXPECT_EQ(monster_->SlideStep, 1);
  EXPECT_TRUE(frames_.sparkBursts.empty());

  // Putting the monster back at 30,40 makes the distance known. The expected speeds come to 400 a
  // cell: 30 to 32 gives 800, and 40 to 39 gives 400, which is positive although the row falls.
  Make(monster_, 300, 406, 2, 30, 40);
  ASSERT_EQ(DispatchAnswer(test::MakePositionAnswer(300, 32, 39)), 1);
  EXPECT_FLOAT_EQ(monster_->Object.Gravity, 20.0f);
  EXPECT_FLOAT_EQ(monster_->Object.Direction[0], 800.0f);
  EXPECT_FLOAT_EQ(monster_->Object.Direction[1], 400.0f);
  EXPECT_TRUE(population_.Saw("sound 27"));
  EXPECT_EQ(frames_.sparkBursts.size(), 1u);
}

// The answer names world 0, which is already active, so the hero is moved and nothing is cleared.
// The live item, the pending flag and the walking state are set beforehand so that the checks can
// tell kept from cleared.
TEST_F(MoveCombatAnswersTest, ATeleportInsideTheWorldKeepsTheViewAndPlaysTheArrival) {
  world::GetDroppedItem(5)->Object.Live = 1;
  SetTeleportPending(true);
  world::Hero->Movement = 1;
  ASSERT_EQ(DispatchAnswer(test::MakeTeleportAnswer(0, 0, 60, 61, 3)), 1);
  EXPECT_EQ(world::Hero->PositionX, 60);
  // The centre of cell 60: (60 + 0.5) * 100 = 6050.
  EXPECT_FLOAT_EQ(world::Hero->Object.Position[0], 6050.0f);
  // Direction 3 turns the hero to 90 degrees, in steps of 45 from direction 1. Direction 5 gives
  // 180 in the action test below.
  EXPECT_FLOAT_EQ(world::Hero->Object.Angle[2], 90.0f);
  EXPECT_EQ(world::Hero->Movement, 0);
  EXPECT_FALSE(IsTeleportPending());
  EXPECT_EQ(world::Hero->Object.FadeState, 3) << "the arrival's teleport state";
  // The arrival's flash goes to the effect pool, at the hero and owned by no one.
  EXPECT_TRUE(world::effects::HasEffect(32049, nullptr, 0));
  EXPECT_FLOAT_EQ(world::Hero->Object.GroundGlow, 1.0f);
  EXPECT_TRUE(monster_->IsLive());
  EXPECT_EQ(world::GetDroppedItem(5)->Object.Live, 1);
  EXPECT_FALSE(services_.Saw("world title"));
  EXPECT_TRUE(services_.Saw("picked item returned"));
  EXPECT_TRUE(population_.Saw("hero bar"));
}

// The answer names world 4 while world 0 is active, so the whole arrival runs: the other
// characters and the dropped items go, the hero stays, the new world is loaded and its name is
// shown.
TEST_F(MoveCombatAnswersTest, AWarpClearsTheViewLoadsTheWorldAndAnnouncesIt) {
  world::GetDroppedItem(5)->Object.Live = 1;
  // Set before the answer is dispatched, because the chat line with the name is written while the
  // answer is handled.
  population_.worldName = "Far Shore";
  ASSERT_EQ(DispatchAnswer(test::MakeTeleportAnswer(12, 4, 100, 101, 1)), 1);
  EXPECT_FALSE(monster_->IsLive());
  EXPECT_FALSE(player_->IsLive());
  EXPECT_TRUE(world::Hero->IsLive());
  EXPECT_EQ(world::GetDroppedItem(5)->Object.Live, 0);
  EXPECT_EQ(world::GetMapManager().WorldActive, 4);
  EXPECT_TRUE(services_.Saw("load world 4"));
  EXPECT_TRUE(services_.Saw("match 4"));
  EXPECT_TRUE(services_.Saw("stop sound 153"));
  EXPECT_TRUE(services_.Saw("stop sound 905"));
  EXPECT_TRUE(services_.Saw("shop titles dropped"));
  EXPECT_TRUE(services_.Saw("hero control reset"));
  EXPECT_TRUE(services_.Saw("dark spirit"));
  EXPECT_TRUE(services_.Saw("world title"));
  EXPECT_TRUE(population_.Saw("hide all"));
  EXPECT_TRUE(population_.Saw("hide 67"));
  EXPECT_TRUE(population_.Saw("effect 32142/0"));
  // One system line: the entry text, a blank (the text has none at its end) and the world's name.
  const auto chat = std::find_if(services_.lines.begin(), services_.lines.end(),
                                 [](const std::string& l) { return l.rfind("chat 3 ", 0) == 0; });
  ASSERT_NE(chat, services_.lines.end());
  // The world's name has nine letters and blanks, so the last ten characters must be one blank and
  // the name. The check below looks at the character before them and rules out a second blank.
  EXPECT_EQ(chat->substr(chat->size() - 10), " Far Shore");
  EXPECT_NE(chat->substr(chat->size() - 11, 1), " ");

  // Into the same world: nothing is loaded again.
  services_.lines.clear();
  ASSERT_EQ(DispatchAnswer(test::MakeTeleportAnswer(12, 4, 100, 101, 1)), 1);
  EXPECT_FALSE(services_.Saw("load world 4"));
  EXPECT_TRUE(services_.Saw("hero control reset"));
}

// The world's files are tried before anything is given up: if they cannot be read, the active
// world, the hero's position and cell, the other characters and the dropped items are as they
// were. Clearing the view first would leave the hero in an emptied world. The answer itself still
// counts as handled.
TEST_F(MoveCombatAnswersTest, AWarpIntoAWorldWhoseFilesCannotBeReadLeavesTheHeroWhereItStands) {
  world::GetDroppedItem(5)->Object.Live = 1;
  const int before = world::GetMapManager().WorldActive;
  const float x = world::Hero->Object.Position[0];
  const uint8_t cellX = world::Hero->PositionX;
  services_.unreadableWorld = 4;
  ASSERT_EQ(DispatchAnswer(test::MakeTeleportAnswer(12, 4, 100, 101, 1)), 1);
  EXPECT_EQ(world::GetMapManager().WorldActive, before);
  EXPECT_FALSE(services_.Saw("load world 4"));
  EXPECT_FLOAT_EQ(world::Hero->Object.Position[0], x);
  EXPECT_EQ(world::Hero->PositionX, cellX);
  EXPECT_TRUE(monster_->IsLive()) << "the view of the current world stays";
  EXPECT_EQ(world::GetDroppedItem(5)->Object.Live, 1);
}

TEST_F(MoveCombatAnswersTest, TerrainAnswersChangeOnlyTheCellsTheFrameHolds) {
  // Three cells promised, two present.
  Bytes cells = test::MakeTerrainAttributeAnswer(1, 0x04, false, {5, 6, 7, 8}, 3);
  ASSERT_EQ(DispatchAnswer(cells), 1);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(5, 6)] & 0x04, 0x04);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(7, 8)] & 0x04, 0x04);
  // The return value is the number of cells changed, which is 2 although the frame promises 3.
  // Applying the same frame again does no harm, since it sets bits that are already set.
  EXPECT_EQ(ReceiveTerrainAttribute(cells.data(), static_cast<int>(cells.size()), false), 2);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(0, 0)], 0) << "no third cell read past the frame";
  // The third argument turns setting into clearing. The bit goes from 5,6, which the frame names,
  // and stays on 7,8, which it does not.
  ASSERT_EQ(DispatchAnswer(test::MakeTerrainAttributeAnswer(1, 0x04, true, {5, 6})), 1);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(5, 6)] & 0x04, 0);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(7, 8)] & 0x04, 0x04);

  // Rectangles are inclusive of both corners.
  ASSERT_EQ(DispatchAnswer(test::MakeTerrainAttributeAnswer(0, 0x01, false, {10, 10, 12, 11})), 1);
  // The count covers one cell more on each side than the rectangle, so a bit set outside it would
  // show. Columns 10 to 12 and rows 10 to 11 make 3 * 2 = 6 cells.
  int set = 0;
  for (int y = 9; y <= 12; ++y)
    for (int x = 9; x <= 13; ++x) set += (world::Terrain().TerrainAttributes[world::GetTerrainIndex(x, y)] & 0x01) ? 1 : 0;
  EXPECT_EQ(set, 6);
  // Clears columns 11 and 12 of row 10 only, so 10,10 must keep its bit while 12,10, the far
  // corner, loses it.
  ASSERT_EQ(DispatchAnswer(test::MakeTerrainAttributeAnswer(0, 0x01, true, {11, 10, 12, 10})), 1);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(10, 10)] & 0x01, 0x01);
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(12, 10)] & 0x01, 0);
  EXPECT_FALSE(services_.Saw("object animation 0 36 0"));

  // Bit 8 in the castle worlds starts their objects of type 36 turning.
  world::GetMapManager().WorldActive = 11;
  // Both corners are 1,1, a rectangle of a single cell. What starts the objects is the bit
  // together with the active world 11; bit 1 in world 0 above started none.
  ASSERT_EQ(DispatchAnswer(test::MakeTerrainAttributeAnswer(0, 0x08, false, {1, 1, 1, 1})), 1);
  EXPECT_TRUE(services_.Saw("object animation 11 36 0"));

  // A two-byte-size frame carries no usable type: nothing changes, and the
  // refusal is logged.
  test::TempGameFolder logFolder;
  ClientLogOpen(logFolder.PathOf("QxError.log").c_str());
  const Bytes c2 = test::MakeTerrainAttributeAnswer(1, 0x04, false, {40, 40}, -1, true);
  // The refused frame returns 1 like an applied one, so the refusal shows in the unchanged cell
  // and in the log, not in the result.
  ASSERT_EQ(DispatchAnswer(c2), 1);
  // The log is closed before its text is read back, so that the line is in the file by then.
  ClientLogClose();
  EXPECT_EQ(world::Terrain().TerrainAttributes[world::GetTerrainIndex(40, 40)], 0);
  EXPECT_NE(logFolder.ReadText("QxError.log").find("ReceiveTerrainAttribute: two-byte-size frame"), std::string::npos);
}

// The high half of the byte is the kind and the low half the strength. Kind 1 gives six times the
// strength: 0x15 gives 5 * 6 = 30 and 0x1F gives 15 * 6 = 90. Kind 0 gives 0 whatever the
// strength, so 0x07 ends a level of 12. Kind 2, as in 0x25, leaves the level alone.
TEST_F(MoveCombatAnswersTest, RainSetsTheTargetLevelForTheFirstTwoKindsOnly) {
  struct RainCase {
    uint8_t value;
    int before;
    int after;
  };
  for (const RainCase& c : {RainCase{0x15, 0, 30}, RainCase{0x1F, 0, 90}, RainCase{0x25, 12, 12},
                            RainCase{0x07, 12, 0}}) {
    SetRainTargetLevel(c.before);
    ASSERT_EQ(DispatchAnswer(test::MakeRainAnswer(c.value)), 1);
    EXPECT_EQ(RainTargetLevel(), c.after) << static_cast<int>(c.value);
  }
}

// ---- Actions ----

TEST_F(MoveCombatAnswersTest, ActionCodesBecomeTheirActionsAndSounds) {
  struct ActionCase {
    const char* name;
    uint8_t code;
    uint8_t classByte;
    int action;
    const char* sound;  // null: none expected
  };
  // The class byte matters for the emotes: code 131 gives action 187 for class byte 0 and 188 for
  // class byte 2. A code that has no rule of its own is taken as the action number, as 77 is.
  const ActionCase cases[] = {
      {"GreetingWithSound", 18, 0, 186, "sound 111"},
      {"Code126", 126, 0, 5, nullptr},
      {"EmoteBase", 131, 0, 187, nullptr},
      {"EmoteOfAnAltClassTakesTheNext", 131, 2, 188, nullptr},
      {"EmoteOf128SkipsTwoForAltClasses", 128, 2, 235, nullptr},
      {"Gesture155", 155, 0, 225, nullptr},
      {"Gesture157", 157, 0, 227, nullptr},
      {"Companion161", 161, 0, 243, "sound 729"},
      {"Companion164", 164, 0, 244, "sound 731"},
      {"Code167", 167, 0, 256, "sound 951"},
      {"UnlistedCodeIsTheAction", 77, 0, 77, nullptr},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Recorded sounds are dropped for each row, so a sound from an earlier row cannot satisfy this
    // one. The action and the movement are set to 1 for the same reason: both must be changed by
    // the answer.
    population_.lines.clear();
    player_->Class = c.classByte;
    player_->Object.CurrentAction = 1;
    player_->Movement = 1;
    ASSERT_EQ(DispatchAnswer(test::MakeActionAnswer(301, 5, c.code)), 1);
    EXPECT_EQ(player_->Object.CurrentAction, c.action);
    EXPECT_EQ(player_->Movement, 0);
    EXPECT_FLOAT_EQ(player_->Object.Angle[2], 180.0f);
    if (c.sound != nullptr) {
      EXPECT_TRUE(population_.Saw(c.sound));
    }
  }
  // services_ is not cleared in the loop, so this line may come from any of the rows above.
  EXPECT_TRUE(services_.Saw("companion 1"));

  // An attack makes the hero its target and the character the last attacker.
  ASSERT_EQ(DispatchAnswer(test::MakeActionAnswer(300, 1, 120)), 1);
  EXPECT_EQ(monster_->TargetIndex, 0);
  EXPECT_EQ(g_iLastAttackerIndex, 3);
  EXPECT_DOUBLE_EQ(monster_->AttackTimer.current, 1.0);

  // Riding helper 13/4 the answer is ignored.
  player_->Helper.Type = 7964;
  // Code 126 gives action 5 on foot, as the table shows, so an action still at 1 means the answer
  // was ignored.
  player_->Object.CurrentAction = 1;
  ASSERT_EQ(DispatchAnswer(test::MakeActionAnswer(301, 5, 126)), 1);
  EXPECT_EQ(player_->Object.CurrentAction, 1);
}

// ---- Skills on a target ----

struct SkillCase {
  const char* name;
  uint16_t skill;
  // Sent as bit 15 of the target key, not as a field of its own.
  bool success;
  bool heroCasts;
  int casterAction;            // -1: not checked
  // An empty list is a claim too: the target must then carry no buff at all, except after skill
  // 266.
  std::vector<int> targetBuffs;
  // A line may be found in either recorder, so a row does not say which service was called.
  std::vector<std::string> lines;  // of the population services or the move-combat services
};

TEST_F(MoveCombatAnswersTest, SkillAnswersSetTheirActionsBuffsEffectsAndSounds) {
  const SkillCase cases[] = {
      {"PlainCastOfAPlayer", 1, true, false, -1, {}, {}},
      {"Skill19", 19, true, false, 60, {}, {"sound 112"}},
      {"Skill22", 22, true, false, 63, {}, {"sound 115"}},
      {"Skill44", 44, true, false, 137, {}, {"sound 113"}},
      {"Skill48MarksAndBuffs", 48, true, false, 67, {8}, {"effect 32002/1"}},
      {"Skill356", 356, true, false, 67, {8}, {}},
      {"Skill360", 360, true, false, 67, {135}, {}},
      {"Skill59MarksItsCaster", 59, true, false, -1, {}, {"effect 443/0", "sound 148"}},
      {"Skill60IsM80", 60, true, false, 80, {}, {"sound 112"}},
      {"Skill64", 64, true, false, 146, {5}, {}},
      {"Skill75", 75, true, false, 146, {19}, {}},
      {"Skill67", 67, true, false, 67, {}, {}},
      {"Skill70WithSuccess", 70, true, false, 139, {18}, {}},
      {"Skill70WithoutSuccess", 70, false, false, 139, {}, {}},
      {"Skill424Pins", 424, true, false, -1, {57}, {"remove effect 346/-1", "effect 346/1", "effect 346/2"}},
      {"Skill490Shields", 490, true, false, -1, {58}, {"effect 32226/0", "sound 133"}},
      {"Skill454", 454, true, false, 156, {}, {"sound 807"}},
      {"Skill470", 470, true, false, 156, {}, {"sound 809"}},
      {"Skill220", 220, true, false, 156, {}, {"sound 808"}},
      {"Skill380", 380, true, false, 177, {}, {"effect 620/0", "sound 840"}},
      {"Skill511", 511, true, false, 146, {5}, {}},
      {"Skill522", 522, true, false, 146, {149}, {}},
      {"Skill518HasNoTimer", 518, true, false, 80, {}, {"sound 736"}},
      {"Skill77GivesReach", 77, true, false, -1, {}, {"reach bonus 10", "effect 513/0", "sound 735"}},
      {"Skill234", 234, true, false, 246, {}, {"effect 32292/0", "joint 32131/0", "effect 523/0", "effect 32404/2",
                                               "sound 842"}},
      {"Skill266OfAnotherPlayerStandsOnItsCaster", 266, true, false, -1, {}, {"monk effect 266", "effect 32431/1"}},
      {"Skill270", 270, true, false, -1, {}, {"monk effect 270", "effect 32493/0"}},
      {"Skill269", 269, true, false, 137, {}, {"sound 113"}},
      {"Skill327", 327, true, false, 45, {}, {"sound 115"}},
      {"Skill40OfTheHero", 40, true, true, 73, {}, {"second button cleared"}},
      {"UnlistedSkillOnlyTurns", 5000, true, false, 1, {}, {}},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both recorders, both characters' buffs and the player's action, timer and skill go back to a
    // known state, so each row shows just what its own skill did.
    population_.lines.clear();
    services_.lines.clear();
    monster_->Object.Buffs.ClearBuffs();
    player_->Object.Buffs.ClearBuffs();
    player_->Object.CurrentAction = 1;
    player_->AttackTimer = {};
    player_->Skill = 0;
    CHARACTER* caster = c.heroCasts ? world::Hero : player_;
    // The top bit of the target key tells success. Key 300 is 0x012C, and with success it is sent
    // as 0x812C. The handler has to take the bit off before it looks the target up.
    const uint16_t target = static_cast<uint16_t>(300 | (c.success ? 0x8000 : 0));
    ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(c.skill, caster->Key, target), true), 1);
    // Skill 59 is the one in the table that leaves the caster's Skill alone, so the 0 set above
    // remains.
    EXPECT_EQ(caster->Skill, c.skill == 59 ? 0 : c.skill);
    if (c.casterAction >= 0) {
      EXPECT_EQ(caster->Object.CurrentAction, c.casterAction);
    }
    for (int buff : c.targetBuffs) EXPECT_TRUE(monster_->Object.Buffs.HasBuff(buff)) << buff;
    // Skill 266 is left out because its row lists no buff although the skill gives one; the next
    // test checks buff 129 for the hero's own cast.
    if (c.targetBuffs.empty() && c.skill != 266) {
      EXPECT_EQ(BuffCount(*monster_), 0);
    }
    for (const std::string& line : c.lines) EXPECT_TRUE(population_.Saw(line) || services_.Saw(line)) << line;
    // The caster becomes the last attacker for each skill in the table, the unlisted 5000 and the
    // hero's own cast included.
    EXPECT_EQ(g_iLastAttackerIndex, world::GetCharacterIndex(caster));
  }
}

TEST_F(MoveCombatAnswersTest, SkillAnswerRulesOfTurningFailuresAndTheHeroOwnStance) {
  // Skill 59 does not turn the caster; other skills turn it towards a visible target.
  player_->Object.Angle[2] = 10.0f;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(59, 301, 300), true), 1);
  EXPECT_FLOAT_EQ(player_->Object.Angle[2], 10.0f);
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(1, 301, 300), true), 1);
  EXPECT_NE(player_->Object.Angle[2], 10.0f);
  // The slot of the monster, not its key 300.
  EXPECT_EQ(player_->TargetIndex, 3);

  // A failed skill 27 writes text 2249 and changes no character.
  player_->Skill = 0;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(27, 301, 300), true), 1);
  EXPECT_EQ(player_->Skill, 0);
  // The recorder has not been cleared in this test, so a size of one also means that skills 59 and
  // 1 above wrote nothing to it.
  ASSERT_EQ(services_.lines.size(), 1u);
  EXPECT_EQ(services_.lines[0].rfind("chat 3 ", 0), 0u);

  // The hero's own skill 266 asks for action 167 in its facing; the buff lands on the target.
  world::Hero->Object.Angle[2] = 90.0f;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(266, 7, 300 | 0x8000), true), 1);
  EXPECT_TRUE(monster_->Object.Buffs.HasBuff(129));
  // The effect belongs to casts by other players, as the row for skill 266 in the table above
  // shows.
  EXPECT_FALSE(services_.Saw("monk effect 266"));

  // Skill 15 of the hero ends its pending teleport.
  SetTeleportPending(true);
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(15, 7, 300), true), 1);
  EXPECT_FALSE(IsTeleportPending());

  // Skill 264 marks the target once for each count up to 3.
  services_.monkCounter = 1;
  population_.lines.clear();
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(264, 301, 300), true), 1);
  // The counter starts at 1, so the marks run over 1, 2 and 3: three lines, the last of them
  // 754/3.
  EXPECT_EQ(population_.LinesStarting("effect 754/").size(), 3u);
  EXPECT_TRUE(population_.Saw("effect 754/3"));
  EXPECT_TRUE(population_.Saw("effect 752/0"));

  // Another player's skill 263 counts one hit of its chain, not a charge.
  world::GetMonkSystem().ResetChainTargets();
  services_.monkCounter = 0;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(263, 301, 300), true), 1);
  EXPECT_EQ(world::GetMonkSystem().ChainHitsSent(), 1);
  EXPECT_EQ(services_.monkCounter, 0);
  // The chain count lives in the shared monk system and not in this fixture, so it is cleared
  // again for the tests that follow.
  world::GetMonkSystem().ResetChainTargets();

  // Skill 72 with success strips the listed buffs.
  monster_->Object.Buffs.ClearBuffs();
  // Nine of these ten ids are on the list that skill 72 strips. Id 30 is not and must be the one
  // left.
  for (int id : {1, 2, 8, 135, 4, 140, 5, 148, 9, 30}) monster_->Object.Buffs.RegisterBuff(id);
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(72, 301, 300 | 0x8000), true), 1);
  EXPECT_EQ(BuffCount(*monster_), 1);
  EXPECT_TRUE(monster_->Object.Buffs.HasBuff(30));

  // M80 by the mount: helper 37 gives 92, a safe-zone cell the base 80.
  player_->Object.LastSkillTime = world::SteadyClockNow() - 10'000'000'000LL;
  player_->Helper.Type = 7997;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(60, 301, 300), true), 1);
  EXPECT_EQ(player_->Object.CurrentAction, 92);
  // The helper stays on and the action is still 92 from the cast before, so 80 shows that the safe
  // zone overrides the mount.
  player_->SafeZone = 1;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(60, 301, 300), true), 1);
  EXPECT_EQ(player_->Object.CurrentAction, 80);

  // A caster or target not in view ends the answer.
  player_->Skill = 0;
  ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(1, 301, 999), true), 1);
  // The caster was found and the target was not. Skill is still 0, so both are looked up before
  // anything is written to the caster.
  EXPECT_EQ(player_->Skill, 0);
}

// Each row gives the player a weapon, a left hand, a mount, a class and a zone, and names the
// action that must follow. An expected action of 1 means that the answer chose none.
TEST_F(MoveCombatAnswersTest, RangedSkillActionsFollowTheWeaponTheMountAndTheSafeZone) {
  constexpr int kBow = 100;
  constexpr int kCrossbow = 101;
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  // The item table decides what a weapon is: kind 8 makes item 100 a bow and kind 9 makes item 101
  // a crossbow. The table is shared, so both kinds are set back to 0 at the end.
  items.GetItemAttribute(kBow).Kind = 8;
  items.GetItemAttribute(kCrossbow).Kind = 9;
  struct RangedCase {
    const char* name;
    uint16_t skill;
    int weapon;
    int leftHand;
    int helper;
    int classByte;
    uint8_t safeZone;
    int action;
  };
  // The weapon column holds an item number, while the left hand and helper columns hold finished
  // model types; -1 is an empty place. Skill 24 with a bow gives 50 on foot, 52 once the left hand
  // holds an item, and nothing for class byte 3 or in the safe zone.
  const RangedCase cases[] = {
      {"BowOnFoot", 24, kBow, -1, -1, 2, 0, 50},
      {"BowWithALeftHandItem", 24, kBow, 4376, -1, 2, 0, 52},
      {"BowOnHelper37", 52, kBow, -1, 7997, 2, 0, 101},
      {"BowOnHelper3", 54, kBow, -1, 7963, 2, 0, 58},
      {"CrossbowOnFoot", 24, kCrossbow, -1, -1, 2, 0, 51},
      {"CrossbowOnHelper37", 24, kCrossbow, -1, 7997, 2, 0, 98},
      {"CrossbowOnHelper2", 24, kCrossbow, -1, 7962, 2, 0, 59},
      {"InTheSafeZoneNothing", 24, kBow, -1, -1, 2, 1, 1},
      {"AnotherClassNothing", 24, kBow, -1, -1, 3, 0, 1},
      {"NoRangedWeaponNothing", 24, -1, -1, -1, 2, 0, 1},
      {"SecondSetOnFoot", 46, kBow, -1, -1, 2, 0, 130},
      // Skill 46 marks its use before the table runs, so the riding form never shows at once.
      {"SecondSetRidingRightAfterItsMark", 46, kBow, -1, 7963, 2, 0, 130},
      {"SecondSetCrossbowLeftHand", 46, kCrossbow, 4376, -1, 2, 0, 133},
  };
  for (const RangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    player_->Object.CurrentAction = 1;
    // The last skill use is moved far into the past, so the cast in the row before does not affect
    // this one.
    player_->Object.LastSkillTime = world::SteadyClockNow() - 10'000'000'000LL;
    // An empty hand must stay -1. Adding -1 to the item base would name a different model instead.
    player_->Weapon[0].Type = static_cast<int16_t>(c.weapon < 0 ? -1 : world::MODEL_ITEM + c.weapon);
    player_->Weapon[1].Type = static_cast<int16_t>(c.leftHand);
    player_->Helper.Type = static_cast<int16_t>(c.helper);
    player_->Class = static_cast<uint8_t>(c.classByte);
    player_->SafeZone = c.safeZone;
    ASSERT_EQ(DispatchAnswer(test::MakeSkillAnswer(c.skill, 301, 300), true), 1);
    EXPECT_EQ(player_->Object.CurrentAction, c.action);
    EXPECT_DOUBLE_EQ(player_->AttackTimer.current, 1.0);
  }
  items.GetItemAttribute(kBow).Kind = 0;
  items.GetItemAttribute(kCrossbow).Kind = 0;
}

// Monster skills work without encipherment: the dispatcher flag stays false here and the answers
// are applied, unlike the area skills below. Skill 78 stores its number and its target but starts
// no attack; skill 5 starts one.
TEST_F(MoveCombatAnswersTest, MonsterSkillsAnimateOnlyTheLowNumbers) {
  monster_->Object.CurrentAction = 1;
  // The lookup takes the whole target key, bit 15 included: not in view.
  ASSERT_EQ(DispatchAnswer(test::MakeMonsterSkillAnswer(78, 300, 7 | 0x8000)), 1);
  EXPECT_EQ(monster_->MonsterSkill, 0);

  ASSERT_EQ(DispatchAnswer(test::MakeMonsterSkillAnswer(78, 300, 7)), 1);
  EXPECT_EQ(monster_->MonsterSkill, 78);
  EXPECT_EQ(monster_->TargetIndex, 0);
  EXPECT_DOUBLE_EQ(monster_->AttackTimer.current, 0.0) << "no animation above skill 77";
  EXPECT_EQ(monster_->SkillSuccess, 0);
  EXPECT_EQ(monster_->Object.CurrentAction, 1);
  ASSERT_EQ(DispatchAnswer(test::MakeMonsterSkillAnswer(5, 300, 7)), 1);
  EXPECT_DOUBLE_EQ(monster_->AttackTimer.current, 1.0);
  EXPECT_EQ(g_iLastAttackerIndex, 3);
}

// ---- Area skills, chain hits, skill ends ----

TEST_F(MoveCombatAnswersTest, AreaSkillsSetTheTargetCellAndAnimateOtherPlayers) {
  world::Hero->Object.CurrentAction = 1;
  // The hero gets the target cell, the timer and the facing, but no target character, because the
  // frame names a place.
  ASSERT_EQ(DispatchAnswer(test::MakeAreaSkillAnswer(330, 7, 70, 71, 64), true), 1);
  EXPECT_EQ(world::Hero->SkillTargetX, 70);
  EXPECT_EQ(world::Hero->SkillTargetY, 71);
  EXPECT_DOUBLE_EQ(world::Hero->AttackTimer.current, 1.0);
  EXPECT_EQ(world::Hero->TargetIndex, -1);
  EXPECT_EQ(world::Hero->Object.CurrentAction, 1) << "the hero's own animation is already running";
  // A full turn is sent as one byte, so 64 stands for 64 / 255 * 360, about 90.35 degrees.
  EXPECT_NEAR(world::Hero->Object.Angle[2], 64.0f / 255.0f * 360.0f, 0.01f);

  struct AreaCase {
    uint16_t skill;
    int action;
  };
  for (const AreaCase& c : {AreaCase{330, 65}, AreaCase{337, 176}, AreaCase{10, 154}, AreaCase{12, 152},
                            AreaCase{56, 145}, AreaCase{236, 184}, AreaCase{76, 263}, AreaCase{62, 87}}) {
    player_->Object.CurrentAction = 1;
    ASSERT_EQ(DispatchAnswer(test::MakeAreaSkillAnswer(c.skill, 301, 5, 6, 0), true), 1);
    EXPECT_EQ(player_->Object.CurrentAction, c.action) << c.skill;
    EXPECT_EQ(player_->Skill, c.skill);
  }
  ASSERT_EQ(DispatchAnswer(test::MakeAreaSkillAnswer(224, 301, 5, 6, 0), true), 1);
  EXPECT_TRUE(services_.Saw("summon 224 at 5,6"));

  // Unenciphered: ignored.
  ASSERT_EQ(DispatchAnswer(test::MakeAreaSkillAnswer(330, 301, 90, 91, 0), false), 1);
  // The plain frame asked for 90,91. The 5 is from the summon answer before it, so nothing was
  // taken over, although the frame counts as handled.
  EXPECT_EQ(player_->SkillTargetX, 5);
}

// The frame carries a caster, a skill and a list of keys but no damage. The numbers shown, and the
// life the hero loses, come from the LastDamage each target already has.
TEST_F(MoveCombatAnswersTest, ChainHitsShowTheLastDamageAndLowerTheHeroLife) {
  attributes_.life = 300;
  world::Hero->LastDamage = 500;
  monster_->LastDamage = 0;
  player_->LastDamage = 40;
  client::SeedRandom(11);
  // A second generator with the same seed foretells the draws. Each of the three targets takes one
  // number and reacts if it is even. The forecast relies on the handler drawing nothing else in
  // between.
  client::RandomGenerator replay(11);
  int reactions = 0;
  for (int i = 0; i < 3; ++i) reactions += (replay.Next() & 1) == 0 ? 1 : 0;

  // Key 300 has a last damage of 0 and shows no number, key 7 shows 500 and key 301 shows 40,
  // which makes two numbers with the hero's first. The skill 0x0102 has two different bytes, so
  // swapping them would be noticed.
  ASSERT_EQ(DispatchAnswer(test::MakeChainHitAnswer(301, 0x0102, {300, 7, 301})), 1);
  EXPECT_EQ(player_->Skill, 0x0102);
  EXPECT_EQ(player_->Object.CurrentAction, 154);
  EXPECT_EQ(g_iLastAttackerIndex, 4);
  EXPECT_EQ(static_cast<int>(population_.LinesStarting("reaction").size()), reactions);
  ASSERT_EQ(population_.numbers.size(), 2u) << "no number for a last damage of 0";
  EXPECT_EQ(population_.numbers[0].value, 500);
  EXPECT_FLOAT_EQ(population_.numbers[0].size, 15.0f);
  // The life stops at 0. The field is unsigned, so taking 500 from 300 without that limit would
  // wrap to a huge value.
  EXPECT_EQ(attributes_.life, 0u) << "a hit of 500 on 300 life";
  EXPECT_TRUE(population_.Saw("hero bar"));
  EXPECT_TRUE(population_.Saw("particle 32114/2"));

  // The walk ends at the first key not in view; keys past the frame are not read.
  population_.numbers.clear();
  attributes_.life = 300;
  ASSERT_EQ(DispatchAnswer(test::MakeChainHitAnswer(301, 1, {999, 7})), 1);
  // The hero still has a last damage of 500, so a walk that skipped key 999 and went on to key 7
  // would have shown a number.
  EXPECT_TRUE(population_.numbers.empty());
  // A character whose key is 0 is not hit by a key the frame does not hold.
  CHARACTER* zero = world::GetCharacter(9);
  Make(zero, 0, kMonsterModel, 2, 50, 50);
  zero->LastDamage = 77;
  // The frame promises nine keys and holds two. If the absent ones were read as 0, the character
  // with key 0 would add its 77 to the numbers; two are expected, 40 and 500.
  ASSERT_EQ(DispatchAnswer(test::MakeChainHitAnswer(301, 1, {301, 7}, 9)), 1);
  EXPECT_EQ(population_.numbers.size(), 2u);
  EXPECT_EQ(attributes_.life, 0u);
}

// Each row lists the buffs before and after the end of a skill. Skill 232 takes buff 86 and leaves
// 176 and 55, and an unlisted skill such as 999 takes nothing.
TEST_F(MoveCombatAnswersTest, SkillEndsRemoveTheBuffOfTheirRow) {
  struct EndCase {
    const char* name;
    uint16_t skill;
    std::vector<int> before;
    std::vector<int> after;
    int breakMark;  // the shield break left for the drawing
  };
  const EndCase cases[] = {
      {"Skill1", 1, {55, 56}, {56}, 0},
      {"Skill389", 389, {56}, {}, 0},
      {"Skill267", 267, {129, 130}, {129}, 0},
      {"Skill363", 363, {136}, {}, 0},
      {"Skill232OnlyBuff86", 232, {86, 176, 55}, {176, 55}, 0},
      {"Skill337OnlyBuff86", 337, {86, 2}, {2}, 0},
      {"Skill201ChangesTheMonsterThenRemovesBuff2", 201, {4, 2, 9}, {9}, 33},
      {"Skill202ChangesTheMonsterByBuff2", 202, {2}, {}, 34},
      {"UnlistedSkillRemovesNothing", 999, {55}, {55}, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    monster_->Object.Buffs.ClearBuffs();
    // The red family look (sub-type 9) survives a shield break.
    monster_->Object.SubType = 9;
    // Cleared for each row, so that a mark of 33 from one row cannot be mistaken for the result of
    // the next.
    monster_->Object.ShieldBreakMark = 0;
    for (int id : c.before) monster_->Object.Buffs.RegisterBuff(id);
    ASSERT_EQ(DispatchAnswer(test::MakeSkillEndAnswer(c.skill, 300)), 1);
    // The count and the ids together fix the exact set: nothing missing and nothing left over.
    EXPECT_EQ(BuffCount(*monster_), static_cast<int>(c.after.size()));
    for (int id : c.after) EXPECT_TRUE(monster_->Object.Buffs.HasBuff(id)) << id;
    EXPECT_EQ(monster_->Object.ShieldBreakMark, c.breakMark);
    EXPECT_EQ(monster_->Object.SubType, 9);
  }
}

// Each frame ends before its last field. The dispatcher has to refuse it with 0 before a field is
// read past the end.
TEST_F(MoveCombatAnswersTest, FramesShorterThanTheirFieldsAreStrangePackets) {
  for (const Bytes& frame : {test::MakeC1Frame(0xD4, {0, 1, 2, 3}), test::MakeC1Frame(0x1C, {0, 0, 0, 1, 1, 1}),
                             test::MakeC1Frame(0x19, {0, 1, 0, 1}), test::MakeC1Frame(0x1A, {0, 1, 0, 1, 0, 0}),
                             test::MakeC1Frame(0x1B, {0, 1, 0})}) {
    // Sent as enciphered because the area skill test shows a plain frame being ignored with a
    // result of 1, which would hide the length check this test is about.
    EXPECT_EQ(DispatchAnswer(frame, true), 0) << static_cast<int>(frame[2]);
  }
}

}  // namespace move_combat_answers_test
}  // namespace qx::network
