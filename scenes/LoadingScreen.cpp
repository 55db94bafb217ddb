/*
 * Turns loading steps and reported file names into a smoothed progress value, draws it, and keeps
 * the window answering while loading blocks the main thread. SetLoadingStep opens a run, times its
 * steps and saves them as a profile, from which ComputeLoadingProgress places the bar in later
 * runs. ReportLoadingFile pumps messages, counts the file and draws when a frame is due. The state
 * is global and has no locks, so pumping and file reports turn other threads away through
 * OnLoadingThread. A requested shutdown leaves by throwing Canceled.
 */
#include "scenes/LoadingScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/StartupServices.h"
#include "app/UiFonts.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/RenderPasses.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/MessageQueue.h"
#include "platform/WindowDispatch.h"
#include "platform/WindowMessages.h"
#include "scenes/LoadingDocument.h"
#include "scenes/LoadingProgressBar.h"
#include "scenes/UIMng.h"
#include "text/UIRenderText.h"
#include "ui/hud/LoadingLogo.h"

namespace qx::scenes {

namespace {

class NullLoadingScreenHost final : public ILoadingScreenHost {
 public:
  bool ShutdownRequested() override { return false; }
  void PumpPendingEvents() override {}
};

NullLoadingScreenHost g_nullLoadingHost;
// Points at the null host whenever no other is set, so callers use it without a null check.
ILoadingScreenHost* g_loadingHost = &g_nullLoadingHost;

LoadingProgress g_loadingProgress;
// Up while a frame is drawn. A file loaded by the drawing itself then neither pumps messages nor
// starts a frame inside the frame.
bool g_loadingRenderGuard = false;
// Up during the finish animation, whose loop sets the shown progress itself; nested frames must
// not smooth it again.
bool g_loadingFinishing = false;
int g_startupTimerDepth = 0;
uint64_t g_lastPumpTick = 0;
bool g_pumpedOnce = false;
double g_lastSmoothingMs = 0.0;
bool g_smoothedOnce = false;
bool g_loadingThreadKnown = false;
std::thread::id g_loadingThread;

// The first thread that times a phase or pumps is the loading thread; the
// others neither pump nor draw.
bool OnLoadingThread() {
  if (!g_loadingThreadKnown) {
    g_loadingThreadKnown = true;
    g_loadingThread = std::this_thread::get_id();
  }
  return g_loadingThread == std::this_thread::get_id();
}

// The window messages that keep a window alive while the main thread loads.
constexpr unsigned kLoadingPumpMessages[] = {
    client::platform::WM_PAINT,         client::platform::WM_NCPAINT,    client::platform::WM_NCHITTEST,
    client::platform::WM_NCLBUTTONDOWN, client::platform::WM_NCLBUTTONUP, client::platform::WM_SYSCOMMAND,
    client::platform::WM_CLOSE,
};
// Limits one pump to 8 messages of a kind, so a window that keeps asking for paint cannot hold up
// loading.
constexpr int kLoadingPumpPerKind = 8;

uint64_t LoadingTick() { return static_cast<uint64_t>(client::GetClockSource().NowMs()); }

void ThrowWhenQuitting() {
  if (g_loadingHost->ShutdownRequested()) throw qx::startup::Canceled{};
}

bool ReadProfileFile(LoadingProfile& out) {
  std::vector<uint8_t> bytes;
  if (!client::data::ReadDataFile(kLoadingProfilePath, bytes)) return false;
  return ParseLoadingProfile(std::string(bytes.begin(), bytes.end()), 12, out);
}

// Reads one whitespace-separated decimal field like the C library's %d or
// %lu would: an optional sign, then digits.
bool ReadDecimalField(std::istringstream& in, long long& value) {
  std::string token;
  if (!(in >> token)) return false;
  size_t i = 0;
  bool negative = false;
  if (token[i] == '-' || token[i] == '+') negative = token[i++] == '-';
  if (i >= token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return false;
  long long v = 0;
  for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) {
    v = v * 10 + (token[i] - '0');
    // Tested after each digit, so the value cannot overflow: 4294967295 passes and 4294967296
    // fails.
    if (v > 0xFFFFFFFFLL) return false;
  }
  // Trailing characters make the field invalid, so "12ms" is refused rather than read as 12.
  if (i != token.size()) return false;
  value = negative ? -v : v;
  return true;
}

}  // namespace

LoadingProgress& GetLoadingProgress() { return g_loadingProgress; }

void SetLoadingScreenHost(ILoadingScreenHost* host) { g_loadingHost = host != nullptr ? host : &g_nullLoadingHost; }

void ResetLoadingScreen() {
  g_loadingProgress = LoadingProgress{};
  g_loadingRenderGuard = false;
  ResetLoadingDocument();
  g_loadingFinishing = false;
  g_startupTimerDepth = 0;
  g_lastPumpTick = 0;
  g_pumpedOnce = false;
  g_lastSmoothingMs = 0.0;
  g_smoothedOnce = false;
  g_loadingThreadKnown = false;
}

// ---- Profile file ----

bool ParseLoadingProfile(const std::string& text, int stepCount, LoadingProfile& out) {
  std::istringstream in(text);
  std::string tag;
  long long count = 0;
  if (!(in >> tag) || tag.size() > 7 || tag != "v2") return false;
  // A profile made for another number of steps is refused, because its times would belong to other
  // steps.
  if (!ReadDecimalField(in, count) || count != stepCount || count > kLoadingMaxSteps || count < 1) return false;
  // Filled apart from the result, so a broken file leaves the caller's profile untouched.
  LoadingProfile read;
  for (int i = 0; i < count; ++i) {
    long long v = 0;
    if (!ReadDecimalField(in, v) || v < INT32_MIN || v > INT32_MAX) return false;
    read.notifications[i] = static_cast<int>(v);
  }
  for (int i = 0; i < count; ++i) {
    long long v = 0;
    if (!ReadDecimalField(in, v) || v < 0) return false;
    read.ms[i] = static_cast<uint32_t>(v);
    read.total += read.ms[i];
  }
  out = read;
  return true;
}

std::string FormatLoadingProfile(const LoadingProgress& progress) {
  const int n = std::clamp(progress.stepCount, 0, kLoadingMaxSteps);
  std::string text = "v2 " + std::to_string(n) + "\n";
  for (int i = 0; i < n; ++i) text += std::to_string(progress.notificationsPerStep[i]) + " ";
  text += "\n";
  for (int i = 0; i < n; ++i) {
    uint64_t ms = progress.msPerStep[i];
    // Averages with the earlier profile so that one odd run moves it only halfway: 1000 ms stored
    // and 600 ms measured saves 800. The sum is 64-bit and cannot wrap.
    if (progress.profileTotal != 0) ms = (static_cast<uint64_t>(progress.profileMs[i]) + ms) / 2;
    text += std::to_string(ms) + " ";
  }
  text += "\n";
  return text;
}

// ---- Progress ----

double LoadingClockMs() { return client::GetClockSource().NowMs(); }

double ComputeLoadingProgress() {
  const LoadingProgress& p = g_loadingProgress;
  if (p.stepCount < 1 || p.step >= p.stepCount) return 1.0;
  const double elapsed = LoadingClockMs() - p.stepStartMs;
  if (p.profileTotal == 0) {
    // Without a profile each step gets an equal share, filled by files and time but at most to
    // 0.95. In step 3 of 12, 75 files and 750 ms give 1 - exp(-1) = 0.632, so (3 + 0.632) / 12 =
    // 0.303.
    const double inside = std::min(0.95, 1.0 - std::exp(-(p.notificationsThisStep / 150.0 + elapsed / 1500.0)));
    return (inside + p.step) / p.stepCount;
  }
  double before = 0.0;
  for (int i = 0; i < p.step && i < kLoadingMaxSteps; ++i) before += p.profileMs[i];
  // At least 1 ms, so a step stored as 0 does not divide by zero.
  const double d = std::max<double>(1.0, p.step < kLoadingMaxSteps ? p.profileMs[p.step] : 0u);
  double f = elapsed / d;
  // Past 80 percent of its stored time a step slows down and approaches 0.995, so an overrun does
  // not spill into the next step: 1.4 times the stored time gives 0.923.
  if (f > 0.8) f = 0.8 + 0.195 * (1.0 - std::exp(-(f - 0.8) / 0.6));
  // With 2000 ms of earlier steps, half of a 1000 ms step and a total of 10000 ms, the result is
  // 0.25.
  return (f * d + before) / p.profileTotal;
}

std::string TrimLoadingPath(const char* path) {
  if (path == nullptr) return {};
  const char* rest = path;
  if (rest[0] == '.' && (rest[1] == '\\' || rest[1] == '/')) rest += 2;
  // The tests stop at the first mismatch, so a short path is not read past its end.
  // ".\Data\Item\a.bmd" becomes "Item\a.bmd".
  if ((rest[0] == 'D' || rest[0] == 'd') && (rest[1] == 'A' || rest[1] == 'a') && (rest[2] == 'T' || rest[2] == 't') &&
      (rest[3] == 'A' || rest[3] == 'a') && (rest[4] == '\\' || rest[4] == '/'))
    rest += 5;
  // Cut to leave room for the terminator that ReportLoadingFile copies into the fixed buffer.
  return std::string(rest).substr(0, kLoadingFileNameSize - 1);
}

// The less is left, the shorter the animation: from 0.9 it takes 160 ms, from 0 the upper limit of
// 400, from 1 the lower limit of 120.
double LoadingFinishDurationMs(float start) { return std::clamp((1.0 - start) * 1600.0, 120.0, 400.0); }

// ---- Reports, steps and frames ----

void PumpMessagesDuringLoading() {
  if (g_loadingRenderGuard) return;
  if (g_startupTimerDepth == 0 && g_loadingProgress.active == 0) return;
  if (!OnLoadingThread()) return;
  // Asked before the 16 ms limit, so a shutdown is noticed even by calls that pump nothing.
  ThrowWhenQuitting();
  const uint64_t now = LoadingTick();
  if (g_pumpedOnce && now - g_lastPumpTick < 16) return;
  g_pumpedOnce = true;
  // Stamped before dispatching, so a handler that loads files and comes back within 16 ms stops at
  // the limit instead of pumping again.
  g_lastPumpTick = now;

  g_loadingHost->PumpPendingEvents();
  client::platform::MessageQueue& queue = client::platform::MainMessageQueue();
  for (const unsigned id : kLoadingPumpMessages) {
    for (int i = 0; i < kLoadingPumpPerKind; ++i) {
      client::platform::WindowMessage message;
      if (!queue.Peek(message, id, id, true)) break;
      if (message.message == client::platform::WM_QUIT) {
        // Posts the quit again with its exit code before unwinding, so a later message loop can
        // still see it.
        client::platform::PostQuitMessage(static_cast<int>(static_cast<intptr_t>(message.wParam)));
        throw qx::startup::Canceled{};
      }
      client::platform::DispatchWindowMessage(message);
      // The handler just run may have asked for the shutdown, for instance on WM_CLOSE.
      ThrowWhenQuitting();
    }
  }
}

void ReportLoadingFile(const char* path) {
  // Comes before the checks, so messages are also pumped under a start-up timer with no loading
  // run active.
  PumpMessagesDuringLoading();
  LoadingProgress& p = g_loadingProgress;
  if (g_loadingRenderGuard || p.active == 0 || path == nullptr || path[0] == '\0' || !OnLoadingThread()) return;
  ++p.notificationsThisStep;
  const std::string shown = TrimLoadingPath(path);
  std::memcpy(p.currentFile, shown.c_str(), shown.size() + 1);
  if (LoadingClockMs() - p.lastRenderMs >= kLoadingFrameMs) CUIMng::GetInstance().RenderLoadingScreen(false);
}

void SetLoadingStep(int step, int count) {
  if (count != 12) return;
  LoadingProgress& p = g_loadingProgress;
  if (p.active == 0) {
    // The last step without an active run just plays the finish; there are no timings to save.
    if (step > 11) {
      CUIMng::GetInstance().RenderLoadingScreen(true);
      return;
    }
    const float oldShown = p.shownProgress;
    p = LoadingProgress{};
    p.stepCount = 12;
    p.step = step;
    p.stepStartMs = LoadingClockMs();
    // Step 0 starts an empty bar; a run that begins at a later step keeps the bar where it was.
    p.shownProgress = step != 0 ? oldShown : 0.0f;
    LoadingProfile profile;
    if (ReadProfileFile(profile)) {
      std::copy(std::begin(profile.notifications), std::end(profile.notifications), p.profileNotifications);
      std::copy(std::begin(profile.ms), std::end(profile.ms), p.profileMs);
      p.profileTotal = profile.total;
    }
    p.active = 1;
  }
  // Closes every step passed over. Going from 2 to 5 puts all files and time on step 2 and next to
  // nothing on 3 and 4. A lower step than the current one changes nothing.
  while (p.step < step && p.step < kLoadingMaxSteps) {
    const double now = LoadingClockMs();
    p.notificationsPerStep[p.step] += p.notificationsThisStep;
    p.msPerStep[p.step] += static_cast<uint32_t>(std::max(0.0, now - p.stepStartMs));
    ::ClientLogWrite("[LOADSTEP] step=%d ms=%lu notifications=%d\r\n", p.step,
                          static_cast<unsigned long>(p.msPerStep[p.step]), p.notificationsPerStep[p.step]);
    p.notificationsThisStep = 0;
    p.stepStartMs = now;
    ++p.step;
  }
  if (step < 12) {
    CUIMng::GetInstance().RenderLoadingScreen(false);
    return;
  }
  const std::string text = FormatLoadingProfile(p);
  // A folder that cannot be written to keeps no profile; the next run estimates.
  client::data::WriteDataFile(kLoadingProfilePath, text.data(), static_cast<int>(text.size()));
  // Ends the run before the finish animation, so files reported from then on are neither counted
  // nor drawn.
  p.active = 0;
  CUIMng::GetInstance().RenderLoadingScreen(true);
}

void CUIMng::RenderLoadingScreen(bool finish) {
  PumpMessagesDuringLoading();
  LoadingProgress& p = g_loadingProgress;
  if (finish) {
    const float start = p.shownProgress;
    g_loadingFinishing = true;
    const double duration = LoadingFinishDurationMs(start);
    const double begin = LoadingClockMs();
    client::IClockSource& clock = client::GetClockSource();
    for (;;) {
      const double m = (LoadingClockMs() - begin) / duration;
      if (m >= 1.0) break;
      // Starts fast and slows towards the end: from 0.6, half the time gives 0.6 + 0.4 * 0.75 =
      // 0.9.
      p.shownProgress = static_cast<float>(start + (1.0 - start) * (1.0 - (1.0 - m) * (1.0 - m)));
      // Draws one frame through the other branch; g_loadingFinishing keeps the value set above and
      // marks the document complete.
      RenderLoadingScreen(false);
      while (LoadingClockMs() - p.lastRenderMs < kLoadingFrameMs) clock.SleepUntilMs(clock.NowMs() + 1.0);
    }
    g_loadingFinishing = false;
    // The loop stops short of 1, so the code below draws one last frame at exactly full.
    p.shownProgress = 1.0f;
    p.currentFile[0] = '\0';
  } else if (!g_loadingFinishing) {
    const double target = ComputeLoadingProgress();
    const double now = LoadingClockMs();
    const double dt = g_smoothedOnce ? now - g_lastSmoothingMs : 16.0;
    g_smoothedOnce = true;
    g_lastSmoothingMs = now;
    if (p.shownProgress < target) {
      // Closes part of the gap per frame, about 16 percent at 16 ms. The cap of 100 ms keeps a
      // long stall from making the bar jump, and the minimum of 0.0002 lets it reach the target.
      const double step = std::max(0.0002, (1.0 - std::exp(-std::min(dt, 100.0) / 90.0)) * (target - p.shownProgress));
      p.shownProgress = static_cast<float>(std::min(target, p.shownProgress + step));
    }
    p.shownProgress = std::min(p.shownProgress, 1.0f);
  }

  g_loadingRenderGuard = true;
  const int permille = static_cast<int>(p.shownProgress * 1000.0f + 0.5f);
  client::graphics::BeginPerspective3D(0, 0, 640, 480, true);
  client::graphics::ClearGraphics(client::graphics::kClearColor | client::graphics::kClearDepth);
  client::graphics::BeginOrtho2D();
  const auto endFrame = [&p] {
    client::graphics::EndOrtho2D();
    client::graphics::EndPerspective3D();
    client::graphics::FlushGraphics();
    client::graphics::PresentGraphics();
    g_loadingRenderGuard = false;
    // Stamped after presenting, so the wait for the next frame does not include the time spent
    // drawing this one.
    p.lastRenderMs = LoadingClockMs();
  };
  if (UpdateLoadingDocument(p.shownProgress, finish || g_loadingFinishing)) {
    endFrame();
    // The document closes only once its full bar has been presented.
    if (finish) CloseLoadingDocument();
    return;
  }
  DrawClassicLoadingScreen(permille);
  endFrame();
}

void CUIMng::DrawClassicLoadingScreen(int permille) {
  const LoadingProgress& p = g_loadingProgress;
  // A deployment's loading.json restyles the screen; its bar takes the percentage.
  ui::hud::LoadingLogo& logo = ui::hud::LoadingLogo::GetInstance();
  if (logo.Render(static_cast<uint16_t>(std::clamp(permille, 0, 1000)), 1000)) {
    int bx = 0, by = 0, bw = 0, bh = 0;
    text::CUIRenderText& text = text::CUIRenderText::GetInstance();
    // The scales are divisors below, so text is skipped until both are positive.
    if (!logo.GetBarRect(bx, by, bw, bh) || text.Backend() == nullptr || client::UiScaleX <= 0.0f ||
        client::UiScaleY <= 0.0f)
      return;
    text.SetFont(client::UiFontBold != nullptr ? client::UiFontBold : client::UiFontNormal);
    text.SetBgColorRGBA(0, 0, 0, 0);
    text.SetTextColorRGBA(255, 255, 255, 255);
    const std::string percent = std::to_string(static_cast<int>(p.shownProgress * 100.0f)) + "%";
    text.RenderText(static_cast<int>(bx / client::UiScaleX), static_cast<int>((by - 18) / client::UiScaleY), percent,
                    static_cast<int>(bw / client::UiScaleX), 0, 4);
    return;
  }
  // Piece 2 is drawn last so that it lies over the others.
  if (loadingImages_) {
    for (int i = 0; i < kLoadingImageCount; ++i)
      if (i != 2) (*loadingImages_)[static_cast<size_t>(i)].Render();
    (*loadingImages_)[2].Render();
  }
  // The textured bar replaces the gauge; the first call here may load its textures.
  const bool overlay = IsLoadingOverlayEnabled();
  if (loadingGauge_ && !overlay) {
    loadingGauge_->SetValue(permille, 1000);
    loadingGauge_->Render();
  }
  text::CUIRenderText& text = text::CUIRenderText::GetInstance();
  if (text.Backend() == nullptr || client::UiScaleX <= 0.0f || client::UiScaleY <= 0.0f) return;
  const client::ClientWindowContext& window = client::ClientWindowContext::Instance();
  // A 1920 x 1080 window gives a bar 1536 wide at x 192 and y 1032.
  const int w = static_cast<int>(0.8 * window.Width());
  const int x = (window.Width() - w) / 2;
  const int y = window.Height() - 48;
  const int h = 10;
  if (overlay)
    DrawLoadingProgressBar(p.shownProgress, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                           static_cast<float>(h));
  text.SetFont(client::UiFontBold != nullptr ? client::UiFontBold : client::UiFontNormal);
  text.SetBgColorRGBA(0, 0, 0, 0);
  // Positions are window pixels and the text takes scaled units: at scale 2, pixel 192 becomes 96.
  const auto ux = [](int v) { return static_cast<int>(v / client::UiScaleX); };
  const auto uy = [](int v) { return static_cast<int>(v / client::UiScaleY); };
  text.SetTextColorRGBA(255, 220, 130, 255);
  text.RenderText(ux(x), uy(y - 18), "Carregando...", ux(w), 0, 1);
  text.SetTextColorRGBA(255, 255, 255, 255);
  const std::string percent = std::to_string(static_cast<int>(p.shownProgress * 100.0f)) + "%";
  text.RenderText(ux(x), uy(y - 18), percent, ux(w), 0, 4);
  if (p.currentFile[0] != '\0') {
    text.SetTextColorRGBA(200, 200, 200, 255);
    text.RenderText(ux(x), uy(y + h + 3), p.currentFile, ux(w), 0, 1);
  }
}

void CUIMng::SetLoadingStep(int step, int count) { scenes::SetLoadingStep(step, count); }
int CUIMng::LoadingStep() const { return GetLoadingProgress().step; }
int CUIMng::LoadingTotal() const { return GetLoadingProgress().stepCount; }

// ---- Start-up phase timers ----

ProcessReadCounters ReadProcessReadCounters() {
  ProcessReadCounters counters;
  // Linux only; where the file cannot be opened, the loop does not run and the counters keep their
  // defaults.
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "syscr:") counters.operations = value;
    if (key == "rchar:") counters.bytes = value;
  }
  return counters;
}

