// The guild emblems every client downloads, in a temporary game folder: the
// information asked on the first draw, the parts asked in windows of four,
// the hash check, the cache file written and read back without requests, a
// damaged cache file fetched again, the refused sizes and part counts, a
// stalled download, and the images the decoder refuses before decoding.
#include "game/emblem/GuildEmblemCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/emblem/GuildEmblemImage.h"
#include "game/emblem/GuildEmblemUpload.h"
#include "game/emblem/GuildEmblemWiring.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/GuildEmblemAnswerRoutes.h"
#include "graphics/StbImage.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tools/writers/WrappedImageWriter.h"
#include "world/session/GuildCache.h"

namespace qx::game {
namespace guild_emblem_download_test {

using network::testing::Bytes;
using network::testing::RemoveRequestFilter;

// Drawing goes by the row in the guild cache table, while requests and answers carry the guild's
// key. Two different numbers show up any mix-up between them.
constexpr int kIndex = 5;
constexpr int32_t kGuild = 77;

// Ids start at 100, so 0 stays free to mean no texture. The counter is not reset between tests,
// which is why they compare with the entry's texture and not with a fixed id.
uint32_t g_nextTexture = 100;
int g_destroyed = 0;
uint32_t FakeCreate(int, int, const uint8_t*) { return g_nextTexture++; }
// Writes 0 through the reference, so an entry whose texture is destroyed can be checked for a
// cleared id as well as for the count.
void FakeDestroy(uint32_t& texture) {
  ++g_destroyed;
  texture = 0;
}

// Writes the low bytes first and cuts the value to the given width: 192 in two bytes becomes C0
// 00.
void PutLe(Bytes& b, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The information answer is 19 bytes: the header and codes in 0 to 4, the guild at 5, the hash at
// 9, the size at 13 and the part count at 17. The fields have their low byte first, while the
// frame length in bytes 1 and 2 has its high byte first.
Bytes InfoPacket(int32_t guild, uint32_t hash, int32_t size, uint16_t parts) {
  Bytes b{0xC2, 0, 19, 0xF3, 0xFC};
  PutLe(b, static_cast<uint32_t>(guild), 4);
  PutLe(b, hash, 4);
  PutLe(b, static_cast<uint32_t>(size), 4);
  PutLe(b, parts, 2);
  return b;
}

// Builds one part: guild at 5, hash at 9, index at 13, length at 15, image bytes from 17. The
// index must be below PartsOf(image), or the subtraction for the length wraps. The frame length is
// left 0 and has to be filled in before the packet goes through the dispatcher.
Bytes PartPacket(int32_t guild, uint32_t hash, uint16_t index, const std::vector<uint8_t>& image) {
  const size_t offset = static_cast<size_t>(index) * kEmblemDownloadPartBytes;
  // Only the last part is shorter than a full one: for 5000 bytes, part 0 has 4096 and part 1 has
  // 904.
  const size_t length = std::min<size_t>(kEmblemDownloadPartBytes, image.size() - offset);
  Bytes b{0xC2, 0, 0, 0xF3, 0xFB};
  PutLe(b, static_cast<uint32_t>(guild), 4);
  PutLe(b, hash, 4);
  PutLe(b, index, 2);
  PutLe(b, static_cast<uint32_t>(length), 2);
  b.insert(b.end(), image.begin() + static_cast<long>(offset), image.begin() + static_cast<long>(offset + length));
  return b;
}

// A noisy picture, so its PNG spans several parts.
std::vector<uint8_t> NoisyPng(int side) {
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side) * 4);
  // The seed is fixed, so each run makes the same picture and the tests can rely on its part
  // count. Noise hardly compresses: a side of 100 is 40000 raw bytes and stays at ten parts.
  uint32_t seed = 12345;
  for (uint8_t& p : pixels) {
    seed = seed * 1103515245u + 12345u;
    // Takes higher bits of the generator, because the lowest bits of such a sequence repeat after
    // a few steps and would compress well.
    p = static_cast<uint8_t>(seed >> 16);
  }
  return test::EncodePng(side, side, 4, pixels);
}

// Rounds up: 4096 bytes are one part, 4097 are two, and no bytes are none.
uint16_t PartsOf(const std::vector<uint8_t>& image) {
  return static_cast<uint16_t>((image.size() + kEmblemDownloadPartBytes - 1) / kEmblemDownloadPartBytes);
}

// Texture stands for a draw and Receive for the server's answer; these two and the fixture's
// hand-moved clock drive each download. Textures are fakes, so no graphics context is needed.
class GuildEmblemDownloadTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // The table is shared by the whole process, so the row is saved here and put back in TearDown.
    kept_ = world::GuildCacheTable()[kIndex];
    world::GuildCacheTable()[kIndex] = world::GuildMarkRecord{};
    world::GuildCacheTable()[kIndex].key = kGuild;
    // The fakes are set before the cache is cleared, so an entry left from before is destroyed
    // through FakeDestroy. That can raise the counter, hence the second reset after the clearing.
    SetEmblemTextureMaker({FakeCreate, FakeDestroy});
    g_destroyed = 0;
    ClearGuildEmblemCache();
    g_destroyed = 0;
  }
  void TearDown() override {
    // Clears while the fakes are still set, so that the made-up texture ids go back to FakeDestroy
    // and to nothing else.
    ClearGuildEmblemCache();
    SetEmblemTextureMaker({});
    world::GuildCacheTable()[kIndex] = kept_;
    SentRequestTest::TearDown();
  }
  // The part field of each emblem request sent since the last call (−1: the information).
  std::vector<int> Requested() {
    std::vector<int> parts;
    // Reads each request as F3, the sub-code, the guild from byte 2 and the part in bytes 10 and
    // 11, and checks size, sub-code and guild on the way. Taking the frames empties the record, so
    // tests also call this just to drop what was sent.
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = RemoveRequestFilter(frame.body, 4);
      EXPECT_EQ(body.size(), 12u);
      EXPECT_EQ(body[1], network::kSubGuildEmblemRequest);
      EXPECT_EQ(body[2] | (body[3] << 8), kGuild);
      // The cast to a signed 16-bit value turns FFFF into -1, the mark of an information request;
      // parts 0 and up stay as they are.
      parts.push_back(static_cast<int16_t>(body[10] | (body[11] << 8)));
    }
    return parts;
  }
  // at() throws when the guild has no entry, so a test may call this only after a draw or an
  // answer has made one.
  const EmblemEntry& Entry() { return GuildEmblemEntries().at(kGuild); }
  bool Texture(uint32_t& texture) { return GuildEmblemTextureOfIndex(kIndex, texture); }
  // Byte 4 is the sub-code. The receivers are called directly, past the dispatcher, which is why
  // packets with a frame length of 0 can be used here.
  void Receive(const Bytes& packet) {
    if (packet[4] == 0xFC)
      ReceiveGuildEmblemInfo(packet.data(), static_cast<int>(packet.size()));
    else
      ReceiveGuildEmblemPart(packet.data(), static_cast<int>(packet.size()));
  }
  // The first draw, its information request and the answer for the image.
  void Announce(const std::vector<uint8_t>& image) {
    // The first draw has nothing to show and sends the information request. The answer then either
    // starts the download, leaving the request for part 0 to be read by the caller, or finds the
    // image in the cache file and is ready at once.
    uint32_t texture = 0;
    EXPECT_FALSE(Texture(texture));
    EXPECT_EQ(Requested(), (std::vector<int>{-1}));
    Receive(InfoPacket(kGuild, HashEmblemData(image.data(), image.size()), static_cast<int32_t>(image.size()),
                       PartsOf(image)));
  }
  void Advance(uint32_t ms) { clock_.nowMs += ms; }

  world::GuildMarkRecord kept_;
};

