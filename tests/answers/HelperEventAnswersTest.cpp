// The helper's settings and start answers and the event sub-codes of head
// 0xBF through the real dispatcher: the fee lines by language, the stop
// request of a refusal, lists cut to the frame and the durability byte's range.
#include "answers/HelperEventAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Preferences.h"
#include "net/requests/HelperShopRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterModelIds.h"
#include "world/maps/event/CursedTemple.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace helper_event_answers_test {

using test::Bytes;
using testing::RemoveRequestFilter;

// Stands in for the helper and event services and writes each call as one string with its
// arguments. A case compares the whole list, so order, missing calls and extra calls are all
// checked at once.
class RecordingHelperEvents : public IHelperEventServices {
 public:
  void ResetHelper() override { calls.push_back("reset"); }
  // Only the first byte of the block is recorded, enough to show that the pointer leads to the
  // start of the settings and not to the status before them.
  void LoadHelperSettings(const uint8_t* block) override { calls.push_back("load " + std::to_string(block[0])); }
  void RefillHelperSubWindow() override { calls.push_back("refill"); }
  void StartHelper() override { calls.push_back("start"); }
  void StopHelper() override { calls.push_back("stop"); }
  void SetHelperFee(uint32_t amount) override { calls.push_back("fee " + std::to_string(amount)); }
  void RestartHuntingLog() override { calls.push_back("log restart"); }
  void ClearHuntingLog() override { calls.push_back("log clear"); }
  void SetLuckyCoinCount(int32_t count) override { calls.push_back("coins " + std::to_string(count)); }
  void EnableLuckyCoinButtons(int window) override { calls.push_back("buttons " + std::to_string(window)); }
  void ShowEventBox(EventBox box) override { calls.push_back("box " + std::to_string(static_cast<int>(box))); }
  void SetDoppelgangerEnterFlag(int flag) override { calls.push_back("enter " + std::to_string(flag)); }
  // std::to_string writes a float with six decimals, which is why the tables expect text such as
  // "0.500000".
  void SetDoppelgangerMarker(bool shown, float at) override {
    calls.push_back(std::string("marker ") + (shown ? "shown " : "hidden ") + std::to_string(at));
  }
  void SetDoppelgangerValue(uint16_t value) override { calls.push_back("value " + std::to_string(value)); }
  void AddDoppelgangerPosition(int key, float at) override {
    calls.push_back("position " + std::to_string(key) + " " + std::to_string(at));
  }
  void StopDoppelganger() override { calls.push_back("stopped"); }
  void HideDoppelgangerMembers() override { calls.push_back("hide members"); }
  void ShowTempleTeamState(const uint8_t*, int) override { calls.push_back("team window"); }
  // Besides recording the call it runs the interface's own version, which moves the temple state;
  // without that, the scores and the carrier key of the temple case would stay unset.
  void SetTempleState(const uint8_t* packet, int size) override {
    calls.push_back("team state");
    IHelperEventServices::SetTempleState(packet, size);
  }
  void SetInventoryDurability(int position, int value) override {
    calls.push_back("durability " + std::to_string(position) + " " + std::to_string(value));
  }
  std::vector<std::string> calls;
};

