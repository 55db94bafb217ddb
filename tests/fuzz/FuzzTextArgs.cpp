// The filler of numbered texts from an arbitrary text and a fixed set of
// numbers and texts: it never reads past its arguments, a text without '%'
// comes back as it is, and the result grows by no more than the arguments
// and the one-digit paddings the conversions allow.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "text/TextArgFormat.h"

QX_FUZZ_TARGET(FuzzTextArgs)(const uint8_t* data, size_t size) {
  const std::string format(reinterpret_cast<const char*>(data), size);
  const std::string text = "Lorencia";
  const std::string out = qx::text::FormatTextArgs(format, {-2147483647 - 1, text, 7, static_cast<int64_t>(9223372036854775807LL), text});
  const size_t arguments = 11 + text.size() + 1 + 19 + text.size();
  if (out.size() > format.size() + arguments + 9 * 5) {
    std::fprintf(stderr, "FuzzTextArgs: the text grew past its arguments\n");
    std::abort();
  }
  if (format.find('%') == std::string::npos && out != format) {
    std::fprintf(stderr, "FuzzTextArgs: a text without conversions changed\n");
    std::abort();
  }
  return 0;
}
