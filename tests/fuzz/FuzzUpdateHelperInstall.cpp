// The update helper's install from a staged folder ".qx-update" over any
// plan: the mode file, a list of paths and contents (signed with the test
// key, or with its signature damaged), the candidates beside their targets
// and, at will, live files of old content. The helper never touches a file
// outside the game folder; when it reports success every listed candidate
// is in place, and when it fails every live file keeps its old content
// (unless it says its rollback was incomplete).
//
// Input: byte 0 the plan: bits 0-1 the mode ("data", "qxclient", another
// text, no mode file), bit 2 damages the signatures, bit 3 writes the live
// files, bit 4 leaves the last candidate out; then up to eight records, one
// per line: a path, a tab and the content (no tab: the path is the content).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateHelper.h"
#include "updater/UpdateManifest.h"
#include "updater/UpdateSignature.h"
#include "updater/UpdateStaging.h"

namespace {

using qx::fuzz::Fail;
using qx::test::Bytes;
namespace fs = std::filesystem;

struct Record {
  std::string path;
  Bytes content;
  fs::path file;  // where the target lies, empty for a path the policy refuses
};

void Write(const fs::path& path, const Bytes& bytes) { qx::fuzz::WriteFuzzFile(path, bytes.data(), bytes.size()); }

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Bytes Old(const Record& record) {
  Bytes old = {'o', 'l', 'd', ' '};
  old.insert(old.end(), record.content.begin(), record.content.end());
  return old;
}

}  // namespace

QX_FUZZ_TARGET(FuzzUpdateHelperInstall)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const fs::path& root = qx::fuzz::EnterFuzzFolder();
  const fs::path game = root / "game";
  const fs::path outside = root / "outside.txt";
  std::error_code ignored;
  fs::remove_all(game, ignored);
  fs::create_directories(game / qx::updater::kStagingFolder);
  Write(outside, Bytes{'k', 'e', 'e', 'p'});
  const qx::test::UpdateKeyPair& pair = qx::test::TestUpdateKeyPair();
  qx::updater::SetUpdateVerifyKey(pair.publicBlob);

  const uint8_t plan = data[0];
  std::vector<Record> records;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (size_t from = 0; from < text.size() && records.size() < 8;) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(from, end - from);
    from = end + 1;
    const size_t tab = line.find('\t');
    Record record;
    record.path = line.substr(0, tab);
    const std::string content = tab == std::string::npos ? line : line.substr(tab + 1);
    record.content.assign(content.begin(), content.end());
    if (qx::updater::IsUpdatablePath(record.path) != qx::updater::kPathRefused) {
      std::string relative = record.path;
      for (char& c : relative) c = c == '\\' ? '/' : c;
      record.file = game / relative;
    }
    records.push_back(record);
  }

  const fs::path staging = game / qx::updater::kStagingFolder;
  const bool damaged = (plan & 4) != 0;
  const auto sign = [&](const Bytes& bytes) {
    Bytes signature = qx::test::SignWithUpdateKey(bytes, pair.privateKey);
    if (damaged && !signature.empty()) signature[signature.size() / 2] ^= 1;
    return signature;
  };
  static const char* const kModes[] = {"data", "qxclient", "plan"};
  if ((plan & 3) != 3) Write(staging / "mode", Bytes(kModes[plan & 3], kModes[plan & 3] + std::string(kModes[plan & 3]).size()));
  std::string list;
  for (const Record& record : records) list += qx::test::FileListLine(record.content, record.path);
  const Bytes listBytes(list.begin(), list.end());
  Write(staging / "manifest.txt", listBytes);
  Write(staging / "manifest.sig", sign(listBytes));
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    if (record.file.empty()) continue;
    if ((plan & 8) != 0) Write(record.file, Old(record));
    if ((plan & 16) != 0 && i + 1 == records.size()) continue;
    fs::path candidate = record.file;
    candidate += ".new";
    Write(candidate, record.content);
    if (record.file.filename() == "Qxclient.exe") Write(staging / "qxclient.sig", sign(record.content));
  }
  if ((plan & 3) == 1 && !records.empty()) {
    Write(game / "Qxclient.exe.new", records[0].content);
    Write(staging / "qxclient.sig", sign(records[0].content));
  }

  const std::string error = qx::updater::InstallStagedPlan(game.string() + "/");

  if (Read(outside) != "keep") Fail("a file outside the game folder changed");
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.path() != game && entry.path() != outside) Fail("a file appeared outside the game folder");
  }
  if (error.empty()) {
    if ((plan & 3) != 0) return 0;
    for (const Record& record : records) {
      if (record.file.empty()) Fail("a refused path was installed");
      if (Read(record.file) != std::string(record.content.begin(), record.content.end())) Fail("a candidate is not in place");
    }
  } else if ((plan & 8) != 0 && error.find("rollback incomplete") == std::string::npos) {
    // The old content of each live file is the last one written to it.
    std::map<fs::path, std::string> live;
    for (const Record& record : records) {
      const Bytes old = Old(record);
      if (!record.file.empty()) live[record.file] = std::string(old.begin(), old.end());
    }
    for (const auto& [file, old] : live) {
      if (Read(file) != old) Fail("a failed install left a new file in place");
    }
  }
  return 0;
}
