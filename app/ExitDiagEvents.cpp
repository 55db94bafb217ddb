#include "app/ExitDiagEvents.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include "app/ClientWindowContext.h"
#include "app/ShellHooks.h"

namespace qx::client {

namespace {

std::recursive_timed_mutex g_lock;
std::atomic<bool> g_active{false};

// ExitDiagRing: the entries, the next-write index and the entry count.
char g_ring[kExitDiagRingSize][kExitDiagEntrySize];
int g_next = 0;
int g_count = 0;

int g_foldIndex = -1;
int g_foldHead = -1;
int g_foldSub = -1;
int g_foldRepeat = 0;

// Written by the main thread without the lock, read for display only.
int g_packetsReceived = 0;
int g_lastHead = 0xFF;
int g_lastSub = 0xFF;
int g_lastSize = 0;
int64_t g_lastPacketTick = 0;
unsigned g_lastWindowId = 0;

int64_t g_startTick = 0;
int g_startTime[6] = {};

void LocalTimeText(char* out, size_t size) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  snprintf(out, size, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
           static_cast<int>(now.tv_nsec / 1000000));
}

void AddExitDiagEntry(const char* text) {
  char time[32];
  LocalTimeText(time, sizeof time);
  std::lock_guard<std::recursive_timed_mutex> guard(g_lock);
  snprintf(g_ring[g_next], kExitDiagEntrySize, "%s %s", time, text);
  g_foldIndex = -1;
  g_next = (g_next + 1) % kExitDiagRingSize;
  if (g_count < kExitDiagRingSize) ++g_count;
}

// Working set, peak and swapped-out size in MB from /proc; false when unreadable.
bool ReadProcessMemory(unsigned& rssMb, unsigned& peakMb, unsigned& swapMb) {
  FILE* file = fopen("/proc/self/status", "r");
  if (file == nullptr) return false;
  unsigned long rss = 0, peak = 0, swap = 0;
  char line[256];
  while (fgets(line, sizeof line, file) != nullptr) {
    sscanf(line, "VmRSS: %lu", &rss);
    sscanf(line, "VmHWM: %lu", &peak);
    sscanf(line, "VmSwap: %lu", &swap);
  }
  fclose(file);
  rssMb = static_cast<unsigned>(rss / 1024);
  peakMb = static_cast<unsigned>(peak / 1024);
  swapMb = static_cast<unsigned>(swap / 1024);
  return true;
}

void LogSink(const char* line, void*) { ClientLogWrite("[EXITDIAG]   %s\r\n", line); }

}  // namespace

int64_t ExitDiagTickMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetExitDiagEventsActive(bool active) { g_active = active; }
bool ExitDiagEventsActive() { return g_active; }

void ResetExitDiagEvents() {
  std::lock_guard<std::recursive_timed_mutex> guard(g_lock);
  memset(g_ring, 0, sizeof g_ring);
  g_next = g_count = 0;
  g_foldIndex = g_foldHead = g_foldSub = -1;
  g_foldRepeat = 0;
  g_packetsReceived = 0;
  g_lastHead = g_lastSub = 0xFF;
  g_lastSize = 0;
  g_lastPacketTick = 0;
  g_lastWindowId = 0;
}

void SetExitDiagStartFacts(int64_t startTickMs, const int startTime[6]) {
  g_startTick = startTickMs;
  memcpy(g_startTime, startTime, sizeof g_startTime);
}

bool TryLockExitDiag(int waitMs) { return g_lock.try_lock_for(std::chrono::milliseconds(waitMs)); }
void UnlockExitDiag() { g_lock.unlock(); }

