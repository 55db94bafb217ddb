// The fortress, guardian and gem bundling road: the altar contract's boxes,
// buff, action and kneel request (an altar type outside the five altars
// changes no altar), the battle clock's announcement counter, the Zidoze
// Dovadudi entry, timer and stage boxes, and the gem results over tables.
#include "answers/FortressGuardianAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "answers/CastleAnswers.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MixRecipeMgr.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/EmpireGuardian1Map.h"

namespace qx::network {
namespace fortress_guardian_answers_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Writes boxes, window openings and gem resets as texts in call order. A test compares the whole
// list, so an extra or missing call fails just as a wrong one does.
class RecordingFortress : public IFortressGuardianServices {
 public:
  void RaiseBox(EventMapBox box, const std::vector<std::string>& lines) override {
    // A box without lines reads "box 2", and a line holding one space still shows as "[ ]".
    std::string call = "box " + std::to_string(static_cast<int>(box));
    for (const std::string& line : lines) call += " [" + line + "]";
    calls.push_back(call);
  }
  bool IsWindowOpen(int id) override { return id == openWindow; }
  void ShowWindow(int id) override { calls.push_back("show " + std::to_string(id)); }
  void ResetGemMix() override { calls.push_back("gem reset"); }
  uint32_t NowMs() override { return 500; }
  // Hands over the calls and leaves the list empty, so the next comparison sees only what came
  // after this one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  int openWindow = -1;
  std::vector<std::string> calls;
};

Bytes Frame(uint8_t head, const Bytes& data) { return test::MakeC1Frame(head, data); }
// Low byte first: 90000 is 0x00015F90 and becomes 90 5F 01 00. The altar type in the contract
// message goes the other way, high byte first.
Bytes LE32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class FortressGuardianAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetFortressGuardianServices(&fortress_);
    GetFortressClock() = FortressClock{};
    GetEmpireGuardianTimer() = EmpireGuardianTimer{};
    ui::GetChatLogWindow()->Clear();
    // The hero and attribute pointers are globals, so the old values are kept and put back in
    // TearDown. Otherwise CharacterAttr would go on pointing at a member of a destroyed fixture.
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Buffs.ClearBuffs();
    keptAttribute_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    // World 34 together with the state set below lets the 0x04 message move the battle clock; the
    // clock test leaves this world to show the opposite.
    world::GetMapManager().WorldActive = 34;
    world::SetRirUrazState(0, 4);
    // Each entry becomes its own number with a t in front, so an expected text such as t1801 names
    // the entry that was used.
    for (int n : {1800, 1801, 1811, 1812, 1815, 1816, 1817, 868, 2798, 2802, 2803, 2804, 2839, 2841, 2842, 2843}) {
      text::SetGlobalText(n, "t" + std::to_string(n));
    }
    text::SetGlobalText(2799, "%d min");
    text::SetGlobalText(2801, "stage %d");
    text::SetGlobalText(2840, " left");
    text::SetGlobalText(861, "%d zen");
  }
  void TearDown() override {
    world::ResetRirUrazState();
    world::SetRirUrazAltars(0, std::vector<uint8_t>(5, 0).data());
    world::GetMapManager().WorldActive = -1;
    assets::CharacterAttr = keptAttribute_;
    // The hero is still character 0 here, so what the test left on it is cleared before the old
    // pointer returns.
    world::Hero->Initialize();
    world::Hero->Object.Buffs.ClearBuffs();
    world::Hero = keptHero_;
    ui::GetChatLogWindow()->Clear();
    SetFortressGuardianServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  static std::vector<std::string> TakeChat() {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : ui::GetChatLogWindow()->Lines()) out.push_back(line.text);
    ui::GetChatLogWindow()->Clear();
    return out;
  }

  RecordingFortress fortress_;
  test::RecordingWorldPopulation population_;
  assets::CharacterAttribute attribute_;
  assets::CharacterAttribute* keptAttribute_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(FortressGuardianAnswersTest, TheAltarContract) {
  world::Hero->Object.Angle[2] = 90.0f;
  // After sub-code 3 come the result, the new altar state and the altar type, high byte first.
  // 0x01 0x3F is 319 and its state is expected at index 2, so the five altars run from 317 to 321.
  EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x03, 1, 0x11, 0x01, 0x3F})), 1);  // altar type 319
  EXPECT_EQ(fortress_.Take(), std::vector<std::string>{"box 2"});
  EXPECT_EQ(world::RirUrazState().AltarStates[2], 0x11);
  EXPECT_TRUE(world::Hero->Object.Buffs.HasBuff(kContractBuffId));
  std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(RemoveRequestFilter(sent[0].body, 3), (Bytes{0x18, 3, kContractKneelAction})) << "facing 90 degrees: 3";

  // An altar type outside the five altars changes no altar; the rest still follows.
  const std::array<uint8_t, 5> altars = world::RirUrazState().AltarStates;
  // 316 and 322 lie directly beside the range 317 to 321 and would give index -1 and 5; 0xFFFF is
  // the largest type two bytes can hold.
  for (const uint16_t type : {316, 322, 0xFFFF}) {
    EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x03, 1, 0x22, static_cast<uint8_t>(type >> 8),
                                                  static_cast<uint8_t>(type)})),
              1);
    EXPECT_EQ(world::RirUrazState().AltarStates, altars) << type;
  }
  // These contracts succeeded too and left requests and boxes behind. They are dropped because the
  // end of the test expects no sent frame.
  TakeSentFrames();
  fortress_.Take();

  struct Case {
    int level;
    std::string box;
  };
  // With result 0 the hero's level picks the box: 259 gives box 0 and 260 gives box 1. The buff is
  // registered anew in each pass, so its absence afterwards shows that the refusal removed it.
  for (const Case& c : {Case{259, "box 0"}, Case{260, "box 1"}}) {
    attribute_.level = static_cast<uint16_t>(c.level);
    world::Hero->Object.Buffs.RegisterBuff(kContractBuffId);
    EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x03, 0, 0, 0, 0})), 1);
    EXPECT_EQ(fortress_.Take(), std::vector<std::string>{c.box}) << c.level;
    EXPECT_FALSE(world::Hero->Object.Buffs.HasBuff(kContractBuffId));
  }
  EXPECT_TRUE(TakeSentFrames().empty());
}

