// The master skill tree's HTML panel over a recording host: the model's
// values, an unchanged model sending no update, clicks queued by the host
// selecting a node and learning it, a right click swallowed over the panel,
// and a document that does not open handing the run to the classic window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "text/GlobalText.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreePanel.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::hud {
namespace {

// Takes the place of the HTML host. The calls that open, update, show or hook a document are
// logged in order in calls, while the public flags decide what the panel gets back, so a test can
// steer one answer at a time.
class RecordingPanelHost final : public IMasterPanelHost {
 public:
  bool IsActive() override { return true; }
  bool IsPanelEnabled(const std::string& panel) override { return panel == "MasterWin" && enabled; }
  bool IsDocumentVisible(const std::string&) override { return false; }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model, const Json::Value&) override {
    // Logged before the answer is given, so a refused open also leaves its entry in calls.
    calls.push_back("open " + document + " " + model);
    return opens;
  }
  void UpdateModel(const std::string& model, const Json::Value& data) override {
    calls.push_back("update " + model);
    last = data;
  }
  void ShowDocument(const std::string& document, bool show) override {
    calls.push_back(std::string(show ? "show " : "hide ") + document);
  }
  void SetClickHandler(const std::string&, const std::string& attribute, MasterPanelClickHandler h) override {
    calls.push_back("handler " + attribute);
    handler = h;
  }
  // The window covers x 100 to 500 and y 50 to 350. The learn button has a box only while
  // learnShown is set; for other ids the result is false and the four outputs stay as the caller
  // left them.
  bool GetElementBox(const std::string&, const std::string& id, float& x, float& y, float& w, float& h) override {
    if (id == "ms_learn" && learnShown) {
      x = 380, y = 310, w = 120, h = 30;
      return true;
    }
    if (id != "ms_window") return false;
    x = 100, y = 50, w = 400, h = 300;
    return true;
  }
  std::string GetHoverAttribute(const std::string&, const std::string& attribute) override {
    return attribute == "ms-tip" ? hoverTip : std::string();
  }
  // Hands the queued clicks to the handler from inside the call, in queue order. The handler
  // starts out null and is called on each pass, so a Draw that registers it has to come first.
  bool ProcessMouse(int, int, bool leftDown, bool leftUp, bool rightDown, bool, const std::vector<std::string>& attributes,
                    const std::string&) override {
    EXPECT_EQ(attributes, std::vector<std::string>{"ms-act"});
    buttons = std::string(leftDown ? "D" : "-") + (leftUp ? "U" : "-") + (rightDown ? "R" : "-");
    for (const std::string& value : clicks) handler("node", value, 0);
    handler("node", "close", 1);  // a right click queues nothing
    // Emptied so that a second input call in the same test does not replay the clicks.
    clicks.clear();
    return over;
  }
  // Counts the exact update entry, so the open call, which also names the model, is not included.
  int Updates() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "update MasterWinData")); }

  bool enabled = true;
  bool opens = true;
  bool learnShown = false;
  std::string hoverTip;
  bool over = false;
  std::vector<std::string> clicks;
  std::vector<std::string> calls;
  std::string buttons;  // the last ProcessMouse's left down, left up and right down
  Json::Value last;
  MasterPanelClickHandler handler = nullptr;
};

