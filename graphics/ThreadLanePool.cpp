#include "graphics/ThreadLanePool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <utility>

#include "app/ConfigCache.h"
#include "platform/ProcessorCount.h"

namespace qx::client::graphics {

unsigned ChooseThreadLaneCount(unsigned hardwareThreads, int configuredLanes) {
  const unsigned hardware = hardwareThreads == 0 ? 4u : hardwareThreads;
  unsigned lanes = hardware;
  if (configuredLanes > 0 && static_cast<unsigned>(configuredLanes) < hardware) {
    lanes = static_cast<unsigned>(configuredLanes);
  }
  return std::min(lanes, kMaxThreadLanes);
}

uint32_t ThreadLaneChunkSize(uint32_t n, unsigned lanes) {
  const uint64_t pieces = static_cast<uint64_t>(std::max(lanes, 1u)) * 8u;
  return std::max<uint32_t>(static_cast<uint32_t>(n / pieces), 1u);
}

uint32_t ThreadLaneClaimSize(uint32_t remaining, uint32_t chunk, unsigned lanes) {
  const uint64_t share = remaining / (2u * static_cast<uint64_t>(std::max(lanes, 1u)));
  return static_cast<uint32_t>(std::clamp<uint64_t>(share, 1u, std::max(chunk, 1u)));
}

unsigned ThreadLaneJobStats::PickLanes(unsigned laneCount) {
  if (bestLanes == 0 || bestLanes > laneCount) bestLanes = laneCount;
  ++calls;
  if (calls % 16 != 0) return bestLanes;
  const unsigned candidate = probeUp ? bestLanes + 1 : bestLanes - 1;
  probeUp = !probeUp;
  return (candidate < 1 || candidate > laneCount) ? bestLanes : candidate;
}

void ThreadLaneJobStats::Record(unsigned lanes, double ms) {
  if (lanes == 0 || lanes > kMaxThreadLanes || std::isnan(ms) || ms < 0.0) return;
  if (samples[lanes] == 0) {
    averageMs[lanes] = ms;
    samples[lanes] = 1;
  } else {
    averageMs[lanes] = 0.75 * averageMs[lanes] + 0.25 * ms;
    if (samples[lanes] < 1000) ++samples[lanes];
  }
  if (lanes != bestLanes && bestLanes != 0 && samples[lanes] >= 3 && samples[bestLanes] >= 3 &&
      averageMs[lanes] < 0.95 * averageMs[bestLanes]) {
    bestLanes = lanes;
  }
}

bool ThreadLaneJobStats::WakesAllAtSubmit(unsigned lanes, uint32_t n) const {
  if (lanes == 0 || lanes > kMaxThreadLanes || samples[lanes] == 0) return false;
  return averageMs[lanes] * static_cast<double>(n) >= kThreadLaneWakeAllMs;
}

// ---------------------------------------------------------------------------
// ThreadLaneJob

ThreadLaneJob::ThreadLaneJob(ThreadLaneJob&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)),
      submit_(std::move(other.submit_)),
      active_(std::exchange(other.active_, false)) {}

ThreadLaneJob& ThreadLaneJob::operator=(ThreadLaneJob&& other) noexcept {
  if (this != &other) {
    Wait();
    pool_ = std::exchange(other.pool_, nullptr);
    submit_ = std::move(other.submit_);
    active_ = std::exchange(other.active_, false);
  }
  return *this;
}

void ThreadLaneJob::Wait() {
  if (active_) {
    pool_->WaitForWorkers();
    active_ = false;
  }
  if (submit_.owns_lock()) submit_.unlock();
  pool_ = nullptr;
}

// ---------------------------------------------------------------------------
// ThreadLanePool

ThreadLanePool::ThreadLanePool() {
  const int configured = clientconfig::ReadConfigIntCached("FPS", "ThreadLanes", 0);
  StartWorkers(ChooseThreadLaneCount(platform::UsableProcessorCount(), configured));
}

ThreadLanePool::ThreadLanePool(unsigned lanes) { StartWorkers(std::clamp(lanes, 1u, kMaxThreadLanes)); }

ThreadLanePool::~ThreadLanePool() { StopWorkers(); }

