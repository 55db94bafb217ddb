// The world event state, the item notice, the server's effects and the Monk
// skill answers through the real dispatcher, and the debug packet view.
#include "answers/WorldEventMonkAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneId.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/creatures/BoidPool.h"
#include "world/items/MonkSystem.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace world_event_monk_answers_test {

using test::Bytes;
using testing::RemoveRequestFilter;

// Counts the flock clearing and builds item names from the raw type and level, so an expected line
// shows which numbers the answer passed on: type 5 at level 9 reads "item5+9".
class RecordingWorldEvents : public IWorldEventServices {
 public:
  void ClearFlockLive() override { ++flockCleared; }
  std::string ItemDisplayName(int type, int level) override {
    return "item" + std::to_string(type) + "+" + std::to_string(level);
  }
  int flockCleared = 0;
};

// Two players stand in the pool: the hero in slot 0 under key 7 and another in slot 3 under key
// 0x0102. Slots and keys differ on purpose, so a mix-up of index and key shows in the results. The
// scene and the hero pointer are kept in SetUp and put back in TearDown.
class WorldEventMonkAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetWorldEventServices(&events_);
    keptScene_ = client::CurrentSceneId;
    client::CurrentSceneId = client::kSceneMainGame;
    g_iWorldEventState = 0;
    GetDebugPacketView() = DebugPacketView{};
    keptHero_ = world::Hero;
    world::Hero = Place(0, 7, 1);
    other_ = Place(3, 0x0102, 1);
    ui::GetChatLogWindow()->Clear();
    // Each text is its own number with a "t" in front, so an expected line names the text entries
    // it was built from.
    for (int n : {176, 177, 178, 620, 918, 1089}) text::SetGlobalText(n, "t" + std::to_string(n));
    // Connects the Monk system to the real skill request, which lets the chain target test find
    // its request among the sent frames.
    world::SetMonkSkillRequestSender([](int skill, int key) { SendRequestSkill(skill, key); });
    ResetMoveCombatRequestState();
  }
  void TearDown() override {
    world::SetMonkSkillRequestSender(nullptr);
    world::GetMonkSystem().ResetChainTargets();
    ui::GetChatLogWindow()->Clear();
    for (int i : {0, 3, 4}) world::GetCharacter(i)->Initialize();
    world::Hero = keptHero_;
    client::CurrentSceneId = keptScene_;
    SetWorldEventServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // Initialize comes first so that nothing of an earlier test stays in the slot. The kind
  // separates players (1) from the monster (2) of the effect test.
  static world::CHARACTER* Place(int index, uint16_t key, uint8_t kind) {
    world::CHARACTER* c = world::GetCharacter(index);
    c->Initialize();
    c->Object.Live = 1;
    c->Object.Visible = 1;
    c->Object.Kind = kind;
    c->Object.Type = world::MODEL_PLAYER;
    c->Key = key;
    std::snprintf(c->Name, sizeof c->Name, "Char%d", index);
    return c;
  }
  // Empties the record as it returns it, so each case is compared with its own effects only.
  std::vector<std::string> TakeWorld() {
    std::vector<std::string> out = world_.lines;
    world_.lines.clear();
    world_.spawns.clear();
    return out;
  }
  // Undoes the request filter on each sent body, so that a test can compare plain bytes.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }

  test::ScopedModel playerModel_{world::MODEL_PLAYER, 300, 1};
  RecordingWorldEvents events_;
  test::RecordingWorldPopulation world_;
  world::CHARACTER* keptHero_ = nullptr;
  world::CHARACTER* other_ = nullptr;
  int keptScene_ = 0;
};

TEST_F(WorldEventMonkAnswersTest, TheWorldEventStateFollowsKindsOneAndThreeInTheMainScene) {
  struct Case {
    int scene;
    uint8_t on, kind;
    int before, after;
  };
  // Each row gives the scene, the on flag, the kind, and the state before and after. Kind 2 leaves
  // a state of 1 as it was, switching kind 1 or 3 off gives 0, and outside the main scene even an
  // "on" answer ends at 0.
  const Case cases[] = {
      {client::kSceneMainGame, 1, 1, 0, 1}, {client::kSceneMainGame, 0, 2, 1, 1},
      {client::kSceneMainGame, 1, 3, 1, 3}, {client::kSceneMainGame, 0, 3, 3, 0},
      {client::kSceneMainGame, 0, 1, 1, 0}, {client::kSceneCharacterSelect, 1, 1, 3, 0},
  };
  for (const Case& c : cases) {
    client::CurrentSceneId = c.scene;
    g_iWorldEventState = c.before;
    events_.flockCleared = 0;
    Dispatch(test::MakeC1Frame(0x0B, {c.on, c.kind}));
    EXPECT_EQ(g_iWorldEventState, c.after) << int{c.kind} << " " << c.scene;
    EXPECT_EQ(world::BoidEventState, c.after) << "the flyers read the same state";
    // The flock is cleared once for each answer, also when the kind changes nothing or the scene
    // is another one.
    EXPECT_EQ(events_.flockCleared, 1);
  }
}

