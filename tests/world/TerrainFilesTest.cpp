/*
 * Drives the terrain loaders with generated files in a temporary game folder and compares what
 * they leave behind. A test writes bytes with forward slashes, calls a loader with the backslash
 * path the game uses, then looks at four places: the return value, the shared Terrain() arrays,
 * the recorded dialogs and quit requests, and the log text. Terrain() and the map manager are
 * global, so the fixture resets them around a test, and WorldActive has to be set before a load
 * whose result depends on the world. The later fixtures build on the first one: they add a
 * complete sample world and then damage one of its files.
 */
#include "world/TerrainFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "text/GlobalText.h"
#include "world/TerrainHeight.h"
#include "world/WorldObjectFile.h"
#include "world/object/WorldObjectLists.h"

namespace qx::world {
namespace {

namespace data = client::data;

// Gives a pattern in which a shifted, lost or repeated byte shows up. It starts 7, 38, 69 and
// wraps at index 9 (9 * 31 + 7 = 286, stored as 30); since 31 is odd, 256 bytes pass before it
// repeats.
std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 7);
  return bytes;
}

// Owns the folder, the fake platform and the fake dialogs. The destructor body runs before these
// members go away, which is why it can still close the log inside the folder and detach the
// dialogs.
class TerrainFilesTest : public ::testing::Test {
 protected:
  // The log is opened inside the temporary folder so that Log() reads this test's lines. The
  // global text set here is the one the attribute tests expect to find in the dialog.
  TerrainFilesTest() : app_(test::AppSlot::kRegister) {
    testing::ResetTerrainState(5);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    text::SetGlobalText(kBadAttributeFileText, "Arquivo de atributos danificado.");
  }
  ~TerrainFilesTest() override {
    // A loaded world keeps its object models; the tests after this one start without them.
    GetMapManager().ClearWorldResources();
    // Closed here, while folder_ still exists, because the log file lies in that folder.
    ClientLogClose();
    // The service points at the member dialogs_, which is destroyed right after this body; leaving
    // it set would dangle.
    client::platform::SetUserDialogService(nullptr);
    text::ClearGlobalTexts();
    testing::ResetTerrainState(0);
  }
  // Tests replace files between two loads, so the path cache is emptied after the write; otherwise
  // a lookup made earlier could still decide what the next load finds.
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(relative, bytes);
    data::ClearPathCache();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // Matches a substring, so an expected line may leave out its beginning or end.
  bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }
  // With no box or several, the placeholder text makes the comparison fail with a readable message
  // instead of indexing an empty list or hiding a second box.
  std::u16string OnlyBox() const { return dialogs_.boxes.size() == 1 ? dialogs_.boxes[0].text : u"<not one box>"; }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
};

// ---- Wrapper ------------------------------------------------------------------

TEST_F(TerrainFilesTest, WrappedAndLegacyFilesGiveTheirPayload) {
  const std::vector<uint8_t> payload = Counting(3000);
  Write("Data/a.map", test::WrapTerrainPayload("MAP", 1, payload));
  Write("Data/b.map", test::LegacyTerrainFile(payload));
  // The right letters with another version are a legacy file as a whole.
  std::vector<uint8_t> versionTwo = payload;
  versionTwo[0] = 'M';
  versionTwo[1] = 'A';
  versionTwo[2] = 'P';
  versionTwo[3] = 2;
  Write("Data/c.map", test::LegacyTerrainFile(versionTwo));
  // The old content must be replaced, not appended to; three stray bytes in front would break the
  // comparison below.
  std::vector<uint8_t> out{1, 2, 3};
  ASSERT_TRUE(ReadTerrainFile("Data\\a.map", 'M', 'A', 'P', 1, out));
  EXPECT_EQ(out, payload);
  // The file was written as b.map, so this also checks that the lookup ignores case.
  ASSERT_TRUE(ReadTerrainFile("Data\\B.MAP", 'M', 'A', 'P', 1, out));
  EXPECT_EQ(out, payload);
  ASSERT_TRUE(ReadTerrainFile("Data\\c.map", 'M', 'A', 'P', 1, out));
  EXPECT_EQ(out, versionTwo);
  // A wrapped file read with other letters is taken as legacy bytes.
  ASSERT_TRUE(ReadTerrainFile("Data\\a.map", 'A', 'T', 'T', 1, out));
  // The whole file comes back: 3000 payload bytes, 4 for the letters and version, 34 for the
  // container, 3038 in total. Its content is not compared, just its size.
  EXPECT_EQ(out.size(), payload.size() + 4 + 34);
}

