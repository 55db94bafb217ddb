// The demo server's update publication: a publisher folder read into a
// signed list the client's own check accepts, the files it asks for served
// in chunks, and a request for another list refused as a changed publication.
#include "tools/demo/DemoUpdatePublication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateManifest.h"

namespace qx::demo {
namespace {

using test::Bytes;

// Builds a file request: the head bytes, the index in four bytes with the lowest first, then the
// digest of the list the index refers to. Just the low byte is filled in, so an index above 255
// would wrap; 300 would ask for file 44.
Bytes FileRequestBody(uint32_t index, const Bytes& digest) {
  Bytes body = {0xF4, 0x12, static_cast<uint8_t>(index), 0, 0, 0};
  body.insert(body.end(), digest.begin(), digest.end());
  return body;
}

TEST(DemoUpdatePublicationTest, APublisherFolderBecomesASignedListWhoseFilesAreServed) {
  test::TempGameFolder publisher;
  publisher.WriteFile("update-key.der", test::TestUpdateKeyPair().privateKey);
  publisher.WriteText("files/Data/Local/b.txt", "bee");
  publisher.WriteFile("files/Data/Local/a.txt", Bytes(7000, 0x61));
  DemoUpdatePublication publication;
  std::string error;
  ASSERT_TRUE(LoadDemoUpdatePublication(publisher.Path(), publication, error)) << error;
  // The files were written b before a, yet a.txt is expected first, so the order comes from
  // loading and not from writing. The requests below count on it: index 0 must be the 7000-byte
  // a.txt. Paths start below files/ and use backslashes.
  EXPECT_EQ(publication.paths, (std::vector<std::string>{"Data\\Local\\a.txt", "Data\\Local\\b.txt"}));
  std::vector<updater::UpdateManifestEntry> entries;
  // Checks with the public half of the key pair whose private half was put into the folder.
  ASSERT_TRUE(updater::VerifyUpdateManifest(publication.list, publication.signature,
                                            test::TestUpdateKeyPair().publicBlob, entries, error))
      << error;
  EXPECT_EQ(entries.size(), 2u);

  const std::vector<Bytes> listed = AnswerUpdaterRequest(publication, {0xF4, 0x10, 1});
  ASSERT_EQ(listed.size(), 2u) << "the header and one chunk of the list";
  EXPECT_EQ(listed[0], test::MakeSignedListHeader(publication.list, 2, publication.signature));
  EXPECT_EQ(AnswerUpdaterRequest(publication, FileRequestBody(0, publication.digest)),
            test::MakeFileChunks(0, Bytes(7000, 0x61)));
  // The index is valid here, so the refusal with 1 can come from the digest alone.
  EXPECT_EQ(AnswerUpdaterRequest(publication, FileRequestBody(0, Bytes(16, 0))),
            std::vector<Bytes>{test::MakeFileRefusal(1)});
  // Here the digest matches and the index lies past the two files, which gives the other refusal,
  // 2.
  EXPECT_EQ(AnswerUpdaterRequest(publication, FileRequestBody(5, publication.digest)),
            std::vector<Bytes>{test::MakeFileRefusal(2)});
  EXPECT_EQ(AnswerUpdaterRequest({}, {0xF4, 0x10, 1}), std::vector<Bytes>{test::MakeUpdaterListHeader(2)});
}

// One folder is repaired step by step, so each load fails at a later check. At first both key and
// files are missing and the error must name the key.
TEST(DemoUpdatePublicationTest, AFolderWithoutKeyOrFilesIsRefusedWithItsReason) {
  test::TempGameFolder publisher;
  DemoUpdatePublication publication;
  std::string error;
  EXPECT_FALSE(LoadDemoUpdatePublication(publisher.Path(), publication, error));
  EXPECT_NE(error.find("update-key.der"), std::string::npos);
  publisher.WriteFile("update-key.der", test::TestUpdateKeyPair().privateKey);
  EXPECT_FALSE(LoadDemoUpdatePublication(publisher.Path(), publication, error));
  EXPECT_NE(error.find("no files"), std::string::npos);
  publisher.WriteText("files/Data/Local/a.txt", "x");
  // Overwrites the good key with 40 bytes that are no key; with a file now present, loading gets
  // as far as signing.
  publisher.WriteFile("update-key.der", Bytes(40, 1));
  EXPECT_FALSE(LoadDemoUpdatePublication(publisher.Path(), publication, error));
  EXPECT_NE(error.find("does not sign"), std::string::npos);
}

}  // namespace
}  // namespace qx::demo
