/*
 * Finds the record of a texture number, trying the calling thread's own cache first and then one
 * shared layer: a direct array when the number lies in a fixed range, else one of four maps.
 * Shared hits are copied into the thread cache with this cache's id and the current generation,
 * and a change to the shared layers raises the generation so that such copies stop matching. The
 * records belong to someone else and the sweep reads marks through these pointers, so a number has
 * to be erased before its record is freed.
 */
#include "assets/BitmapIndexCache.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace qx::assets {

namespace {

std::atomic<uint64_t> g_generation{1};
std::atomic<uint64_t> g_nextCacheId{1};

BitmapThreadCache& ThisThreadCache() {
  // On the heap: 96 KiB would weigh on every thread's static TLS block.
  thread_local std::unique_ptr<BitmapThreadCache> cache = std::make_unique<BitmapThreadCache>();
  return *cache;
}

// Lookups on other threads count too; a relaxed add keeps that free of data
// races while costing no more than the plain increment it stands for.
void CountUse(BitmapEntry* record) {
  std::atomic_ref<int32_t>(record->UseMark).fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

uint64_t CurrentBitmapCacheGeneration() { return g_generation.load(std::memory_order_acquire); }

void AdvanceBitmapCacheGeneration() { g_generation.fetch_add(1, std::memory_order_acq_rel); }

// Numbers below 65536 pass the first fold unchanged; the second fold brings high bits of the
// product down into the eleven the mask keeps, giving a set from 0 to 2047.
uint32_t BitmapThreadCacheSet(int32_t number) {
  const uint32_t n = static_cast<uint32_t>(number);
  uint32_t h = (n ^ (n >> 16)) * 0x7FEB352Du;
  return (h ^ (h >> 15)) & 0x7FFu;
}

BitmapIndexCache::BitmapIndexCache() : id_(g_nextCacheId.fetch_add(1)) {
  for (size_t i = 0; i < kBitmapDirectRanges.size(); ++i) {
    const BitmapDirectRange& range = kBitmapDirectRanges[i];
    // Both ends of a range are exclusive while the array has end - start slots, so slot 0 stays
    // unused: 30255..30305 gives 50 slots, with 30256 in slot 1 and 30304 in slot 49.
    direct_[i].assign(static_cast<size_t>(range.end - range.start), nullptr);
  }
}

BitmapIndexCache::~BitmapIndexCache() { AdvanceBitmapCacheGeneration(); }

int BitmapIndexCache::DirectRangeOf(int32_t number) {
  for (size_t i = 0; i < kBitmapDirectRanges.size(); ++i) {
    if (number > kBitmapDirectRanges[i].start && number < kBitmapDirectRanges[i].end) return static_cast<int>(i);
  }
  return -1;
}

int BitmapIndexCache::RangeMapOf(int32_t number) {
  // Direct ranges are tested first and take 30501 to 30999, so just 30500 and 31000 reach this
  // map.
  if (number >= 30500 && number <= 31000) return 0;
  if (number >= 31001 && number <= 32000) return 1;
  if (number >= 32001 && number <= 33000) return 2;
  return 3;
}

BitmapEntry*& BitmapIndexCache::DirectSlot(int range, int32_t number) {
  const size_t r = static_cast<size_t>(range);
  return direct_[r][static_cast<size_t>(number - kBitmapDirectRanges[r].start)];
}

BitmapEntry* BitmapIndexCache::ProbeThreadCache(int32_t number) {
  if (number < kBitmapThreadCacheMin) return nullptr;
  BitmapThreadCache& cache = ThisThreadCache();
  const uint32_t set = BitmapThreadCacheSet(number);
  const uint64_t generation = CurrentBitmapCacheGeneration();
  for (uint8_t way = 0; way < 2; ++way) {
    BitmapThreadCacheEntry& entry = cache.sets[set][way];
    // All three must match: the id keeps several index caches apart in the one array per thread,
    // and an older generation means a shared layer changed since the fill.
    if (entry.cacheId != id_ || entry.generation != generation || entry.number != number) continue;
    cache.replace[set] = static_cast<uint8_t>(way ^ 1);
    if (entry.counted) CountUse(entry.record);
    return entry.record;
  }
  return nullptr;
}

void BitmapIndexCache::FillThreadCache(int32_t number, BitmapEntry* record, bool counted) {
  // Misses are not remembered, so a number inserted later is found at its next lookup.
  if (number < kBitmapThreadCacheMin || record == nullptr) return;
  BitmapThreadCache& cache = ThisThreadCache();
  const uint32_t set = BitmapThreadCacheSet(number);
  const uint8_t way = cache.replace[set] & 1;
  cache.sets[set][way] = BitmapThreadCacheEntry{id_, CurrentBitmapCacheGeneration(), number, record, counted};
  cache.replace[set] = static_cast<uint8_t>(way ^ 1);
}

BitmapEntry* BitmapIndexCache::ProbeShared(int32_t number, BitmapCacheLayer* layer) {
  if (layer != nullptr) *layer = BitmapCacheLayer::kNone;
  const int range = DirectRangeOf(number);
  if (range >= 0) {
    BitmapEntry* record = DirectSlot(range, number);
    // An empty slot ends the search, since Insert never puts a number of a direct range into a
    // map.
    if (record == nullptr) return nullptr;
    FillThreadCache(number, record, false);
    if (layer != nullptr) *layer = BitmapCacheLayer::kDirect;
    return record;
  }
  const auto& map = rangeMaps_[static_cast<size_t>(RangeMapOf(number))];
  const auto it = map.find(number);
  if (it == map.end()) return nullptr;
  CountUse(it->second);
  FillThreadCache(number, it->second, true);
  if (layer != nullptr) *layer = BitmapCacheLayer::kRangeMap;
  return it->second;
}

BitmapEntry* BitmapIndexCache::Lookup(int32_t number, BitmapCacheLayer* layer) {
  if (BitmapEntry* record = ProbeThreadCache(number)) {
    if (layer != nullptr) *layer = BitmapCacheLayer::kThread;
    return record;
  }
  return ProbeShared(number, layer);
}

void BitmapIndexCache::Insert(BitmapEntry* record) {
  if (record == nullptr) return;
  AdvanceBitmapCacheGeneration();
  const int32_t number = record->Index;
  const int range = DirectRangeOf(number);
  if (range >= 0) {
    DirectSlot(range, number) = record;
    return;
  }
  // emplace leaves an existing entry alone, unlike the direct slot above; to point a mapped number
  // at another record, Erase it first.
  rangeMaps_[static_cast<size_t>(RangeMapOf(number))].emplace(number, record);
}

void BitmapIndexCache::Erase(int32_t number) {
  AdvanceBitmapCacheGeneration();
  const int range = DirectRangeOf(number);
  if (range >= 0) {
    DirectSlot(range, number) = nullptr;
    return;
  }
  rangeMaps_[static_cast<size_t>(RangeMapOf(number))].erase(number);
}

void BitmapIndexCache::Clear() {
  AdvanceBitmapCacheGeneration();
  for (auto& slots : direct_) std::fill(slots.begin(), slots.end(), nullptr);
  for (auto& map : rangeMaps_) map.clear();
}

void BitmapIndexCache::SweepIfDue(uint32_t nowTick) {
  if (kSweepIntervalMs == 0) return;
  if (lastSweepTick_ == 0) {
    lastSweepTick_ = nowTick;
    return;
  }
  // Unsigned subtraction survives a wrap of the tick counter: from 0xFFFFFF00 to 0x00000500 it
  // gives 1536, which is over 1500 and sweeps.
  if (nowTick - lastSweepTick_ <= kSweepIntervalMs) return;
  lastSweepTick_ = nowTick;
  Sweep();
}

void BitmapIndexCache::Sweep() {
  AdvanceBitmapCacheGeneration();
  for (auto& map : rangeMaps_) {
    for (auto it = map.begin(); it != map.end();) {
      std::atomic_ref<int32_t> mark(it->second->UseMark);
      if (mark.load(std::memory_order_relaxed) != 0) {
        mark.store(0, std::memory_order_relaxed);
        ++it;
      } else {
        it = map.erase(it);
      }
    }
  }
}

}  // namespace qx::assets
