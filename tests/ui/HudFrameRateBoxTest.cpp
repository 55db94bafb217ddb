// The frame-rate and latency box of the look-6 HUD: the compact and grouped
// number forms, the statistics lines of a fixed benchmark report, the box's
// rectangles and texts, the frame-rate window, and no probe at all while
// [HUD] ShowFps is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "graphics/GpuBenchmark.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/hud/FrameRateBox.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::hud {
namespace frame_rate_box_test {

// The unit is picked from the raw value before rounding, so 999999 stays in thousands and prints
// 999.999 as "1000.0 mil", while 1000000 is the first value in "M". Negative input is held at 0 in
// both forms, and 999.4 loses its fraction.
TEST(FrameRateBoxNumbersTest, CompactAndGroupedForms) {
  const struct {
    double x;
    const char* compact;
    const char* grouped;
  } kCases[] = {
      {-5, "0", "0"},          {0, "0", "0"},          {999, "999", "999"},
      {999.4, "999", "999"},   {1000, "1.0 mil", "1.000"}, {12345, "12.3 mil", "12.345"},
      {999999, "1000.0 mil", "999.999"}, {1000000, "1.00 M", "1.000.000"}, {2500000, "2.50 M", "2.500.000"},
  };
  for (const auto& c : kCases) {
    char buffer[32];
    FormatCompactNumber(buffer, sizeof buffer, c.x);
    EXPECT_STREQ(buffer, c.compact) << c.x;
    EXPECT_EQ(FormatGroupedCount(c.x), c.grouped) << c.x;
  }
  // Four bytes hold three characters and the terminator, so "2.50 M" has to end after "2.5"
  // without writing past the array.
  char tiny[4];
  FormatCompactNumber(tiny, sizeof tiny, 2500000);
  EXPECT_STREQ(tiny, "2.5") << "cut to the buffer";
}

client::graphics::BenchReport FixedReport() {
  client::graphics::BenchReport r;
  r.ready = true;
  // 4.25 lies exactly between two one-decimal values, and the expected line has the even one, 4.2.
  // 59.6 rounds up to 60.
  r.fps = 59.6, r.frameMs = 16.78, r.worstMs = 33.3, r.gpuMs = 4.25;
  r.gpuUse = 41, r.gpuUseOwn = 30;
  r.draws = 1234, r.small = 56, r.instDraws = 7, r.instances = 89012;
  // With gpuPrims at -1 the triangle figure comes from tris, hence "2.50 M" in the expected lines.
  r.tris = 2500000, r.verts = 12345, r.gpuPrims = -1, r.gpuVerts = -1;
  r.vramUsed = 512, r.vramTotal = 2048;
  r.texBinds = 300, r.progBinds = 12, r.vaoBinds = 40, r.bufBinds = 1500, r.upMB = 1.5, r.bufData = 22;
  // The first six entries get a name each in the draws line. The last two are added together, 7 +
  // 8, as "outros 15".
  r.categoryDraws = {100, 200, 30, 4, 50, 60, 7, 8};
  r.worldMs = 2.5, r.postMs = 1.25, r.uiMs = 0.5;
  r.shadowMs = 0.75, r.shadowFrames = 100, r.lightsUsed = 3, r.lightsCaptured = 8, r.lightSelectMs = 0.012;
  // One valid figure is enough to keep the "Ambiente" line: envMs is 0.2, and the negative
  // particleMs prints as 0.00.
  r.envMs = 0.2, r.particleMs = -1;
  r.fxMs = -1;
  // The factor 0.5 also equals 25 / 50, so both step figures of the last line read 0.500.
  r.tickHz = 25.0, r.fpsHeld = 50, r.factor = 0.5;
  return r;
}

TEST(StatisticsOverlayTest, TheLinesOfAFixedReport) {
  const std::vector<std::string> expected = {
      "FPS 60   Quadro 16.8 ms (pior 33.3)   GPU 4.2 ms   Uso GPU 41% (jogo 30%)",
      "Draw calls 1.234   pequenos 56   instanciados 7 (89.012 copias)",
      "Triangulos 2.50 M   Vertices 12.3 mil   VRAM 512 / 2048 MB",
      "Trocas: textura 300  shader 12  VAO 40  VBO 1.500   Envio 1.50 MB (22 alocações)",
      "Draws: terreno 100  objetos 200  personagens 30  itens 4  efeitos 50  UI 60  outros 15",
      "GPU por etapa: mundo 2.50 ms   efeitos de tela 1.25 ms   interface 0.50 ms",
      "Luz e sombra: sombra 0.75 ms (100% dos quadros)   luzes 3.0 de 8.0   escolha 0.012 ms",
      "Ambiente: atmosfera 0.20 ms   partículas 0.00 ms",
      "Animação: porta 25.0 Hz (alvo 25)   FPS medido 50   passo 0.500 (esperado 0.500)",
  };
  EXPECT_EQ(StatisticsOverlayLines(FixedReport(), 10), expected);
  // Fewer than the optional lines fit: the fixed ones stay, the rest stop at the limit.
  const std::vector<std::string> seven = StatisticsOverlayLines(FixedReport(), 7);
  EXPECT_EQ(seven, std::vector<std::string>(expected.begin(), expected.begin() + 7));
  EXPECT_TRUE(StatisticsOverlayLines(FixedReport(), 5).empty()) << "fewer than 6 lines fit";
  // A report left at its defaults is not ready, so one waiting line replaces the whole list.
  client::graphics::BenchReport waiting;
  EXPECT_EQ(StatisticsOverlayLines(waiting, 10), std::vector<std::string>{"Benchmark: medindo..."});
  // Without a GPU time, GPU use, VRAM and the optional figures.
  client::graphics::BenchReport bare = FixedReport();
  // Each -1 or 0 takes a part away. The negative worldMs, shadowMs with lightsUsed, envMs and
  // tickHz drop the last four of the nine lines, which leaves five. particleMs is already -1 from
  // FixedReport, so envMs alone decides its line.
  bare.gpuMs = -1, bare.gpuUse = 0, bare.gpuUseOwn = 0, bare.vramTotal = 0, bare.gpuPrims = 99, bare.worldMs = -1;
  bare.shadowMs = -1, bare.lightsUsed = -1, bare.envMs = -1, bare.tickHz = -1;
  const std::vector<std::string> lines = StatisticsOverlayLines(bare, 10);
  ASSERT_EQ(lines.size(), 5u);
  // The separator after the frame times stays when the GPU figures are left out, so the trailing
  // spaces are part of the expected text.
  EXPECT_EQ(lines[0], "FPS 60   Quadro 16.8 ms (pior 33.3)   ");
  EXPECT_EQ(lines[2], "Triangulos 99   Vertices 12.3 mil") << "the GPU's count first when it has one";
  EXPECT_EQ(RenderStatisticsOverlay(nullptr, 10), 0);
}

// The latency probe, the frame-rate counter and the config cache outlive a test, so they are reset
// on both sides of each one. Otherwise a count or a ShowFps value from one test would leak into
// the next.
class FrameRateBoxTest : public hudtest::HudFixture {
 protected:
  FrameRateBoxTest() {
    ResetLatencyProbe();
    ResetFrameRateCounter();
    clientconfig::ClearConfigIntCache();
    clock.Set(100000);
  }
  ~FrameRateBoxTest() override {
    ResetLatencyProbe();
    ResetFrameRateCounter();
    clientconfig::ClearConfigIntCache();
  }
  test::TempGameFolder folder_;
  test::FakeClockSource clock{100000};
};

// The call that opens the window counts as a frame: 1 + 29 + 1 + 1 calls make 32, and 32 over
// 1.0067 s is 31.8, published as 32. The publishing call is not counted again, so the second
// window has 10 + 1 + 1 = 12 calls in 1100 ms, 10.9 rounded to 11.
TEST_F(FrameRateBoxTest, TheFrameRateIsPublishedOncePerSecond) {
  EXPECT_EQ(CountFrameRate(), 0);
  for (int i = 0; i < 29; ++i) {
    clock.Advance(1000.0 / 30);
    CountFrameRate();
  }
  EXPECT_EQ(CountFrameRate(), 0) << "the first window is not over";
  clock.Advance(40);
  EXPECT_EQ(CountFrameRate(), 32) << "32 frames in 1006 ms";
  for (int i = 0; i < 10; ++i) {
    clock.Advance(50);
    CountFrameRate();
  }
  EXPECT_EQ(CountFrameRate(), 32) << "kept until the next window ends";
  clock.Advance(600);
  EXPECT_EQ(CountFrameRate(), 11) << "12 frames in 1100 ms";
}

TEST_F(FrameRateBoxTest, TheBoxShowsTheRateAndDashesInGreyBeforeTheFirstAnswer) {
  const HudMetrics& m = CurrentHudMetrics();
  RenderFrameRateBox(m);
  // Texts: "FPS 0" 40 units, "-- ms" 40 units wide (8 per character).
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[0].text, "FPS 0");
  EXPECT_EQ(text.calls[0].x, 14);
  EXPECT_EQ(text.calls[0].textColor, HudColor(242, 212, 136, 255));
  EXPECT_EQ(text.calls[1].text, "-- ms");
  EXPECT_EQ(text.calls[1].x, 40 + 19 + 11);
  EXPECT_EQ(text.calls[1].textColor, HudColor(172, 178, 190, 255));
  const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 8u);
  // The terms add up to 113, so the box runs from x 6 to 119, with the first text 8 units inside
  // its left edge.
  const float y = m.top - 18, bw = 40 + 8 + 10 + 7 + 40 + 8;
  EXPECT_EQ(rects[0].x, 7);
  EXPECT_EQ(rects[0].y, y + 1.5f);
  EXPECT_EQ(rects[1].x, 6);
  EXPECT_EQ(rects[1].y, y);
  EXPECT_EQ(rects[1].w, bw);
  EXPECT_EQ(rects[1].h, 14);
  EXPECT_EQ(rects[7].x, 40 + 19 + 5) << "the dot beside the separator";
  EXPECT_EQ(rects[7].w, 3);
  EXPECT_EQ(GetLatencyProbe().counter, 1) << "the box's frame sends the first probe";
  int rgb[3];
  // The colour changes at 80 itself: 79 still has the first colour, 80 has the second, and 160 has
  // a third with less green.
  PingColor(79, rgb);
  EXPECT_EQ(rgb[0], 114);
  PingColor(80, rgb);
  EXPECT_EQ(rgb[0], 246);
  EXPECT_EQ(rgb[1], 206);
  PingColor(160, rgb);
  EXPECT_EQ(rgb[1], 116);
}

