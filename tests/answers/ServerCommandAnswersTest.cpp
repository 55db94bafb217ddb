// Server commands, the sale notice, the notice box and the battle-royale
// state through the real dispatcher: the command table, the box's title and
// coloured lines, and a table of accepted and refused states with their
// 8000 ms life on the test's clock.
#include "answers/ServerCommandAnswers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::network {
namespace server_command_answers_test {

using test::Bytes;

// Turns each service call into a line of text, so a test compares the complete list and an
// unexpected extra call fails just like a missing one.
class RecordingCommandServices : public IServerCommandServices {
 public:
  void ShowDialogueBox(int number) override { calls.push_back("dialogue " + std::to_string(number)); }
  // The line is added only when there is one, which keeps "event 0" distinct from "event 2 t2588".
  void ShowEventBox(ServerEventBox box, const std::string& line) override {
    calls.push_back("event " + std::to_string(static_cast<int>(box)) + (line.empty() ? "" : " " + line));
  }
  void ResetPortals(int which) override { calls.push_back("portals " + std::to_string(which)); }
  // Hands back whatever name the test has set, so the sale notice can be tried with and without a
  // prefix and no real tooltip code is involved. The call itself is not recorded.
  std::string ItemTooltipName(const assets::ITEM&) override { return itemName; }
  void ShowHeadChatByName(const std::string& name, const std::string& text) override {
    calls.push_back("bubble " + name + ": " + text);
  }
  std::vector<std::string> calls;
  std::string itemName;
};

// The world services, keeping a copy of each effect's position (the
// answers pass their own stack arrays).
class RecordingEffects : public test::RecordingWorldPopulation {
 public:
  // A spawn without a position adds an empty entry, so positions and owners stay in step with each
  // other, one entry per effect. The base class then records the effect's text line.
  void SpawnEffect(const EffectSpawn& e) override {
    positions.push_back(e.position != nullptr ? std::vector<float>(e.position, e.position + 3) : std::vector<float>{});
    owners.push_back(e.owner);
    test::RecordingWorldPopulation::SpawnEffect(e);
  }
  std::vector<std::vector<float>> positions;
  std::vector<const world::OBJECT*> owners;
};

// Connects the answers to recorders and a real message box manager. Boxes, chat lines and the
// battle-royale state outlive a single test, so both SetUp and TearDown clear them.
class ServerCommandAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetServerCommandServices(&services_);
    ResetBattleRoyaleState();
    ui::GetChatLogWindow()->Clear();
    ASSERT_TRUE(ui::CNewUIMessageBoxMng::GetInstance().Create(&windows_));
    // Each text is its own number with a "t" in front, so the text found in a box reveals which
    // entry was looked up.
    for (int n : {449, 651, 669, 830, 710, 1826, 1823, 2022, 2023, 2024, 2585, 2587, 2588, 39, 56, 57, 620}) {
      text::SetGlobalText(n, "t" + std::to_string(n));
    }
    // This text is a template: commands that use it put another text in place of %s, giving for
    // example "about t39".
    text::SetGlobalText(2043, "about %s");
    // Replaces the "t620" set by the loop, because the sale notice test needs a real word to strip
    // from the item name.
    text::SetGlobalText(620, "Excellent");
  }
  void TearDown() override {
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::GetChatLogWindow()->Clear();
    ResetBattleRoyaleState();
    SetServerCommandServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // The first line of every open box, then forgets the boxes.
  std::vector<std::string> TakeBoxes() {
    // Only the first line is kept for comparison. A box of another class, or one without lines,
    // gives "?", so it still counts as a box and cannot pass unnoticed.
    std::vector<std::string> out;
    for (ui::CNewUIMessageBoxBase* box : ui::CNewUIMessageBoxMng::GetInstance().OpenBoxes()) {
      auto* common = dynamic_cast<ui::CNewUICommonMessageBox*>(box);
      out.push_back(common != nullptr && !common->Lines().empty() ? common->Lines()[0].text : "?");
    }
    ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
    return out;
  }
  // Hands over the recorded effects and sounds and empties every record together. Positions and
  // owners are lost as well, so a test must check those before calling this.
  std::vector<std::string> TakeEffects() {
    std::vector<std::string> out = world_.lines;
    world_.lines.clear();
    world_.spawns.clear();
    world_.positions.clear();
    world_.owners.clear();
    return out;
  }

  ui::CNewUIObjManager windows_;
  RecordingCommandServices services_;
  RecordingEffects world_;
};

