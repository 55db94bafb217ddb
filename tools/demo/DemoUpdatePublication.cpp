/*
 * Loads a folder of files into a signed list held in memory and answers an updater's requests from
 * it. LoadDemoUpdatePublication reads the key, gathers and sorts the files, builds the list text,
 * then signs and digests those exact bytes. AnswerUpdaterRequest serves the list, the file chunks
 * and a check of whether the list is still the same. A file is known by its position in the sorted
 * list, so a position means something only together with that list's digest.
 */
#include "tools/demo/DemoUpdatePublication.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/SignedFileListWriter.h"

namespace qx::demo {

namespace {

constexpr size_t kLargestPublishedFile = 1 << 20;

bool ReadPublishedFile(const std::filesystem::path& path, test::Bytes& out) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // The size is checked before reading, so an oversized file is never loaded; exactly 1048576
  // bytes still pass.
  if (error || size > kLargestPublishedFile) return false;
  std::ifstream file(path, std::ios::binary);
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set without end of file and gives false. An empty
  // file gives true, which is why the key is also tested for emptiness.
  return static_cast<bool>(file) || file.eof();
}

// Paths the list may name: printable, no blank at either end, no character
// the client's path policy refuses outright.
bool IsPublishablePath(const std::string& path) {
  if (path.empty() || path.size() > 200 || path.front() == ' ' || path.back() == ' ') return false;
  return std::all_of(path.begin(), path.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7E && std::string("/:*?\"<>|%^&!").find(c) == std::string::npos;
  });
}

// Little-endian: the bytes 78 56 34 12 give 0x12345678. The caller must have checked that four
// bytes exist from at.
uint32_t BodyU32(const test::Bytes& body, size_t at) {
  return static_cast<uint32_t>(body[at]) | static_cast<uint32_t>(body[at + 1]) << 8 |
         static_cast<uint32_t>(body[at + 2]) << 16 | static_cast<uint32_t>(body[at + 3]) << 24;
}

}  // namespace

bool LoadDemoUpdatePublication(const std::string& publisherFolder, DemoUpdatePublication& out, std::string& error) {
  // Use out only after a true return; a path refused midway leaves the entries gathered before it.
  out = {};
  const std::filesystem::path root(publisherFolder);
  test::Bytes key;
  if (!ReadPublishedFile(root / "update-key.der", key) || key.empty()) {
    error = "cannot read " + (root / "update-key.der").string();
    return false;
  }
  std::vector<std::filesystem::path> found;
  std::error_code walkError;
  for (auto it = std::filesystem::recursive_directory_iterator(root / "files", walkError);
       !walkError && it != std::filesystem::recursive_directory_iterator(); it.increment(walkError)) {
    // is_regular_file follows links, so the second test is what leaves out a link to a regular
    // file.
    if (it->is_regular_file() && !it->is_symlink()) found.push_back(it->path());
  }
  if (walkError || found.empty()) {
    error = "no files to publish below " + (root / "files").string();
    return false;
  }
  // Directory order is unspecified; sorting gives the same files the same list, and so the same
  // digest and positions, on each load.
  std::sort(found.begin(), found.end());
  std::string text;
  for (const std::filesystem::path& path : found) {
    std::string relative = path.lexically_relative(root / "files").string();
    // This must come before IsPublishablePath, which refuses a forward slash: data/a.txt is
    // checked and listed as data\a.txt.
    std::replace(relative.begin(), relative.end(), '/', '\\');
    test::Bytes content;
    if (!IsPublishablePath(relative) || !ReadPublishedFile(path, content)) {
      error = "cannot publish " + path.string();
      return false;
    }
    text += test::FileListLine(content, relative);
    out.paths.push_back(relative);
    out.files.push_back(std::move(content));
  }
  out.list.assign(text.begin(), text.end());
  try {
    out.signature = test::SignWithUpdateKey(out.list, key);
  } catch (const std::exception& e) {
    error = std::string("the publisher's key does not sign: ") + e.what();
    out = {};
    return false;
  }
  out.digest = test::Md5Bytes(out.list);
  return true;
}

std::vector<test::Bytes> AnswerUpdaterRequest(const DemoUpdatePublication& publication, const test::Bytes& body) {
  if (body.size() < 2 || body[0] != 0xF4) return {};
  switch (body[1]) {
    case 0x10: {
      if (publication.files.empty()) return {test::MakeUpdaterListHeader(2)};
      std::vector<test::Bytes> answers = {test::MakeSignedListHeader(
          publication.list, static_cast<uint32_t>(publication.files.size()), publication.signature)};
      for (test::Bytes& chunk : test::MakeListChunks(publication.list)) answers.push_back(std::move(chunk));
      return answers;
    }
    case 0x12: {
      // Two bytes of head and kind, four of index and sixteen of MD5 digest make 22. The digest is
      // compared before the index, since a position in another list could name a different file
      // here.
      if (body.size() < 22) return {};
      const uint32_t index = BodyU32(body, 2);
      // A request for another list than the one published: the publication changed.
      if (!std::equal(publication.digest.begin(), publication.digest.end(), body.begin() + 6)) {
        return {test::MakeFileRefusal(1)};
      }
      // With three files, index 2 is the last one served and 3 is refused.
      if (index >= publication.files.size()) return {test::MakeFileRefusal(2)};
      return test::MakeFileChunks(index, publication.files[index]);
    }
    case 0x13: {
      if (body.size() < 22) return {};
      // The digest sits at offset 6 here as well, and bytes 2 to 5 are not read. The reply carries
      // 0 for the same list and 1 for a different one.
      const bool same = std::equal(publication.digest.begin(), publication.digest.end(), body.begin() + 6);
      return {test::MakeC1Frame(0xF4, {0x13, static_cast<uint8_t>(same ? 0 : 1)})};
    }
    default:
      return {};
  }
}

}  // namespace qx::demo
