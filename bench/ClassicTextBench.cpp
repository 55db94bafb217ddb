// One frame of 300 classic texts (measured for layout and wrapping, then
// drawn through the raster and the strip texture, or only measured) with the
// measure caches on and with every measure done afresh, in the same run;
// "ratio" is the time without the caches over the time with them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
#include "text/LanguageService.h"
#include "text/UIRenderText.h"

namespace {

namespace gfx = qx::client::graphics;
using qx::text::CUIRenderText;

// Each of the 300 texts is different: the word pair repeats only after 100 texts and the number
// after 37, so a whole text would first come back at index 3700. A cached frame therefore gains
// nothing from equal texts within it.
constexpr int kTexts = 300;

std::vector<std::string> FrameTexts() {
  const char* words[] = {"Olá", "ação", "Zen", "Inventário", "Guilda", "Nível", "Força", "Missão", "Loja", "★"};
  std::vector<std::string> texts;
  for (int i = 0; i < kTexts; ++i) {
    std::string text = words[i % 10];
    // Text 123 takes word 3, the number 123 % 37 = 12 and word 12 % 10 = 2, which gives
    // "Inventário 12 Zen". The accented letters and the star take several bytes in UTF-8, so the
    // byte length and the wide length differ.
    text += " " + std::to_string(i % 37) + " ";
    text += words[(i / 10) % 10];
    texts.push_back(text);
  }
  return texts;
}

double DrawFrame(const std::vector<std::string>& texts, bool cached, bool draw) {
  CUIRenderText& renderer = CUIRenderText::GetInstance();
  auto* backend = static_cast<qx::text::CUIRenderTextOriginal*>(renderer.Backend());
  // The switch is set before the clock starts and keeps its value after the return, so each call
  // has to state its own mode.
  qx::text::SetMeasureCacheEnabledForTest(cached ? 1 : 0);
  const auto start = std::chrono::steady_clock::now();
  int y = 0;
  for (const std::string& text : texts) {
    // Cleared before each text and inside the timed part, so the cost of clearing counts towards
    // the uncached time.
    if (!cached) backend->ClearLayoutCache();
    qx::text::TextExtent size;
    renderer.GetTextExtentPoint(text.c_str(), static_cast<int>(text.size()), &size);
    std::u16string wide;
    qx::text::CLanguageService::Global()->ToWide(wide, text);
    backend->GetTextExtentPointW(wide.c_str(), static_cast<int>(wide.size()), &size);
    if (draw) {
      renderer.RenderText(10, y, text.c_str(), 200, 0, 1, nullptr);
    } else {
      backend->MeasureText(text.c_str(), size);
    }
    // Lines step down by 17 and wrap at 700: after 697 comes 714 % 700 = 14, so the top of a text
    // stays inside the 768 high window.
    y = (y + 17) % 700;
  }
  // Waits for the GL work of this frame; without it the drawing could spill into the time of the
  // next frame, which runs in the other mode.
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// state.range(0): 1 draws the texts, 0 only measures them as the layout does.
void BM_ClassicTextFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  qx::bench::HiddenGLWindow window(u"classic text bench");
  window.ExitUnlessReady();
  // mkdtemp writes the final name over the X's, so this must be a writable array. The path is
  // absolute, which lets the removal at the end work although the process has moved into the
  // folder.
  char folder[] = "/tmp/qx-text-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  qx::client::WindowPixelWidth = 1024;
  qx::client::WindowPixelHeight = 768;
  qx::client::UiScaleX = 1.0f;
  qx::client::UiScaleY = 1.0f;
  qx::text::CLanguageService language("Por");
  const std::vector<uint8_t> tga = qx::bench::EmptyTga(256, 32);
  qx::assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(qx::assets::BITMAP_FONT, tga.data(), tga.size(),
                                                               "Interface\\FontInput.tga", GL_NEAREST,
                                                               GL_CLAMP_TO_EDGE);
  qx::client::UiFont* font = qx::client::CreateUiFont("Arial", 20, 400);
  CUIRenderText::GetInstance().Create(0);
  CUIRenderText::GetInstance().SetFont(font);
  gfx::EnableAlphaTest(false);
  const std::vector<std::string> texts = FrameTexts();
  double cachedMs = 0.0;
  double uncachedMs = 0.0;
  // The returned time is dropped: first-use costs stay out of both totals.
  DrawFrame(texts, true, draw);
  for (auto _ : state) {
    cachedMs += DrawFrame(texts, true, draw);
    uncachedMs += DrawFrame(texts, false, draw);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cached_ms"] = cachedMs / iterations;
  state.counters["uncached_ms"] = uncachedMs / iterations;
  // Each iteration runs both modes, so the division needs no iteration count: 10 ms cached and 30
  // ms uncached give 3.
  state.counters["ratio"] = cachedMs > 0.0 ? uncachedMs / cachedMs : 0.0;
  // Taken down in reverse: the renderer goes before the font it was given, and the bitmap is
  // unloaded while the backend services are still set.
  CUIRenderText::GetInstance().Destroy();
  delete font;
  qx::assets::CGlobalBitmap::GetInstance().UnloadImage(qx::assets::BITMAP_FONT, true);
  gfx::SetGraphicsBackendServices(nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ClassicTextFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