TEST_F(TerrainFilesTest, WrapperFailuresGiveAnEmptyPayload) {
  // Ends before the version byte, so it is too short even for the four-byte prefix.
  Write("Data/short.map", {'M', 'A', 'P'});
  // A container needs 34 bytes; these would pass for undeciphered bytes.
  Write("Data/cut.map", {'M', 'A', 'P', 1, 9, 9, 9, 9, 9, 9, 9, 9});
  // Filled before the failing calls, so an empty vector afterwards proves that the reader cleared
  // it.
  std::vector<uint8_t> out{1};
  EXPECT_FALSE(ReadTerrainFile("Data\\missing.map", 'M', 'A', 'P', 1, out));
  EXPECT_TRUE(out.empty());
  out = {1};
  EXPECT_FALSE(ReadTerrainFile("Data\\short.map", 'M', 'A', 'P', 1, out));
  EXPECT_TRUE(out.empty());
  out = {1};
  EXPECT_FALSE(ReadTerrainFile("Data\\cut.map", 'M', 'A', 'P', 1, out));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(Logged("[TERRAIN] Data\\cut.map: the enciphered payload is refused")) << Log();
  EXPECT_FALSE(ReadTerrainFile("", 'M', 'A', 'P', 1, out));
}

TEST_F(TerrainFilesTest, CameraFileIsReadThroughTheWrapper) {
  Write("Data/World2/Camera_Angle_Position.bmd", test::WrapTerrainPayload("MAP", 1, {'c', 'a', 'm'}));
  // The wrapper itself is valid here and holds nothing, which the camera reader has to report as a
  // failure just like an absent file.
  Write("Data/World3/Camera_Angle_Position.bmd", test::WrapTerrainPayload("MAP", 1, {}));
  std::string out;
  ASSERT_TRUE(ReadCameraAnglePositionFile("World2", out));
  EXPECT_EQ(out, "cam");
  EXPECT_FALSE(ReadCameraAnglePositionFile("World3", out)) << "an empty payload";
  EXPECT_FALSE(ReadCameraAnglePositionFile("World4", out));
  std::vector<uint8_t> whole;
  EXPECT_TRUE(ReadWholeDataFile("Data\\World2\\Camera_Angle_Position.bmd", whole));
  // This reader leaves the wrapper on: 4 bytes of prefix, 34 of container and the 3 letters make
  // 41.
  EXPECT_EQ(whole.size(), 4u + 34u + 3u);
  EXPECT_FALSE(ReadWholeDataFile("Data\\nothing", whole));
  // The vector held those 41 bytes before the failed call, so a failure also clears it.
  EXPECT_TRUE(whole.empty());
}

// ---- Mapping --------------------------------------------------------------------

TEST_F(TerrainFilesTest, MappingFillsLayersAndAlpha) {
  test::TerrainMappingSpec spec;
  spec.mapNumber = 9;
  spec.layer1[5] = 3;
  spec.layer2[6] = 4;
  // Alpha is a byte in the file and a fraction in memory: 51 / 255 = 0.2.
  spec.alpha[7] = 51;
  Write("Data/World1/EncTerrain1.map", test::WrapTerrainPayload("MAP", 1, test::TerrainMappingPayload(spec)));
  // The return value is the map number stored in the payload, 9, and not the number in the folder
  // name.
  EXPECT_EQ(LoadTerrainMapping("Data\\World1\\EncTerrain1.map"), 9);
  EXPECT_EQ(Terrain().TerrainLayer1[5], 3);
  EXPECT_EQ(Terrain().TerrainLayer2[6], 4);
  EXPECT_EQ(Terrain().TerrainLayer2[5], 255);
  EXPECT_FLOAT_EQ(Terrain().TerrainAlpha[7], 0.2f);
  // Checks that the offsets are quarter steps below 1, without fixing which row gets which one.
  for (float offset : Terrain().TerrainGrassRowOffset) {
    ASSERT_TRUE(offset == 0.0f || offset == 0.25f || offset == 0.5f || offset == 0.75f);
  }
  EXPECT_TRUE(Terrain().TerrainGrassAllowed);
}

