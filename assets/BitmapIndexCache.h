// The lookup cache in front of the texture table's owning map: direct arrays
// for fixed number ranges, four range maps of recently used numbers, and a
// per-thread set-associative cache invalidated by one process-wide generation.
// It holds record pointers and owns nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "assets/BitmapEntry.h"

namespace qx::assets {

// The process-wide generation; every change of any index cache increments it.
uint64_t CurrentBitmapCacheGeneration();
// Increments the generation, invalidating every per-thread cache entry.
void AdvanceBitmapCacheGeneration();

// A fixed number range served by a direct array: start < n < end.
struct BitmapDirectRange {
  int32_t start;
  int32_t end;
};

// In the order they are tested.
inline constexpr std::array<BitmapDirectRange, 8> kBitmapDirectRanges = {{
    {30255, 30305},  // terrain tiles
    {30306, 30336},  // grass
    {30337, 30372},  // water frames
    {30010, 30020},  // mouse cursors
    {30001, 30003},  // font
    {31291, 31311},
    {31312, 31326},
    {30500, 31000},  // player skins
}};

// Numbers from here on use the per-thread cache.
inline constexpr int32_t kBitmapThreadCacheMin = 30500;

// Which layer answered a lookup.
enum class BitmapCacheLayer : uint8_t { kNone, kThread, kDirect, kRangeMap };

// One entry of a per-thread cache.
struct BitmapThreadCacheEntry {
  uint64_t cacheId = 0;  // 0: empty
  uint64_t generation = 0;
  int32_t number = 0;
  BitmapEntry* record = nullptr;
  bool counted = false;  // a hit counts as use of a range-map entry
};

// The calling thread's cache: 2048 sets of two entries.
struct BitmapThreadCache {
  static constexpr size_t kSets = 2048;
  std::array<std::array<BitmapThreadCacheEntry, 2>, kSets> sets{};
  std::array<uint8_t, kSets> replace{};  // the entry the next fill of a set overwrites
};

// The set of a number in the per-thread cache.
uint32_t BitmapThreadCacheSet(int32_t number);

class BitmapIndexCache {
 public:
  static constexpr uint32_t kSweepIntervalMs = 1500;

  BitmapIndexCache();
  // Increments the generation, so no thread keeps an entry of this cache.
  ~BitmapIndexCache();
  BitmapIndexCache(const BitmapIndexCache&) = delete;
  BitmapIndexCache& operator=(const BitmapIndexCache&) = delete;

  // The calling thread's cache entry of the number (numbers >= 30500), or null.
  BitmapEntry* ProbeThreadCache(int32_t number);
  // The direct array or range map entry of the number, or null; a hit fills
  // the calling thread's cache and a range-map hit counts as use.
  BitmapEntry* ProbeShared(int32_t number, BitmapCacheLayer* layer = nullptr);
  // Every layer in order; null on a miss.
  BitmapEntry* Lookup(int32_t number, BitmapCacheLayer* layer = nullptr);
  // Fills the calling thread's cache (numbers >= 30500; others are ignored).
  void FillThreadCache(int32_t number, BitmapEntry* record, bool counted);

  // Puts a record found in the owning map into its direct slot, or into its
  // range map when not there yet.
  void Insert(BitmapEntry* record);
  // Forgets the number in every shared layer.
  void Erase(int32_t number);
  // Empties every shared layer.
  void Clear();
  // Sweeps when more than the interval has passed since the last sweep; the
  // first call only starts the clock.
  void SweepIfDue(uint32_t nowTick);
  // Keeps the range-map entries used since the last sweep (clearing their
  // marks) and drops the others; the direct arrays stay.
  void Sweep();

  // The direct range of a number, or -1.
  static int DirectRangeOf(int32_t number);
  // The range map of a number no direct array serves: 0 for 30500..31000,
  // 1 for 31001..32000, 2 for 32001..33000, 3 for every other number.
  static int RangeMapOf(int32_t number);
  // Entries of range map k.
  size_t RangeMapSize(int k) const { return rangeMaps_[static_cast<size_t>(k)].size(); }
  // The identity its per-thread entries carry; never reused within a run.
  uint64_t Id() const { return id_; }

 private:
  BitmapEntry*& DirectSlot(int range, int32_t number);

  uint64_t id_;
  std::array<std::vector<BitmapEntry*>, kBitmapDirectRanges.size()> direct_;
  std::array<std::map<int32_t, BitmapEntry*>, 4> rangeMaps_;
  uint32_t lastSweepTick_ = 0;
};

}  // namespace qx::assets