int StartupTimerDepth() { return g_startupTimerDepth; }

void StartupTimer::Begin(const char* phase) {
  phase_ = phase != nullptr ? phase : "";
  startTick_ = LoadingTick();
  // The outermost timer names its thread as the loading thread, replacing an earlier choice;
  // nested timers leave it.
  if (g_startupTimerDepth++ == 0) {
    g_loadingThreadKnown = true;
    g_loadingThread = std::this_thread::get_id();
  }
  const ProcessReadCounters counters = ReadProcessReadCounters();
  startReadOps_ = counters.operations;
  startReadBytes_ = counters.bytes;
  running_ = true;
  ::ClientLogWrite("[STARTUP] begin=%s\r\n", phase_);
}

void StartupTimer::End() {
  // A second End does nothing, so each Begin lowers the depth at most once.
  if (!running_) return;
  running_ = false;
  const ProcessReadCounters counters = ReadProcessReadCounters();
  const uint64_t elapsed = LoadingTick() - startTick_;
  ::ClientLogWrite("[STARTUP] end=%s ms=%llu processReadOps=%llu processReadBytes=%llu canceled=%d\r\n", phase_,
                        static_cast<unsigned long long>(elapsed),
                        static_cast<unsigned long long>(counters.operations - startReadOps_),
                        static_cast<unsigned long long>(counters.bytes - startReadBytes_),
                        g_loadingHost->ShutdownRequested() ? 1 : 0);
  // ResetLoadingScreen may have zeroed the depth while this timer ran, so it must not drop below
  // 0.
  if (g_startupTimerDepth > 0) --g_startupTimerDepth;
}

}  // namespace qx::scenes
