// The hero's vitals, experience, level up, statistics, revival, PK level,
// master level, health bars and the short answers of head 0xF3 through the
// real dispatcher: one row per head or sub-code with the values, caps and
// log lines it must give, and what a frame shorter than its layout does.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ItemRequests.h"
#include "answers/HeroStateAnswers.h"
#include "world/character/CharacterModelIds.h"
#include "world/items/ShopPriceList.h"
#include "ui/hud/FrameRateBox.h"
#include "ui/tooltip/SpecialBoxTooltipLines.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "answers/ItemEffectAnswers.h"
#include "answers/HeroVitalsAnswers.h"
#include "net/LoginFlowState.h"
#include "answers/SoulPointsInfo.h"
#include "ui/soul/SoulPointsState.h"
#include "platform/ClientLogFile.h"
#include "tests/answers/RecordingHeroState.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/ByteWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "text/ExpFloat.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/character/FleeWalk.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/GearScore.h"
#include "world/items/MixRecipeMgr.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace hero_state_answers_test {

using test::Bytes;
using test::ByteWriter;
using world::CHARACTER;

// The keys stand for the three characters SetUp places in the pool. 300 is 0x012C and 301 is
// 0x012D, and many rows below write them as the raw bytes 0x01, 0x2C or 0x01, 0x2D, so a new value
// here has to be carried into those rows as well.
constexpr uint16_t kHeroKey = 7;
constexpr uint16_t kMonsterKey = 300;
constexpr uint16_t kPlayerKey = 301;

// A 0xF3 frame: sub-code, then the writer's bytes.
Bytes StateFrame(uint8_t sub, const Bytes& data) {
  // The C1 header is three bytes (type, size, head), so the sub-code lands at byte 3 and the data
  // starts at byte 4. A frame is therefore four bytes longer than its data: six data bytes give
  // the ten that the overhead text row expects.
  Bytes body{sub};
  body.insert(body.end(), data.begin(), data.end());
  return test::MakeC1Frame(kHeroStateHead, body);
}

// The C2 form has a two-byte size, which moves the head to byte 3, the sub-code to byte 4 and the
// data to byte 5. Offsets and minimum sizes in the C2 rows are one higher than in the C1 rows for
// this reason.
Bytes StateFrameC2(uint8_t sub, const Bytes& data) {
  Bytes body{sub};
  body.insert(body.end(), data.begin(), data.end());
  return test::MakeC2Frame(kHeroStateHead, body);
}

Bytes Zeros(size_t count) { return Bytes(count, 0); }

// Shortens a C1 frame and rewrites its size byte to match, so the frame is consistent with itself
// and what gets tested is the handler's own check against its layout. It writes byte 1 alone, so
// it suits neither C2 frames nor sizes above 255.
Bytes Cut(Bytes frame, size_t size) {
  frame.resize(size);
  frame[1] = static_cast<uint8_t>(size);
  return frame;
}

// The members are public, unlike those of a usual fixture, because the row lambdas are plain
// functions that reach the attributes, characters and recorders through a reference. SetUp gives
// each row the same hero, monster and rival, and the numbers expected in the tables are worked out
// from those starting values.
class HeroStateAnswersTest : public test::FreshPool {
 public:
  void SetUp() override {
    // The base class sets up the character pool, so it has to run before Make fills in the hero
    // and the two others.
    FreshPool::SetUp();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // World 0 is the current one, which makes Revival(0, ...) a revival in the same world. Rows
    // that need a change of world set another value in their before step.
    world::GetMapManager().WorldActive = 0;
    clientconfig::ClearConfigIntCache();
    // With floating numbers off, an experience gain is printed as a chat line, which most
    // experience rows check. The one row about floating numbers turns this to 1.
    clientconfig::GetConfigIntCache()["HUD|ExpFloat"] = 0;
    text::ResetExpFloats();
    attributes_.Init();
    assets::CharacterAttr = &attributes_;
    // The gains in the tables start from these numbers: the hero has 12000 and the next level is
    // at 15000, so 3000 are left to the level up. The starting life of 100 likewise shows whether
    // a frame of maxima has touched the current life.
    attributes_.experience = 12000;
    attributes_.base_experience = 10000;
    attributes_.next_experience = 15000;
    attributes_.life = attributes_.life_max = 100;
    // The master mode row raises the hero to this same level, 400, together with a class code.
    attributes_.max_character_level = 400;
    g_wHeroKey = kHeroKey;
    // These globals outlive a test, so they are emptied here. Several rows expect a value of 0
    // after an ignored frame and would otherwise read what an earlier row left.
    g_MasterLevel = {};
    g_HeroState = {};
    ItemSignatureTable() = {};
    Make(world::Hero, kHeroKey, "Hero", 1, world::MODEL_PLAYER, 10, 20);
    // Pool slot 3 matters to the experience row: LastKillIndex is expected to be 3, the slot, and
    // not the key 300.
    monster_ = world::GetCharacter(3);
    // The level in the name is there for the health bar row, which expects it to be gone
    // afterwards, and the target panel row compares against whatever name the monster holds.
    Make(monster_, kMonsterKey, "Beast (Lv 9)", 2, 50, 30, 40);
    player_ = world::GetCharacter(4);
    Make(player_, kPlayerKey, "Rival", 1, world::MODEL_PLAYER, 11, 20);
    ui::GetChatLogWindow()->Clear();
    // The texts are replaced by short known ones so that chat lines can be compared in full. The
    // two formats take the gain as a number, and 490 and 491 are the two halves put around a
    // number in the line "pk level 2 stage".
    text::SetGlobalText(486, "%d experience");
    text::SetGlobalText(1750, "%d master experience");
    text::SetGlobalText(487, "pk warning");
    text::SetGlobalText(488, "pk murderer");
    text::SetGlobalText(489, "pk hero");
    text::SetGlobalText(490, "pk level");
    text::SetGlobalText(491, " stage");
    text::SetGlobalText(3606, "Level reached");
  }
  void TearDown() override {
    // The log is closed while its temporary folder still exists, since folder_ is destroyed only
    // after TearDown.
    ClientLogClose();
    clientconfig::ClearConfigIntCache();
    text::ResetExpFloats();
    // attributes_ is a member of the fixture and dies with it, so the global pointer to it must be
    // cleared here or it would dangle into the next test.
    assets::CharacterAttr = nullptr;
    g_wHeroKey = 0;
    world::GetMapManager().WorldActive = -1;
    ui::GetChatLogWindow()->Clear();
    FreshPool::TearDown();
  }

  // Fills in just the fields the answers look at: live flag, key, kind, model, cell, position and
  // name. Kind 1 is used for the two players and 2 for the monster.
  static void Make(CHARACTER* c, uint16_t key, const char* name, int kind, int model, int x, int y) {
    c->Object.Live = 1;
    c->Key = key;
    c->Object.Kind = static_cast<uint8_t>(kind);
    c->Object.Type = model;
    c->PositionX = x;
    c->PositionY = y;
    // The object stands in the middle of its cell, with 100 units to a cell: cell 10 gives 1050.
    c->Object.Position[0] = (x + 0.5f) * 100.0f;
    c->Object.Position[1] = (y + 0.5f) * 100.0f;
    std::snprintf(c->Name, sizeof(c->Name), "%s", name);
  }

  // Sends the frame down the same path as a received packet. The head is at byte 3 of a C2 frame
  // and byte 2 of a C1 frame, because of the longer size field, and the return value is what the
  // rows compare with their result.
  int Dispatch(const Bytes& frame) {
    const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
    return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // Flattens each chat line to "name|text|type" so that one comparison covers all three and also
  // the number of lines. A line without a speaker starts with the bar, as in "|1500 experience|3".
  std::vector<std::string> ChatLines() const {
    std::vector<std::string> out;
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) {
      out.push_back(line.name + "|" + line.text + "|" + std::to_string(line.type));
    }
    return out;
  }
  // Looks in both recorders, so a row need not know which service an answer went through. A row
  // that checks state_.lines directly sees only one of them.
  bool Saw(const std::string& line) const { return state_.Saw(line) || population_.Saw(line); }

  test::TempGameFolder folder_;
  test::RecordingWorldPopulation population_;
  test::RecordingHeroState state_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  assets::CharacterAttribute attributes_;
  CHARACTER* monster_ = nullptr;
  CHARACTER* player_ = nullptr;
};