TEST_F(TerrainFilesTest, ShortMappingFailsAndLeavesTheResetLayers) {
  test::TerrainMappingSpec spec;
  // The good file fills layer 1 with 7 first. Without that, the zeros expected after the failed
  // load could simply be left over from the fixture's reset.
  spec.layer1.assign(test::kCells, 7);
  Write("Data/ok.map", test::WrapTerrainPayload("MAP", 1, test::TerrainMappingPayload(spec)));
  ASSERT_EQ(LoadTerrainMapping("Data\\ok.map"), 1);
  std::vector<uint8_t> payload = test::TerrainMappingPayload(spec);
  // One byte less than a full mapping is enough to be refused with -1.
  payload.pop_back();
  Write("Data/short.map", test::WrapTerrainPayload("MAP", 1, payload));
  EXPECT_EQ(LoadTerrainMapping("Data\\short.map"), -1);
  // After the failure the arrays hold the reset values: 0 in layer 1, 255 in layer 2 and alpha 0.
  // Neither the old 7s nor a half-read file may remain.
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) {
    ASSERT_EQ(Terrain().TerrainLayer1[i], 0);
    ASSERT_EQ(Terrain().TerrainLayer2[i], 255);
    ASSERT_EQ(Terrain().TerrainAlpha[i], 0.0f);
  }
  EXPECT_TRUE(dialogs_.boxes.empty()) << "the loader itself shows nothing";
}

TEST_F(TerrainFilesTest, GrassIsRefusedInSomeWorlds) {
  Write("Data/a.map", test::WrapTerrainPayload("MAP", 1, test::TerrainMappingPayload({})));
  for (const auto& [world, allowed] : {std::pair{0, true}, {190, false}, {18, false}, {53, false}, {30, false}}) {
    // The loader decides about grass while it loads, so the world is set first and the same file
    // is loaded again for each row.
    GetMapManager().WorldActive = world;
    ASSERT_EQ(LoadTerrainMapping("Data\\a.map"), 1);
    EXPECT_EQ(Terrain().TerrainGrassAllowed, allowed) << world;
  }
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "1").Key("Grass", "0");
  const std::string config = ini.Text();
  Write("Data/Custom/config.ini", std::vector<uint8_t>(config.begin(), config.end()));
  // The decision comes after config.ini has been written, and the world goes back to 0, which
  // allowed grass above. The refusal below therefore comes from low-spec mode and not from the
  // world.
  client::DecideLowSpecMode("GPU X", "4.6", 4096, false);
  GetMapManager().WorldActive = 0;
  ASSERT_EQ(LoadTerrainMapping("Data\\a.map"), 1);
  EXPECT_FALSE(Terrain().TerrainGrassAllowed) << "low-spec mode switches grass off";
}

// ---- Attributes -------------------------------------------------------------------

struct AttributeCase {
  std::string name;
  int world;
  // Chooses two bytes per cell in the file instead of one.
  bool longForm;
  uint16_t cell;      // written at cell 100
  uint16_t expected;  // read back there
  bool good;
};

class TerrainAttributeTest : public TerrainFilesTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(TerrainAttributeTest, LoadsOrRejectsTheCells) {
  const AttributeCase& c = GetParam();
  GetMapManager().WorldActive = c.world;
  test::TerrainAttributeSpec spec;
  spec.mapNumber = 5;
  spec.longForm = c.longForm;
  // Starts from cells that pass the fixed-cell check of this world, so that cell 100 alone decides
  // the result.
  spec.cells = test::CheckedAttributeCells(c.world, 0x05);
  spec.cells[100] = c.cell;
  Write("Data/a.att", test::WrapTerrainPayload("ATT", 1, test::TerrainAttributePayload(spec)));
  EXPECT_EQ(LoadTerrainAttribute("Data\\a.att"), c.good ? 5 : -1);
  EXPECT_EQ(Terrain().TerrainAttributes[100], c.expected) << "the cells are copied either way";
  // Cell 101 comes after the one that may be bad, so its value shows that copying did not stop
  // there.
  EXPECT_EQ(Terrain().TerrainAttributes[101], 0x05);
  if (c.good) {
    EXPECT_TRUE(dialogs_.boxes.empty());
    EXPECT_TRUE(app_.quitRequests.empty());
  } else {
    EXPECT_EQ(OnlyBox(), u"Arquivo de atributos danificado.");
    // A bad cell asks the application to quit once, in addition to the box.
    EXPECT_EQ(app_.quitRequests.size(), 1u);
  }
}

