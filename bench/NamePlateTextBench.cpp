// One frame of 300 name-plate texts drawn three ways in the same run: through
// the glyph atlas's shared batch (one draw per page and colour), through the
// atlas's immediate route (draws per text), and through the classic raster
// and strip texture. "ratio" is the immediate time over the batched time,
// "classic_ratio" the classic time over the batched time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "bench/EmptyTga.h"
#include "bench/HiddenGLWindow.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/GamePathResolver.h"
#include "text/GlobalRenderText.h"
#include "text/LanguageService.h"
#include "text/UIRenderText.h"

namespace {

namespace gfx = qx::client::graphics;
using qx::text::CUIRenderText;
using qx::text::GlobalRenderText;

constexpr int kTexts = 300;

// The name repeats every 10 entries and the number every 53, so a pair would recur only after 530
// texts and all 300 strings differ. For example, i = 0 gives "Aldric 0" and i = 53 gives "Dunmar
// 0". The accented names bring in glyphs outside ASCII.
std::vector<std::string> NamePlates() {
  const char* names[] = {"Aldric", "Bérénice", "Caío", "Dunmar", "Élodie", "Fjörn", "Gaspar", "Hélio", "Ingrid", "Jõao"};
  std::vector<std::string> texts;
  for (int i = 0; i < kTexts; ++i) texts.push_back(std::string(names[i % 10]) + " " + std::to_string(i % 53));
  return texts;
}

enum class Route { kBatched, kImmediate, kClassic };

// Returns the milliseconds for one frame of all texts by one route. The batched and immediate
// routes make the same RenderText call; the only difference is whether a batch is open around the
// loop.
double DrawFrame(const std::vector<std::string>& texts, Route route, GlobalRenderText& atlas) {
  const auto start = std::chrono::steady_clock::now();
  CUIRenderText& classic = CUIRenderText::GetInstance();
  if (route == Route::kBatched) GlobalRenderText::BeginBatch();
  int y = 0;
  int x = 0;
  for (const std::string& text : texts) {
    if (route == Route::kClassic) {
      classic.RenderText(x, y, text.c_str(), 0, 0, 1, nullptr);
    } else {
      atlas.RenderText(x, y, text.c_str(), 0, 0, 1, nullptr, true);
    }
    // Rows are 19 apart and y falls below 19 only after wrapping, which starts the next column.
    // The first column runs from 0 to 722, then 741 % 740 = 1 moves x to 160. With 39 rows a
    // column, 300 texts fill eight columns; the seventh wraps to x = 960 % 860 = 100.
    y = (y + 19) % 740;
    if (y < 19) x = (x + 160) % 860;
  }
  if (route == Route::kBatched) GlobalRenderText::FlushBatches();
  // GL may queue commands and return at once. Waiting here puts the drawing itself inside the
  // measured time, not just the submitting of it.
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_NamePlateTextFrame(benchmark::State& state) {
  // Declared first so that it is destroyed last: the GL calls below, and the releases at the end,
  // need its context.
  qx::bench::HiddenGLWindow window(u"name plate text bench");
  window.ExitUnlessReady();
  // mkdtemp writes the final name over the X characters, so this must be a writable array. After
  // chdir the relative Data paths below land in the new folder.
  char folder[] = "/tmp/qx-nameplate-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories("Data/Engine/Fonts", error);
  std::filesystem::create_directories("Data/Custom", error);
  // The result is not checked, so a missing emoji font does not stop the run. The text font copied
  // next is required.
  std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Data/Engine/Fonts/NotoColorEmoji.ttf",
                             error);
  if (!std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Data/Engine/Fonts/Fonts_all.ttf",
                                  error)) {
    state.SkipWithError("fonts-dejavu-core is not installed");
    return;
  }
  // The classic route keeps its raster path; the atlas routes are called directly.
  std::ofstream("Data/Custom/config.ini") << "[FONT]\r\nUIGlobalFont=0\r\n";
  qx::client::data::ClearPathCache();
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  qx::client::WindowPixelWidth = 1024;
  qx::client::WindowPixelHeight = 768;
  qx::client::UiScaleX = 1.0f;
  qx::client::UiScaleY = 1.0f;
  glViewport(0, 0, 1024, 768);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom is 768 and top is 0, so y grows downwards from the top left corner and one unit is one
  // pixel of the viewport.
  glOrtho(0, 1024, 768, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  qx::text::CLanguageService language("Por");
  const std::vector<uint8_t> tga = qx::bench::EmptyTga(256, 32);
  qx::assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(qx::assets::BITMAP_FONT, tga.data(), tga.size(),
                                                               "Interface\\FontInput.tga", GL_NEAREST,
                                                               GL_CLAMP_TO_EDGE);
  // Owned by this function. The classic renderer is given the pointer, so the font is deleted only
  // after Destroy.
  qx::client::UiFont* font = qx::client::CreateUiFont("DejaVu Sans", 16, 400);
  CUIRenderText::GetInstance().Create(0);
  CUIRenderText::GetInstance().SetFont(font);
  CUIRenderText::GetInstance().SetTextColor(0xFFFFFFFFu);
  gfx::EnableAlphaTest(false);
  auto atlas = std::make_unique<GlobalRenderText>();
  atlas->LoadFontChain(16);
  const std::vector<std::string> texts = NamePlates();
  // One untimed frame by each route, so that work done on first use stays out of the averages.
  for (Route route : {Route::kBatched, Route::kImmediate, Route::kClassic}) DrawFrame(texts, route, *atlas);
  double batchedMs = 0.0;
  double immediateMs = 0.0;
  double classicMs = 0.0;
  // Taking the routes in turn within each iteration exposes them to much the same machine load.
  // The library's own time covers the three frames together; the counters tell them apart.
  for (auto _ : state) {
    batchedMs += DrawFrame(texts, Route::kBatched, *atlas);
    immediateMs += DrawFrame(texts, Route::kImmediate, *atlas);
    classicMs += DrawFrame(texts, Route::kClassic, *atlas);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["batched_ms"] = batchedMs / iterations;
  state.counters["immediate_ms"] = immediateMs / iterations;
  state.counters["classic_ms"] = classicMs / iterations;
  // Dividing totals equals dividing means, as the iteration count cancels out. Totals of 40 ms
  // batched and 100 ms immediate over 20 iterations give 2 ms, 5 ms and a ratio of 2.5.
  state.counters["ratio"] = batchedMs > 0.0 ? immediateMs / batchedMs : 0.0;
  state.counters["classic_ratio"] = batchedMs > 0.0 ? classicMs / batchedMs : 0.0;
  // The atlas, the classic renderer and the font bitmap are released while the backend services
  // and the window still exist.
  atlas.reset();
  CUIRenderText::GetInstance().Destroy();
  delete font;
  qx::assets::CGlobalBitmap::GetInstance().UnloadImage(qx::assets::BITMAP_FONT, true);
  gfx::SetGraphicsBackendServices(nullptr);
  std::filesystem::remove_all(folder);
}
// A fixed count keeps the library from calling the function again to settle one, so the costly
// setup runs once for each repetition.
BENCHMARK(BM_NamePlateTextFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
