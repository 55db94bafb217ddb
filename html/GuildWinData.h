// The guild manager's document data: every frame the whole "GuildWinData"
// tree is built from the guild manager's state and the guild tables, and
// its text signature tells whether the document's model must be updated.
#pragma once

#include <string>

#include "html/RmlData.h"

namespace qxrml {

inline constexpr char kGuildWinDocument[] = "GuildWin";
inline constexpr char kGuildWinModel[] = "GuildWinData";

// Fills data (made an object) with the document's variables; it lowers the
// member, ranking and shop offsets to their limits and forgets a pending
// purchase whose item is gone.
void BuildGuildWinData(Data& data);
// Appends the value's signature: T/F, decimals, texts closed by 0x1F,
// [elements], {key:value...}, anything else "0".
void GuildDataSignature(const Data& value, std::string& out);

// "Master", "Assistant", "Battle Master" or "Member".
const char* GuildPositionName(uint8_t position);
// a x 100 / b in single precision, "%.3f%%" (whole numbers go in as
// std::to_string, the "%d" of IntToString).
std::string FormatPercentOf(float a, float b);

}  // namespace qxrml
