/*
 * Sends damage and death frames through the dispatcher, or calls the number functions directly,
 * and checks what changes on the characters and what the recording services were told. The fixture
 * places a hero, a monster and a second player in the character pool and points several globals at
 * its own members. Frames name characters by key, while the last attacker is named by pool slot.
 * Number tests look at colour, size and value; hit and death tests look at life, bars, reactions,
 * timers, marks and the tray notice.
 */
#include "answers/DamageAnswers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Preferences.h"
#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "platform/TextConversion.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/PeerFrames.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"

namespace qx::network {
namespace damage_answers_test {

using test::Bytes;
using world::CHARACTER;

// High byte first: key 300 is 0x012C and goes out as 01 2C.
void PutBE16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
// The same order for four bytes: 555 becomes 00 00 02 2B.
void PutBE32(Bytes& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
}

// After the three head bytes come the key at offset 3, damage at 5, shield damage at 9, life at
// 13, the hero's shield at 17 and the flags at 21, which makes 22 bytes. The top bit of the key
// (0x8000) is no part of the key; it asks for a reaction.
Bytes DamageFrame(uint16_t key, int32_t damage, int32_t shield, uint32_t life, uint32_t heroShield, uint8_t flags) {
  Bytes data;
  PutBE16(data, key);
  PutBE32(data, static_cast<uint32_t>(damage));
  PutBE32(data, static_cast<uint32_t>(shield));
  PutBE32(data, life);
  PutBE32(data, heroShield);
  data.push_back(flags);
  return test::MakeC1Frame(kDamageHead, data);
}

// Victim, skill and killer of two bytes each, 9 bytes with the head.
Bytes DeathFrame(uint16_t victim, uint16_t skill, uint16_t killer) {
  Bytes data;
  PutBE16(data, victim);
  PutBE16(data, skill);
  PutBE16(data, killer);
  return test::MakeC1Frame(kDeathHead, data);
}

// Reads the head at offset 2, which holds for C1 frames, the kind both builders above make.
int Dispatch(const Bytes& frame) {
  return DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
}

// Three characters stand ready: the hero with key 7 in cell 10,20, the monster with key 300 in
// pool slot 3 and the player with key 301 in slot 4.
class DamageAnswersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    // World 18 replaces amounts by markers, so the tests start in another world and the one that
    // needs 18 sets it.
    world::GetMapManager().WorldActive = 0;
    client::platform::SetNotificationService(&tray_);
    assets::CharacterAttr = &attributes_;
    g_wHeroKey = 7;
    Make(world::Hero, 7, "Hero", 1, world::MODEL_PLAYER, 10, 20);
    monster_ = world::GetCharacter(3);
    Make(monster_, 300, "Beast", 2, 50, 30, 40);
    player_ = world::GetCharacter(4);
    Make(player_, 301, "Killer", 1, world::MODEL_PLAYER, 11, 20);
    // The notice tests change this global preference; TearDown puts the kept value back.
    savedLanguage_ = client::g_Preferences.LanguageCode;
  }
  // The notification service and the attribute pointer lead to members of this fixture, so they
  // are cleared before those members are destroyed. The other globals go back to their idle values
  // so that no target, attacker or world reaches the next test.
  void TearDown() override {
    client::g_Preferences.LanguageCode = savedLanguage_;
    client::platform::SetNotificationService(nullptr);
    assets::CharacterAttr = nullptr;
    g_wHeroKey = 0;
    g_iTargetFrameKey = -1;
    g_iLastAttackerIndex = world::kNoCharacter;
    world::GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  static void Make(CHARACTER* c, uint16_t key, const char* name, int kind, int model, int x, int y) {
    c->Object.Live = 1;
    c->Key = key;
    c->Object.Kind = static_cast<uint8_t>(kind);
    c->Object.Type = model;
    c->PositionX = x;
    c->PositionY = y;
    // A cell is 100 units wide and the character stands in its middle: x 10 gives 1050.
    c->Object.Position[0] = (x + 0.5f) * 100.0f;
    c->Object.Position[1] = (y + 0.5f) * 100.0f;
    std::snprintf(c->Name, sizeof(c->Name), "%s", name);
  }

  test::RecordingWorldPopulation services_;
  test::FakeTray tray_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  assets::CharacterAttribute attributes_;
  CHARACTER* monster_ = nullptr;
  CHARACTER* player_ = nullptr;
  std::string savedLanguage_;
};

struct KindCase {
  uint8_t flags;
  int damage;
  bool onHero;
  int shownValue;  // the amount the points are given (the words are made from a 0)
  float red, green, blue, size;
};

class DamageKinds : public DamageAnswersTest, public ::testing::WithParamInterface<KindCase> {};

// Calls the number function without a frame, so a row checks the look of a number and nothing
// else.
TEST_P(DamageKinds, GiveTheirNumbersColoursAndMarkers) {
  const KindCase& c = GetParam();
  CHARACTER& target = c.onHero ? *world::Hero : *monster_;
  ShowDamageNumber(target.Key, target.Object, c.damage, c.flags);
  ASSERT_EQ(services_.layered.size(), 1u);
  const DamageNumber& n = services_.layered[0];
  EXPECT_EQ(n.damage, c.shownValue);
  EXPECT_FLOAT_EQ(n.colour[0], c.red);
  EXPECT_FLOAT_EQ(n.colour[1], c.green);
  EXPECT_FLOAT_EQ(n.colour[2], c.blue);
  EXPECT_FLOAT_EQ(n.size, c.size);
  EXPECT_EQ(n.onHero, c.onHero);
}

// The low bits of the flags pick the kind. Kind 0 is the one shown here on both targets: red on
// the hero, orange on the monster. 0x84 is kind 4 with 0x80 added: the colour stays and the size
// goes from 15 to 50. 0x81 is kind 1 with the same bit and keeps its larger 90.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageKinds,
    ::testing::Values(KindCase{0, 120, true, 120, 1.0f, 0.0f, 0.0f, 45}, KindCase{0, 120, false, 120, 1.0f, 0.6f, 0.0f, 45},
                      KindCase{1, 5, false, 5, 0.0f, 1.0f, 1.0f, 90}, KindCase{2, 5, false, 5, 0.0f, 1.0f, 0.6f, 80},
                      KindCase{3, 5, false, 5, 0.0f, 0.6f, 1.0f, 70}, KindCase{4, 5, false, 5, 1.0f, 0.0f, 1.0f, 15},
                      KindCase{5, 5, false, 5, 0.0f, 1.0f, 0.0f, 15}, KindCase{6, 5, false, 5, 0.7f, 0.4f, 1.0f, 15},
                      KindCase{11, 5, false, 5, 1.0f, 1.0f, 1.0f, 100}, KindCase{9, 5, false, 5, 1.0f, 1.0f, 1.0f, 15},
                      KindCase{7, 0, false, 0, 1.0f, 1.0f, 1.0f, 15}, KindCase{12, 0, false, 0, 1.0f, 1.0f, 1.0f, 15},
                      KindCase{0, 0, false, 0, 1.0f, 0.6f, 0.0f, 45},
                      KindCase{0x84, 5, false, 5, 1.0f, 0.0f, 1.0f, 50},   // three layers raise the size
                      KindCase{0x81, 5, false, 5, 0.0f, 1.0f, 1.0f, 90}));  // but never lower it

