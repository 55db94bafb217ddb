// The sample friend window as a player sees it at 800 x 600 and 1024 x 768,
// its texts in Liberation Sans lifted to the client's 14px minimum: every
// tab caption reads whole inside its tab, the letters stand one under the
// other without a date running onto the next letter, and what lies behind
// the window does not show through its body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlLayoutReport.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/tools/SampleDocumentSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/sample/SampleCommunityDocument.h"

namespace qx::sample {
namespace sample_community_document_test {


// The window's model as the client fills it for the sample's hero: Brisa
// online on server 2, the two unread letters of the demo server, the tab
// given (0 friends, 1 letters, 2 blocked).
rml::DataTree CommunityModel(int tab) {
  const std::string json = R"json({"Title": "Amigos", "FriendTabText": "Lista de amigos",
    "LetterTabText": "Cartas (2 novas)", "BlockedTabText": "Bloqueados",
    "OnlineHeader": "Online (1)", "OfflineHeader": "Offline (0)", "OnlineCollapsed": false, "OfflineCollapsed": false,
    "OnlineFriends": [{"Name": "Brisa", "LocationText": "Servidor 2", "Selected": false}], "OfflineFriends": [],
    "AddButtonText": "Adicionar", "FriendCountText": "1 amigos",
    "LettersEmpty": false, "LettersEmptyText": "Nenhuma carta", "LetterCountText": "2 cartas",
    "Letters": [
      {"Key": "#L2", "From": "Mercador", "Subject": "[OFERTA] Espada curta", "Date": "2026-12-19", "Unread": true, "Selected": false},
      {"Key": "#L1", "From": "Brisa", "Subject": "Bem-vindo ao vale!", "Date": "2026-12-18", "Unread": true, "Selected": false}],
    "ReadVisible": false, "ReadSubject": "", "ReadMeta": "", "ReadText": "",
    "LetterWhisperText": "Sussurrar", "WhisperText": "Sussurrar", "LetterDeleteText": "Excluir",
    "BlockedHeader": "Bloqueados (0)", "BlockedCollapsed": false, "BlockedEmpty": true,
    "BlockedEmptyText": "Nenhum jogador bloqueado", "BlockedPlayers": [], "UnblockText": "Desbloquear",
    "BlockButtonText": "Bloquear", "BlockedCountText": "0 bloqueados", "StatusVisible": false, "StatusError": false,
    "StatusText": "", "MenuVisible": false, "MenuName": "", "DeleteFriendText": "Excluir amigo", "CloseText": "Fechar",
    "DeleteVisible": false, "DeleteText": "", "YesText": "Sim", "NoText": "N\u00e3o"})json";
  rml::DataTree tree;
  std::string error;
  EXPECT_TRUE(rml::ParseJson(json, tree, error)) << error;
  tree["FriendlyTab"] = rml::DataTree::Bool(tab == 0);
  tree["LettersTab"] = rml::DataTree::Bool(tab == 1);
  tree["BlockedTab"] = rml::DataTree::Bool(tab == 2);
  return tree;
}

// A white page under the window, so a body that lets it through shows.
constexpr char kWhitePage[] = R"rml(<rml><head><style>
body { display: block; width: 100%; height: 100%; margin: 0; background-color: #ffffff; }
</style></head><body></body></rml>)rml";