TEST_F(WorldEventMonkAnswersTest, TheDebugViewKeepsTheLastTenPacketsOfAtMost256Bytes) {
  // Packets 0 to 10 go into ten places, so packet 0 is pushed out, the first place holds packet 1
  // and the last holds packet 10.
  for (int i = 0; i < 11; ++i) {
    const Bytes packet{0xC1, 5, 0x0B, static_cast<uint8_t>(i), 1};
    StoreDebugPacket(packet.data(), static_cast<int>(packet.size()));
  }
  const DebugPacketView& view = GetDebugPacketView();
  EXPECT_EQ(view.count, 10);
  EXPECT_EQ(view.packets[0][3], 1) << "the oldest went";
  EXPECT_EQ(view.packets[9][3], 10);
  // A full view moves down before the size is checked. The 300 byte packet therefore costs the
  // oldest entry without filling the free place: the count falls to 9 and packet 10 sits at index
  // 8.
  const Bytes large(300, 0xAB);
  StoreDebugPacket(large.data(), 300);
  EXPECT_EQ(view.count, 9) << "full: moved down, the large one not stored";
  EXPECT_EQ(view.packets[8][3], 10);
  // 256 bytes is the largest size still stored, and it takes the place the refused packet left
  // free.
  const Bytes largest(256, 0xCD);
  StoreDebugPacket(largest.data(), 256);
  EXPECT_EQ(view.count, 10);
  EXPECT_EQ(view.sizes[9], 256);
}

TEST_F(WorldEventMonkAnswersTest, TheItemNoticeBuildsItsLineFromTheFlags) {
  // The key goes high byte first, then three bytes the test leaves zero, the flags low byte first
  // and the level. Flags of 0x20005 are sent as 05 00 02 00.
  auto notice = [](uint16_t key, uint32_t flags, uint8_t level) {
    Bytes data{static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 0, 0, 0};
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(flags >> (8 * i)));
    data.push_back(level);
    return test::MakeC1Frame(0x47, data);
  };
  struct Case {
    uint16_t key;
    uint32_t flags;
    std::string line;
  };
  // The low bits of the flags hold the item type: 7 * 512 + 3 is 3587. The bit 0x20000 alone puts
  // t1089 in front, but together with 0x10000 the line starts with t620. The bits 0x2000, 0x4000
  // and 0x8000 add t176, t177 and t178 behind the item.
  const Case cases[] = {
      {0x0102, 7 * 512 + 3, "item3587+9 t918"},
      {0x0102, 0x10000 | 0x20000 | 0x2000 | 0x4000 | 0x8000 | 5, "t620 item5+9t176t177t178 t918"},
      {0x0102, 0x20000 | 5, "t1089 item5+9 t918"},
      {7, 5, ""},       // the hero
      {0x0999, 5, ""},  // not in view
  };
  for (const Case& c : cases) {
    ui::GetChatLogWindow()->Clear();
    Dispatch(notice(c.key, c.flags, 9));
    const std::vector<ui::ChatLogLine>& lines = ui::GetChatLogWindow()->Lines();
    // The hero's own key and a key that no character has must leave the log empty, so there is no
    // line to compare.
    if (c.line.empty()) {
      EXPECT_TRUE(lines.empty()) << c.flags;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.flags;
    EXPECT_EQ(lines[0].name, "Char3");
    EXPECT_EQ(lines[0].text, c.line);
    EXPECT_EQ(lines[0].type, ui::TYPE_SYSTEM_MESSAGE);
  }
}

TEST_F(WorldEventMonkAnswersTest, ServerEffectsPlayOnPlayersByKind) {
  // Shares effect kind 3 with the first case, but as it is no player its case expects no effect.
  world::CHARACTER* monster = Place(4, 0x0200, 2);
  (void)monster;
  struct Case {
    uint16_t key;
    uint8_t kind;
    uint8_t heroClass;
    std::vector<std::string> world;
  };
  // The lists are compared in order: fifteen joints, then the effect, then the sound. The second
  // evolution has twenty joints, the first with its own last number, and no effect.
  std::vector<std::string> firstEvolution(15, "joint 32131/0");
  firstEvolution.push_back("effect 32141/0");
  firstEvolution.push_back("sound 152");
  std::vector<std::string> secondEvolution{"joint 32131/45"};
  for (int i = 0; i < 19; ++i) secondEvolution.push_back("joint 32131/46");
  secondEvolution.push_back("sound 152");
  const Case cases[] = {
      {0x0102, 3, 0, {"effect 32141/5"}},   {0x0102, 16, 0x01, firstEvolution},
      {0x0102, 16, 0x21, secondEvolution}, {0x0102, 17, 0, {"effect 511/0", "sound 734"}},
      {0x0102, 9, 0, {}},                   {0x0200, 3, 0, {}},
  };
  for (const Case& c : cases) {
    // Kind 16 picks its evolution by the class of the character, 0x01 or 0x21 here, so the class
    // must be set before the answer is dispatched.
    other_->Class = c.heroClass;
    Dispatch(test::MakeC1Frame(0x48, {static_cast<uint8_t>(c.key >> 8), static_cast<uint8_t>(c.key), c.kind}));
    EXPECT_EQ(TakeWorld(), c.world) << int{c.kind};
  }
}

