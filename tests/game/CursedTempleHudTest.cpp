// The temple event's windows through the answers of head 0xBF and the
// game's helper and event services: the match start resets the battle HUD
// (31) and starts its guide, the state frames move its markers and raise one
// announcement per frame, the event skills keep to 210..213 and send
// nothing without points, the storages answer only their own team, the
// take bar talks after its ten seconds, the entry window (30) sends the
// temple level and the ticket's cell, and the result window (32) judges
// the result from the hero's own team.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/NoticeDocument.h"
#include "game/NoticeDrawing.h"
#include "game/Notices.h"
#include "game/WorldPopulationService.h"
#include "answers/WorldPopulationServices.h"
#include "assets/GameDataTables.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HelperEventAnswers.h"
#include "platform/ClientLogFile.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/PeerFrames.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIMapName.h"
#include "ui/boxes/HolyItemProgressBox.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/events/CursedTempleWindows.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/events/EventWindowRegistration.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "ui/shop/ShopWindowServices.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::game {
namespace cursed_temple_hud_test {

using network::testing::Bytes;
using ui::events::CNewUICursedTempleSystem;

// The two bytes differ, so a swapped byte order shows: requests carry this key as 01 05, answers
// as 05 01.
constexpr uint16_t kHeroKey = 0x0105;

// The hero's level and the inventory's tickets.
class TicketServices final : public ui::events::IEventEntryWindowServices {
 public:
  int HeroLevel() override { return level; }
  bool HeroHasSecondEvolution() override { return false; }
  // Gives the position of the first listed ticket that fits, or -1 when none does. An itemLevel of
  // -1 accepts a ticket of any level; otherwise the level must be equal.
  int FindItemIndex(int type, int itemLevel) override {
    searches.push_back(std::to_string(type) + "/" + std::to_string(itemLevel));
    for (const Ticket& t : tickets)
      if (t.type == type && (itemLevel == -1 || t.level == itemLevel)) return t.position;
    return -1;
  }
  struct Ticket {
    int type, level, position;
  };
  int level = 300;
  std::vector<Ticket> tickets;
  std::vector<std::string> searches;
};

// Runs the real windows, answer services and dispatcher against fakes for sounds, files and
// tickets. Several of these are process-wide registrations that point at fixture members, so
// whatever SetUp registers has to be taken back in TearDown.
class CursedTempleHudTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetGamePacketHandler(nullptr);
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    sounds_ = std::make_unique<test::RecordingSounds>();
    // An interface left by another test is dropped first. The event windows are registered before
    // Create and the main scene load, since loading the scene is what makes the windows the tests
    // then fetch.
    ui::CNewUISystem::Destroy();
    ui::events::RegisterEventWindows();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    RegisterFeatureAnswerServices();
    network::SetWorldPopulationServices(&population_);
    ui::events::SetEventEntryWindowServices(&tickets_);
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Key = kHeroKey;
    world::Hero->Object.Live = 1;
    ui::GetChatLogWindow()->Clear();
    // Each text is replaced by its own number, so a chat line such as "t2360" tells which text was
    // chosen, whatever the language files hold.
    for (int n : {2360, 2361, 2363, 2364, 2392, 2092, 2359, 2367}) text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(ui::kHolyItemTakeText, "taking");
    // This one is a format: a points answer of 2 on a counter of zero writes "+2" to the chat.
    text::SetGlobalText(2391, "+%d");
    network::TempleCounter() = 0;
    text::SetGlobalText(ui::kHolyItemSaveText, "storing");
    // Drops whatever the set-up itself sent, so that the first Requests call of a test holds only
    // that test's frames.
    TakeSentFrames();
  }
  // The ticket and population services are unregistered while the members behind them still exist.
  // The log is closed before its temporary folder is removed. Characters 0, 2 and 3 are the ones
  // the tests fill, and they live in a shared table.
  void TearDown() override {
    ui::events::SetEventEntryWindowServices(nullptr);
    network::SetWorldPopulationServices(nullptr);
    UnregisterFeatureAnswerServices();
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::CNewUISystem::Destroy();
    for (int i : {0, 2, 3}) world::GetCharacter(i)->Initialize();
    world::Hero = keptHero_;
    ui::GetChatLogWindow()->Clear();
    text::ClearGlobalTexts();
    sounds_.reset();
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  // Puts the sub-code in front of the body, wraps both in a C1 frame of head 0xBF and sends it
  // through the game's own dispatcher, so the tests cover the parsing too. The body is taken by
  // value, so the insertion never changes the caller's copy.
  static void Event(uint8_t sub, Bytes body) {
    body.insert(body.begin(), sub);
    const Bytes frame = test::MakeC1Frame(0xBF, body);
    network::DispatchGamePacket(0xBF, frame.data(), static_cast<int>(frame.size()), false);
  }
  // A state frame: time, carrier, holy-item cell, scores, the hero's team and the members.
  static void State(uint16_t time, uint16_t carrier, int a, int b, int team, const std::vector<Bytes>& members) {
    // Time and carrier go low byte first: carrier 0x0203 becomes 03 02. The tenth byte is the
    // member count, taken from the list itself, and the six-byte member entries follow it
    // directly.
    Bytes body{static_cast<uint8_t>(time), static_cast<uint8_t>(time >> 8), static_cast<uint8_t>(carrier),
               static_cast<uint8_t>(carrier >> 8), 30, 40, static_cast<uint8_t>(a), static_cast<uint8_t>(b),
               static_cast<uint8_t>(team), static_cast<uint8_t>(members.size())};
    for (const Bytes& m : members) body.insert(body.end(), m.begin(), m.end());
    Event(0x01, body);
  }
  static Bytes Member(uint16_t key, uint8_t x, uint8_t y) {
    return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), 7, x, y, 0};
  }
  static CNewUICursedTempleSystem& Hud() { return *ui::events::GetCursedTempleSystem(); }
  static ui::CNewUISystem& Windows() { return *ui::CNewUISystem::GetInstance(); }
  // Reading also empties the log, so each call returns only the lines written since the one
  // before.
  static std::vector<std::string> Chat() {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines()) out.push_back(line.text);
    ui::GetChatLogWindow()->Clear();
    return out;
  }
  // The plain request bodies sent since the last call ([head, data...]).
  std::vector<Bytes> Requests() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& f : TakeSentFrames()) out.push_back(network::testing::RemoveRequestFilter(f.body, 3));
    return out;
  }

  std::unique_ptr<test::TempGameFolder> folder_;
  std::unique_ptr<test::RecordingSounds> sounds_;
  TicketServices tickets_;
  WorldPopulationService population_;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(CursedTempleHudTest, TheMatchStartResetsTheHudAndStateFramesMoveItsMarkers) {
  ASSERT_NE(ui::events::GetCursedTempleSystem(), nullptr) << "the main scene made window 31";
  Event(0x09, {0, 1});
  EXPECT_TRUE(Windows().IsVisible(ui::events::kCursedTempleSystemWindowId));
  EXPECT_TRUE(Hud().GuideOn());
  EXPECT_EQ(Hud().GuidePage(), 0);
  // Teams are 0 and 1, so 2 stands for "not known yet" and matches neither.
  EXPECT_EQ(Hud().GetTeam(), 2) << "no team before the first state frame";

  State(125, 0x0203, 0, 0, 0, {Member(0x0301, 10, 20), Member(0x0302, 11, 21)});
  EXPECT_EQ(Hud().TimeLeft(), 125u);
  EXPECT_EQ(Hud().CarrierKey(), 0x0203);
  ASSERT_EQ(Hud().MemberCount(), 2);
  EXPECT_EQ(Hud().Member(1).x, 11);

  // A member key 0xFFFF leaves that entry as it was; the other one moves.
  State(124, 0x0203, 0, 0, 0, {Member(0xFFFF, 99, 99), Member(0x0302, 12, 22)});
  // The skipped entry still takes its place in the list: index 0 keeps x 10 instead of the sent
  // 99, and the second entry is still read into index 1.
  EXPECT_EQ(Hud().Member(0).key, 0x0301);
  EXPECT_EQ(Hud().Member(0).x, 10);
  EXPECT_EQ(Hud().Member(1).x, 12);

  // More than ten members are held to ten.
  std::vector<Bytes> many;
  // Twelve distinct keys are sent with a count byte of 12, so the limit of ten has to come from
  // the reader.
  for (uint16_t k = 0; k < 12; ++k) many.push_back(Member(static_cast<uint16_t>(0x0400 + k), 1, 1));
  State(123, 0xFFFF, 0, 0, 0, many);
  EXPECT_EQ(Hud().MemberCount(), 10);
}

