// The add-points box raised by a stat button of the character sheet: its
// green line names the stat, and its OK sends the typed points as the
// command list's entry of the stat or, in the battle royale's preparation,
// as the stat's short chat command within the event's free points.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ClientClock.h"
#include "net/requests/ChatRequests.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/TextInputBox.h"
#include "tests/ui/FakeBoxDocumentHost.h"
#include "ui/BoxDocumentHost.h"
#include "ui/character/AddPointsBox.h"
#include "ui/character/AddPointsPanel.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"

namespace qx::ui::kittest {
namespace add_points_box_test {

constexpr int kCommandClass = 4;  // the one base class with the command button
// The index is the stat number used throughout these tests, so the order must match the buttons of
// the sheet.
constexpr const char* kStatNames[] = {"Forca", "Agilidade", "Vitalidade", "Energia", "Comando"};

class AddPointsBoxTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // The text numbers do not follow the stat order: stat 2 reads text 169 and stat 3 reads text
    // 168.
    const std::pair<int, const char*> texts[] = {{166, kStatNames[0]}, {167, kStatNames[1]}, {169, kStatNames[2]},
                                                 {168, kStatNames[3]}, {1900, kStatNames[4]}, {3505, "Distribuir"},
                                                 {682, "pontos"}};
    for (const auto& [number, line] : texts) text::SetGlobalText(number, line);
    // The class is set in the hero's data and on the world's hero alike, since the button of stat
    // 4 exists for this class alone. The world's hero outlives the test, so its own class is kept
    // for TearDown.
    hero_.class_code = kCommandClass;
    if (world::Hero != nullptr) {
      keptClass_ = world::Hero->Class;
      world::Hero->Class = kCommandClass;
    }
    hero_.level_up_point = 50;
    // The listed commands land in listed_ and are not sent, which lets a test tell them apart from
    // chat lines. The sender captures the fixture and must be removed before the fixture goes.
    character::SetListedCommandSender(
        [this](int index, const std::string& arguments) { listed_.emplace_back(index, arguments); });
    ASSERT_NE(Sheet(), nullptr);
    System().Show(character::kCharacterInfoWindowId);
  }
  // Boxes are discarded before the document host is taken away, because a box closes its panel
  // through the host. The rest undoes global settings that would outlive the test, two of which
  // hold a pointer to this fixture.
  void TearDown() override {
    DiscardBoxes();
    character::SetListedCommandSender(nullptr);
    SetBoxDocumentHost(nullptr);
    map::SetBattleRoyaleSources({});
    world::GetMapManager().WorldActive = -1;
    if (world::Hero != nullptr) world::Hero->Class = keptClass_;
    TearDownShopWindows();
  }
  static character::CNewUICharacterInfoWindow* Sheet() { return character::GetCharacterInfoWindow(); }
  // Presses the stat's plus button; the box it raised.
  CNewUITextInputMsgBox* PressStat(int stat) {
    // Old boxes are closed first, so the last open box can only be the one this click raised. The
    // result is null when the button raised nothing or a box of another type.
    DiscardBoxes();
    const CNewUIButton& button = Sheet()->StatButton(stat);
    ClickAt(button.GetX() + 4, button.GetY() + 4);
    CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
    return boxes.OpenBoxes().empty() ? nullptr : dynamic_cast<CNewUITextInputMsgBox*>(boxes.OpenBoxes().back());
  }
  // The battle royale's state in world 190, arrived at arrival_.
  void EnterBattleRoyale(int phase, uint32_t freePoints) {
    world::GetMapManager().WorldActive = 190;
    map::BattleRoyaleSources sources;
    // Phase and points are copied, but arrival_ is read through the fixture at each call. A test
    // can therefore age the state by changing arrival_ alone.
    sources.state = [this, phase, freePoints] {
      map::BattleRoyaleView view;
      view.present = true;
      view.arrivalTick = arrival_;
      view.phase = phase;
      view.world = 190;
      view.freePoints = freePoints;
      return view;
    };
    map::SetBattleRoyaleSources(std::move(sources));
  }
  // The text of a chat request starts at byte 10 of its data and is read up to its first zero
  // byte. Requests with 10 bytes or fewer carry no text and are skipped, which also keeps the
  // pointer inside the data.
  static std::vector<std::string> ChatLines(const std::vector<ChatRequest>& sent) {
    std::vector<std::string> lines;
    for (const ChatRequest& r : sent)
      if (r.head == network::kChatRequestHead && r.data.size() > 10)
        lines.emplace_back(reinterpret_cast<const char*>(r.data.data() + 10));
    return lines;
  }

