/*
 * Looks up a command's text by index in a table of raw records and sends it as a chat line. The
 * lookup answers each failed check with an empty string, and the sender takes that as its one sign
 * to log and refuse.
 */
#include "ui/CommandList.h"

#include <cstdint>
#include <cstring>

#include "app/ClientCustomData.h"
#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"

namespace qx::ui {

namespace {

// Builds the id from little-endian bytes, so the record needs no alignment; FF FF FF FF gives -1.
int32_t ReadRecordId(const uint8_t* record) {
  return static_cast<int32_t>(static_cast<uint32_t>(record[0]) | static_cast<uint32_t>(record[1]) << 8 |
                              static_cast<uint32_t>(record[2]) << 16 | static_cast<uint32_t>(record[3]) << 24);
}

}  // namespace

std::string ListedCommandText(const client::RawRecordTable& table, int index) {
  if (index < 0 || static_cast<size_t>(index) >= table.Count()) return {};
  // Records must reach byte 42 (10 + 32), or the text read below would run past their end.
  if (table.recordSize < kCommandRecordTextAt + kCommandRecordTextSize) return {};
  const uint8_t* record = table.Record(static_cast<size_t>(index));
  if (ReadRecordId(record) == -1) return {};
  const char* text = reinterpret_cast<const char*>(record + kCommandRecordTextAt);
  // A text that fills all 32 bytes has no terminator, so the length is capped.
  return std::string(text, strnlen(text, kCommandRecordTextSize));
}

bool SendListedCommand(const client::RawRecordTable& list, int index, const std::string& arguments) {
  const std::string command = ListedCommandText(list, index);
  if (command.empty()) {
    ClientLogWrite("[CMD] command %d is not in the server's command list\r\n", index);
    return false;
  }
  const std::string line = arguments.empty() ? command : command + " " + arguments;
  network::SendRequestChat(line.c_str());
  return true;
}

bool SendListedCommand(int index, const std::string& arguments) {
  return SendListedCommand(client::GetClientCustomData().CommandFilters(), index, arguments);
}

}  // namespace qx::ui
