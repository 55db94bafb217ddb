#include "graphics/ThreadLanePool.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/ConfigCache.h"
#include "platform/ProcessorCount.h"
#include "platform/Random.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// Counts the visits of every index.
struct VisitCounts {
  explicit VisitCounts(uint32_t n) : hits(n) {}
  std::vector<std::atomic<int>> hits;
  static void Visit(void* user, int index) { static_cast<VisitCounts*>(user)->hits[index].fetch_add(1); }
  int Missed() const {
    int wrong = 0;
    for (const auto& h : hits) wrong += h.load() == 1 ? 0 : 1;
    return wrong;
  }
};

void NeverCalled(void* user, int) { static_cast<std::atomic<int>*>(user)->fetch_add(1); }

// ---------------------------------------------------------------------------
// Lane count and chunk size

struct LaneCountCase {
  const char* name;
  unsigned hardware;
  int key;
  unsigned lanes;
};

class LaneCountTest : public ::testing::TestWithParam<LaneCountCase> {};

TEST_P(LaneCountTest, KeyCanOnlyLowerTheHardwareCount) {
  EXPECT_EQ(ChooseThreadLaneCount(GetParam().hardware, GetParam().key), GetParam().lanes);
}

INSTANTIATE_TEST_SUITE_P(
    ThreadLanePool, LaneCountTest,
    ::testing::Values(LaneCountCase{"NoKeyUsesHardware", 8, 0, 8}, LaneCountCase{"NegativeKeyUsesHardware", 8, -3, 8},
                      LaneCountCase{"KeyBelowHardwareWins", 8, 3, 3},
                      LaneCountCase{"KeyEqualToHardwareUsesHardware", 8, 8, 8},
                      LaneCountCase{"KeyAboveHardwareCannotRaise", 4, 12, 4},
                      LaneCountCase{"UnknownHardwareCountsAsFour", 0, 0, 4},
                      LaneCountCase{"KeyOneMeansNoWorkers", 8, 1, 1},
                      LaneCountCase{"TwentyThreadsCappedAtSixteen", 20, 0, 16},
                      LaneCountCase{"KeyBelowCapOnBigMachine", 20, 10, 10}),
    qx::test::CaseName());

TEST(ThreadLanePool, ChunkGivesAboutEightPiecesPerLaneAndAtLeastOne) {
  EXPECT_EQ(ThreadLaneChunkSize(100, 4), 3u);
  EXPECT_EQ(ThreadLaneChunkSize(10, 4), 1u);
  EXPECT_EQ(ThreadLaneChunkSize(64000, 8), 1000u);
}

// Claims keep the chunk while plenty is left and shrink to single indices at
// the end, so the last lane to finish holds at most one index back.
TEST(ThreadLanePool, ClaimsShrinkToSingleIndicesAsTheJobEnds) {
  // 400 indices over 8 lanes: a chunk of 6.
  EXPECT_EQ(ThreadLaneClaimSize(400, 6, 8), 6u);
  EXPECT_EQ(ThreadLaneClaimSize(96, 6, 8), 6u);
  EXPECT_EQ(ThreadLaneClaimSize(64, 6, 8), 4u);
  EXPECT_EQ(ThreadLaneClaimSize(20, 6, 8), 1u);
  EXPECT_EQ(ThreadLaneClaimSize(1, 6, 8), 1u);
  // Summed over a whole job, the claims cover it with the last sixteen single.
  uint32_t left = 400, claims = 0, singles = 0;
  while (left > 0) {
    const uint32_t take = std::min(ThreadLaneClaimSize(left, 6, 8), left);
    singles += take == 1 ? 1 : 0;
    left -= take;
    ++claims;
  }
  EXPECT_GE(singles, 16u);
  EXPECT_LT(claims, 120u);
}

TEST(ThreadLanePool, ConfigKeyThreadLanesOneStartsNoWorkers) {
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Custom/config.ini", qx::test::IniWriter().Section("FPS").Key("ThreadLanes", 1).Text());
  clientconfig::ClearConfigIntCache();
  ThreadLanePool pool;
  clientconfig::ClearConfigIntCache();
  EXPECT_EQ(pool.LaneCount(), 1u);
  VisitCounts counts(500);
  EXPECT_EQ(pool.ParallelFor(500, &VisitCounts::Visit, &counts), 1u);
  EXPECT_EQ(counts.Missed(), 0);
}