class MasterSkillPanelTest : public msgboxtest::MessageBoxFixture {
 protected:
  void SetUp() override {
    // The skill table, the node table, the tree, the panel and the hooks are globals shared by the
    // whole test program. What cannot be rebuilt is copied here and put back in TearDown.
    keptSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(650, assets::SKILL_ATTRIBUTE{});
    for (const auto& [skill, rank] : std::vector<std::pair<int, uint8_t>>{{301, 1}, {302, 1}, {305, 5}}) {
      uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes;
      // Copies five characters without a terminator; the zeroed entry from the assign above
      // supplies it. Byte 61 holds the skill's rank, which decides the node's row.
      std::string("Skill").copy(reinterpret_cast<char*>(b), 5);
      b[61] = rank;
    }
    MasterSkillTreeData().fill({});
    // The fields run: node id, class mask, tree, cost, maximum level, arrow kind, two required
    // skills, skill, base value. This is node 1 of tree 0, costing 1 point, with 20 levels and
    // skill 301.
    MasterSkillTreeData()[0] = {1, 4, 0, 1, 20, 3, 0, 0, 301, 1.0f};   // a kind-3 arrow down
    MasterSkillTreeData()[1] = {2, 4, 0, 2, 5, 0, 0, 0, 302, 1.0f};
    MasterSkillTreeData()[2] = {5, 4, 0, 1, 20, 0, 301, 0, 305, 1.0f};  // rank 5 under node 1
    GetMasterSkillTree() = MasterSkillTree{};
    // Picks the nodes whose mask is 4, so the tables above must be filled before this call.
    GetMasterSkillTree().SetClassTree(28);
    // A new panel drops the opened and failed states, which would otherwise carry over from an
    // earlier test.
    GetMasterSkillTreePanel() = MasterSkillTreePanel{};
    keptHooks_ = GetMasterSkillTreeHooks();
    // Level 3 with 4 free points, and experience 50 on a range from 0 to 200: 50 / 200 gives the
    // 25.00% the model test expects.
    GetMasterSkillTreeHooks().masterLevel = [] { return MasterLevelReading{3, 4, 50, 0, 200}; };
    text::SetGlobalText(1759, "Defesa: %d");
    SetMasterPanelHost(&host_);
    CreateManager();
  }
  void TearDown() override {
    // Detached first, because host_ is a member of the fixture and is destroyed soon after
    // TearDown.
    SetMasterPanelHost(nullptr);
    GetMasterSkillTreePanel() = MasterSkillTreePanel{};
    GetMasterSkillTreeHooks() = keptHooks_;
    GetMasterSkillTree() = MasterSkillTree{};
    MasterSkillTreeData().fill({});
    assets::SkillAttributeTable() = keptSkills_;
    text::ClearGlobalTexts();
    client::RightButtonPressed = 0;
    client::LeftButtonReleased = 0;
    GetKeyStateTable().fill(kKeyNone);
  }
  // One frame without a detail drawer. True means the HTML panel took the frame, false leaves it
  // to the classic window.
  static bool Draw() { return GetMasterSkillTreePanel().UpdateHtmlPanel(nullptr); }

  RecordingPanelHost host_;
  MasterSkillTreeHooks keptHooks_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
};

TEST_F(MasterSkillPanelTest, TheModelCarriesTheTreeAndTheLearnButtonsState) {
  // The model is built straight from the tree and the hooks; no document has been opened at this
  // point.
  const Json::Value model = GetMasterSkillTreePanel().BuildModel();
  EXPECT_EQ(model["Free"].asString(), "4");
  EXPECT_EQ(model["MLevel"].asString(), "3");
  EXPECT_EQ(model["ExpPct"].asString(), "25.00%");
  const Json::Value& tree = model["Trees"][0];
  EXPECT_EQ(tree["Name"].asString(), "Defesa");
  ASSERT_EQ(tree["Nodes"].size(), 3u);
  // Node 1 can be learned: it is in rank 1, requires no skill, and its cost of 1 is covered by the
  // 4 free points.
  EXPECT_EQ(tree["Nodes"][0]["C"].asString(), "nd can");
  EXPECT_EQ(tree["Nodes"][0]["A"].asString(), "sel:301");
  EXPECT_EQ(tree["Nodes"][1]["L"].asString(), "71.0dp");
  // Highest rank 5: 400 / 4 = 100 is capped at a step of 58.
  EXPECT_EQ(tree["Nodes"][2]["T"].asString(), "232.0dp");
  // Locked because node 5 requires skill 301, which has not been learned. Its top above is four
  // steps down from rank 1: 4 * 58 = 232.
  EXPECT_EQ(tree["Nodes"][2]["C"].asString(), "nd lock");
  // The kind-3 arrow: a body from 38.7 down to 58 + 2.9 - 10, then the head.
  ASSERT_EQ(tree["Arrows"].size(), 2u);
  EXPECT_EQ(tree["Arrows"][0]["R"].asString(), "0 20 14 88");
  // The body's height is the difference of the two ends: 58 + 2.9 - 10 = 50.9, less 38.7, leaves
  // 12.2.
  EXPECT_EQ(tree["Arrows"][0]["H"].asString(), "12.2dp");
  EXPECT_EQ(tree["Arrows"][1]["R"].asString(), "20 20 14 14");
  // With no node selected the button is off and the hint asks for a click on a skill.
  EXPECT_EQ(model["BtnOff"].asBool(), true);
  EXPECT_EQ(model["Hint"].asString(), "Clique numa skill");

  // Node 2 costs 2 of the 4 free points, so selecting it turns the button on with the cost in its
  // text.
  GetMasterSkillTree().SetSelectedSkill(302);
  EXPECT_EQ(GetMasterSkillTreePanel().BuildModel()["BtnText"].asString(), "Aprender  (2 pontos)");
  EXPECT_FALSE(GetMasterSkillTreePanel().BuildModel()["BtnOff"].asBool());
  // Level 5 is node 2's maximum, which changes both the hint and the node's class; the selection
  // mark stays beside it.
  GetMasterSkillTree().ApplyLearnedSkill(2, 5, 1.0f, 1.0f);
  const Json::Value done = GetMasterSkillTreePanel().BuildModel();
  EXPECT_EQ(done["Hint"].asString(), "Skill no nível máximo");
  EXPECT_EQ(done["Trees"][0]["Nodes"][1]["C"].asString(), "nd max sel");
}

