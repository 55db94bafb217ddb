// The per-frame HTML panel pass: its hooks in their fixed order in each
// scene, its switch, its count, and the skill-icon source it installs.
#include "html/HtmlPanelPass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneId.h"
#include "html/RmlCustomElements.h"
#include "html/RmlSettings.h"
#include "html/rml/RmlElement.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/IniWriter.h"

namespace qxrml {
namespace html_panel_pass_test {

// Writes down every hook as it is called, with what it was told.
class RecordingHooks final : public IHtmlPanelHooks {
 public:
  // Spells both arguments into the result, so 7 with a true flag gives "gltex:7:ignore" and a
  // swapped or lost argument shows in the comparison. It adds nothing to the call list, since
  // icons ask for it on their own and not as a step of the pass.
  std::string GetSkillIconSource(int slot, bool flag) override {
    return "gltex:" + std::to_string(slot) + (flag ? ":ignore" : ":keep");
  }
  void UpdateAutoStatusDocument() override { calls.push_back("AutoStatus"); }
  // The flag is part of the recorded text, so a pass that calls the hook in the right place with
  // the wrong scene still fails the order check.
  void UpdateHealthBarPanel(bool mainScene) override {
    calls.push_back(mainScene ? "HealthBar in the main scene" : "HealthBar elsewhere");
  }
  void UpdateAdminToolDocument() override { calls.push_back("AdminTool"); }
  void UpdateQuestNpcDialogPanel() override { calls.push_back("QuestNpcDialog"); }
  void UpdateMessageBoxPanel() override { calls.push_back("MessageBox"); }
  void UpdateEscMenuPanel() override { calls.push_back("EscMenu"); }
  void UpdateSolsticeMenuPanel() override { calls.push_back("SolsticeMenu"); }
  void UpdateReconnectPanel() override { calls.push_back("Reconnect"); }
  void UpdateSkillPanelDocument() override { calls.push_back("SkillPanel"); }
  void HideStaleQuestTracker() override { calls.push_back("QuestTracker"); }
  void ReleaseSettingsDocumentIfStale() override { calls.push_back("Settings"); }
  void UpdateChatPanels() override { calls.push_back("Chat"); }
  void CloseStaleItemTooltipDocument() override { calls.push_back("ItemTooltip"); }
  void UpdateCommunityPanel() override { calls.push_back("Community"); }
  void UpdateDailyStreakPanel() override { calls.push_back("DailyStreak"); }
  // Recorded as "CharInfo", which does not follow from the method's name; PassOrder uses the same
  // word.
  void ResetHtmlPanelsOnReload() override { calls.push_back("CharInfo"); }
  void HideSkillDetailIfStale() override { calls.push_back("SkillDetail"); }
  void UpdateMonsterDieNoticePanel() override { calls.push_back("MonsterDieNotice"); }
  void UpdateSkillTooltipPanel() override { calls.push_back("SkillTooltip"); }
  void UpdateServerSelectDocument(bool active) override {
    calls.push_back(active ? "ServerSelect active" : "ServerSelect inactive");
  }
  void UpdateCharSelectDocument(bool active) override {
    calls.push_back(active ? "CharSelect active" : "CharSelect inactive");
  }
  // Answers from the field without recording the question. The pass asks it to decide whether
  // UpdateMiniMapPanels runs, so the "MiniMap" entry appears only when the case sets miniMap.
  bool MiniMapExists() override { return miniMap; }
  void UpdateMiniMapPanels() override { calls.push_back("MiniMap"); }

