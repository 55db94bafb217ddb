/*
 * Checks the packet cipher, which turns each started group of 8 plain bytes into a block of 11:
 * nine bytes of packed values and two that carry length and check. The fixture loads one set of
 * test keys, and the tests compare the cipher with itself, with a separately written peer cipher
 * and, for whole buffers, with its own block functions. Check seed and length mask are set by a
 * free function, not on a cipher object, so SetUp sets them before any block is handled.
 */
#include "net/PacketCipher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using Bytes = std::vector<uint8_t>;

// The longest plain part of a C4 frame: 16384 - 3 header bytes hold 1489 blocks.
constexpr int kFullC4Plain = (16384 - 3) / 11 * 8;

class PacketCipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPacketCipherConstants(test::TestCipherCheckSeed(), test::TestCipherLengthMask());
    const test::PacketKeySet& keys = test::TestPacketKeys();
    // SetKeyWords takes 16 words in four groups of four: moduli, encrypt keys, decrypt keys, xor
    // keys. Decrypt key 1, for example, is word 9.
    std::array<uint32_t, 16> words{};
    for (int i = 0; i < 4; ++i) {
      words[i] = keys.moduli[i];
      words[4 + i] = keys.encrypt[i];
      words[8 + i] = keys.decrypt[i];
      words[12 + i] = keys.xorKeys[i];
    }
    cipher_.SetKeyWords(words);
  }

  // The standard fixes the output of mt19937 for a given seed, so a failing case comes back with
  // the same bytes on every run and platform.
  static Bytes RandomBytes(size_t count, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes bytes(count);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    return bytes;
  }

  PacketCipher cipher_;
};

// The cipher length is 11 bytes for each started block of 8: 184 plain bytes are 23 blocks and
// give 253, while one byte more starts a 24th and gives 264.
struct RoundTripCase {
  const char* name;
  int length;
  int cipherLength;
};

class PacketCipherRoundTripTest : public PacketCipherTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PacketCipherRoundTripTest, DeciphersToThePlainBytesAndTheirLength) {
  const RoundTripCase& c = GetParam();
  // The last block is enciphered whole, including bytes behind the plain length, so 8 spare bytes
  // keep that read inside the buffer.
  Bytes plain = RandomBytes(static_cast<size_t>(c.length) + 8, 77u + static_cast<uint32_t>(c.length));
  // Without an output buffer Encrypt only returns the size needed, which must agree with the real
  // call below.
  EXPECT_EQ(cipher_.Encrypt(nullptr, plain.data(), c.length), c.cipherLength);
  // The extra byte matters for the empty case: an empty vector may return a null pointer, and null
  // would select the counting mode instead of real work.
  Bytes cipher(static_cast<size_t>(c.cipherLength) + 1, 0);
  ASSERT_EQ(cipher_.Encrypt(cipher.data(), plain.data(), c.length), c.cipherLength);

  Bytes out(static_cast<size_t>(c.cipherLength) / 11 * 8 + 1, 0);
  ASSERT_EQ(cipher_.Decrypt(out.data(), cipher.data(), c.cipherLength), c.length);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + c.length), Bytes(plain.begin(), plain.begin() + c.length));
}

INSTANTIATE_TEST_SUITE_P(Lengths, PacketCipherRoundTripTest,
                         ::testing::Values(RoundTripCase{"Empty", 0, 0}, RoundTripCase{"OneByteFillsABlock", 1, 11},
                                           RoundTripCase{"ExactlyOneBlock", 8, 11},
                                           RoundTripCase{"OneByteIntoASecondBlock", 9, 22},
                                           RoundTripCase{"LongestC3PlainPart", 184, 253},
                                           RoundTripCase{"ShortestC4PlainPart", 185, 264},
                                           RoundTripCase{"FullC4Frame", kFullC4Plain, 16379}),
                         test::CaseName());