// Registers the recording services, opens the message box manager on its own window manager and
// keeps the language code, since the cases switch it. TearDown returns these globals in time for
// the members they point to.
class HelperEventAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetHelperEventServices(&services_);
    keptLanguage_ = client::g_Preferences.LanguageCode;
    ui::GetChatLogWindow()->Clear();
    ASSERT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().Create(&windows_));
    for (int n : {3587, 1888, 2864, 2865, 2766, 2767, 2768, 2367}) text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(3586, "fee %u");
    text::SetGlobalText(2391, "+%d");
    TempleCounter() = 0;
  }
  void TearDown() override {
    // The box manager was created on windows_, a member of the fixture, so it must be released
    // while that member still exists.
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    // These are the slots the skill chain case brings to life; left live, their keys could be
    // found by later lookups.
    for (int i : {2, 3, 4}) world::GetCharacter(i)->Initialize();
    ui::GetChatLogWindow()->Clear();
    client::g_Preferences.LanguageCode = keptLanguage_;
    SetHelperEventServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // The sub-code goes in front of the data and lands at byte 3 of the frame, so data[0] is byte 4.
  // Offsets in the cases follow from that.
  static Bytes Event(uint8_t sub, Bytes data) {
    data.insert(data.begin(), sub);
    return test::MakeC1Frame(0xBF, data);
  }
  // Builds the start answer: the selector in two bytes, two zero bytes, the amount in four and the
  // status last. Numbers go low byte first, so 500 is sent as F4 01 00 00.
  static Bytes HelperStart(int16_t selector, uint32_t amount, uint8_t status) {
    Bytes data{static_cast<uint8_t>(selector), static_cast<uint8_t>(selector >> 8), 0, 0};
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(amount >> (8 * i)));
    data.push_back(status);
    return Event(0x51, data);
  }
  // Returns each line as its type, a space and its text, then clears the log, so the next table
  // row sees only its own lines.
  std::vector<std::string> TakeChat() {
    std::vector<std::string> out;
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines())
      out.push_back(std::to_string(line.type) + " " + line.text);
    ui::GetChatLogWindow()->Clear();
    return out;
  }
  // Only frames sent since the last call are returned, with the request filter undone from byte 3,
  // so each table row counts its own stop requests.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }

  ui::CNewUIObjManager windows_;
  RecordingHelperEvents services_;
  test::RecordingWorldPopulation world_;
  std::string keptLanguage_;
};

TEST_F(HelperEventAnswersTest, TheSettingsBlockLoadsOnlyWithStatusZeroAndWhenItLiesInTheFrame) {
  Bytes settings(kHelperSettingsAnswerBlock, 0);
  settings[0] = 255;  // the defaults
  // The first byte is the status and one byte follows where a whole block is needed. The helper is
  // reset, but nothing is loaded from beyond the frame.
  Dispatch(test::MakeC2Frame(0xAE, Bytes{0x00, 0x00}));  // byte 4 status 0, no whole block
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"reset"}));
  services_.calls.clear();
  Bytes full{0x00};
  full.insert(full.end(), settings.begin(), settings.end());
  Dispatch(test::MakeC2Frame(0xAE, full));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"reset", "load 255", "refill"}));
  services_.calls.clear();
  // The block is whole now, so only the status keeps it from loading. The reset comes in all three
  // answers, before the status matters.
  full[0] = 1;
  Dispatch(test::MakeC2Frame(0xAE, full));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"reset"}));
}

