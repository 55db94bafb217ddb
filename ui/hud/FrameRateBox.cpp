/*
 * Measures the frame rate and the link's latency, and draws them in a small box with optional
 * benchmark lines above it. RenderFrameRateBox drives both measurements: each call counts one
 * frame and lets the probe code send when one is due. The answer comes back through
 * OnLatencyProbeAnswer, which shares g_probe with the sender and uses the frame gaps recorded
 * there to judge whether the sample is usable. The benchmark lines take a separate path, from the
 * report to text rows to the screen, and share no state with the probe.
 */
#include "ui/hud/FrameRateBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "graphics/GpuBenchmark.h"
#include "net/requests/LatencyProbeRequest.h"
#include "ui/hud/HudFont.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

LatencyProbeState g_probe;

// Counts frames over a window of at least one second. The started flag marks the first call,
// because 0 is a possible tick value and could not serve as a marker.
struct FrameRateCounter {
  int frames = 0;
  uint32_t windowStart = 0;
  bool started = false;
  int rate = 0;
};
FrameRateCounter g_frameRate;

double NowMs() { return client::GetMonotonicMs(); }
uint32_t Tick() { return client::GetClientTickCount(); }

void FillRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, true);
}

// A measured text in UI units.
float TextWidth(IKitTextRenderer& text, const char* s) {
  // The extent is divided by the screen scale to get UI units, and a scale that is not positive is
  // replaced by 1 to avoid dividing by zero.
  const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
  return static_cast<float>(text.GetTextExtentPoint(s).cx) / scale;
}

std::string Printf(const char* format, double a) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, a);
  return buffer;
}

}  // namespace

const LatencyProbeState& GetLatencyProbe() { return g_probe; }
void ResetLatencyProbe() { g_probe = LatencyProbeState{}; }

// Must run once per frame: the time between two calls is taken as the frame time, even on calls
// that send nothing.
void UpdateLatencyProbe() {
  LatencyProbeState& p = g_probe;
  const double now = NowMs();
  if (p.lastFrameMs > 0) {
    const double gap = now - p.lastFrameMs;
    // A smoothed average: 16 ms and a new gap of 36 ms give 0.05 * 36 + 0.95 * 16 = 17. Gaps of
    // 250 ms or more are kept out of it, so one long stall does not raise the limit for later
    // answers, but they still count for the largest gap below.
    if (gap < 250) p.avgFrameMs = 0.05 * gap + 0.95 * p.avgFrameMs;
    p.maxFrameGapMs = std::max(p.maxFrameGapMs, gap);
  }
  p.lastFrameMs = now;
  const uint32_t tick = Tick();
  // An unanswered probe blocks the next one until 5000 ms have passed, after which it is given up.
  // The unsigned difference stays right when the tick count wraps.
  const bool free = !p.outstanding || tick - p.lastProbeTick > 4999;
  // Probes are at least 2000 ms apart, except the first, which goes out at once.
  if (p.sentAny && (!free || tick - p.lastProbeTick < 2000)) return;
  p.sentAny = true;
  // The cast keeps the number in one byte, so 255 is followed by 0.
  p.counter = static_cast<uint8_t>(p.counter + 1);
  p.outstanding = true;
  p.lastProbeTick = tick;
  // The frame time and the largest gap restart at the send, so that the stall test on the answer
  // sees only delays that fell within this probe's flight.
  p.sendMs = p.lastFrameMs = NowMs();
  p.maxFrameGapMs = 0;
  network::SendLatencyProbe(p.counter);
}

void OnLatencyProbeAnswer(int counter) {
  LatencyProbeState& p = g_probe;
  // Drops a repeated answer, and a late one whose probe has since been replaced by a newer number.
  if (!p.outstanding || counter != p.counter) return;
  p.outstanding = false;
  const double now = NowMs();
  // An answer that waited behind a stalled frame says little of the link.
  const double stall = std::max(now - p.lastFrameMs, p.maxFrameGapMs);
  // The limit is 2.5 average frames but at least 60 ms: an average of 16 gives 60, and one of 40
  // gives 100. After four rejected answers in a row the next is accepted regardless, so a client
  // that is always slow still gets a reading.
  if (stall > std::max(2.5 * p.avgFrameMs, 60.0) && p.retries < 4) {
    ++p.retries;
    // Dating the probe back by 1500 ms leaves 500 of the 2000 ms wait, so the retry comes soon.
    p.lastProbeTick = Tick() - 1500;
    return;
  }
  p.retries = 0;
  // Rounds to the nearest millisecond, so 23.6 gives 24, and anything under 1 is reported as 1.
  const int sample = std::max(1, static_cast<int>(now - p.sendMs + 0.5));
  // The three slots are overwritten in turn, while sampleCount goes on counting.
  p.samples[p.sampleCount % 3] = sample;
  ++p.sampleCount;
  const int n = std::min(p.sampleCount, 3);
  // One sample shows itself, two the lower, three their median.
  const int a = p.samples[0], b = p.samples[1], c = p.samples[2];
  // Samples of 40, 90 and 60 give max(40, min(90, 60)) = 60, so a single spike does not show.
  if (n == 1)
    p.pingMs = a;
  else if (n == 2)
    p.pingMs = std::min(a, b);
  else
    p.pingMs = std::max(std::min(a, b), std::min(std::max(a, b), c));
}

