// The label of an event entry bracket button: the event's name, the bracket
// number and its translated range.
#pragma once

#include <string>

#include "net/BracketRecord.h"

namespace qx::ui::events {

// The translated unit of the record's range: "Resets" or "Nível".
std::string GetBracketUnitWord(const network::BracketRecord& record);
// "<name> <number + 1> (<unit> <min>~<max>)" into buffer, cut to size - 1
// bytes; the length written.
int FormatBracketLabel(char* buffer, int size, const char* name, const network::BracketRecord& record);

}  // namespace qx::ui::events
