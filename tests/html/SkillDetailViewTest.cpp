// The skill detail view over recorded panel calls and a driven clock: the
// request pacing while Shift stays on a skill, the document's model (badges,
// rows and their classes, one to three columns), pushes only on a change,
// the icon attribute, the hide one pass after the last build, and the
// classic panel with the loading row when the document is off or fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/SkillDetailView.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tools/writers/SkillDetailFrameWriter.h"

namespace skill_detail_view_test {

using qx::ui::SkillDetailEntry;

// Fixture with every service of the view replaced: the test sets the clock and the icon position,
// and sent requests and classic panels are collected. Show stands for one frame with Shift held on
// a skill.
class SkillDetailViewTest : public ::testing::Test {
 protected:
  // view is the last member, so the clock and the lists that the services use already exist when
  // it is constructed.
  SkillDetailViewTest() : view(calls, Services()) {}

  qxrml::SkillDetailServices Services() {
    qxrml::SkillDetailServices s;
    s.now = [this] { return now; };
    s.sendRequest = [this](int skill) { requests.push_back(skill); };
    // Only skill 17 has a place in the hero's list. -1 means it is not there, and the view then
    // shows no icon.
    s.heroSkillPosition = [this](int skill) { return skill == 17 ? iconOf17 : -1; };
    // The brackets show which texts went through translation; those from the answer are expected
    // without them.
    s.translate = [](const std::string& text) { return "[" + text + "]"; };
    s.queuePanel = [this](std::vector<SkillDetailEntry> entries) { panels.push_back(std::move(entries)); };
    return s;
  }
  // Builds a real message with the frame writer and hands over its bytes, so the view's own
  // parsing is tested too.
  void Answer(uint16_t skill, const std::vector<std::pair<uint8_t, std::string>>& entries) {
    const std::vector<uint8_t> frame = qx::test::MakeSkillDetailFrame(skill, entries);
    view.Receive(frame.data(), frame.size());
  }

