// The HTML skill tooltip over recording panel calls: the model built from
// the prepared lines (no leading blank rows, trailing blanks removed, the
// cost lines kept for the footer, escapes, the highlighted and tail lines),
// FooterShow, the push only on a changed key, and the hide one pass after
// the last refresh.
#include "html/SkillTooltipDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "text/GlobalText.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qxrml {
namespace skill_tooltip_document_test {

// The hero pointer, the skill table and the line store are process-wide, so the fixture puts its
// own hero in place and clears up afterwards. A test stores rows, adds requests if it needs them,
// and hands both over with an offer whose fifth value is the number of rows stored.
class SkillTooltipDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qx::assets::CharacterAttr;
    qx::assets::CharacterAttr = &hero_;
    // Zeroed records mean a cool-down of 0 until SetCooldown writes one. The table gets its full
    // size here, so a skill number can index it directly.
    qx::assets::SkillAttributeTable().assign(qx::assets::kSkillRecords, qx::assets::SKILL_ATTRIBUTE{});
    qx::text::SetGlobalText(175, "Mana: %d");
    qx::text::SetGlobalText(360, "AG: %d");
  }
  void TearDown() override {
    qx::assets::SkillAttributeTable().clear();
    // hero_ dies with the fixture, so the global pointer has to return to the earlier hero before
    // that.
    qx::assets::CharacterAttr = saved_;
    qx::ui::TooltipLines().Clear();
    // Taking the pending requests and dropping the result keeps a highlight or tail that no
    // document used out of the next test.
    qx::ui::TooltipLines().TakeRequests();
  }
  static void Store(const std::vector<std::string>& lines) {
    qx::ui::TooltipLineStore& store = qx::ui::TooltipLines();
    // Set addresses a row by its index, so rows of a longer earlier list would otherwise remain
    // past the new end.
    store.Clear();
    for (size_t i = 0; i < lines.size(); ++i) store.Set(static_cast<int>(i), lines[i], 0, false);
  }
  static std::vector<std::string> Htmls(const Data& data) {
    std::vector<std::string> out;
    for (const Data& row : data.Find("Lines")->array) out.push_back(row.Find("Html")->string);
    return out;
  }
  static void SetCooldown(int skill, uint32_t ms) {
    uint8_t* b = qx::assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes;
    // Writes the milliseconds least significant byte first from offset 44: 2000 is 0x7D0, so bytes
    // 44 to 47 become D0 07 00 00.
    for (int i = 0; i < 4; ++i) b[44 + i] = static_cast<uint8_t>(ms >> (8 * i));
  }
  qx::assets::CharacterAttribute hero_;
  qx::assets::CharacterAttribute* saved_ = nullptr;
};

TEST(EscapeHtml, ReplacesTheThreeMarkupCharacters) {
  EXPECT_EQ(EscapeHtml("a & b <c> \"d\""), "a &amp; b &lt;c&gt; \"d\"");
}

TEST_F(SkillTooltipDocumentTest, TheModelKeepsTheLinesBetweenTheNameAndTheLastText) {
  // Of these 11 rows four stay: the blanks around the name's front and after "Fim" go, "Golpe"
  // becomes the name and the two costs move to the footer. The "\n" after the name and the empty
  // row before "Fim" survive as non-breaking spaces.
  Store({"\n", " ", "Golpe", "\n", "Dano <5> & mais", "Mana: 3", "AG: 2", "", "Fim", "\n", " "});
  SkillTooltipOffer offer{100, 200, 4, 1, 11, 3, 2};
  std::string key;
  const Data data = SkillTooltipDocument::BuildData(offer, qx::ui::TooltipLines().TakeRequests(), key);
  EXPECT_EQ(data.Find("Name")->string, "Golpe");
  const std::vector<std::string> expected = {"&#160;", "<span style=\"color: #ffffff;\">Dano &lt;5&gt; &amp; mais</span>",
                                             "&#160;", "<span style=\"color: #ffffff;\">Fim</span>"};
  EXPECT_EQ(Htmls(data), expected) << "no leading blanks, no cost lines, no trailing blanks";
  EXPECT_TRUE(data.Find("FooterShow")->boolValue);
  EXPECT_EQ(data.Find("Mana")->string, "3");
  EXPECT_EQ(data.Find("Stamina")->string, "2");
  EXPECT_FALSE(data.Find("CooldownShow")->boolValue);
  // With no delay running the progress reads as complete, not as 0.
  EXPECT_EQ(data.Find("Progress")->intValue, 100);
  EXPECT_EQ(data.Find("NameStyle")->string, "skill-tooltip-name");
  // A search from position 0 can match at the start alone, which makes this a prefix test. The key
  // opens with the offer's third value and then the position, so a moved tooltip has a new key.
  EXPECT_EQ(key.rfind("4|100|200|", 0), 0u) << key;
}