// One table row. The frame is a function, not stored bytes, so it is built when the row runs,
// after before; some rows use it to prepare state as well.
struct AnswerRow {
  const char* name;
  std::function<Bytes()> frame;
  // The dispatcher's return value. In these tables an answer that was taken, or dropped by its own
  // rule, gives 1, and a frame the rows call malformed gives 0.
  int result;
  std::function<void(HeroStateAnswersTest&)> check;
  // Optional changes to the state SetUp leaves. It defaults to null, so rows that are content with
  // SetUp's values omit it.
  std::function<void(HeroStateAnswersTest&)> before = nullptr;
};

// GoogleTest finds this overload by argument lookup and prints the row's name on a failure in
// place of the raw bytes of the struct.
void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name; }
// GoogleTest uses this as the last part of the test's name, so row names must be unique within a
// table and made of letters, digits and underscores only.
std::string RowName(const ::testing::TestParamInfo<AnswerRow>& row) { return row.param.name; }

class HeroStateAnswerRows : public HeroStateAnswersTest, public ::testing::WithParamInterface<AnswerRow> {};

// The single body behind all the tables. The order is fixed: before, then building the frame, then
// the dispatch, then the checks, which are made even if the return value was wrong because EXPECT
// does not stop the test.
TEST_P(HeroStateAnswerRows, GiveTheirValuesCapsAndLogLines) {
  const AnswerRow& row = GetParam();
  if (row.before) row.before(*this);
  EXPECT_EQ(Dispatch(row.frame()), row.result);
  row.check(*this);
}

using T = HeroStateAnswersTest;

const AnswerRow kVitalsRows[] = {
    {"LifeAndShieldCurrent", [] { return test::MakeVitalsFrame(0x26, 0xFF, 500, 80); }, 1,
     [](T& t) {
       // The byte after the head selects what the numbers mean: 0xFF sets current values, 0xFE the
       // maxima, 0xFD releases the wait for an item's use. Life 500 is stored although the maximum
       // is still 100, so this answer is not capped by it.
       EXPECT_EQ(t.attributes_.life, 500u);
       EXPECT_EQ(t.attributes_.shield, 80u);
       EXPECT_EQ(t.attributes_.life_max, 100u);
       EXPECT_TRUE(t.Saw("hero bar"));
     }},
    {"LifeAndShieldMaximaKeepTheCurrentLife", [] { return test::MakeVitalsFrame(0x26, 0xFE, 900, 70); }, 1,
     [](T& t) {
       // The mirror of the row before: the maxima change and the current life stays at 100, though
       // 900 is now possible.
       EXPECT_EQ(t.attributes_.life, 100u);
       EXPECT_EQ(t.attributes_.life_max, 900u);
       EXPECT_EQ(t.attributes_.shield_max, 70u);
     }},
    {"UseItemCounterReleased", [] { return test::MakeVitalsFrame(0x26, 0xFD, 0, 0); }, 1,
     [](T& t) {
       EXPECT_TRUE(t.Saw("use-item wait released"));
       EXPECT_TRUE(t.Saw("hero bar"));
     }},
    {"PotionAtInventoryPosition", [] { return test::MakeVitalsFrame(0x26, 30, 0, 0); }, 1,
     [](T& t) {
       // Any of the special selectors aside, the byte is an inventory position. Bag positions
       // start at 22, so 30 is reported as bag slot 8, and the life is left for another answer to
       // set.
       EXPECT_TRUE(t.Saw("potion used 8"));
       EXPECT_EQ(t.attributes_.life, 100u);
     }},
    {"LifeShieldShorterThanItsLayoutIsLoggedAndIgnored",
     [] { return Cut(test::MakeVitalsFrame(0x26, 0xFF, 500, 80), 11); }, 1,
     [](T& t) {
       // The frame would have set life to 500, so 100 proves that nothing was stored from it. The
       // result is still 1, with a log line naming both the size received and the size needed.
       EXPECT_EQ(t.attributes_.life, 100u);
       EXPECT_NE(t.Log().find("[NET] ReceiveLifeShield: 11 bytes, shorter than its layout of 12: ignored"),
                 std::string::npos);
     }},
    {"ManaAndAgCurrent", [] { return test::MakeVitalsFrame(0x27, 0xFF, 45, 33); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.mana, 45u);
       EXPECT_EQ(t.attributes_.skill_mana, 33u);
     }},
    {"ManaAndAgMaxima", [] { return test::MakeVitalsFrame(0x27, 0xFE, 145, 133); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.mana_max, 145u);
       EXPECT_EQ(t.attributes_.skill_mana_max, 133u);
       // The current mana stays at 0, the value left by Init, when only the maxima arrive.
       EXPECT_EQ(t.attributes_.mana, 0u);
     }},
    {"ManaWithAnotherSelectorChangesNothing", [] { return test::MakeVitalsFrame(0x27, 0x10, 145, 133); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.mana, 0u);
       EXPECT_EQ(t.attributes_.mana_max, 0u);
     }},
    {"ExperienceOfTheHerosKill", [] { return test::MakeExperienceFrame(kMonsterKey, 1500, 300, 0); }, 1,
     [](T& t) {
       // 12000 + 1500 = 13500. The bar is told the old value and the gain separately, as the next
       // check shows.
       EXPECT_EQ(t.attributes_.experience, 13500u);
       EXPECT_TRUE(t.Saw("exp bar 12000 +1500"));
       EXPECT_TRUE(t.Saw("hunting 300"));
       EXPECT_TRUE(t.Saw("hunt kill"));
       EXPECT_TRUE(t.Saw("hunt exp 1500"));
       // The kill is also noted on the hero: the damage of 300 from the frame and the pool slot 3
       // of the monster, which happens to share neither number with its experience.
       EXPECT_EQ(world::Hero->KillState, 2);
       EXPECT_EQ(world::Hero->LastDamage, 300);
       EXPECT_EQ(world::Hero->LastKillIndex, 3);
       EXPECT_EQ(t.ChatLines(), std::vector<std::string>{"|1500 experience|3"});
       EXPECT_EQ(t.monster_->DieTimer.current, 1.0);
     }},
    {"ExperienceOfAnotherBlowOnHead9C", [] { return test::MakeExperienceFrame(0x8000 | kMonsterKey, 70, 300, -1, 0x9C); },
     1,
     [](T& t) {
       // The key is sent as 0x812C, that is 300 with its top bit set. The monster is still found
       // and the 70 are added, 12000 + 70 = 12070, but the kill is not marked as the hero's: no
       // hunting target and KillState stays 0.
       EXPECT_EQ(t.attributes_.experience, 12070u);
       EXPECT_FALSE(t.Saw("hunting 300"));
       EXPECT_TRUE(t.Saw("hunt kill"));
       EXPECT_EQ(world::Hero->KillState, 0);
     }},
    {"ExperienceGainOfZeroUpdatesTheBarAndPrintsNothing", [] { return test::MakeExperienceFrame(kMonsterKey, 0, 5); },
     1,
     [](T& t) {
       // The bar is still refreshed on a gain of 0, while the chat line and the hunt count are
       // skipped.
       EXPECT_TRUE(t.Saw("exp bar 12000 +0"));
       EXPECT_TRUE(t.ChatLines().empty());
       EXPECT_FALSE(t.Saw("hunt exp 0"));
     }},
    {"ExperienceAsAFloatingNumberWhenExpFloatIsOn", [] { return test::MakeExperienceFrame(kMonsterKey, 250, 5); }, 1,
     [](T& t) {
       // The gain goes to one of two places, not both: with floating numbers on, the chat stays
       // empty and one number is queued.
       EXPECT_TRUE(t.ChatLines().empty());
       ASSERT_EQ(text::GetExpFloats().size(), 1u);
       EXPECT_FALSE(text::GetExpFloats()[0].master);
     },
     [](T&) { clientconfig::GetConfigIntCache()["HUD|ExpFloat"] = 1; }},
    {"ExperienceInMasterModeGoesToTheMasterValues", [] { return test::MakeExperienceFrame(kMonsterKey, 40, 5); }, 1,
     [](T& t) {
       // In master mode the ordinary experience stays at 12000 and the 40 go to the master value,
       // 500 + 40 = 540, with the master text. The before step gets the hero there through a class
       // code and level 400 together.
       EXPECT_EQ(t.attributes_.experience, 12000u);
       EXPECT_EQ(g_MasterLevel.experience, 540u);
       EXPECT_EQ(t.ChatLines(), std::vector<std::string>{"|40 master experience|3"});
     },
     [](T& t) {
       t.attributes_.class_code = 0x21;
       t.attributes_.level = 400;
       g_MasterLevel.experience = 500;
     }},
    {"ExperienceForAKeyNotInViewChangesNothing", [] { return test::MakeExperienceFrame(999, 1500, 5); }, 1,
     [](T& t) {
       // Everything hangs on finding the character: with key 999 in no slot, even the experience
       // is not added and no service is called.
       EXPECT_EQ(t.attributes_.experience, 12000u);
       EXPECT_TRUE(t.state_.lines.empty());
     }},
    {"ExperienceShorterThanSeventeenBytes", [] { return Cut(test::MakeExperienceFrame(kMonsterKey, 1500, 5), 16); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.experience, 12000u);
       EXPECT_NE(t.Log().find("[NET] ReceiveExperience: 16 bytes"), std::string::npos);
     }},
};