  test::FakeClockSource clock_{20000.0};
  // Members are destroyed after TearDown has run, so the host is still there when the boxes are
  // discarded.
  boxtest::FakePanelHost host;  // outlives the boxes, which close their panels
  uint32_t arrival_ = 0;
  uint8_t keptClass_ = 0;
  std::vector<std::pair<int, std::string>> listed_;
};

TEST_F(AddPointsBoxTest, EachStatButtonRaisesTheEntryNamingItsStat) {
  for (int stat = 0; stat < 5; ++stat) {
    SCOPED_TRACE(stat);
    CNewUITextInputMsgBox* box = PressStat(stat);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Sheet()->GetSelectedStat(), static_cast<uint32_t>(stat));
    // The text may be spread over several lines of the box, so the pieces are joined before the
    // comparison while colour and font are checked line by line.
    std::string shown;
    for (const MsgBoxTextLine& line : box->Lines()) {
      shown += line.text;
      EXPECT_EQ(line.color, 0xFF1CC221u) << "green";
      EXPECT_EQ(line.font, 1) << "bold";
    }
    EXPECT_EQ(shown, std::string("Distribuir ") + kStatNames[stat] + " pontos");
    ASSERT_NE(box->Input(), nullptr);
    EXPECT_EQ(box->Input()->GetOptionFlags(), 9u);
    for (uint32_t closing : {kMsgBoxEventCancel, kMsgBoxEventEscape})
      EXPECT_NE(box->FindCallback(closing), nullptr) << "cancel and Esc close it";
  }
}