TEST_F(SkillTooltipDocumentTest, HighlightTailAndCooldown) {
  Store({"Golpe", "Alcance: 6 +2", "  Dica  "});
  qx::ui::TooltipLines().SetHighlightLine(2);
  // The last 3 characters of row 1, " +2", become a span with a colour of its own; "Alcance: 6"
  // keeps the row's colour.
  qx::ui::TooltipLines().SetTail(1, 3);
  // 228, 210, 255 is e4d2ff in the expected style of the highlighted row.
  qx::ui::TooltipLines().SetColor(2, qx::ui::PackedColorCode(qx::ui::PackColor(228, 210, 255, 255)));
  SetCooldown(1, 2000);
  // 500 of the 2000 ms remain, so (2000 - 500) / 2000 gives a progress of 75.
  hero_.skill_delay[0] = 500;
  std::string key;
  const Data data = SkillTooltipDocument::BuildData({0, 0, 0, 1, 3, 0, 0}, qx::ui::TooltipLines().TakeRequests(), key);
  const std::vector<std::string> htmls = Htmls(data);
  ASSERT_EQ(htmls.size(), 2u);
  EXPECT_EQ(htmls[0], "<span style=\"color: #ffffff;\">Alcance: 6</span><span style=\"color: #5ae678;\"> +2</span>");
  EXPECT_EQ(htmls[1],
            "<span style=\"color: #e4d2ff; background-color: #0e184ceb; font-size: 16dp; white-space: nowrap; "
            "padding: 2dp 8dp;\">  Dica  </span>");
  EXPECT_TRUE(data.Find("CooldownShow")->boolValue);
  EXPECT_EQ(data.Find("Cooldown")->string, "2.0s");
  EXPECT_TRUE(data.Find("ProgressShow")->boolValue);
  EXPECT_EQ(data.Find("Progress")->intValue, 75);
  EXPECT_TRUE(data.Find("FooterShow")->boolValue) << "the cool-down alone shows the footer";
}

TEST_F(SkillTooltipDocumentTest, NoCostsNoCooldownNoFooter) {
  Store({"Golpe", "Texto"});
  std::string key;
  const Data data = SkillTooltipDocument::BuildData({0, 0, 0, 1, 2, 0, 0}, qx::ui::TooltipLines().TakeRequests(), key);
  EXPECT_FALSE(data.Find("FooterShow")->boolValue);
  EXPECT_FALSE(data.Find("ManaShow")->boolValue);
}

TEST_F(SkillTooltipDocumentTest, OpensOncePushesOnChangeAndHidesAPassAfterTheLastRefresh) {
  qx::test::RecordingPanelDocuments calls;
  SkillTooltipDocument document(calls);
  Store({"Golpe", "Mana: 3"});
  const SkillTooltipOffer offer{10, 20, 0, 1, 2, 3, 0};
  ASSERT_TRUE(document.Update(offer));
  EXPECT_EQ(calls.opens, 1);
  const auto has = [&calls](const std::string& call) {
    return std::find(calls.calls.begin(), calls.calls.end(), call) != calls.calls.end();
  };
  EXPECT_TRUE(has("property SkillTooltip skill_tooltip transform=translateY(-100%)"));
  EXPECT_TRUE(has("attribute SkillTooltip skill_icon skill=0"));
  // The same rows and offer build the same key, so this update counts as a refresh but sends
  // nothing.
  Store({"Golpe", "Mana: 3"});
  ASSERT_TRUE(document.Update(offer));
  EXPECT_EQ(calls.pushes, 0) << "an unchanged key pushes nothing";
  // The offer is unchanged; the new text alone alters the key.
  Store({"Golpe", "Outro"});
  ASSERT_TRUE(document.Update(offer));
  EXPECT_EQ(calls.pushes, 1);
  EXPECT_EQ(calls.opens, 1);

  document.HideIfStale();
  EXPECT_TRUE(calls.visible["SkillTooltip"]) << "refreshed in this pass";
  // HideIfStale goes by the pass counter: once it moves on without another Update, the tooltip
  // counts as stale.
  ++calls.passes;
  document.HideIfStale();
  EXPECT_FALSE(calls.visible["SkillTooltip"]) << "a pass without a refresh hides it";
  EXPECT_FALSE(document.Shown());
}

TEST_F(SkillTooltipDocumentTest, APanelSwitchedOffOrADocumentThatFailsGivesTheClassicBox) {
  qx::test::RecordingPanelDocuments calls;
  SkillTooltipDocument document(calls);
  Store({"Golpe"});
  calls.panelsOn = false;
  EXPECT_FALSE(document.Update({0, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(calls.opens, 0);
  calls.panelsOn = true;
  calls.openSucceeds = false;
  // The update below fails to open, so the highlight has to be back in the store for the box drawn
  // instead.
  qx::ui::TooltipLines().SetHighlightLine(0);
  EXPECT_FALSE(document.Update({0, 0, 0, 1, 1, 0, 0}));
  EXPECT_FALSE(document.Shown());
  EXPECT_EQ(qx::ui::TooltipLines().TakeRequests().highlightLine, 0) << "the classic box still gets the highlight";
  // The check above took the request, so it is set again. The failed open does not bar this later
  // attempt.
  qx::ui::TooltipLines().SetHighlightLine(0);
  calls.openSucceeds = true;
  EXPECT_TRUE(document.Update({0, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(qx::ui::TooltipLines().TakeRequests().highlightLine, -1) << "a shown document spends the requests";
}

}  // namespace skill_tooltip_document_test
}  // namespace qxrml
