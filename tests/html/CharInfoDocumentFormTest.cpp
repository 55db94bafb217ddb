// The character sheet's HTML form against a recording set of host calls,
// from captured texts of the stat pass: the detail lines given their fuller
// texts (the attack-speed line against the class's expected speed), the
// stat boxes' names, values, colours and lines, the header values, a push
// only when something shown changed, and the classic sheet whenever a panel
// is off or the document does not open.
#include "html/CharInfoDocumentForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/RecordingPanelDocuments.h"
#include "text/GlobalText.h"

namespace qxrml {
namespace char_info_document_form_test {

using qx::ui::character::CapturedStatText;
using qx::ui::character::CharInfoAttackSpeedText;
using qx::ui::character::CharInfoHeader;
using qx::ui::character::ReplaceCharInfoDetailTexts;

// The detail lines take their words from the main text table: each test
// starts from an empty one and gives the process its table back.
class CharInfoDetailTexts : public ::testing::Test {
 protected:
  void SetUp() override { qx::text::MainTextTable().Clear(); }
  void TearDown() override { qx::text::MainTextTable() = saved_; }

 private:
  qx::text::NumberedTextTable saved_ = qx::text::MainTextTable();
};

TEST_F(CharInfoDetailTexts, TheAttackSpeedLineAgainstTheClassSpeed) {
  qx::assets::CharacterAttribute a;
  a.dexterity = 650;
  a.add_dexterity = 50;
  a.attack_speed = 20;
  EXPECT_EQ(CharInfoAttackSpeedText(a, 1), "Attack Speed: 17 / 284 + (3) ~ Total: 20");
  a.attack_speed = 10;
  EXPECT_EQ(CharInfoAttackSpeedText(a, 1), "Attack Speed: 17 / 284 - (7) ~ Total: 10");
  // Classes 0 and 5 read the magic speed; the cap holds; classes above 6 get the bare speed.
  a.magic_speed = 300;
  a.dexterity = 100000;
  EXPECT_EQ(CharInfoAttackSpeedText(a, 5), "Attack Speed: 188 / 188 + (112) ~ Total: 300");
  EXPECT_EQ(CharInfoAttackSpeedText(a, 7), "Attack Speed: 10");

  std::vector<CapturedStatText> captured = {
      {18, 212, "old", 1}, {18, 264, "old", 2}, {18, 199, "old", 3}, {30, 212, "kept", 4}, {18, 300, "kept", 5}};
  a.life = 90;
  a.life_max = 110;
  a.defense_total = 40;
  a.pvm_defense_rate = 7;
  ReplaceCharInfoDetailTexts(captured, a, 7);
  EXPECT_EQ(captured[0].text, "Attack Speed: 10");
  EXPECT_EQ(captured[1].text, "Life: 90 / 110");
  EXPECT_EQ(captured[2].text, "Defense: 40 / PvM: (7)");
  EXPECT_EQ(captured[3].text, "kept");
  EXPECT_EQ(captured[4].text, "kept");
}

// A Portuguese table names the lines with the classic lines' own labels;
// a line whose text is missing (or has no label) keeps its English word.
TEST_F(CharInfoDetailTexts, TheLinesSpeakTheTextTablesWordsWhereItHasThem) {
  const struct {
    int number;
    const char* text;
  } table[] = {{204, "Dano: %d~%d"},     {2044, "Dano PvP: %d%%"}, {209, "Defesa: %d"},
               {64, "Velocidade: %d"},   {211, "Vida %d/%d"},      {213, "%d / %d"}};
  for (const auto& t : table) qx::text::MainTextTable().Replace(t.number, t.text);
  qx::assets::CharacterAttribute a;
  a.dexterity = 700;
  a.attack_speed = 20;
  a.pvp_damage_rate = 3;
  a.defense_total = 40;
  a.pvm_defense_rate = 7;
  a.pvp_defense_rate = 4;
  a.life = 90;
  a.life_max = 110;
  a.mana = 20;
  a.mana_max = 30;
  std::vector<CapturedStatText> captured;
  for (int dy : {145, 158, 199, 212, 225, 264, 319}) captured.push_back({20, dy, "old", 1});
  ReplaceCharInfoDetailTexts(captured, a, 1);
  std::vector<std::string> lines;
  for (const CapturedStatText& t : captured) lines.push_back(t.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Dano: 0~0 / PvM: (0)", "Dano PvP: 3", "Defesa: 40 / PvM: (7)",
                                             "Velocidade: 17 / 284 + (3) ~ Total: 20", "PvP Defense Rate: 4",
                                             "Vida: 90 / 110", "Mana: 20 / 30"}));
}

