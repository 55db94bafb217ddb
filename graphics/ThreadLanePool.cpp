#include "graphics/ThreadLanePool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <utility>

#include "app/ConfigCache.h"
#include "platform/ProcessorCount.h"

namespace qx::client::graphics {

namespace {

void PauseProcessor() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

}  // namespace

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
    stopping.store(true, std::memory_order_release);
    generation.fetch_add(1, std::memory_order_seq_cst);
  }
  generation.notify_all();
  for (std::thread& worker : workers) worker.join();
  workers.clear();
  stopping.store(false, std::memory_order_release);
}

// A worker that wakes late (a loaded machine) may find its job done and the
// caller gone; it then takes nothing, since every claim names its job.
// Workers sleep on the generation itself, not on a condition of the job
// lock: woken, each goes to the job at once instead of queueing for the
// lock behind the others, where a loaded machine could preempt the holder.
void ThreadLanePool::WorkerLoop(unsigned lane) {
  uint32_t seen = 0;
  for (;;) {
    generation.wait(seen, std::memory_order_acquire);
    std::unique_lock<std::mutex> lock(jobLock);
    // Read under the lock: the stop may have come after the wake, and its
    // generation must not become the one this worker waits past.
    if (stopping.load(std::memory_order_relaxed)) return;
    seen = generation.load(std::memory_order_relaxed);
    // The first worker up wakes the others where the submitter woke only
    // it, so the submitter goes on with its own work at once.
    const bool wakeRest = std::exchange(wakeOthers, false);
    const bool inJob = lane < jobLanes && jobFunction != nullptr;
    const bool pollNext = pollForNext;
    const std::chrono::microseconds poll = wakeAheadPoll;
    const ThreadLaneFunction fn = jobFunction;
    void* const user = jobUser;
    const uint32_t n = jobCount;
    const uint32_t chunk = chunkSize;
    const uint32_t job = seen;
    const unsigned lanes = jobLanes;
    const std::fenv_t env = jobFloatEnv;
    lock.unlock();
    if (wakeRest) generation.notify_all();
    if (!inJob) {
      if (pollNext) PollForNextJob(seen, poll);
      continue;
    }
    std::fesetenv(&env);
    RunChunks(job, n, chunk, lanes, fn, user);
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
    // The last index done wakes the submitter if it sleeps; it takes no
    // lock, so a submitter that finished last never waits for one.
    if (unfinished.fetch_sub(end - start, std::memory_order_seq_cst) == end - start) unfinished.notify_one();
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
  const uint32_t job = generation.load(std::memory_order_relaxed) + 1;
  // Whichever worker the submitter's one notify wakes may lie outside a job
  // of fewer lanes than the pool has, so any job with a worker in it has the
  // first one up wake the rest.
  wakeOthers = firstWakesOthers && lanes >= 2 && laneCount > 2;
  pollForNext = false;
  unfinished.store(n, std::memory_order_relaxed);
  nextClaim.store(static_cast<uint64_t>(job) << 32, std::memory_order_release);
  generation.store(job, std::memory_order_seq_cst);
}

// Waits for the indices, not for the workers: a lane the machine has not run
// yet holds nothing up. The job stays published, but a worker that comes to
// it late finds nothing to claim (claims name their job), so the caller
// takes no lock here. The last claims are single indices: the caller polls
// for a short while before it sleeps, since a sleeping caller must be woken
// and, on a loaded machine, wait for a processor again.
void ThreadLanePool::WaitForWorkers() {
  uint32_t left = unfinished.load(std::memory_order_acquire);
  if (left == 0) return;
  const auto pollUntil = std::chrono::steady_clock::now() + kThreadLaneDonePoll;
  for (unsigned round = 0; left != 0; ++round) {
    if ((round & 63u) == 63u && std::chrono::steady_clock::now() >= pollUntil) break;
    PauseProcessor();
    left = unfinished.load(std::memory_order_acquire);
  }
  while (left != 0) {
    unfinished.wait(left, std::memory_order_acquire);
    left = unfinished.load(std::memory_order_acquire);
  }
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
    // Workers woken ahead of this job stop polling for it.
    EndPoll();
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
  uint32_t job = 0;
  {
    std::lock_guard<std::mutex> lock(jobLock);
    Publish(n, chunk, fn, user, use, env, !wakeAll);
    job = generation.load(std::memory_order_relaxed);
  }
  if (wakeAll) {
    generation.notify_all();
  } else {
    generation.notify_one();
  }
  RunChunks(job, n, chunk, use, fn, user);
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
  generation.notify_one();
  return job;
}

void ThreadLanePool::WakeAhead(std::chrono::microseconds poll) {
  if (laneCount < 2) return;
  std::unique_lock<std::mutex> submit(submitLock, std::try_to_lock);
  if (!submit.owns_lock()) return;
  {
    // An empty job: no worker takes part, each polls for the next one.
    std::lock_guard<std::mutex> lock(jobLock);
    Publish(0, 1, nullptr, nullptr, laneCount, jobFloatEnv, false);
    pollForNext = true;
    wakeAheadPoll = poll;
  }
  generation.notify_all();
}

void ThreadLanePool::EndPoll() {
  // Written only under submitLock, which the caller holds.
  if (!pollForNext) return;
  std::lock_guard<std::mutex> lock(jobLock);
  Publish(0, 1, nullptr, nullptr, laneCount, jobFloatEnv, false);
}

void ThreadLanePool::PollForNextJob(uint32_t seen, std::chrono::microseconds poll) {
  pollingWorkers.fetch_add(1, std::memory_order_acq_rel);
  const auto pollUntil = std::chrono::steady_clock::now() + poll;
  for (unsigned round = 0; generation.load(std::memory_order_acquire) == seen; ++round) {
    if ((round & 63u) == 63u && std::chrono::steady_clock::now() >= pollUntil) break;
    PauseProcessor();
  }
  pollingWorkers.fetch_sub(1, std::memory_order_acq_rel);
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

ThreadLanePool& GetModelLoadLanePool() {
  static ThreadLanePool pool(std::min(platform::UsableProcessorCount(), 2u));
  return pool;
}

}  // namespace qx::client::graphics
