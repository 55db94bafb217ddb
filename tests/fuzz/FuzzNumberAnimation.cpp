// Window texts reach the number animation from servers and data files: any
// bytes are rewritten without a crash, and the rewritten text stays bounded:
// every number token (at least one character, one apart) is shown in at most
// 18 characters, whatever numbers earlier texts registered.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "text/NumberAnimation.h"

QX_FUZZ_TARGET(FuzzNumberAnimation)(const uint8_t* data, size_t size) {
  static const int window = 0;
  std::string text(reinterpret_cast<const char*>(data), data != nullptr ? size : 0);
  text = text.substr(0, text.find('\0'));
  qx::text::SetCurrentDrawWindow(&window);
  // The input's first word counts as a freshly formatted number.
  qx::text::RegisterRecentNumber(text.substr(0, text.find(' ')).c_str());
  for (int pass = 0; pass < 3; ++pass) {
    const std::string shown = qx::text::ApplyNumberAnimation(text.c_str(), pass, 0, 100);
    if (shown.size() > text.size() + 18 * (text.size() / 2 + 1)) std::abort();
  }
  if (qx::text::GetNumberAnimationRegistry().size() > 100000) qx::text::ResetNumberAnimation();
  return 0;
}
