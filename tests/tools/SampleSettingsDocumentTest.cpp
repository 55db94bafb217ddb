// The sample options window as a player sees it at 800 x 600 and 1024 x 768
// (the interface's dp ratio of each height), its texts in Liberation Sans
// lifted to the client's 14px minimum: the sidebar's lines stand apart, a
// switch stays on its label's line, the opened resolution list shows one
// option a line, and the window's buttons end above the HUD's orbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlLayoutReport.h"
#include "html/rml/RmlSelectControl.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/tools/SampleDocumentSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/sample/SampleSettingsDocument.h"

namespace qx::sample {
namespace sample_settings_document_test {

// The HUD's orbs rise to 83% of the screen's height; the window keeps clear of them.
constexpr float kHudTop = 0.83f;
// The interface's dp ratio at a height (its base of 800 lines).
float DpRatio(int height) { return static_cast<float>(height / 960.0); }

// The window's model with the sidebar of the client's catalogue and two of
// its sections: the game's first row of three switches and the window's row
// of the resolution, frame rate and font size lists.
constexpr char kModel[] = R"json({"Title": "Op\u00e7\u00f5es", "DefaultText": "Padr\u00e3o", "CancelText": "Cancelar",
 "Categories": [
  {"Id": 0, "Name": "Jogo", "Open": true, "Sections": [
    {"Id": 0, "Active": true, "Title": "Geral", "Rows": [{"Items": [
      {"Key": "0.0.0", "Type": 0, "Label": "Ataque autom\u00e1tico", "Tip": "Ataca sozinho o alvo selecionado", "Bool": true,
       "Int": 0, "Min": 0, "Max": 1, "Step": 1, "Text": "0", "Options": [], "Width": "width: 33%;"},
      {"Key": "0.0.1", "Type": 0, "Label": "PVP com CTRL", "Tip": "Ataca jogadores sem segurar CTRL (Ctrl 2x liga/desliga)",
       "Bool": false, "Int": 0, "Min": 0, "Max": 1, "Step": 1, "Text": "0", "Options": [], "Width": "width: 33%;"},
      {"Key": "0.0.2", "Type": 0, "Label": "Som de sussurro", "Tip": "Toca um som quando chega sussurro", "Bool": false,
       "Int": 0, "Min": 0, "Max": 1, "Step": 1, "Text": "0", "Options": [], "Width": "width: 33%;"}]}]},
    {"Id": 1, "Active": false, "Title": "Ocultar", "Rows": []},
    {"Id": 2, "Active": false, "Title": "Movimento", "Rows": []},
    {"Id": 3, "Active": false, "Title": "Interface", "Rows": []},
    {"Id": 4, "Active": false, "Title": "Combate", "Rows": []},
    {"Id": 5, "Active": false, "Title": "Desempenho", "Rows": []}]},
  {"Id": 1, "Name": "V\u00eddeo", "Open": false, "Sections": [
    {"Id": 6, "Active": false, "Title": "Janela", "Rows": [{"Items": [
      {"Key": "6.0.0", "Type": 2, "Label": "Resolu\u00e7\u00e3o", "Tip": "Tamanho da tela do jogo (na tela cheia, o monitor muda para essa resolu\u00e7\u00e3o)",
       "Bool": false, "Int": 0, "Min": 0, "Max": 2, "Step": 1, "Text": "1024x768",
       "Options": [{"Value": 0, "Text": "1024x768"}, {"Value": 1, "Text": "800x600"}, {"Value": 2, "Text": "1280x720"}],
       "Width": "width: 33%;"},
      {"Key": "6.0.1", "Type": 2, "Label": "FPS", "Tip": "Limite de quadros por segundo", "Bool": false, "Int": 60,
       "Min": 0, "Max": 0, "Step": 1, "Text": "60", "Options": [{"Value": 60, "Text": "60"}, {"Value": 30, "Text": "30"}],
       "Width": "width: 33%;"},
      {"Key": "6.0.2", "Type": 2, "Label": "Tamanho da fonte", "Tip": "Tamanho do texto da interface", "Bool": false,
       "Int": 0, "Min": 0, "Max": 0, "Step": 1, "Text": "Autom\u00e1tico", "Options": [{"Value": 0, "Text": "Autom\u00e1tico"}],
       "Width": "width: 33%;"}]}]},
    {"Id": 7, "Active": false, "Title": "Renderiza\u00e7\u00e3o", "Rows": []},
    {"Id": 8, "Active": false, "Title": "Perfil gr\u00e1fico", "Rows": []},
    {"Id": 9, "Active": false, "Title": "Nitidez e desempenho", "Rows": []},
    {"Id": 10, "Active": false, "Title": "Visual do QX Varnel", "Rows": []},
    {"Id": 11, "Active": false, "Title": "Efeitos visuais", "Rows": []},
    {"Id": 12, "Active": false, "Title": "Luz e sombras", "Rows": []},
    {"Id": 13, "Active": false, "Title": "Sombras e ch\u00e3o", "Rows": []}]},
  {"Id": 2, "Name": "\u00c1udio", "Open": false, "Sections": [{"Id": 14, "Active": false, "Title": "Volume", "Rows": []}]}]})json";

