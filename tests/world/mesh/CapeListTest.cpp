// The cape list: the pack block, the text file that applies whole or not at
// all, the cape textures, the cloth presets and the cape mesh drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/CapeListWriter.h"
#include "world/character/CharacterRecords.h"
#include "tools/writers/DataFileScrambler.h"
#include "tests/support/TempGameFolder.h"
#include "world/mesh/PhysicsManager.h"

namespace qx::assets {
namespace {

using test::CapeFields;
using test::CapeListWriter;

// Builds cape lists as masked blocks or text files, loads them through the physics manager and
// checks the entries, texture numbers, cloths and draw calls that follow. LoadCapeList reads the
// block first and then merges the text file over it, so a test writes the file before loading.
// Texture numbers are given out in a separate later step, and cloths of kind 0 depend on them. The
// manager is a singleton, which is why it is reset around each test. This mask is used both to
// scramble the blocks and to set up the loader.
const std::array<uint8_t, 3> kMask = {0x5E, 0xA3, 0x17};

// Writes the count as four plain bytes, lowest first (2 becomes 02 00 00 00), followed by all
// records joined and masked in one run. The count is passed separately so that a test can claim
// more records than it supplies.
std::vector<uint8_t> CapeBlock(const std::vector<std::vector<uint8_t>>& records, uint32_t claimedCount) {
  std::vector<uint8_t> run;
  for (const auto& r : records) run.insert(run.end(), r.begin(), r.end());
  test::ScrambleXor3(run, 0, run.size(), kMask);
  std::vector<uint8_t> block;
  for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<uint8_t>(claimedCount >> shift));
  block.insert(block.end(), run.begin(), run.end());
  return block;
}

class CapeListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::SetXorMask3(kMask);
    manager_.ResetForTests();
    // Stands in for the texture loading, so a test sees which path was asked for under which index
    // without needing image files.
    manager_.SetTextureLoaderForTests([this](const std::string& path, uint32_t index) {
      loads_.push_back({path, index});
    });
  }
  void TearDown() override { manager_.ResetForTests(); }

  // The block with one kind-1 cape of type 6324 and one kind-0 of 6406.
  bool LoadBlock() {
    block_ = CapeBlock({test::CapeRecord(6324, 1, 255, 255, ""), test::CapeRecord(6406, 0, 2, 255, "pack.jpg")}, 2);
    client::ByteReader reader(block_);
    return manager_.LoadCapeList(reader);
  }
  // Has to come before LoadBlock(), because the load is what reads this file.
  void WriteCapeFile(const std::string& text) { folder_.WriteText("Data/Local/CustomCape.tv21.txt", text); }
  // Keeps the order of the list, so comparisons also prove at which position an entry was replaced
  // or appended.
  std::vector<int32_t> Types() const {
    std::vector<int32_t> types;
    for (const CapeEntry& e : manager_.Capes()) types.push_back(e.Type);
    return types;
  }

  struct Load {
    std::string path;
    uint32_t index;
  };
  test::TempGameFolder folder_;
  world::CGMPhysicsManager& manager_ = world::CGMPhysicsManager::GetInstance();
  std::vector<uint8_t> block_;
  std::vector<Load> loads_;
};

TEST_F(CapeListTest, BlockRecordsAreUnmaskedAndDecodedFieldByField) {
  ASSERT_TRUE(LoadBlock());
  ASSERT_EQ(Types(), (std::vector<int32_t>{6324, 6406}));
  const CapeEntry& second = manager_.Capes()[1];
  EXPECT_EQ(second.Kind, 0);
  EXPECT_EQ(second.HiddenMeshA, 2);
  EXPECT_EQ(second.HiddenMeshB, 255);
  EXPECT_EQ(second.MainTextureFile, "pack.jpg");
  // Loading the block only decodes the names; texture numbers are assigned later.
  EXPECT_EQ(second.MainTexture, kNoCapeTexture);
}

TEST_F(CapeListTest, BlockCountBeyondTheBytesLeftIsRefusedWithoutTouchingTheList) {
  ASSERT_TRUE(LoadBlock());
  // Claims 16,777,216 records while holding one. The count has to be compared with the bytes left
  // before anything is read or replaced.
  const std::vector<uint8_t> liar = CapeBlock({test::CapeRecord(6173, 1, 255, 255, "")}, 0x01000000);
  client::ByteReader reader(liar);
  EXPECT_FALSE(manager_.LoadCapeList(reader));
  EXPECT_EQ(reader.Position(), 0u) << "the pack reader reports the section as not fitting";
  EXPECT_EQ(Types(), (std::vector<int32_t>{6324, 6406}));
}