INSTANTIATE_TEST_SUITE_P(Vitals, HeroStateAnswerRows, ::testing::ValuesIn(kVitalsRows),
                         RowName);

// A level up to 13 in which only the new experience varies, because the reported gain depends on
// whether it lies above or below the old 12000.
test::HeroLevelUp LevelUp(uint64_t experience) {
  test::HeroLevelUp f;
  f.level = 13;
  f.points = 10;
  // The four maxima arrive once but are stored twice, as maximum and as current value: the row
  // checks 120 for both life and life_max. The last one, 35, ends up in skill_mana.
  f.maxima[0] = 120;
  f.maxima[1] = 50;
  f.maxima[2] = 70;
  f.maxima[3] = 35;
  // The first value becomes the hero's experience and the third, 19000, the next level's
  // threshold.
  f.experience[0] = experience;
  f.experience[1] = 15000;
  f.experience[2] = 19000;
  f.shortValues[0] = 1;
  f.shortValues[3] = 4;
  return f;
}

// World and money are the parameters because they choose the branch: the same world or another,
// and a sum below or above what a signed 32-bit copy can hold.
test::HeroRevival Revival(uint8_t world, uint64_t money) {
  test::HeroRevival r;
  r.x = 140;
  r.y = 125;
  r.world = world;
  r.direction = 3;
  r.life = 60;
  r.mana = 20;
  r.shield = 5;
  r.ag = 9;
  r.experience = 11000;
  r.money = money;
  return r;
}

// Builds both master answers, which share a layout except for four extra bytes after the points in
// the level up form. Leaving those out would shift all later values by one word.
Bytes MasterValues(uint8_t sub, bool levelUp) {
  ByteWriter w;
  w.U16(5).U16(3);
  if (levelUp) w.U32(0);
  w.U32(900).U32(800).U32(700).U32(600);
  // The first value is the hero's master experience and the third the next threshold. The first
  // differs between the forms so that the level up row has a gain to report.
  const uint64_t experience[3] = {levelUp ? 2000u : 1000u, 900, 3000};
  for (uint64_t v : experience) {
    // Writes each value as eight bytes, highest first: 1000 is 0x03E8 and becomes six zero bytes,
    // then 0x03 and 0xE8.
    for (int shift = 56; shift >= 0; shift -= 8) w.U8(static_cast<uint8_t>(v >> shift));
  }
  return StateFrame(sub, w.Take());
}

// The key goes high byte first, so 301 is sent as 0x01, 0x2D. The zero after the level pads the
// 32-bit value to byte 8 of the frame.
Bytes PkLevel(uint16_t key, uint8_t level, int32_t value) {
  ByteWriter w;
  w.U8(static_cast<uint8_t>(key >> 8)).U8(static_cast<uint8_t>(key)).U8(level).U8(0).U32(static_cast<uint32_t>(value));
  return StateFrame(0x08, w.Take());
}