// Each row lists the boxes, service calls and effects that one command may cause. All three lists
// are compared, so an empty list means that nothing of that kind may happen.
TEST_F(ServerCommandAnswersTest, EveryCommandDoesWhatItsRowSays) {
  struct Case {
    uint8_t command, a, b;
    std::vector<std::string> boxes;
    std::vector<std::string> calls;
    std::vector<std::string> effects;
  };
  // The second byte often chooses the result. For command 1 the text number fits 650 + a up to 19
  // (651, 669), and 20 moves to 830. Command 14 opens an event box for 0, a plain box for 1 and 5,
  // and nothing for 4. The last rows are commands without any effect.
  const Case cases[] = {
      {0, 10, 20, {}, {}, {"effect 32406/0"}},
      {59, 10, 20, {}, {}, {"effect 32406/1"}},
      {1, 1, 0, {"t651"}, {}, {}},
      {1, 19, 0, {"t669"}, {}, {}},
      {1, 20, 0, {"t830"}, {}, {}},
      {2, 0, 0, {}, {}, {"sound 90"}},
      {3, 0, 0, {"t710"}, {}, {}},
      {5, 42, 0, {}, {"dialogue 42"}, {}},
      {6, 0, 0, {"t449"}, {}, {}},
      {13, 0, 0, {"t1826"}, {}, {}},
      {14, 0, 0, {}, {"event 0"}, {}},
      {14, 1, 0, {"t2024"}, {}, {}},
      {14, 5, 0, {"t2023"}, {}, {}},
      {14, 4, 0, {}, {}, {}},
      {15, 1, 0, {}, {"event 1"}, {}},
      {15, 0, 0, {"t2022"}, {}, {}},
      {16, 0, 0, {}, {"event 2 t2588"}, {}},
      {16, 1, 0, {}, {"event 2 t2585"}, {}},
      {16, 2, 0, {"t2587"}, {}, {}},
      {17, 0, 0, {}, {"event 3"}, {}},
      {47, 0, 0, {"t1823"}, {}, {}},
      {55, 0, 0, {"about t39"}, {}, {}},
      {57, 0, 0, {"about t57"}, {}, {}},
      {60, 0, 0, {}, {"portals 1"}, {}},
      {61, 0, 0, {}, {"portals 2"}, {}},
      {62, 0, 0, {}, {"event 4"}, {}},
      {7, 0, 0, {}, {}, {}},
      {63, 0, 0, {}, {}, {}},
      {255, 0, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::string name = "command " + std::to_string(c.command) + " a " + std::to_string(c.a);
    // Boxes and effects are emptied by their Take methods, but the recorded calls have to be
    // cleared by hand before each command.
    services_.calls.clear();
    // The dispatcher returns 1 for commands that do nothing too, so the return value says that the
    // packet was handled, not that something happened.
    EXPECT_EQ(Dispatch(test::MakeServerCommandFrame(c.command, c.a, c.b)), 1) << name;
    EXPECT_EQ(TakeBoxes(), c.boxes) << name;
    EXPECT_EQ(services_.calls, c.calls) << name;
    EXPECT_EQ(TakeEffects(), c.effects) << name;
  }
}

TEST_F(ServerCommandAnswersTest, FireworksStandAtTheCellCentreAndCommand58MarksTheKeyedCharacter) {
  Dispatch(test::MakeServerCommandFrame(0, 10, 20));
  ASSERT_EQ(world_.positions.size(), 1u);
  ASSERT_EQ(world_.positions[0].size(), 3u);
  // A cell is 100 units wide and the effect stands in its middle: cell 10 gives 10 * 100 + 50 =
  // 1050, and cell 20 gives 2050.
  EXPECT_FLOAT_EQ(world_.positions[0][0], 1050.0f);
  EXPECT_FLOAT_EQ(world_.positions[0][1], 2050.0f);
  EXPECT_EQ(world_.owners[0], nullptr);
  TakeEffects();

  world::CHARACTER* marked = world::GetCharacter(5);
  marked->Initialize();
  marked->Object.Live = 1;
  // The key is compared with two bytes from the packet, high byte first: 0x81 without its top bit
  // is 0x01, which together with 0x23 makes 0x0123.
  marked->Key = 0x0123;
  Dispatch(test::MakeServerCommandFrame(58, 0x81, 0x23));  // bit 7 of the high byte is dropped
  // Has to come before TakeEffects, which clears the owners. The effect belongs to the marked
  // character's object, unlike the fireworks, which have no owner.
  EXPECT_EQ(world_.owners, (std::vector<const world::OBJECT*>{&marked->Object}));
  EXPECT_EQ(TakeEffects(), (std::vector<std::string>{"effect 607/0", "sound 815"}));
  // These bytes make key 0x0223, which the marked character does not have, so neither effect nor
  // sound may appear.
  Dispatch(test::MakeServerCommandFrame(58, 0x02, 0x23));
  EXPECT_TRUE(TakeEffects().empty());
  // The character slot is shared with other tests, so it is blanked again to keep the key from
  // being found later.
  marked->Initialize();
}

TEST_F(ServerCommandAnswersTest, TheNoticeBoxShowsItsTitleAndColouredLines) {
  ui::CNewUIMessageBoxMng& boxes = ui::CNewUIMessageBoxMng::GetInstance();
  // The empty second line is left out of the box rather than shown as a gap. The last line comes
  // out in the highlight colour even though highlight mode is off here.
  Dispatch(test::MakeNoticeBoxFrame("Title", {"one", "", "three", "four"}, false));
  ASSERT_EQ(boxes.OpenBoxes().size(), 1u);
  auto* box = dynamic_cast<ui::CNewUICommonMessageBox*>(boxes.OpenBoxes()[0]);
  ASSERT_NE(box, nullptr);
  std::vector<std::pair<std::string, uint32_t>> lines;
  for (const ui::MsgBoxTextLine& line : box->Lines()) lines.emplace_back(line.text, line.color);
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, uint32_t>>{{"Title", kNoticeTitleColor},
                                                                  {"one", kNoticeLineColor},
                                                                  {"three", kNoticeLineColor},
                                                                  {"four", kNoticeHighlightColor}}));
  EXPECT_EQ(box->GetType(), ui::kCommonBoxOk);
  boxes.DeleteAllMsgBoxes();

  // Highlight mode colours every line; a count above 12 is cut to 12.
  std::vector<std::string> many;
  for (int i = 0; i < 12; ++i) many.push_back("line " + std::to_string(i));
  // The title is 70 characters long and is cut to 64. The announced count of 200 is reduced to 12,
  // so the box has 13 lines with the title.
  Dispatch(test::MakeNoticeBoxFrame(std::string(70, 'T'), many, true, 200));
  ASSERT_EQ(boxes.OpenBoxes().size(), 1u);
  box = dynamic_cast<ui::CNewUICommonMessageBox*>(boxes.OpenBoxes()[0]);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->Lines().size(), 13u);
  EXPECT_EQ(box->Lines()[0].text, std::string(64, 'T'));
  for (size_t i = 1; i < 13; ++i) EXPECT_EQ(box->Lines()[i].color, kNoticeHighlightColor) << i;
  boxes.DeleteAllMsgBoxes();

  // 1030 bytes are too few.
  Bytes shorter = test::MakeNoticeBoxFrame("Title", {"one"}, false);
  // One byte below the full frame. Both length bytes are updated to match, so the packet is
  // refused for its size and not for a length that disagrees with its data.
  shorter.pop_back();
  shorter[1] = static_cast<uint8_t>(shorter.size() >> 8);
  shorter[2] = static_cast<uint8_t>(shorter.size());
  Dispatch(shorter);
  EXPECT_TRUE(boxes.OpenBoxes().empty());
}