TEST_F(GuildEmblemDownloadTest, PartsAreAskedInWindowsOfFourThenTheEmblemIsCachedAndReadBackWithoutRequests) {
  const std::vector<uint8_t> image = NoisyPng(100);
  const uint16_t parts = PartsOf(image);
  ASSERT_EQ(parts, 10) << "the fixture is ten parts, the case of the windows 0, 4 and 8";
  Announce(image);
  EXPECT_EQ(Entry().state, kEmblemDownloading);
  EXPECT_EQ(Requested(), (std::vector<int>{0}));
  std::vector<int> asked;
  for (uint16_t i = 0; i < parts; ++i) {
    Receive(PartPacket(kGuild, Entry().hash, i, image));
    // Packs two numbers into one: the part asked for times 100, plus the part whose arrival caused
    // it. So 403 means that part 3 asked for part 4. The loop records nothing for the other
    // arrivals, the last one included.
    for (int part : Requested()) asked.push_back(part * 100 + i);
  }
  EXPECT_EQ(asked, (std::vector<int>{4 * 100 + 3, 8 * 100 + 7})) << "parts 3 and 7 ask for 4 and 8";
  EXPECT_EQ(Entry().state, kEmblemReady);
  // The download buffer is given up once the texture exists; the image stays in the cache file.
  EXPECT_TRUE(Entry().data.empty());
  uint32_t texture = 0;
  ASSERT_TRUE(Texture(texture));
  EXPECT_EQ(texture, Entry().texture);
  const std::filesystem::path cached = GetEmblemCachePath(kGuild, Entry().hash);
  char name[32];
  // The name holds the guild and the hash as eight hex digits, so a new emblem of the same guild
  // gets a file of its own and an old file is not taken for it.
  std::snprintf(name, sizeof(name), "77_%08X.img", Entry().hash);
  EXPECT_EQ(cached.filename().string(), name);
  EXPECT_EQ(folder_.ReadFile(cached.string()), image) << "the file holds the image as downloaded";

  // A new session reads the file and asks for no part.
  ClearGuildEmblemCache();
  EXPECT_EQ(g_destroyed, 1);
  // The entries are gone, so the draw asks for the information again; its hash then leads to the
  // file, and the state is ready without a single part.
  Announce(image);
  EXPECT_EQ(Entry().state, kEmblemReady);
  EXPECT_TRUE(Requested().empty());
  EXPECT_EQ(LogCount("[EMBLEM] emblem of guild 77 read from the cache"), 1) << Log();
}