  bool miniMap = false;
  std::vector<std::string> calls;
};

class HtmlPanelPassTest : public ::testing::Test {
 protected:
  HtmlPanelPassTest() : savedScene_(qx::client::CurrentSceneId) {
    SetHtmlPanelHooks(&hooks_);
    // The resolver is process-wide and a pass installs its own only when none is set, so each test
    // must start with an empty one.
    SetSkillIconResolver({});
  }
  ~HtmlPanelPassTest() override {
    // The hooks are a member of this fixture, so their pointer is withdrawn before the member is
    // destroyed.
    SetHtmlPanelHooks(nullptr);
    SetSkillIconResolver({});
    ForgetPanelSwitches();
    qx::client::CurrentSceneId = savedScene_;
  }
  // Writes the switch to the config file in the temporary game folder, then drops the remembered
  // value. Without that last step, a second call in the same test could still act on the switch
  // read earlier.
  void HtmlUi(bool on) {
    qx::test::IniWriter config;
    config.Section("RMLUI").Key("Enable", on ? 1 : 0);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    ForgetPanelSwitches();
  }
  // The source a skill-icon element with these attributes shows.
  static std::string IconSource(const char* skill, const char* ignore) {
    // Attributes arrive as text, as they would from a document: skill "7" is read as slot 7, and
    // ignore-req "1" as true, "0" as false.
    qx::rml::Element element("skill-icon");
    element.SetAttribute("skill", skill);
    element.SetAttribute("ignore-req", ignore);
    return detail::SkillIconSource(element);
  }

  qx::test::TempGameFolder folder_;
  RecordingHooks hooks_;

