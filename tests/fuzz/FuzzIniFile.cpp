// INI text from arbitrary bytes: lookups must not crash, and a key just set
// must read back with the value it was set to, both from the edited lines
// and after the lines were joined and split again.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/IniFile.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using namespace qx::clientconfig;

const char* const kSections[] = {"Section", "section ", "FPS", "", "[x", "S\r"};
const char* const kKeys[] = {"Key", " key", "A", "K\rX", "=", ";c", ""};
const char* const kValues[] = {"1", "-5", "a=b", "x y", "", "'", "\xEF\xBB\xBF"};

constexpr char kMissing[] = "\x01missing";

using qx::fuzz::Fail;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The writer does not escape anything, so only names and values that a key
// line can carry are checked for a round trip.
bool CanRoundTrip(std::string_view section, std::string_view key, std::string_view value) {
  if (section.find_first_of("]\n") != std::string_view::npos) return false;
  if (key.find_first_of("=\n") != std::string_view::npos) return false;
  std::size_t first = 0;
  while (first < key.size() && IsBlank(key[first])) ++first;
  if (first == key.size()) return false;
  const char lead = key[first];
  if (lead == ';' || lead == '#' || lead == '[' || lead == '\xEF') return false;
  if (value.find('\n') != std::string_view::npos) return false;
  if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) return false;
  if (value.find_first_of("\"'") != std::string_view::npos) return false;
  return true;
}

std::string_view Pick(const char* const* table, std::size_t count, const uint8_t* data,
                      size_t size, size_t index) {
  return table[(index < size ? data[index] : 0) % count];
}

}  // namespace

QX_FUZZ_TARGET(FuzzIniFile)(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);

  for (const char* section : kSections) {
    for (const char* key : kKeys) {
      const std::string value = LookupIniValueInText(text, section, key, kMissing);
      ParseIniInt(value, 0);
    }
  }

  const std::vector<std::string> lines = SplitIniLines(text);
  if (SplitIniLines(JoinIniLines(lines)) != lines) Fail("join and split changed the lines");
  const IgnoredIniLines ignored = FindIgnoredIniLines(text);
  if (ignored.count > lines.size() || (ignored.count == 0) != (ignored.firstLine == 0) ||
      ignored.firstLine > lines.size())
    Fail("ignored lines out of range");

  const std::string_view section = Pick(kSections, std::size(kSections), data, size, 0);
  const std::string_view key = Pick(kKeys, std::size(kKeys), data, size, 1);
  std::string value(Pick(kValues, std::size(kValues), data, size, 2));
  // Sometimes take the value from the input itself.
  if (size > 3 && (data[2] & 0x80) != 0) value.assign(text.substr(3, 12));

  const std::vector<std::string> edited = SetIniValueInLines(lines, section, key, value);
  if (edited.size() < lines.size()) Fail("setting a value removed lines");
  if (CanRoundTrip(section, key, value)) {
    if (LookupIniValue(edited, section, key, kMissing) != value) Fail("set value not found");
    if (LookupIniValueInText(JoinIniLines(edited), section, key, kMissing) != value) {
      Fail("set value not found after joining");
    }
  }
  return 0;
}