// The prefix is removed only when the item's option byte marks it as excellent, and the spelling
// is matched without regard to case: "excellent Sword" becomes "Sword" although the text reads
// "Excellent".
TEST_F(ServerCommandAnswersTest, TheSaleNoticeNamesTheItemWithoutItsExcellentPrefix) {
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  items.Clear();
  // Item 0 gets a size of one cell while all others stay as Clear left them. The unknown item case
  // relies on that difference to stay silent.
  items.GetItemAttribute(0).CellWidth = 1;
  items.GetItemAttribute(0).CellHeight = 1;
  // Builds the packet after its three header bytes, so 58 bytes need 55 of data. The seller's name
  // starts at index 1 and is ended by the zeros already there; the item record starts at index 11,
  // with its option byte three further on.
  auto notice = [](uint8_t option, int size = 58, uint8_t typeByte = 0) {
    Bytes data(static_cast<size_t>(size - 3), 0);
    data[0] = 0x15;
    const char seller[] = "Trader";
    for (size_t i = 0; i < 6; ++i) data[1 + i] = static_cast<uint8_t>(seller[i]);
    data[11] = typeByte;
    data[11 + 3] = option;
    return test::MakeC1Frame(0xF3, data);
  };
  struct Case {
    const char* name;
    Bytes frame;
    std::string itemName;
    std::vector<std::string> calls;
    std::string chatLine;
    std::vector<std::string> effects;
  };
  // The cases separate three outcomes: a bubble, a chat line and a sound for a named item, the
  // sound alone for an empty name, and nothing at all for an unknown item or a packet of 57 bytes.
  const Case cases[] = {
      {"ExcellentDropsPrefix", notice(0x01), "excellent Sword", {"bubble Trader: [SELL] Sword"}, "[SELL] Sword",
       {"sound 38"}},
      {"PlainKeepsName", notice(0x00), "Excellent Sword", {"bubble Trader: [SELL] Excellent Sword"},
       "[SELL] Excellent Sword", {"sound 38"}},
      {"EmptyNameOnlySounds", notice(0x01), "", {}, "", {"sound 38"}},
      {"UnknownItemIsSilent", notice(0x00, 58, 5), "Sword", {}, "", {}},
      {"ShortPacket", notice(0x00, 57), "Sword", {}, "", {}},
  };
  for (const Case& c : cases) {
    services_.calls.clear();
    services_.itemName = c.itemName;
    ui::GetChatLogWindow()->Clear();
    Dispatch(c.frame);
    EXPECT_EQ(services_.calls, c.calls) << c.name;
    const std::vector<ui::ChatLogLine>& lines = ui::GetChatLogWindow()->Lines();
    // An empty expected line stands for no chat line at all, so the log is checked for being empty
    // instead of for holding an empty text.
    if (c.chatLine.empty()) {
      EXPECT_TRUE(lines.empty()) << c.name;
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.name;
      EXPECT_EQ(lines[0].name, "Trader") << c.name;
      EXPECT_EQ(lines[0].text, c.chatLine) << c.name;
      EXPECT_EQ(lines[0].type, ui::TYPE_POST_MESSAGE) << c.name;
    }
    EXPECT_EQ(TakeEffects(), c.effects) << c.name;
  }
  items.Clear();
}