bool IsFrameRateBoxOn() { return clientconfig::ReadConfigIntCached("HUD", "ShowFps", 1) != 0; }

// Each call counts as one frame, so a second call in the same frame would inflate the rate. The
// result is 0 until the first window closes, and then holds until the next one does.
int CountFrameRate() {
  FrameRateCounter& c = g_frameRate;
  const uint32_t now = Tick();
  if (!c.started) {
    c.started = true;
    c.windowStart = now;
  }
  ++c.frames;
  const uint32_t elapsed = now - c.windowStart;
  if (elapsed > 999) {
    // Dividing by the real elapsed time corrects for a window that overruns: 61 frames in 1016 ms
    // give 60.
    c.rate = static_cast<int>(std::lround(static_cast<double>(c.frames) * 1000.0 / elapsed));
    c.frames = 0;
    c.windowStart = now;
  }
  return c.rate;
}

void ResetFrameRateCounter() { g_frameRate = FrameRateCounter{}; }

void PingColor(int pingMs, int (&rgb)[3]) {
  const int grey[3] = {172, 178, 190}, good[3] = {114, 232, 148}, fair[3] = {246, 206, 104}, bad[3] = {246, 116, 104};
  // A negative ping means that no sample exists yet. The bounds are inclusive: 79 is still good,
  // 80 to 159 is fair, and 160 is bad.
  const int* pick = pingMs < 0 ? grey : pingMs <= 79 ? good : pingMs <= 159 ? fair : bad;
  std::copy(pick, pick + 3, rgb);
}

void RenderFrameRateBox(const HudMetrics& m) {
  // Both measurements advance only through this draw, so frames in which the box is not drawn are
  // not counted and send no probe from here.
  const int rate = CountFrameRate();
  UpdateLatencyProbe();
  const int ping = g_probe.pingMs;
  char fpsText[32], pingText[32];
  std::snprintf(fpsText, sizeof fpsText, "FPS %d", rate);
  if (ping < 0)
    std::snprintf(pingText, sizeof pingText, "-- ms");
  else
    std::snprintf(pingText, sizeof pingText, "%d ms", ping);
  int color[3];
  PingColor(ping, color);
  IKitTextRenderer& text = KitText();
  // The font has to be chosen before the texts are measured, because the box width follows from
  // them.
  text.SetFontHandle(GetHudFont(14, false, "Arial Unicode MS", 0, false));
  const float fw = TextWidth(text, fpsText), pw = TextWidth(text, pingText);
  // Text widths of 40 and 30 give a box 103 wide, from 6 to 109, with the divider at 59, the dot
  // at 64 and the ping text at 70.
  const float y = m.top - 18, bw = fw + 8 + 10 + 7 + pw + 8;
  FillRect(7, y + 1.5f, bw, 14, 0, 0, 0, 0.42f);
  FillRect(6, y, bw, 14, 11 / 255.0f, 14 / 255.0f, 20 / 255.0f, 0.84f);
  const float br = 158 / 255.0f, bg = 130 / 255.0f, bb = 76 / 255.0f;
  FillRect(6, y, bw, 1, br, bg, bb, 0.65f);
  FillRect(6, y + 13, bw, 1, br, bg, bb, 0.65f);
  // The sides start one unit down and are 12 high, so the translucent corners are not painted
  // twice.
  FillRect(6, y + 1, 1, 12, br, bg, bb, 0.65f);
  FillRect(6 + bw - 1, y + 1, 1, 12, br, bg, bb, 0.65f);
  const float sx = fw + 19;
  FillRect(sx, y + 3, 1, 8, 168 / 255.0f, 140 / 255.0f, 84 / 255.0f, 0.45f);
  FillRect(sx + 5, y + 5.5f, 3, 3, color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, 0.96f);
  KitDraw().EnableAlphaTestWhite();
  text.SetBgColor(0);
  text.SetTextColor(HudColor(242, 212, 136, 255));
  text.RenderText(14, static_cast<int>(y), fpsText, static_cast<int>(fw + 4), 14, 1);
  text.SetTextColor(HudColor(color[0], color[1], color[2], 255));
  text.RenderText(static_cast<int>(sx + 11), static_cast<int>(y), pingText, static_cast<int>(pw + 4), 14, 1);
  // The renderer is shared, so the text colour goes back to white for whoever draws next.
  text.SetTextColor(0xFFFFFFFFu);
}