TEST_F(DamageAnswersTest, ComboHitsAreQueuedAndTheLastShowsThem) {
  // 0x10 marks a combo hit and 0x20 the last one, with the kind in the low bits. The recorded line
  // holds the damage and the kind, so 0x12 with damage 10 gives "combo 10 2". The hits skip the
  // layered numbers and are shown together after the last.
  ShowDamageNumber(300, monster_->Object, 10, 0x10 | 2);
  ShowDamageNumber(300, monster_->Object, 11, 0x20 | 2);
  EXPECT_TRUE(services_.layered.empty());
  EXPECT_EQ(services_.lines, (std::vector<std::string>{"combo 10 2", "combo 11 2 last", "combo shown 300"}));
  services_.lines.clear();
  // A combo bit at offset 17 of another answer shows the queue at once.
  Bytes frame(18, 0);
  frame[0] = 0xC1;
  frame[1] = 18;
  frame[17] = 0x10;
  // The flags byte is the last of the 18 bytes. Its low bits are 0, hence kind 0, and the hit
  // counts as the last although only 0x10 is set.
  ShowDamageNumberFromFlags(frame.data(), 18, 300, monster_->Object, 12);
  EXPECT_EQ(services_.lines, (std::vector<std::string>{"combo 12 0 last", "combo shown 300"}));
}