TEST_F(MasterSkillPanelTest, AnUnchangedModelSendsNoUpdateAndALevelChangeSendsOne) {
  ASSERT_TRUE(Draw());
  // The whole first frame in order: the document is opened with its model, filled, shown, and then
  // given the click handler.
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"open MasterWin MasterWinData", "update MasterWinData",
                                                   "show MasterWin", "handler ms-act"}));
  // The first frame measured the panel box, which moves the model's top once.
  ASSERT_TRUE(Draw());
  EXPECT_EQ(host_.Updates(), 2);
  ASSERT_TRUE(Draw());
  ASSERT_TRUE(Draw());
  EXPECT_EQ(host_.Updates(), 2) << "an unchanged model is not sent again";
  // A learn result changes the node's level in the model. Two frames follow, to show that the
  // change is sent once and not with each frame after it.
  GetMasterSkillTree().ApplyLearnedSkill(1, 1, 1.0f, 2.0f);
  ASSERT_TRUE(Draw());
  ASSERT_TRUE(Draw());
  EXPECT_EQ(host_.Updates(), 3);
  EXPECT_EQ(host_.last["Trees"][0]["Nodes"][0]["Lv"].asString(), "1");
  EXPECT_EQ(GetMasterSkillTreePanel().Rect().w, 400.0f) << "the panel box measured (scale 1)";
}

TEST_F(MasterSkillPanelTest, ASelectThenLearnClickRaisesTheConfirmation) {
  ASSERT_TRUE(Draw());
  // Both clicks arrive in one input call, so the selection has to be in place before the learn
  // click is handled; learn acts on the selected node.
  host_.clicks = {"sel:302", "learn"};
  bool used = false;
  // False tells the caller that the mouse was consumed, and used reports that a click was acted
  // on.
  EXPECT_FALSE(GetMasterSkillTreePanel().HandleHtmlPanelInput(used));
  EXPECT_TRUE(used);
  EXPECT_EQ(GetMasterSkillTree().SelectedSkill(), 302);
  EXPECT_EQ(GetMasterSkillTree().GetPendingSkill(), 302u) << "TryLearn took the node";
  EXPECT_NE(Manager().GetTopBox(), nullptr);

  // Outside the panel the mouse passes on; over it a right click is swallowed.
  client::PointerX = 10;
  client::PointerY = 10;
  // The point 10, 10 lies left of and above the measured box, which starts at 100, 50.
  EXPECT_TRUE(GetMasterSkillTreePanel().HandleHtmlPanelInput(used));
  client::PointerX = 200;
  client::PointerY = 100;
  client::RightButtonPressed = 1;
  // Entry 2 is the right button. The document's press comes from this table, while the flag set
  // above is the one the panel has to clear.
  GetKeyStateTable()[2] = kKeyPress;
  // The host's over is still false, so the mouse is not held back on the host's word: 200, 100
  // lies within the box measured by the first Draw.
  EXPECT_FALSE(GetMasterSkillTreePanel().HandleHtmlPanelInput(used));
  EXPECT_EQ(client::RightButtonPressed, 0);
  EXPECT_EQ(host_.buttons, "--R");
}