TEST(ThreadLanePool, ConfigKeyLowersTheLaneCount) {
  if (qx::client::platform::UsableProcessorCount() <= 2) GTEST_SKIP() << "needs more than 2 processors";
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Custom/config.ini", qx::test::IniWriter().Section("FPS").Key("ThreadLanes", 2).Text());
  clientconfig::ClearConfigIntCache();
  ThreadLanePool pool;
  clientconfig::ClearConfigIntCache();
  EXPECT_EQ(pool.LaneCount(), 2u);
}

// A process held to fewer processors than the machine has (a container, a
// taskset) gets lanes for those, not for the machine.
TEST(ThreadLanePool, LanesFollowTheProcessorsTheProcessMayRunOn) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
  int first = 0;
  while (first < CPU_SETSIZE && !CPU_ISSET(first, &saved)) ++first;
  ASSERT_LT(first, CPU_SETSIZE);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  qx::test::TempGameFolder folder;
  clientconfig::ClearConfigIntCache();
  const unsigned usable = qx::client::platform::UsableProcessorCount();
  const unsigned lanes = ThreadLanePool().LaneCount();
  sched_setaffinity(0, sizeof(saved), &saved);
  clientconfig::ClearConfigIntCache();
  EXPECT_EQ(usable, 1u);
  EXPECT_EQ(lanes, 1u);
  EXPECT_EQ(qx::client::platform::UsableProcessorCount(), static_cast<unsigned>(CPU_COUNT(&saved)));
}

// ---------------------------------------------------------------------------
// ParallelFor

struct CoverageCase {
  const char* name;
  unsigned lanes;
  uint32_t n;
};

class ParallelForCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(ParallelForCoverageTest, VisitsEveryIndexExactlyOnce) {
  ThreadLanePool pool(GetParam().lanes);
  ASSERT_EQ(pool.LaneCount(), GetParam().lanes);
  // Repeated calls go through the probe calls (every 16th) as well.
  for (int call = 0; call < 40; ++call) {
    VisitCounts counts(GetParam().n);
    const unsigned used = pool.ParallelFor(GetParam().n, &VisitCounts::Visit, &counts);
    ASSERT_EQ(counts.Missed(), 0) << "call " << call;
    EXPECT_GE(used, 1u);
    EXPECT_LE(used, std::min<uint32_t>(GetParam().lanes, GetParam().n));
    EXPECT_EQ(pool.LastLanes(), used);
  }
}

INSTANTIATE_TEST_SUITE_P(ThreadLanePool, ParallelForCoverageTest,
                         ::testing::Values(CoverageCase{"OneLaneRunsInline", 1, 1000},
                                           CoverageCase{"TwoLanes", 2, 1000},
                                           CoverageCase{"EightLanes", 8, 1000},
                                           CoverageCase{"EightLanesFewerItemsThanLanes", 8, 5},
                                           CoverageCase{"EightLanesUnevenChunks", 8, 67},
                                           CoverageCase{"EightLanesLargeRange", 8, 100000}),
                         qx::test::CaseName());

// Each index takes at least a microsecond, so a job of 2000 on eight lanes
// lasts at least 250 µs however fast the machine: long enough that its
// submitter wakes every lane itself from the second call on.
struct SlowVisits : VisitCounts {
  using VisitCounts::VisitCounts;
  static void Visit(void* user, int index) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1);
    while (std::chrono::steady_clock::now() < until) {
    }
    VisitCounts::Visit(user, index);
  }
};

TEST(ThreadLanePool, ALongJobsSubmitterWakesEveryLaneAndEachIndexRunsOnce) {
  ThreadLanePool pool(8);
  ASSERT_EQ(pool.LaneCount(), 8u);
  constexpr uint32_t kItems = 2000;
  for (int call = 0; call < 3; ++call) {
    SlowVisits counts(kItems);
    const unsigned used = pool.ParallelFor(kItems, &SlowVisits::Visit, &counts);
    ASSERT_EQ(counts.Missed(), 0) << "call " << call;
    EXPECT_TRUE(pool.JobStatsSlot(0).WakesAllAtSubmit(used, kItems)) << "call " << call;
  }
}

