// The global text table: the localised texts of the client by number.
#pragma once

#include <string>

namespace qx::text {

// The text with that number; "TEXT_NOT_FOUND_<id>" for an unknown or empty one.
std::string GetGlobalText(int id);
// Stores a text under its number (the text loader fills the table).
void SetGlobalText(int id, std::string text);
// Empties the table.
void ClearGlobalTexts();

}  // namespace qx::text