  qx::test::RecordingPanelDocuments calls;
  uint32_t now = 10000;
  int iconOf17 = 4;
  std::vector<int> requests;
  std::vector<std::vector<SkillDetailEntry>> panels;
  qxrml::SkillDetailView view;
};

TEST_F(SkillDetailViewTest, RequestsArePacedUntilTheAnswerAndThenReusedForItsLife) {
  // With panels off, each Show queues a classic panel, so panels gets one entry per step.
  calls.panelsOn = false;
  struct Step {
    uint32_t at;
    bool answerBefore;
    size_t requestsAfter;
    const char* why;
  };
  // The steps sit on both sides of each limit. A request is repeated only after more than 700 ms,
  // and an answer is used up to and including 2500 ms: the one received at 11000 still serves at
  // 13500 but not at 13501.
  const Step steps[] = {
      {10000, false, 1, "the first frame asks"},
      {10700, false, 1, "700 ms later: still waiting"},
      {10701, false, 2, "past 700 ms without an answer: asked again"},
      {11000, true, 2, "the answer came"},
      {13500, false, 2, "an answer 2500 ms old is still used"},
      {13501, false, 3, "older: asked again"},
  };
  for (const Step& step : steps) {
    now = step.at;
    // Received after the clock is set, so the answer's age counts from this step's time.
    if (step.answerBefore) Answer(17, {{0, "Dano: 120"}});
    view.Show(17);
    EXPECT_EQ(requests.size(), step.requestsAfter) << step.why;
  }
  EXPECT_EQ(requests, (std::vector<int>{17, 17, 17}));
  ASSERT_EQ(panels.size(), std::size(steps)) << "every frame draws the classic panel without the document";
  EXPECT_EQ(panels[0], (std::vector<SkillDetailEntry>{{2, "[Carregando detalhes da skill...]"}}))
      << "no answer yet: the muted loading row";
  EXPECT_EQ(panels[3], (std::vector<SkillDetailEntry>{{0, "Dano: 120"}}));

  // Only 99 ms after the last request for 17, well within the waiting time, so the pacing must not
  // carry over to another skill.
  now = 13600;
  view.Show(18);
  EXPECT_EQ(requests.back(), 18) << "another skill asks at once";
  EXPECT_EQ(panels.back().size(), 1u) << "17's answer is not shown for 18";
}

TEST_F(SkillDetailViewTest, TheDocumentsModelIsPushedOnlyWhenItChanges) {
  // The title line gives "Raio" and the badge in brackets, and the line after it is cut at "|"
  // into further badges. Those two leave the row list, and the other seven entries become rows.
  // The later entry of the same kind as the badge line, "nota", stays a muted row.
  Answer(17, {{1, "Raio  (Mestre)"}, {2, "Magia de ataque | Elemento: Gelo"}, {7, "Dano"}, {0, "Base: 120"},
              {3, "Bom"}, {6, "Aviso: alto"}, {4, "code"}, {5, "alerta"}, {2, "nota"}});
  view.Show(17);
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"open SkillDetail SkillDetailData", "show SkillDetail",
                                                    "attribute SkillDetail sd_icon skill=4"}));
  EXPECT_TRUE(panels.empty());
  const qxrml::Data& badges = calls.Value("SkillDetailData", "Badges");
  ASSERT_EQ(badges.array.size(), 3u);
  EXPECT_EQ(badges.array[0].object.at("Text").string, "Magia de ataque");
  EXPECT_EQ(badges.array[0].object.at("Color").string, "#eb8f98") << "light red";
  EXPECT_EQ(badges.array[0].object.at("Border").string, "#dc354599");
  EXPECT_EQ(badges.array[0].object.at("Back").string, "#451823cc") << "dark red";
  EXPECT_EQ(badges.array[1].object.at("Text").string, "Gelo");
  EXPECT_EQ(badges.array[2].object.at("Text").string, "Mestre") << "the subtitle last";
  EXPECT_EQ(calls.Value("SkillDetailData", "Title").string, "Raio");
  EXPECT_FALSE(calls.Value("SkillDetailData", "Loading").boolValue);
  EXPECT_TRUE(calls.Value("SkillDetailData", "HasIcon").boolValue);
  const qxrml::Data& cols = calls.Value("SkillDetailData", "Cols");
  // Seven rows fit one column; a second starts at 23 rows.
  ASSERT_EQ(cols.array.size(), 1u);
  const std::vector<qxrml::Data>& rows = cols.array[0].object.at("Rows").array;
  std::vector<std::string> classes;
  for (const qxrml::Data& row : rows) classes.push_back(row.object.at("Cls").string);
  // The class depends on the entry's kind and on its text: "Base: 120" and "Aviso: alto" contain a
  // separator and become key and value rows, while "Bom" has none and stays plain text with its
  // colour class.
  EXPECT_EQ(classes, (std::vector<std::string>{"sd-section", "sd-kv", "sd-text success", "sd-kv warning", "sd-code",
                                               "sd-alert", "sd-text muted"}));
  EXPECT_EQ(rows[1].object.at("A").string, "Base");
  EXPECT_EQ(rows[1].object.at("B").string, "120");

  // The end of each frame: the HTML pass runs its hooks, then counts.
  auto endFrame = [this] {
    // The check runs before the pass is counted, so a document built in this frame is kept and one
    // left unbuilt is hidden by the next pass.
    view.HideIfStale();
    ++calls.passes;
  };
  endFrame();
  EXPECT_TRUE(calls.Take().empty()) << "built this frame: kept";
  view.Show(17);
  EXPECT_TRUE(calls.Take().empty()) << "the same model and icon: nothing pushed";
  endFrame();

  // Only the model changes here. The icon is still 4, so its attribute is not set again.
  Answer(17, {{0, "Base: 130"}});
  view.Show(17);
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"update SkillDetailData"}));
  endFrame();

  endFrame();  // Shift released: no build this frame
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"hide SkillDetail"})) << "not built since the last pass";
  EXPECT_FALSE(view.Shown());
  // The answer is still fresh and the icon unchanged, yet both are sent again: what was pushed
  // earlier no longer counts once the document was hidden.
  view.Show(17);
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"open SkillDetail SkillDetailData", "show SkillDetail",
                                                    "attribute SkillDetail sd_icon skill=4"}))
      << "shown again: the model and the icon go in anew";
  endFrame();

  iconOf17 = -1;
  view.Show(17);
  EXPECT_FALSE(calls.Value("SkillDetailData", "HasIcon").boolValue) << "not in the hero's list: no icon";
}

