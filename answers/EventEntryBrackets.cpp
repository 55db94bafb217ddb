/*
 * Gives the entry windows read access to the packet list table through one shared adapter that
 * holds no data, so each call sees the lists as they are then.
 */
#include "answers/EventEntryBrackets.h"

#include "answers/PacketListTable.h"

namespace qx::network {

namespace {

class PacketListBracketSource final : public ui::events::IEntryBracketSource {
 public:
  std::vector<BracketRecord> Brackets(int index) override {
    std::vector<BracketRecord> out;
    const PacketList* list = GetPacketListTable().GetList(index);
    if (list == nullptr) return out;
    // The records are copied, so the caller's vector does not depend on the table's later
    // contents.
    for (int i = 0; i < list->GetCount(); ++i) out.push_back(*list->GetRecord(i));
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
