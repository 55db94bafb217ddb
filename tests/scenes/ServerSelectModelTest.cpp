// The "ServerSelectData" model: ping states, room states with their loads
// and texts, the recommended mark, the hidden password as one bullet per
// character, and the comparison key that holds the password's length and
// hash but never its text.
#include "scenes/login/ServerSelectModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/PanelDocuments.h"
#include "scenes/login/ServerListManager.h"

namespace qx::scenes {
namespace {

class ServerSelectModelTest : public ::testing::Test {
 protected:
  ServerSelectModelTest() {
    group_.name = "Aurora";
    group_.sortKey = 3;
    in_.language = 1;
    in_.visible = true;
    in_.groups = {&group_};
    in_.groupIndex = 0;
  }
  CServerInfo& AddRoom(int code, int load, uint8_t type = 0) {
    auto room = std::make_unique<CServerInfo>();
    room->code = code;
    room->load = load;
    room->type = type;
    room->displayName = "Room" + std::to_string(code);
    rooms_.push_back(std::move(room));
    in_.rooms.push_back({&group_, rooms_.back().get()});
    return *rooms_.back();
  }
  const qxrml::Data& Room(const ServerSelectModel& model, size_t i) {
    return model.data.object.at("Rooms").array.at(i);
  }

  CServerGroup group_;
  std::vector<std::unique_ptr<CServerInfo>> rooms_;
  ServerSelectInputs in_;
};

TEST_F(ServerSelectModelTest, PingTextAndStateFollowTheRoundTrip) {
  struct Case {
    int ping;
    const char* text;
    int state;
  };
  for (const Case& c : {Case{-1, "...", 0}, Case{79, "79", 0}, Case{80, "80", 1}, Case{149, "149", 1},
                        Case{150, "150", 2}}) {
    in_.pingMs = c.ping;
    const ServerSelectModel model = BuildServerSelectData(in_);
    EXPECT_EQ(model.data.object.at("PingText").string, c.text) << c.ping;
    EXPECT_EQ(model.data.object.at("PingState").intValue, c.state) << c.ping;
  }
}

TEST_F(ServerSelectModelTest, RoomsCarryTheirStateLoadAndTexts) {
  struct Case {
    int load;
    int state;
    const char* shownLoad;
    const char* status;
    const char* pop;
  };
  const Case cases[] = {{40, 0, "40%", "Online", "Load 40%"},
                        {110, 1, "100%", "Full", "Load 100%"},
                        {135, 2, "0%", "Maintenance", "Closed"},
                        {-5, 0, "0%", "Online", "Load 0%"}};
  for (const Case& c : cases) AddRoom(static_cast<int>(rooms_.size()), c.load);
  in_.selectedIndex = 2;
  const ServerSelectModel model = BuildServerSelectData(in_);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Room(model, i).object.at("State").intValue, cases[i].state) << cases[i].load;
    EXPECT_EQ(Room(model, i).object.at("Load").string, cases[i].shownLoad) << cases[i].load;
    EXPECT_EQ(Room(model, i).object.at("StatusText").string, cases[i].status) << cases[i].load;
    EXPECT_EQ(Room(model, i).object.at("PopText").string, cases[i].pop) << cases[i].load;
  }
  EXPECT_EQ(model.data.object.at("NoteState").intValue, 2) << "the selected room is closed";
  EXPECT_EQ(model.data.object.at("NoteText").string, "Room unavailable");
  EXPECT_TRUE(Room(model, 2).object.at("Selected").boolValue);
  EXPECT_EQ(Room(model, 1).object.at("Key").string, "1");
  EXPECT_EQ(model.data.object.at("Groups").array.at(0).object.at("Key").string, "grp:0");
}

TEST_F(ServerSelectModelTest, MetaTextsByTypeAndTheRecommendedMarkNeedsTwoRooms) {
  AddRoom(1, 20, 1);
  in_.recommendedIndex = 0;
  EXPECT_FALSE(Room(BuildServerSelectData(in_), 0).object.at("Recommended").boolValue) << "a single room";
  AddRoom(2, 50, 2);
  AddRoom(3, 50, 3);
  AddRoom(4, 50, 7);
  const ServerSelectModel model = BuildServerSelectData(in_);
  EXPECT_TRUE(Room(model, 0).object.at("Recommended").boolValue);
  EXPECT_EQ(Room(model, 0).object.at("Meta").string, "No PvP");
  EXPECT_EQ(Room(model, 1).object.at("Meta").string, "Gold PvP");
  EXPECT_EQ(Room(model, 2).object.at("Meta").string, "Gold");
  EXPECT_EQ(Room(model, 3).object.at("Meta").string, "Player versus player");
  in_.language = 2;
  EXPECT_EQ(Room(BuildServerSelectData(in_), 0).object.at("Meta").string, "Sin PvP");
  in_.language = 0;
  EXPECT_EQ(BuildServerSelectData(in_).data.object.at("Title").string, "Escolha seu servidor");
}