const AnswerRow kProgressionRows[] = {
    {"LevelUpFillsTheMaximaAndLogsTheGainOfTheNewExperience", [] { return test::MakeLevelUpFrame(LevelUp(15500)); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.level, 13);
       EXPECT_EQ(t.attributes_.level_up_point, 10);
       // A level up refills the hero: life was 100 and becomes the new maximum of 120.
       EXPECT_EQ(t.attributes_.life, 120u);
       EXPECT_EQ(t.attributes_.life_max, 120u);
       EXPECT_EQ(t.attributes_.skill_mana, 35u);
       EXPECT_EQ(t.attributes_.experience, 15500u);
       EXPECT_EQ(t.attributes_.next_experience, 19000u);
       EXPECT_EQ(t.attributes_.add_point, 1);
       EXPECT_EQ(t.attributes_.max_minus_point, 4u);
       // Two different gains come from one frame. The chat shows what was missing to the old
       // threshold, 15000 - 12000 = 3000, while the hunt count takes the full step, 15500 - 12000
       // = 3500.
       EXPECT_EQ(t.ChatLines(), std::vector<std::string>{"|3000 experience|3"});
       EXPECT_TRUE(t.Saw("hunt exp 3500"));
       EXPECT_TRUE(t.Saw("hunt level"));
       EXPECT_TRUE(t.Saw("sound 152"));
       EXPECT_EQ(t.population_.LinesStarting("joint 32131/0").size(), 15u);
       EXPECT_TRUE(t.Saw("effect 32141/0"));
       EXPECT_TRUE(t.Saw("move list"));
       // The message belongs to one configured level, which is not set to 13 here; a later row
       // sets it and expects the box.
       EXPECT_FALSE(t.Saw("message box Level reached"));
     }},
    {"LevelUpBelowTheOldExperienceLogsTheGainOfTheOldNextLevel",
     [] { return test::MakeLevelUpFrame(LevelUp(11000)); }, 1,
     [](T& t) {
       // The new experience is below the old 12000, so a plain difference would fall under zero.
       // The hunt count then takes 15000 - 12000 = 3000 instead, and 11000 is stored as sent.
       EXPECT_EQ(t.attributes_.experience, 11000u);
       EXPECT_TRUE(t.Saw("hunt exp 3000"));
     }},
    {"LevelUpAtTheConfiguredLevelShowsTheMessage", [] { return test::MakeLevelUpFrame(LevelUp(15500)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("message box Level reached")); },
     [](T& t) { t.state_.levelMessageLevel = 13; }},
    {"LevelUpShorterThanSixtyBytes", [] { return Cut(test::MakeLevelUpFrame(LevelUp(15500)), 59); }, 1,
     [](T& t) {
       // The level stays at 0, as Init left it: one byte short of the 60 and nothing at all is
       // taken from the frame.
       EXPECT_EQ(t.attributes_.level, 0);
       EXPECT_NE(t.Log().find("ReceiveLevelUp: 59 bytes"), std::string::npos);
     }},
    {"StatisticsOnEnteringTheWorld", [] { return test::MakeHeroEntryFrames()[0]; }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.level, 12);
       EXPECT_EQ(t.attributes_.strength, 28u);
       EXPECT_EQ(t.attributes_.energy, 10u);
       EXPECT_EQ(t.attributes_.life_max, 110u);
       EXPECT_EQ(t.attributes_.shield_max, 60u);
       EXPECT_EQ(t.attributes_.skill_mana_max, 30u);
       EXPECT_EQ(t.attributes_.next_experience, 15000u);
       EXPECT_TRUE(t.Saw("hero bar"));
     }},
    {"CalculatedValuesInTheirGroups",
     [] {
       ByteWriter w;
       // Each word holds its own place in the list, counted from 1, so every expected number below
       // is also the position of its field. A field read from the wrong place shows at once which
       // word it got.
       for (uint32_t i = 0; i < 42; ++i) w.U32(i + 1);
       return StateFrame(0xE1, w.Take());
     },
     1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.life, 1u);
       EXPECT_EQ(t.attributes_.shield_max, 8u);
       EXPECT_EQ(t.attributes_.add_strength, 9u);
       EXPECT_EQ(t.attributes_.server_add_values[4], 13u);
       EXPECT_EQ(t.attributes_.physical_damage_min, 14);
       EXPECT_EQ(t.attributes_.magic_damage_increase, 22);
       EXPECT_EQ(t.attributes_.curse_damage_rate, 27);
       EXPECT_EQ(t.attributes_.attack_speed, 28u);
       EXPECT_EQ(t.attributes_.magic_speed, 29u);
       EXPECT_EQ(t.attributes_.pvm_damage_rate, 30);
       EXPECT_EQ(t.attributes_.pet_stat_d, 42);
       // The 42 words are spoken for, the last by pet_stat_d, and this flag is raised to tell that
       // such values have arrived.
       EXPECT_EQ(t.attributes_.server_values_flag, 1);
     }},
    {"TheSampleHerosWorkedOutValuesGiveTheSheetItsDamageDefenceAndSpeeds",
     [] { return test::MakeSampleHeroCalculatedValuesFrame(44); }, 1,
     [](T& t) {
       int32_t mn = 0, mx = 0;
       t.attributes_.GetPhysicalDamageRange(mn, mx);
       EXPECT_EQ(mn, test::kSampleHeroDamageMin);
       EXPECT_EQ(mx, test::kSampleHeroDamageMax);
       // Guards the two comparisons above against passing on zeros on both sides.
       EXPECT_GT(mn, 0);
       EXPECT_EQ(t.attributes_.defense_total, test::kSampleHeroDefense);
       EXPECT_EQ(t.attributes_.attack_speed, test::kSampleHeroAttackSpeed);
       EXPECT_EQ(t.attributes_.magic_speed, test::kSampleHeroMagicSpeed);
       // The current life comes from the argument, 44, while the maximum is the sample hero's own,
       // so a mix-up of the two would be seen.
       EXPECT_EQ(t.attributes_.life, 44u);
       EXPECT_EQ(t.attributes_.life_max, test::kSampleHeroMaxLife);
       EXPECT_EQ(t.attributes_.shield_max, test::kSampleHeroShield);
     }},
    {"RevivalInTheSameWorldClearsEveryOtherCharacterAndCapsTheMoneyCopy",
     [] { return test::MakeRevivalFrame(Revival(0, 0x80000000ull)); }, 1,
     [](T& t) {
       // The money itself is kept in full, 2147483648, and only the signed 32-bit copy is held at
       // its largest value, one less.
       EXPECT_EQ(t.attributes_.gold, 0x80000000ull);
       EXPECT_EQ(t.attributes_.gold_clamped, 2147483647);
       EXPECT_EQ(t.attributes_.life, 60u);
       EXPECT_EQ(t.attributes_.skill_mana, 9u);
       EXPECT_EQ(t.attributes_.experience, 11000u);
       // The others are removed, as the server announces whoever is in view anew; the hero keeps
       // its slot, its live flag and its key.
       EXPECT_EQ(t.monster_->Object.Live, 0);
       EXPECT_EQ(t.player_->Object.Live, 0);
       EXPECT_EQ(world::Hero->Object.Live, 1);
       EXPECT_EQ(world::Hero->Key, kHeroKey);
       EXPECT_EQ(world::Hero->PositionX, 140);
       // Direction 3 of the frame becomes an angle of 90 degrees.
       EXPECT_FLOAT_EQ(world::Hero->Object.Angle[2], 90.0f);
       EXPECT_FALSE(t.Saw("load world 0"));
       EXPECT_TRUE(t.Saw("effect 32142/0"));
       EXPECT_TRUE(t.Saw("hide all"));
       EXPECT_TRUE(t.Saw("stat snapshot"));
       EXPECT_TRUE(t.Saw("shop titles cleared"));
       // The before step sets this to 9, so the 0 shows that the revival clears it.
       EXPECT_EQ(g_HeroState.heroValueA, 0u);
     },
     [](T&) { g_HeroState.heroValueA = 9; }},
    {"RevivalIntoAnotherWorldLoadsItAndStopsItsSounds", [] { return test::MakeRevivalFrame(Revival(3, 500)); }, 1,
     [](T& t) {
       // The row starts in world 46, so world 3 is a real change. That is what brings the load and
       // the stopping of sounds, neither of which is wanted when the hero revives where it was.
       EXPECT_EQ(world::GetMapManager().WorldActive, 3);
       EXPECT_TRUE(t.Saw("load world 3"));
       EXPECT_TRUE(t.Saw("stop sound 153"));
       EXPECT_TRUE(t.Saw("stop sound 905"));
       EXPECT_TRUE(t.Saw("cursed temple reset"));
       EXPECT_TRUE(t.Saw("hide 31"));
       EXPECT_EQ(t.attributes_.gold_clamped, 500);
     },
     [](T&) { world::GetMapManager().WorldActive = 46; }},
    {"RevivalIntoAWorldWhoseFilesCannotBeReadComesBackInTheCurrentOne",
     [] { return test::MakeRevivalFrame(Revival(3, 500)); }, 1,
     [](T& t) {
       // The recorder is told that world 3 cannot be read. The active world must then stay at 2,
       // because the rest of the client would otherwise work with a map that was not loaded.
       EXPECT_EQ(world::GetMapManager().WorldActive, 2);
       EXPECT_FALSE(t.Saw("load world 3"));
       EXPECT_EQ(world::Hero->Object.Live, 1) << "the hero is alive again where it was";
       // The position from the frame is still used, although the world is not the one it was sent
       // for.
       EXPECT_EQ(world::Hero->PositionX, 140);
       EXPECT_TRUE(t.Saw("map name 2"));
     },
     [](T& t) {
       world::GetMapManager().WorldActive = 2;
       t.state_.unreadableWorld = 3;
     }},
    {"RevivalShorterThanFortyBytesIsMalformed", [] { return Cut(test::MakeRevivalFrame(Revival(0, 1)), 39); }, 0,
     [](T& t) { EXPECT_EQ(t.monster_->Object.Live, 1); }},
    {"PkLevelThreeOfAPlayerIsAnErrorLine", [] { return PkLevel(kPlayerKey, 3, 5); }, 1,
     [](T& t) {
       // The level is stored as sent, and the chat names the player with the text that belongs to
       // level 3. The look stays at 0, in contrast to level 6 in the next row.
       EXPECT_EQ(t.player_->PKLevel, 3);
       EXPECT_EQ(t.player_->LookVariant, 0);
       EXPECT_EQ(t.ChatLines(), std::vector<std::string>{"Rival|pk murderer|4"});
     }},
    {"PkLevelSixOfTheHeroJoinsTheTextsAndStoresMinusOneAsZero", [] { return PkLevel(kHeroKey, 6, -1); }, 1,
     [](T& t) {
       EXPECT_EQ(world::Hero->LookVariant, 1);
       EXPECT_EQ(t.ChatLines(), std::vector<std::string>{"Hero|pk level 2 stage|4"});
       // The value arrives as -1 and is stored as 0. It starts at 77, so the check proves that it
       // was written and not merely left alone.
       EXPECT_EQ(t.attributes_.penalty_time_pk, 0u);
     },
     [](T& t) { t.attributes_.penalty_time_pk = 77; }},
    {"PkLevelOfAnUnknownKey", [] { return PkLevel(999, 3, 5); }, 1,
     [](T& t) { EXPECT_TRUE(t.ChatLines().empty()); }},
    {"MasterLevelExperience", [] { return MasterValues(0x50, false); }, 1,
     [](T& t) {
       EXPECT_EQ(g_MasterLevel.level, 5);
       EXPECT_EQ(g_MasterLevel.points, 3);
       EXPECT_EQ(g_MasterLevel.experience, 1000u);
       EXPECT_EQ(g_MasterLevel.nextExperience, 3000u);
       EXPECT_EQ(t.attributes_.life_max, 900u);
       EXPECT_EQ(t.attributes_.skill_mana_max, 600u);
       // Only the maxima are set by this form. The current life stays at 100 out of 900, unlike
       // after the master level up below, which fills it.
       EXPECT_EQ(t.attributes_.life, 100u);
     }},
    {"MasterLevelUp", [] { return MasterValues(0x51, true); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.life, 900u);
       EXPECT_EQ(g_MasterLevel.experience, 2000u);
       // The same rule as for an ordinary level up, with a start of 500 and a threshold of 3000:
       // the chat shows 3000 - 500 = 2500 and the hunt count gets 2000 - 500 = 1500.
       EXPECT_EQ(t.ChatLines(), std::vector<std::string>{"|2500 master experience|3"});
       EXPECT_TRUE(t.Saw("hunt exp 1500"));
       EXPECT_EQ(t.population_.LinesStarting("joint 32131/46").size(), 19u);
     },
     [](T&) {
       g_MasterLevel.experience = 500;
       g_MasterLevel.nextExperience = 3000;
     }},
    {"MasterSkillLearned",
     [] {
       ByteWriter w;
       // The first byte says whether the skill was learned, then come the points left, the skill
       // 310, its level 2 with three bytes of padding, and two numbers. Both 1.5 and 2.25 are
       // exact as floats, so their printed form is certain.
       w.U8(1).U8(0).U16(41).U32(310).U8(2).Fill(0, 3).F32(1.5f).F32(2.25f);
       return StateFrame(0x52, w.Take());
     },
     1,
     [](T& t) {
       EXPECT_TRUE(t.Saw("tree add 310"));
       EXPECT_TRUE(t.Saw("tree learned 310 lv2 1.50 2.25"));
       EXPECT_EQ(g_MasterLevel.points, 41);
     }},
    {"MasterSkillNotLearnedStillSetsThePoints",
     [] {
       ByteWriter w;
       // The result byte is 0, so the skill is left alone, yet the points are taken in both cases.
       w.U8(0).U8(0).U16(40).U32(310).Fill(0, 12);
       return StateFrame(0x52, w.Take());
     },
     1,
     [](T& t) {
       EXPECT_FALSE(t.Saw("tree add 310"));
       EXPECT_EQ(g_MasterLevel.points, 40);
     }},
    {"MasterSkillTreeStopsAtTheFramesEnd",
     [] {
       ByteWriter w;
       // The count claims three entries but only two follow, each of 12 bytes: two single bytes,
       // two of padding and two floats.
       w.Fill(0, 3).U32(3);  // data from byte 5 of a C2 frame: the count at 8
       w.U8(4).U8(1).U16(0).F32(1.0f).F32(2.0f);
       w.U8(9).U8(3).U16(0).F32(3.0f).F32(4.0f);
       return StateFrameC2(0x53, w.Take());
     },
     1,
     [](T& t) {
       EXPECT_TRUE(t.Saw("tree cleared"));
       EXPECT_TRUE(t.Saw("tree entry 4 lv1 1.00 2.00"));
       EXPECT_TRUE(t.Saw("tree entry 9 lv3 3.00 4.00"));
       // The clearing and the two entries account for three of the four calls. A third entry read
       // from beyond the end would raise the number to five.
       EXPECT_EQ(t.state_.lines.size(), 4u);
     }},
};

