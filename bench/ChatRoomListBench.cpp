// Messages added to a full chat-room list, whose every add wraps all kept
// messages to the box again, beside the same adds to a list of names that
// does not wrap, in one run; "ratio" is the other's time over the chat room's.
// The classic text back end measures with a fixed advance, so the wrapping
// does its real work without a display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/ClientWindowContext.h"
#include "text/LanguageService.h"
#include "text/UIRenderText.h"
#include "text/UIRenderTextOriginal.h"
#include "ui/kit/SocialListBoxes.h"

namespace {

constexpr int kAdds = 50;

class SevenPixelDevice final : public qx::text::ITextDevice {
 public:
  bool GetTextExtentPoint32W(const char16_t*, int count, qx::text::TextExtent& size) override {
    size = qx::text::TextExtent{count * 7, 14};
    return true;
  }
  bool TextOutW(int, int, const char16_t*, int) override { return true; }
};

std::string Message(int i) {
  return "mensagem numero " + std::to_string(i) + " com texto bastante para quebrar em duas ou tres linhas";
}

void BM_ChatRoomAdds(benchmark::State& state) {
  char folder[] = "/tmp/qx-chat-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  qx::client::UiScaleX = 1.0f;
  qx::client::UiScaleY = 1.0f;
  qx::text::CLanguageService language("Por");
  qx::text::CUIRenderText& renderer = qx::text::CUIRenderText::GetInstance();
  renderer.Create(0);
  SevenPixelDevice device;
  auto* backend = dynamic_cast<qx::text::CUIRenderTextOriginal*>(renderer.Backend());
  if (backend == nullptr) {
    state.SkipWithError("no classic text back end");
    return;
  }
  backend->SetTextDevice(&device);

  qx::ui::CUISimpleChatListBox room;
  room.SetSize(230, 100);
  qx::ui::CUIChatPalListBox names;
  for (int i = 0; i < room.MaxRows(); ++i) {
    room.AddText("Ana", Message(i).c_str(), 3, 0);
    names.AddText(("Nome" + std::to_string(i)).c_str(), 0, 0);
  }
  double roomMs = 0.0;
  double namesMs = 0.0;
  int i = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kAdds; ++n) room.AddText("Bia", Message(i + n).c_str(), 3, 0);
    roomMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    for (int n = 0; n < kAdds; ++n) names.AddText(("Outro" + std::to_string(i + n)).c_str(), 0, 0);
    namesMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    i += kAdds;
    benchmark::DoNotOptimize(room.DisplayLines().size());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["room_ms"] = roomMs / iterations;
  state.counters["names_ms"] = namesMs / iterations;
  state.counters["room_lines"] = static_cast<double>(room.DisplayLines().size());
  state.counters["ratio"] = roomMs > 0.0 ? namesMs / roomMs : 0.0;
  backend->SetTextDevice(nullptr);
  renderer.Destroy();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChatRoomAdds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
