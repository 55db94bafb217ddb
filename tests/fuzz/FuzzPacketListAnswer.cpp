// The bracket list answer: any frame fills at most the records it holds into
// one of the twelve lists, and the bracket search stays inside the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "answers/PacketListTable.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzPacketListAnswer)(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> frame(data, data + size);
  const int length = static_cast<int>(size);
  qx::network::ReceivePacketList(frame.data(), length, false);
  const int index = size > 4 ? frame[4] : -1;
  qx::network::PacketList* list = qx::network::GetPacketListTable().GetList(index);
  if (list != nullptr) {
    const int most = length > 6 ? (length - 6) / qx::network::kBracketRecordSize : 0;
    if (list->GetCount() > most || list->GetCount() > (size > 5 ? frame[5] : 0)) std::abort();
    for (int level : {0, 1, 150, 400}) {
      for (bool second : {false, true}) {
        const int found = list->FindBracket(level, level / 10, second);
        if (found < -1 || found >= list->GetCount()) std::abort();
        if (found >= 0 && !list->GetRecord(found)->Valid()) std::abort();
      }
    }
    list->Clear();
  }
  return 0;
}