TEST(ThreadLanePool, EmptyRangeOrNullCallbackCallsNothingAndChangesNothing) {
  ThreadLanePool pool(4);
  std::atomic<int> calls{0};
  EXPECT_EQ(pool.ParallelFor(0, &NeverCalled, &calls), 0u);
  EXPECT_EQ(pool.ParallelFor(100, nullptr, &calls), 0u);
  EXPECT_EQ(calls.load(), 0);
  EXPECT_EQ(pool.LastLanes(), 0u);
  EXPECT_EQ(pool.JobStatsSlot(0).function, nullptr);

  pool.ParallelFor(3, &NeverCalled, &calls);
  const unsigned lanesBefore = pool.LastLanes();
  const ThreadLaneJobStats before = pool.JobStatsSlot(0);
  EXPECT_EQ(pool.ParallelFor(0, &NeverCalled, &calls), 0u);
  EXPECT_EQ(pool.LastLanes(), lanesBefore);
  EXPECT_EQ(pool.JobStatsSlot(0).calls, before.calls);
}

TEST(ThreadLanePool, SingleItemRunsInlineOnTheCallerAndRecordsUnderOneLane) {
  ThreadLanePool pool(4);
  struct Probe {
    std::thread::id ranOn;
    static void Run(void* user, int) { static_cast<Probe*>(user)->ranOn = std::this_thread::get_id(); }
  } probe;
  EXPECT_EQ(pool.ParallelFor(1, &Probe::Run, &probe), 1u);
  EXPECT_EQ(probe.ranOn, std::this_thread::get_id());
  EXPECT_EQ(pool.LastLanes(), 1u);
  const ThreadLaneJobStats slot = pool.JobStatsSlot(0);
  EXPECT_EQ(slot.function, &Probe::Run);
  EXPECT_EQ(slot.samples[1], 1u);
  EXPECT_EQ(slot.samples[4], 0u);
}

template <int K>
void DistinctJob(void* user, int) {
  static_cast<std::atomic<int>*>(user)->fetch_add(1);
}

TEST(ThreadLanePool, NinthFunctionSharesSlotZeroWithoutTakingItOver) {
  ThreadLanePool pool(2);
  std::atomic<int> calls{0};
  const ThreadLaneFunction jobs[9] = {&DistinctJob<0>, &DistinctJob<1>, &DistinctJob<2>,
                                      &DistinctJob<3>, &DistinctJob<4>, &DistinctJob<5>,
                                      &DistinctJob<6>, &DistinctJob<7>, &DistinctJob<8>};
  for (ThreadLaneFunction job : jobs) pool.ParallelFor(10, job, &calls);
  EXPECT_EQ(calls.load(), 90);
  for (unsigned slot = 0; slot < kThreadLaneStatSlots; ++slot) {
    EXPECT_EQ(pool.JobStatsSlot(slot).function, jobs[slot]) << slot;
  }
  EXPECT_EQ(pool.JobStatsSlot(0).calls, 2u);
  EXPECT_EQ(pool.JobStatsSlot(1).calls, 1u);
}

TEST(ThreadLanePool, CallableOverloadVisitsEveryIndex) {
  ThreadLanePool pool(8);
  std::vector<std::atomic<int>> hits(777);
  auto body = [&](int i) { hits[i].fetch_add(1); };
  pool.ParallelFor(777, body);
  for (const auto& h : hits) ASSERT_EQ(h.load(), 1);
}

// Per-index generators make the results independent of the lane count.
TEST(ThreadLanePool, PerJobGeneratorsGiveTheSameResultsOnEveryLaneCount) {
  constexpr uint32_t kItems = 4096;
  auto fill = [](unsigned lanes) {
    ThreadLanePool pool(lanes);
    std::vector<int> out(kItems);
    auto body = [&](int i) {
      RandomGenerator random(0x9E3779B9u ^ static_cast<uint32_t>(i));
      int sum = 0;
      for (int k = 0; k < 16; ++k) sum += random.Next() % 100;
      out[i] = sum;
    };
    pool.ParallelFor(kItems, body);
    return out;
  };
  const std::vector<int> one = fill(1);
  EXPECT_EQ(fill(2), one);
  EXPECT_EQ(fill(8), one);
}