// Every case changes a valid state in one respect, so a refusal points to the rule being tested. A
// refused state must also leave the previous one in place.
TEST_F(ServerCommandAnswersTest, BattleRoyaleStatesAreCheckedFieldByFieldKeepingTheOldOne) {
  test::BattleRoyaleFields base;
  base.sequence = 10;
  // Proves that the unchanged base is accepted; without this, the refusals below could come from a
  // faulty base.
  ASSERT_TRUE(ReceiveBattleRoyaleState(test::MakeBattleRoyaleFrame(base).data(), 50));
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(test::BattleRoyaleFields&)> change;
    int size;
    bool accepted;
  };
  // Limits are tried on the edge where possible: stage 4 passes and 5 does not, and sequence 10
  // may repeat but not fall to 9. With 60 players and 41 bots the sum agrees with the remaining
  // 101, so only the limit of 100 can refuse it. List bytes beyond the list length are ignored, so
  // 255 is allowed there.
  const Case cases[] = {
      {"Valid", [](auto&) {}, 50, true},
      {"FortyNineBytes", [](auto&) {}, 49, false},
      {"FiftyOneBytes", [](auto&) {}, 51, false},
      {"Version3", [](auto& f) { f.version = 3; }, 50, false},
      {"Stage4", [](auto& f) { f.stage = 4; }, 50, true},
      {"Stage5", [](auto& f) { f.stage = 5; }, 50, false},
      {"World189", [](auto& f) { f.world = 189; }, 50, false},
      {"Count65", [](auto& f) { f.count = 65; }, 50, false},
      {"LowerSequence", [](auto& f) { f.sequence = 9; }, 50, false},
      {"EqualSequence", [](auto& f) { f.sequence = 10; }, 50, true},
      {"InfiniteFloat", [=](auto& f) { f.floats[0] = inf; }, 50, false},
      {"NaNFloat", [=](auto& f) { f.floats[3] = nan; }, 50, false},
      {"NegativeFloat", [](auto& f) { f.floats[1] = -1.0f; }, 50, false},
      {"FirstAboveThird", [](auto& f) { f.floats[0] = 101.0f; }, 50, false},
      {"ThirdAbove255", [](auto& f) { f.floats[2] = 256.0f; }, 50, false},
      {"TimeAbove120000", [](auto& f) { f.time = 120001; }, 50, false},
      {"StartNot100", [](auto& f) { f.atStart = 99; }, 50, false},
      {"RemainingIsNotPlayersAndBots", [](auto& f) { f.remaining = 81; }, 50, false},
      {"HundredAndOne", [](auto& f) {
         f.players = 60;
         f.bots = 41;
         f.remaining = 101;
       }, 50, false},
      {"FreePointsAbove", [](auto& f) { f.freePoints = 200001; }, 50, false},
      {"ClosingFlag2", [](auto& f) { f.finalClosing = 2; }, 50, false},
      {"ListLength3", [](auto& f) { f.listLength = 3; }, 50, false},
      {"UsedListByte255", [](auto& f) { f.second[1] = 255; }, 50, false},
      {"UnusedListByte255", [](auto& f) {
         f.listLength = 1;
         f.second[1] = 255;
       }, 50, true},
  };
  for (const Case& c : cases) {
    test::BattleRoyaleFields fields = base;
    fields.sequence = 10;
    fields.stage = 1;
    c.change(fields);
    Bytes frame = test::MakeBattleRoyaleFrame(fields);
    // Cuts the frame or pads it with zeros to the size of the case, and the length byte follows,
    // so header and data agree even for the wrong sizes.
    frame.resize(static_cast<size_t>(c.size), 0);
    frame[1] = static_cast<uint8_t>(c.size);
    // A state that is refused keeps the one before: mark it with stage 3.
    test::BattleRoyaleFields marker = base;
    // Stage 3 differs from the stage of every accepted case, which is 1 or 4, so the stage read at
    // the end shows which of the two states is current.
    marker.stage = 3;
    // Must precede the marker: what an earlier case left behind would otherwise take part in the
    // sequence check.
    ResetBattleRoyaleState();
    ASSERT_TRUE(ReceiveBattleRoyaleState(test::MakeBattleRoyaleFrame(marker).data(), 50));
    EXPECT_EQ(ReceiveBattleRoyaleState(frame.data(), c.size), c.accepted) << c.name;
    // Sends the same frame a second time, now through the dispatcher. An accepted state passes
    // again because an equal sequence is allowed, and a refused one still leaves the marker.
    Dispatch(frame);
    const BattleRoyaleState* state = CurrentBattleRoyaleState(client::GetClientTickCount());
    ASSERT_NE(state, nullptr) << c.name;
    EXPECT_EQ(state->Stage(), c.accepted ? fields.stage : 3) << c.name;
  }
}