TEST_F(AddPointsBoxTest, OkSendsTheTypedPointsAsTheStatsListedCommand) {
  struct Case {
    const char* typed;
    int result;
    std::vector<std::pair<int, std::string>> listed;
  };
  // An entry that is empty, zero or not a number keeps the box open and sends nothing. A valid one
  // is sent as a number, so \"007\" goes out as \"7\". The command's index is the stat plus 2,
  // here 3 + 2 = 5.
  const Case cases[] = {
      {"", kMsgBoxGoOn, {}},
      {"0", kMsgBoxGoOn, {}},
      {"x5", kMsgBoxGoOn, {}},
      {"15", kMsgBoxHandled, {{3 + 2, "15"}}},
      {"007", kMsgBoxHandled, {{3 + 2, "7"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    listed_.clear();
    CNewUITextInputMsgBox* box = PressStat(3);
    ASSERT_NE(box, nullptr);
    box->Input()->SetText(c.typed);
    // The callback is called directly, so its result can be compared without running a frame.
    EXPECT_EQ(box->FindCallback(kMsgBoxEventEnter)(box, nullptr), c.result);
    EXPECT_EQ(listed_, c.listed);
    EXPECT_TRUE(Sent().empty()) << "outside the event no chat line of its own";
  }
}

TEST_F(AddPointsBoxTest, InTheBattleRoyalesPreparationTheShortCommandGoesWithinTheEventsPoints) {
  struct Case {
    const char* name;
    int phase;
    uint32_t age;
    const char* typed;
    std::vector<std::string> chat;
    bool listed;
  };
  // The event offers 50 points: 50 passes and 51 sends nothing at all. In phase 3 nothing goes out
  // by either way. Once the state is 9000 ms old the event is ignored, and the points go out as a
  // listed command again.
  const Case cases[] = {
      {"preparation", 1, 3000, "20", {"/s 20"}, false},
      {"all the event's points", 2, 3000, "50", {"/s 50"}, false},
      {"more than the event's points", 1, 3000, "51", {}, false},
      {"the battle itself", 3, 3000, "20", {}, false},
      {"a state older than 8000 ms counts no more", 1, 9000, "21", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listed_.clear();
    // The arrival is set back from the present tick, so the state is exactly as old as the case
    // says when the box is confirmed.
    arrival_ = client::GetClientTickCount() - c.age;
    EnterBattleRoyale(c.phase, 50);
    CNewUITextInputMsgBox* box = PressStat(0);
    ASSERT_NE(box, nullptr);
    box->Input()->SetText(c.typed);
    EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), kMsgBoxHandled) << "the box closes in every case";
    EXPECT_EQ(ChatLines(Sent()), c.chat);
    EXPECT_EQ(listed_.size(), c.listed ? 1u : 0u);
    // The chat flood counter is run up to its restart, so the line sent by this case cannot hold
    // back the line of the next.
    for (int tick = 0; tick < network::kChatFloodRestart; ++tick) network::TickChatFloodCounter();
  }
  // The free points follow the event while its state is fresh, then the hero's again.
  arrival_ = client::GetClientTickCount() - 3000;
  EnterBattleRoyale(1, 30);
  EXPECT_EQ(character::GetAddPointsFree(), 30u);
  // Changing the arrival is enough, because the source reads it anew. At 9000 ms the event's 30
  // points give way to the hero's 50.
  arrival_ = client::GetClientTickCount() - 9000;
  EXPECT_EQ(character::GetAddPointsFree(), 50u);
}

// With the "MessageBox" panel on the box shows as the panel: its field keeps
// digits within the free points, the quick amounts add up to them, and
// Enter confirms only a filled field.
TEST_F(AddPointsBoxTest, ThePanelKeepsItsFieldWithinTheFreePointsAndConfirmsWithEnter) {
  SetBoxDocumentHost(&host);
  // With 1234 points the thousands dot shows in \"1.234\", and a second step of 1000 would run
  // past the limit.
  hero_.level_up_point = 1234;
  CNewUITextInputMsgBox* box = PressStat(2);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->Panel(), nullptr) << "the panel shows the box";
  EXPECT_EQ(box->Input(), nullptr) << "the classic entry is gone";
  EXPECT_EQ(host.registered, "AddPointsStat");
  EXPECT_NE(host.registeredRml.find("id=\"addpt_val\""), std::string::npos);
  EXPECT_EQ(host.opened, "AddPointsStat");
  EXPECT_EQ(host.events, (std::vector<std::string>{"Quick", "Ok", "Cancel", "Key"}));
  EXPECT_TRUE(host.shown);
  EXPECT_EQ(host.Model("FreeText"), BoxDocumentValue{std::string("1.234")});
  EXPECT_EQ(host.Model("Title"), BoxDocumentValue{character::GetAddPointsTitle(2)});
  EXPECT_EQ(host.Model("Empty"), BoxDocumentValue{true});
  struct Step {
    const char* name;
    const char* typed;  // null: the field as it stands
    const char* event;  // null: none
    int value;
    const char* field;
    bool empty;
  };
  // The steps build on each other, so their order matters. The first quick amount gives 0 + 1000;
  // the second would give 2000 and stops at 1234. \"a0b15\" loses its letters and then its leading
  // zero, leaving 15. A quick value of -1 asks for the most allowed.
  const Step steps[] = {
      {"Enter on an empty field does nothing", nullptr, "Key", 72, "", true},
      {"+1k", nullptr, "Quick", 1000, "1000", false},
      {"+1k again stops at the free points", nullptr, "Quick", 1000, "1234", false},
      {"typing past them", "5000", nullptr, 0, "1234", false},
      {"letters and leading zeros", "a0b15", nullptr, 0, "15", false},
      {"a zero empties it", "000", nullptr, 0, "", true},
      {"the max chip", nullptr, "Quick", -1, "1234", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Text and event are only placed in the host; the panel reads both during the box's update.
    if (step.typed != nullptr) host.field = step.typed;
    if (step.event != nullptr) host.Raise(step.event, step.value);
    box->Update();
    EXPECT_EQ(host.field, step.field);
    EXPECT_EQ(host.Model("Empty"), BoxDocumentValue{step.empty});
    EXPECT_TRUE(listed_.empty());
  }
  EXPECT_EQ(TextInputOnMouseRelease(box, nullptr), kMsgBoxHandled) << "clicks do nothing under the panel";
  // This time the field is filled, so the same key event that did nothing in the first step
  // confirms. The command is checked after one frame and the closed box after a second.
  host.field = "15";
  host.Raise("Key", 72);
  box->Update();
  Frame();
  EXPECT_EQ(listed_, (std::vector<std::pair<int, std::string>>{{2 + 2, "15"}}));
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u) << "the confirmed box closes";
  EXPECT_EQ(host.closed, "AddPointsStat") << "and takes its document away";
}

// An OK that confirms ends the panel's frame: the quick amount queued after
// it is dropped, the model is not rebuilt, and the typed points go out.
TEST_F(AddPointsBoxTest, TheEventsQueuedAfterAConfirmingOkAreDropped) {
  // The order of the two events is the point: had the quick amount been handled after the OK, the
  // field would read 115.
  SetBoxDocumentHost(&host);
  hero_.level_up_point = 1234;
  CNewUITextInputMsgBox* box = PressStat(1);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->Panel(), nullptr);
  host.field = "15";
  host.Raise("Ok", 0);
  host.Raise("Quick", 100);
  // Raising an event does not handle it, so both still wait here. The update must leave the queue
  // empty, or the leftover would reach the next box.
  EXPECT_EQ(character::AddPointsEventQueue().Size(), 2u) << "queued until the update";
  box->Update();
  EXPECT_TRUE(character::AddPointsEventQueue().Empty());
  EXPECT_EQ(host.field, "15") << "the quick amount after the OK is dropped";
  // The model still says empty although the field holds 15, which shows that it was not rebuilt
  // after the confirming OK.
  EXPECT_EQ(host.Model("Empty"), BoxDocumentValue{true}) << "no model refresh in the frame of the OK";
  Frame();
  EXPECT_EQ(listed_, (std::vector<std::pair<int, std::string>>{{1 + 2, "15"}}));
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(character::AddPointsEventQueue().Empty());
}

