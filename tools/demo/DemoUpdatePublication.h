// The demo connect server's update publication: the files of a publisher
// folder (its "files" tree, paths as the list writes them) in a file list
// signed with the publisher's private key ("update-key.der", kept beside the
// server's data and never in a game folder), and the answers to the update
// check's list, file and confirm requests.
#pragma once

#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

struct DemoUpdatePublication {
  test::Bytes list;
  test::Bytes signature;
  test::Bytes digest;
  std::vector<std::string> paths;
  std::vector<test::Bytes> files;
};

// Reads the publisher folder: update-key.der and every regular file below
// files/ (sorted by path). False with a reason when the key or a file cannot
// be read, when there is no file, or when a path is not one the list may name.
bool LoadDemoUpdatePublication(const std::string& publisherFolder, DemoUpdatePublication& out, std::string& error);

// The answers of the publication to an updater request (the body after the
// frame header: 0xF4, sub-code, fields). Without a publication (no files)
// the list request gets the "no list" header.
std::vector<test::Bytes> AnswerUpdaterRequest(const DemoUpdatePublication& publication, const test::Bytes& body);

}  // namespace qx::demo