// The low byte is what counts. 0x0101 is cut to 0x01 and passes; 0x0181 is cut to 0x81, which is
// 0x80 or more, so the load fails although the cell is still stored. A short-form 0x80 fails for
// the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cells, TerrainAttributeTest,
    ::testing::Values(AttributeCase{"ShortFormWidensBytes", 7, false, 0x05, 0x05, true},
                      AttributeCase{"LongFormDropsTheHighByte", 7, true, 0x0101, 0x0001, true},
                      AttributeCase{"LowByteOf0x80OrMoreIsBad", 7, true, 0x0181, 0x0081, false},
                      AttributeCase{"ShortFormHighBitIsBad", 7, false, 0x80, 0x80, false},
                      AttributeCase{"CheckedWorldPasses", 2, true, 0x01, 0x01, true}),
    qx::test::CaseName());

// Three rows spoil one header byte. The last keeps the good header {0, 0xFF, 0xFF} and spoils the
// cells, so each check is shown to refuse the file by itself.
TEST_F(TerrainFilesTest, AttributeHeaderAndFixedCellAreChecked) {
  struct Bad {
    const char* why;
    std::array<uint8_t, 3> header;
    bool breakCheck;
  };
  for (const Bad& bad : {Bad{"first byte", {1, 0xFF, 0xFF}, false}, Bad{"third byte", {0, 0xFE, 0xFF}, false},
                         Bad{"fourth byte", {0, 0xFF, 0x00}, false}, Bad{"fixed cell of world 3", {0, 0xFF, 0xFF}, true}}) {
    // Emptied per row, so the count of one below belongs to this file and not to the rows before.
    dialogs_.boxes.clear();
    GetMapManager().WorldActive = 3;
    test::TerrainAttributeSpec spec;
    spec.header = bad.header;
    // WorldActive is 3, so cells prepared for world 2 lack what the check of world 3 looks for.
    spec.cells = test::CheckedAttributeCells(bad.breakCheck ? 2 : 3);
    Write("Data/a.att", test::WrapTerrainPayload("ATT", 1, test::TerrainAttributePayload(spec)));
    EXPECT_EQ(LoadTerrainAttribute("Data\\a.att"), -1) << bad.why;
    EXPECT_EQ(dialogs_.boxes.size(), 1u) << bad.why;
  }
}