TEST_F(FrameRateBoxTest, ShowFpsZeroDrawsNoBoxAndSendsNoProbe) {
  CNewUIObjManager manager;
  CNewUI3DRenderMng renderMng;
  renderMng.Create(&manager);
  CNewUIMainFrameWindow frame;
  ASSERT_TRUE(frame.Create(&manager, &renderMng));
  frame.Render();
  EXPECT_EQ(GetLatencyProbe().counter, 1) << "ShowFps defaults to 1";
  ResetLatencyProbe();
  folder_.WriteText("Data/Custom/config.ini", test::IniWriter().Section("HUD").Key("ShowFps", 0).Text());
  // The first render has already looked up the file and read ShowFps. Both caches are emptied
  // after the file is written so that the next render reads the 0.
  client::data::ClearPathCache();
  clientconfig::ClearConfigIntCache();
  text.calls.clear();
  // Five frames 3 s apart give a timed probe 15 s in which to go out, so a counter still at 0
  // means that none was sent.
  for (int i = 0; i < 5; ++i) {
    clock.Advance(3000);
    frame.Render();
  }
  EXPECT_EQ(GetLatencyProbe().counter, 0);
  // rfind with position 0 returns 0 only when the text starts with "FPS ", which makes this a
  // prefix test.
  for (const kittest::TextCall& t : text.calls) EXPECT_NE(t.text.rfind("FPS ", 0), 0u) << t.text;
  frame.Release();
}

}  // namespace frame_rate_box_test
}  // namespace qx::ui::hud