TEST_F(GuildEmblemDownloadTest, ADamagedCacheFileIsFetchedAgainAndAHashMismatchWritesNothing) {
  const std::vector<uint8_t> image = NoisyPng(40);
  const uint32_t hash = HashEmblemData(image.data(), image.size());
  std::vector<uint8_t> damaged = image;
  // Flips bits of one byte and keeps the size, so the hash is the only thing that can tell this
  // file from the good one.
  damaged[damaged.size() / 2] ^= 0x55;
  folder_.WriteFile(GetEmblemCachePath(kGuild, hash).string(), damaged);
  Announce(image);
  EXPECT_EQ(Entry().state, kEmblemDownloading) << "the damaged file is not taken";
  EXPECT_EQ(Requested(), (std::vector<int>{0}));

  // The server sends the damaged bytes under the right hash: dropped, nothing written.
  for (uint16_t i = 0; i < PartsOf(image); ++i) Receive(PartPacket(kGuild, hash, i, damaged));
  // Each part passes by itself, since it names the expected hash. The mismatch shows only when the
  // last part completes the image and the whole is hashed.
  EXPECT_EQ(Entry().state, kEmblemNone);
  EXPECT_EQ(folder_.ReadFile(GetEmblemCachePath(kGuild, hash).string()), damaged) << "the file is not written";
  EXPECT_EQ(LogCount("does not match its hash"), 1) << Log();
  uint32_t texture = 0;
  EXPECT_FALSE(Texture(texture));
  // Asked again after two minutes.
  Requested();
  Advance(kEmblemRetryMs + 1);
  // Two draws give one request in total: drawing in each frame must not ask in each frame.
  EXPECT_FALSE(Texture(texture));
  EXPECT_FALSE(Texture(texture));
  EXPECT_EQ(Requested(), (std::vector<int>{-1}));
}

