// The restyled loading screen: loading.json in logo and image mode, the
// layout for the window, the bar's fill and the log lines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/ClientWindowContext.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/LoadingLogo.h"

namespace qx::ui::hud {
namespace {

// Drives the shared LoadingLogo instance with JSON text or a real loading.json, then compares its
// rectangles, recorded draw calls and log text with expected numbers. The fixture swaps in a
// texture loader that answers from a map, so no picture file is read, and fixes the window at 1024
// x 768. Since the instance and the window size are global, the destructor undoes both for the
// next test. A test loads a configuration first, then reads the layout or clears the recorded
// calls and renders.
class LoadingLogoTest : public kittest::KitFixture {
 protected:
  // The size is saved in the initializer list because the body overwrites both globals at once.
  LoadingLogoTest() : savedSize_{client::WindowPixelWidth, client::WindowPixelHeight} {
    SetWindow(1024, 768);
    // Pictures by path: index and size; anything else fails like a missing file.
    pictures_ = {{"logo.png", {41, 400, 200}}, {"wide.png", {42, 4000, 200}},  {"left.jpg", {43, 512, 768}},
                 {"right.jpg", {44, 512, 768}}, {"frame.tga", {45, 1024, 96}}, {"bar.tga", {46, 600, 12}}};
    // The lambda captures this and looks the path up at each call, so it must not outlive the
    // fixture; the destructor removes it.
    Logo().SetTextureLoader([this](const std::string& path) {
      LoadingLogoImage image;
      auto it = pictures_.find(path);
      if (it == pictures_.end()) {
        // An unlisted path gets this index and no size. The image-mode test depends on it: its
        // missing.png has to count as a failed logo.
        image.texture = 30000;
        return image;
      }
      image.texture = it->second.index;
      image.textureW = it->second.w;
      image.textureH = it->second.h;
      return image;
    });
    // Drops whatever an earlier test left in the shared instance.
    Logo().Reset();
  }
  ~LoadingLogoTest() override {
    // The hooks go before the Reset, so nothing in the shared instance still refers to this
    // fixture or a test's lambda.
    Logo().SetTextureLoader(nullptr);
    Logo().SetAlternativeScreenQuery(nullptr);
    Logo().Reset();
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
  }
  static LoadingLogo& Logo() { return LoadingLogo::GetInstance(); }
  static void SetWindow(unsigned w, unsigned h) {
    client::WindowPixelWidth = w;
    client::WindowPixelHeight = h;
  }
  struct Bar {
    int x = 0, y = 0, w = 0, h = 0;
  };
  static Bar BarRect() {
    Bar b;
    // A missing bar is reported here but does not stop the test; the caller carries on with the
    // rectangle as it stands.
    EXPECT_TRUE(Logo().GetBarRect(b.x, b.y, b.w, b.h));
    return b;
  }
  // The plain rectangles of the last draw with the colour set before each.
  struct Rect {
    float x, y, w, h, r, g, b;
  };
  // Colour is a state that lasts until the next setcolor, so the loop carries it along and stamps
  // it on each rect. A rect before the first setcolor reads as black. Clear draw.calls before
  // rendering, or older frames are counted too.
  std::vector<Rect> Rects() const {
    std::vector<Rect> out;
    float r = 0, g = 0, b = 0;
    for (const kittest::DrawCall& c : draw.calls) {
      if (c.kind == "setcolor") r = c.r, g = c.g, b = c.b;
      if (c.kind == "rect") out.push_back({c.x, c.y, c.w, c.h, r, g, b});
    }
    return out;
  }
  struct Picture {
    int32_t index;
    int w, h;
  };
  std::map<std::string, Picture> pictures_;

