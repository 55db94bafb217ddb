// The server group file: any bytes give whole records only, each name and
// text within its field, and the rooms built from them keep their fields'
// limits. The bytes are read once as they are and once behind a sound
// header, so the text length is reached.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/DataFileHelpers.h"
#include "scenes/login/ServerListManager.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"

namespace {

void Check(const std::vector<uint8_t>& bytes) {
  qx::scenes::ServerGroupDefinitions definitions;
  const int records = qx::scenes::ParseServerList(bytes, definitions);
  if (records < 0 || definitions.size() > static_cast<size_t>(records)) std::abort();
  if (static_cast<size_t>(records) * qx::scenes::kServerListHeaderBytes > bytes.size()) std::abort();
  for (const auto& [index, definition] : definitions) {
    if (definition.name.size() > 31) std::abort();
    if (definition.description.size() > static_cast<size_t>(qx::scenes::kServerListMaxText)) std::abort();
  }
  qx::scenes::CServerListManager& manager = qx::scenes::CServerListManager::GetInstance();
  manager.ResetForTest();
  manager.SetDefinitions(definitions);
  for (const auto& [index, definition] : definitions) manager.InsertServer(index * 20 + 3, index & 0xFF, definition.name);
  qx::scenes::CServerGroup* group = nullptr;
  for (manager.BeginGroups(); manager.NextGroup(group);) {
    if (group->description.size() > 255) std::abort();
    qx::scenes::CServerInfo* room = nullptr;
    for (group->BeginServers(); group->NextServer(room);)
      if (room->displayName.size() > 254 || room->number != 4) std::abort();
  }
  manager.ResetForTest();
}

}  // namespace

QX_FUZZ_TARGET(FuzzServerList)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3(qx::test::TestXorMask3());
  const std::vector<uint8_t> bytes(data, data + size);
  Check(bytes);
  std::vector<uint8_t> framed(qx::scenes::kServerListHeaderBytes + size, 0);
  std::copy(bytes.begin(), bytes.end(), framed.begin() + qx::scenes::kServerListHeaderBytes);
  Check(framed);
  return 0;
}
