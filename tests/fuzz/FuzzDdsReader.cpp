// DDS files from arbitrary bytes, taken as they are and behind a header built
// from the first bytes (so most inputs get past the magic and the header
// checks): the reader must never read past the input, and every texture it
// accepts must describe levels that lie inside its data and halve in size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "graphics/DdsReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/DdsWriter.h"

namespace {

using qx::client::graphics::DdsBlockBytes;
using qx::client::graphics::DdsResult;
using qx::client::graphics::DdsTexture;
using qx::client::graphics::ReadDds;

using qx::fuzz::ByteAt;
using qx::fuzz::Fail;

void CheckDdsFile(const std::vector<uint8_t>& file) {
  DdsTexture texture;
  const DdsResult result = ReadDds(file, texture);
  if (result != DdsResult::kOk) {
    if (!texture.Empty() || !texture.data.empty()) Fail("a refused file left a texture behind");
    return;
  }
  if (texture.Empty()) Fail("an accepted file has no level");
  if (texture.data.size() > file.size()) Fail("more level bytes than the file holds");
  size_t expectedOffset = 0;
  for (size_t i = 0; i < texture.levels.size(); ++i) {
    const auto& level = texture.levels[i];
    if (level.width == 0 || level.height == 0) Fail("a level of size zero");
    if (level.offset != expectedOffset) Fail("levels are not stored one after the other");
    const size_t blocks = std::max<size_t>(1, (level.width + 3) / 4) * std::max<size_t>(1, (level.height + 3) / 4);
    if (level.size != blocks * DdsBlockBytes(texture.format)) Fail("a level size does not match its blocks");
    if (level.offset + level.size > texture.data.size()) Fail("a level lies outside the data");
    if (i > 0) {
      const auto& previous = texture.levels[i - 1];
      if (level.width != std::max<uint32_t>(1, previous.width / 2)) Fail("level width does not halve");
      if (level.height != std::max<uint32_t>(1, previous.height / 2)) Fail("level height does not halve");
    }
    expectedOffset += level.size;
  }
  if (expectedOffset != texture.data.size()) Fail("data holds bytes of no level");
}

const char* const kFourCCs[] = {"DXT1", "DXT3", "DXT5", "ATI1", "ATI2", "BC4S", "BC5U", "DX10", "DXT9", ""};
const uint32_t kDxgiFormats[] = {71, 72, 74, 77, 80, 83, 95, 96, 98, 99, 0, 28, 97};

}  // namespace

QX_FUZZ_TARGET(FuzzDdsReader)(const uint8_t* data, size_t size) {
  if (data == nullptr) size = 0;
  CheckDdsFile(std::vector<uint8_t>(data, data + size));

  qx::test::DdsSpec spec;
  spec.fourCC = kFourCCs[ByteAt(data, size, 0) % std::size(kFourCCs)];
  spec.dxgiFormat = kDxgiFormats[ByteAt(data, size, 1) % std::size(kDxgiFormats)];
  // Mostly sizes whose levels fit in a short input; now and then a large one.
  spec.width = 1u + ByteAt(data, size, 2) % 16u;
  spec.height = 1u + ByteAt(data, size, 3) % 16u;
  if ((ByteAt(data, size, 4) & 0x80) != 0) spec.width <<= 12;
  spec.mipCount = ByteAt(data, size, 4) % 6u;
  spec.mipCountFlag = (ByteAt(data, size, 5) & 1) != 0;
  spec.caps2 = (ByteAt(data, size, 5) & 2) != 0 ? 0x200u : 0u;
  spec.dx10ArraySize = (ByteAt(data, size, 5) & 4) != 0 ? 2u : 1u;
  // Header only: the rest of the input is the level data.
  spec.levels.assign(std::max<uint32_t>(spec.mipCount, 1), {});
  std::vector<uint8_t> file = qx::test::WriteDds(spec);
  const size_t headerEnd = file.size();
  // Sometimes damage one header byte.
  if ((ByteAt(data, size, 5) & 8) != 0) file[ByteAt(data, size, 6) % headerEnd] = ByteAt(data, size, 7);
  if (size > 8) file.insert(file.end(), data + 8, data + size);
  CheckDdsFile(file);
  // And the same file cut anywhere, the header included.
  file.resize(ByteAt(data, size, 6) % (file.size() + 1));
  CheckDdsFile(file);
  return 0;
}
