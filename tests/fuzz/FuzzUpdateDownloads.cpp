// The update check's file road over any run of connect-server frames: a
// signed list of two files (one of them the executable) is published to a
// check in a game folder of the target's own, where neither file is in
// place; then each frame (cut by its own C1/C2 size, the last one cut at the
// input's end) goes to the handler at its exact size on the heap. The check
// never leaves its states, asks only for listed files with the list's
// digest, never asks for the server list and starts the helper at most once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateCheck.h"

namespace {

struct PublishedList {
  qx::test::Bytes list;
  qx::test::Bytes header;
  std::vector<qx::test::Bytes> chunks;
  std::string game;
};

// The published list, its frames and the game folder, made once per process.
const PublishedList& Publication() {
  static const PublishedList published = [] {
    PublishedList made;
    made.game = (qx::fuzz::EnterFuzzFolder() / "downloads-game").string() + "/";
    std::filesystem::create_directories(made.game);
    qx::fuzz::WriteFuzzFile(made.game + "client.bin", reinterpret_cast<const uint8_t*>("client"), 6);
    const std::string text = qx::test::FileListLine(qx::test::Bytes(9000, 0x41), "data\\local\\a.txt") +
                             qx::test::FileListLine(qx::test::Bytes(500, 0x42), "Qxclient.exe");
    made.list.assign(text.begin(), text.end());
    const qx::test::UpdateKeyPair& pair = qx::test::TestUpdateKeyPair();
    made.header = qx::test::MakeSignedListHeader(made.list, 2,
                                                 qx::test::SignWithUpdateKey(made.list, pair.privateKey));
    made.chunks = qx::test::MakeListChunks(made.list);
    return made;
  }();
  return published;
}

}  // namespace

QX_FUZZ_TARGET(FuzzUpdateDownloads)(const uint8_t* data, size_t size) {
  const PublishedList& published = Publication();
  std::error_code ignored;
  std::filesystem::remove_all(published.game + "Data", ignored);
  std::filesystem::remove_all(published.game + ".qx-update", ignored);
  std::filesystem::remove(published.game + "Qxclient.exe.new", ignored);
  const qx::test::Bytes digest = qx::test::Md5Bytes(published.list);
  int helperStarts = 0;
  uint64_t now = 0;
  qx::updater::UpdateCheck::Hooks hooks;
  hooks.sendRequest = [&digest](const uint8_t* frame, size_t length) {
    if (length == 5 && frame[3] == 0x10) return;
    if (length == 24 && (frame[3] == 0x0B || frame[3] == 0x13)) return;
    if (length != 24 || frame[3] != 0x12 || frame[5] != 0 || frame[6] != 0 || frame[7] != 0 || frame[4] > 1 ||
        std::memcmp(frame + 8, digest.data(), 16) != 0) {
      std::abort();
    }
  };
  hooks.requestServerList = [] { std::abort(); };
  hooks.executablePath = [&published] { return published.game + "client.bin"; };
  hooks.now = [&now] { return now; };
  hooks.verifyKey = [] { return qx::test::TestUpdateKeyPair().publicBlob; };
  hooks.startProcess = [&helperStarts](const std::string&, const std::string&, const std::string&) {
    ++helperStarts;
    return true;
  };
  hooks.endProcess = [] {};
  hooks.ownArguments = [] { return std::vector<std::string>{}; };
  qx::updater::UpdateCheck check(hooks);
  check.StartCheck();
  check.HandlePacket(published.header.data(), static_cast<int>(published.header.size()));
  for (const qx::test::Bytes& chunk : published.chunks) check.HandlePacket(chunk.data(), static_cast<int>(chunk.size()));
  if (check.State() != qx::updater::UpdaterState::kReceivingFiles) std::abort();
  size_t at = 0;
  while (at + 2 <= size) {
    size_t frameSize = data[at] == 0xC2 && at + 3 <= size ? (size_t{data[at + 1]} << 8 | data[at + 2]) : data[at + 1];
    if (frameSize == 0) frameSize = 1;
    if (frameSize > size - at) frameSize = size - at;
    auto frame = std::make_unique<uint8_t[]>(frameSize);
    std::memcpy(frame.get(), data + at, frameSize);
    check.HandlePacket(frame.get(), static_cast<int>(frameSize));
    now += 7000;
    check.Tick();
    if (static_cast<uint32_t>(check.State()) > 9) std::abort();
    at += frameSize;
  }
  if (helperStarts > 1) std::abort();
  return 0;
}