// The client's cipher against the peer's, written apart: a fault shared by
// both would still pass the round trip above, but not these.
TEST_F(PacketCipherTest, AgreesWithTheIndependentPeerCipherBothWays) {
  const test::PeerCipherKeys& peer = test::TestPeerCipherKeys();
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    // The lengths run from 1 to 97, and 200 seeds reach each of them at least twice, with every
    // possible fill of the last block among them.
    const size_t length = 1 + seed % 97;
    Bytes plain = RandomBytes(length, seed);
    Bytes padded = plain;
    // Zeros behind the text make both ciphers fill the last block alike. Other bytes there would
    // be enciphered too, and the cipher texts would differ although the plain text is the same.
    padded.resize(length + 8, 0);
    // Room for one block more than needed when the length is a multiple of 8: length 8 reserves 22
    // bytes and uses 11. The resize below cuts the rest off before the comparison.
    Bytes ours(length / 8 * 11 + 11, 0);
    const int cipherLength = cipher_.Encrypt(ours.data(), padded.data(), static_cast<int>(length));
    ours.resize(static_cast<size_t>(cipherLength));
    EXPECT_EQ(ours, test::PeerEncipher(peer, plain)) << "length " << length;

    Bytes back;
    ASSERT_TRUE(test::PeerDecipher(peer, ours.data(), ours.size(), back));
    EXPECT_EQ(back, plain);
  }
}

// Decrypt works on many blocks at once where the processor allows it; block
// by block it must come to the same bytes and lengths, for any keys, moduli
// from 1 to 2^31 included (the widest go block by block).
TEST_F(PacketCipherTest, ManyBlocksAtOnceMatchBlockByBlockForAnyKeys) {
  std::mt19937 rng(99);
  const uint32_t moduli[] = {1, 2, 3, 0x10001, 0x152E7, 0xFFFFF, 0x3FFFFFFF, 0x40000000, 0x40000001, 0x80000000u};
  for (int round = 0; round < 300; ++round) {
    std::array<uint32_t, 16> words{};
    for (int i = 0; i < 4; ++i) {
      // Every third round draws its moduli from the edge values above; the others lie between
      // 0x10000 and 0x3FFFFFFF. No modulus is ever 0. The encrypt words stay unset, because this
      // test only deciphers.
      words[i] = round % 3 == 0 ? moduli[rng() % 10] : 0x10000 + rng() % 0x3FFF0000;
      words[8 + i] = static_cast<uint32_t>(rng());
      words[12 + i] = static_cast<uint32_t>(rng());
    }
    PacketCipher cipher;
    cipher.SetKeyWords(words);
    const int blocks = 1 + static_cast<int>(rng() % 20);
    Bytes text(static_cast<size_t>(blocks) * 11);
    for (uint8_t& b : text) b = static_cast<uint8_t>(rng());
    Bytes expected(static_cast<size_t>(blocks) * 8);
    int expectedTotal = 0;
    for (int b = 0; b < blocks; ++b) {
      uint8_t* block = text.data() + 11 * b;
      // Make the check byte hold, so every block counts.
      uint8_t plain[8];
      // The first pass only serves to learn the eight plain bytes. Its result is ignored, since
      // the check byte is still random at this point and usually wrong.
      cipher.DecryptBlock(plain, block);
      uint8_t check = test::TestCipherCheckSeed();
      for (uint8_t p : plain) check ^= p;
      // The check byte is the seed xored with all eight plain bytes, whatever length the block
      // reports.
      block[10] = check;
      const int length = cipher.DecryptBlock(expected.data() + 8 * b, block);
      ASSERT_GE(length, 0);
      // A block can report fewer than 8 bytes while all 8 are written. The total therefore adds up
      // the reported lengths, and the output is still laid out in steps of 8.
      expectedTotal += length;
    }
    Bytes out(expected.size(), 0);
    ASSERT_EQ(cipher.Decrypt(out.data(), text.data(), static_cast<int>(text.size())), expectedTotal) << "round " << round;
    ASSERT_EQ(out, expected) << "round " << round;
    // One broken block anywhere fails the whole call.
    text[11 * static_cast<size_t>(rng() % static_cast<uint32_t>(blocks)) + 10] ^= 0x80;
    EXPECT_LT(cipher.Decrypt(out.data(), text.data(), static_cast<int>(text.size())), 0) << "round " << round;
  }
}

