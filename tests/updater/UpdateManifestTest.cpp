/*
 * Checks how the updater reads its signed file list: which paths it may touch, which lines it
 * accepts, what limits hold, whose signature counts and how the verify key is read from the
 * configuration text. A list is verified first and parsed after that, and a path's class is stored
 * with its entry. Wherever a list is refused, the tests also expect the error text and an emptied
 * entry vector, so that a caller cannot go on with old entries.
 */
#include "updater/UpdateManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateSignature.h"

namespace {

using qx::test::Bytes;
using namespace qx::updater;

// 32 hex digits for 16 bytes, in both letter cases, so each line built from it also tests that
// either case is read.
const std::string kDigest = "0123456789abcdef0123456789ABCDEF";

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(UpdateManifestTest, PathPolicyClassesAndRefusals) {
  // Folder names match without letter case, and two dots are refused as a whole part but allowed
  // inside a name such as "a..b". Device names are refused with or without an extension, yet
  // "com10" is an ordinary name. Below the engine folder the ending decides as well: a shader
  // passes, while .ini, .log and .bak files do not.
  const struct {
    const char* path;
    int pathClass;
  } cases[] = {
      {"Qxclient.exe", kPathExecutable},
      {"data\\Player\\player.bmd", kPathPlayerModel},
      {"Data\\Local\\Text.txt", kPathLocal},
      {"data\\local\\a..b", kPathLocal},
      {"data\\InGameShopScript\\x.txt", kPathScriptOrEngine},
      {"data\\engine\\shader.glsl", kPathScriptOrEngine},
      {"data\\engine\\PostProcess.ini", kPathRefused},
      {"data\\engine\\frame.log", kPathRefused},
      {"data\\engine\\a.bak.txt", kPathRefused},
      {"data\\world1\\terrain.att", kPathRefused},
      {"data\\local\\", kPathRefused},
      {"data\\local", kPathRefused},
      {"\\data\\local\\a.txt", kPathRefused},
      {"data\\local\\com1.txt", kPathRefused},
      {"data\\local\\LPT9", kPathRefused},
      {"data\\local\\com10.txt", kPathLocal},
      {"data\\local\\nul.dat", kPathRefused},
      {"data\\local\\ a.txt", kPathRefused},
      {"data\\local\\a.txt ", kPathRefused},
      {"data\\local\\a.", kPathRefused},
      {"data\\local\\..\\..\\qxclient.exe", kPathRefused},
      {"data\\local\\.\\a.txt", kPathRefused},
      {"data\\local\\\\a.txt", kPathRefused},
      {"data/local/a.txt", kPathRefused},
      {"data\\local\\a:b", kPathRefused},
      {"data\\local\\100%.txt", kPathRefused},
      {"data\\local\\tab\there", kPathRefused},
      {"data\\local\\\xC3\xA9.txt", kPathRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsUpdatablePath(c.path), c.pathClass);
  }
  // The prefix has 11 characters, so 189 more make a path of 200, the longest one accepted; 201 is
  // refused.
  EXPECT_EQ(IsUpdatablePath("data\\local\\" + std::string(189, 'a')), kPathLocal);
  EXPECT_EQ(IsUpdatablePath("data\\local\\" + std::string(190, 'a')), kPathRefused);
}

TEST(UpdateManifestTest, LinesAreReadOrTheFirstBadOneIsNamed) {
  // 268435456 bytes is 256 MiB and still allowed for one file, and two such files reach 512 MiB
  // exactly, so it is the single byte on the third line that goes too far. The eleven-digit size
  // is refused for its length, though its value is only 1. The 31-digit case has two blanks, which
  // keeps the later columns in place and leaves the short digest as the fault.
  const struct {
    const char* name;
    std::string list;
    // Line numbers in it start at 1 and count empty lines too, which is why the bad line after an
    // empty one is the third.
    std::string error;  // empty: accepted
  } cases[] = {
      {"upper-case digits and CRLF", kDigest + " 12 Data\\Local\\Text.txt\r\n", ""},
      {"ten-digit size at the limit", kDigest + " 0268435456 data\\local\\a.txt", ""},
      {"size above 256 MiB", kDigest + " 268435457 data\\local\\a.txt", "invalid line 1"},
      {"eleven-digit size", kDigest + " 00000000001 data\\local\\a.txt", "invalid line 1"},
      {"31 hex digits", kDigest.substr(1) + "  12 data\\local\\a.txt", "invalid line 1"},
      {"no blank after the digest", kDigest + "x12 data\\local\\a.txt", "invalid line 1"},
      {"no size", kDigest + "  data\\local\\abc.txt", "invalid line 1"},
      {"size without path", kDigest + " 1234567", "invalid line 1"},
      {"bad third line after an empty one",
       kDigest + " 1 data\\local\\a.txt\n\n" + kDigest + " 1 data\\world\\b.txt\n", "invalid line 3"},
      {"duplicate without letter case", kDigest + " 1 Data\\Local\\Text.txt\n" + kDigest + " 2 data\\local\\text.txt",
       "invalid line 2"},
      {"total above 512 MiB",
       kDigest + " 268435456 data\\local\\a.txt\n" + kDigest + " 268435456 data\\local\\b.txt\n" + kDigest +
           " 1 data\\local\\c.txt",
       "invalid line 3"},
      {"only empty lines", "\n\r\n\n", "empty manifest"},
      {"empty", "", "manifest size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with one entry, so the check for emptiness below shows that a refused list clears
    // what was there.
    std::vector<UpdateManifestEntry> entries(1);
    std::string error;
    EXPECT_EQ(ParseUpdateManifest(Text(c.list), entries, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(entries.empty(), !c.error.empty());
  }
}

TEST(UpdateManifestTest, AnEntryKeepsDigestSizePathAndClass) {
  std::vector<UpdateManifestEntry> entries;
  std::string error;
  // The path runs to the end of the line, so it may hold a blank, and the last line needs no line
  // break.
  ASSERT_TRUE(ParseUpdateManifest(Text(kDigest + " 42 data\\local\\my file.txt\n" + kDigest + " 7 Qxclient.exe"),
                                  entries, error));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].path, "data\\local\\my file.txt");
  EXPECT_EQ(entries[0].size, 42u);
  EXPECT_EQ(entries[0].md5[0], 0x01);
  EXPECT_EQ(entries[0].md5[15], 0xEF);
  EXPECT_EQ(entries[0].pathClass, kPathLocal);
  EXPECT_EQ(entries[1].pathClass, kPathExecutable);
}

TEST(UpdateManifestTest, ListSizeLimitsAndEntryCount) {
  std::string lines;
  const std::string line = kDigest + " 1 data\\local\\";
  // Each path gets its own number so that the duplicate rule does not strike first. With one byte
  // per file the total stays small as well, and only the number of entries can fail.
  for (int i = 0; i < 65536; ++i) lines += line + std::to_string(i) + "\n";
  std::vector<UpdateManifestEntry> entries;
  std::string error;
  EXPECT_FALSE(ParseUpdateManifest(Text(lines), entries, error));
  // 65535 entries are accepted and the next one is refused.
  EXPECT_EQ(error, "invalid line 65536");

  Bytes exact = Text(kDigest + " 1 data\\local\\a.txt\n");
  // Padding with empty lines reaches the size limit without adding entries. A list of exactly this
  // size passes, and one more byte is refused for its size.
  exact.resize(kLargestList, '\n');
  EXPECT_TRUE(ParseUpdateManifest(exact, entries, error)) << error;
  exact.push_back('\n');
  EXPECT_FALSE(ParseUpdateManifest(exact, entries, error));
  EXPECT_EQ(error, "manifest size");
}

TEST(UpdateManifestTest, OnlyTheKeyHoldersSignatureOverTheExactBytesIsAccepted) {
  const qx::test::UpdateKeyPair& pair = qx::test::TestUpdateKeyPair();
  // A complete key pair of its own, so its blob is well formed and fails only because it did not
  // make the signature.
  const qx::test::UpdateKeyPair other = qx::test::MakeUpdateKeyPair();
  const Bytes list = Text(kDigest + " 3 data\\local\\a.txt\n");
  const Bytes signature = qx::test::SignWithUpdateKey(list, pair.privateKey);
  ASSERT_EQ(signature.size(), kSignatureSize);
  std::vector<UpdateManifestEntry> entries;
  std::string error;
  EXPECT_TRUE(VerifyUpdateManifest(list, signature, pair.publicBlob, entries, error)) << error;
  EXPECT_EQ(entries.size(), 1u);

  Bytes flipped = list;
  // Byte 40 is the "l" that starts "local", which becomes "m". That path would be refused by the
  // parser too, but the error expected below is the signature's, so the signature is checked
  // before any line is read.
  flipped[40] ^= 0x01;
  Bytes badSignature = signature;
  badSignature[100] ^= 0x80;
  Bytes shortKey = pair.publicBlob;
  shortKey.pop_back();
  Bytes wrongMagic = pair.publicBlob;
  // The magic stands after the eight header bytes of the key blob; the length stays right, so only
  // the content check can notice.
  wrongMagic[8] = 'X';
  const struct {
    const char* name;
    Bytes list, signature, key;
  } refused[] = {
      {"a flipped list byte", flipped, signature, pair.publicBlob},
      {"a flipped signature bit", list, badSignature, pair.publicBlob},
      {"another key", list, signature, other.publicBlob},
      {"a signature of 255 bytes", list, Bytes(signature.begin(), signature.end() - 1), pair.publicBlob},
      {"a key blob of 275 bytes", list, signature, shortKey},
      {"a key blob without its magic", list, signature, wrongMagic},
      {"no key", list, signature, {}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    // One blank entry is put in before each call, to show that a refusal clears the vector.
    entries.assign(1, {});
    EXPECT_FALSE(VerifyUpdateManifest(c.list, c.signature, c.key, entries, error));
    // All cases give the same error, including a missing or malformed key: without a usable key no
    // list is accepted.
    EXPECT_EQ(error, "invalid RSA signature");
    EXPECT_TRUE(entries.empty());
  }
}

TEST(UpdateManifestTest, TheDeploymentKeyEntryIsReadAndChecked) {
  const Bytes& blob = qx::test::TestUpdateKeyPair().publicBlob;
  std::vector<uint8_t> key;
  std::string error;
  // The key entry is written by the test tools and must come back as the same bytes.
  EXPECT_TRUE(ParseUpdateVerifyKey("[Updater]\nVerifyKey=" + qx::test::VerifyKeyEntry(blob) + "\n", key, error))
      << error;
  EXPECT_EQ(key, blob);
  EXPECT_FALSE(ParseUpdateVerifyKey("[Updater]\n", key, error));
  EXPECT_NE(error.find("VerifyKey"), std::string::npos);
  // 276 bytes is the right length for a key blob, but the content is no key, so the length alone
  // is not enough to pass.
  EXPECT_FALSE(ParseUpdateVerifyKey("[Updater]\nVerifyKey=" + qx::test::VerifyKeyEntry(Bytes(276, 1)) + "\n", key,
                                    error));
  EXPECT_NE(error.find("2048-bit"), std::string::npos);
}

}  // namespace
