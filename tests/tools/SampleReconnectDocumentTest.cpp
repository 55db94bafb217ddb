// The sample folder's "Reconnect" document under the reconnect window's
// HTML face, on the HTML host and a real GL context: the folder switches the
// face on; the document parses without a warning and holds every element
// the face writes; for each language and step every text the face writes
// lies on one line inside its box and the boxes inside the panel, the panel
// inside the screen; the bar's fill takes the face's share of its track; and
// drawn, the screen around the panel is dimmed while the fill shows in the
// bar's colour and the track past it stays dark.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "graphics/ImageFileWriters.h"
#include "html/ReconnectPanelDocument.h"
#include "html/RmlHost.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleHtmlUi.h"
#include "tools/sample/SampleReconnectDocument.h"
#include "ui/ReconnectSession.h"

namespace qx::sample {
namespace sample_reconnect_document_test {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x52c0);
constexpr const char* kTextIds[] = {"rc_title", "rc_step", "rc_s0", "rc_s1", "rc_s2", "rc_s3", "rc_sec", "rc_left"};

TEST(SampleReconnectDocument, ParsesAndHoldsEveryElementTheFaceWrites) {
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(SampleReconnectDocumentText(), "Data/UI/Reconnect.rml",
                                    [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  for (const char* id : kTextIds) EXPECT_NE(document.Body().FindById(id), nullptr) << id;
  for (const char* id : {"rc_root", "rc_fill"}) EXPECT_NE(document.Body().FindById(id), nullptr) << id;
  const std::string text = SampleReconnectDocumentText();
  for (const char* reacts : {"#rc_root.open", "#rc_root.done", "#rc_root.st1", "#rc_root.st4", ".rc-stage.ok",
                             ".rc-stage.cur"})
    EXPECT_NE(text.find(reacts), std::string::npos) << "the document reacts to " << reacts;
}

class SampleReconnectFace : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLanguage_ = client::g_Preferences.LanguageCode;
    gl_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    ASSERT_TRUE(gl_->Ready()) << "no OpenGL display";
    WriteSampleHtmlUi(folder_.Path());
    client::data::ClearPathCache();
    qxrml::ForgetPanelSwitches();
    ASSERT_TRUE(qxrml::IsPanelEnabled(qxrml::kReconnectDocument)) << "the sample folder shows the HTML face";
    ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
    ASSERT_TRUE(target_.Create(kWidth, kHeight));
  }
  void TearDown() override {
    qxrml::Shutdown();
    qxrml::ForgetPanelSwitches();
    client::g_Preferences.LanguageCode = savedLanguage_;
  }
  // The face draws the panel, then one frame of the main context over a
  // light grey scene on the test's clock.
  void Frame(int phase, int seconds, float fill) {
    ASSERT_TRUE(face_.Draw(phase, seconds, fill));
    if (rml::Context* context = qxrml::GetContextForDocument(qxrml::kReconnectDocument))
      context->SetClock([this] { return seconds_; });
    target_.BindAndClear(0.8f, 0.8f, 0.8f, 1);
    qxrml::RenderMainContext();
    target_.Unbind();
    seconds_ += 0.016;
  }
  rml::Element* Element(const char* id) { return qxrml::FindElement(qxrml::kReconnectDocument, id); }
  std::array<int, 3> Pixel(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  std::unique_ptr<test::GLTestContext> gl_;
  test::TempGameFolder folder_;
  rml::RmlOffscreenTarget target_;
  qxrml::ReconnectPanelDocument face_;
  std::vector<uint8_t> pixels_;
  double seconds_ = 100.0;
  std::string savedLanguage_;
};

// The window sizes of the options (the smallest one's dp ratio is the
// least the host gives, where the small fonts' minimum size enlarges them most).
TEST_F(SampleReconnectFace, EveryTextLiesOnOneLineInsideItsBoxInEachLanguageStepAndWindowSize) {
  struct Case {
    const char* code;
    int phase;
    int seconds;
  };
  const Case cases[] = {{"Por", 0, 60}, {"Por", 3, 30}, {"Eng", 1, 9}, {"Eng", 2, 30}, {"Spn", 2, 30},
                        {"Spn", 3, 100}, {"Por", 1, 300}, {"Spn", 0, 60}};
  const std::array<std::array<int, 2>, 4> sizes{{{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}};
  for (const auto& [width, height] : sizes)
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + c.code + " phase " +
                 std::to_string(c.phase));
    qxrml::Resize(width, height);
    client::g_Preferences.LanguageCode = c.code;
    // A fresh step: the face writes the texts of the language anew.
    ASSERT_NO_FATAL_FAILURE(Frame(c.phase == 0 ? 1 : 0, c.seconds + 1, 1.0f));
    ASSERT_NO_FATAL_FAILURE(Frame(c.phase, c.seconds, 0.5f));
    const rml::LayoutBox& panel = Element("rc_panel")->Box();
    EXPECT_GE(panel.x, 0);
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.x + panel.width, width);
    EXPECT_LE(panel.y + panel.height, height);
    for (const char* id : kTextIds) {
      const rml::Element* element = Element(id);
      ASSERT_NE(element, nullptr) << id;
      const rml::LayoutBox& box = element->Box();
      EXPECT_GE(box.x, panel.x) << id;
      EXPECT_LE(box.x + box.width, panel.x + panel.width + 0.5f) << id;
      ASSERT_EQ(element->ChildCount(), 1) << id << " holds its text alone";
      const rml::Element* text = element->Child(0);
      ASSERT_TRUE(text->IsText()) << id;
      EXPECT_FALSE(text->Text().empty()) << id;
      EXPECT_EQ(text->Text().find('%'), std::string::npos) << id << ": " << text->Text();
      ASSERT_EQ(text->Box().runs.size(), 1u) << id << " \"" << text->Text() << "\" on one line";
      const rml::TextRun& run = text->Box().runs.front();
      EXPECT_GE(run.x + 0.5f, box.ContentX()) << id << " \"" << text->Text() << "\"";
      EXPECT_LE(run.x + run.width, box.ContentX() + box.ContentWidth() + 0.5f) << id << " \"" << text->Text() << "\"";
      EXPECT_GE(run.y + 0.5f, box.ContentY()) << id;
      EXPECT_LE(run.baseline, box.ContentY() + box.ContentHeight() + 0.5f) << id << " \"" << text->Text() << "\"";
    }
    const rml::LayoutBox& fill = Element("rc_fill")->Box();
    const rml::LayoutBox& track = Element("rc_fill")->Parent()->Box();
    EXPECT_NEAR(fill.width, track.ContentWidth() * 0.5f, 1.0f) << "half the budget left";
  }
}

