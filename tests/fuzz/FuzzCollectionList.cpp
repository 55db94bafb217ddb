// The item collections' list (F3 C5) over any bytes, framed as received and
// handed to its handler with the frame's size: the store never holds more
// than 64 sets nor more than the frame carries, every name and bonus text
// stays terminated, and the filters and the bonus lines stay inside the store.
//
// Input: byte 0 picks the frame kind (bit 0: C2) and whether the store
// starts afresh (bit 1 clear); the rest is the body after the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/collections/CollectionStore.h"

QX_FUZZ_TARGET(FuzzCollectionList)(const uint8_t* data, size_t size) {
  using namespace qx::ui::collections;
  if (size < 1) return 0;
  if ((data[0] & 2) == 0) ResetCollectionStore();
  std::vector<uint8_t> body{0xC5};
  body.insert(body.end(), data + 1, data + size);
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xF3, (data[0] & 1) != 0, body.data(), body.size());
  ReceiveCollectionList(frame.data(), static_cast<int>(frame.size()));
  const CollectionStore& store = GetCollectionStore();
  if (store.count < 0 || store.count > kMaxCollectionSets) std::abort();
  const size_t held = frame.size() >= 7 ? (frame.size() - 7) / kCollectionSetBytes : 0;
  if ((data[0] & 2) == 0 && static_cast<size_t>(store.count) > held) std::abort();
  for (int i = 0; i < store.count; ++i) {
    const CollectionSet& set = store.sets[static_cast<size_t>(i)];
    if (set.name.back() != 0 || set.bonusText.back() != 0) std::abort();
    if (SplitCollectionBonus(set.bonusText.data(), 3).size() > 3) std::abort();
    const CollectionCount counted = CountCollectionSlots(set);
    if (counted.registered > counted.total || counted.total > kCollectionSlots) std::abort();
  }
  for (int filter = 0; filter <= 16; filter += 4) {
    int sets[kMaxCollectionSets];
    const int n = CollectCollectionSets(filter, sets, kMaxCollectionSets);
    for (int k = 0; k < n; ++k)
      if (sets[k] < 0 || sets[k] >= store.count) std::abort();
    for (int kind = 0; kind < kCollectionSlots; ++kind) {
      const CollectionSlot* pieces[kMaxCollectionSets];
      if (CollectCollectionItems(kind, filter, pieces, kMaxCollectionSets) > store.count) std::abort();
    }
  }
  return 0;
}