TEST_F(CursedTempleHudTest, TwoScoreChangesInOneFrameGiveOneAnnouncement) {
  Event(0x09, {0, 1});
  // The match start may have played sounds of its own; the counts below are only about
  // announcements.
  sounds_->Clear();
  struct Case {
    const char* why;
    int team, a, b;
    std::vector<std::string> chat;
  };
  // The rows build on each other, because an announcement depends on the scores of the frame
  // before. From 0:0, the frame 1:1 changes both scores but team 0 hears only its own, t2360. In
  // the third row 1:2 becomes 2:3, and team 1's own score is the second number, so it gets t2363.
  // Reordering the rows changes the expected texts.
  const Case cases[] = {
      {"team 0 looks at its own score first", 0, 1, 1, {"t2360"}},
      {"then at the other team's", 0, 1, 2, {"t2361"}},
      {"team 1 looks at its own score first", 1, 2, 3, {"t2363"}},
      {"then at the other team's", 1, 3, 3, {"t2364"}},
      {"no change, no announcement", 1, 3, 3, {}},
  };
  for (const Case& c : cases) {
    State(100, 0xFFFF, c.a, c.b, c.team, {});
    EXPECT_EQ(Chat(), c.chat) << c.why;
    // Sound 744 goes with the chat line: exactly once for an announcement, and not at all when the
    // scores stay the same.
    EXPECT_EQ(sounds_->Ids(), c.chat.empty() ? std::vector<int>{} : std::vector<int>{744}) << c.why;
    sounds_->Clear();
  }
  EXPECT_TRUE(Hud().BannerShown());
  EXPECT_EQ(Hud().Score(0), 3);
  EXPECT_EQ(Hud().Score(1), 3);
}