void ExitDiagEvent(const char* format, ...) {
  if (!g_active) return;
  char text[kExitDiagEntrySize];
  va_list args;
  va_start(args, format);
  if (vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
  va_end(args);
  AddExitDiagEntry(text);
}

void ExitDiagUiEvent(unsigned windowId) {
  if (!g_active) return;
  g_lastWindowId = windowId;
  ExitDiagEvent("UI Show %u", windowId);
}

void ExitDiagPacketReceived(int head, int subCode, int size, const uint8_t* frame) {
  if (!g_active) return;
  ++g_packetsReceived;
  g_lastHead = head;
  g_lastSub = subCode;
  g_lastSize = size;
  g_lastPacketTick = ExitDiagTickMs();

  // Skips the frame header: 4 bytes for the long-size frames, else 3.
  char data[8 * 3 + 1] = {};
  if (frame != nullptr && size > 0) {
    int index = (frame[0] == 0xC2 || frame[0] == 0xC4) ? 4 : 3;
    size_t used = 0;
    for (int shown = 0; shown < 8 && index < size; ++shown, ++index) {
      snprintf(data + used, sizeof data - used, "%02X ", frame[index]);
      used += 3;
    }
  }
  const int headByte = head & 0xFF;
  const int subByte = subCode & 0xFF;
  std::lock_guard<std::recursive_timed_mutex> guard(g_lock);
  char time[32];
  LocalTimeText(time, sizeof time);
  if (g_foldIndex != -1 && g_foldHead == headByte && g_foldSub == subByte) {
    ++g_foldRepeat;
    snprintf(g_ring[g_foldIndex], kExitDiagEntrySize, "%s recv %02X/%02X %d bytes x%d [%s]", time,
             headByte, subByte, size, g_foldRepeat, data);
    return;
  }
  snprintf(g_ring[g_next], kExitDiagEntrySize, "%s recv %02X/%02X %d bytes [%s]", time, headByte,
           subByte, size, data);
  g_foldIndex = g_next;
  g_foldHead = headByte;
  g_foldSub = subByte;
  g_foldRepeat = 1;
  g_next = (g_next + 1) % kExitDiagRingSize;
  if (g_count < kExitDiagRingSize) ++g_count;
}

void ForEachExitDiagEvent(ExitDiagSink sink, void* context) {
  std::lock_guard<std::recursive_timed_mutex> guard(g_lock);
  const int oldest = (g_next + kExitDiagRingSize - g_count) % kExitDiagRingSize;
  for (int i = 0; i < g_count; ++i) sink(g_ring[(oldest + i) % kExitDiagRingSize], context);
}

void FormatExitDiagState(ExitDiagSink sink, void* context) {
  char line[512];
  const int64_t now = ExitDiagTickMs();
  const auto session = static_cast<unsigned>((now - g_startTick) / 1000);
  snprintf(line, sizeof line, "pid=%u  inicio=%04d-%02d-%02d %02d:%02d:%02d  tempo de sessao=%um%02us",
           static_cast<unsigned>(getpid()), g_startTime[0], g_startTime[1], g_startTime[2],
           g_startTime[3], g_startTime[4], g_startTime[5], session / 60, session % 60);
  sink(line, context);

  const unsigned sinceLast =
      g_lastPacketTick == 0 ? 0u : static_cast<unsigned>(now - g_lastPacketTick);
  ShellGameState state;
  if (GetShellHooks().readGameState != nullptr) GetShellHooks().readGameState(state);
  snprintf(line, sizeof line,
           "cena=%d  mapa=%d  janela=%ux%u  ultimaUI=%u  pacotes recebidos=%d  ultimo pacote=%02X/%02X "
           "(%d bytes) ha %u ms",
           state.sceneId, state.worldActive, WindowPixelWidth,
           WindowPixelHeight, g_lastWindowId, g_packetsReceived, g_lastHead & 0xFF, g_lastSub & 0xFF,
           g_lastSize, sinceLast);
  sink(line, context);

  if (state.hasHero) {
    snprintf(line, sizeof line, "personagem='%.*s' classe=%d pos=(%d,%d) level=%d", state.heroNameSize,
             state.heroName != nullptr ? state.heroName : "", state.heroClass, state.heroX, state.heroY,
             state.heroLevel);
    sink(line, context);
  }

  unsigned rss = 0, peak = 0, swap = 0;
  if (ReadProcessMemory(rss, peak, swap)) {
    snprintf(line, sizeof line, "memoria: working set %u MB, pico %u MB, pagefile %u MB", rss, peak,
             swap);
    sink(line, context);
  }
}

void WriteExitDiagBlockToLog(const char* title) {
  ClientLogWrite("[EXITDIAG] ---- %s ----\r\n", title != nullptr ? title : "");
  FormatExitDiagState(LogSink, nullptr);
  ClientLogWrite("[EXITDIAG]   eventos recentes (mais antigo primeiro):\r\n");
  ForEachExitDiagEvent(LogSink, nullptr);
  ClientLogWrite("[EXITDIAG] ----\r\n");
}

void DumpExitDiagToLog(const char* title) {
  if (!g_active) return;
  WriteExitDiagBlockToLog(title);
}

}  // namespace qx::client
