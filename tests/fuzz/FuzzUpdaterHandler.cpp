// The updater's handler over any run of connect-server frames: from a
// started check, each frame (cut by its own C1/C2 size, the last one cut at
// the input's end) goes to the handler at its exact size on the heap; the
// check never leaves its states, asks for the list only as it finishes, and
// never sends anything but its two requests.
//
// Input: byte 0 bit 0 starts from the client check; then the frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateCheck.h"

namespace {

// The file the update check hashes as the running client, in the target's
// working folder (removed with it).
const char* FuzzExecutablePath() {
  static const std::string path = [] {
    const std::string name = (qx::fuzz::EnterFuzzFolder() / "fuzz-updater-exe").string();
    const char bytes[] = "not an executable, but bytes to hash";
    qx::fuzz::WriteFuzzFile(name, reinterpret_cast<const uint8_t*>(bytes), sizeof(bytes));
    return name;
  }();
  return path.c_str();
}

}  // namespace

QX_FUZZ_TARGET(FuzzUpdaterHandler)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  int listRequests = 0;
  uint64_t now = 0;
  qx::updater::UpdateCheck* checked = nullptr;
  qx::updater::UpdateCheck check(qx::updater::UpdateCheck::Hooks{
      [](const uint8_t* frame, size_t length) {
        if (!(length == 5 && frame[3] == 0x10) && !(length == 24 && frame[3] == 0x0B)) std::abort();
      },
      [&listRequests, &checked] {
        if (checked == nullptr || !checked->IsCheckDone()) std::abort();
        ++listRequests;
      }, [] { return std::string(FuzzExecutablePath()); }, [&now] { return now; },
      // The test key: a list whose digest matches is still checked against a
      // signature the input cannot make.
      [] { return qx::test::TestUpdateKeyPair().publicBlob; }});
  checked = &check;
  check.StartCheck();
  if ((data[0] & 1) != 0) {
    uint8_t header[286] = {0xC2, 0x01, 0x1E, 0xF4, 0x10, 2};
    check.HandlePacket(header, sizeof(header));
  }
  size_t at = 1;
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
  if (listRequests > 1) std::abort();
  return 0;
}