TEST(ThreadLanePool, WorkersRunWithTheCallersRoundingMode) {
  ThreadLanePool pool(4);
  struct Seen {
    std::vector<int> rounding = std::vector<int>(4000, -1);
    static void Run(void* user, int i) { static_cast<Seen*>(user)->rounding[i] = std::fegetround(); }
  } seen;
  const int previous = std::fegetround();
  ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
  const unsigned used = pool.ParallelFor(4000, &Seen::Run, &seen);
  std::fesetround(previous);
  ASSERT_GE(used, 2u);
  for (int mode : seen.rounding) ASSERT_EQ(mode, FE_DOWNWARD);

  // The next job carries the caller's restored mode to the same workers.
  pool.ParallelFor(4000, &Seen::Run, &seen);
  for (int mode : seen.rounding) ASSERT_EQ(mode, previous);
}

// Holds a callback inside the pool until released, so a test can act while
// the pool is busy.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
  static void Hold(void* user, int index) {
    auto* gate = static_cast<Gate*>(user);
    if (index != 0) return;
    std::unique_lock<std::mutex> l(gate->lock);
    gate->entered = true;
    gate->changed.notify_all();
    gate->changed.wait(l, [&] { return gate->released; });
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> l(lock);
    changed.wait(l, [&] { return entered; });
  }
  void Release() {
    std::lock_guard<std::mutex> l(lock);
    released = true;
    changed.notify_all();
  }
};

TEST(ThreadLanePool, TwoThreadsOnOnePoolAreServedOneAfterTheOther) {
  ThreadLanePool pool(4);
  Gate gate;
  std::thread holder([&] { pool.ParallelFor(64, &Gate::Hold, &gate); });
  gate.WaitEntered();

  // The second caller queues behind the held job's submit lock.
  VisitCounts counts(300);
  std::thread second([&] { pool.ParallelFor(300, &VisitCounts::Visit, &counts); });
  gate.Release();
  holder.join();
  second.join();
  EXPECT_EQ(counts.Missed(), 0);
}

TEST(ThreadLanePool, ConcurrentCallersEachGetEveryIndexOnce) {
  ThreadLanePool pool(8);
  auto run = [&](int* missed) {
    for (int call = 0; call < 30; ++call) {
      VisitCounts counts(257);
      pool.ParallelFor(257, &VisitCounts::Visit, &counts);
      *missed += counts.Missed();
    }
  };
  int missedA = 0, missedB = 0;
  std::thread a(run, &missedA);
  std::thread b(run, &missedB);
  a.join();
  b.join();
  EXPECT_EQ(missedA, 0);
  EXPECT_EQ(missedB, 0);
}

// The submitter waits for the indices, not for every worker, so a worker
// may wake after its job is over and the next one (with other data) has
// begun. Short jobs back to back, each over a record that dies with it: an
// index taken under a finished job's view would land in a dead record or
// visit an index twice (the sanitizer build sees the former).
TEST(ThreadLanePool, WorkersThatWakeLateTakeNothingOfAFinishedJob) {
  ThreadLanePool pool(4);
  for (uint32_t round = 0; round < 3000; ++round) {
    const uint32_t n = 2 + round % 37;
    auto counts = std::make_unique<VisitCounts>(n);
    pool.ParallelFor(n, &VisitCounts::Visit, counts.get());
    ASSERT_EQ(counts->Missed(), 0) << "round " << round;
  }
  for (uint32_t round = 0; round < 300; ++round) {
    auto counts = std::make_unique<VisitCounts>(8 + round % 5);
    {
      ThreadLaneJob job = pool.Launch(static_cast<uint32_t>(counts->hits.size()), &VisitCounts::Visit, counts.get());
      ASSERT_TRUE(job.Active());
    }
    ASSERT_EQ(counts->Missed(), 0) << "launched round " << round;
  }
}

// ---------------------------------------------------------------------------
// Waking ahead of a job

// Workers woken ahead of a job poll for it a while, then sleep again: the
// jobs after a wake, soon after it, once the poll is over, or while another
// thread's job holds the pool (the wake then does nothing), each visit every
// index once, and a pool whose workers still poll stops at once.
struct WakeAheadCase {
  const char* name;
  unsigned lanes;
  std::chrono::microseconds pause;  // between the wake and the job
  bool busy;  // another thread's launched job holds the pool at the wake
};

class WakeAheadTest : public ::testing::TestWithParam<WakeAheadCase> {};

