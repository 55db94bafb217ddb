// The settings document on the real HTML host: it opens with its model, the
// element positions it measures take the content's scrolling into account,
// a section link scrolls that section's top to the content's top and makes
// it active at once, and scrolling away afterwards hands the highlight back
// to the scroll position.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlPanelCalls.h"
#include "html/SettingsDocument.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "html/rml/RmlScrolling.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/IniWriter.h"

namespace settings_document_host_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// An integer cast to a window pointer, with no real window behind it. The fixture only passes it
// to Initialize, and it must not be dereferenced.
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x5159);

// The content box at 100, 200 high; the sections 300 high.
constexpr const char* kSettingsRml = R"rml(<rml><head><style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; }
div { display: block; }
#settings_content { position: absolute; left: 0px; top: 100px; width: 400px; height: 200px; overflow: auto; }
.sec { height: 300px; }
</style></head>
<body data-model="settings_model"><div id="settings_window"><div id="settings_content">
<div id="cat-0"><div class="sec" id="sec-0">{{Title}}</div></div>
<div id="cat-1"><div class="sec" id="sec-1">b</div><div class="sec" id="sec-2">c</div></div>
</div></div></body></rml>)rml";

// Fixture that runs the settings document against the real host and an OpenGL context. Its three
// sections match the ids in the markup: category 0 holds sec-0, category 1 holds sec-1 and sec-2.
class SettingsDocumentHost : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight);
    // GTEST_FAIL returns from SetUp, and googletest then skips the test body but still runs
    // TearDown.
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    qx::test::IniWriter config;
    // Both switches are written to config.ini before Initialize, so the host finds them set when
    // it starts.
    config.Section("RMLUI").Key("Enable", 1).Key("Settings", 1);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    std::ifstream face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    folder_.WriteFile("Data/Font/arial unicode ms.ttf",
                      std::vector<uint8_t>(std::istreambuf_iterator<char>(face), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
    ASSERT_TRUE(target_.Create(kWidth, kHeight));
    qxrml::RegisterInlineDocument(qxrml::kSettingsDocument, kSettingsRml);
    // document_ was constructed while catalog_ was still empty, so it has to see the sections that
    // are added here.
    for (int category : {0, 1, 1}) {
      qx::ui::SettingsItem item;
      item.label = "x";
      catalog_.push_back({category, "s", {{item}}});
    }
  }
  void TearDown() override { qxrml::Shutdown(); }

  // One frame: the window's refresh, the host's draw, the HTML pass.
  void Frame() {
    // Update comes before ReleaseIfStale, so a document refreshed in this frame is still current
    // when staleness is checked.
    document_.Update(actions_);
    target_.BindAndClear(0, 0, 0, 1);
    qxrml::RenderMainContext();
    target_.Unbind();
    document_.ReleaseIfStale();
    qxrml::UpdateHtmlPanels();
  }
  // Gives an element's top in window pixels. A failed lookup is reported with the id but does not
  // stop the test.
  float Top(const char* id) {
    float x = 0, y = -1;
    EXPECT_TRUE(qxrml::HostPanelCalls().GetElementPosition(qxrml::kSettingsDocument, id, x, y)) << id;
    return y;
  }

  // Declared first and so destroyed last: the render target below is freed while the GL context
  // still exists. document_ comes after catalog_ because it is constructed from it.
  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::test::TempGameFolder folder_;
  qx::rml::RmlOffscreenTarget target_;
  std::vector<qx::ui::SettingsSection> catalog_;
  qxrml::SettingsDocument document_{qxrml::HostPanelCalls(), catalog_};
  qxrml::SettingsWindowActions actions_;
};

TEST_F(SettingsDocumentHost, ALinkScrollsItsSectionToTheTopAndTheScrollTakesOverAgain) {
  Frame();
  Frame();
  ASSERT_TRUE(document_.Opened());
  ASSERT_TRUE(qxrml::IsDocumentVisible(qxrml::kSettingsDocument));
  EXPECT_FLOAT_EQ(Top("settings_content"), 100);
  // sec-0 is 300 high and starts at the content's top, so sec-1 begins at 100 + 300 = 400.
  EXPECT_FLOAT_EQ(Top("sec-1"), 400);
  EXPECT_EQ(document_.Navigation().activeSection, 0);

  document_.OnSettingsClick("", "sec-1", 0);
  Frame();
  EXPECT_FLOAT_EQ(Top("sec-1"), 100) << "the section's top meets the content's top";
  // Bringing sec-1 from 400 to 100 scrolls by 300, which moves cat-0 from 100 to -200.
  EXPECT_FLOAT_EQ(Top("cat-0"), -200) << "positions take the scroll into account";
  EXPECT_EQ(document_.Navigation().activeSection, 1);
  // With the frame after the click, this gives the content enough frames without movement for the
  // link's section to become locked.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_TRUE(document_.Navigation().locked);
  EXPECT_EQ(document_.Navigation().activeSection, 1);

  qx::rml::Element* content = qxrml::FindElement(qxrml::kSettingsDocument, "settings_content");
  ASSERT_NE(content, nullptr);
  // The sections add up to 900 in a box of 200, so the furthest scroll is 700 and 620 stays short
  // of the bottom. sec-2 lands at 100 + 600 - 620 = 80, above the content's top, so its position
  // alone makes it active.
  qx::rml::SetScrollPosition(*content, 0, 620);
  Frame();
  EXPECT_EQ(document_.Navigation().targetSection, -1);
  EXPECT_EQ(document_.Navigation().activeSection, 2) << "section 2's top passed the reading line";
}

}  // namespace settings_document_host_test
