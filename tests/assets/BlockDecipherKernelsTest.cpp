/*
 * Compares fast decryption of many blocks with the plain Decrypt call, cipher by cipher, then
 * reads large encrypted payloads back through the data file cipher. Expected bytes come from
 * Decrypt on the same keyed object, and both DecryptBlocks and the kernels called directly must
 * reproduce them. Much of the effort goes into buffer layouts, because output may overlap input
 * that is still to be read. Random data is seeded from the cipher index, so a failing case repeats
 * on the next run.
 */
#include "assets/BlockDecipherKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "assets/DataFileCipher.h"
#include "platform/Random.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::assets {
namespace {

// The position is the cipher index, which the tests rely on when they single out 0, 2 and 5. The
// names also become test name suffixes, so they are limited to letters, digits and underscores.
const char* const kKernelCipherNames[kCipherCount] = {"Tea", "ThreeWay", "Cast128", "Rc5",
                                                      "Rc6", "Mars",     "Idea",    "Gost"};

std::string KernelCipherName(const ::testing::TestParamInfo<int>& entry) { return kKernelCipherNames[entry.param]; }

// The generator is taken by reference and moves on, so successive calls give different bytes.
std::vector<uint8_t> KernelRandomBytes(client::RandomGenerator& random, size_t length) {
  std::vector<uint8_t> bytes(length);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random.Next());
  return bytes;
}

// Random keys, and the all-zero and all-ones keys (IDEA's zero subkeys).
std::vector<std::vector<uint8_t>> KernelTestKeys(client::RandomGenerator& random) {
  std::vector<std::vector<uint8_t>> keys = {std::vector<uint8_t>(kCipherKeyLength, 0),
                                            std::vector<uint8_t>(kCipherKeyLength, 0xFF)};
  // With the two fixed keys this makes 42 keys, and every block count below is run for each of
  // them.
  for (int i = 0; i < 40; ++i) keys.push_back(KernelRandomBytes(random, kCipherKeyLength));
  return keys;
}

// The parameter is the cipher index, passed to CreateCipher and used to look up the name.
class BlockDecipherKernelTest : public ::testing::TestWithParam<int> {};

// The many-blocks path against the library's one block at a time, over block
// counts below, at and past a kernel step, separate buffers, in place and
// output ahead of its input.
TEST_P(BlockDecipherKernelTest, GivesTheLibrarysBitsForEveryLayout) {
  const int index = GetParam();
  client::RandomGenerator random(1000u + static_cast<uint32_t>(index));
  const size_t block = static_cast<size_t>(CipherBlockSize(index));
  for (const std::vector<uint8_t>& key : KernelTestKeys(random)) {
    std::unique_ptr<AbstractCipher> cipher = CreateCipher(index);
    ASSERT_TRUE(cipher->SetKey(key.data(), kCipherKeyLength));
    // 49: a step of the widest kernel, one of the next and a block for the library.
    for (size_t blocks : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{33}, size_t{49}, size_t{257}}) {
      // Random bytes serve directly as cipher text, since a block cipher can decrypt any block;
      // nothing has to be encrypted first.
      std::vector<uint8_t> data = KernelRandomBytes(random, blocks * block);
      // Zero words through IDEA's multiplications.
      if (blocks > 16) std::fill(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(block), 0);
      std::vector<uint8_t> expected = data;
      // Decrypt runs in place on a copy and must return the byte count. `data` keeps the cipher
      // text for the layouts that follow.
      ASSERT_EQ(cipher->Decrypt(expected.data(), static_cast<int>(expected.size()), expected.data()),
                static_cast<int32_t>(expected.size()));
      const std::string where = std::string(kKernelCipherNames[index]) + " blocks " + std::to_string(blocks);

      // The filler makes a block that was left unwritten show up as a mismatch.
      std::vector<uint8_t> apart(data.size(), 0xA5);
      cipher->DecryptBlocks(data.data(), blocks, apart.data());
      EXPECT_EQ(apart, expected) << where << " apart";

      std::vector<uint8_t> inPlace = data;
      cipher->DecryptBlocks(inPlace.data(), blocks, inPlace.data());
      EXPECT_EQ(inPlace, expected) << where << " in place";

      // With 8-byte blocks and an offset of 3, block 0 is read from bytes 3 to 10 and written to
      // bytes 0 to 7, over part of its own input. A kernel must therefore load a whole step before
      // it stores any of it. The larger offsets move the overlap to later blocks.
      for (size_t ahead : {size_t{3}, size_t{8}, size_t{42}, size_t{300}}) {
        std::vector<uint8_t> shared(ahead + data.size(), 0x5A);
        std::copy(data.begin(), data.end(), shared.begin() + static_cast<std::ptrdiff_t>(ahead));
        cipher->DecryptBlocks(shared.data() + ahead, blocks, shared.data());
        // Compares the decrypted length and no more; the last `ahead` bytes of the buffer lie past
        // the output.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), shared.begin())) << where << " ahead " << ahead;
      }
    }
  }
}