void RenderStatisticsLines(const HudMetrics& m) {
  // The row length must match the 192 in RenderStatisticsOverlay's parameter type, and ten rows
  // hold the five fixed and five optional lines.
  char lines[10][192];
  const int n = RenderStatisticsOverlay(lines, 10);
  if (n == 0) return;
  IKitTextRenderer& text = KitText();
  text.SetFontHandle(GetHudFont(14, false, "Arial Unicode MS", 0, false));
  text.SetBgColor(HudColor(0, 0, 0, 170));
  text.SetTextColor(HudColor(120, 230, 255, 255));
  // The block grows upward from the frame rate box. With m.top at 600 and five lines it starts at
  // 503 and ends at 578, just above the box at 582.
  const int top = static_cast<int>(m.top - 16) - 15 * n - 6;
  for (int i = 0; i < n; ++i) text.RenderText(6, top + 15 * i, lines[i], 0, 0, 1);
  text.SetBgColor(0);
  text.SetTextColor(0xFFFFFFFFu);
}

void FormatCompactNumber(char* buffer, size_t size, double x) {
  if (buffer == nullptr || size == 0) return;
  // Written as a negated test so that NaN becomes 0 along with negative values.
  if (!(x > 0)) x = 0;
  if (x >= 1000000.0)
    std::snprintf(buffer, size, "%.2f M", x / 1000000.0);
  else if (x >= 1000.0)
    std::snprintf(buffer, size, "%.1f mil", x / 1000.0);
  else
    std::snprintf(buffer, size, "%.0f", x);
}

std::string FormatGroupedStatistic(double x) {
  if (!(x > 0)) x = 0;
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", x);
  const std::string plain = digits;
  std::string out;
  for (size_t k = 0; k < plain.size(); ++k) {
    // A dot goes in wherever a multiple of three digits is left: 1234567 has 6 left at k 1 and 3
    // at k 4, which gives 1.234.567.
    if (k > 0 && (plain.size() - k) % 3 == 0) out += '.';
    out += plain[k];
  }
  return out;
}

