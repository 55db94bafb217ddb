// A small pool of worker threads (lanes) that runs a callback once for every
// index of a range, the caller taking part as lane 0, and settles per job
// function on the lane count that runs it fastest.
#pragma once

#include <atomic>
#include <cfenv>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace qx::client::graphics {

// A job callback: user is handed through unchanged, index runs over [0, n).
using ThreadLaneFunction = void (*)(void* user, int index);

inline constexpr unsigned kMaxThreadLanes = 16;
inline constexpr unsigned kThreadLaneStatSlots = 8;

// Lanes of a pool for hardwareThreads (0: unknown, counts as 4) and the
// [FPS] ThreadLanes key, which can only lower the count; at most 16.
unsigned ChooseThreadLaneCount(unsigned hardwareThreads, int configuredLanes);

// Indices a lane takes per fetch when n indices are shared by lanes lanes:
// about eight chunks per lane, at least 1.
uint32_t ThreadLaneChunkSize(uint32_t n, unsigned lanes);

// Indices one claim takes when remaining are left: the chunk while plenty
// are, then half of an even share per lane, down to one, so the last claims
// are single indices and a lane the machine runs late holds up at most one.
uint32_t ThreadLaneClaimSize(uint32_t remaining, uint32_t chunk, unsigned lanes);

// Timing of one job function per lane count, and the lane count it runs on.
struct ThreadLaneJobStats {
  ThreadLaneFunction function = nullptr;
  unsigned bestLanes = 0;
  unsigned calls = 0;
  bool probeUp = false;
  double averageMs[kMaxThreadLanes + 1] = {};
  unsigned samples[kMaxThreadLanes + 1] = {};

  // Lanes for the next call on a pool of laneCount lanes: counts the call
  // and, every 16th call, tries one lane fewer or more, alternately.
  unsigned PickLanes(unsigned laneCount);
  // Adds ms per item to the running average of lanes; moves bestLanes there
  // once both counts have 3 samples and lanes is more than 5% faster.
  void Record(unsigned lanes, double ms);
  // True when the submitter of n items on lanes lanes wakes every lane
  // itself: by the running average of those lanes, n items take at least
  // kThreadLaneWakeAllMs. Waking them one after another through the first
  // worker costs the submitter less, but the last lanes of a wide pool then
  // come a good part of a long job late.
  bool WakesAllAtSubmit(unsigned lanes, uint32_t n) const;
};

inline constexpr double kThreadLaneWakeAllMs = 0.1;
// How long a submitter whose own claims are done polls for the workers'
// last indices before it sleeps.
inline constexpr std::chrono::microseconds kThreadLaneDonePoll{50};
// How long a worker woken ahead of a job polls for it before it sleeps.
inline constexpr std::chrono::microseconds kThreadLaneWakeAheadPoll{200};

class ThreadLanePool;

// Handle of a job started by ThreadLanePool::Launch; destroying it waits.
// Must be waited on by the thread that launched it (it holds the pool's
// submit lock).
class ThreadLaneJob {
 public:
  ThreadLaneJob() = default;
  ThreadLaneJob(ThreadLaneJob&& other) noexcept;
  ThreadLaneJob& operator=(ThreadLaneJob&& other) noexcept;
  ThreadLaneJob(const ThreadLaneJob&) = delete;
  ThreadLaneJob& operator=(const ThreadLaneJob&) = delete;
  ~ThreadLaneJob() { Wait(); }

  // A job was started and has not been waited on yet.
  bool Active() const { return active_; }
  // Blocks until the launched job is complete and frees the pool; no-op when empty.
  void Wait();

 private:
  friend class ThreadLanePool;
  ThreadLanePool* pool_ = nullptr;
  std::unique_lock<std::mutex> submit_;
  bool active_ = false;
};

class ThreadLanePool {
 public:
  // Lanes from the processors the process may run on and the [FPS]
  // ThreadLanes key.
  ThreadLanePool();
  // A fixed lane count, clamped to 1..16.
  explicit ThreadLanePool(unsigned lanes);
  // Stops and joins the workers.
  ~ThreadLanePool();
  ThreadLanePool(const ThreadLanePool&) = delete;
  ThreadLanePool& operator=(const ThreadLanePool&) = delete;

  // Calls fn(user, i) exactly once for every i in [0, n), on the caller and
  // the workers at once, and returns when all calls have returned. Returns
  // the lanes used (1 inline), or 0 when n is 0 or fn is null. Callbacks
  // must not throw and must not submit work to the same pool.
  unsigned ParallelFor(uint32_t n, ThreadLaneFunction fn, void* user);

  // ParallelFor over a callable taking the index; each callable type keeps
  // its own statistics.
  template <class Body>
  unsigned ParallelFor(uint32_t n, Body& body) {
    return ParallelFor(n, &CallBody<Body>, &body);
  }