// Where the CPU has AVX2 the kernels, not the library, do the whole steps.
TEST_P(BlockDecipherKernelTest, KernelTakesWholeStepsOnly) {
  const int index = GetParam();
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 on this CPU";
  DecipherKernelKeys keys;
  keys.cipher = index;
  keys.rounds = index == 0 ? 32 : 0;
  // The product wraps to 0xC6EF3720 in 32 bits, the sum from which TEA decryption counts down over
  // 32 cycles.
  keys.words[4] = 32u * 0x9E3779B9u;
  // Zero-filled tables are enough here, because the test looks at how many blocks are taken and
  // not at the bytes produced.
  std::vector<uint32_t> tables(4 * 256);
  if (index == 2) keys.rounds = 16;
  if (index == 2 || index == 5) keys.tables = tables.data();
  const int batch = DecipherKernelBatch(index);
  EXPECT_EQ(DecipherKernelAvailable(keys), batch > 0);
  std::vector<uint8_t> data(static_cast<size_t>(CipherBlockSize(index)) * 40);
  // A batch of 16 gives 40 / 16 * 16 = 32 blocks, leaving 8 for the caller. The condition also
  // keeps a batch of 0, meaning no kernel, out of the division.
  EXPECT_EQ(DecipherWithKernel(keys, data.data(), data.data(), 40), batch > 0 ? 40u / batch * batch : 0u);
  // Fifteen blocks must be left untouched, so a batch smaller than 16 would fail here.
  EXPECT_EQ(DecipherWithKernel(keys, data.data(), data.data(), 15), 0u);
  // Default keys select no kernel, so the count is 0 even for enough blocks.
  EXPECT_EQ(DecipherWithKernel(DecipherKernelKeys{}, data.data(), data.data(), 40), 0u);
  // CAST-128 and MARS read the library's S-boxes; without them there is no kernel.
  if (index == 2 || index == 5) {
    DecipherKernelKeys bare = keys;
    bare.tables = nullptr;
    EXPECT_FALSE(DecipherKernelAvailable(bare));
  }
}

// Each kernel width on its own against the library: only its whole steps are
// done and nothing past them is written, in every layout the payload reader
// uses. A fault in a width the dispatch hands only a few blocks (or none, on
// a CPU of the other width) still shows here.
TEST_P(BlockDecipherKernelTest, EveryWidthGivesTheLibrarysBitsForItsWholeSteps) {
  const int index = GetParam();
  client::RandomGenerator random(3000u + static_cast<uint32_t>(index));
  const size_t block = static_cast<size_t>(CipherBlockSize(index));
  // Counts the widths that were really compared, so that a CPU without any of them is reported as
  // skipped at the end and not as passed.
  int widthsRun = 0;
  for (DecipherKernelWidth width : kDecipherKernelWidths) {
    if (!DecipherKernelWidthAvailable(width)) continue;
    ++widthsRun;
    const size_t step = DecipherKernelStepBlocks(width);
    const std::string widthName = width == DecipherKernelWidth::kAvx512 ? "AVX-512" : "AVX2";
    for (const std::vector<uint8_t>& key : KernelTestKeys(random)) {
      std::unique_ptr<AbstractCipher> cipher = CreateCipher(index);
      ASSERT_TRUE(cipher->SetKey(key.data(), kCipherKeyLength));
      // One block short of a step must do nothing, one step must be done in full, and the last
      // count leaves half a step over: a step of 16 gives 56 blocks, of which 48 are done.
      for (size_t blocks : {step - 1, step, 3 * step + step / 2}) {
        std::vector<uint8_t> data = KernelRandomBytes(random, blocks * block);
        std::fill(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(block), 0);
        std::vector<uint8_t> expected = data;
        ASSERT_EQ(cipher->Decrypt(expected.data(), static_cast<int>(expected.size()), expected.data()),
                  static_cast<int32_t>(expected.size()));
        // Integer division drops the incomplete step, so `whole` is 0 for step - 1 blocks.
        const size_t whole = blocks / step * step;
        const size_t wholeBytes = whole * block;
        const std::string where =
            std::string(kKernelCipherNames[index]) + " " + widthName + " blocks " + std::to_string(blocks);

        std::vector<uint8_t> apart(data.size(), 0xA5);
        // The return value is the number of blocks done, from which a caller knows where the rest
        // begins.
        ASSERT_EQ(DecipherWithKernelWidth(width, cipher->KernelKeys(), data.data(), apart.data(), blocks), whole)
            << where;
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(wholeBytes),
                               apart.begin()))
            << where << " apart";
        // Bytes past the whole steps must still hold the filler. For step - 1 blocks that is the
        // entire buffer.
        EXPECT_TRUE(std::all_of(apart.begin() + static_cast<std::ptrdiff_t>(wholeBytes), apart.end(),
                                [](uint8_t b) { return b == 0xA5; }))
            << where << " wrote past its steps";

        std::vector<uint8_t> inPlace = data;
        DecipherWithKernelWidth(width, cipher->KernelKeys(), inPlace.data(), inPlace.data(), blocks);
        // The comparison stops at wholeBytes, because the blocks after it are still cipher text.
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(wholeBytes),
                               inPlace.begin()))
            << where << " in place";

        // The model reader's layout: output 8 bytes before its input.
        std::vector<uint8_t> shared(8 + data.size(), 0x5A);
        std::copy(data.begin(), data.end(), shared.begin() + 8);
        DecipherWithKernelWidth(width, cipher->KernelKeys(), shared.data() + 8, shared.data(), blocks);
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(wholeBytes),
                               shared.begin()))
            << where << " ahead 8";
      }
    }
  }
  if (widthsRun == 0) GTEST_SKIP() << "no kernel width runs on this CPU";
}

