#include "tests/tools/SampleDocumentSnapshot.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qx::test {

namespace {
constexpr char kFace[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
}  // namespace

::testing::AssertionResult StartClientSnapshot(rml::RmlSnapshot& snapshot, int width, int height, float minimum) {
  std::ifstream in(kFace, std::ios::binary);
  const std::vector<uint8_t> face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (face.empty()) return ::testing::AssertionFailure() << "fonts-liberation2 is not installed";
  if (!snapshot.Initialise(width, height, face))
    return ::testing::AssertionFailure() << "no " << width << " x " << height << " snapshot";
  snapshot.Fonts().SetSizeRule(
      [minimum](const std::string&, float size) { return size > 0 && size < minimum ? minimum : size; });
  return ::testing::AssertionSuccess();
}

}  // namespace qx::test