 private:
  unsigned savedSize_[2];
};

TEST_F(LoadingLogoTest, LogoModeLaysOutTheLogoAndItsBar) {
  // Expected places are whole pixels with the fraction cut off after the sum. For the defaults,
  // the height is 0.56 * 768 = 430.08 and the width twice that, 860.16; x is (1024 - 860.16) / 2 =
  // 81.92, so 81, and y is 0.44 * 768 - 215.04 = 122.88, so 122.
  struct Case {
    const char* name;
    const char* json;
    float logoX, logoY, logoW, logoH;
    Bar bar;
  } cases[] = {
      {"defaults: 56 % high at 44 %, a bar 46 % wide at 84 %",
       R"({"enable": true, "logo": {"texture": "logo.png"}})", 81, 122, 860, 430, {276, 645, 471, 4}},
      {"a logo wider than 90 % keeps its aspect",
       R"({"enable": true, "logo": {"texture": "wide.png"}})", 51, 314, 921, 46, {276, 645, 471, 4}},
      {"the file's centre, height, bar place and size",
       R"({"enable": true, "logo": {"texture": "logo.png", "center_y": 0.5, "height": 0.25},
           "bar": {"y": 0.9, "size": [512, 5]}})", 320, 288, 384, 192, {256, 691, 512, 6}},
      {"a bar of one reference pixel is four high",
       R"({"enable": true, "logo": {"texture": "logo.png"}, "bar": {"size": [512, 1]}})", 81, 122, 860, 430,
       {256, 645, 512, 4}},
      {"resolution [0, 768] falls back to 1024 x 768",
       R"({"enable": true, "resolution": [0, 768], "logo": {"texture": "logo.png"}, "bar": {"size": [512, 8]}})", 81,
       122, 860, 430, {256, 645, 512, 8}},
  };
  for (const Case& c : cases) {
    // Each load must start from the defaults: the third case sets the bar at 0.9, yet the fourth
    // expects 645 again, which is 0.84 * 768 cut down.
    ASSERT_TRUE(Logo().LoadFromText(c.json, 1024, 768)) << c.name;
    EXPECT_TRUE(Logo().LogoMode()) << c.name;
    EXPECT_FLOAT_EQ(Logo().Logo().x, c.logoX) << c.name;
    EXPECT_FLOAT_EQ(Logo().Logo().y, c.logoY) << c.name;
    EXPECT_FLOAT_EQ(Logo().Logo().w, c.logoW) << c.name;
    EXPECT_FLOAT_EQ(Logo().Logo().h, c.logoH) << c.name;
    const Bar bar = BarRect();
    EXPECT_EQ(bar.x, c.bar.x) << c.name;
    EXPECT_EQ(bar.y, c.bar.y) << c.name;
    EXPECT_EQ(bar.w, c.bar.w) << c.name;
    EXPECT_EQ(bar.h, c.bar.h) << c.name;
  }
}

TEST_F(LoadingLogoTest, ImageModeCoversTheWindowAndPutsTheBarInTheFrame) {
  ASSERT_TRUE(Logo().LoadFromText(R"({"enable": true, "frame": {"texture": "frame.tga"},
      "background": {"left": "left.jpg", "right": "right.jpg"},
      "bar": {"texture": "bar.tga", "size": [600, 12], "offset": [212, 40]}, "resolution": [1024, 768],
      "logo": {"texture": "missing.png"}})",
                                  1280, 720));
  EXPECT_FALSE(Logo().LogoMode()) << "a logo that fails falls back to image mode";
  // 1024 x 768 of background on 1280 x 720: scaled to the width, centred.
  EXPECT_FLOAT_EQ(Logo().BackgroundLeft().x, 0);
  // The scale is 1280 / 1024 = 1.25, so the background is 960 high and (720 - 960) / 2 = -120 puts
  // equal parts above and below the window.
  EXPECT_FLOAT_EQ(Logo().BackgroundLeft().y, -120);
  EXPECT_FLOAT_EQ(Logo().BackgroundLeft().w, 640);
  EXPECT_FLOAT_EQ(Logo().BackgroundRight().x, 640);
  EXPECT_FLOAT_EQ(Logo().BackgroundRight().h, 960);
  // Unlike the background, the frame scales each axis by itself: 96 * 720 / 768 = 90 high,
  // standing on the window's lower edge.
  EXPECT_FLOAT_EQ(Logo().Frame().y, 720 - 90);
  EXPECT_FLOAT_EQ(Logo().Frame().w, 1280);
  const Bar bar = BarRect();
  // The bar's offset and size follow the frame's two scales: x is 212 * 1.25 = 265, y adds 40 *
  // 0.9375 = 37.5, cut to 37, and the height 12 * 0.9375 = 11.25 becomes 11.
  EXPECT_EQ(bar.x, 265);
  EXPECT_EQ(bar.y, 630 + 37);
  EXPECT_EQ(bar.w, 750);
  EXPECT_EQ(bar.h, 11);
}

