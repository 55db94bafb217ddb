/*
 * Writes packet key files into a temporary game folder, loads them into a PacketCipher and checks
 * which key groups were filled. A refused file must leave the keys as they were and be named in
 * the log with its fault. Writer and loader have to use the same key mask. The loader's mask is
 * set by a free function and stays in force between tests, so SetUp sets it again before each one.
 */
#include "net/PacketKeyFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PacketKeyFileWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::network {
namespace {

class PacketKeyFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { qx::network::SetPacketKeyMask(test::TestPacketKeyMask()); }
  test::TempGameFolder folder_;
};

TEST_F(PacketKeyFilesTest, SendingFileFillsModuliEncryptAndXorKeysUnmasked) {
  const test::PacketKeySet& keys = test::TestPacketKeys();
  folder_.WriteFile("Data/Enc1.dat", test::WritePacketKeyFile(keys, true, test::TestPacketKeyMask()));
  qx::network::PacketCipher cipher;
  // The last argument picks the group that goes with moduli and xor keys: true loads encrypt keys,
  // false loads decrypt keys. The group not in the file stays at its zero start value.
  ASSERT_TRUE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
  EXPECT_EQ(cipher.Moduli(), keys.moduli);
  EXPECT_EQ(cipher.EncryptKeys(), keys.encrypt);
  EXPECT_EQ(cipher.DecryptKeys(), (qx::network::KeyGroup{}));
  EXPECT_EQ(cipher.XorKeys(), keys.xorKeys);
}

TEST_F(PacketKeyFilesTest, ReceivingFileFillsTheDecryptGroup) {
  const test::PacketKeySet& keys = test::TestPacketKeys();
  folder_.WriteFile("Data/Dec2.dat", test::WritePacketKeyFile(keys, false, test::TestPacketKeyMask()));
  qx::network::PacketCipher cipher;
  ASSERT_TRUE(LoadPacketKeyFile(cipher, kReceiveKeyFilePath, false));
  EXPECT_EQ(cipher.DecryptKeys(), keys.decrypt);
  EXPECT_EQ(cipher.EncryptKeys(), (qx::network::KeyGroup{}));
}

TEST_F(PacketKeyFilesTest, RejectedFileLeavesTheKeyStoreUntouched) {
  const test::PacketKeySet& keys = test::TestPacketKeys();
  folder_.WriteFile("Data/Enc1.dat", test::WritePacketKeyFile(keys, true, test::TestPacketKeyMask()));
  qx::network::PacketCipher cipher;
  ASSERT_TRUE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
  const auto before = cipher.KeyWords();
  std::vector<uint8_t> damaged = test::WritePacketKeyFile(keys, true, test::TestPacketKeyMask());
  // Just the first two bytes change; size and keys remain good. The refusal must therefore come
  // before any key group is stored.
  damaged[0] = 0x11;
  damaged[1] = 0x12;
  folder_.WriteFile("Data/Enc1.dat", damaged);
  EXPECT_FALSE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
  EXPECT_EQ(cipher.KeyWords(), before);
}

// The start-up box is the same for both files: the log names the one that
// failed and what is wrong with it.
TEST_F(PacketKeyFilesTest, ARefusedFileIsNamedInTheLogWithItsFault) {
  const std::vector<uint8_t> good = test::WritePacketKeyFile(test::TestPacketKeys(), true, test::TestPacketKeyMask());
  std::vector<uint8_t> wrongHeader = good;
  wrongHeader[0] ^= 0xFF;
  // The write flag tells a missing file from an empty one, as both have no bytes.
  struct Case {
    const char* what;
    bool write;
    std::vector<uint8_t> bytes;
    const char* line;
  };
  const Case cases[] = {
      {"missing", false, {}, "[NETKEY] Data\\Enc1.dat is missing\r\n"},
      {"empty", true, {}, "[NETKEY] Data\\Enc1.dat holds 0 bytes, a key file 54: cut short\r\n"},
      {"cut", true, std::vector<uint8_t>(good.begin(), good.begin() + 27),
       "[NETKEY] Data\\Enc1.dat holds 27 bytes, a key file 54: cut short\r\n"},
      {"wrong header", true, wrongHeader,
       "[NETKEY] Data\\Enc1.dat is damaged: its header or keys do not read as a key file\r\n"},
  };
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the case before wrote; for a file that is not there this does nothing.
    std::filesystem::remove(folder_.PathOf("Data/Enc1.dat"));
    if (c.write) folder_.WriteFile("Data/Enc1.dat", c.bytes);
    // The file comes and goes between cases, so a path remembered from the case before must not
    // answer for this one.
    client::data::ClearPathCache();
    qx::network::PacketCipher cipher;
    EXPECT_FALSE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
    // The log stays open over all cases and keeps earlier lines. Each expected text is different,
    // so an old line cannot satisfy a later case.
    EXPECT_NE(folder_.ReadText("QxError.log").find(c.line), std::string::npos) << folder_.ReadText("QxError.log");
  }
  ClientLogClose();
}

TEST_F(PacketKeyFilesTest, WrongMaskUnmasksToOtherKeys) {
  const test::PacketKeySet& keys = test::TestPacketKeys();
  folder_.WriteFile("Data/Enc1.dat", test::WritePacketKeyFile(keys, true, test::TestPacketKeyMask()));
  qx::network::SetPacketKeyMask({1, 2, 3, 4});
  qx::network::PacketCipher cipher;
  // The load still succeeds, because nothing in the file gives a wrong mask away. It shows only in
  // the keys that come out.
  ASSERT_TRUE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
  EXPECT_NE(cipher.Moduli(), keys.moduli);
}

}  // namespace
}  // namespace qx::network