// The age is counted from the clock at the moment of receipt: received at 100000, the state is
// still there at 107999, after 7999 ms, and gone at 108000.
TEST_F(ServerCommandAnswersTest, AnAcceptedStateLivesForLessThan8000Ms) {
  clock_.nowMs = 100000.0;
  test::BattleRoyaleFields fields;
  // The two list bytes are joined with the low byte first, so 0x34 and 0x12 read as 0x1234.
  fields.second[0] = 0x34;
  fields.second[1] = 0x12;
  EXPECT_EQ(Dispatch(test::MakeBattleRoyaleFrame(fields)), 1);
  const BattleRoyaleState* state = CurrentBattleRoyaleState(100000);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->secondList, 0x1234);
  EXPECT_EQ(state->PlayersRemaining(), 50);
  EXPECT_NE(CurrentBattleRoyaleState(107999), nullptr);
  EXPECT_EQ(CurrentBattleRoyaleState(108000), nullptr);
  // The first state needs no sequence check; a later lower one is refused.
  fields.sequence = -5;
  ResetBattleRoyaleState();
  EXPECT_TRUE(ReceiveBattleRoyaleState(test::MakeBattleRoyaleFrame(fields).data(), 50));
}

}  // namespace server_command_answers_test
}  // namespace qx::network