INSTANTIATE_TEST_SUITE_P(Progression, HeroStateAnswerRows, ::testing::ValuesIn(kProgressionRows),
                         RowName);

const AnswerRow kHealthBarRows[] = {
    {"ThreeClaimedInThirtyFourBytesAreLoggedAndCutToTwo",
     [] {
       // Each record gives key, life and shield percentages, level, life and maximum life. The
       // count is passed separately so that it can claim three while two are written.
       return test::MakeHealthBarFrame({{kMonsterKey, 50, 10, 12, 500, 1000}, {kPlayerKey, 90, 0, 80, 9, 10}}, 3);
     },
     1,
     [](T& t) {
       EXPECT_NE(t.Log().find("[HealthBar] pacote inconsistente: Value=3 cabe=2 (tamanho 34)"), std::string::npos);
       EXPECT_TRUE(t.Saw("bar 300 lv12 50% 10% 500/1000"));
       EXPECT_TRUE(t.Saw("bar 301 lv80 90% 0% 9/10"));
       EXPECT_EQ(t.state_.lines.size(), 2u);
       // For a monster the level from the bar is kept in LookVariant and the "(Lv 9)" is taken off
       // its name, as the level is now held separately. A player keeps both as they were.
       EXPECT_EQ(t.monster_->LookVariant, 12);
       EXPECT_STREQ(t.monster_->Name, "Beast");
       EXPECT_EQ(t.player_->LookVariant, 0);
       EXPECT_STREQ(t.player_->Name, "Rival");
     },
     [](T&) {}},
};

INSTANTIATE_TEST_SUITE_P(HealthBar, HeroStateAnswerRows, ::testing::ValuesIn(kHealthBarRows),
                         RowName);

// Joins 32-bit values into data for StateFrame. padTo only lengthens the result with zeros; data
// that is already longer is left whole.
Bytes Words(std::initializer_list<uint32_t> values, size_t padTo = 0) {
  ByteWriter w;
  for (uint32_t v : values) w.U32(v);
  Bytes b = w.Take();
  if (b.size() < padTo) b.resize(padTo, 0);
  return b;
}

Bytes WithPrefix(Bytes prefix, const Bytes& rest) {
  prefix.insert(prefix.end(), rest.begin(), rest.end());
  return prefix;
}

// Builds a text field of fixed width, filled up with zeros. A text as long as the field gets no
// terminator, which the account row relies on: its date has 19 characters in 19 bytes.
Bytes Named(const char* name, size_t width) {
  Bytes b(width, 0);
  for (size_t i = 0; name[i] != '\0' && i < width; ++i) b[i] = static_cast<uint8_t>(name[i]);
  return b;
}

// One signature record of 56 bytes: 4 for position and type, 10 + 1 for the signer and 40 + 1 for
// the message. With the five bytes of a C2 header and three of data before it, the frame is
// exactly the 64 bytes the answer needs.
Bytes SignatureRecord(uint8_t position, uint16_t type, const char* signer, const char* message) {
  // The type goes high byte first: 0x1C05 becomes 0x1C, 0x05.
  Bytes r{position, 0, static_cast<uint8_t>(type >> 8), static_cast<uint8_t>(type)};
  const Bytes s = Named(signer, 10);
  r.insert(r.end(), s.begin(), s.end());
  r.push_back(0);
  const Bytes m = Named(message, 40);
  r.insert(r.end(), m.begin(), m.end());
  r.push_back(0);
  return r;
}

// count is what the frame claims and records what it holds, so the two can disagree. The sub-code
// is put in front here, so the result is passed to MakeC1Frame directly and not to StateFrame,
// which would add a second one.
Bytes MixRateFrame(uint8_t count, int records) {
  ByteWriter w;
  w.U8(0).U8(count);
  // Each record is 20 bytes: the mix number, counted from 1, and four rates. Two of them after the
  // six leading bytes give the 46 bytes named in the log line.
  for (int i = 0; i < records; ++i) w.U32(static_cast<uint32_t>(i + 1)).U32(10).U32(20).U32(30).U32(40);
  return WithPrefix({0xD8}, w.Take());
}

