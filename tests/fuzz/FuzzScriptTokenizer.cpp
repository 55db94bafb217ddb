// The script tokenizer and the two token-text tables from arbitrary bytes:
// every token ends, no token text outgrows its buffer, the read always comes
// to the end of data, and the name table never holds more than its rows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/GameDataTables.h"
#include "assets/ScriptTokenizer.h"
#include "platform/DataFileSystem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/MemoryDataFileSystem.h"

namespace {

namespace assets = qx::assets;

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzScriptTokenizer)(const uint8_t* data, size_t size) {
  qx::test::MemoryDataFileSystem files;
  files.files["Data\\Script.txt"] = std::vector<uint8_t>(data, data + size);
  qx::client::data::SetDataFileSystem(&files);

  if (!assets::OpenScriptFile("Data\\Script.txt")) Fail("the file does not open");
  size_t tokens = 0;
  while (assets::GetScriptToken() != assets::kTokenEnd) {
    if (std::strlen(assets::ScriptTokenText()) > assets::kScriptTokenCapacity) Fail("token text too long");
    // Every token takes at least one byte.
    if (++tokens > size) Fail("more tokens than bytes");
  }
  assets::CloseScriptFile();

  assets::ClearGameDataTables();
  assets::LoadMonsterNames("Data\\Script.txt");
  assets::LoadMonsterLevels("Data\\Script.txt");
  const assets::MonsterNames& names = assets::MonsterNameTable();
  if (names.Count < 0 || names.Count > assets::kMonsterNameRows) Fail("row count out of range");
  for (int i = 0; i < names.Count; ++i) {
    if (std::memchr(names.Rows[i].Name, 0, assets::kMonsterNameSize) == nullptr) Fail("unterminated name");
  }

  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