class CharInfoDocumentFormTest : public ::testing::Test {
 protected:
  CharInfoServices Services() {
    CharInfoServices s;
    s.originAndScale = [](float& ox, float& oy, float& sx, float& sy) {
      ox = oy = 0;
      sx = sy = 2.0f;
    };
    s.windowPixels = [](int& w, int& h) {
      w = 1920;
      h = 1080;
    };
    s.fontHeight = [] { return 28; };
    s.titleOffset = [] { return 10; };
    s.subtitleOffset = [] { return 26; };
    s.applyReadableStyle = [this](bool small) { readable = small; };
    s.renderContext = [this] { ++drawn; };
    s.feedAdvancedMouse = [] { return true; };
    s.now = [] { return static_cast<std::time_t>(1'800'000'000); };
    return s;
  }
  CharInfoHeader Header(int baseClass = 1) {
    CharInfoHeader h;
    h.name = "Halvard";
    h.nameColor = 0xFF00FFFFu;
    h.className = "Elfa";
    h.baseClass = baseClass;
    h.level = 12;
    h.gearScore = 1234567;
    h.pkLevel = 5;
    h.points = 5;
    return h;
  }
  std::vector<CapturedStatText> Captured() {
    return {{12, 126, "Força", 0xFF32C8E6u}, {86, 126, "25", 0xFFFFFFFFu}, {18, 145, "Damage", 0xFFAAAAAAu},
            {18, 158, "PvP", 0xFFAAAAAAu},   {12, 181, "Agilidade", 0xFFFFFFFFu}, {24, 236, "Vitalidade: 10", 0}};
  }
  const Data& Value(const char* key) { return calls.Value(kCharInfoModel, key); }

  qx::test::RecordingPanelDocuments calls;
  int drawn = 0;
  bool readable = true;
  CharInfoDocumentForm form{calls, Services()};
};

TEST_F(CharInfoDocumentFormTest, BoxesAndHeaderFromTheCapture) {
  ASSERT_TRUE(form.UpdateCharInfoDocument(100, 0, Header(), Captured()));
  EXPECT_FALSE(readable);
  EXPECT_EQ(Value("Name").string, "Halvard");
  EXPECT_EQ(Value("NameColor").string, "#ffff00");
  EXPECT_EQ(Value("Gear").string, "1.234.567");
  EXPECT_EQ(Value("Pk").string, "PK 2");
  EXPECT_EQ(Value("Guild").string, "-");
  EXPECT_EQ(Value("TitleTop").string, "2.3310%");
  EXPECT_TRUE(Value("HasPoints").boolValue);
  const std::vector<Data>& stats = Value("Stats").array;
  ASSERT_EQ(stats.size(), 4u);
  EXPECT_EQ(stats[0].object.at("Name").string, "Força");
  EXPECT_EQ(stats[0].object.at("Value").string, "25");
  EXPECT_EQ(stats[0].object.at("Color").string, "#e6c832");
  ASSERT_EQ(stats[0].object.at("Lines").array.size(), 2u);
  EXPECT_EQ(stats[0].object.at("Lines").array[0].object.at("T").string, "Damage");
  EXPECT_EQ(stats[1].object.at("Name").string, "Agilidade");
  // A HUD-look header at dx 24 is neither name nor value.
  EXPECT_EQ(stats[2].object.at("Name").string, "");
  EXPECT_EQ(stats[2].object.at("Color").string, "#ffffff");
  // A commander gets a fifth box.
  ASSERT_TRUE(form.UpdateCharInfoDocument(100, 0, Header(4), Captured()));
  EXPECT_EQ(Value("Stats").array.size(), 5u);
}

TEST_F(CharInfoDocumentFormTest, PushesOnlyChangesAndPlacesTheBoxOnce) {
  ASSERT_TRUE(form.UpdateCharInfoDocument(100, 0, Header(), Captured()));
  const std::vector<std::string> first = calls.Take();
  EXPECT_NE(std::find(first.begin(), first.end(), "property CharInfo ci_root left=200px"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "property CharInfo body font-size=15px"), first.end());
  ASSERT_TRUE(form.UpdateCharInfoDocument(100, 0, Header(), Captured()));
  EXPECT_TRUE(calls.Take().empty());
  CharInfoHeader pk = Header();
  pk.pkLevel = 6;
  ASSERT_TRUE(form.UpdateCharInfoDocument(100, 0, pk, Captured()));
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"update CharInfoData"}));
  // A pass that did not draw the sheet hides it; the next draw shows it again.
  ++calls.passes;
  form.ResetOnReload();
  EXPECT_FALSE(form.Built());
  ASSERT_TRUE(form.UpdateCharInfoDocument(100, 0, pk, Captured()));
  EXPECT_TRUE(calls.visible[kCharInfoDocument]);
}

