// The server's command list of the client custom data: any bytes read as a
// table of 244-byte records, filtered for a hero and matched against a typed
// prefix. Whatever the bytes, every text stays inside its field, only
// defined entries are kept and every match begins with the prefix.
//
// Input: byte 0 is the hero's VIP level (mod 6, so levels out of range are
// tried) with bit 7 the game-master flag; byte 1 the prefix length (mod 8);
// then the prefix; the rest is the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/menupanels/CommandFilter.h"

QX_FUZZ_TARGET(FuzzCommandRecords)(const uint8_t* data, size_t size) {
  using qx::ui::menupanels::CommandRecord;
  if (size < 2) return 0;
  const int vip = (data[0] & 0x7F) % 6;
  const bool gameMaster = (data[0] & 0x80) != 0;
  const size_t prefixLength = std::min<size_t>(data[1] % 8, size - 2);
  const std::string prefix(reinterpret_cast<const char*>(data + 2), prefixLength);
  qx::client::RawRecordTable table{qx::ui::menupanels::kCommandRecordSize};
  table.bytes.assign(data + 2 + prefixLength, data + size);
  const auto defined = qx::ui::menupanels::DefinedCommands(table);
  if (defined.size() > table.Count()) std::abort();
  for (const CommandRecord& record : defined) {
    if (record.id == -1 || record.command.empty()) std::abort();
    if (record.command.size() > 32 || record.information.size() > 100 || record.hint.size() > 100) std::abort();
  }
  const auto usable = qx::ui::menupanels::UsableCommands(defined, vip, gameMaster);
  if (usable.size() > defined.size() || (vip > 3 && !usable.empty())) std::abort();
  for (const CommandRecord& record : qx::ui::menupanels::MatchCommands(usable, prefix))
    if (record.command.compare(0, prefix.size(), prefix) != 0) std::abort();
  return 0;
}
