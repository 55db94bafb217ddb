// The sample folder's shared sheets and common message box document: every
// document of the UI folder that links them reads them without a warning
// and finds the kit's sprites it names; the message box document, opened on
// the HTML host with the common box's model, shows its title, text and
// buttons inside its frame in the middle of the screen, and a click on a
// button raises its press with the button's index.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "html/AdminToolDocuments.h"
#include "html/RmlData.h"
#include "html/RmlDataModels.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlInput.h"
#include "html/RmlSettings.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleBaseSheets.h"
#include "tools/sample/SampleHtmlUi.h"

namespace qx::sample {
namespace sample_base_sheets_test {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x5b2e);

// A document of the UI folder as the box documents write theirs: the frame
// classes of the message box, the text input and the kit's controls.
constexpr const char* kFrameUser = R"rml(<rml><head>
<link type="text/rcss" href="Base.rcss"/>
<link type="text/rcss" href="MessageBox.rcss"/>
</head><body>
<div id="message_box_window"><div class="message-box-title">T</div>
<input type="text" class="text-solstice-1" value="1"/>
<div class="message-box-buttons"><div class="button-solstice-1 message-box-button">OK</div></div></div>
</body></rml>)rml";

class SampleBaseSheets : public ::testing::Test {
 protected:
  void SetUp() override { WriteSampleHtmlUi(folder_.Path()); }
  // Reads files of the folder as the host does, relative to its root.
  rml::Document Load(const std::string& text, const std::string& path) {
    rml::Document document;
    document.LoadFromText(text, path, [this](const std::string& file, std::string& out) {
      std::ifstream in(folder_.PathOf(file), std::ios::binary);
      if (!in) return false;
      out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      return true;
    });
    return document;
  }
  test::TempGameFolder folder_;
};

TEST_F(SampleBaseSheets, EveryDocumentThatLinksThemReadsThemWithoutAWarning) {
  struct Case {
    const char* name;
    std::string text;
    const char* path;
  };
  const Case cases[] = {
      {"the admin tool", qxrml::AdminToolRml(), "Data/UI/AdminTool.rml"},
      {"its reload bar", qxrml::AdminReloadRml(), "Data/UI/AdminReload.rml"},
      {"the common message box", SampleMessageBoxDocumentText(), "Data/UI/MessageBox.rml"},
      {"a box over the message box's frame", kFrameUser, "Data/UI/JewelBankModal.rml"},
  };
  for (const Case& c : cases) {
    rml::Document document = Load(c.text, c.path);
    const std::vector<std::string> warnings = document.AllWarnings();
    EXPECT_TRUE(warnings.empty()) << c.name << ": " << warnings.front();
  }
  rml::Document document = Load(kFrameUser, "Data/UI/StackSplit.rml");
  // The sprites the party window and the boxes name, each with the inner
  // rectangle its ninepatch takes.
  for (const char* sprite : {"button-solstice-1-normal", "button-solstice-2-normal", "button-solstice-4-normal",
                             "text-solstice-1-normal", "tab-solstice-1-normal", "checkbox-solstice-1-normal",
                             "button-close-solstice-1-normal", "navigation-solstice-1", "treeview-select-solstice-1"}) {
    EXPECT_NE(document.Sheet().FindSprite(sprite), nullptr) << sprite;
    EXPECT_NE(document.Sheet().FindSprite(std::string(sprite) + "-inner"), nullptr) << sprite;
  }
  EXPECT_TRUE(std::ifstream(folder_.PathOf(std::string("Data/UI/") + kSampleKitPicture)).good()) << "the kit picture";
}