const AnswerRow kStateRows[] = {
    {"StatPointsAndMaxima", [] { return StateFrame(0x06, Words({0, 12, 200, 90, 80, 70, 30, 31, 32, 33, 34})); }, 1,
     [](T& t) {
       // The first word is skipped, so the points come from the second.
       EXPECT_EQ(t.attributes_.level_up_point, 12);
       EXPECT_EQ(t.attributes_.life_max, 200u);
       EXPECT_EQ(t.attributes_.skill_mana_max, 70u);
       EXPECT_EQ(t.attributes_.charisma, 34u);
       // The derived values are worked out once, after all the fields are in, not once per field.
       EXPECT_EQ(t.attributes_.RecalculateCount, 1);
       EXPECT_TRUE(t.Saw("hero bar"));
     }},
    {"HeroLifeAndShieldStartTheHitMarker", [] { return StateFrame(0x07, Words({0, 44, 5})); }, 1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.life, 44u);
       EXPECT_EQ(t.attributes_.shield, 5u);
       EXPECT_TRUE(t.Saw("hero hit"));
     }},
    {"AppearanceChangeBelowSixtyBytesIsMalformed", [] { return StateFrame(0x13, Zeros(55)); }, 0, [](T&) {}},
    {"AppearanceChangeOfAKeyNotInView",
     [] { return StateFrame(0x13, WithPrefix({0x03, 0xE7}, Zeros(54))); }, 1, [](T&) {}},
    {"HeroItemChangeBelowPosition22InsertsNoItemButPlaysTheSound",
     [] {
       Bytes item(12, 0);
       item[0] = 28;    // type 7196: index 28 of group 14
       item[5] = 0xE0;  // group 14 in the high nibble
       // The position byte is 21, one below the first bag position.
       return StateFrame(0x14, WithPrefix({0x00, 21}, item));
     },
     1,
     [](T& t) {
       // Only the state recorder is empty. The sound is noted by the other recorder, which is why
       // Saw still finds it on the next line.
       EXPECT_TRUE(t.state_.lines.empty());
       EXPECT_TRUE(t.Saw("sound 733"));
     }},
    {"AppearanceChangeOfAPlayerInView",
     [] { return StateFrame(0x13, WithPrefix({0x01, 0x2D, 0, 0}, Zeros(52))); }, 1,
     [](T& t) { EXPECT_EQ(t.player_->HelperEffectTimer[0], 4000.0); }},
    {"HeroItemChangeOfAGemPlaysItsSound",
     [] {
       Bytes item(12, 0);
       // Index 13 of group 14 is item type 14 * 512 + 13 = 7181, the very type the before step
       // names as the gem bundle.
       item[0] = 13;
       item[5] = 0xE0;
       return StateFrame(0x14, WithPrefix({0x00, 40}, item));
     },
     1, [](T& t) { EXPECT_TRUE(t.Saw("sound 69")); }, [](T& t) { t.state_.gemBundleType = 7168 + 13; }},
    {"HeroItemChangeOfAGemIsSilentWhileTheGambleIsOpen",
     [] {
       Bytes item(12, 0);
       // The same item at the same position as in the row before, so the open gamble window is the
       // only thing that can silence the sound.
       item[0] = 13;
       item[5] = 0xE0;
       return StateFrame(0x14, WithPrefix({0x00, 40}, item));
     },
     1, [](T& t) { EXPECT_FALSE(t.Saw("sound 69")); },
     [](T& t) {
       t.state_.gemBundleType = 7168 + 13;
       t.state_.gambleOpen = true;
     }},
    {"HeroItemChangeFromPosition22", [] { return StateFrame(0x14, WithPrefix({0x00, 30, 5}, Zeros(11))); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("hero item 8 5")); }},
    {"HeroValueA", [] { return StateFrame(0x20, {9}); }, 1, [](T&) { EXPECT_EQ(g_HeroState.heroValueA, 9u); }},
    {"EventCountdown", [] { return StateFrame(0x22, {2, 0, 0x2C, 0x01}); }, 1,
     [](T&) {
       EXPECT_EQ(g_HeroState.countdownKind, 2);
       // The seconds come low byte first: 0x2C, 0x01 is 0x012C, or 300.
       EXPECT_EQ(g_HeroState.countdownSeconds, 300);
     }},
    {"BattleSoccerBoardOpensItsWindowAndSpawnsTheEffect",
     [] {
       // Each team is a name of eight bytes followed at once by a score of one byte, so the second
       // name starts at byte 9 of the data.
       Bytes data = Named("Reds", 8);
       data.push_back(3);
       const Bytes second = Named("Blues", 8);
       data.insert(data.end(), second.begin(), second.end());
       data.push_back(1);
       return StateFrame(0x23, data);
     },
     1,
     [](T& t) {
       EXPECT_EQ(g_HeroState.soccerNames[0], "Reds");
       EXPECT_EQ(g_HeroState.soccerNames[1], "Blues");
       EXPECT_EQ(g_HeroState.soccerScores[1], 1);
       EXPECT_TRUE(g_HeroState.soccerShown);
       EXPECT_TRUE(t.Saw("show 45"));
       EXPECT_TRUE(t.Saw("effect 32212/0"));
     }},
    {"ScoreBoardStateThreeIsIgnored", [] { return StateFrame(0x24, WithPrefix({3}, Zeros(25))); }, 1,
     [](T&) { EXPECT_EQ(g_HeroState.scoreBoardState, 0); },
     [](T&) { g_HeroState.scoreBoardState = 0; }},
    {"ScoreBoard",
     [] {
       Bytes data{2};
       const Bytes a = Named("Alpha", 10);
       data.insert(data.end(), a.begin(), a.end());
       // The single zero after the first name brings the score to an even offset. The score itself
       // is low byte first, so 0x10, 0x00 is 16; the second name ends on an even offset and needs
       // no such padding.
       data.insert(data.end(), {0, 0x10, 0x00});
       const Bytes b = Named("Beta", 10);
       data.insert(data.end(), b.begin(), b.end());
       data.insert(data.end(), {0x20, 0x00});
       return StateFrame(0x24, data);
     },
     1,
     [](T&) {
       EXPECT_EQ(g_HeroState.scoreBoardState, 2);
       EXPECT_EQ(g_HeroState.scoreBoardNames[1], "Beta");
       EXPECT_EQ(g_HeroState.scoreBoardScores[0], 16);
       EXPECT_EQ(g_HeroState.scoreBoardScores[1], 32);
     }},
    {"KeyMarkSetTwiceCountsOnce", [] { return StateFrame(0x7A, {0x01, 0x2C, 1}); }, 1,
     [](T&) {
       EXPECT_EQ(world::g_byCharacterKeyMark[300], 1);
       // The count follows changes of the mark and not frames: key 300 was marked already, so it
       // stays at 1.
       EXPECT_EQ(world::g_iCharacterKeyMarkCount, 1);
     },
     [](T&) {
       // The mark table is global and not reset by SetUp, so the row clears it and then builds the
       // state it needs.
       std::fill(std::begin(world::g_byCharacterKeyMark), std::end(world::g_byCharacterKeyMark), 0);
       world::g_byCharacterKeyMark[300] = 1;
       world::g_iCharacterKeyMarkCount = 1;
     }},
    {"KeyMarkInAnEightByteFrameIsIgnored", [] { return StateFrame(0x7A, {0x01, 0x2D, 1, 0}); }, 1,
     [](T&) { EXPECT_EQ(world::g_byCharacterKeyMark[301], 0); }},
    {"KeyMarkWithMarkTwoIsIgnored", [] { return StateFrame(0x7A, {0x01, 0x2D, 2}); }, 1,
     [](T&) { EXPECT_EQ(world::g_byCharacterKeyMark[301], 0); }},
    {"PotionCooldownAccepted", [] { return StateFrame(0xA6, WithPrefix(Words({1500, 3000}), {35, 0x1C})); }, 1,
     [](T&) {
       // The item type is the last two bytes, low byte first: 35, 0x1C is 0x1C23, or 7203. The two
       // rows that follow show what is refused: a first value of 3001, and item 4 of the same
       // group.
       EXPECT_EQ(g_HeroState.potionCooldownItem, 7168 + 35);
       EXPECT_EQ(g_HeroState.potionCooldownValues[1], 3000u);
     }},
    {"PotionCooldownOf3001IsIgnored", [] { return StateFrame(0xA6, WithPrefix(Words({3001, 0}), {0, 0x1C})); }, 1,
     [](T&) { EXPECT_EQ(g_HeroState.potionCooldownItem, 0); }},
    {"PotionCooldownOfAnotherItemIsIgnored", [] { return StateFrame(0xA6, WithPrefix(Words({5, 5}), {4, 0x1C})); }, 1,
     [](T&) { EXPECT_EQ(g_HeroState.potionCooldownItem, 0); }},
    {"ItemSignaturesInSixtyThreeBytesAreIgnored",
     [] { return StateFrameC2(0xB5, WithPrefix({1, 0, 0}, Zeros(55))); }, 1,
     [](T&) { EXPECT_EQ(ItemSignatureTable()[12].used, 0); }},
    {"ItemSignatureInSixtyFourBytes",
     [] { return StateFrameC2(0xB5, WithPrefix({1, 0, 0}, SignatureRecord(12, 0x1C05, "Smith", "Made with care"))); }, 1,
     [](T&) {
       // The record's position byte, 12, is the index in the table.
       const ItemSignature& s = ItemSignatureTable()[12];
       // Stops the row if nothing was stored, since the texts would then have no meaning.
       ASSERT_EQ(s.used, 1);
       EXPECT_EQ(s.itemType, 0x1C05);
       EXPECT_STREQ(s.name.data(), "Smith");
       EXPECT_STREQ(s.message.data(), "Made with care");
     }},
    {"RoomSwitchResultOfFiveBytes", [] { return StateFrame(0xB5, {4}); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("room switch 4 0")); }},
    {"CounterNegativeIsZero", [] { return StateFrame(0xC6, WithPrefix({0}, Words({0xFFFFFFF0u}))); }, 1,
     [](T&) { EXPECT_EQ(g_HeroState.counter, 0); },
     [](T&) { g_HeroState.counter = 5; }},
    {"SoulPointStateKeepsTheNodesThatFit",
     [] {
       ByteWriter w;
       // The last of these bytes claims two nodes.
       w.U32(10).U32(4).U32(6).U32(1000).U8(1).U8(2);
       // A node takes 60 bytes: four single bytes, six words and a name of 32, here nine letters
       // and 23 zeros.
       w.U8(3).U8(1).U8(2).U8(1).U32(5).U32(6).U32(7).U32(50).U32(60).U32(70).Bytes("Iron skin");
       w.Fill(0, 23);
       // 30 bytes are half a node, so the reading must stop after the first in spite of the count.
       w.Fill(0, 30);  // a second node that does not fit
       return StateFrameC2(0xCD, w.Take());
     },
     1,
     [](T&) {
       const SoulPointsInfo& info = SoulPointsInfo::Instance();
       EXPECT_EQ(info.totalPoints, 10u);
       EXPECT_EQ(info.resetCost, 1000u);
       EXPECT_TRUE(info.flag);
       ASSERT_EQ(info.nodes.size(), 1u);
       EXPECT_EQ(info.nodes[0].name, "Iron skin");
       EXPECT_EQ(info.nodes[0].costs[2], 70u);
       EXPECT_TRUE(info.changed);
     }},
    {"SoulPointStateReachesTheSoulWindowWithItsNumbersHeldNonNegative",
     [] {
       ByteWriter w;
       // The free points are larger than a signed number can hold, as is the second cost below.
       // Taken over unchanged they would turn negative in the window's state, so both are held at
       // 0x7FFFFFFF.
       w.U32(10).U32(4).U32(0xFFFFFFF0u).U32(1000).U8(0).U8(1);
       w.U8(9).U8(6).U8(4).U8(2).U32(5).U32(6).U32(7).U32(50).U32(0xFFFFFFFFu).U32(70).Bytes("Iron skin");
       w.Fill(0, 23);
       return StateFrameC2(0xCD, w.Take());
     },
     1,
     [](T&) {
       // This is the state the window draws from, which the same answer fills in addition to
       // SoulPointsInfo.
       const ui::soul::SoulPointsState& soul = ui::soul::GetSoulPointsState();
       EXPECT_TRUE(soul.loaded);
       EXPECT_FALSE(soul.enabled);
       EXPECT_EQ(soul.freePoints, 0x7FFFFFFF);
       ASSERT_EQ(soul.nodes.size(), 1u);
       EXPECT_EQ(soul.nodes[0].id, 9);
       // The tree byte is 6, binary 110, which leaves 2 when only the low two bits are kept.
       EXPECT_EQ(soul.nodes[0].tab, 2) << "the tree's low two bits";
       EXPECT_EQ(soul.nodes[0].costs[1], 0x7FFFFFFF) << "never a negative cost";
       EXPECT_EQ(soul.nodes[0].name, "Iron skin");
     },
     [](T&) { ui::soul::ResetSoulPointsState(); }},
    {"GuildInformationValuesBelowTwentyBytesAreIgnored", [] { return StateFrame(0xCE, Zeros(15)); }, 1,
     [](T& t) { EXPECT_TRUE(t.state_.lines.empty()); }},
    {"GuildInformationValues", [] { return StateFrame(0xCE, Words({1, 2, 3, 4})); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("guild values 1 2 3 4")); }},
    {"OverheadTextsTakeTheWholePacket", [] { return StateFrame(0xD4, Zeros(6)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 0 (10 bytes)")); }},
    {"MixRatesCutToWhatTheFrameHolds", [] { return test::MakeC1Frame(kHeroStateHead, MixRateFrame(3, 2)); },
     1,
     [](T& t) {
       EXPECT_NE(t.Log().find("[MixRate] pacote inconsistente: Value=3 cabe=2 (tamanho 46)"), std::string::npos);
       EXPECT_EQ(g_MixRates[1][0], 1u);
       // The first index is the mix number and the second the word within the record, with the
       // number itself at 0, so the last rate sits at 4.
       EXPECT_EQ(g_MixRates[2][4], 40u);
       EXPECT_EQ(g_MixRates[3][0], 0u);
       // The recipe database takes the same entries, the mix number as the enabled value.
       EXPECT_EQ(world::GetMixRateTable()[2].enabled, 2);
       // The same rate of 40 has index 3 here, because this table keeps the mix number apart from
       // the rates.
       EXPECT_EQ(world::GetMixRateTable()[2].rate[3], 40);
       EXPECT_EQ(world::GetMixRateTable()[3].enabled, 0);
     }},
    {"HudValues", [] { return StateFrame(0xD9, Words({7, 8, 1})); }, 1,
     [](T&) {
       EXPECT_EQ(g_HeroState.experienceRate, 7);
       EXPECT_EQ(g_HeroState.hudValue, 8u);
       EXPECT_TRUE(g_HeroState.hudFlag);
     }},
    {"HudValuesBelowSixteenBytesAreMalformed", [] { return StateFrame(0xD9, Words({7, 8})); }, 0, [](T&) {}},
    {"LatencyProbeEchoWithoutAProbeOutIsIgnored",
     [] {
       // Runs as the frame is built, just before the dispatch, so that no probe is waiting. The
       // echo must then leave the ping at -1, the value for no measurement.
       ui::hud::ResetLatencyProbe();
       return StateFrame(0xDD, {42});
     },
     1, [](T&) { EXPECT_EQ(ui::hud::GetLatencyProbe().pingMs, -1); }},
    {"MessageTextsEndAtTheirLastByte",
     [] {
       // Two texts of 64 bytes each with no terminator anywhere. The last byte of each is given up
       // for it, so the 'b' disappears and 63 letters remain, and the first text does not run on
       // into the second.
       Bytes data(128, 'a');
       data[63] = 'b';  // the first text's last byte
       return StateFrame(0xDE, data);
     },
     1,
     [](T&) {
       EXPECT_EQ(g_HeroState.messageTexts[0], std::string(63, 'a'));
       EXPECT_EQ(g_HeroState.messageTexts[1], std::string(63, 'a'));
     }},
    {"ServerTimeOffset", [] { return StateFrame(0xDF, Words({static_cast<uint32_t>(std::time(nullptr) + 3600)})); }, 1,
     [](T&) {
       // The clock is read once for the frame and again by the answer. If a second passes between
       // the two, the offset is 3599 and not 3600, so both are accepted.
       EXPECT_GE(g_HeroState.serverTimeOffset, 3599);
       EXPECT_LE(g_HeroState.serverTimeOffset, 3600);
     }},
    {"TargetPanelKeepsFiveEntriesAndTheMonstersName",
     [] {
       ByteWriter w;
       // The key is sent high byte first and is the monster's, 300. The last byte claims nine
       // entries, and all nine really follow, so the limit of five is the answer's own and not the
       // frame's.
       w.U8(0x01).U8(0x2C).U32(1).U32(2).U32(3).U16(4).U8(9);
       for (int i = 0; i < 9; ++i) w.Bytes("Fighter").Fill(0, 3).U8(0).U32(static_cast<uint32_t>(100 + i));
       return StateFrame(0xE3, w.Take());
     },
     1,
     [](T& t) {
       ASSERT_EQ(g_HeroState.targetEntries.size(), 5u);
       // The first five are kept, in order: the values start at 100, so the fifth is 104.
       EXPECT_EQ(g_HeroState.targetEntries[4].value, 104u);
       EXPECT_EQ(g_HeroState.targetEntries[0].name, "Fighter");
       EXPECT_EQ(g_HeroState.targetKey, 300);
       // The name is not in the frame; it is looked up from the character with that key.
       EXPECT_EQ(g_HeroState.targetName, t.monster_->Name);
     }},
    {"TooltipTableWidensBytes", [] { return StateFrame(0xE4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 200}); }, 1,
     [](T&) {
       EXPECT_EQ(g_HeroState.tooltipTable[0][0], 1);
       // The twelve bytes fill two rows of six. 200 is above 127, so it also shows that the bytes
       // are widened without a sign.
       EXPECT_EQ(g_HeroState.tooltipTable[1][5], 200);
       ui::TooltipLines().Clear();
       assets::ITEM jewel;
       jewel.Type = ui::kOptionJewelType;
       ui::AppendSpecialBoxLines(jewel, 0);
       // The 6 is the sixth byte sent, so this line ties the tooltip to the first row of the
       // table.
       EXPECT_EQ(ui::TooltipLines().Get(10).text, ui::FormatChanceRow("Taxa Dano Excellent", 6))
           << "the option jewel's tooltip shows the sent chances";
       // The chances and the tooltip lines are shared by the whole program, so they are put back
       // for the tests that follow.
       ui::ResetOptionJewelChances();
       ui::TooltipLines().Clear();
     }},
    {"StatusBoardOfStateFourHasNoTime",
     [] {
       ByteWriter w;
       w.U8(4).U8(1).U8(2).U8(1).Bytes("Top").Fill(0, 7).U8(0).U16(9);
       return StateFrame(0xE5, w.Take());
     },
     1,
     [](T&) {
       EXPECT_EQ(g_HeroState.statusTime, 0u);
       ASSERT_EQ(g_HeroState.statusEntries.size(), 1u);
       EXPECT_EQ(g_HeroState.statusEntries[0].value, 9u);
     }},
    {"RankingProviderTakesTheWholePacket", [] { return StateFrame(0xEF, Zeros(3)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 3 (7 bytes)")); }},
    {"RankingFirstOperationTakesTheWholePacket", [] { return StateFrame(0xE6, Zeros(3)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 1 (7 bytes)")); }},
    {"RankingSecondOperationTakesTheWholePacket", [] { return StateFrame(0xE7, Zeros(2)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 2 (6 bytes)")); }},
    {"EventInformationTakesTheWholePacket", [] { return StateFrame(0xE8, Zeros(5)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 4 (9 bytes)")); }},
    {"SeasonPassTakesTheWholePacket", [] { return StateFrame(0xF2, Zeros(1)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 5 (5 bytes)")); }},
    {"CharacterInformationTakesTheWholePacket", [] { return StateFrame(0xF3, Zeros(4)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("packet to 6 (8 bytes)")); }},
    {"FlagByteKeepsItsValue", [] { return StateFrame(0xEB, Bytes{42}); }, 1,
     [](T&) { EXPECT_EQ(g_HeroState.flagByte, 42); }},
    {"PriceListRefilled",
     [] {
       ByteWriter w;
       // type, level, excellent, slot, currency, price
       w.U32(0).U32(2).U32(5).U8(0).U8(0).U8(0).U8(0).U32(50).U32(6).U8(3).U8(0x25).U8(4).U8(2).U32(60);
       return StateFrame(0xE9, w.Take());
     },
     1,
     [](T&) {
       const std::vector<world::ShopPriceEntry>& entries = world::ShopPriceList::Instance().Entries();
       // Stops here if the number is wrong, because the checks below index the second entry.
       ASSERT_EQ(entries.size(), 2u);
       EXPECT_EQ(entries[1].type, 6);
       EXPECT_EQ(entries[1].level, 3);
       EXPECT_EQ(entries[1].excellent, 0x25);
       EXPECT_EQ(entries[1].slot, 4);
       EXPECT_EQ(entries[1].currency, 2);
       EXPECT_EQ(entries[1].price, 60);
     }},
    {"APriceListLongerThanItsFrameIsRefused",
     [] {
       // An entry from an earlier list is put in first, so that the empty list at the end shows
       // the old prices were dropped and the new ones not taken.
       world::ShopPriceList::Instance().Add({});
       ByteWriter w;
       // Claims three entries and holds two. Unlike the mix rates, which are cut to what fits, the
       // price list is refused as a whole.
       w.U32(0).U32(3).U32(5).U32(0).U32(50).U32(6).U32(0).U32(60);
       return StateFrame(0xE9, w.Take());
     },
     1,
     [](T&) { EXPECT_TRUE(world::ShopPriceList::Instance().Entries().empty()); }},
    {"HeroCounters", [] { return StateFrame(0xEA, Words({3, 4, 5})); }, 1,
     [](T& t) { EXPECT_EQ(t.attributes_.coin3, 5u); }},
    {"ShopPurchaseConfirmation", [] { return StateFrame(0xED, {17}); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("confirm purchase 17")); }},
    {"AccountState",
     [] {
       Bytes data{1, 0, 3, 0};
       // The date fills its 19 bytes completely, so the frame carries no terminator and the
       // comparison below holds only if the answer adds one.
       const Bytes date = Named("2027-01-31 10:00:00", 19);
       data.insert(data.end(), date.begin(), date.end());
       return StateFrame(0xEE, data);
     },
     1,
     [](T& t) {
       EXPECT_EQ(t.attributes_.account_level, 3);
       EXPECT_STREQ(t.attributes_.account_expire_date, "2027-01-31 10:00:00");
     }},
    {"IceMatchState", [] { return StateFrame(0xF5, {1, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9}); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("ice match 1 5 6 7 8 9")); }},
    {"IceMatchEnds", [] { return StateFrame(0xF5, Zeros(11)); }, 1,
     [](T& t) { EXPECT_TRUE(t.Saw("ice match ended")); }},
};

INSTANTIATE_TEST_SUITE_P(State, HeroStateAnswerRows, ::testing::ValuesIn(kStateRows),
                         RowName);

// Without a registered service the answer ends the item requests' own use wait.
TEST_F(HeroStateAnswersTest, TheFleeAnswerStartsTheFleeWalkWithinItsLimits) {
  // The walk is global state, so one left running by another test is stopped first.
  world::StopFleeWalk();
  // The last two bytes are the duration, low byte first: 0x98, 0x3A is 0x3A98, or 15000, the
  // longest that is accepted.
  EXPECT_EQ(Dispatch({0xC1, 0x08, 0xF3, 0xDB, 40, 41, 0x98, 0x3A}), 1);
  EXPECT_TRUE(world::IsFleeWalkActive()) << "15000 ms";
  // Without this stop the walk just started would still be active, and the next check could not
  // tell a refusal from it.
  world::StopFleeWalk();
  EXPECT_EQ(Dispatch({0xC1, 0x08, 0xF3, 0xDB, 40, 41, 0x99, 0x3A}), 1);
  EXPECT_FALSE(world::IsFleeWalkActive()) << "15001 ms";
  // The size byte is right for the seven bytes sent, but only half of the duration is there.
  EXPECT_EQ(Dispatch({0xC1, 0x07, 0xF3, 0xDB, 40, 41, 0x10}), 1);
  EXPECT_FALSE(world::IsFleeWalkActive()) << "too short";
  world::StopFleeWalk();
}

TEST_F(HeroStateAnswersTest, TheUseItemReleaseEndsTheItemRequestsWaitByDefault) {
  // Takes the recorder away, so the answer falls back on what it does with no service registered.
  SetHeroStateServices(nullptr);
  g_iUseItemWait = 10;
  EXPECT_EQ(Dispatch(test::MakeVitalsFrame(0x26, 0xFD, 0, 0)), 1);
  EXPECT_EQ(g_iUseItemWait, 0);
  // Puts the fixture's recorder back as it was before the test, ahead of the fixture's own
  // clean-up.
  SetHeroStateServices(&state_);
}

// The custom option record and the Gear Score frames reach their rules
// through the dispatcher, in their C1 and C2 framings.
TEST_F(HeroStateAnswersTest, CustomOptionAndGearScoreFramesReachTheirRules) {
  // Both sets of rules are global, so they are reset before and after; otherwise the result would
  // depend on the order of the tests.
  world::ResetCustomOptionConfig();
  world::ResetGearScores();
  EXPECT_EQ(Dispatch(test::MakeCustomOptionConfigFrame(1, 0x40)), 1);
  EXPECT_EQ(world::CustomOptionConfig::Instance().Mode(), 1);
  EXPECT_TRUE(world::IsStarTierStyle());
  EXPECT_EQ(Dispatch(test::MakeHeroGearScoreFrame(920, 1480)), 1);
  // Of the two numbers in the frame, the second is the one taken as the hero's score.
  EXPECT_EQ(world::GetHeroGearScore(), 1480);
  // Starts from the default rules and changes a single one, so that the frame keeps its full
  // length and the check on index 2 can only come from it.
  std::vector<int32_t> rules(world::DefaultGearScoreConfig().begin(), world::DefaultGearScoreConfig().end());
  rules[2] = 0;
  EXPECT_EQ(Dispatch(test::MakeGearScoreConfigFrame(rules)), 1);
  EXPECT_EQ(world::GetGearScoreConfig()[2], 0) << "formula mode";
  // A list with one entry: the key low byte first, unlike the key mark frames, then the score as
  // 0x10, 0x27, 0, 0, which is 0x2710 or 10000. It replaces the 1480 from before, so the list
  // reaches the hero and not just the other players.
  EXPECT_EQ(Dispatch(test::MakeC2Frame(kHeroStateHead, {0xF8, 1, kHeroKey & 0xFF, kHeroKey >> 8, 0x10, 0x27, 0, 0})), 1);
  EXPECT_EQ(world::GetHeroGearScore(), 10000) << "the hero's key in the list";
  world::ResetCustomOptionConfig();
  world::ResetGearScores();
}

}  // namespace hero_state_answers_test
}  // namespace qx::network
