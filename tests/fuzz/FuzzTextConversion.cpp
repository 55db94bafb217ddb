// Decodes arbitrary bytes in the code pages the game meets most and checks
// that UTF-8 re-encoding is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/TextConversion.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace qx::client::platform;

QX_FUZZ_TARGET(FuzzTextConversion)(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), data != nullptr ? size : 0);

  // Whatever the input, decoding gives well-formed UTF-16 apart from lone
  // surrogates, and one UTF-8 round trip reaches a fixed point.
  const std::u16string first = Utf8ToWide(bytes);
  const std::string utf8 = WideToUtf8(first);
  const std::u16string second = Utf8ToWide(utf8);
  if (second != first) std::abort();
  if (WideToUtf8(second) != utf8) std::abort();
  if (first.size() > bytes.size()) std::abort();

  for (const unsigned codePage : {1252u, 936u}) {
    const std::u16string wide = MultiByteToWideString(bytes, codePage);
    if (!bytes.empty() && wide.empty()) std::abort();
    const std::string narrow = WideToMultiByteString(wide, codePage);
    if (!wide.empty() && narrow.empty()) std::abort();
  }
  const std::u16string cp1252 = MultiByteToWideString(bytes, 1252);
  if (cp1252.size() != bytes.size()) std::abort();  // one character per byte
  return 0;
}