TEST_F(SampleReconnectFace, TheScreenAroundThePanelIsDimmedAndTheBarShowsItsFill) {
  client::g_Preferences.LanguageCode = "Eng";
  ASSERT_NO_FATAL_FAILURE(Frame(0, 45, 0.75f));
  // The opening fades in over 0.3 s.
  for (int i = 0; i < 40; ++i) ASSERT_NO_FATAL_FAILURE(Frame(0, 45, 0.75f));
  pixels_ = target_.ReadPixels();
  if (const char* path = std::getenv("QX_TEXT_SCREENSHOT")) {
    // SavePng flips rows read back from GL; it takes bottom-up rows.
    std::vector<uint8_t> bottomUp(pixels_.size());
    const size_t row = static_cast<size_t>(kWidth) * 4;
    for (int y = 0; y < kHeight; ++y)
      std::copy_n(&pixels_[static_cast<size_t>(y) * row], row, &bottomUp[static_cast<size_t>(kHeight - 1 - y) * row]);
    client::graphics::SavePng(std::string(path) + "-reconnect.png", kWidth, kHeight, bottomUp.data(),
                              static_cast<int>(row));
  }
  // Rows come top first; the scene was 204 grey.
  const std::array<int, 3> corner = Pixel(10, 10);
  for (int channel : corner) EXPECT_NEAR(channel, 204 * 0.55, 12) << "the overlay darkens the screen by 45 %";
  const rml::LayoutBox& fill = Element("rc_fill")->Box();
  const rml::LayoutBox& track = Element("rc_fill")->Parent()->Box();
  const int y = static_cast<int>(fill.y + fill.height / 2);
  const std::array<int, 3> inFill = Pixel(static_cast<int>(fill.x + fill.width / 2), y);
  EXPECT_GT(inFill[2], inFill[0] + 40) << "the fill is blue";
  const std::array<int, 3> pastFill = Pixel(static_cast<int>(track.x + track.width * 0.9f), y);
  EXPECT_LT(pastFill[0] + pastFill[1] + pastFill[2], 90) << "the track past the fill is dark";
}

}  // namespace sample_reconnect_document_test
}  // namespace qx::sample