TEST_F(CapeListTest, RecordNameWithoutTerminatorIsCutTo31Characters) {
  // The name fills all 32 bytes of its field and leaves no room for a terminator. The record goes
  // straight to the decoder, so it is not masked.
  std::vector<uint8_t> record = test::CapeRecord(6173, 0, 255, 255, std::string(32, 'n'));
  EXPECT_EQ(DecodeCapeEntry(record.data()).MainTextureFile, std::string(31, 'n'));
}

TEST_F(CapeListTest, CompleteFileReplacesListedTypesInPlaceAndAppendsOthers) {
  CapeFields replaced;
  // The file names an item by group and index, with type = group * 512 + index. For 6406 in group
  // 12 that is 6406 - 6144 = 262.
  replaced.index = 6406 - 12 * 512;
  replaced.kind = 2;
  CapeFields added;  // 12/29 = 6173
  WriteCapeFile(CapeListWriter()
                    .Line("// cape list")
                    .Entry(added, "// the first wing")
                    .Line("")
                    .Entry(replaced)
                    .End()
                    .Line("  end   // again")
                    .WindowsLineEnds()
                    .Text());
  ASSERT_TRUE(LoadBlock());
  // The file lists 6173 before 6406, yet 6406 keeps its place from the block and 6173 goes to the
  // end.
  EXPECT_EQ(Types(), (std::vector<int32_t>{6324, 6406, 6173}));
  EXPECT_EQ(manager_.Capes()[1].Kind, 2) << "replaced whole, at its own position";
  EXPECT_EQ(manager_.Capes()[1].MainTextureFile, "main.jpg");
  EXPECT_EQ(manager_.Capes()[2].HiddenMeshA, kNoCapeMesh) << "-1 is stored as 255";
}

struct RejectedFile {
  // Becomes the last part of the test's name, so it must be unique and made of characters that a
  // test name allows.
  const char* name;
  std::string text;
};

// Each text breaks one rule and otherwise follows the format, so a case that fails points to the
// rule it is named after.
std::vector<RejectedFile> RejectedFiles() {
  CapeFields good;
  CapeFields notWing;
  notWing.index = 30;  // 6174 is not in the wing table
  CapeFields badKind;
  badKind.kind = 8;
  CapeFields badMesh;
  // 255 is how a missing mesh is stored, but the file has to write it as -1.
  badMesh.hiddenMeshB = 255;
  CapeFields path;
  path.mainFile = "dir/main.jpg";
  CapeFields longName;
  // One character more than the 31 that a name can hold.
  longName.mainFile = std::string(32, 'x');
  CapeFields quotedComment;
  // The comment is cut off at the two slashes although they stand inside the quotes, which leaves
  // a name whose quote never closes.
  quotedComment.mainFile = "\"a//b.jpg\"";
  CapeFields other = good;
  // A valid entry placed between the two equal ones, so the duplicate has to be found even when it
  // is not on the next line.
  other.index = 6324 - 12 * 512;
  return {
      {"NoEndLine", CapeListWriter().Entry(good).Text()},
      {"EntryAfterEnd", CapeListWriter().End().Entry(good).Text()},
      {"EndFollowedByAWord", CapeListWriter().Entry(good).Line("end now").Text()},
      {"LongerWordBeginningWithE", CapeListWriter().Entry(good).Line("ending").Text()},
      {"ItemNotInWingTable", CapeListWriter().Entry(notWing).End().Text()},
      {"KindOutOfRange", CapeListWriter().Entry(badKind).End().Text()},
      {"HiddenMeshAbove254", CapeListWriter().Entry(badMesh).End().Text()},
      {"NameWithPath", CapeListWriter().Entry(path).End().Text()},
      {"NameOf32Characters", CapeListWriter().Entry(longName).End().Text()},
      {"QuotedNameCutByComment", CapeListWriter().Entry(quotedComment).End().Text()},
      {"SameItemTwice", CapeListWriter().Entry(good).Entry(other).Entry(good).End().Text()},
      {"TextAfterTenthColumn", CapeListWriter().Entry(good, "x").End().Text()},
      {"MissingColumn", CapeListWriter().Line("12 29 0 0 -1 -1 a b c").End().Text()},
      {"NonNumericColumn", CapeListWriter().Line("12 29 0 zero -1 -1 a b c d").End().Text()},
  };
}

