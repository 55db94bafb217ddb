// The server's command list (the command table of the client custom data,
// 244-byte records: id at 0, -1 for an empty entry, the command text in 32
// bytes at 10) and the listed command: an entry's command text, a blank and
// its arguments, sent as a chat line.
#pragma once

#include <cstddef>
#include <string>

#include "app/CustomDataRecords.h"

namespace qx::ui {

inline constexpr size_t kCommandRecordTextAt = 10;
inline constexpr size_t kCommandRecordTextSize = 32;

// The command text of entry index of the list; empty for an entry out of
// range or empty.
std::string ListedCommandText(const client::RawRecordTable& list, int index);
// Sends the entry's command with the arguments (no blank when they are
// empty) through the chat request; false, sending nothing, for an entry out
// of range or empty.
bool SendListedCommand(const client::RawRecordTable& list, int index, const std::string& arguments);
// The same over the command list of the client custom data.
bool SendListedCommand(int index, const std::string& arguments);

}  // namespace qx::ui
