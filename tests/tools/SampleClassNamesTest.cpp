// The sample's Portuguese text table names every class a roster, a party
// or the creation list can show: each base class and each evolution step,
// read through the class step's text number.
#include <gtest/gtest.h>

#include <string>

#include "scenes/character/CharacterClassNames.h"
#include "tests/tools/LoadedSampleTextTables.h"
#include "text/GlobalText.h"

namespace qx::sample {
namespace {

TEST(SampleClassNames, EveryClassStepReadsItsPortugueseNameFromTheTextTable) {
  const LoadedSampleTextTables tables;
  for (int base = 0; base < 15; ++base) {
    for (const int evolution : {0x00, 0x10, 0x20, 0x40}) {
      const int code = base | evolution;
      const std::string name = scenes::ClassNameOf(code);
      EXPECT_NE(name.rfind("TEXT_NOT_FOUND_", 0), 0u)
          << "class code 0x" << std::hex << code << std::dec << " (text " << scenes::ClassNameTextOf(code) << ")";
    }
  }
  EXPECT_EQ(scenes::ClassNameOf(0x02), "Elfa");
}

}  // namespace
}  // namespace qx::sample
