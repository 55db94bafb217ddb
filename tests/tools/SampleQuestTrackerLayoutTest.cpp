// The HUD's quest tracker as the player sees it: the rows the client builds
// for the sample folder's quests, laid out in the sample document in the
// face the document names (Liberation Sans standing in) at the 800 x 600 and
// 1024 x 768 windows' scales and font sizes. Every text stays inside its box
// and the tracker, the done badge whole beside its cut title, the ready hint
// whole over its lines; drawn, a title keeps its descenders over the next row.
#include <gtest/gtest.h>

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlFontEngine.h"
#include "html/rml/RmlShownText.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/tools/SampleDocumentSnapshot.h"
#include "tests/ui/RecordingHudDocumentHost.h"
#include "tests/ui/WindowSizeScale.h"
#include "tools/sample/SampleHudDocuments.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/QuestTracker.h"

namespace qx::sample {
namespace sample_quest_tracker_layout_test {

class SampleQuests final : public ui::hud::IQuestTrackerSource {
 public:
  std::vector<ui::hud::TrackedQuest> GetTrackedQuests(int max, int) override {
    return {quests.begin(), quests.begin() + std::min<size_t>(quests.size(), static_cast<size_t>(max))};
  }
  std::vector<ui::hud::TrackedQuest> quests;
};

ui::hud::TrackedQuest Quest(int id, const char* name, int category, bool done,
                            std::vector<ui::hud::TrackedObjective> objectives) {
  ui::hud::TrackedQuest quest;
  quest.id = id;
  quest.name = name;
  quest.category = category;
  quest.done = done;
  quest.objectives = std::move(objectives);
  return quest;
}

void CollectRuns(const rml::Element& e, std::vector<rml::TextRun>& runs) {
  if (e.IsText()) runs.insert(runs.end(), e.Box().runs.begin(), e.Box().runs.end());
  for (int i = 0; i < e.ChildCount(); ++i) CollectRuns(*e.Child(i), runs);
}

std::string Around(const rml::LayoutBox& b) {
  return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) + "x" +
         std::to_string(b.height);
}

struct WindowSize {
  const char* name;
  unsigned width, height;
};

class SampleQuestTrackerLayout : public ::testing::TestWithParam<WindowSize> {
 protected:
  SampleQuestTrackerLayout()
      : keptScaleX_(client::UiScaleX), keptScaleY_(client::UiScaleY), keptWidth_(client::WindowPixelWidth),
        keptHeight_(client::WindowPixelHeight), keptFontPx_(client::UiBaseFontPx) {
    std::ifstream in("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", std::ios::binary);
    faceLoaded_ = font_.LoadFace(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // The client's least HTML size.
    font_.SetSizeRule([](const std::string&, float size) { return std::max(size, 14.0f); });
    host_.enabledPanel = "QuestTracker";
    host_.measure = [this](const std::string& family, const std::string& text, float px) {
      const float size = font_.ShapedSize(family, px);
      float width = 0;
      for (size_t at = 0; at < text.size();) width += font_.Advance(rml::NextCodepoint(text, at), size);
      return width;
    };
    ui::hud::SetHudDocumentHost(&host_);
    ui::hud::SetQuestTrackerSource(&quests_);
    ui::hud::ResetQuestTracker();
  }
  ~SampleQuestTrackerLayout() override {
    ui::hud::SetHudDocumentHost(nullptr);
    ui::hud::SetQuestTrackerSource(nullptr);
    ui::hud::ResetQuestTracker();
    client::UnregisterUiMetrics(&screen_);
    client::UiScaleX = keptScaleX_;
    client::UiScaleY = keptScaleY_;
    client::WindowPixelWidth = keptWidth_;
    client::WindowPixelHeight = keptHeight_;
    client::UiBaseFontPx = keptFontPx_;
  }
  // The window's scale and the document's font size as the client sets them.
  void UseWindowSize(const WindowSize& size) {
    ui::kittest::SetWindowSizeScale(size.width, size.height);
    client::UiFontSizeInputs sizes;
    sizes.scale = client::UiScaleY;
    client::UiBaseFontPx = client::ComputeUiFontSizes(sizes).basePx;
    screen_ = {static_cast<float>(size.width) / client::UiScaleX, static_cast<float>(size.height) / client::UiScaleY};
    client::RegisterUiMetrics(&screen_);
  }
  // The client's rows for the tracked quests, laid out in the sample
  // document with the places and font size the client set; null with a
  // failure when it does not load.
  rml::Document* LayOut(rml::Context& context) {
    if (!ui::hud::UpdateQuestTrackerDocument(ui::hud::GetQuestTrackerX(), ui::hud::QuestTrackerTop())) {
      ADD_FAILURE() << "the tracker kept its classic drawing";
      return nullptr;
    }
    rml::DataTree tree;
    std::string error;
    if (!rml::ParseJson(Json::FastWriter().write(host_.lastModel), tree, error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    rml::DataModel* model = context.CreateDataModel("QuestTrackerData");
    if (model == nullptr) return nullptr;
    rml::BindDataTree(*model, tree);
    rml::Document* document = context.LoadDocumentFromText(SampleQuestTrackerDocumentText(), "Data/UI/QuestTracker.rml",
                                                           [](const std::string&, std::string&) { return false; });
    if (document == nullptr) {
      ADD_FAILURE() << "the document does not load";
      return nullptr;
    }
    context.ShowDocument(document);
    context.Update();
    for (const auto& [key, value] : host_.properties) {
      const size_t dot = key.find('.');
      const std::string id = key.substr(0, dot), property = key.substr(dot + 1);
      rml::Element* element = id == "body" ? &document->Body() : document->Body().FindById(id);
      if (element == nullptr || !element->SetProperty(property, value)) ADD_FAILURE() << "cannot set " << key;
    }
    context.Update();
    return document;
  }

  rml::RmlFontEngine font_;
  bool faceLoaded_ = false;
  ui::hud::documenttest::RecordingHudDocumentHost host_;
  SampleQuests quests_;
  client::UiMetrics screen_;

 private:
  float keptScaleX_, keptScaleY_;
  unsigned keptWidth_, keptHeight_;
  int keptFontPx_;
};

// The sample's quests with their longest titles, done (the hunt after its
// third monster, the wolves) and not done, and what the player must read.
TEST_P(SampleQuestTrackerLayout, EveryTextStaysInItsBoxAndTheTrackerWithTheBadgeAndHintWhole) {
  ASSERT_TRUE(faceLoaded_) << "Liberation Sans is missing";
  UseWindowSize(GetParam());
  const std::string hint = "Pronta! Entregue no NPC da quest.";
  quests_.quests = {
      Quest(301, test::kSampleHuntQuestName, 0, true, {{"Monstros do vale", 3, 3}, {"Falar com o ferreiro", 1, 1}}),
      Quest(302, test::kSampleWolvesQuestName, 1, true, {{"Lobo", 5, 5}}),
      Quest(303, test::kSampleWolvesQuestName, 0, false, {{"Lobo", 2, 5}}),
      Quest(304, test::kSampleHuntQuestName, 1, false, {{"Monstros do vale", 1, 3}, {"Falar com o ferreiro", 0, 1}}),
  };
  rml::Context context("tracker", font_, static_cast<int>(GetParam().width), static_cast<int>(GetParam().height));
  rml::Document* document = LayOut(context);
  ASSERT_NE(document, nullptr);
  const rml::Element* panel = document->Body().FindById("qt_panel");
  ASSERT_NE(panel, nullptr);
  const rml::LayoutBox& p = panel->Box();
  constexpr float kSlack = 0.5f;

  // Each text inside its own box and the tracker's columns.
  int texts = 0;
  for (const char* selector : {".head", ".title", ".seal", ".text", ".progress", ".ready"})
    for (const rml::Element* e : document->Body().QuerySelectorAll(selector)) {
      if (!e->Box().visible) continue;
      const rml::LayoutBox& b = e->Box();
      std::vector<rml::TextRun> runs;
      CollectRuns(*e, runs);
      for (const rml::TextRun& run : runs) {
        SCOPED_TRACE(std::string(selector) + " \"" + run.text + "\" in " + Around(b));
        EXPECT_GE(run.x, b.x - kSlack) << "the text starts before its box";
        EXPECT_LE(run.x + run.width, b.x + b.width + kSlack) << "the text runs past its box";
        EXPECT_GE(run.x, p.x - kSlack) << "the text starts before the tracker";
        EXPECT_LE(run.x + run.width, p.x + p.width + kSlack) << "the text runs past the tracker";
        ++texts;
      }
      EXPECT_LE(b.x + b.width, p.x + p.width + kSlack) << selector << " box " << Around(b) << " past the tracker";
    }
  EXPECT_GE(texts, 14) << "the rows' texts were laid out";

  // The heading has the room its words take, in front of the collapse button.
  std::vector<std::string> heads;
  for (const rml::Element* head : document->Body().QuerySelectorAll(".head"))
    if (head->Box().visible) heads.push_back(rml::ShownTextOf(*head, font_));
  EXPECT_EQ(heads, std::vector<std::string>{"Mostrar quests deste mapa"});

  // In a title line the badge stands whole after the title, apart from it.
  std::vector<std::string> titles, badges;
  for (rml::Element* title : document->Body().QuerySelectorAll(".title")) {
    if (!title->Box().visible || title->Parent() == nullptr) continue;
    titles.push_back(rml::ShownTextOf(*title, font_));
    const std::vector<rml::Element*> seal = title->Parent()->QuerySelectorAll(".seal");
    if (seal.empty() || !seal[0]->Box().visible) continue;
    const rml::LayoutBox &t = title->Box(), &s = seal[0]->Box();
    EXPECT_LE(t.x + t.width + 3.0f, s.x + kSlack) << "the badge " << Around(s) << " touches the title " << Around(t);
    badges.push_back(rml::ShownTextOf(*seal[0], font_));
  }
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(badges, (std::vector<std::string>{"PRONTA", "PRONTA"})) << "each done quest's badge, whole";
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    EXPECT_TRUE(title.rfind("[", 0) == 0) << "the title keeps its tag";
    const bool whole = title.find(test::kSampleHuntQuestName) != std::string::npos ||
                       title.find(test::kSampleWolvesQuestName) != std::string::npos;
    EXPECT_TRUE(whole || (title.size() > 3 && title.compare(title.size() - 3, 3, "...") == 0))
        << "a title shown cut without its \"...\"";
  }

  // The hint read whole over its lines, for both done quests.
  std::string shownHints;
  for (const rml::Element* e : document->Body().QuerySelectorAll(".ready"))
    if (e->Box().visible) shownHints += (shownHints.empty() ? "" : " ") + rml::ShownTextOf(*e, font_);
  EXPECT_EQ(shownHints, hint + " " + hint);

  // No row's text over another row's: the rows follow each other down the panel.
  float lastTop = -1;
  for (const rml::Element* row : document->Body().QuerySelectorAll(".row")) {
    if (!row->Box().visible) continue;
    EXPECT_GT(row->Box().y, lastTop) << "two rows at one place";
    lastTop = row->Box().y;
  }
}

// The rows stand as far apart as the tracker's units say, closer than a line
// of the body's font, so a row's line box runs into the next row's place.
// Drawn as the client draws it, a title keeps the ink of its descenders
// there (the tail of the "p" and the foot of the brackets of "[Principal]"):
// the next row's background lies under the text, not over it.
TEST_P(SampleQuestTrackerLayout, ATitleKeepsItsDescendersOverTheNextRowsBackground) {
  ASSERT_TRUE(faceLoaded_) << "Liberation Sans is missing";
  QX_REQUIRE_GL(gl);
  rml::RmlSnapshot snapshot;
  ASSERT_TRUE(test::StartClientSnapshot(snapshot, static_cast<int>(GetParam().width), static_cast<int>(GetParam().height)));
  UseWindowSize(GetParam());
  quests_.quests = {
      Quest(301, test::kSampleHuntQuestName, 0, false, {{"Monstros do vale", 1, 3}}),
      Quest(302, test::kSampleWolvesQuestName, 0, false, {{"Lobo", 2, 5}}),
  };
  rml::Context context("tracker", snapshot.Fonts(), static_cast<int>(GetParam().width),
                       static_cast<int>(GetParam().height));
  rml::Document* document = LayOut(context);
  ASSERT_NE(document, nullptr);
  const std::vector<uint8_t> pixels = snapshot.Render(context);
  const int width = snapshot.Width(), height = snapshot.Height();
  std::vector<rml::Element*> rows;
  for (rml::Element* row : document->Body().QuerySelectorAll(".row"))
    if (row->Box().visible) rows.push_back(row);
  int titles = 0;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (!rows[i]->HasClass("q")) continue;
    const std::vector<rml::Element*> title = rows[i]->QuerySelectorAll(".title");
    ASSERT_FALSE(title.empty());
    std::vector<rml::TextRun> runs;
    CollectRuns(*title[0], runs);
    ASSERT_FALSE(runs.empty());
    const rml::LayoutBox &row = rows[i]->Box(), &next = rows[i + 1]->Box();
    // The band of the title's line box that the next row's place covers.
    const int top = static_cast<int>(std::ceil(next.y)), bottom = static_cast<int>(row.y + row.height);
    const int left = static_cast<int>(std::ceil(std::max(runs[0].x, next.x)));
    const int right = static_cast<int>(std::min(runs[0].x + runs[0].width, next.x + next.width));
    ASSERT_LT(top, bottom) << "the rows no longer overlap: this case shows nothing";
    SCOPED_TRACE(runs[0].text + " over the band " + std::to_string(top) + ".." + std::to_string(bottom));
    // The title's gold and the category colours are bright; the rows' backgrounds are dark.
    int bright = 0;
    for (int y = top; y < bottom && y < height; ++y)
      for (int x = left; x < right && x < width; ++x) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        if (std::max({p[0], p[1], p[2]}) >= 150) ++bright;
      }
    EXPECT_GT(bright, 0) << "the next row's background covers the title's descenders";
    ++titles;
  }
  EXPECT_EQ(titles, 2);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SampleQuestTrackerLayout,
                         ::testing::Values(WindowSize{"800x600", 800, 600}, WindowSize{"1024x768", 1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& p) {
                           return std::string(p.param.name) == "800x600" ? std::string("At800x600")
                                                                         : std::string("At1024x768");
                         });

}  // namespace sample_quest_tracker_layout_test
}  // namespace qx::sample
