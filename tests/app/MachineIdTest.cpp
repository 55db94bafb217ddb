/*
 * Checks how a machine id text becomes a printable identifier. MachineIdWords hashes the id under
 * a four-word key, and BuildMachineIdFrom takes the first usable file of a list and prints the
 * words in upper-case hex. The key is set separately through SetMachineIdKey, which has to happen
 * before an identifier is built that should match that key.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "app/DataFileHelpers.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

constexpr std::array<uint32_t, 4> kKey{0x01020304u, 0x05060708u, 0x090A0B0Cu, 0x0D0E0F10u};
constexpr char kMachineId[] = "3f2a9c0d5e7b41a68c1d2e3f40516273";

bool IsMachineIdText(const std::string& text) {
  // Four groups of 8 digits and 3 dashes make 35 characters; the dashes fall at 8, 17 and 26.
  if (text.size() != 35) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 17 || i == 26;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    if (!dash && std::islower(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

TEST(MachineIdTest, WordsDependOnTheIdAndOnTheKey) {
  const auto words = MachineIdWords(kMachineId, kKey);
  EXPECT_EQ(words, MachineIdWords(kMachineId, kKey)) << "stable for one machine";
  EXPECT_NE(words, MachineIdWords("3f2a9c0d5e7b41a68c1d2e3f40516274", kKey));
  std::array<uint32_t, 4> otherKey = kKey;
  // Flipping one bit in the last key word must already change the result.
  otherKey[3] ^= 1;
  EXPECT_NE(words, MachineIdWords(kMachineId, otherKey));
  EXPECT_NE(words[0], words[2]) << "the two halves are different hashes";
}

TEST(MachineIdTest, MatchesTheSipHashReferenceVector) {
  // An empty id hashes the single domain byte 00 first; SipHash-2-4 of that
  // byte under the key bytes 00..0F is 0x74F839C593DC67FD.
  const std::array<uint32_t, 4> referenceKey{0x03020100u, 0x07060504u, 0x0B0A0908u, 0x0F0E0D0Cu};
  const auto words = MachineIdWords("", referenceKey);
  // The 64-bit hash is split with its high half in the first word and its low half in the second.
  EXPECT_EQ(words[0], 0x74F839C5u);
  EXPECT_EQ(words[1], 0x93DC67FDu);
}

TEST(MachineIdTest, FormatsTheFirstReadableFileAndNeverShowsTheId) {
  test::TempGameFolder folder;
  folder.WriteText("empty-id", "\n");
  folder.WriteText("machine-id", std::string(kMachineId) + "\n");
  SetMachineIdKey(kKey);
  char out[40];
  // Without zeros behind the text, the string ends properly only if the function writes the
  // terminator itself.
  std::memset(out, '#', sizeof(out));
  // The missing file and the one holding just a newline are both passed over. The third file's
  // newline isn't hashed, as the expected words come from the bare id.
  ASSERT_TRUE(BuildMachineIdFrom({folder.PathOf("missing"), folder.PathOf("empty-id"), folder.PathOf("machine-id")},
                                 out, sizeof(out)));
  const std::string text(out);
  EXPECT_TRUE(IsMachineIdText(text)) << text;
  EXPECT_EQ(text.find("3F2A9C0D"), std::string::npos);
  const auto words = MachineIdWords(kMachineId, kKey);
  char expected[40];
  std::snprintf(expected, sizeof(expected), "%08X-%08X-%08X-%08X", words[0], words[1], words[2], words[3]);
  EXPECT_EQ(text, expected);
}

TEST(MachineIdTest, OutputIsUntouchedWithoutAnIdOrRoom) {
  test::TempGameFolder folder;
  folder.WriteText("machine-id", kMachineId);
  char out[40] = "untouched";
  EXPECT_FALSE(BuildMachineIdFrom({folder.PathOf("missing")}, out, sizeof(out)));
  EXPECT_STREQ(out, "untouched");
  // One byte short: 35 characters also need a terminator, so 36 is the least that works.
  EXPECT_FALSE(BuildMachineIdFrom({folder.PathOf("machine-id")}, out, 35));
  EXPECT_STREQ(out, "untouched");
}

TEST(MachineIdTest, ThisMachineHasAnIdentifier) {
  char out[36] = {};
  // Some systems have no id to read, which is no failure of the code.
  if (!BuildMachineId(out, sizeof(out))) GTEST_SKIP() << "no machine id on this machine";
  EXPECT_TRUE(IsMachineIdText(out)) << out;
}

}  // namespace
}  // namespace qx::client