TEST_F(LoadingLogoTest, TheLogoBarFillsWithTheStep) {
  ASSERT_TRUE(Logo().LoadFromText(R"({"enable": true, "logo": {"texture": "logo.png"}, "bar": {"size": [500, 10]}})",
                                  1024, 768));
  const Bar bar = BarRect();
  struct Case {
    const char* name;
    uint16_t step, total;
    float wantFill;  // width of the upper half, 0 when none is drawn
  } cases[] = {{"step 0 of 0 draws an empty bar", 0, 0, 0},
               {"half way", 500, 1000, 250},
               {"the whole bar", 1000, 1000, 500},
               {"a step past the total stays full", 1200, 1000, 500}};
  for (const Case& c : cases) {
    draw.calls.clear();
    ASSERT_TRUE(Logo().Render(c.step, c.total)) << c.name;
    const std::vector<Rect> rects = Rects();
    ASSERT_GE(rects.size(), 3u) << c.name;
    EXPECT_FLOAT_EQ(rects[0].w, 1024) << "black first, over the window: " << c.name;
    EXPECT_FLOAT_EQ(rects[0].r, 0) << c.name;
    EXPECT_FLOAT_EQ(rects[1].x, bar.x - 1) << "the bar's rim: " << c.name;
    if (c.wantFill == 0) {
      // Three rects are the whole empty bar; a fill adds exactly three more, which the indices 3
      // to 5 below rely on.
      EXPECT_EQ(rects.size(), 3u) << c.name;
      continue;
    }
    ASSERT_EQ(rects.size(), 6u) << c.name;
    EXPECT_FLOAT_EQ(rects[3].w, c.wantFill) << c.name;
    EXPECT_FLOAT_EQ(rects[3].h, bar.h * 0.5f) << c.name;
    // The edge is the last pixel column of the fill: half way, with the bar at 262, it starts at
    // 262 + 250 - 1 = 511.
    EXPECT_FLOAT_EQ(rects[5].x, bar.x + c.wantFill - 1) << "the leading edge: " << c.name;
  }
  // The alternative loading screen draws its own bar.
  Logo().SetAlternativeScreenQuery([] { return true; });
  draw.calls.clear();
  Logo().Render(500, 1000);
  // Only the black rect over the window remains.
  EXPECT_EQ(Rects().size(), 1u);
}

TEST_F(LoadingLogoTest, TheImageBarIsEmptyWhenTheTotalIsZero) {
  ASSERT_TRUE(Logo().LoadFromText(R"({"enable": true, "bar": {"texture": "bar.tga", "size": [600, 12]}})", 1024, 768));
  draw.calls.clear();
  // Render still returns true, as the screen is on; a total of 0 just leaves the bar out, whatever
  // the step.
  EXPECT_TRUE(Logo().Render(5, 0));
  EXPECT_TRUE(draw.Quads().empty());
  Logo().Render(1, 2);
  ASSERT_EQ(draw.Quads().size(), 1u);
  EXPECT_FLOAT_EQ(draw.Quads()[0].w, 300);
}

TEST_F(LoadingLogoTest, AResizedWindowGetsANewLayout) {
  ASSERT_TRUE(Logo().LoadFromText(R"({"enable": true, "logo": {"texture": "logo.png"}})", 1024, 768));
  SetWindow(2048, 1536);
  // The new size takes effect in Render, so the layout must be read after it: 0.56 * 1536 = 860.16
  // and 0.84 * 1536 = 1290.24.
  Logo().Render(0, 1000);
  EXPECT_FLOAT_EQ(Logo().Logo().h, 860);
  EXPECT_EQ(BarRect().y, 1290);
}