TEST_F(DamageAnswersTest, AHitOnTheHeroSetsLifeAndShieldAndBars) {
  ASSERT_EQ(Dispatch(DamageFrame(7, 40, 3, 555, 66, 0)), 1);
  // Life and shield are replaced by the totals in the frame; the damage of 40 is not subtracted by
  // the client.
  EXPECT_EQ(attributes_.life, 555u);
  EXPECT_EQ(attributes_.shield, 66u);
  EXPECT_TRUE(services_.Saw("hero bar"));
  EXPECT_TRUE(services_.Saw("hero hit"));
  EXPECT_TRUE(services_.LinesStarting("reaction").empty());  // the hero gets no random reaction
  EXPECT_TRUE(services_.LinesStarting("hunting").empty());
  EXPECT_EQ(world::Hero->LastDamage, 40);
  ASSERT_EQ(services_.numbers.size(), 1u);  // the shield number, raised by 25
  EXPECT_EQ(services_.numbers[0].value, 3);
  EXPECT_FLOAT_EQ(services_.numbers[0].z, 25.0f);
  EXPECT_EQ(services_.numbers[0].colour, (std::vector<float>{0.8f, 1.0f, 0.0f}));
}

TEST_F(DamageAnswersTest, AHitOnAMonsterFeedsItsBarAndTheHuntingLog) {
  ASSERT_EQ(Dispatch(DamageFrame(0x8000 | 300, 70, 5, 1, 1, 0)), 1);
  EXPECT_TRUE(services_.Saw("monster bar 300 70"));
  // The hunting log gets life and shield damage together, 70 + 5, while the bar and the reaction
  // get the 70 alone.
  EXPECT_TRUE(services_.Saw("hunting 75"));
  EXPECT_TRUE(services_.Saw("reaction 70"));  // the reaction flag always reacts
  // The life total in the frame concerns the hero only; a hit on a monster leaves the attributes
  // at 0.
  EXPECT_EQ(attributes_.life, 0u);
  EXPECT_EQ(monster_->LastDamage, 70);

  monster_->MonsterIndex = 275;
  services_.lines.clear();
  ASSERT_EQ(Dispatch(DamageFrame(0x8000 | 300, 1, 0, 1, 1, 0)), 1);
  EXPECT_TRUE(services_.Saw("reaction 1"));
  // Twenty hits without the reaction flag give a random reaction many chances to appear. The count
  // below must still be 1, the flagged hit sent just before.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(Dispatch(DamageFrame(300, 1, 0, 1, 1, 0)), 1);
  EXPECT_EQ(services_.LinesStarting("reaction").size(), 1u);  // class 275 never reacts by chance
}

TEST_F(DamageAnswersTest, TheGuardedHeroFacingItsAttackerSpawnsTheGuard) {
  world::Hero->Object.Buffs.RegisterBuff(4);
  // This is the pool slot of player_, not its key 301.
  g_iLastAttackerIndex = 4;
  // The attacker stands one cell along x and looks straight at the hero.
  player_->Object.Position[0] = world::Hero->Object.Position[0] + 100.0f;
  player_->Object.Position[1] = world::Hero->Object.Position[1];
  // The attacker is on the greater x side of the hero, and 270 turns it back towards him. With 90
  // it faces the other way, and the same hit must not spawn the effect.
  player_->Object.Angle[2] = 270.0f;
  ASSERT_EQ(Dispatch(DamageFrame(7, 1, 0, 1, 1, 0)), 1);
  EXPECT_TRUE(services_.Saw("effect 434/0"));
  services_.lines.clear();
  player_->Object.Angle[2] = 90.0f;  // looks away
  ASSERT_EQ(Dispatch(DamageFrame(7, 1, 0, 1, 1, 0)), 1);
  EXPECT_FALSE(services_.Saw("effect 434/0"));
}

