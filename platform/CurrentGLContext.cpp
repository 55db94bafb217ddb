/*
 * Numbers GL contexts from a counter that only grows, using a locked list shared by the threads
 * and a cache in each thread.
 */
#include "platform/CurrentGLContext.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace qx::client::platform {

namespace {

// The live contexts that were asked for their identity, with it.
struct ContextIds {
  std::mutex mutex;
  std::vector<std::pair<const void*, uint64_t>> live;
  uint64_t last = 0;
};

ContextIds& Ids() {
  static ContextIds ids;
  return ids;
}

// Counts deletions, so a thread's cached identity is looked up again after
// any context went away.
std::atomic<uint64_t> g_forgotten{0};

}  // namespace

bool HasCurrentGLContext() { return SDL_GL_GetCurrentContext() != nullptr; }

uint64_t CurrentGLContextId() {
  const void* context = SDL_GL_GetCurrentContext();
  if (context == nullptr) return 0;
  thread_local const void* cachedContext = nullptr;
  thread_local uint64_t cachedId = 0;
  thread_local uint64_t cachedForgotten = 0;
  // Read before the search: if a context is forgotten meanwhile, the cache keeps the older count
  // and the next call searches again.
  const uint64_t forgotten = g_forgotten.load(std::memory_order_acquire);
  if (context == cachedContext && forgotten == cachedForgotten) return cachedId;
  ContextIds& ids = Ids();
  uint64_t id = 0;
  {
    const std::lock_guard<std::mutex> lock(ids.mutex);
    for (const auto& [known, knownId] : ids.live) {
      if (known == context) id = knownId;
    }
    // Numbers start at 1 because 0 means no context. If a context with number 1 is forgotten and a
    // new one gets its address, no entry matches and the new one gets 2.
    if (id == 0) {
      id = ++ids.last;
      ids.live.emplace_back(context, id);
    }
  }
  cachedContext = context;
  cachedId = id;
  cachedForgotten = forgotten;
  return id;
}

void ForgetGLContextId(const void* context) {
  if (context == nullptr) return;
  ContextIds& ids = Ids();
  {
    const std::lock_guard<std::mutex> lock(ids.mutex);
    std::erase_if(ids.live, [context](const auto& entry) { return entry.first == context; });
  }
  // Raised after the erase; the other way round, a thread could cache the old number under the new
  // count.
  g_forgotten.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace qx::client::platform
