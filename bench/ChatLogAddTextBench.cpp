// Lines added to the chat log with every list already full, so each add drops
// the oldest lines of the lists it enters (the type's, the all-message list
// and, for errors, the copies), beside the same records appended to a plain
// vector that is kept at its cap by dropping its front, in one run; "ratio"
// is the plain one's time over the chat log's. A fixed advance of 7 pixels a
// byte measures the long lines, so the split does its real work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/KitText.h"

namespace {

constexpr int kAdds = 200;

class SevenPixelText final : public qx::ui::IKitTextRenderer {
 public:
  void SetFont(int) override {}
  void SetTextColor(uint32_t) override {}
  void SetBgColor(uint32_t) override {}
  uint32_t GetTextColor() const override { return 0; }
  uint32_t GetBgColor() const override { return 0; }
  void RenderText(int, int, const char*, int, int, int) override {}
  qx::ui::KitTextExtent GetTextExtentPoint(const char* text) override {
    return {static_cast<int>(std::string(text).size()) * 7, 14};
  }
};

std::string Text(int i) {
  // Every fourth line is too long for the log and goes in as two parts.
  return i % 4 == 0 ? "uma linha comprida numero " + std::to_string(i) + " que precisa de duas partes no registo"
                    : "linha " + std::to_string(i);
}

int TypeOf(int i) {
  static const int kTypes[] = {qx::ui::TYPE_CHAT_MESSAGE, qx::ui::TYPE_WHISPER_MESSAGE, qx::ui::TYPE_GUILD_MESSAGE,
                               qx::ui::TYPE_ERROR_MESSAGE, qx::ui::TYPE_PARTY_MESSAGE};
  return kTypes[i % 5];
}

void BM_ChatLogAddTextOnFullStores(benchmark::State& state) {
  qx::client::UiScaleX = 1.0f;
  qx::client::UiScaleY = 1.0f;
  SevenPixelText text;
  qx::ui::SetKitTextRenderer(&text);
  qx::ui::CNewUIChatLogWindow log;
  for (int i = 0; i < 2000; ++i) log.AddText("Ana", Text(i), TypeOf(i), qx::ui::TYPE_WHISPER_MESSAGE, nullptr);
  std::vector<std::unique_ptr<qx::ui::ChatLine>> plain;
  double logMs = 0.0, plainMs = 0.0;
  int i = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kAdds; ++n) log.AddText("Bia", Text(i + n), TypeOf(i + n), qx::ui::TYPE_WHISPER_MESSAGE, nullptr);
    logMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    for (int n = 0; n < kAdds; ++n) {
      auto line = std::make_unique<qx::ui::ChatLine>();
      line->name = "Bia";
      line->text = Text(i + n);
      line->type = TypeOf(i + n);
      if (plain.size() >= qx::ui::kChatListCap) plain.erase(plain.begin());
      plain.push_back(std::move(line));
    }
    plainMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    i += kAdds;
    benchmark::DoNotOptimize(log.GetLineCount(0));
    benchmark::DoNotOptimize(plain.size());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["log_ms"] = logMs / iterations;
  state.counters["plain_ms"] = plainMs / iterations;
  state.counters["all_lines"] = static_cast<double>(log.GetLineCount(0));
  state.counters["ratio"] = logMs > 0.0 ? plainMs / logMs : 0.0;
  qx::ui::SetKitTextRenderer(nullptr);
}
BENCHMARK(BM_ChatLogAddTextOnFullStores)->Unit(benchmark::kMillisecond);

}  // namespace