  // Starts a job on the workers alone and returns at once; the handle is
  // empty (nothing started) with fewer than 2 lanes, n below the lane count,
  // a null fn, an unreadable floating-point environment or a busy pool.
  // Launched jobs record no statistics.
  ThreadLaneJob Launch(uint32_t n, ThreadLaneFunction fn, void* user);

  // Wakes the workers ahead of a job the caller is about to submit, for a
  // caller with other work to do first: each polls for the next job for up
  // to kThreadLaneWakeAheadPoll before it sleeps again, so that job's first
  // indices do not wait for a wake. Does nothing on a pool of one lane or
  // while another thread's job holds the pool; like a job, never called
  // from a callback of the same pool. poll replaces the poll's length.
  void WakeAhead(std::chrono::microseconds poll = kThreadLaneWakeAheadPoll);
  // Workers polling after a wake ahead at this moment.
  unsigned PollingWorkers() const { return pollingWorkers.load(std::memory_order_acquire); }

  // Lanes of the pool, 1..16.
  unsigned LaneCount() const { return laneCount; }
  // Lanes of the most recent ParallelFor (1 inline, 0 before the first).
  // Read it on the thread that ran that ParallelFor.
  unsigned LastLanes() const { return lastLanes; }
  // A copy of statistics slot 0..7 (tests and diagnostics).
  ThreadLaneJobStats JobStatsSlot(unsigned slot);

 private:
  friend class ThreadLaneJob;

  template <class Body>
  static void CallBody(void* user, int index) {
    (*static_cast<Body*>(user))(index);
  }

  void StartWorkers(unsigned lanes);
  bool StartWorker(unsigned lane);
  void StopWorkers();
  void WorkerLoop(unsigned lane);
  // Runs indices of job (a generation) until none is left to claim, each
  // claim sized by ThreadLaneClaimSize for the job's lanes.
  void RunChunks(uint32_t job, uint32_t n, uint32_t chunk, unsigned lanes, ThreadLaneFunction fn, void* user);
  ThreadLaneJobStats& StatsFor(ThreadLaneFunction fn);
  // Under jobLock: makes the job the current one for jobLanes lanes; with
  // firstWakesOthers the first worker up wakes the rest (the submitter then
  // wakes only one).
  void Publish(uint32_t n, uint32_t chunk, ThreadLaneFunction fn, void* user, unsigned lanes,
               const std::fenv_t& env, bool firstWakesOthers);
  // Waits until every index of the current job has returned and clears it.
  void WaitForWorkers();
  // A worker woken ahead of a job: polls until the generation moves past
  // seen or the wake's poll length has gone by.
  void PollForNextJob(uint32_t seen, std::chrono::microseconds poll);
  // With submitLock held: ends a wake ahead's poll, if one was asked for.
  void EndPoll();

  std::vector<std::thread> workers;
  // Guards the job's fields below; workers sleep on generation.
  std::mutex jobLock;
  std::mutex submitLock;
  ThreadLaneFunction jobFunction = nullptr;
  void* jobUser = nullptr;
  uint32_t jobCount = 0;
  uint32_t chunkSize = 1;
  // The current job's number, raised under jobLock when a job (or the stop)
  // is published; the workers wait on it.
  std::atomic<uint32_t> generation{0};
  // The current job's generation (high half) and its next unclaimed index.
  std::atomic<uint64_t> nextClaim{0};
  // Indices of the current job not yet returned.
  std::atomic<uint32_t> unfinished{0};
  unsigned laneCount = 1;
  unsigned jobLanes = 1;
  unsigned lastLanes = 0;
  std::atomic<bool> stopping{false};
  // The current job still waits for its first worker to wake the others.
  bool wakeOthers = false;
  // The current generation is no job but a wake ahead of one.
  bool pollForNext = false;
  std::chrono::microseconds wakeAheadPoll = kThreadLaneWakeAheadPoll;
  std::atomic<unsigned> pollingWorkers{0};
  std::fenv_t jobFloatEnv{};
  ThreadLaneJobStats stats[kThreadLaneStatSlots];
};

// The model renderer's pool (crowd tables, deferred pose hashing).
ThreadLanePool& GetModelLanePool();
// The pool of bone and pose preparation.
ThreadLanePool& GetPoseLanePool();
// The pool of the cloth simulation.
ThreadLanePool& GetClothLanePool();
// The pool of the joint update and joint vertex fill.
ThreadLanePool& GetJointLanePool();
// The pool of a large model's load (its meshes beside its bones' keys): two
// lanes, one where the process may run on one processor only.
ThreadLanePool& GetModelLoadLanePool();

}  // namespace qx::client::graphics