TEST_F(CursedTempleHudTest, TheWheelKeepsTheSkillInItsRangeAndStillTakesTheEvent) {
  CNewUICursedTempleSystem& hud = Hud();
  EXPECT_EQ(hud.SelectedSkill(), 210);
  client::WheelSteps = -1;
  EXPECT_FALSE(hud.UpdateMouseEvent()) << "the wheel at the lower bound is taken";
  EXPECT_EQ(hud.SelectedSkill(), 210);
  // Five steps up from 210 give 211, 212 and 213, and the last two stay at 213. UpdateMouseEvent
  // returns false when the HUD has taken the event, which it does even when the selection cannot
  // move.
  for (int i = 0; i < 5; ++i) {
    client::WheelSteps = 1;
    EXPECT_FALSE(hud.UpdateMouseEvent());
  }
  EXPECT_EQ(hud.SelectedSkill(), 213);
  // The HUD uses the steps up, so nothing behind it can scroll on the same turn of the wheel.
  EXPECT_EQ(client::WheelSteps, 0);
}

TEST_F(CursedTempleHudTest, AnEventSkillWithoutPointsWritesItsLineAndSendsNothing) {
  test::ScopedModel model{world::MODEL_PLAYER, 300, 1};
  std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  // The skill table is shared by the whole process, so a copy is kept and put back after the last
  // use. Skills up to 213 are indexed, hence at least 214 entries.
  const std::vector<assets::SKILL_ATTRIBUTE> keptSkills = skills;
  if (skills.size() < 214) skills.resize(214);
  // Byte 5 is the point cost. Skill 210 costs 3, one more than the 2 points given below, while 212
  // costs nothing, so its refusal can only come from the missing carrier.
  skills[210].Bytes[5] = 3;
  skills[212].Bytes[5] = 0;
  CNewUICursedTempleSystem& hud = Hud();
  Event(0x06, {2});
  EXPECT_FALSE(hud.UseEventSkill(*world::Hero, -1, 3.0f, false)) << "2 points of the 3 skill 210 needs";
  EXPECT_EQ(Chat(), (std::vector<std::string>{"+2", "t2392"}));
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(hud.SkillPending());

  // Two steps in one update still move the selection by one: 210 goes to 211 here, and the next
  // update reaches 212.
  client::WheelSteps = 2;
  hud.UpdateMouseEvent();
  client::WheelSteps = 1;
  hud.UpdateMouseEvent();
  ASSERT_EQ(hud.SelectedSkill(), 212);
  EXPECT_FALSE(hud.UseEventSkill(*world::Hero, -1, 3.0f, false)) << "212 wants a carrier";
  EXPECT_TRUE(Requests().empty());

  Event(0x06, {5});
  client::WheelSteps = -1;
  hud.UpdateMouseEvent();
  client::WheelSteps = -1;
  hud.UpdateMouseEvent();
  ASSERT_EQ(hud.SelectedSkill(), 210);
  // Empties the chat of the lines written so far.
  Chat();
  // 210 targets the hero itself and goes out with the key high byte first.
  EXPECT_TRUE(hud.UseEventSkill(*world::Hero, -1, 3.0f, false));
  std::vector<Bytes> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The skill 210 goes out as 00 D2 and the hero's key 0x0105 as 01 05, both high byte first, the
  // reverse of the key order in the answers.
  EXPECT_EQ(sent[0], (Bytes{0xBF, 0x02, 0x00, 210, 0x01, 0x05, 3}));
  EXPECT_TRUE(hud.SkillPending());
  EXPECT_FALSE(ui::events::IsEventSkillKeyHeld()) << "no second skill while one waits";
  // The points would still be enough for 210; it is the unanswered first request that blocks this
  // one, and nothing more is sent until the server replies.
  EXPECT_FALSE(hud.UseEventSkill(*world::Hero, -1, 3.0f, false));
  EXPECT_TRUE(Requests().empty());
  skills = keptSkills;

  // The refusal frees the hero again.
  Event(0x02, {0, 0, 210, 0, kHeroKey & 0xFF, kHeroKey >> 8, kHeroKey & 0xFF, kHeroKey >> 8});
  // A first byte of 0 is the refusal, where the successful results in the later test carry 1. The
  // answer names the hero as caster and as target, and that is enough to end the wait.
  EXPECT_FALSE(hud.SkillPending());
}

