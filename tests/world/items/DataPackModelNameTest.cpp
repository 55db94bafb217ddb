// Model names from custom data pack entries become paths only when safe.
#include "world/items/DataPackModelName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace qx::world {
namespace data_pack_model_name_test {

TEST(DataPackModelNameTest, OnlyTerminatedPlainNames) {
  struct Case {
    const char* why;
    // The rows pass explicit lengths because a string built from a bare literal ends at its first
    // zero. "WingWing" fills all 8 bytes, so the field holds no zero at all.
    std::string field;  // up to 8 bytes; no terminator unless written
    bool accepted;
  } const cases[] = {
      {"a plain name", std::string("Wing01\0", 7), true},
      {"no terminator in the field", "WingWing", false},
      {"a backslash", std::string("a\\b\0", 4), false},
      {"a slash", std::string("a/b\0", 4), false},
      {"a drive mark", std::string("c:x\0", 4), false},
      {"a climb", std::string("..x\0", 4), false},
      {"empty", std::string("\0", 1), false},
  };
  for (const Case& c : cases) {
    char field[8] = {};
    std::memcpy(field, c.field.data(), std::min(c.field.size(), sizeof field));
    if (c.field.size() >= sizeof field) std::memcpy(field, c.field.data(), sizeof field);
    // A preset value shows whether a refusal wrote to the output: a rejected field must leave the
    // caller's string alone. For accepted fields the return value is compared, not the text that
    // was produced.
    std::string name = "kept";
    EXPECT_EQ(DataPackModelName(field, sizeof field, name), c.accepted) << c.why;
    if (!c.accepted) {
      EXPECT_EQ(name, "kept") << c.why;
    }
  }
}

}  // namespace data_pack_model_name_test
}  // namespace qx::world