TEST_F(DamageAnswersTest, TheMatchWorldShowsOnlyMarkers) {
  world::GetMapManager().WorldActive = 18;
  // 1500 and 999 carry the same flags, so the amount alone causes the different colours checked
  // below. The third frame has damage 0 and flag value 8.
  ASSERT_EQ(Dispatch(DamageFrame(300, 1500, 0, 0, 0, 0)), 1);
  ASSERT_EQ(Dispatch(DamageFrame(300, 999, 0, 0, 0, 0)), 1);
  ASSERT_EQ(Dispatch(DamageFrame(300, 0, 0, 0, 0, 8)), 1);
  EXPECT_TRUE(services_.layered.empty());
  ASSERT_EQ(services_.numbers.size(), 3u);
  // Negative values select a marker instead of digits: -2 for a hit, and -4 for the frame with
  // flag value 8.
  EXPECT_EQ(services_.numbers[0].value, -2);
  EXPECT_EQ(services_.numbers[0].colour, (std::vector<float>{0.95f, 0.7f, 0.15f}));
  EXPECT_EQ(services_.numbers[1].colour, (std::vector<float>{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(services_.numbers[2].value, -4);
  EXPECT_EQ(services_.numbers[2].colour, (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

TEST_F(DamageAnswersTest, ShortAndUnknownHitsChangeNothing) {
  Bytes shortFrame = DamageFrame(300, 10, 0, 0, 0, 0);
  shortFrame.pop_back();
  // Keeps the length byte equal to the real size, so the missing last byte is what makes the frame
  // fail.
  shortFrame[1] = static_cast<uint8_t>(shortFrame.size());
  EXPECT_EQ(Dispatch(shortFrame), 0);
  // No character has key 999. The frame is complete and returns 1, but nobody is hit and nothing
  // is recorded.
  ASSERT_EQ(Dispatch(DamageFrame(999, 10, 0, 0, 0, 0)), 1);
  EXPECT_TRUE(services_.lines.empty());
  EXPECT_EQ(monster_->LastDamage, 0);
  Bytes shortDeath = DeathFrame(300, 0, 7);
  shortDeath.pop_back();
  shortDeath[1] = static_cast<uint8_t>(shortDeath.size());
  EXPECT_EQ(Dispatch(shortDeath), 0);
  EXPECT_EQ(monster_->DieTimer.current, 0.0);
}

TEST_F(DamageAnswersTest, ADeathStartsTheDeathAndClearsMarksBarsAndTheTarget) {
  world::g_byCharacterKeyMark[300] = 1;
  world::g_byCharacterKeyMark[555] = 1;
  // The count has to agree with the marks set above; each death takes one away, which brings it to
  // 0 after both victims.
  world::g_iCharacterKeyMarkCount = 2;
  g_iTargetFrameKey = 300;
  monster_->Movement = 1;
  // Only the low byte of the skill is kept as the kind of death: 0x0105 gives 5.
  ASSERT_EQ(Dispatch(DeathFrame(300, 0x0105, 7)), 1);
  EXPECT_EQ(monster_->DieTimer.current, 1.0);
  // Both halves of the timer start at 1.0, so no step appears between the previous and the current
  // value.
  EXPECT_EQ(monster_->DieTimer.previous, 1.0);
  EXPECT_EQ(monster_->Movement, 0);
  EXPECT_EQ(monster_->DeathKind, 5);
  EXPECT_EQ(world::g_byCharacterKeyMark[300], 0);
  EXPECT_TRUE(services_.Saw("bar removed 300"));
  EXPECT_EQ(g_iTargetFrameKey, -1);
  // A victim out of view still loses its mark.
  ASSERT_EQ(Dispatch(DeathFrame(555, 0, 7)), 1);
  EXPECT_EQ(world::g_byCharacterKeyMark[555], 0);
  EXPECT_EQ(world::g_iCharacterKeyMarkCount, 0);
  EXPECT_TRUE(tray_.balloons.empty());
}

TEST_F(DamageAnswersTest, SkillsFortyAndFiftyNineThrowTheBodyTowardsTheKiller) {
  // The killer stands one cell along x.
  ASSERT_EQ(Dispatch(DeathFrame(300, 40, 301)), 1);
  EXPECT_EQ(monster_->Object.EventFlag, 1);
  // Kept before the angle is overwritten, so the head turn can be compared at the end with the
  // angle the death gave.
  const float towards = monster_->Object.Angle[2];
  monster_->Object.Angle[2] = 33.0f;
  monster_->Object.EventFlag = 0;
  CHARACTER* third = world::GetCharacter(6);
  Make(third, 302, "Third", 2, 50, 1, 1);
  // The killer is the same, but skill 3 does not throw: no event flag, and the angle stays 0.
  ASSERT_EQ(Dispatch(DeathFrame(302, 3, 301)), 1);
  EXPECT_EQ(third->Object.EventFlag, 0);
  EXPECT_FLOAT_EQ(third->Object.Angle[2], 0.0f);  // other skills leave the angle
  EXPECT_NE(towards, 0.0f);
  EXPECT_FLOAT_EQ(monster_->Object.HeadTurn[2], towards);
}

// One hero death seen from behind another window: the language, whether the killer can be found,
// the world name, and the title and text expected in the tray.
struct NoticeCase {
  const char* language;
  bool killerInView;
  std::string world;
  std::u16string title;
  std::u16string text;
};

class HeroDeathNotice : public DamageAnswersTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(HeroDeathNotice, ReachesTheTrayWhileTheWindowIsBehind) {
  const NoticeCase& c = GetParam();
  client::g_Preferences.LanguageCode = c.language;
  services_.worldName = c.world;
  app_.window.foreground = false;
  // Key 999 belongs to nobody, so the line that names the killer is left out of the text.
  ASSERT_EQ(Dispatch(DeathFrame(7, 1, c.killerInView ? 301 : 999)), 1);
  ASSERT_EQ(tray_.balloons.size(), 1u);
  EXPECT_EQ(tray_.balloons[0].title, c.title);
  EXPECT_EQ(tray_.balloons[0].text, c.text);
  EXPECT_EQ(tray_.balloons[0].kind, 1);
  EXPECT_TRUE(services_.Saw("death position 0 10,20"));
}

// The code "sPN" must pick the Spanish words in spite of its mixed case. In the Portuguese row the
// world name is empty and a fixed name takes its place. The cell 10, 20 is where SetUp put the
// hero.
INSTANTIATE_TEST_SUITE_P(
    Languages, HeroDeathNotice,
    ::testing::Values(NoticeCase{"Eng", true, "Field", u"Hero died", u"Killed by Killer\nField (10, 20)  \u00B7  09:05"},
                      NoticeCase{"sPN", true, "Campo", u"Hero murió", u"Asesinado por Killer\nCampo (10, 20)  \u00B7  09:05"},
                      NoticeCase{"Por", true, "", u"Hero morreu", u"Morto por Killer\nQX Varnel (10, 20)  \u00B7  09:05"},
                      NoticeCase{"Eng", false, "Field", u"Hero died", u"Field (10, 20)  \u00B7  09:05"}));

TEST_F(DamageAnswersTest, TheHerosDeathInFrontSendsNoNotice) {
  // The window is not sent behind here, which is what holds back the notice; the death itself
  // still starts.
  ASSERT_EQ(Dispatch(DeathFrame(7, 1, 301)), 1);
  EXPECT_TRUE(tray_.balloons.empty());
  EXPECT_EQ(world::Hero->DieTimer.current, 1.0);
}

}  // namespace damage_answers_test
}  // namespace qx::network
