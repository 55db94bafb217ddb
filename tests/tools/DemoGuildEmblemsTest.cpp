// The demo server's guild emblem: no emblem until the master's upload, the
// upload kept and answered with its result and the new information, the
// parts served four at a time, and uploads that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoGuildEmblems.h"
#include "tools/demo/DemoSocial.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {
namespace {

using test::Bytes;

// The tests play the client: they cut an image into upload parts of 1400 bytes, announce it with a
// header of size, part count and hash, and then ask for it back in parts of 4096. PutLe and Le
// write and read the low-byte-first numbers of both directions. The emblem object keeps its state
// between calls, so the header must go before its parts, and a request shows what the earlier
// uploads left.
void PutLe(Bytes& b, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
uint32_t Le(const Bytes& b, size_t at, int width) {
  uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
  return value;
}
// 32-bit FNV-1a, with a result of 0 turned into 1 so that a real image never hashes to the 0 that
// stands for no emblem.
uint32_t Fnv(const Bytes& bytes) {
  uint32_t hash = 2166136261u;
  for (uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash == 0 ? 1 : hash;
}
// Part -1 asks for the information only; the cast sends it as FF FF.
Bytes Request(uint32_t guild, int16_t part) {
  Bytes b{0xF3, 0xFC};
  PutLe(b, guild, 4), PutLe(b, 0, 4), PutLe(b, static_cast<uint16_t>(part), 2);
  return b;
}
Bytes Header(uint32_t size, uint16_t parts, uint32_t hash) {
  Bytes b{0xF3, 0xFA};
  PutLe(b, size, 4), PutLe(b, parts, 2), PutLe(b, hash, 4);
  return b;
}
// The last part is shorter: of 20490 bytes, part 14 starts at 19600 and holds 890. The index must
// lie within the image, or the unsigned subtraction wraps.
Bytes Part(const Bytes& image, uint16_t index) {
  const size_t offset = index * 1400u, length = std::min<size_t>(1400, image.size() - offset);
  Bytes b{0xF3, 0xFB};
  PutLe(b, index, 2), PutLe(b, static_cast<uint32_t>(length), 2);
  b.insert(b.end(), image.begin() + static_cast<long>(offset), image.begin() + static_cast<long>(offset + length));
  return b;
}

class DemoGuildEmblemsTest : public ::testing::Test {
 protected:
  std::string log_;
  DemoGuildEmblems emblems_{[this](const std::string& line) { log_ += line + "\n"; }};
};

TEST_F(DemoGuildEmblemsTest, AnUploadIsKeptAnnouncedAndServedInPartsOf4096FourAtATime) {
  std::vector<Bytes> answer = emblems_.Answer(Request(kDemoGuildNumber, -1));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0][4], 0xFC);
  EXPECT_EQ(Le(answer[0], 9, 4), 0u) << "no emblem before the upload";

  // 20490 bytes make five full served parts and a sixth of 10 bytes.
  Bytes image(4096 * 5 + 10);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  // Rounds up: (20490 + 1399) / 1400 gives 15 parts.
  const uint16_t parts = static_cast<uint16_t>((image.size() + 1399) / 1400);
  ASSERT_TRUE(DemoGuildEmblems::Takes(Header(1, 1, 1)));
  EXPECT_TRUE(emblems_.Answer(Header(static_cast<uint32_t>(image.size()), parts, Fnv(image))).empty());
  for (uint16_t i = 0; i + 1 < parts; ++i) EXPECT_TRUE(emblems_.Answer(Part(image, i)).empty());
  answer = emblems_.Answer(Part(image, static_cast<uint16_t>(parts - 1)));
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0], test::MakeC2Frame(0xF3, {0xF9, 0}));
  EXPECT_EQ(Le(answer[1], 9, 4), Fnv(image));
  EXPECT_EQ(Le(answer[1], 13, 4), image.size());
  EXPECT_EQ(Le(answer[1], 17, 2), 6u);
  EXPECT_NE(log_.find("emblem of Aurora stored: 20490 bytes"), std::string::npos) << log_;

  Bytes assembled;
  for (int16_t from : {0, 4}) {
    answer = emblems_.Answer(Request(kDemoGuildNumber, from));
    ASSERT_EQ(answer.size(), from == 0 ? 4u : 2u);
    for (const Bytes& frame : answer) {
      // The pattern repeats every 256 bytes, so full served parts look alike; this index check is
      // what proves their order.
      EXPECT_EQ(Le(frame, 13, 2), assembled.size() / 4096);
      assembled.insert(assembled.end(), frame.begin() + 17, frame.end());
    }
  }
  EXPECT_EQ(assembled, image);
  EXPECT_EQ(Le(emblems_.Answer(Request(9, -1))[0], 9, 4), 0u) << "other guilds have none";
}

TEST_F(DemoGuildEmblemsTest, AnOversizedOrMiscountedHeaderAndAMismatchedHashAreRefused) {
  // One byte over 768 KiB, with the 562 parts that size really needs, so the size alone is
  // refused.
  EXPECT_EQ(emblems_.Answer(Header(786433, 562, 5)), std::vector<Bytes>{test::MakeC2Frame(0xF3, {0xF9, 2})});
  // 2801 bytes need three parts, not two.
  EXPECT_EQ(emblems_.Answer(Header(2801, 2, 5)), std::vector<Bytes>{test::MakeC2Frame(0xF3, {0xF9, 2})});
  const Bytes image(100, 9);
  // The wrong hash can only show once the single part is in, so the refusal, code 4, answers the
  // part.
  emblems_.Answer(Header(100, 1, Fnv(image) + 1));
  EXPECT_EQ(emblems_.Answer(Part(image, 0)), std::vector<Bytes>{test::MakeC2Frame(0xF3, {0xF9, 4})});
  EXPECT_EQ(Le(emblems_.Answer(Request(kDemoGuildNumber, -1))[0], 9, 4), 0u);
}

}  // namespace
}  // namespace qx::demo