TEST_F(CharInfoDocumentFormTest, TheClassicSheetWhenOffOrUnopened) {
  calls.panelsOn = false;
  EXPECT_FALSE(form.UpdateCharInfoDocument(100, 0, Header(), Captured()));
  calls.panelsOn = true;
  calls.openSucceeds = false;
  EXPECT_FALSE(form.UpdateCharInfoDocument(100, 0, Header(), Captured()));
  calls.openSucceeds = true;
  EXPECT_FALSE(form.UpdateCharInfoDocument(100, 0, Header(), Captured()));
  EXPECT_TRUE(form.Failed());
  EXPECT_EQ(calls.opens, 1);
}

TEST_F(CharInfoDocumentFormTest, TheAdvancedStatisticsDocument) {
  std::vector<qx::ui::character::AdvancedStatRow> rows(3);
  rows[0].bHead = true;
  rows[0].strName = "Ataque";
  rows[1].bPlain = true;
  rows[1].iValue = 12345;
  rows[1].strName = "Taxa de Acerto";
  rows[1].strTip = "a <b> tip";
  rows[2].bTenths = true;
  rows[2].strName = "Dano";
  qx::ui::character::AdvancedStatsView view;
  view.windowX = 300;
  view.panelX = 110;
  view.accountLevel = 7;
  view.rows = &rows;
  ASSERT_TRUE(form.UpdateAdvancedStatsDocument(view));
  EXPECT_EQ(drawn, 1);
  const Data& model = calls.models["AdvancedStatsData"];
  const std::vector<Data>& account = model.object.at("Account").array;
  EXPECT_EQ(account[0].object.at("Value").string, "Desativada");
  EXPECT_TRUE(account[0].object.at("Warn").boolValue);
  EXPECT_EQ(account[1].object.at("Value").string, "STAFF");
  EXPECT_EQ(account[2].object.at("Value").string, "-");
  const std::vector<Data>& shown = model.object.at("Rows").array;
  EXPECT_EQ(shown[0].object.at("Value").string, "");
  EXPECT_EQ(shown[1].object.at("Value").string, "12.345");
  EXPECT_TRUE(shown[2].object.at("Zero").boolValue);
  EXPECT_EQ(model.object.at("BtnText").string, "Avançado »");
  EXPECT_FALSE(model.object.at("Loading").boolValue);
  EXPECT_EQ(calls.eventNames["AdvancedStats"], (std::vector<std::string>{"OnClose", "OnToggle"}));
  // The hovered row's tip, escaped; nothing is pushed for an unchanged frame.
  calls.hover["AdvancedStats data-tip"] = "a <b> tip";
  calls.Take();
  ASSERT_TRUE(form.UpdateAdvancedStatsDocument(view));
  const std::vector<std::string> made = calls.Take();
  EXPECT_NE(std::find(made.begin(), made.end(), "inner AdvancedStats adv_tip a &lt;b&gt; tip"), made.end());
  EXPECT_EQ(std::count(made.begin(), made.end(), "update AdvancedStatsData"), 0);
  // The document's events become one-shot requests.
  calls.events["AdvancedStats"]("OnToggle", {});
  EXPECT_TRUE(form.FeedAdvancedStatsMouse());
  EXPECT_TRUE(form.TakeAdvancedToggleRequest());
  EXPECT_FALSE(form.TakeAdvancedToggleRequest());
  calls.events["AdvancedStats"]("OnClose", {});
  EXPECT_TRUE(form.TakeAdvancedCloseRequest());
  view.open = true;
  ASSERT_TRUE(form.UpdateAdvancedStatsDocument(view));
  EXPECT_EQ(calls.Take()[0], "update AdvancedStatsData");
  // A reload hides it and takes the "open" class off its body.
  ++calls.passes;
  form.ResetOnReload();
  const std::vector<std::string> hidden = calls.Take();
  EXPECT_NE(std::find(hidden.begin(), hidden.end(), "class AdvancedStats body open off"), hidden.end());
  EXPECT_FALSE(form.FeedAdvancedStatsMouse());
}

}  // namespace char_info_document_form_test
}  // namespace qxrml
