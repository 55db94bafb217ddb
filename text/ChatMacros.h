// The ten chat macros (texts the player sends with Alt and a digit key) and
// their file "Data\Macro.txt": one line per slot, slot 0 first, each ended by
// a line feed.
#pragma once

#include <cstddef>
#include <string>

namespace qx::text {

inline constexpr int kChatMacroSlots = 10;
inline constexpr size_t kChatMacroLength = 255;
inline constexpr const char* kMacroFilePath = "Data\\Macro.txt";

// The slot's text (slot n belongs to digit key n + 1, slot 9 to key 0);
// empty for a slot outside 0..9.
const char* GetChatMacro(int slot);
// Stores at most 255 characters of text in the slot.
void SetChatMacro(int slot, const std::string& text);
// Empties every slot.
void ClearChatMacros();

// Reads the file into the slots: line n into slot n, cut to 255 characters
// and without a carriage return that ends it; slots without a line become
// empty; lines after the tenth are ignored. A missing file changes nothing.
void LoadMacroFile(const char* path);
// Writes the ten slots as the whole file; false, with a log line, when it
// cannot be written (the old file stays as it was).
bool SaveMacroFile(const char* path);

}  // namespace qx::text