TEST_F(CursedTempleHudTest, TheSkillsNeedTheirPointsCarrierAndTarget) {
  CNewUICursedTempleSystem& hud = Hud();
  world::CHARACTER& other = *world::GetCharacter(2);
  other.Initialize();
  other.Object.Live = 1;
  other.Key = 0x0301;
  Event(0x09, {0, 1});
  // Membership goes by key: the character in slot 2 counts as a team mate because its key 0x0301
  // is in this frame's list, not because of anything stored on the character.
  State(100, 0xFFFF, 0, 0, 0, {Member(0x0301, 5, 5)});
  client::WheelSteps = 1;
  hud.UpdateMouseEvent();  // 211
  EXPECT_FALSE(hud.UseEventSkill(*world::Hero, 2, 3.0f, true)) << "a member of the hero's team is refused";
  EXPECT_FALSE(hud.UseEventSkill(*world::Hero, -1, 3.0f, true)) << "no target";
  world::CHARACTER& enemy = *world::GetCharacter(3);
  enemy.Initialize();
  enemy.Object.Live = 1;
  // This key is not in the member list, so the character is taken as an opponent. The refused uses
  // come before the accepted one, since an accepted skill stays pending and would itself block
  // those that follow.
  enemy.Key = 0x0444;
  EXPECT_FALSE(hud.UseEventSkill(*world::Hero, 3, 3.0f, false)) << "the cell is out of range";
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(hud.UseEventSkill(*world::Hero, 3, 3.0f, true));
  // For 211 the key in the request is the target's, 0x0444, where 210 sent the hero's own.
  EXPECT_EQ(Requests(), (std::vector<Bytes>{{0xBF, 0x02, 0x00, 211, 0x04, 0x44, 3}}));
}

TEST_F(CursedTempleHudTest, TheSkillResultsGiveTheirBuffsAndEffects) {
  test::ScopedModel model{world::MODEL_PLAYER, 300, 24};
  test::RecordingEffectSpawner spawns;
  world::CHARACTER& caster = *world::GetCharacter(2);
  world::CHARACTER& target = *world::GetCharacter(3);
  for (world::CHARACTER* c : {&caster, &target}) {
    c->Initialize();
    c->Object.Live = 1;
    c->Object.Type = world::MODEL_PLAYER;
  }
  // The answers below carry the keys low byte first, caster before target: 01 02 is 0x0201 and 02
  // 02 is 0x0202.
  caster.Key = 0x0201;
  target.Key = 0x0202;
  Event(0x02, {1, 0, 210, 0, 0x01, 0x02, 0x02, 0x02});
  EXPECT_TRUE(target.Object.Buffs.HasBuff(34));
  EXPECT_EQ(caster.Object.CurrentAction, 139) << "a caster other than the hero plays the skill action";
  EXPECT_EQ(spawns.Owners(test::SpawnRecord::kEffect, 536), std::vector<world::OBJECT*>{&target.Object});
  EXPECT_EQ(spawns.Count(test::SpawnRecord::kEffect, 511), 1);
  EXPECT_EQ(spawns.Count(test::SpawnRecord::kEffect, 32279), 1);
  Event(0x02, {1, 0, 211, 0, 0x01, 0x02, 0x02, 0x02});
  EXPECT_TRUE(target.Object.Buffs.HasBuff(65));
  EXPECT_EQ(caster.Skill, 211);
  // The recorder is never cleared in this test, so the counts add up: one effect 32279 from skill
  // 210 and one more from 211.
  EXPECT_EQ(spawns.Count(test::SpawnRecord::kEffect, 32279), 2) << "211's own light on the target";
  Event(0x07, {0, 211, 0x02, 0x02});
  EXPECT_FALSE(target.Object.Buffs.HasBuff(65)) << "the skill's end takes its buff";
  Event(0x02, {1, 0, 213, 0, 0x01, 0x02, 0x02, 0x02});
  EXPECT_EQ(target.Object.CurrentAction, 230);
  EXPECT_EQ(spawns.Count(test::SpawnRecord::kEffect, 506), 7) << "three and four sparks at the caster's two bones";
  EXPECT_EQ(spawns.Count(test::SpawnRecord::kParticle, 32260), 2);
  EXPECT_EQ(spawns.Count(test::SpawnRecord::kParticle, 31761), 1) << "the target's side";
  EXPECT_EQ(spawns.Owners(test::SpawnRecord::kEffect, 411).size(), 2u) << "both sides";
  // A missing target and a skill without a visual both answer false, so a caller can tell that
  // nothing was played.
  EXPECT_FALSE(ui::events::PlayEventSkillEffect(nullptr, 210, false));
  EXPECT_FALSE(ui::events::PlayEventSkillEffect(&target, 212, false)) << "skill 212 has no visual";
}

