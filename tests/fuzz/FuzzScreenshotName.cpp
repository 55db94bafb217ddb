// Custom screenshot name formats from arbitrary bytes (they come from the
// connection record): the check accepts only formats the formatter can fill,
// an accepted format gives a plain name with no separator, and a refused one
// falls back to the default path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "graphics/ScreenshotNames.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzScreenshotName)(const uint8_t* data, size_t size) {
  using namespace qx::client::graphics;
  const std::string format(reinterpret_cast<const char*>(data), size);
  const std::string path = BuildScreenshotPath(format.c_str());
  if (!IsAcceptedScreenshotFormat(format.c_str())) {
    static const std::string fallback = BuildScreenshotPath(nullptr);
    if (path != fallback) std::abort();
    return 0;
  }
  const ScreenshotTime time{12, 31, 23, 59};
  for (int counter : {0, 9999, -1, 2147483647}) {
    const std::string name = FormatScreenshotName(format.c_str(), time, counter);
    if (name.find_first_of("/\\:") != std::string::npos) std::abort();
    if (name.find("..") != std::string::npos) std::abort();
  }
  return 0;
}
