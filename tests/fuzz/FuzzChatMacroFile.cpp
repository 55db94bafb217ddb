// The chat macro file "Data\Macro.txt" over any bytes: each of the ten slots
// holds line n of the file (up to its first zero byte, without the one
// carriage return that ends it, cut to 255 bytes) or nothing, and what the
// slots save reads back as the same slots (a text that still ends in a
// carriage return loses it, as a hand-edited line would).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "platform/GamePathResolver.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "text/ChatMacros.h"

namespace {

using qx::fuzz::Fail;
using qx::text::kChatMacroLength;
using qx::text::kChatMacroSlots;

// The slots as the file's lines give them, worked out on their own.
std::vector<std::string> ExpectedSlots(const std::string& file) {
  std::vector<std::string> slots(kChatMacroSlots);
  size_t begin = 0;
  for (int slot = 0; slot < kChatMacroSlots && begin < file.size(); ++slot) {
    size_t end = file.find('\n', begin);
    if (end == std::string::npos) end = file.size();
    std::string line = file.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = line.substr(0, kChatMacroLength);
    slots[static_cast<size_t>(slot)] = line.substr(0, line.find('\0'));
    begin = end + 1;
  }
  return slots;
}

std::vector<std::string> Slots() {
  std::vector<std::string> slots;
  for (int slot = 0; slot < kChatMacroSlots; ++slot) {
    const std::string text = qx::text::GetChatMacro(slot);
    if (text.size() > kChatMacroLength) Fail("a slot longer than 255 bytes");
    slots.push_back(text);
  }
  return slots;
}

}  // namespace

QX_FUZZ_TARGET(FuzzChatMacroFile)(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = qx::fuzz::EnterFuzzFolder();
  qx::fuzz::WriteFuzzFile(folder / "Data" / "Macro.txt", data, size);
  qx::client::data::ClearPathCache();
  // Every slot is set first, so a slot the file leaves empty shows it.
  for (int slot = 0; slot < kChatMacroSlots; ++slot) qx::text::SetChatMacro(slot, "before");
  qx::text::LoadMacroFile(qx::text::kMacroFilePath);
  const std::vector<std::string> loaded = Slots();
  if (loaded != ExpectedSlots(std::string(reinterpret_cast<const char*>(data), size))) Fail("a slot is not its line");

  qx::text::SaveMacroFile(qx::text::kMacroFilePath);
  qx::client::data::ClearPathCache();
  qx::text::ClearChatMacros();
  qx::text::LoadMacroFile(qx::text::kMacroFilePath);
  const std::vector<std::string> reread = Slots();
  for (size_t slot = 0; slot < loaded.size(); ++slot) {
    std::string expected = loaded[slot];
    if (!expected.empty() && expected.back() == '\r') expected.pop_back();
    if (reread[slot] != expected) Fail("the saved slots read back otherwise");
  }
  return 0;
}