TEST_F(PacketCipherTest, DeciphersWhatTheIndependentPeerEnciphered) {
  const test::PeerCipherKeys& peer = test::TestPeerCipherKeys();
  // The lengths fall on both sides of one full block and of eight full blocks, where a batch of
  // blocks would begin or end.
  for (size_t length : {1u, 7u, 8u, 63u, 64u, 65u, 200u, 1000u}) {
    const Bytes plain = RandomBytes(length, static_cast<uint32_t>(length));
    const Bytes cipher = test::PeerEncipher(peer, plain, 0x5A);
    Bytes out(cipher.size() / 11 * 8, 0);
    ASSERT_EQ(cipher_.Decrypt(out.data(), cipher.data(), static_cast<int>(cipher.size())), static_cast<int>(length));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(length)), plain) << "length " << length;
  }
}

TEST_F(PacketCipherTest, ABlockOfThreeBytesDeciphersToEightAndReportsThree) {
  const Bytes plain{1, 2, 3, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  uint8_t block[11] = {};
  cipher_.EncryptBlock(block, plain.data(), 3);
  uint8_t out[8] = {};
  EXPECT_EQ(cipher_.DecryptBlock(out, block), 3);
  EXPECT_EQ(Bytes(out, out + 8), plain) << "the padding is enciphered and comes back too";
}

TEST_F(PacketCipherTest, ALengthByteAboveEightReportsEight) {
  const uint8_t plain[8] = {9, 8, 7, 6, 5, 4, 3, 2};
  // The length 200 goes through the peer's block writer. Decrypt adds up the block lengths, so a
  // length left uncapped would claim more bytes than were written.
  const Bytes block = test::PeerEncipherBlock(test::TestPeerCipherKeys(), plain, 200);
  uint8_t out[8] = {};
  EXPECT_EQ(cipher_.DecryptBlock(out, block.data()), 8) << "a block never holds more than 8 data bytes";
}

// With 11 bytes to a block, indexes 0 to 10 are the first block and 11 to 21 the second. Index 19
// is thus the last value byte of the second block and 21 its check byte.
struct DamageCase {
  const char* name;
  size_t byte;  // index into two enciphered blocks
};

class PacketCipherDamageTest : public PacketCipherTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PacketCipherDamageTest, AFlippedByteFailsTheWholeDecrypt) {
  Bytes plain = RandomBytes(24, 5);
  Bytes cipher(22, 0);
  cipher_.Encrypt(cipher.data(), plain.data(), 16);
  // One flipped bit is enough. The result must be negative even when the first block was good, so
  // no partial length is returned.
  cipher[GetParam().byte] ^= 0x01;
  Bytes out(16, 0);
  EXPECT_LT(cipher_.Decrypt(out.data(), cipher.data(), 22), 0);
}

INSTANTIATE_TEST_SUITE_P(Bytes, PacketCipherDamageTest,
                         ::testing::Values(DamageCase{"FirstValueOfFirstBlock", 0},
                                           DamageCase{"CheckByteOfTheSecondBlockAfterAGoodOne", 21},
                                           DamageCase{"LastValueBitsOfTheSecondBlock", 19}),
                         test::CaseName());

TEST_F(PacketCipherTest, ACutLastBlockFailsInsteadOfReadingBehindTheCipherText) {
  Bytes plain = RandomBytes(16, 9);
  Bytes cipher(22, 0);
  cipher_.Encrypt(cipher.data(), plain.data(), 16);
  Bytes out(16, 0);
  // 12 bytes are one whole block and a single byte of the next.
  EXPECT_LT(cipher_.Decrypt(out.data(), cipher.data(), 12), 0);
}