void ThreadLanePool::StartWorkers(unsigned lanes) {
  workers.reserve(lanes - 1);
  for (unsigned lane = 1; lane < lanes; ++lane) {
    if (!StartWorker(lane)) {
      // A pool that cannot start all of its workers runs everything inline.
      StopWorkers();
      laneCount = 1;
      return;
    }
  }
  laneCount = lanes;
}

bool ThreadLanePool::StartWorker(unsigned lane) {
  try {
    workers.emplace_back(&ThreadLanePool::WorkerLoop, this, lane);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void ThreadLanePool::StopWorkers() {
  {
    std::lock_guard<std::mutex> lock(jobLock);
    stopping = true;
  }
  workCondition.notify_all();
  for (std::thread& worker : workers) worker.join();
  workers.clear();
  std::lock_guard<std::mutex> lock(jobLock);
  stopping = false;
}

// A worker that wakes late (a loaded machine) may find its job done and the
// caller gone; it then takes nothing, since every claim names its job.
void ThreadLanePool::WorkerLoop(unsigned lane) {
  std::unique_lock<std::mutex> lock(jobLock);
  uint32_t seen = 0;
  for (;;) {
    workCondition.wait(lock, [&] { return stopping || generation != seen; });
    if (stopping) return;
    seen = generation;
    // The first worker up wakes the others where the submitter woke only
    // it, so the submitter goes on with its own work at once.
    if (std::exchange(wakeOthers, false)) workCondition.notify_all();
    if (lane >= jobLanes || jobFunction == nullptr) continue;

    const ThreadLaneFunction fn = jobFunction;
    void* const user = jobUser;
    const uint32_t n = jobCount;
    const uint32_t chunk = chunkSize;
    const uint32_t job = generation;
    const unsigned lanes = jobLanes;
    const std::fenv_t env = jobFloatEnv;
    lock.unlock();
    std::fesetenv(&env);
    RunChunks(job, n, chunk, lanes, fn, user);
    lock.lock();
  }
}

void ThreadLanePool::RunChunks(uint32_t job, uint32_t n, uint32_t chunk, unsigned lanes, ThreadLaneFunction fn,
                               void* user) {
  for (;;) {
    uint64_t claim = nextClaim.load(std::memory_order_acquire);
    uint32_t start = 0;
    uint32_t take = 0;
    do {
      // Another job's counter, or every index handed out.
      if (static_cast<uint32_t>(claim >> 32) != job) return;
      start = static_cast<uint32_t>(claim);
      if (start >= n) return;
      take = ThreadLaneClaimSize(n - start, chunk, lanes);
      // Callback indices are ints, so start + take stays below 2^32 and
      // never reaches the job's half of the word.
    } while (!nextClaim.compare_exchange_weak(claim, claim + take, std::memory_order_acq_rel,
                                              std::memory_order_acquire));
    const uint32_t end = std::min<uint64_t>(static_cast<uint64_t>(start) + take, n);
    for (uint32_t i = start; i < end; ++i) fn(user, static_cast<int>(i));
    // The last index done wakes the waiting submitter.
    if (unfinished.fetch_sub(end - start, std::memory_order_acq_rel) == end - start) {
      std::lock_guard<std::mutex> lock(jobLock);
      doneCondition.notify_one();
    }
  }
}

ThreadLaneJobStats& ThreadLanePool::StatsFor(ThreadLaneFunction fn) {
  for (ThreadLaneJobStats& slot : stats) {
    if (slot.function == fn) return slot;
  }
  for (ThreadLaneJobStats& slot : stats) {
    if (slot.function == nullptr) {
      slot.function = fn;
      return slot;
    }
  }
  return stats[0];
}

void ThreadLanePool::Publish(uint32_t n, uint32_t chunk, ThreadLaneFunction fn, void* user, unsigned lanes,
                             const std::fenv_t& env, bool firstWakesOthers) {
  jobFunction = fn;
  jobUser = user;
  jobCount = n;
  jobFloatEnv = env;
  chunkSize = chunk;
  jobLanes = lanes;
  ++generation;
  // Whichever worker the submitter's one notify wakes may lie outside a job
  // of fewer lanes than the pool has, so any job with a worker in it has the
  // first one up wake the rest.
  wakeOthers = firstWakesOthers && lanes >= 2 && laneCount > 2;
  unfinished.store(n, std::memory_order_relaxed);
  nextClaim.store(static_cast<uint64_t>(generation) << 32, std::memory_order_release);
}

// Waits for the indices, not for the workers: a lane the machine has not run
// yet holds nothing up.
void ThreadLanePool::WaitForWorkers() {
  // Every index returned: the job stays published, but a worker that comes
  // to it late finds nothing to claim (claims name their job), so the
  // caller need not queue for the lock behind the workers waking up.
  if (unfinished.load(std::memory_order_acquire) == 0) return;
  std::unique_lock<std::mutex> lock(jobLock);
  doneCondition.wait(lock, [&] { return unfinished.load(std::memory_order_acquire) == 0; });
  jobFunction = nullptr;
  jobUser = nullptr;
}

unsigned ThreadLanePool::ParallelFor(uint32_t n, ThreadLaneFunction fn, void* user) {
  if (n == 0 || fn == nullptr) return 0;
  std::lock_guard<std::mutex> submit(submitLock);

  ThreadLaneJobStats& slot = StatsFor(fn);
  const unsigned use = std::min<uint64_t>(slot.PickLanes(laneCount), n);
  const auto started = std::chrono::steady_clock::now();
  const auto msPerItem = [&] {
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started);
    return static_cast<double>(elapsed.count()) / 1000000.0 / static_cast<double>(n);
  };

  std::fenv_t env;
  if (use < 2 || std::fegetenv(&env) != 0) {
    for (uint32_t i = 0; i < n; ++i) fn(user, static_cast<int>(i));
    slot.Record(1, msPerItem());
    lastLanes = 1;
    return 1;
  }

  const uint32_t chunk = ThreadLaneChunkSize(n, use);
  // Waking a sleeping thread can cost tens of microseconds, more on a
  // virtual machine. A short job has the first worker up wake the rest, so
  // the submitter starts on the indices at once; a long one has the
  // submitter wake them all, so the last lanes do not come a wake late.
  const bool wakeAll = slot.WakesAllAtSubmit(use, n);
  {
    std::lock_guard<std::mutex> lock(jobLock);
    Publish(n, chunk, fn, user, use, env, !wakeAll);
  }
  if (wakeAll) {
    workCondition.notify_all();
  } else {
    workCondition.notify_one();
  }
  RunChunks(generation, n, chunk, use, fn, user);
  WaitForWorkers();

  slot.Record(use, msPerItem());
  lastLanes = use;
  return use;
}

ThreadLaneJob ThreadLanePool::Launch(uint32_t n, ThreadLaneFunction fn, void* user) {
  ThreadLaneJob job;
  std::fenv_t env;
  if (laneCount < 2 || n < laneCount || fn == nullptr || std::fegetenv(&env) != 0) return job;
  std::unique_lock<std::mutex> submit(submitLock, std::try_to_lock);
  if (!submit.owns_lock()) return job;

  job.pool_ = this;
  job.submit_ = std::move(submit);
  {
    std::lock_guard<std::mutex> lock(jobLock);
    Publish(n, ThreadLaneChunkSize(n, laneCount - 1), fn, user, laneCount, env, true);
    job.active_ = true;
  }
  workCondition.notify_one();
  return job;
}

ThreadLaneJobStats ThreadLanePool::JobStatsSlot(unsigned slot) {
  std::lock_guard<std::mutex> submit(submitLock);
  return slot < kThreadLaneStatSlots ? stats[slot] : ThreadLaneJobStats{};
}

// ---------------------------------------------------------------------------
// Pool instances: built on first use, joined at process exit.

ThreadLanePool& GetModelLanePool() {
  static ThreadLanePool pool;
  return pool;
}

ThreadLanePool& GetPoseLanePool() {
  static ThreadLanePool pool;
  return pool;
}

ThreadLanePool& GetClothLanePool() {
  static ThreadLanePool pool;
  return pool;
}

ThreadLanePool& GetJointLanePool() {
  static ThreadLanePool pool;
  return pool;
}

}  // namespace qx::client::graphics