// Holding the relic on the cursor makes the hero a carrier, not every player
// (who would all walk at the carrier's speed).
TEST_F(CursedTempleHudTest, TheRelicOnTheHerosCursorMakesOnlyTheHeroACarrier) {
  CNewUICursedTempleSystem& hud = Hud();
  world::CHARACTER& other = *world::GetCharacter(2);
  other.Initialize();
  other.Object.Live = 1;
  other.Key = 0x0301;
  ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  ASSERT_NE(inventory, nullptr);
  // The relic goes through the inventory and the picked item as in play, because the carrier check
  // looks at what the cursor really holds.
  const test::ItemBytes12 relic = test::MakeItemBytes(ui::events::kHolyItemType, 0, 1);
  inventory->InsertItem(0, relic.data());
  assets::ITEM* item = inventory->FindItem(0);
  ASSERT_NE(item, nullptr);
  ui::CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(0);
  // The picked item is made while the grid still holds the relic, and only then is it removed
  // there. The pointer must not be used after that. What remains is a relic on the cursor and none
  // in the grid.
  ASSERT_TRUE(ui::CreatePickedItem(Windows().GetItemMng(), nullptr, grid, item));
  grid->RemoveItem(item);

  // Carrier 0xFFFF names nobody, so the hero can count as carrier only through the cursor. The
  // same frame after the picked item is deleted gives false.
  State(100, 0xFFFF, 0, 0, 0, {});
  EXPECT_TRUE(hud.IsHolyItemCarrier(*world::Hero)) << "the hero holds it on the cursor";
  EXPECT_FALSE(ui::events::CursedTempleCarriesHolyItem(other)) << "another player does not carry the hero's relic";
  State(100, 0x0301, 0, 0, 0, {});
  EXPECT_TRUE(ui::events::CursedTempleCarriesHolyItem(other)) << "the carrier the server names";
  ui::DeletePickedItem();
  State(100, 0xFFFF, 0, 0, 0, {});
  EXPECT_FALSE(hud.IsHolyItemCarrier(*world::Hero));
}

TEST_F(CursedTempleHudTest, TheHudsMouseRectangleFollowsTheScreensCorner) {
  float x = 0, y = 0, w = 0, h = 0;
  Hud().HudRect(x, y, w, h);
  // The HUD keeps its place relative to the right edge: 512 on a 640-wide screen, and 672 when the
  // screen is 800 wide.
  const float expectX = static_cast<float>(client::GetScreenWidth()) - 640.0f + 512.0f;
  EXPECT_FLOAT_EQ(x, expectX);
  EXPECT_FLOAT_EQ(w, 128.0f);
  EXPECT_FLOAT_EQ(h, 255.0f);
  // At a width of exactly 640 the old and new rectangles would coincide, and the missed click
  // below would prove nothing.
  ASSERT_GT(client::GetScreenWidth(), 640.0f);
  // A click in the play area where the 640-wide rectangle would be is not taken.
  client::WheelSteps = 0;
  // A waiting wheel step would make the HUD take the event wherever the pointer is, so it is
  // zeroed first. The point 532, 199 then lies left of the moved rectangle, and true means the
  // event was passed on.
  client::PointerX = 512.0f + 20.0f;
  client::PointerY = 179.0f + 20.0f;
  EXPECT_TRUE(Hud().UpdateMouseEvent());
  client::PointerX = expectX + 20.0f;
  client::PointerY = y + 20.0f;
  EXPECT_FALSE(Hud().UpdateMouseEvent());
}