TEST_F(ServerSelectModelTest, TheHiddenPasswordIsOneBulletPerCharacterAndTheKeyNeverHoldsIt) {
  in_.visible = false;
  in_.loginOpen = true;
  in_.account = "hero";
  in_.password = "Sw0rdfi5";
  const ServerSelectModel hidden = BuildServerSelectData(in_);
  const std::string bullets8 = PasswordBullets("12345678");
  EXPECT_EQ(bullets8.size(), 24u);
  EXPECT_EQ(hidden.data.object.at("PassText").string, bullets8);
  EXPECT_TRUE(hidden.data.object.at("LoginView").boolValue);
  EXPECT_EQ(hidden.signature.find("Sw0rdfi5"), std::string::npos);
  EXPECT_NE(hidden.signature.find("|8|" + std::to_string(Fnv1a32(bullets8)) + "|"), std::string::npos)
      << hidden.signature;

  in_.password = "\xC3\xA7\xC3\xA9u";  // three characters in five bytes
  EXPECT_EQ(BuildServerSelectData(in_).data.object.at("PassText").string, PasswordBullets("abc"))
      << "a character of two bytes shows one bullet";

  in_.password = "Sw0rdfi5";
  in_.showPassword = true;
  const ServerSelectModel shown = BuildServerSelectData(in_);
  EXPECT_EQ(shown.data.object.at("PassText").string, "Sw0rdfi5");
  EXPECT_EQ(shown.signature.find("Sw0rdfi5"), std::string::npos) << "shown or not, the key keeps only the hash";
  EXPECT_NE(shown.signature, hidden.signature);

  in_.loginOpen = false;
  const ServerSelectModel closed = BuildServerSelectData(in_);
  EXPECT_EQ(closed.data.object.at("PassText").string, "");
  EXPECT_EQ(closed.data.object.at("UserText").string, "");
}

TEST_F(ServerSelectModelTest, TheKeyChangesWithTheCaretAndTheSelectionOnly) {
  AddRoom(5, 30);
  AddRoom(6, 60);
  in_.selectedIndex = 0;
  const std::string base = BuildServerSelectData(in_).signature;
  EXPECT_EQ(BuildServerSelectData(in_).signature, base) << "the same state gives the same key";
  in_.caretOn = true;
  EXPECT_NE(BuildServerSelectData(in_).signature, base);
  in_.caretOn = false;
  in_.selectedIndex = 1;
  EXPECT_NE(BuildServerSelectData(in_).signature, base);
  EXPECT_EQ(base.rfind("...|G3*,5:30*,6:60,Slrc|L0", 0), 0u) << base;
}

// The caret blinks only in a focused box of the open login window: there the
// model's key changes from one phase to the next, so the blink is drawn;
// without a focused box (the list alone) the key stands through the phases.
TEST_F(ServerSelectModelTest, TheCaretBlinksOnlyInAFocusedBoxOfTheOpenLogin) {
  AddRoom(5, 30);
  struct Case {
    const char* shape;
    bool loginOpen;
    int focusedBox;
    bool blinks;
  };
  const Case cases[] = {
      {"the list alone", false, -1, false},
      {"the login open, no box focused", true, -1, false},
      {"the account box focused", true, 0, true},
      {"the password box focused", true, 1, true},
  };
  constexpr uint32_t kPhase = 530;
  for (const Case& c : cases) {
    in_.loginOpen = c.loginOpen;
    in_.focusedBox = c.focusedBox;
    in_.caretOn = ServerSelectCaretOn(in_, 0, kPhase);
    const std::string first = BuildServerSelectData(in_).signature;
    const bool firstOn = in_.caretOn;
    in_.caretOn = ServerSelectCaretOn(in_, kPhase, kPhase);
    const ServerSelectModel second = BuildServerSelectData(in_);
    EXPECT_EQ(first != second.signature, c.blinks) << c.shape;
    EXPECT_EQ(firstOn != in_.caretOn, c.blinks) << c.shape;
    EXPECT_EQ(second.data.object.at("CaretOn").AsBool(), in_.caretOn) << c.shape;
    in_.caretOn = ServerSelectCaretOn(in_, 2 * kPhase + 1, kPhase);
    EXPECT_EQ(in_.caretOn, firstOn) << c.shape << ": the third phase is the first again";
  }
}

}  // namespace
}  // namespace qx::scenes