// Status 0 starts the helper, and a fee line appears only when the amount is not 0. Selector 1
// takes the line from the text table, selector 0 a built-in line by language. Status 1 stops,
// status 2 shows a text and sends a stop request, and status 3 does nothing.
TEST_F(HelperEventAnswersTest, TheStartAnswerByStatusAndLanguage) {
  struct Case {
    const char* language;
    int16_t selector;
    uint32_t amount;
    uint8_t status;
    std::vector<std::string> calls;
    std::vector<std::string> chat;
    size_t stopRequests;
  };
  // "Kor" gets the Portuguese line, so a language code without a line of its own is not left
  // silent and does not fall back to English.
  const Case cases[] = {
      {"Eng", 0, 0, 0, {"start", "log restart"}, {}, 0},
      {"Eng", 1, 500, 0, {"fee 500", "start", "log restart"}, {"4 fee 500"}, 0},
      {"Eng", 0, 500, 0, {"fee 500", "start", "log restart"}, {"3 QX Helper start: 500 Zen (one-time fee)."}, 0},
      {"Spn", 0, 7, 0, {"fee 7", "start", "log restart"}, {"3 Inicio de QX Helper: 7 Zen (pago unico)."}, 0},
      {"Kor", 0, 7, 0, {"fee 7", "start", "log restart"}, {"3 Ativação do QX Helper: 7 Zen (cobrança única)."}, 0},
      {"Eng", 0, 0, 1, {"stop", "log clear"}, {}, 0},
      {"Eng", 0, 0, 2, {}, {"4 t3587"}, 1},
      {"Eng", 0, 0, 3, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // The language is read when the answer arrives, so it has to be set before the dispatch.
    client::g_Preferences.LanguageCode = c.language;
    services_.calls.clear();
    Dispatch(HelperStart(c.selector, c.amount, c.status));
    EXPECT_EQ(services_.calls, c.calls) << c.language << " " << int{c.status};
    EXPECT_EQ(TakeChat(), c.chat) << c.language << " " << int{c.status};
    const std::vector<Bytes> sent = SentBodies();
    // This has to be an assertion that ends the case, because the body below is read by index.
    ASSERT_EQ(sent.size(), c.stopRequests);
    if (!sent.empty()) {
      EXPECT_EQ(sent[0], (Bytes{kHelperToggleHead, kSubHelperToggle, 1}));
    }
  }
}

// Each table row is one frame with the exact service calls and chat lines it may cause; two empty
// lists mean the answer must have no effect here.
TEST_F(HelperEventAnswersTest, CoinsDoppelgangerAndDurabilityByTable) {
  struct Case {
    Bytes frame;
    std::vector<std::string> calls;
    std::vector<std::string> chat;
  };
  // The limits are tested at their edges. For durability, byte 22 is position 0 and 213 is
  // position 191, while 21 and 214 are dropped; a value of 254 or 255 passes and 253 does not.
  // Four bytes of FF give no coin count. A position key is read low byte first, so 05 01 is 261,
  // and a count of three gives only the one entry the frame holds.
  const Case cases[] = {
      {Event(0x0B, {5, 0, 0, 0}), {"coins 5"}, {}},
      {Event(0x0B, {0xFF, 0xFF, 0xFF, 0xFF}), {}, {}},
      {Event(0x0C, {1, 0, 0, 0, 9, 0, 0, 0}), {"buttons 60", "coins 9"}, {}},
      {Event(0x0C, {100}), {"buttons 60", "box 1"}, {}},
      {Event(0x0D, {1}), {"buttons 61"}, {"3 t1888"}},
      {Event(0x0D, {2}), {"buttons 61", "box 3"}, {}},
      {Event(0x0E, {2}), {"enter 1"}, {"4 t2864"}},
      {Event(0x0E, {4}), {"enter 0"}, {}},
      {Event(0x11, {0, 22}), {"marker shown 0.000000"}, {}},
      {Event(0x11, {1, 3}), {"marker hidden 0.000000"}, {}},
      {Event(0x11, {2, 3}), {}, {}},
      {Event(0x12, {7, 0, 0, 0}), {"value 7", "hide members"}, {}},
      // Three promised, one in the frame.
      {Event(0x12, {7, 0, 3, 0, 0x05, 0x01, 0, 11}), {"value 7", "hide members", "position 261 0.500000"}, {}},
      {Event(0x20, {22, 255}), {"durability 0 255"}, {}},
      {Event(0x20, {213, 254}), {"durability 191 254"}, {}},
      {Event(0x20, {21, 255}), {}, {}},
      {Event(0x20, {214, 255}), {}, {}},
      {Event(0x20, {30, 253}), {}, {}},
      {Event(0x08, {}), {}, {}},
      {Event(0x06, {3}), {}, {"3 +3"}},
      {Event(0x06, {2}), {}, {}},
  };
  for (const Case& c : cases) {
    services_.calls.clear();
    Dispatch(c.frame);
    // Byte 3 is the sub-code, printed on failure to identify the table row; without the cast to
    // int it would print as a character.
    EXPECT_EQ(services_.calls, c.calls) << int{c.frame[3]};
    EXPECT_EQ(TakeChat(), c.chat) << int{c.frame[3]};
  }
}

TEST_F(HelperEventAnswersTest, TheDoppelgangerResultBoxesAndTheTempleEntryLines) {
  ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
  Dispatch(Event(0x13, {2}));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"stopped"}));
  EXPECT_EQ(world_.lines, (std::vector<std::string>{"sound 159"}));
  ASSERT_EQ(boxes.OpenBoxes().size(), 1u);
  // The result box is removed here, so that it is not still open when the temple entry answers
  // arrive.
  boxes.DeleteAllMsgBoxes();
  Dispatch(Event(0x00, {0}));
  Dispatch(Event(0x00, {3}));
  // Both entry answers are checked together: between them they leave exactly one chat line, and
  // the last world call is "hide all".
  EXPECT_EQ(TakeChat(), (std::vector<std::string>{"4 t2367"}));
  EXPECT_EQ(world_.lines.back(), "hide all");
}