TEST_F(GuildEmblemDownloadTest, ACacheWriteThatFailsKeepsTheOldFileAndSaysSo) {
  const std::vector<uint8_t> image = NoisyPng(40);
  const uint32_t hash = HashEmblemData(image.data(), image.size());
  const std::string path = GetEmblemCachePath(kGuild, hash).string();
  // These 16 bytes do not match the hash in the file's name, so the download starts, and they are
  // easy to recognise afterwards if the failed write left them alone.
  const std::vector<uint8_t> old(16, 0xAB);  // a damaged file, fetched again
  folder_.WriteFile(path, old);
  Announce(image);
  ASSERT_EQ(Entry().state, kEmblemDownloading);
  // Stops one part short, because the cache file is written when the last part arrives and that
  // has to happen under the limit.
  for (uint16_t i = 0; i + 1 < PartsOf(image); ++i) Receive(PartPacket(kGuild, hash, i, image));
  // The disk fills before the last part: a file stops at a few hundred bytes,
  // the log (already past them) takes its line all the same, the emblem still shows.
  const size_t limit = image.size() / 4;
  // The log is a file as well and falls under the same limit. The 200 bytes leave room for the
  // line that reports the failed write.
  ASSERT_LT(Log().size() + 200, limit) << "the log must stay below the limit";
  {
    // The limit ends with this block, before the checks below read the files.
    const test::ScopedFileSizeLimit full(limit);
    ASSERT_TRUE(full.Active());
    Receive(PartPacket(kGuild, hash, static_cast<uint16_t>(PartsOf(image) - 1), image));
  }
  EXPECT_EQ(Entry().state, kEmblemReady);
  EXPECT_EQ(folder_.ReadFile(path), old) << "no part of a file takes the old one's place";
  size_t files = 0;
  // Walks the whole cache folder, since a temporary file left by the broken write would have
  // another name and show up as a second entry.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf(std::filesystem::path(path).parent_path().string()))) {
    EXPECT_EQ(entry.path().filename(), std::filesystem::path(path).filename()) << "nothing half written is left";
    ++files;
  }
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(LogCount("[EMBLEM] emblem cache"), 1) << Log();
  EXPECT_NE(Log().find("not written"), std::string::npos) << Log();
}

TEST_F(GuildEmblemDownloadTest, OversizedAndMiscountedInformationIsRefusedWithoutARequest) {
  struct Case {
    const char* name;
    int32_t size;
    uint16_t parts;
  };
  // A part holds 4096 bytes. 786433 bytes do need 193 parts, so that case fails on the size alone;
  // 8192 needs 2 and 8193 needs 3, so those fail on the count. In the last case, rounding the size
  // up in a signed int would overflow.
  const Case cases[] = {
      {"one byte over the limit", 786433, 193},
      {"no bytes", 0, 0},
      {"a negative size", -4096, 1},
      {"more parts than the size needs", 8192, 3},
      {"fewer parts than the size needs", 8193, 2},
      {"no parts for a size", 100, 0},
      {"the largest size an int holds", 0x7FFFFFFF, 0xFFFF},
  };
  for (const Case& c : cases) {
    // The hash must not be 0 here, because hash 0 with no size is the order to remove an emblem
    // and would not test the refusal.
    Receive(InfoPacket(kGuild, 0x1234, c.size, c.parts));
    EXPECT_EQ(Entry().state, kEmblemNone) << c.name;
    EXPECT_TRUE(Entry().data.empty()) << c.name << ": nothing allocated";
    EXPECT_TRUE(Requested().empty()) << c.name;
  }
  // 192 parts of 4096 bytes are exactly 786432.
  Receive(InfoPacket(kGuild, 0x1234, 786432, 192));
  EXPECT_EQ(Entry().state, kEmblemDownloading) << "the limit itself is taken";
  // One byte short of the 19 needed. It names guild 78, used nowhere else, so the missing entry
  // proves that nothing was read from it.
  const uint8_t shortInfo[18] = {0xC2, 0, 18, 0xF3, 0xFC, 78};
  ReceiveGuildEmblemInfo(shortInfo, 18);
  EXPECT_EQ(GuildEmblemEntries().count(78), 0u) << "a short answer is ignored";
}

TEST_F(GuildEmblemDownloadTest, PartsOutsideTheDownloadAreDropped) {
  const std::vector<uint8_t> image = NoisyPng(40);
  Announce(image);
  Requested();
  const uint32_t hash = Entry().hash;
  Bytes wrongHash = PartPacket(kGuild, hash + 1, 0, image);
  Bytes pastCount = PartPacket(kGuild, hash, 0, image);
  // Byte 13 is the low byte of the index; set to the part count, it names the part just after the
  // last one.
  pastCount[13] = static_cast<uint8_t>(PartsOf(image));
  Bytes cut = PartPacket(kGuild, hash, 0, image);
  // The packet now holds one byte less than its length field claims.
  cut.resize(cut.size() - 1);
  Bytes zeroLength = PartPacket(kGuild, hash, 0, image);
  zeroLength[15] = zeroLength[16] = 0;
  Bytes tooLong = PartPacket(kGuild, hash, 0, image);
  tooLong[15] = 0x01, tooLong[16] = 0x10;  // 4097
  // The last part claiming a full 4096 bytes would run past the image.
  Bytes overEnd = PartPacket(kGuild, hash, static_cast<uint16_t>(PartsOf(image) - 1), image);
  // The packet is made long enough for the claimed 4096 bytes, so the packet check passes and only
  // the end of the image can refuse it.
  overEnd[15] = 0x00, overEnd[16] = 0x10;
  overEnd.resize(17 + 4096, 0);
  for (const Bytes& packet : {wrongHash, pastCount, cut, zeroLength, tooLong, overEnd}) Receive(packet);
  EXPECT_EQ(Entry().receivedCount, 0);
  Receive(PartPacket(kGuild, hash, 0, image));
  Receive(PartPacket(kGuild, hash, 0, image));
  EXPECT_EQ(Entry().receivedCount, 1) << "a part counts once";
}