// Negative readings in the report are taken as not measured: they drop a line, switch to a
// fallback or show as 0. Before the report is ready, a single waiting line is returned.
std::vector<std::string> StatisticsOverlayLines(const client::graphics::BenchReport& r, int maxLines) {
  std::vector<std::string> out;
  // Six rows cover the five fixed lines and the per-stage line, which is why that one is added
  // without asking for room.
  if (maxLines < 6) return out;
  if (!r.ready) {
    out.push_back("Benchmark: medindo...");
    return out;
  }
  char buffer[192];
  const auto compact = [](double x) {
    char b[32];
    FormatCompactNumber(b, sizeof b, x);
    return std::string(b);
  };
  std::string gpu = r.gpuMs >= 0 ? Printf("   GPU %.1f ms", r.gpuMs) : std::string();
  std::string use;
  if (r.gpuUse > 0 && r.gpuUseOwn > 0) {
    std::snprintf(buffer, sizeof buffer, "Uso GPU %d%% (jogo %d%%)", r.gpuUse, r.gpuUseOwn);
    use = buffer;
  } else if (r.gpuUse > 0) {
    std::snprintf(buffer, sizeof buffer, "Uso GPU %d%%", r.gpuUse);
    use = buffer;
  }
  std::snprintf(buffer, sizeof buffer, "FPS %.0f   Quadro %.1f ms (pior %.1f)%s   %s", r.fps, r.frameMs, r.worstMs,
                gpu.c_str(), use.c_str());
  out.push_back(buffer);
  std::snprintf(buffer, sizeof buffer, "Draw calls %s   pequenos %s   instanciados %s (%s copias)",
                FormatGroupedStatistic(r.draws).c_str(), FormatGroupedStatistic(r.small).c_str(),
                FormatGroupedStatistic(r.instDraws).c_str(), FormatGroupedStatistic(r.instances).c_str());
  out.push_back(buffer);
  // The GPU's own counts are preferred, and the other counters are used when those are negative.
  const std::string tris = compact(r.gpuPrims >= 0 ? r.gpuPrims : r.tris);
  const std::string verts = compact(r.gpuVerts >= 0 ? r.gpuVerts : r.verts);
  if (r.vramTotal > 0)
    std::snprintf(buffer, sizeof buffer, "Triangulos %s   Vertices %s   VRAM %d / %d MB", tris.c_str(), verts.c_str(),
                  r.vramUsed, r.vramTotal);
  else
    std::snprintf(buffer, sizeof buffer, "Triangulos %s   Vertices %s", tris.c_str(), verts.c_str());
  out.push_back(buffer);
  std::snprintf(buffer, sizeof buffer, "Trocas: textura %s  shader %s  VAO %s  VBO %s   Envio %.2f MB (%s alocações)",
                FormatGroupedStatistic(r.texBinds).c_str(), FormatGroupedStatistic(r.progBinds).c_str(),
                FormatGroupedStatistic(r.vaoBinds).c_str(), FormatGroupedStatistic(r.bufBinds).c_str(), r.upMB,
                FormatGroupedStatistic(r.bufData).c_str());
  out.push_back(buffer);
  const auto& c = r.categoryDraws;
  std::snprintf(buffer, sizeof buffer,
                "Draws: terreno %.0f  objetos %.0f  personagens %.0f  itens %.0f  efeitos %.0f  UI %.0f  outros %.0f",
                c[gl::kDrawTerrain], c[gl::kDrawObjects], c[gl::kDrawChars], c[gl::kDrawItems], c[gl::kDrawEffects],
                c[gl::kDrawUi], c[gl::kDrawPhysics] + c[gl::kDrawOther]);
  out.push_back(buffer);
  // The world time alone decides whether this line appears; the other two stages show 0 when they
  // have no reading.
  if (r.worldMs >= 0) {
    std::snprintf(buffer, sizeof buffer, "GPU por etapa: mundo %.2f ms   efeitos de tela %.2f ms   interface %.2f ms",
                  r.worldMs, std::max(0.0, r.postMs), std::max(0.0, r.uiMs));
    out.push_back(buffer);
  }
  // Captures by reference, so each call sees the current number of lines. The optional lines are
  // offered in a fixed order, and the later ones are the first to go when rows run out.
  const auto room = [&] { return static_cast<int>(out.size()) < maxLines; };
  if (room() && (r.shadowMs >= 0 || r.lightsUsed >= 0)) {
    const std::string shadow =
        r.shadowMs >= 0 ? Printf("sombra %.2f ms", r.shadowMs) + Printf(" (%.0f%% dos quadros)", r.shadowFrames)
                        : std::string("sombra desligada");
    if (r.lightsUsed >= 0 && r.lightSelectMs >= 0)
      std::snprintf(buffer, sizeof buffer, "Luz e sombra: %s   luzes %.1f de %.1f   escolha %.3f ms", shadow.c_str(),
                    r.lightsUsed, r.lightsCaptured, r.lightSelectMs);
    else
      std::snprintf(buffer, sizeof buffer, "Luz e sombra: %s   luzes: original", shadow.c_str());
    out.push_back(buffer);
  }
  if (room() && (r.envMs >= 0 || r.particleMs >= 0)) {
    std::snprintf(buffer, sizeof buffer, "Ambiente: atmosfera %.2f ms   partículas %.2f ms", std::max(0.0, r.envMs),
                  std::max(0.0, r.particleMs));
    out.push_back(buffer);
  }
  if (room() && r.fxMs >= 0) {
    std::snprintf(buffer, sizeof buffer,
                  "Efeitos: bloco %.2f ms   calor %.2f ms   desenhos %.0f (suaves %.0f)   luzes de skill %.1f   faíscas %.1f",
                  r.fxMs, std::max(0.0, r.heatMs), r.fxDraws, r.softDraws, r.skillLights, r.extras);
    out.push_back(buffer);
  }
  if (room() && r.tickHz >= 0) {
    // The step expected at 25 ticks a second: 60 frames a second give 0.417. The test avoids
    // dividing by zero before a rate is held.
    const double expected = r.fpsHeld > 0 ? 25.0 / r.fpsHeld : 0.0;
    std::snprintf(buffer, sizeof buffer, "Animação: porta %.1f Hz (alvo 25)   FPS medido %.0f   passo %.3f (esperado %.3f)",
                  r.tickHz, r.fpsHeld, r.factor, expected);
    out.push_back(buffer);
  }
  if (static_cast<int>(out.size()) > maxLines) out.resize(static_cast<size_t>(maxLines));
  return out;
}

// The caller must supply at least maxLines rows. A result of 0 means that nothing was written.
int RenderStatisticsOverlay(char (*lines)[192], int maxLines) {
  if (lines == nullptr || !client::graphics::IsBenchmarkEnabled() || maxLines < 6) return 0;
  const std::vector<std::string> text = StatisticsOverlayLines(client::graphics::GetBenchReport(), maxLines);
  for (size_t i = 0; i < text.size(); ++i) {
    std::strncpy(lines[i], text[i].c_str(), 191);
    // strncpy adds no terminator when the text fills all 191 characters, so it is set by hand.
    lines[i][191] = 0;
  }
  return static_cast<int>(text.size());
}

}  // namespace qx::ui::hud