 private:
  int savedScene_;
};

// What every pass runs, with the health bars' and the mini map's entries
// filled in by the case.
std::vector<std::string> PassOrder(const char* healthBar, bool miniMap) {
  // The two select screens are expected as inactive in every case, the login and character scenes
  // included. The second entry is a placeholder that the next statement replaces with the text for
  // the scene.
  std::vector<std::string> order = {"AutoStatus",  "HealthBar",   "AdminTool",  "QuestNpcDialog",
                                    "MessageBox",  "EscMenu",     "SolsticeMenu", "Reconnect", "SkillPanel",
                                    "QuestTracker", "Settings",    "Chat",        "ItemTooltip", "Community",
                                    "DailyStreak", "CharInfo",    "SkillDetail", "MonsterDieNotice", "SkillTooltip",
                                    "ServerSelect inactive", "CharSelect inactive"};
  order[1] = healthBar;
  // The mini map comes after everything else, so its absence shortens the list without moving
  // another entry.
  if (miniMap) order.push_back("MiniMap");
  return order;
}

TEST_F(HtmlPanelPassTest, EveryPassRunsTheHooksInTheirFixedOrderAndIsCountedAfterThem) {
  struct Case {
    const char* name;
    int scene;
    bool miniMap;
    const char* healthBar;
  };
  const Case cases[] = {
      {"main game scene with the mini map", qx::client::kSceneMainGame, true, "HealthBar in the main scene"},
      {"main game scene before the mini map exists", qx::client::kSceneMainGame, false,
       "HealthBar in the main scene"},
      {"character scene: the bars are told it is not the main scene", qx::client::kSceneCharacterSelect, false,
       "HealthBar elsewhere"},
      {"login scene", qx::client::kSceneLogin, false, "HealthBar elsewhere"},
  };
  HtmlUi(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qx::client::CurrentSceneId = c.scene;
    hooks_.miniMap = c.miniMap;
    // The hooks object serves all the cases, so the calls of the case before are dropped first.
    hooks_.calls.clear();
    // The count is kept for the whole process and other tests add to it, so only the difference
    // across one pass means anything.
    const uint32_t before = GetUiReloadCount();
    UpdateHtmlPanels();
    EXPECT_EQ(hooks_.calls, PassOrder(c.healthBar, c.miniMap));
    EXPECT_EQ(GetUiReloadCount(), before + 1);
  }
}

// A hook that reads the count sees the pass not yet counted.
TEST_F(HtmlPanelPassTest, TheHooksSeeTheCountOfThePassBefore) {
  // Reads the count in the first hook of the pass and again in the mini map's, the last one. Both
  // must equal the value from before the pass, which shows that it is raised after the hooks and
  // not somewhere between them.
  class CountReadingHooks final : public IHtmlPanelHooks {
   public:
    std::string GetSkillIconSource(int, bool) override { return ""; }
    void UpdateAutoStatusDocument() override { first = GetUiReloadCount(); }
    void UpdateHealthBarPanel(bool) override {}
    void UpdateAdminToolDocument() override {}
    void UpdateQuestNpcDialogPanel() override {}
    void UpdateMessageBoxPanel() override {}
    void UpdateEscMenuPanel() override {}
    void UpdateSolsticeMenuPanel() override {}
    void UpdateReconnectPanel() override {}
    void UpdateSkillPanelDocument() override {}
    void HideStaleQuestTracker() override {}
    void ReleaseSettingsDocumentIfStale() override {}
    void UpdateChatPanels() override {}
    void CloseStaleItemTooltipDocument() override {}
    void UpdateCommunityPanel() override {}
    void UpdateDailyStreakPanel() override {}
    void ResetHtmlPanelsOnReload() override {}
    void HideSkillDetailIfStale() override {}
    void UpdateMonsterDieNoticePanel() override {}
    void UpdateSkillTooltipPanel() override {}
    void UpdateServerSelectDocument(bool) override {}
    void UpdateCharSelectDocument(bool) override {}
    // Has to be true, or the last hook would not run and the second reading would stay at its
    // initial 0.
    bool MiniMapExists() override { return true; }
    void UpdateMiniMapPanels() override { last = GetUiReloadCount(); }
    uint32_t first = 0, last = 0;
  } reader;
  HtmlUi(true);
  SetHtmlPanelHooks(&reader);
  const uint32_t before = GetUiReloadCount();
  UpdateHtmlPanels();
  EXPECT_EQ(reader.first, before);
  EXPECT_EQ(reader.last, before);
  EXPECT_EQ(GetUiReloadCount(), before + 1);
}

TEST_F(HtmlPanelPassTest, WithTheHtmlUiOffNothingRunsAndNothingIsCounted) {
  HtmlUi(false);
  // The main scene with a mini map is the case in which the most hooks run, so an empty call list
  // can only come from the switch.
  qx::client::CurrentSceneId = qx::client::kSceneMainGame;
  hooks_.miniMap = true;
  const uint32_t before = GetUiReloadCount();
  for (int frame = 0; frame < 3; ++frame) UpdateHtmlPanels();
  EXPECT_TRUE(hooks_.calls.empty());
  EXPECT_EQ(GetUiReloadCount(), before);
  EXPECT_FALSE(HasSkillIconResolver()) << "no skill-icon source is installed either";
}

TEST_F(HtmlPanelPassTest, TheFirstPassInstallsTheHooksSkillIconSourceForTheRun) {
  HtmlUi(true);
  EXPECT_EQ(IconSource("7", "1"), "") << "no source before the first pass";
  UpdateHtmlPanels();
  EXPECT_EQ(IconSource("7", "1"), "gltex:7:ignore") << "the slot and the flag reach the hooks";
  EXPECT_EQ(IconSource("149", "0"), "gltex:149:keep");
  // The source asks the hooks registered when an element draws.
  SetHtmlPanelHooks(nullptr);
  // The installed source is still there, but with no hooks registered it has nobody to ask and
  // returns an empty text.
  EXPECT_EQ(IconSource("7", "1"), "");
  SetHtmlPanelHooks(&hooks_);
  // Installed once: a later pass does not replace the source the host holds.
  SetSkillIconResolver([](int, bool) { return std::string("own"); });
  // If the pass installed its source again, the next line would read "gltex:7:ignore" in place of
  // "own".
  UpdateHtmlPanels();
  EXPECT_EQ(IconSource("7", "1"), "own");
}

}  // namespace html_panel_pass_test
}  // namespace qxrml
