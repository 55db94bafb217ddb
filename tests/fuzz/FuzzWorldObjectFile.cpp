// The world object file from arbitrary bytes: as plain bytes straight into
// the parser, and as a file through the descrambling loader. A parse may fail
// but never crash, never keeps more records than the count or than the bytes
// can hold, and a success holds exactly the announced count.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/DataFileSystem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/TerrainFileWriter.h"
#include "world/WorldFileKeys.h"
#include "world/WorldObjectFile.h"
#include "world/object/WorldObjectLists.h"

namespace {

namespace world = qx::world;

using qx::fuzz::Fail;

// Holds for failed parses too: a refused input may leave the records read before the failure, so
// only the last count comparison asks for ok.
void Check(const std::vector<uint8_t>& bytes, const world::WorldObjectList& list, bool ok) {
  if (list.Count < 0 && ok) Fail("a negative count parsed");
  // A negative count is bounded as 0, since casting -1 to size_t would give a huge limit that any
  // list passes.
  if (list.Records.size() > static_cast<size_t>(list.Count < 0 ? 0 : list.Count)) Fail("more records than the count");
  const size_t recordSize = world::WorldObjectRecordSize(list.Version);
  // The count and records need at least 4 bytes plus the records; an empty list is exempt because
  // a refused input can be shorter than that.
  if (bytes.size() < 4 + list.Records.size() * recordSize && !list.Records.empty()) Fail("records past the bytes");
  if (ok && list.Records.size() != static_cast<size_t>(list.Count)) Fail("a success lost records");
  for (const world::WorldObjectRecord& r : list.Records) {
    if (r.LightEnable > 1 || r.Flag2 > 1 || r.Flag3 > 1) Fail("a flag other than 0 or 1");
    if (r.HasLight != (list.Version == 3 ? 1 : 0)) Fail("HasLight does not follow the version");
  }
}

// Refuses types above the maximum, so the object loader meets both answers.
int CountingCreator(const world::WorldObjectRecord& record) { return record.Type <= world::kMaxWorldObjectType; }
int g_created = 0;

}  // namespace

QX_FUZZ_TARGET(FuzzWorldObjectFile)(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) size = 0;
  const std::vector<uint8_t> input(bytes, bytes + size);
  const qx::test::WorldScrambleValues& object = qx::test::TestObjectScramble();
  world::WorldFileKeys keys;
  // The loader must descramble with the same values that scramble the file below, or the two
  // parses could not agree.
  keys.object = {object.key, object.seed, object.step};
  world::SetWorldFileKeys(keys);

  world::WorldObjectList list;
  Check(input, list, world::ParseWorldObjectList(input, list));

  qx::test::MemoryDataFileSystem files;
  files.files["Data\\World2\\EncTerrain2.obj"] = qx::test::ScrambleWorldBytes(object, input);
  qx::client::data::SetDataFileSystem(&files);
  world::WorldObjectList loaded;
  const bool ok = world::LoadScrambledWorldObjectData("Data\\World2\\EncTerrain2.obj", loaded);
  Check(input, loaded, ok);
  // Parsing again into the filled list also catches leftovers: 3 records must stay 3, not become
  // 6.
  if (ok != world::ParseWorldObjectList(input, list) || loaded.Records.size() != list.Records.size()) {
    Fail("the loader and the parser disagree");
  }
  g_created = 0;
  // The comma operator counts the call before answering, so refused records count as well.
  world::SetWorldObjectCreator([](const world::WorldObjectRecord& r) { return ++g_created, CountingCreator(r) != 0; },
                               nullptr);
  const int map = world::LoadWorldObjects("Data\\World2\\EncTerrain2.obj");
  // Fails when both sides are equal: -1 after a good parse, or a map number after a failed one.
  if ((map == -1) == ok) Fail("the object loader's answer does not follow the parse");
  if (map == -1 && g_created != 0) Fail("a failed file created objects");
  world::SetWorldObjectCreator(nullptr, nullptr);
  // The file system is a local of this run, so the global pointer must not outlive it.
  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