// The document hears each press and release once: the legacy released flag
// stays up while the button is, and fed every frame it would click again.
TEST_F(MasterSkillPanelTest, TheDocumentGetsTheButtonsEdgesOfTheFrame) {
  ASSERT_TRUE(Draw());
  struct Case {
    uint8_t left;
    const char* buttons;
  };
  // Press and release each show up as one letter; idle and held give none.
  for (const Case& c : {Case{kKeyPress, "D--"}, Case{kKeyRelease, "-U-"}, Case{kKeyNone, "---"}, Case{kKeyRepeat, "---"}}) {
    GetKeyStateTable()[kKeyLeftButton] = c.left;
    // Raised in all four cases, so a panel that passed this flag on would report U each time
    // instead of just for the release.
    client::LeftButtonReleased = 1;
    bool used = false;
    GetMasterSkillTreePanel().HandleHtmlPanelInput(used);
    EXPECT_EQ(host_.buttons, c.buttons) << int(c.left);
  }
}

// A node's detail is asked for beside the pointer and told to leave the
// learn button free while the document shows it.
TEST_F(MasterSkillPanelTest, TheHoveredNodesDetailIsToldToLeaveTheLearnButtonFree) {
  std::vector<std::string> asked;
  // Writes each request as one line of text, so the anchor and the rectangle to keep clear can be
  // compared together.
  const MasterDetailDrawer detail = [&asked](const MasterSkillTreeRecord& node, const MasterDetailAnchor& a) {
    char line[128];
    std::snprintf(line, sizeof line, "%u at %g|%g,%g clear %g,%g %gx%g", node.Skill, a.rightX, a.leftX, a.topY,
                  a.keepClear.x, a.keepClear.y, a.keepClear.w, a.keepClear.h);
    asked.push_back(line);
  };
  client::PointerX = 300;
  client::PointerY = 200;
  // The pointer at 300, 200 gives a right-hand anchor 18 past it, x 318, a left-hand one at x 64,
  // and a top 40 above it, y 160.
  host_.hoverTip = "sel:302";
  ASSERT_TRUE(GetMasterSkillTreePanel().UpdateHtmlPanel(detail));
  // While the button has no box the rectangle to keep clear is all zeros; from here on it is the
  // button's 120x30 at 380, 310.
  host_.learnShown = true;
  ASSERT_TRUE(GetMasterSkillTreePanel().UpdateHtmlPanel(detail));
  host_.hoverTip = "sel:999";  // no node of the class
  ASSERT_TRUE(GetMasterSkillTreePanel().UpdateHtmlPanel(detail));
  // Three frames, two requests: the unknown skill 999 asks for no detail, though the panel still
  // draws.
  EXPECT_EQ(asked, (std::vector<std::string>{"302 at 318|64,160 clear 0,0 0x0", "302 at 318|64,160 clear 380,310 120x30"}));
}

TEST_F(MasterSkillPanelTest, ADocumentThatDoesNotOpenLeavesTheRunToTheClassicWindow) {
  host_.opens = false;
  EXPECT_FALSE(Draw());
  EXPECT_TRUE(GetMasterSkillTreePanel().Failed());
  // The host would now accept the document, so the next false can come only from the failure the
  // panel remembers.
  host_.opens = true;
  EXPECT_FALSE(Draw()) << "the failure holds for the run";
  // Starts true so that the false checked below proves the call writes it.
  bool used = true;
  EXPECT_TRUE(GetMasterSkillTreePanel().HandleHtmlPanelInput(used));
  EXPECT_FALSE(used);
  EXPECT_EQ(host_.Updates(), 0);

  // A new panel forgets the failure; without this the next false would say nothing about the
  // setting.
  GetMasterSkillTreePanel() = MasterSkillTreePanel{};
  host_.enabled = false;
  EXPECT_FALSE(Draw()) << "with the panel setting off the classic window draws";
  EXPECT_FALSE(GetMasterSkillTreePanel().Opened());
}

}  // namespace
}  // namespace qx::ui::hud
