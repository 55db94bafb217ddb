#include "net/PacketKeyFiles.h"

#include <gtest/gtest.h>

#include "tools/writers/GameFolderWriter.h"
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
  damaged[0] = 0x11;
  damaged[1] = 0x12;
  folder_.WriteFile("Data/Enc1.dat", damaged);
  EXPECT_FALSE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
  EXPECT_EQ(cipher.KeyWords(), before);
}

TEST_F(PacketKeyFilesTest, WrongMaskUnmasksToOtherKeys) {
  const test::PacketKeySet& keys = test::TestPacketKeys();
  folder_.WriteFile("Data/Enc1.dat", test::WritePacketKeyFile(keys, true, test::TestPacketKeyMask()));
  qx::network::SetPacketKeyMask({1, 2, 3, 4});
  qx::network::PacketCipher cipher;
  ASSERT_TRUE(LoadPacketKeyFile(cipher, kSendKeyFilePath, true));
  EXPECT_NE(cipher.Moduli(), keys.moduli);
}

}  // namespace
}  // namespace qx::network