class RejectedCapeFileTest : public CapeListTest, public ::testing::WithParamInterface<RejectedFile> {};

// The load itself still succeeds. Several of the files hold a good entry ahead of the bad line,
// and the unchanged list shows that not even that entry was taken.
TEST_P(RejectedCapeFileTest, LeavesTheBlockListAsItWas) {
  WriteCapeFile(GetParam().text);
  ASSERT_TRUE(LoadBlock());
  EXPECT_EQ(Types(), (std::vector<int32_t>{6324, 6406}));
  EXPECT_EQ(manager_.Capes()[1].MainTextureFile, "pack.jpg");
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedCapeFileTest, ::testing::ValuesIn(RejectedFiles()),
                         [](const ::testing::TestParamInfo<RejectedFile>& c) { return std::string(c.param.name); });

// Quotes let a name hold spaces or an escaped quote, and a pair with nothing between them fills a
// column with an empty name. An unquoted word works beside them on the same line.
TEST_F(CapeListTest, QuotedNamesTakeEscapesAndEmptyNames) {
  std::vector<CapeEntry> parsed;
  ASSERT_TRUE(ParseCapeListText("12 29 0 1 -1 0 \"my cape.jpg\" \"\" \"q\\\"x\" w\nend\n", parsed));
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].MainTextureFile, "my cape.jpg");
  EXPECT_EQ(parsed[0].SideTextureFile, "");
  EXPECT_EQ(parsed[0].MainGlowTextureFile, "q\"x");
  EXPECT_EQ(parsed[0].HiddenMeshB, 0);
}

TEST_F(CapeListTest, OversizedFileIsIgnored) {
  std::string text = CapeListWriter().Entry(CapeFields{}).End().Text();
  // Pads the text to 65537 bytes, one over 64 KiB. Blank lines are allowed in the file, so its
  // size is the only reason to ignore it.
  text += std::string(65537 - text.size(), '\n');
  WriteCapeFile(text);
  ASSERT_TRUE(LoadBlock());
  EXPECT_EQ(manager_.CapeCount(), 2u);
}

TEST_F(CapeListTest, FindCapeTakesModelNumbersOrItemTypes) {
  ASSERT_TRUE(LoadBlock());
  // A model number is the item type plus 1304, so 6324 is found as 7628. The flag says which of
  // the two is passed, and the bare item type fails when taken as a model number.
  EXPECT_TRUE(manager_.FindCape(6324 + 1304, true));
  EXPECT_TRUE(manager_.FindCape(6324, false));
  EXPECT_FALSE(manager_.FindCape(6324, true));
}

// Numbers are handed out in list order from 33801: the block's 6406 takes the first, 6173 takes
// 33802 to 33804 for main, main glow and side, and 6325 takes 33805. The kind 1 cape takes none,
// which makes five loads.
TEST_F(CapeListTest, TexturesTakeNewIndicesOnlyForKindZeroAndDropSidesWithoutAFile) {
  CapeFields withGlow;  // 6173, sides on, side glow empty
  withGlow.mainGlowFile = "glow.jpg";
  CapeFields noSideFile;
  noSideFile.index = 6325 - 12 * 512;
  noSideFile.sideFile = "\"\"";
  WriteCapeFile(CapeListWriter().Entry(withGlow).Entry(noSideFile).End().Text());
  ASSERT_TRUE(LoadBlock());
  manager_.ApplyCapeSection();

  const CapeEntry* kind1 = manager_.FindEntry(6324);
  EXPECT_EQ(kind1->MainTexture, kNoCapeTexture) << "other kinds keep their stored indices";
  const CapeEntry* glow = manager_.FindEntry(6173);
  EXPECT_EQ(glow->MainTexture, 33802);
  EXPECT_EQ(glow->MainGlowTexture, 33803);
  EXPECT_EQ(glow->SideTexture, 33804);
  EXPECT_EQ(glow->SideGlowTexture, kNoCapeTexture);
  // The missing side file turns the sides off by setting this to 0, the value at which the cloth
  // plan leaves them out.
  EXPECT_EQ(manager_.FindEntry(6325)->HiddenMeshB, 0);
  ASSERT_EQ(loads_.size(), 5u);
  EXPECT_EQ(loads_[0].path, "Item\\Texture\\pack.jpg");
  EXPECT_EQ(loads_[0].index, 33801u);
  EXPECT_EQ(loads_[4].path, "Item\\Texture\\main.jpg") << "a name loaded before takes a new index";
  EXPECT_EQ(loads_[4].index, 33805u);
}

