// The sample folder's HTML layer as the client reads it: the Loading
// document parses without a warning and binds every member of "LoadingData"
// the loading screen builds, the panel is switched on in config.ini, and the
// text table gives the title its text.
#include <gtest/gtest.h>

#include <string>

#include "html/RmlSettings.h"
#include "html/RmlSystemInterface.h"
#include "html/rml/RmlDocument.h"
#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleHtmlUi.h"

namespace qx::sample {
namespace {

TEST(SampleHtmlUi, TheLoadingDocumentParsesAndNamesTheModelsMembers) {
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(SampleLoadingDocumentText(), "Data/UI/Loading.rml",
                                    [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  const std::string text = SampleLoadingDocumentText();
  for (const char* member : {"Fill", "Percent", "Phase", "Steps", "Step", "File", "RealmTag", "TipLabel", "TipTitle",
                             "TipText", "TipFade"})
    EXPECT_NE(text.find(member), std::string::npos) << member;
  EXPECT_NE(text.find("data-model=\"LoadingData\""), std::string::npos);
}

TEST(SampleHtmlUi, TheFolderSwitchesTheLoadingPanelOnAndHoldsItsTextsAndFaces) {
  test::TempGameFolder folder;
  WriteSampleHtmlUi(folder.Path());
  client::data::ClearPathCache();
  qxrml::ForgetPanelSwitches();
  EXPECT_TRUE(qxrml::IsPanelEnabled("Loading"));
  EXPECT_FALSE(qxrml::IsPanelEnabled("ServerSelect")) << "the panels without a document stay classic";
  qxrml::ForgetPanelSwitches();
  EXPECT_TRUE(folder.Exists("Data/Font/arial unicode ms.ttf"));
  EXPECT_TRUE(folder.Exists("Data/UI/Loading.rml"));
  qxrml::SystemInterface table;
  table.LoadTextTable(".\\Data\\UI\\Text_Eng.txt");
  std::string title;
  EXPECT_EQ(table.TranslateString(title, "[{1}]"), 1);
  EXPECT_EQ(title, "Welcome to QX Varnel");

  WriteSampleHtmlUi(folder.Path(), false);
  EXPECT_FALSE(qxrml::IsPanelEnabled("Loading")) << "Loading=0 brings the classic screen back";
  qxrml::ForgetPanelSwitches();
}

}  // namespace
}  // namespace qx::sample
