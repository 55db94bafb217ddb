// The sample character sheet's header as a small window shows it: the sheet
// 190 x 429 pixels, its body at 11px, every face lifted to the client's 14px
// minimum (Liberation Sans, as the client loads it). Every text stays in its
// box, no two lines cross, the guild's whole name reads in the header's dark
// box, and nothing is drawn under the "Advanced" button the sheet places at
// (125, 103), 57 x 15, beside the free points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlLayoutReport.h"
#include "html/rml/RmlScrolling.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/tools/SampleDocumentSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/sample/SampleCharInfoDocument.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {
namespace {


// The advanced statistics window's data: its title, open and loaded, the
// account lines (label, value, whether it warns) and the sections, each a
// heading over its rows (name, value); a section without a heading adds rows alone.
struct StatsSection {
  std::string heading;
  std::vector<std::pair<std::string, std::string>> rows;
};
rml::DataTree AdvancedStatsTree(const std::vector<std::tuple<std::string, std::string, bool>>& account,
                                const std::vector<StatsSection>& sections) {
  rml::DataTree tree;
  tree["Title"] = rml::DataTree::Text("Status avan\xC3\xA7" "ados");
  tree["Open"] = rml::DataTree::Bool(true);
  tree["Loading"] = rml::DataTree::Bool(false);
  rml::DataTree& accountLines = tree["Account"];
  accountLines.kind = rml::DataTree::Kind::Array;
  for (const auto& [label, value, warn] : account) {
    rml::DataTree& line = accountLines.Append();
    line["Label"] = rml::DataTree::Text(label);
    line["Value"] = rml::DataTree::Text(value);
    line["Good"] = rml::DataTree::Bool(false);
    line["Warn"] = rml::DataTree::Bool(warn);
  }
  rml::DataTree& list = tree["Rows"];
  list.kind = rml::DataTree::Kind::Array;
  for (const StatsSection& section : sections) {
    if (!section.heading.empty()) {
      rml::DataTree& head = list.Append();
      head["Head"] = rml::DataTree::Bool(true);
      head["Name"] = rml::DataTree::Text(section.heading);
    }
    for (const auto& [name, value] : section.rows) {
      rml::DataTree& row = list.Append();
      row["Head"] = rml::DataTree::Bool(false);
      row["Name"] = rml::DataTree::Text(name);
      row["Value"] = rml::DataTree::Text(value);
    }
  }
  return tree;
}

// The sample's advanced statistics document in the context, bound to the
// tree (which must outlive it), its window at the top left, width x height,
// shown open; null when any of it fails.
rml::Document* ShowAdvancedStats(rml::Context& context, rml::DataTree& tree, int width, int height) {
  rml::DataModel* model = context.CreateDataModel("AdvancedStatsData");
  if (model == nullptr) return nullptr;
  rml::BindDataTree(*model, tree);
  rml::Document* document = context.LoadDocumentFromText(SampleAdvancedStatsDocumentText(), "Data/UI/AdvancedStats.rml",
                                                         [](const std::string&, std::string&) { return false; });
  if (document == nullptr) return nullptr;
  rml::Element* window = document->Body().FindById("adv_window");
  if (window == nullptr) return nullptr;
  for (const auto& [name, value] : std::map<std::string, std::string>{
           {"left", "0px"}, {"top", "0px"}, {"width", std::to_string(width) + "px"},
           {"height", std::to_string(height) + "px"}})
    if (!window->SetProperty(name, value)) return nullptr;
  document->Body().SetClass("open", true);
  context.ShowDocument(document);
  return document;
}

struct RecordingReport final : rml::IRmlLayoutReport {
  void TextShown(const rml::Document&, const std::string& text) override { shown.push_back(text); }
  void TextOutsideBox(const rml::Document&, const std::string& text, const rml::ReportRect&, const rml::ReportRect&,
                      bool wide, bool tall) override {
    faults.push_back(text + (wide ? " wide" : "") + (tall ? " tall" : ""));
  }
  void GlyphMissing(const rml::Document&, const std::string& text, char32_t) override {
    faults.push_back(text + " missing glyph");
  }
  void TextLinesOverlap(const rml::Document&, const std::string& upper, const rml::ReportRect&,
                        const std::string& lower, const rml::ReportRect&) override {
    faults.push_back(upper + " over " + lower);
  }
  std::vector<std::string> shown, faults;
};

// The sample's markup with the model's values written in and its bindings
// taken out (the engine's own binding is tested elsewhere).
std::string Filled(const std::map<std::string, std::string>& values) {
  std::string text = SampleCharInfoDocumentText();
  text = std::regex_replace(text, std::regex(" data-[a-z-]+=\"[^\"]*\""), "");
  std::string out;
  const std::regex token("\\{\\{([A-Za-z.]+)\\}\\}");
  auto last = text.cbegin();
  for (std::sregex_iterator i(text.begin(), text.end(), token), end; i != end; ++i) {
    out.append(last, (*i)[0].first);
    const auto found = values.find((*i)[1].str());
    out += found != values.end() ? found->second : "";
    last = (*i)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

struct HeaderCase {
  const char* name;
  std::string points;  // empty: the hero has none, and the row is left out
  std::string guild;
  std::string pk;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class SampleCharInfoHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SampleCharInfoHeader, EveryPairReadsWholeInsideTheHeaderAndBesideTheAdvancedButton) {
  QX_REQUIRE_GL(gl);
  rml::RmlSnapshot snapshot;
  ASSERT_TRUE(test::StartClientSnapshot(snapshot, 190, 429));
  const HeaderCase& c = GetParam();
  std::string text = Filled({{"Name", "Halvard"}, {"Sub", "Elfa"}, {"LvLabel", "N\xC3\xADvel:"},
                             {"MlLabel", "M. N\xC3\xADvel:"}, {"RsLabel", "Reset:"}, {"PtsLabel", "Pontos livres:"},
                             {"Level", "400"}, {"MLevel", "200"}, {"Reset", "12"}, {"GReset", "3"},
                             {"Gear", "12.480"}, {"Pk", c.pk}, {"Guild", c.guild}, {"Points", c.points}});
  // The header alone: the stat boxes and buttons take their places from the bindings.
  text = std::regex_replace(text, std::regex("<div id=\"ci_cross\">[\\s\\S]*(?=</div>\n</body>)"), "");
  if (c.points.empty()) text = std::regex_replace(text, std::regex("<div class=\"hv pts\">.*?</div></div>"), "");
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(text, "Data/UI/CharInfo.rml", [](const std::string&, std::string&) { return false; }));
  rml::Element* root = document.Body().FindById("ci_root");
  ASSERT_NE(root, nullptr);
  for (const auto& [name, value] : std::map<std::string, std::string>{
           {"left", "0px"}, {"top", "0px"}, {"width", "190px"}, {"height", "429px"}})
    ASSERT_TRUE(root->SetProperty(name, value)) << name;
  ASSERT_TRUE(document.Body().SetProperty("font-size", "11px"));
  RecordingReport report;
  rml::SetRmlLayoutReport(&report);
  snapshot.Render(document);
  rml::SetRmlLayoutReport(nullptr);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();

  // The header's texts: inside its dark box, and clear of the button.
  const rml::Element* head = document.Body().FindById("ci_head");
  ASSERT_NE(head, nullptr);
  const rml::LayoutBox& box = head->Box();
  bool guildShown = false;
  std::vector<const rml::Element*> open{head};
  while (!open.empty()) {
    const rml::Element* e = open.back();
    open.pop_back();
    for (int i = 0; i < e->ChildCount(); ++i) open.push_back(e->Child(i));
    if (!e->IsText()) continue;
    const float ascent = snapshot.Fonts().Ascent(14), descent = snapshot.Fonts().Descent(14);
    for (const rml::TextRun& run : e->Box().runs) {
      if (run.text == c.guild) guildShown = true;
      EXPECT_GE(run.x, box.x) << run.text;
      EXPECT_LE(run.x + run.width, box.x + box.width) << run.text << " runs past the header's box";
      EXPECT_LE(run.baseline + descent, box.y + box.height + 1.5f) << run.text << " runs under the header's box";
      // A line shares the button's height when more than a fifth of it does.
      const bool besideButton = std::min(run.baseline + descent, 118.0f) - std::max(run.baseline - ascent, 103.0f) > 2.8f;
      if (besideButton) {
        EXPECT_LE(run.x + run.width, 125) << run.text << " is drawn under the Advanced button (baseline " << run.baseline
                                          << ")";
      }
    }
  }
  EXPECT_TRUE(guildShown) << "the guild's name \"" << c.guild << "\" is not shown whole";
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SampleCharInfoHeader,
    ::testing::Values(HeaderCase{"free_points_and_a_guild", "5", "Aurora", "-"},
                      HeaderCase{"many_points_and_the_longest_guild_name", "12345", "Guardian", "PK 3"},
                      HeaderCase{"no_points_and_no_guild", "", "-", "-"}),
    [](const ::testing::TestParamInfo<HeaderCase>& p) { return std::string(p.param.name); });

// The advanced panel at its narrowest (the sheet's 190 pixels), its 11px
// text lifted to 14px: the longest row names, "Refino Excellent (soma)"
// among them, read beside or above their values, never under them, and
// every row stays inside the list's width.
TEST(SampleAdvancedStats, LongRowNamesReadClearOfTheirValues) {
  QX_REQUIRE_GL(gl);
  rml::RmlSnapshot snapshot;
  ASSERT_TRUE(test::StartClientSnapshot(snapshot, 400, 500));
  rml::Context context("advanced", snapshot.Fonts(), 400, 500);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Refino Excellent (soma)", "100,00%"}, {"Refino Excellent (maior)", "12,34%"},
      {"Dano Excellent", "7,5%"}, {"HP ao ser atingido", "1.234"}, {"Conjunto: Redu\xC3\xA7\xC3\xA3o", "15%"}};
  rml::DataTree tree = AdvancedStatsTree({}, {{"B\xC3\xB4nus de Estrelas", rows}});
  rml::Document* document = ShowAdvancedStats(context, tree, 190, 429);
  ASSERT_NE(document, nullptr);
  snapshot.Render(context);

  const rml::Element* rowList = document->Body().FindById("adv_rows");
  ASSERT_NE(rowList, nullptr);
  const rml::LayoutBox& listBox = rowList->Box();
  const float ascent = snapshot.Fonts().Ascent(14), descent = snapshot.Fonts().Descent(14);
  // The runs of an element's text, with the row's own texts told apart.
  const auto runsOf = [](const rml::Element& e) {
    std::vector<rml::TextRun> runs;
    std::vector<const rml::Element*> open{&e};
    while (!open.empty()) {
      const rml::Element* at = open.back();
      open.pop_back();
      for (int i = 0; i < at->ChildCount(); ++i) open.push_back(at->Child(i));
      if (at->IsText()) runs.insert(runs.end(), at->Box().runs.begin(), at->Box().runs.end());
    }
    return runs;
  };
  size_t checked = 0;
  for (int i = 0; i < rowList->ChildCount(); ++i) {
    const rml::Element* row = rowList->Child(i);
    const std::vector<rml::TextRun> all = runsOf(*row);
    for (const auto& [name, value] : rows) {
      std::vector<rml::TextRun> nameRuns, valueRuns;
      std::string words;
      for (const rml::TextRun& run : all) {
        if (run.text == value) {
          valueRuns.push_back(run);
        } else {
          nameRuns.push_back(run);
          words += run.text;
        }
      }
      if (valueRuns.empty() || words.find(name.substr(0, 6)) == std::string::npos) continue;
      ++checked;
      for (const rml::TextRun& n : nameRuns) {
        EXPECT_LE(n.x + n.width, listBox.x + listBox.width + 0.5f) << n.text << " runs past the list";
        for (const rml::TextRun& v : valueRuns) {
          const bool sameLine = std::min(n.baseline, v.baseline) + descent > std::max(n.baseline, v.baseline) - ascent + 2;
          const bool apart = n.x + n.width <= v.x || v.x + v.width <= n.x;
          EXPECT_TRUE(!sameLine || apart) << name << ": \"" << n.text << "\" (" << n.x << ".." << n.x + n.width
                                          << ") lies over its value " << value << " (" << v.x << ".." << v.x + v.width
                                          << ")";
        }
      }
      for (const rml::TextRun& v : valueRuns)
        EXPECT_LE(v.x + v.width, listBox.x + listBox.width + 0.5f) << value << " runs past the list";
    }
  }
  EXPECT_EQ(checked, rows.size()) << "a row or its value is not shown";
}

// The advanced statistics window as the client shows it, 186 x 430 pixels,
// its text lifted to 14px or 16px, the account's three lines ("Trava",
// "Conta", "Expira em") over the rows: the rows' list starts under the
// account's box, a wheel step leaves a whole row at its top, and scrolled by
// the wheel or to its end it draws nothing above its own top, so the
// account's box and what lies between them look as before.
TEST(SampleAdvancedStats, TheScrolledRowsClipAtTheirListUnderTheAccountBox) {
  QX_REQUIRE_GL(gl);
  constexpr int kWidth = 186, kHeight = 430;
  // The client lifts small faces further at a small window: 16px for the 14px minimum.
  for (const float minimum : {14.0f, 16.0f}) {
    SCOPED_TRACE("text at " + std::to_string(static_cast<int>(minimum)) + "px at least");
    rml::RmlSnapshot snapshot;
    ASSERT_TRUE(test::StartClientSnapshot(snapshot, kWidth, kHeight, minimum));
    rml::Context context("advanced", snapshot.Fonts(), kWidth, kHeight);
    std::vector<StatsSection> sections;
    for (const char* group : {"Ataque", "Defesa", "Resist\xC3\xAAncias", "Recupera\xC3\xA7\xC3\xA3o Total",
                              "B\xC3\xB4nus de Cole\xC3\xA7\xC3\xA3o", "B\xC3\xB4nus de Estrelas"})
      sections.push_back({group, {{"Taxa de Acerto", "12,5%"}, {"Dano Cr\xC3\xADtico", "12,5%"}, {"Dano Excellent", "12,5%"}}});
    rml::DataTree tree =
        AdvancedStatsTree({{"Trava", "Desativada", true}, {"Conta", "Free", false}, {"Expira em", "-", false}}, sections);
    rml::Document* document = ShowAdvancedStats(context, tree, kWidth, kHeight);
    ASSERT_NE(document, nullptr);
    const std::vector<uint8_t> before = snapshot.Render(context);
    rml::Element* rows = document->Body().FindById("adv_rows");
    const rml::Element* accountBox = document->Body().FindById("adv_account");
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(accountBox, nullptr);
    const rml::LayoutBox& account = accountBox->Box();
    const rml::LayoutBox& listBox = rows->Box();
    EXPECT_LE(account.y + account.height, listBox.y + 0.5f)
        << "the account's box (" << account.y << " + " << account.height << ") reaches into the rows' list at "
        << listBox.y;
    ASSERT_GT(rml::MaxScrollY(*rows), rml::kWheelStepDp) << "the rows fit: nothing to scroll";
    // Whole pixel rows from the window's top down to the list's top.
    const int above = static_cast<int>(std::floor(listBox.y));
    ASSERT_EQ(before.size(), static_cast<size_t>(kWidth) * kHeight * 4);
    const auto changedRows = [&](const std::vector<uint8_t>& after) {
      std::vector<int> changed;
      for (int y = 0; y < above; ++y)
        if (!std::equal(before.begin() + y * kWidth * 4, before.begin() + (y + 1) * kWidth * 4,
                        after.begin() + y * kWidth * 4))
          changed.push_back(y);
      return changed;
    };
    for (const bool toTheEnd : {false, true}) {
      SCOPED_TRACE(toTheEnd ? "scrolled to the end" : "scrolled by a wheel step");
      if (toTheEnd) {
        rml::ScrollToBottom(*rows);
      } else {
        rml::ScrollBy(*rows, 0, rml::kWheelStepDp);
        for (int i = 0; i < rows->ChildCount(); ++i) {
          const rml::LayoutBox& row = rows->Child(i)->Box();
          const float top = row.y - listBox.scrollY, bottom = top + row.height;
          EXPECT_FALSE(top < listBox.y - 0.5f && bottom > listBox.y + 0.5f)
              << "row " << i << " stands across the list's top (" << top << ".." << bottom << ")";
        }
      }
      const std::vector<uint8_t> after = snapshot.Render(context);
      ASSERT_EQ(after.size(), before.size());
      const std::vector<int> changed = changedRows(after);
      EXPECT_TRUE(changed.empty()) << "the rows draw over the window above the list's top (" << above << "), from row "
                                   << (changed.empty() ? -1 : changed.front());
    }
  }
}

// The advanced statistics window as the client opens it at each screen size
// (190 x 429 units at the interface's scale), its 11px text lifted to 14px or
// 16px, the list ending with the star bonuses whose refine rows are the
// longest (at 190 pixels their values take a line of their own): the wheel
// over the list, turned until it moves no further, leaves whole rows at the
// list's top and its last row whole above its bottom, so what a scroll by
// whole rows ends on is whole rows too; a position the list keeps while the
// window is laid out again at another width rests on whole rows as well.
struct WheelEndCase {
  const char* screen;
  int width, height;  // the window in pixels
  float minimum;      // the text's smallest size
};
void PrintTo(const WheelEndCase& c, std::ostream* os) { *os << c.screen << " at " << c.minimum << "px"; }

class SampleAdvancedStatsWheel : public ::testing::TestWithParam<WheelEndCase> {};

TEST_P(SampleAdvancedStatsWheel, TheWheelEndsOnWholeRows) {
  QX_REQUIRE_GL(gl);
  const WheelEndCase& c = GetParam();
  rml::RmlSnapshot snapshot;
  ASSERT_TRUE(test::StartClientSnapshot(snapshot, c.width, c.height, c.minimum));
  rml::Context context("advanced", snapshot.Fonts(), c.width, c.height);
  rml::DataTree tree = AdvancedStatsTree(
      {{"Trava", "Desativada", false}, {"Conta", "Free", false}, {"Expira em", "-", false}},
      {{"Ataque", {{"Taxa de Acerto", "1.250"}, {"Dano Cr\xC3\xADtico", "12,5%"}, {"Dano Excellent", "7,5%"}}},
       {"Defesa", {{"Taxa de Defesa", "980"}, {"Redu\xC3\xA7\xC3\xA3o de Dano", "4%"}}},
       {"Resist\xC3\xAAncias", {{"Gelo", "3"}, {"Veneno", "3"}, {"Raio", "0"}, {"Fogo", "2"}}},
       {"Recupera\xC3\xA7\xC3\xA3o Total", {{"HP ao ser atingido", "1.234"}, {"Mana por golpe", "15"}}},
       {"B\xC3\xB4nus de Cole\xC3\xA7\xC3\xA3o", {{"Dano", "+2%"}, {"Defesa", "+1%"}}},
       {"B\xC3\xB4nus de Estrelas",
        {{"Dano Excellent", "7,5%"}, {"Refino Excellent (soma)", "100,00%"}, {"Refino Excellent (maior)", "12,34%"}}}});
  rml::Document* document = ShowAdvancedStats(context, tree, c.width, c.height);
  ASSERT_NE(document, nullptr);
  snapshot.Render(context);
  rml::Element* rows = document->Body().FindById("adv_rows");
  ASSERT_NE(rows, nullptr);
  ASSERT_GT(rml::MaxScrollY(*rows), rml::kWheelStepDp) << "the rows fit: nothing to scroll";

  const rml::LayoutBox& start = rows->Box();
  context.ProcessMouseMove(static_cast<int>(start.x + start.width / 2), static_cast<int>(start.y + start.height / 2), 0);
  int steps = 0;
  for (float last = -1; rows->Box().scrollY != last && steps < 100; ++steps) {
    last = rows->Box().scrollY;
    context.ProcessMouseWheel(1, 0);
    context.Update();
  }
  ASSERT_LT(steps, 100) << "the wheel never came to the list's end";
  const std::vector<uint8_t> end = snapshot.Render(context);
  if (const char* folder = std::getenv("QX_ADVANCED_STATS_SNAPSHOT_DIR")) {
    const std::vector<uint8_t> png = test::EncodePng(c.width, c.height, 4, end);
    std::ofstream(std::string(folder) + "/advanced-wheel-end-" + c.screen + "-" +
                      std::to_string(static_cast<int>(c.minimum)) + "px.png",
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  const rml::LayoutBox& box = rows->Box();
  const float bottom = box.ContentY() + box.ContentHeight();
  const auto expectWholeTopRow = [rows] {
    const rml::LayoutBox& list = rows->Box();
    const float top = list.ContentY();
    for (int i = 0; i < rows->ChildCount(); ++i) {
      const rml::LayoutBox& row = rows->Child(i)->Box();
      if (rows->Child(i)->IsText() || !row.visible) continue;
      const float rowTop = row.y - list.scrollY, rowBottom = rowTop + row.height;
      if (rowBottom > top + 0.5f) {
        EXPECT_NEAR(rowTop, top, 0.5f) << "the top row (" << i << ", " << rowTop << ".." << rowBottom
                                       << ") stands cut at the list's top " << top << " (scrolled " << list.scrollY
                                       << ")";
        return;
      }
    }
  };
  expectWholeTopRow();
  int lastRow = -1;
  for (int i = 0; i < rows->ChildCount(); ++i)
    if (!rows->Child(i)->IsText() && rows->Child(i)->Box().visible) lastRow = i;
  ASSERT_GE(lastRow, 0);
  const rml::LayoutBox& last = rows->Child(lastRow)->Box();
  EXPECT_LE(last.y - box.scrollY + last.height, bottom + 0.5f)
      << "the last row is cut at the list's bottom " << bottom << " (scrolled " << box.scrollY << ")";
  EXPECT_TRUE(rml::IsScrolledToBottom(*rows)) << "the wheel stopped short of the end";

  // Three steps down from the top, as a player turns it, then the window laid
  // out anew at other widths (its rows wrap otherwise and move under the kept
  // position): the list rests on whole rows still.
  rml::SetScrollPosition(*rows, 0, 0);
  for (int i = 0; i < 3; ++i) {
    context.ProcessMouseWheel(1, 0);
    context.Update();
  }
  ASSERT_GT(rows->Box().scrollY, 0.0f) << "the wheel did not move the list";
  expectWholeTopRow();
  rml::Element* window = document->Body().FindById("adv_window");
  ASSERT_NE(window, nullptr);
  for (const int width : {c.width * 2 / 3, c.width * 4 / 5, c.width + 23, c.width}) {
    SCOPED_TRACE("laid out again " + std::to_string(width) + "px wide");
    ASSERT_TRUE(window->SetProperty("width", std::to_string(width) + "px"));
    context.Update();
    snapshot.Render(context);
    expectWholeTopRow();
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleAdvancedStatsWheel,
                         ::testing::Values(WheelEndCase{"800x600", 190, 429, 14}, WheelEndCase{"800x600", 190, 429, 16},
                                           WheelEndCase{"1024x768", 243, 549, 14},
                                           WheelEndCase{"1024x768", 243, 549, 16}),
                         [](const ::testing::TestParamInfo<WheelEndCase>& p) {
                           return std::string("screen_") + p.param.screen + "_text_" +
                                  std::to_string(static_cast<int>(p.param.minimum)) + "px";
                         });

}  // namespace
}  // namespace qx::sample