TEST_F(GuildEmblemDownloadTest, HashZeroRemovesAShownEmblemAndTheSameHashDoesNotRestartADownload) {
  const std::vector<uint8_t> image = NoisyPng(40);
  Announce(image);
  for (uint16_t i = 0; i < PartsOf(image); ++i) Receive(PartPacket(kGuild, Entry().hash, i, image));
  ASSERT_EQ(Entry().state, kEmblemReady);
  Requested();
  // The same information again changes nothing.
  Receive(InfoPacket(kGuild, Entry().hash, static_cast<int32_t>(image.size()), PartsOf(image)));
  EXPECT_EQ(Entry().state, kEmblemReady);
  EXPECT_TRUE(Requested().empty());
  // Hash 0 with size and count 0 removes the emblem, while the same empty size under another hash
  // is refused.
  Receive(InfoPacket(kGuild, 0, 0, 0));
  EXPECT_EQ(Entry().state, kEmblemNone);
  EXPECT_EQ(Entry().texture, 0u);
  EXPECT_EQ(g_destroyed, 1);
  uint32_t texture = 0;
  EXPECT_FALSE(Texture(texture));

  // A new emblem: during its download the same information again does not restart it.
  const std::vector<uint8_t> other = NoisyPng(41);
  const uint32_t otherHash = HashEmblemData(other.data(), other.size());
  Receive(InfoPacket(kGuild, otherHash, static_cast<int32_t>(other.size()), PartsOf(other)));
  // One part is taken first: a restart would show as a received count of 0 and a new request for
  // part 0.
  Receive(PartPacket(kGuild, otherHash, 0, other));
  Requested();
  Receive(InfoPacket(kGuild, otherHash, static_cast<int32_t>(other.size()), PartsOf(other)));
  EXPECT_EQ(Entry().receivedCount, 1);
  EXPECT_TRUE(Requested().empty());
}

TEST_F(GuildEmblemDownloadTest, AStalledDownloadIsAskedAgainOnceThenFailsAndIsRetriedAfterTwoMinutes) {
  const std::vector<uint8_t> image = NoisyPng(40);
  Announce(image);
  Requested();
  uint32_t texture = 0;
  // The limit is strict: at exactly the wait nothing happens, one millisecond later the download
  // counts as stalled. The clock is looked at during a draw, so each Advance is followed by a
  // Texture call.
  Advance(kEmblemAnswerWaitMs);
  EXPECT_FALSE(Texture(texture));
  EXPECT_TRUE(Requested().empty()) << "8 s exactly is no stall yet";
  Advance(1);
  EXPECT_FALSE(Texture(texture));
  EXPECT_EQ(Requested(), (std::vector<int>{0})) << "the window is asked again";
  // The window has already been asked again once, so this second silent wait gives up, frees the
  // buffer and asks nothing until the longer retry time has passed.
  Advance(kEmblemAnswerWaitMs + 1);
  EXPECT_FALSE(Texture(texture));
  EXPECT_EQ(Entry().state, kEmblemNone) << "a second stall fails the download";
  EXPECT_TRUE(Entry().data.empty());
  EXPECT_TRUE(Requested().empty());
  Advance(kEmblemRetryMs + 1);
  Texture(texture);
  Texture(texture);
  EXPECT_EQ(Requested(), (std::vector<int>{-1}));
  // Unanswered information is asked again after 8 s.
  Advance(kEmblemAnswerWaitMs + 1);
  Texture(texture);
  Texture(texture);
  EXPECT_EQ(Requested(), (std::vector<int>{-1}));
}