TEST_F(FortressGuardianAnswersTest, TheBattleClockAnnouncesThroughItsCounter) {
  struct Step {
    uint8_t phase;
    int counter;
    int ms;
  };
  // Each message moves the counter on and the third brings it back to 0, with 60000, 40000 and
  // 20000 ms for counters 1, 2 and 0. The fourth, with phase 2, gets 1 and 60000 again.
  const Step steps[] = {{1, 1, 60000}, {1, 2, 40000}, {1, 0, 20000}, {2, 1, 60000}};
  for (const Step& step : steps) {
    EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x04, 7, step.phase})), 1);
    EXPECT_EQ(GetFortressClock().announceCounter, step.counter) << int(step.phase);
    EXPECT_EQ(GetFortressClock().announceMs, step.ms);
  }
  EXPECT_EQ(GetFortressClock().value, 7);
  EXPECT_EQ(GetFortressClock().arrivedMs, 500u);

  // Outside the battle state or world 34 the clock keeps still.
  world::GetMapManager().WorldActive = 33;
  EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x04, 9, 3})), 1);
  EXPECT_EQ(GetFortressClock().value, 7);
  EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x09, 5})), 1);
  EXPECT_EQ(GetFortressClock().resultByte, 5);
  EXPECT_EQ(world::GetMixRecipeMgr().MixBonus(), 5) << "the byte is the mix bonus percent as well";
  EXPECT_EQ(Dispatch(Frame(kRirUrazAnswerHead, {0x09})), 1);
  EXPECT_EQ(world::GetMixRecipeMgr().MixBonus(), 5) << "a frame without its byte changes nothing";
  // The bonus lives in the shared recipe manager, which this fixture's TearDown does not reset, so
  // it is set back here.
  world::GetMixRecipeMgr().SetMixBonus(0);
}

