// The sample's Portuguese text tables written into a folder of their own and
// loaded as the client loads them, for as long as the object lives; the
// tables and the path cache are cleared again when it goes.
#pragma once

#include "app/DataFileHelpers.h"
#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SampleTexts.h"

namespace qx::sample {

class LoadedSampleTextTables {
 public:
  LoadedSampleTextTables() {
    client::SetXorMask3(test::TestXorMask3());
    test::WriteSampleTextTables(folder_.Path());
    Clear();
    text::LoadTextTables("Por");
  }
  ~LoadedSampleTextTables() { Clear(); }
  LoadedSampleTextTables(const LoadedSampleTextTables&) = delete;
  LoadedSampleTextTables& operator=(const LoadedSampleTextTables&) = delete;

 private:
  static void Clear() {
    client::data::ClearPathCache();
    text::MainTextTable().Clear();
    text::GlobalTextTable().Clear();
  }
  test::TempGameFolder folder_;
};

}  // namespace qx::sample
