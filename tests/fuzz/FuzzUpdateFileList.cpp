// The updater's file list over arbitrary bytes: the parser and the path
// policy accept or refuse with a reason, never crash; and the same bytes
// published as a signed list to a running check, in chunks, end in a state
// the check knows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/SignedFileListWriter.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdateManifest.h"

QX_FUZZ_TARGET(FuzzUpdateFileList)(const uint8_t* data, size_t size) {
  using namespace qx::updater;
  const std::vector<uint8_t> list(data, data + size);
  std::vector<UpdateManifestEntry> entries;
  std::string error;
  if (ParseUpdateManifest(list, entries, error)) {
    for (const UpdateManifestEntry& entry : entries) {
      if (entry.pathClass == kPathRefused || IsUpdatablePath(entry.path) != entry.pathClass) std::abort();
    }
  } else if (error.empty() || !entries.empty()) {
    std::abort();
  }
  if (size == 0) return 0;

  const qx::test::UpdateKeyPair& pair = qx::test::TestUpdateKeyPair();
  static std::vector<uint8_t> signature;  // one signature for every input keeps runs fast
  if (signature.empty()) signature = qx::test::SignWithUpdateKey({'x'}, pair.privateKey);
  UpdateCheck check(UpdateCheck::Hooks{[](const uint8_t*, size_t) {}, [] {}, [] { return std::string("/proc/self/exe"); },
                                       [] { return uint64_t{0}; }, [&pair] { return pair.publicBlob; }});
  check.StartCheck();
  const qx::test::Bytes header = qx::test::MakeSignedListHeader(list, static_cast<uint32_t>(entries.size() + 1),
                                                                signature);
  check.HandlePacket(header.data(), static_cast<int>(header.size()));
  for (const qx::test::Bytes& chunk : qx::test::MakeListChunks(list, 1 + data[0] % 64 * 100)) {
    check.HandlePacket(chunk.data(), static_cast<int>(chunk.size()));
  }
  if (size <= kLargestList && check.State() != UpdaterState::kFailed) std::abort();
  return 0;
}