TEST_F(WorldEventMonkAnswersTest, MonkSkillsTurnActAndReportAMissingTarget) {
  // All three numbers go high byte first, and the flag shares the target's high byte as its top
  // bit: target 7 with the flag set is sent as 0x80, 0x07.
  auto skill = [](int number, uint16_t caster, uint16_t target, bool flag) {
    return test::MakeC1Frame(0x4A, {static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number),
                                    static_cast<uint8_t>(caster >> 8), static_cast<uint8_t>(caster),
                                    static_cast<uint8_t>((target >> 8) | (flag ? 0x80 : 0)),
                                    static_cast<uint8_t>(target)});
  };
  // A target out of view: the error report (head 0xF1) for skills other than 263 and 559.
  TakeSentFrames();
  Dispatch(skill(262, 0x0102, 0x0333, false));
  std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body[0], 0xF1);
  Dispatch(skill(263, 0x0102, 0x0333, false));
  EXPECT_TRUE(TakeSentFrames().empty());
  // Another caster on the hero: turned, target stored, the skill's action.
  Dispatch(skill(262, 0x0102, 7, true));
  EXPECT_EQ(other_->Skill, 262);
  // The target is stored as the pool index of the hero, 0, and not as the key 7 from the frame.
  // The flag of the frame arrives as SkillSuccess.
  EXPECT_EQ(other_->TargetIndex, 0);
  EXPECT_EQ(other_->SkillSuccess, 1);
  EXPECT_EQ(other_->Object.CurrentAction, 249);
  EXPECT_DOUBLE_EQ(other_->AttackTimer.current, 1.0);
  // The hero's mark skills take no action here.
  world::Hero->Object.CurrentAction = 1;
  // The action was set to 1 just before, so an unchanged 1 proves that 261 starts nothing on the
  // hero, while 263 below does move it to 250.
  Dispatch(skill(261, 7, 0x0102, false));
  EXPECT_EQ(world::Hero->Object.CurrentAction, 1);
  Dispatch(skill(263, 7, 0x0102, false));
  EXPECT_EQ(world::Hero->Object.CurrentAction, 250);
}

TEST_F(WorldEventMonkAnswersTest, ChainTargetsAllNoneSendSkill263AtTheHero) {
  // Skill and keys go low byte first here, the reverse of the skill answer: 263 is sent as 07 01
  // and key 10000 as 10 27.
  auto targets = [](int skill, std::vector<uint16_t> keys) {
    Bytes data{0, static_cast<uint8_t>(skill), static_cast<uint8_t>(skill >> 8)};
    for (uint16_t key : keys) {
      data.push_back(static_cast<uint8_t>(key));
      data.push_back(static_cast<uint8_t>(key >> 8));
    }
    return test::MakeC1Frame(0x4B, data);
  };
  TakeSentFrames();
  // The key 10000 stands for an empty place. With all five empty no target is counted, and the
  // client asks for skill 263 on the hero itself.
  Dispatch(targets(263, {10000, 10000, 10000, 10000, 10000}));
  std::vector<Bytes> sent = SentBodies();
  ASSERT_EQ(sent.size(), 1u);
  // The request has its numbers high byte first: 0x01, 0x07 is skill 263 and 0x00, 0x07 is the
  // hero's key.
  EXPECT_EQ(sent[0], (Bytes{kSkillRequestHead, 0x01, 0x07, 0x00, 0x07}));
  EXPECT_EQ(world::GetMonkSystem().ChainTargetCount(), 0);
  Dispatch(targets(559, {0x0102, 10000, 10000, 10000, 10000}));
  EXPECT_TRUE(SentBodies().empty());
  EXPECT_EQ(world::GetMonkSystem().ChainTargetCount(), 1);
  // The count stays at the 1 left by the answer before, so an answer for another skill neither
  // adds targets nor clears them.
  Dispatch(targets(262, {10000, 10000, 10000, 10000, 10000}));
  EXPECT_TRUE(SentBodies().empty()) << "other skills take no targets";
  EXPECT_EQ(world::GetMonkSystem().ChainTargetCount(), 1);
}

}  // namespace world_event_monk_answers_test
}  // namespace qx::network