TEST_F(CursedTempleHudTest, OnlyTheHerosStorageAnswersAndTheTakeBarTalksAfterTenSeconds) {
  network::testing::FakeClockService clock;
  CNewUICursedTempleSystem& hud = Hud();
  Event(0x09, {0, 1});
  // The hero is put on team 1, which makes 384 the own storage and 383 the other team's. Both
  // calls return false, so the chat line is what tells the two refusals apart.
  State(100, 0xFFFF, 0, 0, 1, {});
  EXPECT_FALSE(hud.TalkToEventNpc(383, 0x0700)) << "team 0's storage does nothing for team 1";
  EXPECT_TRUE(Chat().empty());
  EXPECT_FALSE(hud.TalkToEventNpc(384, 0x0700));
  EXPECT_EQ(Chat(), std::vector<std::string>{"t2092"}) << "the own storage without the holy item";

  hud.TalkToEventNpc(381, 0x0701);
  EXPECT_EQ(ui::CNewUIMessageBoxMng::GetInstance().OpenBoxes().size(), 1u) << "the team NPC's text box";
  // The text box is closed so that the progress bar started further down is the only box the
  // manager updates.
  ui::CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(ui::CNewUIMessageBoxMng::GetInstance().GetTopBox());

  hud.TalkToEventNpc(999, 0x0702);
  // Requests also empties the queue, so the check that the bar has sent nothing yet starts from
  // zero.
  EXPECT_EQ(Requests().size(), 1u) << "another NPC is talked to at once";

  world::Hero->Object.CurrentAction = 0;
  ASSERT_TRUE(hud.TalkToEventNpc(380, 0x0703));
  ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
  boxes.Update();
  EXPECT_TRUE(Requests().empty()) << "the bar runs first";
  // One millisecond past the bar's full time. Before this the clock has not moved, so the first
  // update cannot finish the bar and no request goes out.
  clock.nowMs += ui::kHolyItemActionMs + 1;
  boxes.Update();
  boxes.Update();
  const std::vector<Bytes> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], 0x30) << "the talk request to the statue";
}

TEST_F(CursedTempleHudTest, TheEntryWindowSendsTheTempleLevelAndTheTicketsCell) {
  ui::events::CNewUICursedTempleEnter* window = ui::events::GetCursedTempleEnterWindow();
  ASSERT_NE(window, nullptr);
  Windows().Show(ui::events::kCursedTempleEntryWindowId);
  ui::ShopWindowServices npcWindows;
  const uint8_t npc[] = {1, 17};
  npcWindows.CursedTempleNpcTakes(npc, 2);
  // The second byte from the NPC is the first count shown. The later answer brings six counts, one
  // per temple level, and level 300 picks the second of them, 22.
  EXPECT_EQ(window->Count(), 17);
  Event(0x03, {11, 22, 33, 44, 55, 66});
  EXPECT_EQ(window->Count(), 22) << "level 2's count (hero level 300)";

  struct Case {
    const char* why;
    int level;
    std::vector<TicketServices::Ticket> tickets;
    std::vector<Bytes> sent;
    std::vector<std::string> chat;
  };
  // Hero level 300 belongs to temple level 2. Ticket 6707 must have that level, while 6717 serves
  // for any, as its level 5 in the second row shows. The request carries the ticket's position
  // plus 22, so 9 becomes 31 and 4 becomes 26. When both tickets fit, the one of the exact level
  // is used. At hero level 100 no temple level applies, so even the any-level ticket sends
  // nothing.
  const Case cases[] = {
      {"the ticket of the level", 300, {{6717, 0, 4}, {6707, 2, 9}}, {{0xBF, 0x00, 2, 9 + 22}}, {}},
      {"one of another level gives way to the any-level one", 300, {{6707, 3, 9}, {6717, 5, 4}},
       {{0xBF, 0x00, 2, 4 + 22}}, {}},
      {"no ticket: the line, nothing sent", 230, {{6707, 2, 9}}, {}, {"t2367"}},
      {"no temple level: the line, nothing sent", 100, {{6717, 0, 4}}, {}, {"t2367"}},
  };
  for (const Case& c : cases) {
    tickets_.level = c.level;
    tickets_.tickets = c.tickets;
    window->Enter();
    EXPECT_EQ(Requests(), c.sent) << c.why;
    EXPECT_EQ(Chat(), c.chat) << c.why;
  }
  EXPECT_TRUE(Windows().IsVisible(ui::events::kCursedTempleEntryWindowId)) << "the window stays open";
}