TEST_F(LoadingLogoTest, FilesThatAreOffBrokenOrOfWrongTypesLeaveItOffOrAtDefaults) {
  struct Case {
    const char* name;
    const char* json;
    bool wantOn;
  } cases[] = {
      {"enable false", R"({"enable": false, "logo": {"texture": "logo.png"}})", false},
      {"enable missing", R"({"logo": {"texture": "logo.png"}})", false},
      {"enable as a string", R"({"enable": "yes"})", false},
      {"not an object", "[true]", false},
      {"not JSON", "{enable: ", false},
      {"every other value of the wrong type",
       R"({"enable": true, "logo": {"texture": "logo.png", "center_y": "mid", "height": [1]},
           "bar": {"y": {}, "size": "big", "offset": 3}, "resolution": "hd", "frame": 7, "background": []})",
       true},
  };
  for (const Case& c : cases) {
    // The inner check sits inside EXPECT_NO_THROW so that an exception from bad JSON is reported
    // with the case's name and the loop goes on. The case with wrong types has to stay last,
    // because the checks after the loop read its layout.
    EXPECT_NO_THROW(EXPECT_EQ(Logo().LoadFromText(c.json, 1024, 768), c.wantOn) << c.name) << c.name;
  }
  // The last one drew with the defaults.
  EXPECT_FLOAT_EQ(Logo().Logo().h, 430);
  EXPECT_EQ(Logo().ReferenceW(), 1024);
  int x, y, w, h;
  EXPECT_TRUE(Logo().GetBarRect(x, y, w, h));
  EXPECT_EQ(w, 471);
  // Loading a file without enable also takes away the layout that was in force, so the bar
  // rectangle is gone too.
  Logo().LoadFromText("{}", 1024, 768);
  EXPECT_FALSE(Logo().Render(1, 2)) << "off: the caller draws its own screen";
  EXPECT_FALSE(Logo().GetBarRect(x, y, w, h));
}

TEST_F(LoadingLogoTest, FractionsBeyondAnyWindowAreIgnoredWithALogLine) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  // Beyond what a float holds, its negative, and just past a thousand windows.
  const std::string huge = std::string(108, '3') + ".84";
  // The first two fit a double but not a float; 1000.5 fits both, so only a range check can turn
  // it down.
  const std::string values[] = {huge, "-" + huge, "1000.5"};
  for (const std::string& value : values) {
    const std::string files[] = {
        R"({"enable": true, "logo": {"texture": "logo.png", "center_y": )" + value + "}}",
        R"({"enable": true, "logo": {"texture": "logo.png", "height": )" + value + "}}",
        R"({"enable": true, "logo": {"texture": "logo.png"}, "bar": {"y": )" + value + "}}",
    };
    for (const std::string& json : files) {
      ASSERT_TRUE(Logo().LoadFromText(json, 1024, 768)) << json;
      EXPECT_FLOAT_EQ(Logo().Logo().y, 122) << json << ": the default centre";
      EXPECT_FLOAT_EQ(Logo().Logo().h, 430) << json << ": the default height";
      EXPECT_EQ(BarRect().y, 645) << json << ": the default bar place";
    }
  }
  // The log is closed before it is read back.
  ClientLogClose();
  const std::string log = folder.ReadText("QxError.log");
  for (const char* name : {"center_y", "height", "y"}) {
    // The quotes are part of the search, so the line for "center_y" cannot pass for the one for
    // "y".
    EXPECT_NE(log.find("[LOADLOGO] loading.json: \"" + std::string(name) + "\" fora do intervalo, ignorado"),
              std::string::npos)
        << log;
  }
}

TEST_F(LoadingLogoTest, TheLogWritesTheLogoAndItsLayout) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  // Three loads in a row, each leaving its own log line: no file yet, a broken file, then a good
  // one written over it.
  EXPECT_FALSE(Logo().Load());
  folder.WriteText("Data/Engine/loading.json", "{oops");
  EXPECT_FALSE(Logo().Load());
  folder.WriteText("Data/Engine/loading.json", R"({"enable": true, "logo": {"texture": "logo.png"}})");
  EXPECT_TRUE(Logo().Load());
  ClientLogClose();
  const std::string log = folder.ReadText("QxError.log");
  EXPECT_NE(log.find("[LOADLOGO] loading.json nao encontrado"), std::string::npos) << log;
  EXPECT_NE(log.find("[LOADLOGO] loading.json invalido: "), std::string::npos) << log;
  EXPECT_NE(log.find("[LOADLOGO] logo 'logo.png' -> textura 41 (400x200)"), std::string::npos) << log;
  // The window size here comes from the globals the fixture set, as Load takes no size.
  EXPECT_NE(log.find("[LOADLOGO] layout: tela 1024x768, logo 860x430"), std::string::npos) << log;
}

}  // namespace
}  // namespace qx::ui::hud
