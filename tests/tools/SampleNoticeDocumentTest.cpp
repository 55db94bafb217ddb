// The sample folder's "MonsterDieNotice" document under the notice board's
// HTML face, on the HTML host and a real GL context: the folder switches
// the face on; the document parses without a warning and holds the six
// elements the face writes, empty at first; the lines the face writes show
// whole, the newest lowest, in the upper half of the screen at every window
// size, and the longest line the board keeps lies inside the screen; the
// world's overlays (a struck monster's life bar above the hero) keep clear
// of a line only while it shows.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/ClientWindowContext.h"
#include "game/NoticeDocument.h"
#include "game/Notices.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlSettings.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleHtmlUi.h"
#include "tools/sample/SampleNoticeDocument.h"
#include "ui/WorldOverlayClearance.h"

namespace qx::sample {
namespace sample_notice_document_test {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x52c1);
// Past the stage age and the fade's 1.5 s, short of the recent window's end.
constexpr uint32_t kNoticeFadedMs = game::kNoticeStageMs + 1400;

TEST(SampleNoticeDocument, ParsesAndHoldsTheSixElementsTheFaceWritesEmpty) {
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(SampleNoticeDocumentText(), "Data/UI/MonsterDieNotice.rml",
                                    [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  for (const char* id : {"line1", "line2", "line3", "line4", "line5", "line_out"}) {
    const rml::Element* element = document.Body().FindById(id);
    ASSERT_NE(element, nullptr) << id;
    EXPECT_EQ(element->ChildCount(), 0) << id;
  }
  const std::string text = SampleNoticeDocumentText();
  for (const char* reacts : {".stage-in", ".stage-2", ".stage-5", ".stage-out", ".prep.snap", ".tone-guild", ".empty"})
    EXPECT_NE(text.find(reacts), std::string::npos) << "the document reacts to " << reacts;
}

class SampleNoticeFace : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    ASSERT_TRUE(gl_->Ready()) << "no OpenGL display";
    WriteSampleHtmlUi(folder_.Path());
    client::data::ClearPathCache();
    qxrml::ForgetPanelSwitches();
    ASSERT_TRUE(qxrml::IsPanelEnabled(game::kNoticeDocument)) << "the sample folder shows the HTML face";
    ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
    ASSERT_TRUE(target_.Create(kWidth, kHeight));
    savedWidth_ = client::WindowPixelWidth;
    client::WindowPixelWidth = 640;
    game::ClearNoticeTable();
    game::SetNoticeMeasurer([](const std::string& s) { return static_cast<int>(s.size()) * 6; });
    game::LoadNoticeSettings(folder_.PathOf("missing.ini"));
  }
  void TearDown() override {
    game::ClearNoticeTable();
    game::SetNoticeMeasurer(nullptr);
    client::WindowPixelWidth = savedWidth_;
    qxrml::Shutdown();
    qxrml::ForgetPanelSwitches();
  }
  // The face writes the board, then the main context draws a frame; the
  // animations run to their end on the context's clock.
  void Frame(double step = 1.0) {
    ASSERT_TRUE(face_.Render(static_cast<uint32_t>(clock_.NowMs())));
    if (!placedTop_.empty()) face_.PlaceBoard(placedTop_, placedHeight_);
    if (rml::Context* context = qxrml::GetContextForDocument(game::kNoticeDocument))
      context->SetClock([this] { return seconds_; });
    target_.BindAndClear(0.3f, 0.3f, 0.3f, 1);
    qxrml::RenderMainContext();
    target_.Unbind();
    seconds_ += step;
  }
  rml::Element* Element(const char* id) { return qxrml::FindElement(game::kNoticeDocument, id); }

  std::unique_ptr<test::GLTestContext> gl_;
  test::TempGameFolder folder_;
  rml::RmlOffscreenTarget target_;
  test::FakeClockSource clock_{5000.0};
  game::NoticeDocument face_;
  double seconds_ = 100.0;
  unsigned savedWidth_ = 0;
  // Where each frame places the board's column, as the client does ("" for its sheet's place).
  std::string placedTop_, placedHeight_;
};

TEST_F(SampleNoticeFace, TheLinesShowWholeNewestLowestInTheUpperHalfAtEveryWindowSize) {
  // 98 bytes: about the longest line the board keeps whole (at 6 pixels a byte in 640 pixels).
  const std::string longest =
      "[Evento] A invasao dos lobos comeca em cinco minutos na praca do Vale das Brumas & tragam amigos!";
  game::CreateNotice("Bem-vindo ao Vale das Brumas, Halvard!", 0);
  clock_.Advance(1000);
  game::CreateNotice(longest.c_str(), 1);
  const std::array<std::array<int, 2>, 4> sizes{{{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    qxrml::Resize(width, height);
    ASSERT_NO_FATAL_FAILURE(Frame());
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(qxrml::GetShownText(game::kNoticeDocument, "line1"), longest);
    EXPECT_EQ(qxrml::GetShownText(game::kNoticeDocument, "line2"), "Bem-vindo ao Vale das Brumas, Halvard!");
    const rml::LayoutBox& newest = Element("line1")->Box();
    const rml::LayoutBox& older = Element("line2")->Box();
    EXPECT_GT(newest.y, older.y + older.height - 1) << "the newest line is the lowest";
    EXPECT_GE(newest.x, 0);
    EXPECT_LE(newest.x + newest.width, static_cast<float>(width));
    EXPECT_GE(older.y, 0);
    EXPECT_LE(newest.y + newest.height, height * 0.5f) << "above the middle of the screen";
    EXPECT_EQ(Element("line3")->Box().height, 0) << "an empty slot takes no room";
  }
}

// The areas of the board the world's overlays keep clear of, as the last frame drew it.
std::vector<text::LayoutRect> BoardObstacles() {
  ui::BeginWorldOverlays();
  std::vector<text::LayoutRect> areas;
  for (const ui::InterfaceArea& area : ui::WorldOverlayObstacles())
    if (area.name.find(game::kNoticeDocument) != std::string::npos) areas.push_back(area.rect);
  return areas;
}

// A line the board shows keeps the world's overlays off its place; faded
// out (its last second and a half, at opacity 0 once its fade ends) it
// shows nothing, and the place is free again, as with no line at all.
TEST_F(SampleNoticeFace, TheWorldsOverlaysKeepClearOfALineOnlyWhileItShows) {
  ASSERT_NO_FATAL_FAILURE(Frame());
  BoardObstacles();
  game::CreateNotice("Lobo Cinzento morreu", 0);
  ASSERT_NO_FATAL_FAILURE(Frame());
  BoardObstacles();
  ASSERT_NO_FATAL_FAILURE(Frame());
  const rml::LayoutBox& line = Element("line1")->Box();
  const std::vector<text::LayoutRect> shown = BoardObstacles();
  ASSERT_EQ(shown.size(), 1u) << "a line that shows keeps the overlays off";
  EXPECT_LE(shown[0].x, static_cast<int>(line.x) + 1);
  EXPECT_GE(shown[0].x + shown[0].width, static_cast<int>(line.x + line.width) - 1);

  clock_.Advance(kNoticeFadedMs);
  for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Frame());
  BoardObstacles();
  ASSERT_NO_FATAL_FAILURE(Frame());
  ASSERT_EQ(qxrml::GetShownText(game::kNoticeDocument, "line1"), "Lobo Cinzento morreu") << "still on the board";
  ASSERT_LT(Element("line1")->Style().NumberOf(rml::PropertyId::Opacity), 0.01f) << "faded out";
  const std::vector<text::LayoutRect> faded = BoardObstacles();
  EXPECT_TRUE(faded.empty()) << "a faded line keeps the overlays off " << faded.front().x << "," << faded.front().y
                             << " " << faded.front().width << "x" << faded.front().height;
}

// The client ends the column above the hero's plate: a new line sliding
// into its place shows nothing under the column's end on any frame of its
// slide, so it never passes over the plate.
TEST_F(SampleNoticeFace, ALineSlidingInShowsNothingUnderTheColumnsEnd) {
  placedTop_ = "48px";
  placedHeight_ = "150px";
  game::CreateNotice("Bem-vindo ao Vale das Brumas, Halvard!", 0);
  ASSERT_NO_FATAL_FAILURE(Frame());
  ASSERT_NO_FATAL_FAILURE(Frame());
  BoardObstacles();
  clock_.Advance(1000);
  game::CreateNotice("[Guild] Bem-vindos a Aurora! Reuniao hoje na fogueira.", 1);
  bool drawn = false;
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame) + " of the slide");
    ASSERT_NO_FATAL_FAILURE(Frame(0.04));
    for (const text::LayoutRect& area : BoardObstacles()) {
      drawn = true;
      EXPECT_LE(area.y + area.height, 48 + 150 + 1) << "drawn down to " << area.y + area.height;
    }
  }
  EXPECT_TRUE(drawn) << "the board drew nothing";
}

}  // namespace sample_notice_document_test
}  // namespace qx::sample