struct ScreenCase {
  const char* name;
  int width;
  int height;
  int tab;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class SampleCommunityWindow : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SampleCommunityWindow, ReadsWholeInItsBoxesOverAnOpaqueBody) {
  QX_REQUIRE_GL(gl);
  const ScreenCase& c = GetParam();
  rml::RmlSnapshot snapshot;
  ASSERT_TRUE(test::StartClientSnapshot(snapshot, c.width, c.height));
  rml::Context context("community", snapshot.Fonts(), c.width, c.height);
  const auto noFile = [](const std::string&, std::string&) { return false; };
  rml::Document* page = context.LoadDocumentFromText(kWhitePage, "white.rml", noFile);
  ASSERT_NE(page, nullptr);
  context.ShowDocument(page);
  rml::DataModel* model = context.CreateDataModel("community_model");
  ASSERT_NE(model, nullptr);
  rml::DataTree tree = CommunityModel(c.tab);
  rml::BindDataTree(*model, tree);
  rml::Document* document = context.LoadDocumentFromText(SampleCommunityDocumentText(), "Data/UI/Community.rml", noFile);
  ASSERT_NE(document, nullptr);
  rml::Element* window = document->Body().FindById("community_window");
  ASSERT_NE(window, nullptr);
  window->SetClass("open", true);
  context.ShowDocument(document);

  test::LayoutFaultsReport report;
  rml::SetRmlLayoutReport(&report);
  const std::vector<uint8_t> pixels = snapshot.Render(context);
  rml::SetRmlLayoutReport(nullptr);
  EXPECT_TRUE(report.faults.empty()) << report.Joined();

  const rml::LayoutBox& box = window->Box();
  ASSERT_TRUE(box.visible);
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.x + box.width, c.width) << "the window leaves the screen";
  EXPECT_LE(box.y + box.height, c.height);

  // Each tab's caption is one run, whole, inside its tab.
  for (const char* id : {"tab_friendly", "tab_letters", "tab_blocked"}) {
    const rml::Element* tab = document->Body().FindById(id);
    ASSERT_NE(tab, nullptr) << id;
    ASSERT_GT(tab->ChildCount(), 0) << id;
    const rml::Element* caption = tab->Child(0);
    ASSERT_TRUE(caption->IsText()) << id;
    ASSERT_EQ(caption->Box().runs.size(), 1u) << id << " wraps";
    const rml::TextRun& run = caption->Box().runs.front();
    EXPECT_EQ(run.text, caption->Text()) << id;
    EXPECT_GE(run.x, tab->Box().x) << id;
    EXPECT_LE(run.x + run.width, tab->Box().x + tab->Box().width) << id << " \"" << run.text << "\" is cut";
  }

  // The letters: each row's lines end above the next row's first.
  if (c.tab == 1) {
    std::vector<const rml::Element*> rows;
    for (const rml::Element* row : document->Body().QuerySelectorAll(".row.letter"))
      if (row->Box().visible) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    const float descent = snapshot.Fonts().Descent(14), ascent = snapshot.Fonts().Ascent(14);
    float lastBottom = -1;
    for (const rml::Element* row : rows) {
      float top = 1e9f, bottom = -1;
      std::string words;
      for (int i = 0; i < row->ChildCount(); ++i)
        for (const rml::TextRun& run : row->Child(i)->Box().runs) {
          top = std::min(top, run.baseline - ascent);
          bottom = std::max(bottom, run.baseline + descent);
          words += run.text;
          EXPECT_LE(run.x + run.width, row->Box().x + row->Box().width) << run.text;
        }
      EXPECT_GE(top + 0.5f, lastBottom) << words << " is drawn over the letter above";
      EXPECT_LE(bottom, row->Box().y + row->Box().height + 0.5f) << words << " runs out of its row";
      lastBottom = bottom;
    }
  }

  // A blank place of the body, under the tabs and right of every row, keeps
  // the window's own colour over the white page.
  const int x = static_cast<int>(box.x + box.width) - 12, y = static_cast<int>(box.y + box.height) - 70;
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * c.width + x) * 4];
  const int body[3] = {0x10, 0x16, 0x20};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(p[k], body[k], 3) << "the page behind shows through the body at " << x << "," << y << ": "
                                    << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SampleCommunityWindow,
    ::testing::Values(ScreenCase{"friends_at_800x600", 800, 600, 0}, ScreenCase{"letters_at_800x600", 800, 600, 1},
                      ScreenCase{"blocked_at_800x600", 800, 600, 2}, ScreenCase{"friends_at_1024x768", 1024, 768, 0},
                      ScreenCase{"letters_at_1024x768", 1024, 768, 1}),
    [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

}  // namespace sample_community_document_test
}  // namespace qx::sample