TEST_F(SkillDetailViewTest, AFailedOpenFallsBackToTheClassicPanel) {
  calls.openSucceeds = false;
  view.Show(17);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0][0].text, "[Carregando detalhes da skill...]");
  // Reading a model that was not pushed gives a null value.
  EXPECT_TRUE(calls.Value("SkillDetailData", "Loading").kind == qxrml::Data::kNull) << "nothing was opened";
  calls.openSucceeds = true;
  view.Show(17);
  // Still the one panel from the failed frame: once the document opens, the classic panel is no
  // longer queued.
  EXPECT_EQ(panels.size(), 1u) << "the next frame's open works";
  EXPECT_TRUE(calls.Value("SkillDetailData", "Loading").boolValue);
  EXPECT_EQ(calls.Value("SkillDetailData", "LoadingText").string, "[Carregando detalhes da skill...]");
}

TEST(SkillDetailColumnsTest, RowsSplitIntoColumnsAtANearbySection) {
  // Makes n plain rows and turns those at the given indexes into section headings.
  auto rows = [](size_t n, std::vector<size_t> sections) {
    std::vector<qxrml::SkillDetailHtmlRow> out(n, {"sd-text", "x", ""});
    for (size_t at : sections) out[at].cls = "sd-section";
    return out;
  };
  struct Case {
    size_t n;
    std::vector<size_t> sections;
    std::vector<size_t> starts;
    const char* why;
  };
  // The planned splits are n / 2, or n / 3 and 2n / 3, rounded down: 11 for 23 rows, 16 and 32 for
  // 49. From there the search goes back at most five rows for a heading to start the column with,
  // so 11 accepts one at 6 but not at 5.
  const Case cases[] = {
      {22, {}, {}, "22 rows: one column"},
      {23, {}, {11}, "23 rows: two, split at 23 / 2"},
      {23, {11}, {11}, "a section at the planned split"},
      {23, {6}, {6}, "a section five rows before it"},
      {23, {5}, {11}, "six rows before: too far"},
      {23, {9, 7}, {9}, "the nearest section going back"},
      {49, {}, {16, 32}, "49 rows: three"},
      {49, {30}, {16, 30}, "the second split moves back too"},
  };
  for (const Case& c : cases) EXPECT_EQ(qxrml::SplitSkillDetailColumns(rows(c.n, c.sections)), c.starts) << c.why;

  // Entry 0 is the title, and the 1 passed below starts the rows after it, which leaves 23 of the
  // 24.
  std::vector<SkillDetailEntry> entries(24, {0, "Valor: 1"});
  entries[0] = {1, "Raio"};
  const std::vector<qxrml::SkillDetailHtmlRow> html = qxrml::SkillDetailHtmlRows(entries, 1);
  EXPECT_EQ(html.size(), 23u);
  EXPECT_EQ(html[0].cls, "sd-kv");
  // Here 41 letters put the colon at index 41, one past the limit, so a long sentence with a colon
  // is not split into key and value.
  EXPECT_EQ(qxrml::SkillDetailHtmlRows({{0, std::string(41, 'k') + ": v"}}, 0)[0].cls, "sd-text")
      << "a separator past index 40 is plain text";
}

}  // namespace skill_detail_view_test
