// The glow file as the tests' writer lays it out, and the item and mesh glow
// lookups by model number, with the built-in mesh glows of 7900 and 7908.
#include "world/items/CustomItemGlow.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/CustomItemFileWriter.h"

namespace qx::world {
namespace custom_item_glow_test {

// Puts glow file text into an in-memory file system and asks for item and mesh colours by model
// number, which for an item is its type plus this base. Colours are kept as written and multiplied
// by the intensity at lookup. The glow table is global and read on demand, so a file has to be
// written after the reset and before the first lookup.
constexpr int kModelBase = 1304;

class CustomItemGlowTest : public ::testing::Test {
 protected:
  CustomItemGlowTest() {
    client::data::SetDataFileSystem(&files_);
    ResetGlowTable();
  }
  // Runs while files_ still exists, so the global pointer never outlasts the file system it points
  // to.
  ~CustomItemGlowTest() override {
    client::data::SetDataFileSystem(nullptr);
    ResetGlowTable();
  }
  void WriteFile(const std::string& text) { files_.files[kGlowFilePath] = std::vector<uint8_t>(text.begin(), text.end()); }
  // Takes an item type and adds the model base itself. The -1 is no colour a lookup here gives, so
  // finding it afterwards shows that nothing was written.
  static std::array<float, 3> Item(int type, float intensity = 1.0f) {
    std::array<float, 3> out{-1.0f, -1.0f, -1.0f};
    GetCustomItemGlow(type + kModelBase, intensity, out.data());
    return out;
  }
  // Takes the model number as it is; a caller that has an item type must add kModelBase.
  static std::array<float, 3> Mesh(int model, int mesh, float intensity = 1.0f) {
    std::array<float, 3> out{-1.0f, -1.0f, -1.0f};
    GetCustomMeshGlow(model, mesh, intensity, out.data());
    return out;
  }

  test::MemoryDataFileSystem files_;
};

TEST_F(CustomItemGlowTest, FileLines) {
  test::CustomItemTextWriter w;
  w.Comment(" group index r g b unused mesh")
      .Glow(0, 1, 0.5f, 0.25f, 2.0f)                 // five fields: the item colour, unscaled
      .Glow(0, 2, 1.0f, 1.0f, 1.0f)
      .Glow(0, 2, 0.1f, 0.2f, 0.3f, "0")             // six fields, a later line: wins
      .Glow(0, 3, 0.3f, 0.3f, 0.3f, "0 -1")          // seven fields, mesh -1: the item colour
      .Glow(0, 4, 0.9f, 0.8f, 0.7f, "0 2")           // mesh 2 of item 4
      .Glow(0, 4, 0.4f, 0.5f, 0.6f, "0 2")           // a later line wins
      .Line("0 5 1 1")                               // four fields
      .Glow(16, 0, 1.0f, 1.0f, 1.0f)                 // group out of range
      .Glow(0, 512, 1.0f, 1.0f, 1.0f)                // index out of range
      .Glow(-1, 6, 1.0f, 1.0f, 1.0f)                 // negative group
      .WindowsLineEnds();
  WriteFile(w.Text());
  // 0.5, 0.25 and 2 are doubled; the blue of 4 shows that values above 1 are not cut.
  EXPECT_EQ(Item(1, 2.0f), (std::array<float, 3>{1.0f, 0.5f, 4.0f})) << "times the intensity";
  EXPECT_EQ(Item(2), (std::array<float, 3>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(Item(3), (std::array<float, 3>{0.3f, 0.3f, 0.3f}));
  EXPECT_EQ(Item(5), (std::array<float, 3>{-1.0f, -1.0f, -1.0f})) << "no colour: out unchanged";
  // Group -1 must not wrap round to group 15, whose index 6 is type 7686.
  EXPECT_EQ(Item(6 + 512 * 15), (std::array<float, 3>{-1.0f, -1.0f, -1.0f}));
  EXPECT_FALSE(GetGlowTable().itemColours.count(4)) << "a mesh line sets no item colour";
  EXPECT_TRUE(HasCustomMeshGlow(4 + kModelBase));
  EXPECT_FALSE(HasCustomMeshGlow(3 + kModelBase));
  EXPECT_EQ(Mesh(4 + kModelBase, 2), (std::array<float, 3>{0.4f, 0.5f, 0.6f}));
  // Unlike the item lookup, which leaves the output alone when it has no colour, the mesh lookup
  // writes zeros for an unlisted mesh of a listed model.
  EXPECT_EQ(Mesh(4 + kModelBase, 0), (std::array<float, 3>{0.0f, 0.0f, 0.0f})) << "a mesh not listed stays dark";
  EXPECT_FALSE(GetCustomItemGlow(kModelBase - 1, 1.0f, Item(0).data())) << "below the item models";
  // 16 groups of 512 make 8192 types, so this is the first model number past the items.
  EXPECT_FALSE(HasCustomMeshGlow(kModelBase + 8192));
}

TEST_F(CustomItemGlowTest, BuiltInMeshGlowsOfTwoEarrings) {
  // No file is written in this test, so these answers do not depend on one.
  EXPECT_TRUE(HasCustomMeshGlow(7900));
  EXPECT_TRUE(HasCustomMeshGlow(7908));
  EXPECT_FALSE(HasCustomMeshGlow(7901));
  const std::array<float, 3> blue = Mesh(7900, 0, 2.0f);
  // Channels are stored as parts of 255, so 85 at intensity 2 gives about 0.67.
  EXPECT_FLOAT_EQ(blue[0], 2.0f * 85.0f / 255.0f);
  EXPECT_FLOAT_EQ(blue[2], 2.0f * 225.0f / 255.0f);
  EXPECT_EQ(Mesh(7900, 1), (std::array<float, 3>{0.0f, 0.0f, 0.0f})) << "mesh 1 answers dark, so it is not drawn";
  const std::array<float, 3> gold = Mesh(7908, 0);
  EXPECT_FLOAT_EQ(gold[1], 192.0f / 255.0f);
}

TEST_F(CustomItemGlowTest, FileSizeLimits) {
  struct Case {
    size_t size;
    bool read;
    const char* why;
  } const cases[] = {
      {kGlowFileLimit - 1, true, "one byte below the limit"},
      {kGlowFileLimit, false, "exactly at the limit"},
  };
  for (const Case& c : cases) {
    // Forgets the colour read in the round before, which would otherwise still be there for the
    // file that has to be refused.
    ResetGlowTable();
    test::CustomItemTextWriter w;
    w.Glow(0, 1, 1.0f, 1.0f, 1.0f).PadTo(c.size);
    ASSERT_EQ(w.Text().size(), c.size);
    WriteFile(w.Text());
    EXPECT_EQ(GetGlowTable().itemColours.count(1), c.read ? 1u : 0u) << c.why;
  }
}

}  // namespace custom_item_glow_test
}  // namespace qx::world