TEST_F(HelperEventAnswersTest, TheSkillChainLinksItsTargetsUntilOneIsMissing) {
  test::ScopedModel model{world::MODEL_PLAYER, 300, 1};
  world::CHARACTER* caster = world::GetCharacter(2);
  caster->Initialize();
  caster->Object.Live = 1;
  caster->Object.Type = world::MODEL_PLAYER;
  // Targets are found by key, so the caster and the two targets get different ones; slots 3 and 4
  // become 0x0203 and 0x0204.
  caster->Key = 0x0101;
  for (int i : {3, 4}) {
    world::CHARACTER* target = world::GetCharacter(i);
    target->Initialize();
    target->Object.Live = 1;
    target->Key = static_cast<uint16_t>(0x0200 + i);
  }
  // Targets 0x0203, 0x0204, a missing one, then 0x0203 again (never reached).
  Dispatch(Event(0x0A, {0x01, 0x10, 0x01, 0x01, 4, 0, 0x03, 0x02, 0x04, 0x02, 0x99, 0x09, 0x03, 0x02}));
  // The skill is read high byte first, 01 10 giving 0x0110, whereas the target keys are low byte
  // first, 03 02 giving 0x0203.
  EXPECT_EQ(caster->Skill, 0x0110);
  EXPECT_EQ(caster->Object.CurrentAction, 160);
  // Four targets were promised, but the third key belongs to nobody. The chain ends there, so only
  // two effects appear although the fourth key is valid.
  EXPECT_EQ(world_.lines, (std::vector<std::string>{"effect 335/0", "effect 335/1"}));
  ASSERT_EQ(world_.spawns.size(), 2u);
  EXPECT_EQ(world_.spawns[0].owner, &caster->Object);
  // Each link starts from the one before: the first effect belongs to the caster, the second to
  // the first target.
  EXPECT_EQ(world_.spawns[1].owner, &world::GetCharacter(3)->Object);
  world_.lines.clear();
  // No targets: only the action and the skill.
  Dispatch(Event(0x0A, {0x00, 0x20, 0x01, 0x01, 0, 0}));
  EXPECT_EQ(caster->Skill, 0x0020);
  EXPECT_TRUE(world_.lines.empty());
}

TEST_F(HelperEventAnswersTest, TheTempleAnswersMoveTheTempleEventState) {
  world::TALVEN3A::CursedTemple& temple = world::GetCursedTemple();
  // The temple is a global object, so it starts fresh here; the same is done at the end because
  // TearDown does not touch it.
  temple = world::TALVEN3A::CursedTemple{};
  Bytes team(14, 0);
  // The data starts at byte 4 of the frame, so team[2] is byte 6. The key is low byte first: 34 12
  // is read as 0x1234.
  team[2] = 0x34;  // carrier key at offset 6
  team[3] = 0x12;
  team[6] = 7;  // allied score at offset 10
  team[7] = 2;
  // Nine data bytes stop just short of the member count, which is the tenth. Neither the window
  // nor the temple may be given such a frame.
  Dispatch(Event(0x01, Bytes(team.begin(), team.begin() + 9)));
  EXPECT_TRUE(services_.calls.empty()) << "a frame that ends before its member count reaches nobody";
  // Up to the member count (no members) is a whole frame.
  Dispatch(Event(0x01, Bytes(team.begin(), team.begin() + 10)));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"team window", "team state"})) << "the window reads it first";
  EXPECT_EQ(temple.AlliedScore(), 7);
  EXPECT_EQ(temple.IllusionScore(), 2);
  EXPECT_EQ(temple.CarrierKey(), 0x1234);

  // One terrain cell stands for the barriers, so that opening and closing them can be seen in its
  // attribute.
  world::Terrain().TerrainAttributes[77] = 0x10;
  Dispatch(Event(0x09, Bytes{0x00, 0x02}));  // state byte 2: the game starts, the barriers open
  // State byte 2 leads to State() 3, so the byte in the answer and the stored state are not the
  // same number.
  EXPECT_EQ(temple.State(), 3);
  EXPECT_EQ(world::Terrain().TerrainAttributes[77], 0);
  Dispatch(Event(0x09, Bytes{0x00, 0x03}));
  // State byte 3 brings the cell back to the value it had before the barriers opened.
  EXPECT_EQ(world::Terrain().TerrainAttributes[77], 0x10);
  temple = world::TALVEN3A::CursedTemple{};
  // The terrain is shared by all cases, and the barrier cell has just been set again, so it is
  // cleared by hand.
  world::Terrain().TerrainAttributes[77] = 0;
}

}  // namespace helper_event_answers_test
}  // namespace qx::network
