// The loading screen's step profile: any text is either kept whole, with the
// total the sum of its step times, or refused leaving the profile untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scenes/LoadingScreen.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzLoadingProfile)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  qx::scenes::LoadingProfile profile;
  profile.total = 12345;
  if (qx::scenes::ParseLoadingProfile(text, 12, profile)) {
    uint32_t sum = 0;
    for (int i = 0; i < 12; ++i) sum += profile.ms[i];
    for (int i = 12; i < qx::scenes::kLoadingMaxSteps; ++i)
      if (profile.ms[i] != 0 || profile.notifications[i] != 0) std::abort();
    if (sum != profile.total) std::abort();
  } else if (profile.total != 12345) {
    std::abort();
  }
  return 0;
}