TEST_F(SampleBaseSheets, TheMessageBoxShowsItsTextAndButtonsInItsFrameAndAClickPressesOne) {
  auto gl = std::make_unique<test::GLTestContext>(kWidth, kHeight);
  ASSERT_TRUE(gl->Ready()) << "no OpenGL display";
  client::data::ClearPathCache();
  qxrml::ForgetPanelSwitches();
  ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
  rml::RmlOffscreenTarget target;
  ASSERT_TRUE(target.Create(kWidth, kHeight));

  qxrml::Data data;
  data["CloseButton"] = false;
  data["Title"] = "Aviso";
  data["HasItem"] = false;
  data["Text"] = "<span style=\"color: #ffffff\">Mover as joias?</span>";
  data["InputEnabled"] = false;
  data["InputPassword"] = false;
  data["KeypadEnabled"] = false;
  data["KeypadMask"] = "";
  data["Keys"].MakeArray();
  data["ColumnButtons"].MakeArray();
  for (const auto& [index, text] : {std::pair{0, "OK"}, std::pair{1, "Cancelar"}}) {
    qxrml::Data& button = data["Buttons"].Append();
    button["Index"] = index;
    button["Text"] = text;
    button["Class"] = "button-solstice-1";
    button["Disabled"] = false;
  }
  std::vector<int> presses;
  const std::vector<std::string> events{"Press", "Dismiss", "Key", "KeyDelete"};
  ASSERT_TRUE(qxrml::OpenDocumentWithModel("MessageBox", "message_box", &data, &events,
                                           [&](const std::string& event, const std::vector<qxrml::Data>& args) {
                                             if (event == "Press" && !args.empty()) presses.push_back(args[0].AsInt());
                                           }));
  qxrml::SetElementClass("MessageBox", "body", "open", true);
  for (int frame = 0; frame < 3; ++frame) {
    target.BindAndClear(0, 0, 0, 1);
    qxrml::RenderMainContext();
    target.Unbind();
  }
  EXPECT_EQ(qxrml::GetShownText("MessageBox", ".message-box-title"), "Aviso");
  EXPECT_EQ(qxrml::GetShownText("MessageBox", ".message-box-text"), "Mover as joias?");
  const rml::Element* window = qxrml::FindElement("MessageBox", "#message_box_window");
  ASSERT_NE(window, nullptr);
  const rml::LayoutBox& frame = window->Box();
  EXPECT_GT(frame.x, 0);
  EXPECT_LT(frame.x + frame.width, static_cast<float>(kWidth));
  EXPECT_NEAR(frame.x + frame.width / 2, kWidth / 2.0f, 4.0f) << "in the middle of the screen";
  EXPECT_NEAR(frame.y + frame.height / 2, kHeight / 2.0f, 4.0f);
  const rml::Element* buttons = qxrml::FindElement("MessageBox", ".message-box-buttons");
  ASSERT_NE(buttons, nullptr);
  std::vector<const rml::Element*> shown;
  for (int i = 0; i < buttons->ChildCount(); ++i)
    if (!buttons->Child(i)->IsText() && buttons->Child(i)->Box().height > 0) shown.push_back(buttons->Child(i));
  ASSERT_EQ(shown.size(), 2u) << "OK and Cancelar";
  const rml::LayoutBox& cancel = shown[1]->Box();
  EXPECT_GE(cancel.x, frame.x);
  EXPECT_LE(cancel.x + cancel.width, frame.x + frame.width);
  EXPECT_LE(cancel.y + cancel.height, frame.y + frame.height);
  EXPECT_GT(cancel.height, 10.0f);

  // A press and its release over the cancel button, as the window hands them on.
  const int x = static_cast<int>(cancel.x + cancel.width / 2), y = static_cast<int>(cancel.y + cancel.height / 2);
  const intptr_t at = static_cast<intptr_t>((y << 16) | x);
  for (unsigned message : {0x0200u, 0x0201u, 0x0202u}) qxrml::HandleWindowMessage(kWindow, message, 0, at);
  EXPECT_EQ(presses, std::vector<int>{1}) << "the cancel button, once";
  qxrml::Shutdown();
  qxrml::ForgetPanelSwitches();
}

}  // namespace sample_base_sheets_test
}  // namespace qx::sample
