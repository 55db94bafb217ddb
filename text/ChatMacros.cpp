/*
 * Keeps the macros in one fixed table of zero-terminated texts, which the getter hands out
 * directly and the file functions read and fill line by line.
 */
#include "text/ChatMacros.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qx::text {

namespace {

char g_macros[kChatMacroSlots][kChatMacroLength + 1];

// Expects a slot already checked by the caller; the cut leaves room for the closing zero.
void Store(int slot, const char* text, size_t length) {
  length = std::min(length, kChatMacroLength);
  std::memcpy(g_macros[slot], text, length);
  g_macros[slot][length] = '\0';
}

}  // namespace

const char* GetChatMacro(int slot) {
  if (slot < 0 || slot >= kChatMacroSlots) return "";
  return g_macros[slot];
}

void SetChatMacro(int slot, const std::string& text) {
  if (slot < 0 || slot >= kChatMacroSlots) return;
  // Measured as a C string, so text after an embedded zero is dropped.
  Store(slot, text.data(), std::strlen(text.c_str()));
}

void ClearChatMacros() { std::memset(g_macros, 0, sizeof(g_macros)); }

void LoadMacroFile(const char* path) {
  std::vector<uint8_t> bytes;
  // Leaves before any slot is touched, so a failed read keeps the current macros.
  if (!client::data::ReadDataFile(path, bytes, 0)) return;
  const char* data = reinterpret_cast<const char*>(bytes.data());
  size_t begin = 0;
  for (int slot = 0; slot < kChatMacroSlots; ++slot) {
    // For "a\nb" begin goes 0, 2, 4; at 4 the 3 bytes are used up and slots 2 to 9 are emptied.
    if (begin >= bytes.size()) {
      g_macros[slot][0] = '\0';
      continue;
    }
    size_t end = begin;
    while (end < bytes.size() && bytes[end] != '\n') ++end;
    size_t length = end - begin;
    // A file edited by hand may end its lines with CR LF; the CR is no part of the text.
    if (length > 0 && data[begin + length - 1] == '\r') --length;
    Store(slot, data + begin, length);
    begin = end + 1;
  }
}

bool SaveMacroFile(const char* path) {
  std::vector<uint8_t> bytes;
  for (const char* text : g_macros) {
    bytes.insert(bytes.end(), text, text + std::strlen(text));
    // An empty slot still writes its line feed, which keeps later macros on their own lines.
    bytes.push_back('\n');
  }
  if (client::data::WriteDataFile(path, bytes)) return true;
  ClientLogWrite("[Macro] the chat macros could not be written to %s (%s): the file keeps the old ones\r\n", path,
                 std::strerror(errno));
  return false;
}

}  // namespace qx::text
