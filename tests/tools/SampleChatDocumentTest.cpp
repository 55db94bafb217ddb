// The sample's chat document laid out as the chat panel places it: the
// system lines' strip stands above the log and its tab bar wherever the
// panel puts the chat (above the HUD's bar, so its bottom is not the
// screen's), never over the log's lines, and its lines sit at its bottom.
#include <gtest/gtest.h>

#include <string>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlDocument.h"
#include "tests/support/FixedAdvanceFont.h"
#include "tools/sample/SampleChatDocument.h"

namespace qx::sample {
namespace {

rml::DataTree Line(const std::string& text) {
  rml::DataTree line;
  line["Class"] = rml::DataTree::Text("chat-line chat-system");
  line["Text"] = rml::DataTree::Text(text);
  line["HasPrefix"] = rml::DataTree::Bool(false);
  line["HasName"] = rml::DataTree::Bool(false);
  line["Parts"].kind = rml::DataTree::Kind::Array;
  return line;
}

TEST(SampleChatDocument, TheSystemStripStandsAboveTheLogWhereverThePanelPutsTheChat) {
  for (const int chatBottom : {0, 120}) {
    SCOPED_TRACE(chatBottom);
    test::FixedAdvanceFont font;
    rml::Context context("chat", font, 1024, 768);
    rml::DataModel* model = context.CreateDataModel("ChatData");
    ASSERT_NE(model, nullptr);
    rml::DataTree data;
    for (const char* key : {"VisibleSystemLog", "VisibleLog", "Tabs"}) data[key].kind = rml::DataTree::Kind::Array;
    for (int i = 0; i < 2; ++i) data["VisibleSystemLog"].Append() = Line("Aviso " + std::to_string(i));
    for (int i = 0; i < 12; ++i) data["VisibleLog"].Append() = Line("Linha " + std::to_string(i));
    for (const char* key : {"NewMessagesVisible", "NameMenuVisible", "IgnoreConfirmVisible"})
      data[key] = rml::DataTree::Bool(false);
    rml::BindDataTree(*model, data);
    rml::Document* document = context.LoadDocumentFromText(SampleChatDocumentText(), "Data/UI/Chat.rml",
                                                           [](const std::string&, std::string&) { return false; });
    ASSERT_NE(document, nullptr);
    context.ShowDocument(document);
    // The panel's placement: the chat's bottom edge above the HUD's bar,
    // the strip's bottom a tab bar, the log and 6 pixels over the chat's.
    const int tabBar = 18, logHeight = 180;
    const auto set = [&](const char* id, const char* property, int px) {
      rml::Element* e = document->Body().FindById(id);
      ASSERT_NE(e, nullptr) << id;
      e->SetProperty(property, std::to_string(px) + "px");
    };
    set("chat_root", "bottom", chatBottom);
    set("chat_root", "width", 400);
    set("chat_log_stack", "height", logHeight);
    set("chat_tab_bar", "height", tabBar);
    set("chat_system_wrap", "bottom", tabBar + logHeight + 6);
    set("chat_system_stack", "height", 60);
    context.Update();
    const rml::Element* strip = document->Body().FindById("chat_system_wrap");
    const rml::Element* log = document->Body().FindById("chat_log_stack");
    ASSERT_TRUE(strip != nullptr && log != nullptr);
    ASSERT_TRUE(strip->Box().visible);
    EXPECT_NEAR(strip->Box().y + strip->Box().height, log->Box().y - 6, 0.5f) << "the strip over the log's lines";
    // Its lines sit at its bottom, just over the log, so the strip's empty
    // part above them is the world's.
    const rml::Element* lines = document->Body().FindById("chat_system_lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_NEAR(lines->Box().y + lines->Box().height, strip->Box().y + strip->Box().height, 0.5f);
    EXPECT_GT(lines->Box().y, strip->Box().y) << "two lines fill less than the strip";
  }
}

}  // namespace
}  // namespace qx::sample