// Hundreds of configurable capes once pushed the counter into the fixed
// item-effect textures, replacing them. The counter stays below them and,
// once its range is used up, a cape takes the oldest number again.
TEST_F(CapeListTest, CapeTextureNumbersStayBelowTheFixedTexturesAndReuseTheOldest) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  // The end is exclusive: 33801 to 34001 are 201 numbers. The loop below therefore makes 300
  // requests, and the one with index 201 gets 33801 again.
  const uint32_t range = world::kCapeTextureEnd - world::kCapeTextureBase;
  std::vector<uint32_t> numbers;
  for (uint32_t i = 0; i < range + 99; ++i) numbers.push_back(manager_.LoadCapeTexture("cape.jpg"));
  // Closed before the file is read back, so that the whole log is on disk.
  ClientLogClose();
  for (uint32_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], world::kCapeTextureBase + i % range) << "cape " << i;
  }
  EXPECT_LT(*std::max_element(numbers.begin(), numbers.end()), 34002u) << "34002 and on are fixed textures";
  const std::string log = folder_.ReadText("QxError.log");
  const std::string line = "[Cape] texture numbers 33801..34001 used up; reusing the oldest from 33801";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  // The first and the last match being the same place means that the line occurs once.
  EXPECT_EQ(log.find(line), log.rfind(line)) << "one line for the one time the range ran out";
}

// A plan gives the number of cloth slots and describes only those it fills. Kind 1 here has four
// slots but a single cloth, in slot 2, so the size of Cloths must not be taken for Count.
TEST_F(CapeListTest, ClothPlanSlotsAndCountsByClass) {
  CapeEntry kind1;
  kind1.Kind = 1;
  auto plan = PlanCapeCloth(kind1, 4);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->Count, 4);
  ASSERT_EQ(plan->Cloths.size(), 1u);
  EXPECT_EQ(plan->Cloths[0].Slot, 2);
  EXPECT_EQ(plan->Cloths[0].Texture, 34079);

  CapeEntry kind3;
  kind3.Kind = 3;
  plan = PlanCapeCloth(kind3, 6);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->Cloths.size(), 3u);
  EXPECT_EQ(plan->Cloths[1].Slot, 1);
  EXPECT_EQ(plan->Cloths[1].GlowTexture, 34085);
  EXPECT_FLOAT_EQ(plan->Cloths[1].MinBrightness, 0.1f);

  CapeEntry kind6;
  kind6.Kind = 6;
  plan = PlanCapeCloth(kind6, 1);
  ASSERT_EQ(plan->Cloths.size(), 2u);
  EXPECT_EQ(plan->Cloths[1].Slot, 2);
  EXPECT_EQ(plan->Cloths[1].Texture, 34089);

  CapeEntry kind0;
  // Zero switches the sides off, which leaves the main cloth alone. With no glow texture either,
  // its Glow flag stays false.
  kind0.HiddenMeshB = 0;
  kind0.MainTexture = 33801;
  kind0.MainGlowTexture = kNoCapeTexture;
  plan = PlanCapeCloth(kind0, 2);
  EXPECT_EQ(plan->Count, 2);
  ASSERT_EQ(plan->Cloths.size(), 1u) << "no side cloths while HiddenMeshB is 0";
  EXPECT_FALSE(plan->Cloths[0].Glow);
  EXPECT_EQ(plan->Cloths[0].Flags, 0x1405u);

  CapeEntry kind5;
  kind5.Kind = 5;
  // Not every kind has cloths, so callers must be ready for an empty plan.
  EXPECT_FALSE(PlanCapeCloth(kind5, 4));
}