INSTANTIATE_TEST_SUITE_P(AllCiphers, BlockDecipherKernelTest, ::testing::Range(0, kCipherCount), KernelCipherName);

// Payloads large enough to be shared out on the lanes, with an uneven tail,
// read back in every layout of output and container.
struct KernelLargePayloadCase {
  const char* name;
  // Byte offset of the container in the test buffer.
  size_t containerAt;
  size_t outputAt;  // SIZE_MAX: a buffer of its own
};

// The largest size_t, which cannot be mistaken for a real offset into the buffer.
constexpr size_t kKernelOwnBuffer = static_cast<size_t>(-1);

class LargePayloadTest : public ::testing::TestWithParam<int> {
 protected:
  // The cipher object is shared and keeps its key between calls, so the key is set before each
  // test and does not depend on what ran earlier.
  void SetUp() override { GetDataFileCipher().SetFixedKey(test::TestModelCipherKey()); }
};

TEST_P(LargePayloadTest, EveryLayoutReadsThePayloadBack) {
  const int index = GetParam();
  // Behind writes at 50, 16 bytes further on than InPlace at 34, so its output runs over container
  // bytes that a front-to-back pass has not read yet.
  const KernelLargePayloadCase layouts[] = {
      {"ModelReaderEightBytesAhead", 8, 0}, {"InPlace", 0, 34},        {"Behind", 0, 50},
      {"FarAhead", 400, 0},                 {"OwnBuffer", 0, kKernelOwnBuffer},
  };
  client::RandomGenerator random(77u + static_cast<uint32_t>(index));
  // None of the lengths is a multiple of 8 or 16: 300007 leaves 7 bytes over and 1000003 leaves 3,
  // so the tail after the last full block is covered too.
  for (size_t length : {size_t{4097}, size_t{300007}, size_t{1000003}}) {
    const std::vector<uint8_t> payload = KernelRandomBytes(random, length);
    // The second cipher index is 7 - index, which pairs 2 with 5 and 3 with 4, so the two indices
    // in a container differ.
    const std::vector<uint8_t> container = test::MakeCipherContainer(payload, static_cast<uint8_t>(index),
                                                                     static_cast<uint8_t>(7 - index),
                                                                     test::TestPayloadKey());
    const int total = static_cast<int>(container.size());
    for (const KernelLargePayloadCase& layout : layouts) {
      const std::string where = std::string(kKernelCipherNames[index]) + " " + layout.name + " length " +
                                std::to_string(length);
      // Built anew for each layout, since decrypting may overwrite the container. The 64 spare
      // bytes leave room for the output that starts at 50.
      std::vector<uint8_t> buffer(layout.containerAt + container.size() + 64, 0xCC);
      std::copy(container.begin(), container.end(), buffer.begin() + static_cast<std::ptrdiff_t>(layout.containerAt));
      std::vector<uint8_t> own(layout.outputAt == kKernelOwnBuffer ? payload.size() : 0);
      uint8_t* output = layout.outputAt == kKernelOwnBuffer ? own.data() : buffer.data() + layout.outputAt;
      // DecryptModel returns the length of the container it was given, not that of the payload.
      ASSERT_EQ(GetDataFileCipher().DecryptModel(output, buffer.data() + layout.containerAt, total), total) << where;
      EXPECT_TRUE(std::equal(payload.begin(), payload.end(), output)) << where;
    }
    std::vector<uint8_t> file = container;
    // The file form works on the vector itself and must also cut it to the payload's length, as
    // the comparison covers the size.
    ASSERT_TRUE(GetDataFileCipher().DecryptFile(file));
    EXPECT_EQ(file, payload) << kKernelCipherNames[index] << " file form, length " << length;
  }
}

INSTANTIATE_TEST_SUITE_P(AllCiphers, LargePayloadTest, ::testing::Range(0, kCipherCount), KernelCipherName);

}  // namespace
}  // namespace qx::assets