struct ScreenCase {
  const char* name;
  int width;
  int height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class SampleSettingsWindow : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SampleSettingsWindow, ReadsApartAboveTheHudWithItsListOneOptionALine) {
  QX_REQUIRE_GL(gl);
  const ScreenCase& c = GetParam();
  rml::RmlSnapshot snapshot;
  ASSERT_TRUE(test::StartClientSnapshot(snapshot, c.width, c.height));
  rml::Context context("settings", snapshot.Fonts(), c.width, c.height);
  context.SetDpRatio(DpRatio(c.height));
  rml::DataModel* model = context.CreateDataModel("settings_model");
  ASSERT_NE(model, nullptr);
  rml::DataTree tree;
  std::string error;
  ASSERT_TRUE(rml::ParseJson(kModel, tree, error)) << error;
  rml::BindDataTree(*model, tree);
  rml::Document* document = context.LoadDocumentFromText(SampleSettingsDocumentText(), "Data/UI/Settings.rml",
                                                         [](const std::string&, std::string&) { return false; });
  ASSERT_NE(document, nullptr);
  rml::Element& body = document->Body();
  body.FindById("settings_window")->SetClass("open", true);
  context.ShowDocument(document);

  test::LayoutFaultsReport report;
  rml::SetRmlLayoutReport(&report);
  snapshot.Render(context);
  EXPECT_TRUE(report.faults.empty()) << "closed list:\n" << report.Joined();

  // Above the HUD's orbs, and on the screen.
  for (const char* id : {"settings_window", "default_button", "cancel_button", "ok_button"}) {
    const rml::LayoutBox& box = body.FindById(id)->Box();
    EXPECT_LE(box.y + box.height, kHudTop * c.height) << id << " over the HUD";
    EXPECT_GE(box.x, 0) << id;
    EXPECT_LE(box.x + box.width, c.width) << id;
  }

  // Each switch stands on its label's line, right of it.
  const std::vector<rml::Element*> items = body.QuerySelectorAll(".item");
  int switches = 0;
  for (const rml::Element* item : items) {
    const rml::Element* label = nullptr;
    const rml::Element* check = nullptr;
    for (int i = 0; i < item->ChildCount(); ++i) {
      const rml::Element* child = item->Child(i);
      if (child->HasClass("label")) label = child;
      if (child->HasClass("check") && child->Box().visible) check = child;
    }
    if (label == nullptr || check == nullptr) continue;
    ++switches;
    const rml::LayoutBox& l = label->Box();
    const rml::LayoutBox& k = check->Box();
    EXPECT_LT(k.y, l.y + l.height) << "the switch of \"" << label->Child(0)->Text() << "\" wraps below its label";
    EXPECT_GE(k.x, l.x + l.width) << label->Child(0)->Text();
  }
  EXPECT_EQ(switches, 3);

  // The resolution list opened: its options one under the other, their
  // texts clear of the hint under the list.
  rml::Element* select = nullptr;
  for (rml::Element* shown : body.QuerySelectorAll("select"))
    if (select == nullptr && shown->Box().visible) select = shown;
  ASSERT_NE(select, nullptr);
  rml::SetSelectOpen(*select, true);
  report.faults.clear();
  snapshot.Render(context);
  rml::SetRmlLayoutReport(nullptr);
  EXPECT_TRUE(report.faults.empty()) << "open list:\n" << report.Joined();
  std::vector<const rml::Element*> options;
  for (const rml::Element* option : rml::SelectOptions(*select))
    if (option->Box().visible) options.push_back(option);
  ASSERT_EQ(options.size(), 3u) << "the open list shows every option";
  for (size_t i = 1; i < options.size(); ++i) {
    const rml::LayoutBox& above = options[i - 1]->Box();
    const rml::LayoutBox& below = options[i]->Box();
    EXPECT_GE(below.y, above.y + above.height - 0.5f) << "option " << i << " shares a line with the one above";
    EXPECT_NEAR(below.x, above.x, 0.5f) << "option " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleSettingsWindow,
                         ::testing::Values(ScreenCase{"at_800x600", 800, 600}, ScreenCase{"at_1024x768", 1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

}  // namespace sample_settings_document_test
}  // namespace qx::sample
