/*
 * Drives the quick command menu through made-up mouse and key states and checks which player
 * requests it sends and when it closes. A test opens the menu with a name and a character slot,
 * then calls Update, UpdateMouseEvent or UpdateKeyEvent directly, with nothing drawn. The requests
 * end up as text lines in a recorder set as the global receiver. That receiver, the hero, the
 * attributes, the button globals and the key table are all shared state, so SetUp and TearDown
 * replace and restore them around each test.
 */
#include "ui/quickcommand/QuickCommandWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "tests/support/PlacedPlayer.h"
#include "tests/support/FakePlatform.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/PlayerCommands.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {
namespace {

// The empty overrides leave no trace in sent, so an empty list says nothing about those requests;
// a test for one of them must make it record first.
class RecordingRequests final : public overhead::IPlayerCommandRequests {
 public:
  void Trade(int key) override { sent.push_back("trade " + std::to_string(key)); }
  void ViewPersonalShop(int key, const std::string& name) override {
    sent.push_back("shop " + std::to_string(key) + " " + name);
  }
  void PartyInvite(int key) override { sent.push_back("party " + std::to_string(key)); }
  void GuildJoin(int) override {}
  void GuildRelation(int, int, int) override {}
  void Action(int, int) override {}
  void FriendAdd(const std::string&) override {}
  void DuelStart(int key, const std::string& name) override {
    sent.push_back("duel " + std::to_string(key) + " " + name);
  }
  void DuelEnd() override {}
  std::vector<std::string> sent;
};

class QuickCommandWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    overhead::SetPlayerCommandRequests(&requests);
    // Saved before it is replaced, as TearDown puts the old pointer back and attr goes away with
    // the test.
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    attr.level = 100;
    savedHero_ = world::Hero;
    hero_ = qx::test::PlacePlayer(180, "Hero", 1000);
    world::Hero = hero_;
    // 100 units from the hero, well within the 300 at which the menu stays open.
    target_ = qx::test::PlacePlayer(181, "Target", 1100);
    ASSERT_TRUE(menu.Create(&manager));
  }
  void TearDown() override {
    overhead::SetPlayerCommandRequests(nullptr);
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
    // The records belong to the global character list, so the two slots used here are cleared for
    // the next test.
    for (int i : {180, 181}) world::GetCharacter(i)->Initialize();
    client::ResetInput();
    GetKeyStateTable().fill(kKeyNone);
  }
  // Mouse at the UI point in a frame with the left button's state (none,
  // press, repeat or release), in the key table and the button globals.
  static void Mouse(int x, int y, uint8_t left) {
    client::PointerX = client::PointerPixelX = static_cast<float>(x);
    client::PointerY = client::PointerPixelY = static_cast<float>(y);
    GetKeyStateTable()[kKeyLeftButton] = left;
    // The two globals mark the frame of the change alone: a repeat state leaves both at 0, like no
    // button at all.
    client::LeftButtonPressed = left == kKeyPress ? 1 : 0;
    client::LeftButtonReleased = left == kKeyRelease ? 1 : 0;
  }
  // The press frame at (x, y), then the release frame at (rx, ry): the
  // menu's step in each, its result in the release frame.
  bool Click(int x, int y, int rx, int ry) {
    // Press and release need a step each, because the menu acts on the release and compares it
    // with where the press began. The press frame's result is not looked at.
    Mouse(x, y, kKeyPress);
    menu.UpdateMouseEvent();
    Mouse(rx, ry, kKeyRelease);
    const bool result = menu.UpdateMouseEvent();
    // Lets go of the button without another menu step, so the menu sees exactly two frames per
    // click.
    Mouse(rx, ry, kKeyNone);
    return result;
  }

  test::FakePlatformApp app{test::AppSlot::kRegister};
  RecordingRequests requests;
  assets::CharacterAttribute attr;
  CNewUIObjManager manager;
  CNewUIQuickCommandWindow menu;
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* target_ = nullptr;

 private:
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(QuickCommandWindowTest, TheMenuClosesWhenItsPlayerLeavesOrChanges) {
  struct Case {
    const char* name;
    float targetX;
    const char* newName;
    int kind;
    bool open;
  };
  // The hero stands at 1000, so 1300 is exactly 300 away and still allowed, and 1301 is the first
  // whole unit beyond.
  const std::vector<Case> cases = {
      {"300 units away stays", 1300, nullptr, 1, true},
      {"301 units away closes", 1301, nullptr, 1, false},
      {"another character in the slot", 1100, "Other", 1, false},
      {"a monster in the slot", 1100, nullptr, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Placed anew for each row, so the name or kind set by the row before does not carry over.
    target_ = qx::test::PlacePlayer(181, "Target", c.targetX);
    target_->Object.Kind = static_cast<uint8_t>(c.kind);
    // Copies at most one byte less than the array holds and so leaves the last byte, the
    // terminator, alone.
    if (c.newName != nullptr) std::strncpy(target_->Name, c.newName, sizeof target_->Name - 1);
    // The slot may already hold another name or kind at this point. The menu keeps the name it was
    // opened with, and Update finds the difference.
    menu.Open("Target", 181, 100, 100);
    menu.Update();
    EXPECT_EQ(menu.IsVisible(), c.open);
    EXPECT_EQ(menu.TargetIndex(), c.open ? 181 : -1);
  }
}

TEST_F(QuickCommandWindowTest, RowsRunTheirCommandsAndAClickOutsideCloses) {
  struct Case {
    const char* name;
    int mouseY;  // relative to the menu's top
    std::vector<std::string> sent;
  };
  // The rows tested start 38, 78 and 118 below the menu's top, and 5 more lands inside each: with
  // the top at 100, trade is clicked at y 143.
  const std::vector<Case> cases = {
      {"trade", 38 + 5, {"trade 181"}},
      {"party", 38 + 40 + 5, {"party 181"}},
      {"duel", 38 + 80 + 5, {"duel 181 Target"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    requests.sent.clear();
    menu.Open("Target", 181, 100, 100);
    // False means that the menu has used the click and nothing behind it should get it.
    EXPECT_FALSE(Click(150, 100 + c.mouseY, 150, 100 + c.mouseY));
    EXPECT_EQ(requests.sent, c.sent);
    EXPECT_FALSE(menu.IsVisible());
  }
  // Between two rows the last highlighted one runs.
  requests.sent.clear();
  menu.Open("Target", 181, 100, 100);
  // A frame with no button lights up the trade row. The click that follows, at y 157, hits no row
  // and so leaves that highlight in place.
  Mouse(150, 100 + 38 + 5, kKeyNone);
  menu.UpdateMouseEvent();
  Click(150, 100 + 38 + 19, 150, 100 + 38 + 19);  // the gap under the first row
  EXPECT_EQ(requests.sent, std::vector<std::string>{"trade 181"});
  // A press begun outside and released over a row, or begun on a row and
  // released on another, runs nothing and keeps the menu.
  requests.sent.clear();
  menu.Open("Target", 181, 100, 100);
  Click(400, 400, 150, 100 + 38 + 5);
  EXPECT_TRUE(requests.sent.empty());
  // Opened again so that this click starts from a new menu, whatever the one before did to it.
  menu.Open("Target", 181, 100, 100);
  Click(150, 100 + 38 + 5, 150, 100 + 38 + 40 + 5);
  EXPECT_TRUE(requests.sent.empty());
  EXPECT_TRUE(menu.IsVisible());
  // Outside, a release closes without a request.
  requests.sent.clear();
  menu.Open("Target", 181, 100, 100);
  EXPECT_FALSE(Click(400, 400, 400, 400));
  EXPECT_TRUE(requests.sent.empty());
  EXPECT_FALSE(menu.IsVisible());
}

TEST_F(QuickCommandWindowTest, EscapeClosesOnlyAnOpenMenu) {
  // The press stays in the table for both calls below, so the different results come from the menu
  // being closed or open.
  GetKeyStateTable()[27] = kKeyPress;
  EXPECT_TRUE(menu.UpdateKeyEvent()) << "a closed menu passes Escape on";
  menu.Open("Target", 181, 100, 100);
  EXPECT_FALSE(menu.UpdateKeyEvent());
  EXPECT_FALSE(menu.IsVisible());
}

}  // namespace
}  // namespace qx::ui
