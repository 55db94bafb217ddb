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
#include "ui/character/AddPointsBox.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "world/CharacterPool.h"
#include "world/maps/MapManager.h"

namespace qx::ui::kittest {
namespace add_points_box_test {

constexpr int kCommandClass = 4;  // the one base class with the command button
constexpr const char* kStatNames[] = {"Forca", "Agilidade", "Vitalidade", "Energia", "Comando"};

class AddPointsBoxTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    const std::pair<int, const char*> texts[] = {{166, kStatNames[0]}, {167, kStatNames[1]}, {169, kStatNames[2]},
                                                 {168, kStatNames[3]}, {1900, kStatNames[4]}, {3505, "Distribuir"},
                                                 {682, "pontos"}};
    for (const auto& [number, text] : texts) text::SetGlobalText(number, text);
    hero_.class_code = kCommandClass;
    if (world::Hero != nullptr) {
      keptClass_ = world::Hero->Class;
      world::Hero->Class = kCommandClass;
    }
    hero_.level_up_point = 50;
    character::SetListedCommandSender(
        [this](int index, const std::string& arguments) { listed_.emplace_back(index, arguments); });
    ASSERT_NE(Sheet(), nullptr);
    System().Show(character::kCharacterInfoWindowId);
  }
  void TearDown() override {
    DiscardBoxes();
    character::SetListedCommandSender(nullptr);
    map::SetBattleRoyaleSources({});
    world::GetMapManager().WorldActive = -1;
    if (world::Hero != nullptr) world::Hero->Class = keptClass_;
    TearDownShopWindows();
  }
  static character::CNewUICharacterInfoWindow* Sheet() { return character::GetCharacterInfoWindow(); }
  // Presses the stat's plus button; the box it raised.
  CNewUITextInputMsgBox* PressStat(int stat) {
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
  static std::vector<std::string> ChatLines(const std::vector<ChatRequest>& sent) {
    std::vector<std::string> lines;
    for (const ChatRequest& r : sent)
      if (r.head == network::kChatRequestHead && r.data.size() > 10)
        lines.emplace_back(reinterpret_cast<const char*>(r.data.data() + 10));
    return lines;
  }

  test::FakeClockSource clock_{20000.0};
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
    arrival_ = client::GetClientTickCount() - c.age;
    EnterBattleRoyale(c.phase, 50);
    CNewUITextInputMsgBox* box = PressStat(0);
    ASSERT_NE(box, nullptr);
    box->Input()->SetText(c.typed);
    EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), kMsgBoxHandled) << "the box closes in every case";
    EXPECT_EQ(ChatLines(Sent()), c.chat);
    EXPECT_EQ(listed_.size(), c.listed ? 1u : 0u);
    for (int tick = 0; tick < network::kChatFloodRestart; ++tick) network::TickChatFloodCounter();
  }
  // The free points follow the event while its state is fresh, then the hero's again.
  arrival_ = client::GetClientTickCount() - 3000;
  EnterBattleRoyale(1, 30);
  EXPECT_EQ(character::GetAddPointsFree(), 30u);
  arrival_ = client::GetClientTickCount() - 9000;
  EXPECT_EQ(character::GetAddPointsFree(), 50u);
}

}  // namespace add_points_box_test
}  // namespace qx::ui::kittest