TEST_F(PacketCipherTest, DecryptWithoutOutputOnlyCountsEightBytesPerStartedBlock) {
  // With a null output the input is not read either, which is why it may be null too. 12 bytes
  // start a second block and so count 16.
  EXPECT_EQ(cipher_.Decrypt(nullptr, nullptr, 1), 8);
  EXPECT_EQ(cipher_.Decrypt(nullptr, nullptr, 11), 8);
  EXPECT_EQ(cipher_.Decrypt(nullptr, nullptr, 12), 16);
  EXPECT_EQ(cipher_.Decrypt(nullptr, nullptr, 22), 16);
  EXPECT_EQ(cipher_.Decrypt(nullptr, nullptr, 0), 0);
}

TEST_F(PacketCipherTest, BlockValuesTravelLowByteThenHighByteThenTopTwoBits) {
  // Four values packed by the generic bit packer as the layout says, then
  // compared with what the block cipher packs.
  const uint32_t values[4] = {0x2A5C3, 0x1F00F, 0x3FFFF, 0x00101};
  uint8_t packed[9] = {};
  int bit = 0;
  for (uint32_t v : values) {
    const uint8_t littleEndian[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                     static_cast<uint8_t>(v >> 16), 0};
    // PackBits returns the next free bit position, so a value takes 16 bits and then 2, and four
    // values fill 72 bits.
    bit = PacketCipher::PackBits(packed, bit, littleEndian, 0, 16);
    // Bits are counted from the top of a byte, so offset 6 picks the lowest two. For 0x2A5C3 the
    // third byte is 0x02, which gives the bits 10.
    bit = PacketCipher::PackBits(packed, bit, littleEndian + 2, 6, 2);
  }
  EXPECT_EQ(bit, 72);
  // 0x2A5C3: bits 7..0 = 0xC3, 15..8 = 0xA5, 17..16 = 0b10.
  EXPECT_EQ(packed[0], 0xC3);
  EXPECT_EQ(packed[1], 0xA5);
  EXPECT_EQ(packed[2] >> 6, 0b10);

  // The block cipher's own packing of a block deciphers through the generic reader.
  const Bytes plain = RandomBytes(8, 3);
  uint8_t block[11] = {};
  cipher_.EncryptBlock(block, plain.data(), 8);
  uint8_t copy[11] = {};
  // Copies the packed bits value by value, 18 at a time, to the same positions. Any mismatch in
  // how the two packers number bits would show in the nine bytes.
  for (int start = 0; start < 72; start += 18) PacketCipher::PackBits(copy, start, block, start, 18);
  EXPECT_EQ(Bytes(copy, copy + 9), Bytes(block, block + 9));
}

TEST_F(PacketCipherTest, ShiftBitsMovesBitsAcrossByteBoundaries) {
  // A positive count moves bits towards the end of the array: the low half of 0x81 falls off.
  // Shifting back by 4 brings in zeros, so the last byte returns as 0x80.
  uint8_t right[3] = {0xF0, 0x0F, 0x81};
  PacketCipher::ShiftBits(right, 3, 4);
  EXPECT_EQ(Bytes(right, right + 3), (Bytes{0x0F, 0x00, 0xF8}));
  uint8_t left[3] = {0x0F, 0x00, 0xF8};
  PacketCipher::ShiftBits(left, 3, -4);
  EXPECT_EQ(Bytes(left, left + 3), (Bytes{0xF0, 0x0F, 0x80}));
}

TEST_F(PacketCipherTest, LoadingOnlySomeGroupsLeavesTheOthers) {
  SetPacketKeyMask({0, 0, 0, 0});
  uint8_t data[32] = {};
  data[0] = 5;   // M[0]
  // Groups that are not asked for take up no room in the data: with moduli and xor keys selected,
  // the xor keys begin at byte 16, straight after the four moduli.
  data[16] = 9;  // X[0]
  PacketCipher cipher;
  cipher.LoadKeysFromMemory(data, true, false, false, true);
  EXPECT_EQ(cipher.Moduli()[0], 5u);
  EXPECT_EQ(cipher.XorKeys()[0], 9u);
  EXPECT_EQ(cipher.EncryptKeys(), (KeyGroup{}));
  EXPECT_EQ(cipher.DecryptKeys(), (KeyGroup{}));
}

}  // namespace
}  // namespace qx::network