// Index 1999 is the first one refused, and a negative index must not reach the table either. Key 0
// in a valid row means no guild, for the texture lookup and for binding alike.
TEST_F(GuildEmblemDownloadTest, NoGuildAndIndicesFrom1999NeverDrawOrAsk) {
  uint32_t texture = 0;
  EXPECT_FALSE(GuildEmblemTextureOfIndex(1999, texture));
  EXPECT_FALSE(GuildEmblemTextureOfIndex(2500, texture));
  EXPECT_FALSE(GuildEmblemTextureOfIndex(-1, texture));
  world::GuildCacheTable()[kIndex].key = 0;
  EXPECT_FALSE(Texture(texture));
  EXPECT_FALSE(BindGuildEmblem(kIndex));
  EXPECT_TRUE(Requested().empty());
}

TEST_F(GuildEmblemDownloadTest, AnImageLargerThanTheEmblemIsRefusedBeforeDecoding) {
  // 1024 x 1024 of one colour compresses to a few kilobytes.
  const std::vector<uint8_t> big = test::EncodePng(1024, 1024, 4, std::vector<uint8_t>(1024u * 1024u * 4u, 200));
  // Makes sure the encoded size is within the limit, so that the refusal below can come only from
  // the width and height.
  ASSERT_LE(big.size(), kEmblemMaxEncodedBytes);
  EmblemEntry entry;
  // Clears the recorded maximum, so that earlier decodes do not count. The pixels would need 4
  // MiB; staying under 1 MiB shows that the size was judged before decoding.
  client::graphics::ResetLargestDecodeAllocation();
  EXPECT_FALSE(CreateEmblemTexture(entry, big));
  EXPECT_LT(client::graphics::LargestDecodeAllocation(), 1024u * 1024u) << "no pixels were allocated";
  EXPECT_EQ(entry.texture, 0u);
  EXPECT_EQ(LogCount("[EMBLEM] emblem image refused (larger than 512 x 512)"), 1) << Log();
  EXPECT_FALSE(CreateEmblemTexture(entry, {1, 2, 3}));
  // The same entry still takes a good image after two refusals.
  EXPECT_TRUE(CreateEmblemTexture(entry, NoisyPng(8)));
}

TEST_F(GuildEmblemDownloadTest, TheDispatcherHandsTheThreeAnswersToTheEmblemCodeAndTheJoinResultClearsIt) {
  RegisterGuildEmblems();
  // The router itself, not the fixture's recorder.
  network::SetGamePacketHandler(nullptr);
  const std::vector<uint8_t> image = NoisyPng(8);
  const uint32_t hash = HashEmblemData(image.data(), image.size());
  Bytes info = InfoPacket(kGuild, hash, static_cast<int32_t>(image.size()), PartsOf(image));
  EXPECT_EQ(network::DispatchGamePacket(0xF3, info.data(), static_cast<int>(info.size()), false), 1);
  EXPECT_EQ(Entry().state, kEmblemDownloading);
  EXPECT_EQ(Requested(), (std::vector<int>{0}));
  Bytes part = PartPacket(kGuild, hash, 0, image);
  // The dispatcher gets a whole frame, so the length is filled in now, high byte first. An 8 x 8
  // picture fits in one part, which makes the emblem ready at once.
  part[1] = static_cast<uint8_t>(part.size() >> 8), part[2] = static_cast<uint8_t>(part.size());
  EXPECT_EQ(network::DispatchGamePacket(0xF3, part.data(), static_cast<int>(part.size()), false), 1);
  EXPECT_EQ(Entry().state, kEmblemReady);
  // An upload has to be under way for the result to end one; code 0 then brings the success
  // message.
  StartEmblemUploadOfBytes(std::vector<uint8_t>(10, 1));
  const Bytes result{0xC2, 0, 6, 0xF3, 0xF9, 0};
  EXPECT_EQ(network::DispatchGamePacket(0xF3, result.data(), static_cast<int>(result.size()), false), 1);
  EXPECT_EQ(LogCount("Emblema da guild atualizado com sucesso."), 1) << Log();
  // Starts a second upload so that the clearing on join has one to forget, besides the downloaded
  // entries.
  StartEmblemUploadOfBytes(std::vector<uint8_t>(10, 1));
  network::ClearGuildEmblemsOnJoin();
  EXPECT_TRUE(GuildEmblemEntries().empty());
  EXPECT_EQ(GetEmblemUploadState().nextPart, -1) << "the upload is forgotten too";
  // The handlers are global and would stay connected for later tests.
  network::SetGuildEmblemAnswerHandlers({});
}

}  // namespace guild_emblem_download_test
}  // namespace qx::game