TEST_F(CursedTempleHudTest, TheResultIsJudgedFromTheHerosOwnTeam) {
  ui::events::CNewUICursedTempleResult* result = ui::events::GetCursedTempleResultWindow();
  ASSERT_NE(result, nullptr);
  struct Case {
    const char* why;
    int team;
    bool hudShown;
    int a, b;
    int code;
  };
  // Code 1 is a success and 2 a failure. A team needs more points than the other and more than one
  // point: 0:1 leads for team 1 but still fails, while 1:4 succeeds. The score is read from the
  // side of the team in the last state frame, even when the HUD was hidden in between.
  const Case cases[] = {
      {"team 0 wins", 0, true, 3, 1, 1},
      {"equal scores fail both", 0, true, 2, 2, 2},
      {"a winning 1 is a failure", 1, true, 0, 1, 2},
      {"team 1 wins", 1, true, 1, 4, 1},
      {"the HUD closed before the result: still the hero's team", 0, false, 3, 1, 1},
  };
  for (const Case& c : cases) {
    Event(0x09, {0, 1});
    State(10, 0xFFFF, 0, 0, c.team, {});
    if (!c.hudShown) Windows().Hide(ui::events::kCursedTempleSystemWindowId);
    const char name[10] = {'A', 'n', 'a'};
    // The header is both scores and a row count of 2. Each row is 20 bytes: a ten-byte name filled
    // up with zeros, then ten more, of which the second is the team. The last four are the points,
    // low byte first: 10 27 00 00 is 0x2710, or 10000.
    Bytes body{static_cast<uint8_t>(c.a), static_cast<uint8_t>(c.b), 2};
    for (int team : {0, 1}) {
      Bytes row(name, name + 10);
      row.insert(row.end(), {5, static_cast<uint8_t>(team), 1, 0, 0, 0, 0x10, 0x27, 0, 0});
      body.insert(body.end(), row.begin(), row.end());
    }
    Event(0x04, body);
    EXPECT_TRUE(Windows().IsVisible(ui::events::kCursedTempleResultWindowId)) << c.why;
    EXPECT_FALSE(Windows().IsVisible(ui::events::kCursedTempleSystemWindowId)) << c.why;
    EXPECT_EQ(result->Team(), c.team) << c.why;
    EXPECT_EQ(result->ResultCode(), c.code) << c.why;
    ASSERT_EQ(result->Rows(0).size(), 1u) << c.why;
    EXPECT_EQ(result->Rows(1)[0].points, 10000) << c.why;
    EXPECT_EQ(result->Rows(1)[0].score, c.b) << c.why;
    // Earlier frames are dropped here so that the comparison after Hide sees only what closing the
    // window sends.
    TakeSentFrames();
    Windows().Hide(ui::events::kCursedTempleResultWindowId);
    EXPECT_EQ(Requests(), (std::vector<Bytes>{{0xBF, 0x05}})) << "closing tells the server";
    EXPECT_TRUE(result->Rows(0).empty());
  }
}