TEST_P(WakeAheadTest, TheJobsAfterAWakeVisitEveryIndexOnce) {
  const WakeAheadCase& c = GetParam();
  ThreadLanePool pool(c.lanes);
  ASSERT_EQ(pool.LaneCount(), c.lanes);
  for (int call = 0; call < 20; ++call) {
    // A launched job is waited on by the thread that launched it.
    Gate gate;
    std::atomic<bool> launched{false}, woken{false};
    std::thread holder;
    if (c.busy) {
      holder = std::thread([&] {
        ThreadLaneJob job = pool.Launch(64, &Gate::Hold, &gate);
        EXPECT_TRUE(job.Active());
        if (job.Active()) gate.WaitEntered();
        launched = true;
        while (!woken) std::this_thread::yield();
        gate.Release();
      });
      while (!launched) std::this_thread::yield();
    }
    pool.WakeAhead();
    woken = true;
    if (holder.joinable()) holder.join();
    std::this_thread::sleep_for(c.pause);
    VisitCounts counts(300);
    ASSERT_GE(pool.ParallelFor(300, &VisitCounts::Visit, &counts), 1u);
    ASSERT_EQ(counts.Missed(), 0) << "call " << call;
  }
  // Stopped while its workers poll after a last wake.
  const auto stopping = std::chrono::steady_clock::now();
  {
    ThreadLanePool polling(c.lanes);
    polling.WakeAhead();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(
    ThreadLanePool, WakeAheadTest,
    ::testing::Values(WakeAheadCase{"OneLaneDoesNothing", 1, std::chrono::microseconds(0), false},
                      WakeAheadCase{"TwoLanesAtOnce", 2, std::chrono::microseconds(0), false},
                      WakeAheadCase{"TwoLanesWithinThePoll", 2, std::chrono::microseconds(50), false},
                      WakeAheadCase{"TwoLanesAfterThePoll", 2, 4 * kThreadLaneWakeAheadPoll, false},
                      WakeAheadCase{"EightLanesAtOnce", 8, std::chrono::microseconds(0), false},
                      WakeAheadCase{"EightLanesAfterThePoll", 8, 4 * kThreadLaneWakeAheadPoll, false},
                      WakeAheadCase{"BusyPoolIsLeftAlone", 4, std::chrono::microseconds(0), true}),
    qx::test::CaseName());

// Waits up to five seconds for the pool's polling workers to reach count.
bool PollingWorkersReach(const ThreadLanePool& pool, unsigned count) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (pool.PollingWorkers() != count && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  return pool.PollingWorkers() == count;
}

// A job run inline on the caller (a single index) ends the workers' poll
// after a wake ahead of it: they sleep at once instead of spinning out the
// poll beside whatever the caller does next. The poll here would last a
// minute, so a worker still polling after the job has not been told.
TEST(ThreadLanePool, AJobRunInlineEndsTheWakesPoll) {
  ThreadLanePool pool(2);
  pool.WakeAhead(std::chrono::minutes(1));
  ASSERT_TRUE(PollingWorkersReach(pool, 1)) << "the worker woken ahead never polled";
  std::atomic<int> calls{0};
  ASSERT_EQ(pool.ParallelFor(1, &NeverCalled, &calls), 1u);
  EXPECT_EQ(calls.load(), 1);
  EXPECT_TRUE(PollingWorkersReach(pool, 0)) << "the worker polls on after the job ran inline";
  // The next job still visits every index once.
  VisitCounts counts(300);
  pool.ParallelFor(300, &VisitCounts::Visit, &counts);
  EXPECT_EQ(counts.Missed(), 0);
}

// ---------------------------------------------------------------------------
// Launch

TEST(ThreadLanePool, LaunchRunsEveryIndexOnTheWorkersOnly) {
  ThreadLanePool pool(4);
  struct Record {
    std::vector<std::atomic<int>> hits = std::vector<std::atomic<int>>(1000);
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> onCaller{0};
    static void Run(void* user, int i) {
      auto* r = static_cast<Record*>(user);
      r->hits[i].fetch_add(1);
      if (std::this_thread::get_id() == r->caller) r->onCaller.fetch_add(1);
    }
  } record;
  {
    ThreadLaneJob job = pool.Launch(1000, &Record::Run, &record);
    ASSERT_TRUE(job.Active());
  }
  for (const auto& h : record.hits) ASSERT_EQ(h.load(), 1);
  EXPECT_EQ(record.onCaller.load(), 0);
  // Launched jobs leave the statistics alone.
  EXPECT_EQ(pool.JobStatsSlot(0).function, nullptr);
}

TEST(ThreadLanePool, LaunchGivesAnEmptyHandleWhenItCannotStart) {
  std::atomic<int> calls{0};
  ThreadLanePool single(1);
  EXPECT_FALSE(single.Launch(100, &NeverCalled, &calls).Active());

  ThreadLanePool pool(4);
  EXPECT_FALSE(pool.Launch(3, &NeverCalled, &calls).Active()) << "fewer items than lanes";
  EXPECT_FALSE(pool.Launch(100, nullptr, &calls).Active());
  EXPECT_EQ(calls.load(), 0);

  {
    ThreadLaneJob first = pool.Launch(100, &NeverCalled, &calls);
    ASSERT_TRUE(first.Active());
    EXPECT_FALSE(pool.Launch(100, &NeverCalled, &calls).Active()) << "own launched job still open";
  }
  EXPECT_EQ(calls.load(), 100);
  EXPECT_TRUE(pool.Launch(100, &NeverCalled, &calls).Active()) << "free again after the wait";
}

TEST(ThreadLanePool, LaunchWhileAnotherThreadsParallelForRunsIsRefused) {
  ThreadLanePool pool(4);
  Gate gate;
  std::thread holder([&] { pool.ParallelFor(64, &Gate::Hold, &gate); });
  gate.WaitEntered();
  std::atomic<int> calls{0};
  EXPECT_FALSE(pool.Launch(100, &NeverCalled, &calls).Active());
  gate.Release();
  holder.join();
  EXPECT_EQ(calls.load(), 0);
}

TEST(ThreadLanePool, MovedHandleWaitsOnce) {
  ThreadLanePool pool(2);
  VisitCounts counts(50);
  ThreadLaneJob job = pool.Launch(50, &VisitCounts::Visit, &counts);
  ThreadLaneJob moved = std::move(job);
  EXPECT_FALSE(job.Active());
  EXPECT_TRUE(moved.Active());
  moved.Wait();
  EXPECT_FALSE(moved.Active());
  EXPECT_EQ(counts.Missed(), 0);
}

TEST(ThreadLanePool, AccessorsHandOutFourLastingPools) {
  ThreadLanePool* pools[] = {&GetModelLanePool(), &GetPoseLanePool(), &GetClothLanePool(), &GetJointLanePool()};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(pools[i], pools[j]);
  }
  EXPECT_EQ(&GetModelLanePool(), pools[0]);
  EXPECT_GE(GetModelLanePool().LaneCount(), 1u);
}

// A model's load splits into two parts at most worth a lane each: its pool
// is its own and takes no more than two lanes of the processors it may use.
TEST(ThreadLanePool, TheModelLoadPoolIsItsOwnOfTwoLanesAtMost) {
  ThreadLanePool& pool = GetModelLoadLanePool();
  for (ThreadLanePool* other : {&GetModelLanePool(), &GetPoseLanePool(), &GetClothLanePool(), &GetJointLanePool()})
    EXPECT_NE(&pool, other);
  EXPECT_EQ(&GetModelLoadLanePool(), &pool);
  EXPECT_EQ(pool.LaneCount(), std::min(qx::client::platform::UsableProcessorCount(), 2u));
  VisitCounts counts(300);
  EXPECT_EQ(pool.ParallelFor(300, &VisitCounts::Visit, &counts), pool.LaneCount());
  EXPECT_EQ(counts.Missed(), 0);
}

// ---------------------------------------------------------------------------
// Lane choice per job function

TEST(ThreadLaneJobStats, StartsOnAllLanesAndProbesEverySixteenthCall) {
  ThreadLaneJobStats s;
  for (int call = 1; call <= 15; ++call) ASSERT_EQ(s.PickLanes(4), 4u) << call;
  EXPECT_EQ(s.PickLanes(4), 3u) << "16th call tries one lane fewer";
  for (int call = 17; call <= 31; ++call) ASSERT_EQ(s.PickLanes(4), 4u) << call;
  EXPECT_EQ(s.PickLanes(4), 4u) << "32nd call would try 5 lanes on a 4-lane pool";
  EXPECT_EQ(s.bestLanes, 4u);
}

TEST(ThreadLaneJobStats, ProbeBelowOneLaneIsDroppedThenTheNextTriesTwo) {
  ThreadLaneJobStats s;
  s.bestLanes = 1;
  for (int call = 1; call <= 15; ++call) s.PickLanes(4);
  EXPECT_EQ(s.PickLanes(4), 1u);
  for (int call = 17; call <= 31; ++call) s.PickLanes(4);
  EXPECT_EQ(s.PickLanes(4), 2u);
}

TEST(ThreadLaneJobStats, BestAboveThePoolFallsBackToAllLanes) {
  ThreadLaneJobStats s;
  s.bestLanes = 9;
  EXPECT_EQ(s.PickLanes(4), 4u);
  EXPECT_EQ(s.bestLanes, 4u);
}

TEST(ThreadLaneJobStats, RecordKeepsARunningAverageAndIgnoresBadValues) {
  ThreadLaneJobStats s;
  s.Record(2, 4.0);
  EXPECT_DOUBLE_EQ(s.averageMs[2], 4.0);
  s.Record(2, 8.0);
  EXPECT_DOUBLE_EQ(s.averageMs[2], 5.0);
  EXPECT_EQ(s.samples[2], 2u);

  s.Record(2, -1.0);
  s.Record(2, std::nan(""));
  s.Record(0, 1.0);
  s.Record(17, 1.0);
  EXPECT_DOUBLE_EQ(s.averageMs[2], 5.0);
  EXPECT_EQ(s.samples[2], 2u);
  EXPECT_EQ(s.samples[0], 0u);

  for (int i = 0; i < 1200; ++i) s.Record(3, 1.0);
  EXPECT_EQ(s.samples[3], 1000u);
}

struct MoveCase {
  const char* name;
  unsigned bestSamples;
  unsigned candidateSamples;
  double bestMs;
  double candidateMs;
  bool moves;
};

class LaneMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(LaneMoveTest, MovesOnlyWhenMoreThanFivePercentFasterOnEnoughSamples) {
  const MoveCase& c = GetParam();
  ThreadLaneJobStats s;
  s.bestLanes = 4;
  for (unsigned i = 0; i < c.bestSamples; ++i) s.Record(4, c.bestMs);
  for (unsigned i = 0; i < c.candidateSamples; ++i) s.Record(3, c.candidateMs);
  EXPECT_EQ(s.bestLanes, c.moves ? 3u : 4u);
}

INSTANTIATE_TEST_SUITE_P(ThreadLaneJobStats, LaneMoveTest,
                         ::testing::Values(MoveCase{"TenPercentFasterMoves", 3, 3, 1.0, 0.9, true},
                                           MoveCase{"FourPercentFasterStays", 3, 3, 1.0, 0.96, false},
                                           MoveCase{"SlowerStays", 5, 5, 1.0, 1.5, false},
                                           MoveCase{"TwoCandidateSamplesStay", 3, 2, 1.0, 0.5, false},
                                           MoveCase{"TwoBestSamplesStay", 2, 3, 1.0, 0.5, false}),
                         qx::test::CaseName());

// Only a job that took at least 0.1 ms on its lanes before has its submitter
// wake them all; an unmeasured or short one wakes one lane.
TEST(ThreadLaneJobStats, WakesAllAtSubmitOnlyForAJobMeasuredLong) {
  ThreadLaneJobStats s;
  EXPECT_FALSE(s.WakesAllAtSubmit(8, 400)) << "no samples";
  s.Record(8, 0.001);  // 1 µs per item
  EXPECT_TRUE(s.WakesAllAtSubmit(8, 400)) << "0.4 ms";
  EXPECT_TRUE(s.WakesAllAtSubmit(8, 100)) << "0.1 ms";
  EXPECT_FALSE(s.WakesAllAtSubmit(8, 64)) << "0.064 ms";
  EXPECT_FALSE(s.WakesAllAtSubmit(4, 400)) << "measured on other lanes only";
  EXPECT_FALSE(s.WakesAllAtSubmit(0, 400));
  EXPECT_FALSE(s.WakesAllAtSubmit(kMaxThreadLanes + 1, 400));
}

TEST(ThreadLaneJobStats, NoMoveBeforeTheFirstCallChoseALaneCount) {
  ThreadLaneJobStats s;
  for (int i = 0; i < 5; ++i) {
    s.Record(1, 0.1);
    s.Record(2, 1.0);
  }
  EXPECT_EQ(s.bestLanes, 0u);
}

}  // namespace
}  // namespace qx::client::graphics