TEST_F(TerrainFilesTest, AttributePayloadOfAnotherSizeFailsSilently) {
  test::TerrainAttributeSpec spec;
  std::vector<uint8_t> payload = test::TerrainAttributePayload(spec);
  // Too long is refused as well as too short. Unlike bad cells, a wrong size or an absent file
  // gives -1 without a box, which leaves the message to the caller.
  payload.push_back(0);
  Write("Data/a.att", test::WrapTerrainPayload("ATT", 1, payload));
  EXPECT_EQ(LoadTerrainAttribute("Data\\a.att"), -1);
  EXPECT_EQ(LoadTerrainAttribute("Data\\missing.att"), -1);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

// ---- Height ---------------------------------------------------------------------------

TEST_F(TerrainFilesTest, EightBitHeightsScaleByWorld) {
  std::vector<uint8_t> pixels(test::kCells, 0);
  pixels[0] = 200;
  // Index 770 is column 2 of row 3. The value must arrive at GetTerrainIndex(2, 3), so the rows of
  // a height bitmap are not flipped.
  pixels[256 * 3 + 2] = 10;
  Write("Data/World1/TerrainHeight.OZB", test::TerrainHeightBitmap(pixels));
  // The caller passes a .bmp name without the Data folder; the loader turns it into
  // Data\World1\TerrainHeight.OZB.
  LoadTerrainHeightFile("World1\\TerrainHeight.bmp", false);
  EXPECT_TRUE(Terrain().TerrainHeightLoaded);
  // The usual scale is 1.5: pixel 200 becomes 300 and pixel 10 becomes 15. In world 55 it is 3, so
  // the same pixel 200 gives 600 further down.
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[0], 300.0f);
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[static_cast<size_t>(GetTerrainIndex(2, 3))], 15.0f);
  GetMapManager().WorldActive = 55;
  EXPECT_TRUE(LoadTerrainHeight("World1\\TerrainHeight.bmp"));
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[0], 600.0f);
  // A file cut inside its pixels reads the missing ones as 0.
  std::vector<uint8_t> cut = test::TerrainHeightBitmap(pixels);
  // Keeps the four leading bytes, the 1080 bytes before the pixels and one pixel. The log leaves
  // out the leading four, hence 1081 of 66616, which is 1080 + 65536.
  cut.resize(4 + 1080 + 1);
  Write("Data/World1/TerrainHeight.OZB", cut);
  EXPECT_TRUE(LoadTerrainHeight("World1\\TerrainHeight.bmp"));
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[0], 600.0f);
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[1], 0.0f);
  EXPECT_TRUE(Logged("[TERRAIN] Data\\World1\\TerrainHeight.OZB: the height map ends after 1081 of 66616 bytes")) << Log();
  // One byte less than the 1080 before the pixels. This is the limit below which the load fails
  // instead of filling up with zeros.
  cut.resize(4 + 1079);
  Write("Data/World1/TerrainHeight.OZB", cut);
  EXPECT_FALSE(LoadTerrainHeight("World1\\TerrainHeight.bmp"));
  EXPECT_TRUE(Logged("[TERRAIN] Data\\World1\\TerrainHeight.OZB: 1079 bytes, too short for a height map; the ground is flat"))
      << Log();
  for (float height : Terrain().TerrainHeights) ASSERT_EQ(height, 0.0f) << "not the heights of the file before";
  // Bytes of the right length that are no bitmap are taken, and said to be suspect.
  std::vector<uint8_t> noBitmap = test::TerrainHeightBitmap(pixels);
  // Byte 4 is the first one after the four leading bytes, where a bitmap has its 'B'. The length
  // stays right, so the load succeeds and just logs its doubt.
  noBitmap[4] = 'X';
  Write("Data/World1/TerrainHeight.OZB", noBitmap);
  EXPECT_TRUE(LoadTerrainHeight("World1\\TerrainHeight.bmp"));
  EXPECT_TRUE(Logged("TerrainHeight.OZB: the height map has no bitmap header")) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(TerrainFilesTest, MissingEightBitHeightQuitsWithTheBuiltName) {
  LoadTerrainHeightFile("World9\\TerrainHeight.bmp", false);
  EXPECT_TRUE(Terrain().TerrainHeightLoaded) << "set even when the load fails";
  EXPECT_EQ(OnlyBox(), u"Data\\World9\\TerrainHeight.OZB - arquivo não encontrado.");
  EXPECT_TRUE(Logged("Data\\World9\\TerrainHeight.OZB - arquivo não encontrado.\r\n")) << Log();
  EXPECT_EQ(app_.quitRequests.size(), 1u);
  // The name is cut at the first dot, not the last, before the new extension is added.
  EXPECT_EQ(TerrainBitmapName("a.b.c"), "Data\\a.OZB");
}

// The file stores height + 500 in three bytes, so -500 is stored as 0 and 0 as 500. The 70000 is
// stored as 70500, which does not fit into two bytes and so proves that the third one is read.
TEST_F(TerrainFilesTest, WideHeightsUseThreeBytesLessFiveHundred) {
  std::vector<int> heights(test::kCells, 0);
  heights[0] = 0;
  heights[1] = 70000;
  heights[65535] = -500;
  Write("Data/World1/TerrainHeight.OZB", test::TerrainWideHeightBitmap(heights));
  EXPECT_TRUE(LoadTerrainHeightWide("World1\\TerrainHeight.bmp"));
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[0], 0.0f);
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[1], 70000.0f);
  EXPECT_FLOAT_EQ(Terrain().TerrainHeights[65535], -500.0f);
}