TEST_F(AddPointsBoxTest, WithoutFreePointsThePanelFieldStaysEmpty) {
  SetBoxDocumentHost(&host);
  hero_.level_up_point = 1;  // the button needs a point; the panel then sees none
  CNewUITextInputMsgBox* box = PressStat(0);
  ASSERT_NE(box, nullptr);
  // The points vanish while the box is open, so the panel has to read them again on each update
  // and not keep the count from its opening.
  hero_.level_up_point = 0;
  box->Update();
  EXPECT_EQ(host.Model("FreeZero"), BoxDocumentValue{true}) << "the chips go off";
  // With a limit of zero, whatever is typed is cut down to an empty field, and the OK raised
  // together with it finds nothing to confirm.
  for (const char* typed : {"12", "999999"}) {
    host.field = typed;
    host.Raise("Ok", 0);
    box->Update();
    EXPECT_EQ(host.field, "") << typed;
  }
  Frame();
  EXPECT_TRUE(listed_.empty());
  EXPECT_EQ(OpenBoxCount(), 1u) << "OK stays off";
}

// When there are too many digits the last ones stay: \"1234567\" with a limit of 6 becomes
// \"234567\". A text of zeros keeps one zero here, while the panel's field above turns it into an
// empty one. Text without digits becomes empty.
TEST(DigitFieldTest, OnlyDigitsWithinTheLimitAndNoLeadingZerosStay) {
  struct Case {
    const char* text;
    size_t digits;
    const char* cleaned;
  };
  const Case cases[] = {
      {"00012", 4, "12"},  {"0", 6, "0"},        {"a1b2", 6, "12"},     {"", 6, ""},
      {"abc", 6, ""},      {"1234567", 6, "234567"}, {"0000", 6, "0"}, {" 7 ", 6, "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanDigitField(c.text, c.digits), c.cleaned) << c.text;
}

}  // namespace add_points_box_test
}  // namespace qx::ui::kittest