TEST_F(FortressGuardianAnswersTest, ZidozeDovadudiEntryTimerAndStages) {
  // Result 0 is a successful entry and stores the two shown numbers, the map object byte and the
  // remaining time. The stage rows below print this 3 and 4, so this message has to come first.
  EXPECT_EQ(Dispatch(Frame(kEmpireGuardianHead, Join({{0x02, 0, 3, 4, 9}, LE32(90000)}))), 1);
  const EmpireGuardianTimer& timer = GetEmpireGuardianTimer();
  EXPECT_EQ(timer.firstShown, 3);
  EXPECT_EQ(timer.secondShown, 4);
  EXPECT_EQ(timer.mapObjectByte, 9);
  EXPECT_EQ(timer.remainingMs, 90000u);

  struct Case {
    Bytes frame;
    std::vector<std::string> calls;
  };
  // 185000 ms is 3 whole minutes and a rest that is dropped, hence "3 min". The entries with
  // another result carry zeros for the shown numbers, yet the stage rows still print 3 and 4, so
  // such an answer must leave the stored numbers alone.
  const Case cases[] = {
      {Frame(kEmpireGuardianHead, Join({{0x02, 1, 0, 0, 0}, LE32(185000)})), {"box 3 [t2798] [ ] [3 min]"}},
      {Frame(kEmpireGuardianHead, Join({{0x02, 3, 0, 0, 0}, LE32(0)})), {"box 3 [t2841]"}},
      {Frame(kEmpireGuardianHead, Join({{0x02, 6, 0, 0, 0}, LE32(0)})), {}},
      {Frame(kEmpireGuardianHead, Join({{0x06, 0, 0, 0, 0}, LE32(0)})), {"box 3 [t2803] [t2804]"}},
      {Frame(kEmpireGuardianHead, Join({{0x06, 1, 0, 0, 0}, LE32(0)})), {"box 3 [stage 3] [4 left]"}},
      {Frame(kEmpireGuardianHead, Join({{0x06, 2, 0, 0, 0}, LE32(1200)})), {"box 3 [stage 3] [t2802] [1200 zen]"}},
      {Frame(kEmpireGuardianHead, Join({{0x04, 2, 0, 0, 0}, LE32(5000), {8}})), {"show 71"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dispatch(c.frame), 1);
    EXPECT_EQ(fortress_.Take(), c.calls) << int(c.frame[3]) << "/" << int(c.frame[4]);
  }
  // The last row sets these: stage 2, 5000 ms and the byte 8 that follows the time.
  EXPECT_EQ(timer.stage, 2);
  EXPECT_EQ(timer.remainingMs, 5000u);
  EXPECT_EQ(timer.extra, 8);
  fortress_.openWindow = kEmpireGuardianTimerWindow;
  EXPECT_EQ(Dispatch(Frame(kEmpireGuardianHead, Join({{0x04, 3, 0, 0, 0}, LE32(4000), {8}}))), 1);
  EXPECT_TRUE(fortress_.Take().empty()) << "an open timer window is not opened again";
  EXPECT_EQ(timer.stage, 3);
}

TEST_F(FortressGuardianAnswersTest, TheFortStateCarriesTheWeatherToTheHubMap) {
  world::g_MapProcess = world::CreateMapProcess();
  world::GMEmpireGuardian1* hub = world::GetEmpireGuardian1Map();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(Dispatch(Frame(kEmpireGuardianHead, Join({{0x04, 1, 0, 0, 0}, LE32(5000), {3}}))), 1);
  EXPECT_EQ(hub->Weather(), 3);
  EXPECT_EQ(Dispatch(Frame(kEmpireGuardianHead, Join({{0x04, 1, 0, 0, 0}, LE32(5000)}))), 1);
  EXPECT_EQ(hub->Weather(), 3) << "a message too short for the byte changes nothing";
  EXPECT_EQ(Dispatch(Frame(kEmpireGuardianHead, Join({{0x04, 1, 0, 0, 0}, LE32(5000), {2}}))), 1);
  EXPECT_EQ(hub->Weather(), 2);
  fortress_.Take();
  // From here on hub is not read again; the next message has to cope with a lookup that finds no
  // map.
  world::g_MapProcess.reset();
  EXPECT_EQ(Dispatch(Frame(kEmpireGuardianHead, Join({{0x04, 1, 0, 0, 0}, LE32(5000), {1}}))), 1)
      << "without a registry the byte goes nowhere";
  fortress_.Take();
}

TEST_F(FortressGuardianAnswersTest, GemResults) {
  struct Case {
    uint8_t kind;
    uint8_t result;
    std::vector<std::string> calls;
    std::vector<std::string> chat;
  };
  // Result 1 raises box 4 or 5 by kind and does not reset the mix. The listed failures reset it
  // and write one chat line. Result 6 of kind 0, result 9 of kind 1 and kind 2 cause neither a
  // call nor a line, yet count as handled.
  const Case cases[] = {
      {0, 1, {"box 4"}, {}},
      {0, 0, {"gem reset"}, {"t1801t1816 t868"}},
      {0, 3, {"gem reset"}, {"t1801t1816 t868"}},
      {0, 4, {"gem reset"}, {"t1817"}},
      {0, 5, {"gem reset"}, {"t1811"}},
      {0, 6, {}, {}},
      {1, 1, {"box 5"}, {}},
      {1, 5, {"gem reset"}, {"t1800t1816 t868"}},
      {1, 6, {"gem reset"}, {"t1812"}},
      {1, 7, {"gem reset"}, {"t1815"}},
      {1, 8, {"gem reset"}, {"t1811"}},
      {1, 9, {}, {}},
      {2, 0, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dispatch(Frame(kGemBundleHead, {c.kind, c.result})), 1);
    EXPECT_EQ(fortress_.Take(), c.calls) << int(c.kind) << "/" << int(c.result);
    EXPECT_EQ(TakeChat(), c.chat) << int(c.kind) << "/" << int(c.result);
  }
}

}  // namespace fortress_guardian_answers_test
}  // namespace qx::network