TEST_F(TerrainFilesTest, ShortWideHeightIsLoggedAndLeavesFlatGround) {
  Terrain().TerrainHeights.fill(123.0f);  // the previous world's ground
  std::vector<uint8_t> bytes = test::TerrainWideHeightBitmap(std::vector<int>(test::kCells, 50));
  // One missing byte refuses the whole wide file, whereas a cut eight-bit file still loads. The
  // ground must then be 0, neither the 123 from before nor the 50 from the file.
  bytes.pop_back();
  Write("Data/World1/TerrainHeight.OZB", bytes);
  EXPECT_FALSE(LoadTerrainHeightWide("World1\\TerrainHeight.bmp"));
  for (float height : Terrain().TerrainHeights) ASSERT_EQ(height, 0.0f);
  EXPECT_TRUE(Logged("[TERRAIN] Data\\World1\\TerrainHeight.OZB: the wide height file is missing or short")) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(TerrainFilesTest, WideHeightChoiceFollowsTheWorldAndItsCustomMap) {
  // Worlds 41 and 42 are neighbours with different answers, so the choice is made per world
  // number.
  EXPECT_TRUE(UsesWideTerrainHeight(42));
  EXPECT_FALSE(UsesWideTerrainHeight(41));
  EXPECT_FALSE(UsesWideTerrainHeight(134));
  // Custom maps missing from the table keep their own number and have no flag.
  EXPECT_FALSE(UsesWideTerrainHeight(90));
  EXPECT_TRUE(UsesWideTerrainHeight(130));
}

// ---- Light ---------------------------------------------------------------------------------

TEST_F(TerrainFilesTest, BitmapLightGivesTheBaseLightAndTheLitLight) {
  // Channels are divided by 255: 51 gives 0.2, 102 gives 0.4 and 255 gives 1. Cell 1 gets its own
  // colour so that a mix-up of cells would show.
  std::vector<std::array<uint8_t, 3>> rgb(test::kCells, {51, 102, 255});
  rgb[1] = {255, 0, 0};
  Write("Data/World1/TerrainLight.OZB", test::TerrainLightBitmap(rgb));
  LoadTerrainLight("World1\\TerrainLight.jpg");
  EXPECT_EQ(Terrain().TerrainBaseLight[0], (TerrainRgb{0.2f, 0.4f, 1.0f}));
  EXPECT_EQ(Terrain().TerrainBaseLight[1], (TerrainRgb{1.0f, 0.0f, 0.0f}));
  // Flat ground: shade 0.5 * 1 + 0.5 = 1.
  EXPECT_FLOAT_EQ(Terrain().TerrainNormals[9][2], 1.0f);
  EXPECT_FLOAT_EQ(Terrain().TerrainLitLight[0][2], 1.0f);
  // Pixels past the end of a cut file keep what they held.
  std::vector<uint8_t> cut = test::TerrainLightBitmap(std::vector<std::array<uint8_t, 3>>(test::kCells, {0, 0, 0}));
  // Pixels start at byte 58. The file keeps the first pixel and two of the three bytes of the
  // second, so cell 0 turns black while the incomplete cell 1 stays red from the load before.
  cut.resize(58 + 3 + 2);
  Write("Data/World1/TerrainLight.OZB", cut);
  LoadTerrainLight("World1\\TerrainLight.jpg");
  EXPECT_EQ(Terrain().TerrainBaseLight[0], (TerrainRgb{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Terrain().TerrainBaseLight[1], (TerrainRgb{1.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(dialogs_.boxes.empty());
}

// Both files exist with different colours: the JPEG is black with one red row, the bitmap is
// green. Low green at row 200 therefore proves that the bitmap was not used.
TEST_F(TerrainFilesTest, JpegLightComesBeforeTheBitmapAndIsFlipped) {
  std::vector<uint8_t> pixels(static_cast<size_t>(test::kCells) * 3, 0);
  for (int x = 0; x < 256; ++x) {
    // The picture's last row is cell row 0.
    const size_t p = static_cast<size_t>(255 * 256 + x) * 3;
    pixels[p] = 255;
  }
  Write("Data/World1/TerrainLight.OZJ", test::TerrainLightJpeg(pixels));
  Write("Data/World1/TerrainLight.OZB", test::TerrainLightBitmap(std::vector<std::array<uint8_t, 3>>(test::kCells, {0, 255, 0})));
  LoadTerrainLight("World1\\TerrainLight.jpg");
  // Loose limits, because JPEG compression does not return exact channel values.
  EXPECT_GT(Terrain().TerrainBaseLight[static_cast<size_t>(GetTerrainIndex(100, 0))][0], 0.9f);
  EXPECT_LT(Terrain().TerrainBaseLight[static_cast<size_t>(GetTerrainIndex(100, 200))][0], 0.1f);
  EXPECT_LT(Terrain().TerrainBaseLight[static_cast<size_t>(GetTerrainIndex(100, 200))][1], 0.1f);
}

TEST_F(TerrainFilesTest, MissingLightQuitsWithTheBitmapName) {
  // 58 bytes is where the pixels would start, so this file has none and is reported like an absent
  // one. The box names the .OZB, although the caller asked for .jpg.
  Write("Data/World1/TerrainLight.OZB", std::vector<uint8_t>(58, 0));
  LoadTerrainLight("World1\\TerrainLight.jpg");
  EXPECT_EQ(OnlyBox(), u"Data\\World1\\TerrainLight.OZB - Arquivo não encontrado.");
  EXPECT_EQ(app_.quitRequests.size(), 1u);
}

// ---- The world load ---------------------------------------------------------------------------

class WorldLoadTest : public TerrainFilesTest {
 protected:
  WorldLoadTest() {
    test::WriteSampleWorld(folder_.Path(), 1, 2);
    // The sample files are not written through Write(), so the path cache has to be cleared by
    // hand.
    data::ClearPathCache();
    GetMapManager().WorldActive = 1;
  }
};

TEST_F(WorldLoadTest, GeneratedWorldAnswersQueries) {
  ASSERT_TRUE(GetMapManager().LoadTerrainFiles()) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(WorldObjectCount(), 3);
  EXPECT_TRUE(Terrain().TerrainHeightLoaded);
  // The hill peaks at the centre, the edges are walls.
  const float top = GetTerrainHeight(12800.0f, 12800.0f);
  const float foot = GetTerrainHeight(1000.0f, 1000.0f);
  EXPECT_FLOAT_EQ(foot, 60.0f);
  EXPECT_GT(top, 200.0f);
  // A cell is 100 units wide, so x = 50 lies in column 0, and x = -50 falls into column -1, which
  // wraps to 255. Both are walls on the edge.
  EXPECT_EQ(GetTerrainAttribute(50.0f, 12800.0f) & kTerrainWall, kTerrainWall);
  EXPECT_EQ(GetTerrainAttribute(-50.0f, 12800.0f) & kTerrainWall, kTerrainWall) << "wraps to column 255";
  EXPECT_EQ(GetTerrainAttribute(12800.0f, 12800.0f) & kTerrainWall, 0);
  float light[3];
  CopyLitLightToFrameLight();
  // 12850 is the middle of cell 128, on the hill.
  GetTerrainLight(12850.0f, 12850.0f, light);
  EXPECT_GT(light[0], 0.5f);
  EXPECT_GT(light[0], light[2]) << "a warm light";
  // NaN compares false with everything, so it would slip through a plain range test; the query has
  // to answer with a fixed height instead of computing an index from it.
  EXPECT_EQ(GetTerrainHeight(std::numeric_limits<float>::quiet_NaN(), 0.0f), 1200.0f);
  // Kept for the end, because in this scene the height query gives 0 for the same peak that was
  // above 200 before.
  testing::g_testScene = 3;
  EXPECT_EQ(GetTerrainHeight(12800.0f, 12800.0f), 0.0f);
}

// A mapping of another world (a random file reads as one) still loads; the
// log names the file and the world it claims, and a whole world says nothing.
TEST_F(WorldLoadTest, AMappingThatNamesAnotherWorldIsLogged) {
  ASSERT_TRUE(GetMapManager().LoadTerrainFiles()) << Log();
  // Must be checked before the second load, since the log keeps growing and would then contain the
  // words.
  EXPECT_EQ(Log().find("names world"), std::string::npos) << Log();
  test::TerrainMappingSpec other;
  other.mapNumber = 7;
  Write("Data/World2/EncTerrain2.map", test::WrapTerrainPayload("MAP", 1, test::TerrainMappingPayload(other)));
  ASSERT_TRUE(GetMapManager().LoadTerrainFiles()) << Log();
  EXPECT_TRUE(Logged("[TERRAIN] Data\\World2\\EncTerrain2.map names world 7, not 1: the file may be damaged")) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(WorldLoadTest, MapsLayoutIsPreferred) {
  // The sample world now exists in both layouts. The Maps copy gets a flat height of 100, which
  // loads as 150, while the other copy gives 60 at this point; 150 shows which one was read.
  test::WriteSampleWorld(folder_.Path(), 1, 2, true);
  std::vector<uint8_t> heights(test::kCells, 100);
  Write("Data/Maps/World2/TerrainHeight.OZB", test::TerrainHeightBitmap(heights));
  ASSERT_TRUE(GetMapManager().LoadTerrainFiles()) << Log();
  EXPECT_FLOAT_EQ(GetTerrainHeight(1000.0f, 1000.0f), 150.0f);
}

enum class Damage { kGarbage, kMissing, kEmpty };

// One row: which file of the sample world is harmed, how, and the exact box text that must result.
struct CorruptCase {
  std::string name;
  std::string file;  // replaced by garbage, removed or emptied
  Damage damage;
  std::u16string box;
};

class WorldLoadFailureTest : public WorldLoadTest, public ::testing::WithParamInterface<CorruptCase> {};

// The box names the file and what is wrong with it: a player restores a
// missing file but repairs a damaged one.
TEST_P(WorldLoadFailureTest, StopsWithOneQuitRequestNamingTheFileAndItsFault) {
  const CorruptCase& c = GetParam();
  // The last three letters, "map", "att" or "obj", decide which kind of garbage suits the file.
  const std::string kind = c.file.substr(c.file.size() - 3);
  if (c.damage == Damage::kMissing) {
    std::filesystem::remove(folder_.PathOf(c.file));
    data::ClearPathCache();
  } else if (c.damage == Damage::kEmpty) {
    Write(c.file, {});
  } else if (kind == "obj") {
    // Two objects announced, one written.
    Write(c.file, test::WorldObjectFile(0, 1, {test::WorldObjectSpec{}}, 2));
  } else {
    // The wrapper is intact and its three payload bytes are far too few, so the failure comes from
    // the loader's size check and not from the wrapper.
    Write(c.file, test::WrapTerrainPayload(kind == "map" ? "MAP" : "ATT", 1, {1, 2, 3}));
  }
  EXPECT_FALSE(GetMapManager().LoadTerrainFiles());
  EXPECT_EQ(OnlyBox(), c.box);
  // The log gets the same text as the box, in UTF-8 and with a line end.
  EXPECT_TRUE(Logged(client::platform::WideToUtf8(c.box) + "\r\n")) << Log();
  ASSERT_EQ(app_.quitRequests.size(), 1u);
  EXPECT_NE(app_.quitRequests[0], 0) << "a damaged world file ends a failed run";
}

INSTANTIATE_TEST_SUITE_P(
    Files, WorldLoadFailureTest,
    ::testing::Values(
        CorruptCase{"Mapping", "Data/World2/EncTerrain2.map", Damage::kGarbage,
                    u"Data\\World2\\EncTerrain2.map - arquivo corrompido."},
        CorruptCase{"Attributes", "Data/World2/EncTerrain2.att", Damage::kGarbage,
                    u"Data\\World2\\EncTerrain2.att - arquivo corrompido."},
        CorruptCase{"Objects", "Data/World2/EncTerrain2.obj", Damage::kGarbage,
                    u"Data\\World2\\EncTerrain2.obj - arquivo corrompido."},
        CorruptCase{"MissingMapping", "Data/World2/EncTerrain2.map", Damage::kMissing,
                    u"Data\\World2\\EncTerrain2.map - arquivo n\u00E3o encontrado."},
        CorruptCase{"MissingObjects", "Data/World2/EncTerrain2.obj", Damage::kMissing,
                    u"Data\\World2\\EncTerrain2.obj - arquivo n\u00E3o encontrado."},
        CorruptCase{"EmptyAttributes", "Data/World2/EncTerrain2.att", Damage::kEmpty,
                    u"Data\\World2\\EncTerrain2.att - arquivo vazio."}),
    qx::test::CaseName());

// The attribute loader shows its own box for a bad cell (0x90 is above the 0x80 limit). The world
// load must still log the file's name, but add neither a second box nor a second quit request.
TEST_F(WorldLoadTest, DamagedAttributeFileShowsOnlyItsOwnText) {
  test::TerrainAttributeSpec spec;
  spec.cells = test::CheckedAttributeCells(1);
  spec.cells[5] = 0x90;
  Write("Data/World2/EncTerrain2.att", test::WrapTerrainPayload("ATT", 1, test::TerrainAttributePayload(spec)));
  EXPECT_FALSE(GetMapManager().LoadTerrainFiles());
  EXPECT_EQ(OnlyBox(), u"Arquivo de atributos danificado.");
  EXPECT_TRUE(Logged("Data\\World2\\EncTerrain2.att - arquivo corrompido.\r\n")) << Log();
  ASSERT_EQ(app_.quitRequests.size(), 1u);
  EXPECT_NE(app_.quitRequests[0], 0);
}

}  // namespace
}  // namespace qx::world