TEST_F(CursedTempleHudTest, ARowCountPastTheFrameReadsOnlyTheRowsThatArrived) {
  // The count byte claims nine rows but only one 20-byte row follows, so the reader has to stop at
  // the end of the frame and not trust the count.
  Bytes body{3, 1, 9};
  Bytes row(10, 'B');
  row.insert(row.end(), {5, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  body.insert(body.end(), row.begin(), row.end());
  Event(0x04, body);
  EXPECT_EQ(ui::events::GetCursedTempleResultWindow()->Rows(0).size(), 1u);
}

// The notice board never writes over the guide's lines nor over the chat
// log: with the guide laid under the temple's name banner, within the
// board's column (the top 41 % of the screen), the column takes the band
// under the guide and ends above the chat log's lines, where five notices
// fit whole at 800 x 600 and larger.
TEST_F(CursedTempleHudTest, TheNoticeColumnStandsBesideTheGuideAndAboveTheChatLog) {
  struct Screen {
    unsigned width, height;
    int notices;
  };
  const Screen screens[] = {{800, 600, 1}, {800, 600, 5}, {1024, 768, 1}, {1024, 768, 5}, {1280, 1024, 5}};
  // The screen of each case, put back however the test ends.
  struct ScreenGuard {
    // The member initialisers copy the current screen values when the guard is made, before the
    // loop overwrites them. Its destructor also runs when an ASSERT leaves the test early, and
    // clears the map name, which may still point at the loop's local banner.
    unsigned width = client::WindowPixelWidth, height = client::WindowPixelHeight;
    float scaleX = client::UiScaleX, scaleY = client::UiScaleY;
    client::UiMetrics metrics;
    ScreenGuard() { client::RegisterUiMetrics(&metrics); }
    ~ScreenGuard() {
      client::UnregisterUiMetrics(&metrics);
      client::WindowPixelWidth = width;
      client::WindowPixelHeight = height;
      client::UiScaleX = scaleX;
      client::UiScaleY = scaleY;
      ui::SetUIMapName(nullptr);
      ClearNoticeTable();
    }
  } guard;
  client::UiMetrics& metrics = guard.metrics;
  test::FakeClockSource clock;
  for (const Screen& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " +
                 std::to_string(screen.notices) + " notices");
    client::WindowPixelWidth = screen.width;
    client::WindowPixelHeight = screen.height;
    client::UiScaleInputs inputs;
    inputs.width = static_cast<float>(screen.width);
    inputs.height = static_cast<float>(screen.height);
    const client::UiScaleResult scale = client::ComputeUiScaleFor(inputs);
    client::UiScaleX = scale.scaleX;
    client::UiScaleY = scale.scaleY;
    metrics.width = scale.virtualWidth;
    metrics.height = scale.virtualHeight;
    // The interface is rebuilt after the pixel size, scale and virtual size are set, so that the
    // windows are placed for this screen and not for the one before.
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(Windows().LoadMainSceneInterface());
    world::GetMapManager().WorldActive = 45;
    ui::CUIMapName banner;
    ui::SetUIMapName(&banner);
    test::RecordingPanelDocuments documents;
    BindNoticesToThisThread();
    ClearNoticeTable();
    // The notice state outlives one pass of the loop. A fresh document and an empty table keep the
    // previous screen's column and lines out of this one's recording.
    ClientNoticeDocument() = NoticeDocument{};
    Event(0x09, {0, 1});
    ASSERT_TRUE(Hud().GuideOn());
    ASSERT_TRUE(Windows().IsVisible(ui::kChatLogWindowId));
    const ui::CNewUIChatLogWindow& log = *ui::GetChatLogWindow();
    // The guide and chat log are measured in interface units, the column in pixels, so the units
    // are multiplied by this factor before they are compared.
    const float sy = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
    float left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(Hud().GuideBox(left, top, right, bottom));
    // A guide lower than the column could never meet it, and the overlap check further down would
    // pass without testing anything.
    ASSERT_LT(top, client::GetScreenHeight() * 0.41f) << "the guide stands outside the board's column";
    // The top of the log's lines (its wide frame starts two units higher).
    const float logTop = static_cast<float>(log.Y() - log.Height() - 2);
    for (int n = 0; n < screen.notices; ++n)
      ASSERT_GE(CreateNotice(("Bem-vindo ao Templo Maldito, Halvard! " + std::to_string(n)).c_str(), 0), 1);
    // The queued notices come one a second.
    for (int frame = 0; frame < screen.notices + 1; ++frame) {
      RenderNotices();
      clock.Advance(kNoticeQueueSpacingMs);
    }
    // The calls come in the order they were made, so the loop below lets later writes replace
    // earlier ones and ends with the final position and the final state of each line.
    const std::vector<std::string> calls = documents.Take();
    ui::SetUIMapName(nullptr);
    ClearNoticeTable();
    // The column's last place: its top and height in pixels; the lines last given a text.
    float columnTop = -1, columnHeight = -1;
    std::map<std::string, bool> filled;
    const std::string prefix = "property MonsterDieNotice nt_board ";
    const std::string classPrefix = "attribute MonsterDieNotice line";
    for (const std::string& call : calls) {
      // The number starts after "top=", four characters past the prefix, and stof stops at the
      // unit behind it. For the height the value must also end in x, so only one given in pixels
      // is used.
      if (call.rfind(prefix + "top=", 0) == 0) columnTop = std::stof(call.substr(prefix.size() + 4));
      if (call.rfind(prefix + "height=", 0) == 0 && call.back() == 'x')
        columnHeight = std::stof(call.substr(prefix.size() + 7));
      if (call.rfind(classPrefix, 0) == 0) {
        // The key starts four characters before the end of the prefix, at "line", and runs to the
        // next space, giving "line3" for the fourth line if they count from 0. A call that
        // contains "empty" marks the line as blank again.
        const size_t space = call.find(' ', classPrefix.size());
        filled[call.substr(classPrefix.size() - 4, space - classPrefix.size() + 4)] =
            call.find("empty") == std::string::npos;
      }
    }
    ASSERT_GE(columnTop, 0.0f) << "the column was not moved";
    ASSERT_GT(columnHeight, 0.0f) << "the column has no room";
    // The whole column must lie on one side of the guide: its lower edge at or above the guide's
    // top, or its top at or below the guide's bottom.
    EXPECT_TRUE(columnTop + columnHeight <= top * sy || columnTop >= bottom * sy)
        << "the column " << columnTop << " + " << columnHeight << " px meets the guide at " << top << ".." << bottom;
    EXPECT_LE(columnTop + columnHeight, logTop * sy)
        << "the column " << columnTop << " + " << columnHeight << " px meets the chat log at " << logTop * sy;
    int shown = 0;
    for (const auto& [id, on] : filled) shown += on ? 1 : 0;
    EXPECT_EQ(shown, screen.notices) << "the band holds them all";
    // Counting filled lines does not show that they fit. Five lines of 20 units need 100 units of
    // height, scaled to pixels, or the last would be cut off.
    EXPECT_LE(static_cast<float>(shown) * 20.0f * sy, columnHeight) << shown << " lines of 20 units in the column";
  }
}

}  // namespace cursed_temple_hud_test
}  // namespace qx::game
