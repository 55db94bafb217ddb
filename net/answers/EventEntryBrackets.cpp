/*
 * Serves the event entry interface from the packet lists. Both calls look the list up again by
 * index in the shared table, so no list pointer is kept between them; an index without a list
 * gives an empty vector or -1, and a static object is handed out by reference.
 */
#include "net/answers/EventEntryBrackets.h"

#include "net/answers/PacketListTable.h"

namespace qx::network {

namespace {

class PacketListBracketSource final : public ui::events::IEntryBracketSource {
 public:
  std::vector<ui::events::EntryBracket> Brackets(int index) override {
    std::vector<ui::events::EntryBracket> out;
    const PacketList* list = GetPacketListTable().GetList(index);
    if (list == nullptr) return out;
    for (int i = 0; i < list->GetCount(); ++i) {
      const BracketRecord* r = list->GetRecord(i);
      out.push_back({r->flags, r->min, r->max, static_cast<int32_t>(r->number)});
    }
    return out;
  }
  int FindHeroBracket(int index, int level, int resets, bool secondEvolution) override {
    const PacketList* list = GetPacketListTable().GetList(index);
    return list != nullptr ? list->FindBracket(level, resets, secondEvolution) : -1;
  }
};

}  // namespace

ui::events::IEntryBracketSource& PacketListBrackets() {
  static PacketListBracketSource source;
  return source;
}

}  // namespace qx::network