TEST_F(CapeListTest, CreatedClothsCarryThePresetAndAnswerHasCapeCloth) {
  ASSERT_TRUE(LoadBlock());
  int count = 0;
  const world::OBJECT owner;
  // The array has as many elements as the plan has slots, and its size comes back through count.
  // Each cloth keeps the owner's address, so the owner has to outlive it.
  auto cloths = manager_.CreateCapeCloth(6324 + 1304, 4, &owner, count);
  ASSERT_NE(cloths, nullptr);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(cloths[0].VertexCount(), 0) << "slots not named stay default for the caller";
  const world::CPhysicsCloth& cape = cloths[2];
  EXPECT_EQ(cape.Bone(), 19);
  EXPECT_EQ(cape.FrontTexture(), 34079);
  EXPECT_EQ(cape.BackTexture(), 34079);
  EXPECT_FLOAT_EQ(cape.Offset()[1], 20.0f);
  EXPECT_FLOAT_EQ(cape.Height(), 150.0f);
  ASSERT_EQ(cape.Spheres().size(), 1u);
  EXPECT_FLOAT_EQ(cape.Spheres()[0].radius, 37.0f);
  EXPECT_EQ(cape.Owner(), &owner);

  // The cloth is drawn with the preset's texture 34079, while the entry of this kind 1 cape never
  // received a number. The search goes by the entry's texture and so finds nothing.
  EXPECT_FALSE(manager_.HasCapeCloth(6324, cloths.get(), count)) << "main texture of the entry is 0xFFFF";
  int none = 0;
  // 6173 is not in the list yet, so the result is null and the count is zero. The same call
  // succeeds further down once the file has added it.
  EXPECT_EQ(manager_.CreateCapeCloth(6173 + 1304, 1, &owner, none), nullptr);
  EXPECT_EQ(none, 0);

  CapeFields entry;  // kind 0 with sides, textures from files
  WriteCapeFile(CapeListWriter().Entry(entry).End().Text());
  ASSERT_TRUE(LoadBlock());
  // Must come before the cloths are created, because a kind 0 cape takes its cloth textures from
  // the entry, and HasCapeCloth compares against them.
  manager_.LoadCapeTextures();
  cloths = manager_.CreateCapeCloth(6173 + 1304, 1, &owner, count);
  ASSERT_EQ(count, 4);
  EXPECT_TRUE(manager_.HasCapeCloth(6173, cloths.get(), count));
  EXPECT_EQ(cloths[2].FrontTexture(), manager_.FindEntry(6173)->SideTexture);
  EXPECT_EQ(cloths[3].Flags(), 0x1000u);
}

// Turns each drawing call into a line of text in the order received, keeping only the mesh number,
// or the flags and hidden mesh of a body, so a whole drawing sequence can be compared at once.
class RecordingSink final : public IMeshDrawTarget {
 public:
  void BeginRender(float) override { calls.push_back("begin"); }
  void EndRender() override { calls.push_back("end"); }
  void SetBatchColor(float, float, float, float) override { calls.push_back("color"); }
  void DrawMesh(BMD&, int32_t mesh, int32_t, float, int32_t, float, float, float, int32_t) override {
    calls.push_back("mesh " + std::to_string(mesh));
  }
  void DrawBody(BMD&, int32_t flags, float, int32_t, float, float, float, int32_t hidden, int32_t) override {
    calls.push_back("body " + std::to_string(flags) + " " + std::to_string(hidden));
  }
  std::vector<std::string> calls;
};

// The body light chooses the path. At 0.5 the meshes are drawn one by one without the cape's
// hidden mesh 2, and at full white the whole body goes out in one call.
TEST_F(CapeListTest, CapeMeshesSkipTheHiddenMeshesUnlessTheModelIsLitWhite) {
  ASSERT_TRUE(LoadBlock());
  BMD model;
  model.NumMeshs = 4;
  model.SetBodyLight(0.5f, 0.5f, 0.5f);
  world::OBJECT object;
  // Mesh 3 is still drawn on the mesh-by-mesh path, which heeds only the cape's own hidden meshes.
  // The value is handed on only when the whole body is drawn.
  object.HiddenMesh = 3;
  RecordingSink sink;
  EXPECT_TRUE(manager_.RenderCapeMeshes(6406 + 1304, model, object, sink));
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"color", "mesh 0", "mesh 1", "mesh 3"}));
  // The first call leaves the model lit white, and that alone makes the second call with the same
  // arguments take the other path.
  EXPECT_FLOAT_EQ(model.BodyLight[0], 1.0f);

  sink.calls.clear();
  EXPECT_TRUE(manager_.RenderCapeMeshes(6406 + 1304, model, object, sink));
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"color", "body 2 3"}));
  EXPECT_FALSE(manager_.RenderCapeMeshes(6173 + 1304, model, object, sink)) << "not a cape";
}

}  // namespace
}  // namespace qx::assets
