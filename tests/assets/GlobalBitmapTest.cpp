/*
 * Checks the texture table against a recording backend, so uploads and deletions can be counted
 * without a graphics device. Each test writes wrapped image files into a temporary folder, loads
 * them under a fixed number or an automatic one, and then compares the table's entry with the
 * recorded upload. Much of it concerns ownership: loads of the same name share an entry and add a
 * holder, and the texture is deleted when the last holder releases it or a release is forced. The
 * HD texture list, the log and the table behind GetInstance are process-wide and are reset around
 * their use.
 */
#include "assets/GlobalBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "assets/HdTextureList.h"
#include "graphics/TextureNames.h"
#include "platform/ClientLogFile.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::assets {
namespace {

// The numeric values of the OpenGL filter and wrap constants, written out so that these tests do
// not need the GL header.
constexpr int kNearest = 9728;
constexpr int kLinear = 9729;
constexpr int kRepeat = 10497;
constexpr int kClampToEdge = 33071;

using qx::test::EncodeJpeg;
using qx::test::EncodePng;
using qx::test::EncodeTga;
using qx::test::PatternPixels;
using qx::test::WrapImage;

class GlobalBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The HD list is kept for the whole process. Left in place, the factors read from one test's
    // folder would change the reported sizes in the next.
    ResetHdTextureList();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  void TearDown() override {
    // Closed here, while folder_ still exists, because the fixture's members are destroyed only
    // after TearDown.
    ClientLogClose();
    ResetHdTextureList();
  }

  // A wrapped JPEG of the pattern at a '/' path ending in .OZJ.
  void WriteJpeg(const std::string& wrappedPath, int width, int height) {
    // The file is stored as .OZJ, but the tests ask for the same stem with .jpg, so each load also
    // covers the change of extension.
    folder_.WriteFile(wrappedPath, WrapImage(EncodeJpeg(width, height, 3, PatternPixels(width, height, 3)),
                                             qx::test::kOzjPrefix));
  }
  void WriteTga(const std::string& wrappedPath, int width, int height) {
    folder_.WriteFile(wrappedPath, WrapImage(EncodeTga(width, height, 4, PatternPixels(width, height, 4)),
                                             qx::test::kOztPrefix));
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
  qx::test::RecordingTextureBackend backend_;
  // Declared after backend_, whose address it takes. Members are destroyed in reverse order, so
  // the backend outlives the table that points to it.
  CGlobalBitmap bitmaps_{&backend_};
};

// ---- Lookup of unknown numbers ----

TEST_F(GlobalBitmapTest, UnknownNumberGivesTheErrorRecordRewrittenOnEveryMiss) {
  // The two lookups differ on a miss: FindTexture gives null, while GetTexture gives a usable
  // record, so its callers can read a texture name of 0 without checking.
  EXPECT_EQ(bitmaps_.FindTexture(31000), nullptr);
  BitmapEntry* error = bitmaps_.GetTexture(31000);
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error->Name, "CGlobalBitmap::GetTexture Error!!!");
  EXPECT_EQ(error->Index, 0);
  EXPECT_EQ(error->GlTexture, 0u);
  // Spoils the error record as a careless caller might. The next miss, for a different number,
  // must show zeros again, or one bad write would spread to every later unknown number.
  error->GlTexture = 77;
  error->Width = 5.0f;
  BitmapEntry* again = bitmaps_.GetTexture(12);
  EXPECT_EQ(again->GlTexture, 0u);
  EXPECT_EQ(again->Width, 0.0f);
}

// ---- Sizes of loaded images ----

struct SizeCase {
  std::string name;
  int width;
  int height;
  std::string hdLine;  // content of hd_textures.txt, empty for none
  // The size after padding to powers of two, divided by the HD factor if there is one.
  float drawnWidth;
  float drawnHeight;
  // The size of the picture itself without padding, divided by the same factor.
  int imageWidth;
  int imageHeight;
  // The padded size that reaches the backend, which the HD factor never changes.
  int uploadWidth;
  int uploadHeight;
};

class JpegSizeTest : public GlobalBitmapTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(JpegSizeTest, PadsToPowersOfTwoAndAppliesTheHdFactor) {
  const SizeCase& c = GetParam();
  WriteJpeg("Data/Interface/Pic.OZJ", c.width, c.height);
  // The list has to be on disk before the image is loaded, since the factor is applied as the
  // entry is made.
  if (!c.hdLine.empty()) folder_.WriteText("Data/Interface/hd_textures.txt", c.hdLine);
  ASSERT_TRUE(bitmaps_.LoadImage(31100, "Data\\Interface\\Pic.jpg", kLinear, kClampToEdge));
  const BitmapEntry* entry = bitmaps_.FindTexture(31100);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Width, c.drawnWidth);
  EXPECT_EQ(entry->Height, c.drawnHeight);
  EXPECT_EQ(entry->ImageWidth, c.imageWidth);
  EXPECT_EQ(entry->ImageHeight, c.imageHeight);
  EXPECT_EQ(entry->Components, 3);
  EXPECT_EQ(entry->RefCount, 1u);
  EXPECT_STREQ(entry->Name, "Data\\Interface\\Pic.jpg");
  // The GPU always gets the full padded image.
  ASSERT_EQ(backend_.uploads.size(), 1u);
  EXPECT_EQ(entry->GlTexture, backend_.uploads[0].name);
  EXPECT_EQ(backend_.uploads[0].width, c.uploadWidth);
  EXPECT_EQ(backend_.uploads[0].height, c.uploadHeight);
}

// Traced for 300 x 200: padding gives 512 x 256. Factor 2 reports 256 x 128 for the padded size
// and 150 x 100 for the picture, while the upload stays at 512 x 256. Factor 3 is ignored because
// 512 and 256 are not multiples of 3. The value 4096 is the largest side that loads.
INSTANTIATE_TEST_SUITE_P(
    Sizes, JpegSizeTest,
    ::testing::Values(SizeCase{"OddSizesPadUp", 300, 200, "", 512, 256, 300, 200, 512, 256},
                      SizeCase{"PowersOfTwoStay", 256, 128, "", 256, 128, 256, 128, 256, 128},
                      SizeCase{"OneTexelStaysOne", 1, 1, "", 1, 1, 1, 1, 1, 1},
                      SizeCase{"LargestWidthLoads", 4096, 1, "", 4096, 1, 4096, 1, 4096, 1},
                      SizeCase{"LargestHeightLoads", 3, 4096, "", 4, 4096, 3, 4096, 4, 4096},
                      SizeCase{"HdFactorTwoHalvesTheReportedSizesOnly", 300, 200, "Pic 2\n", 256, 128, 150, 100,
                               512, 256},
                      SizeCase{"HdFactorThatDoesNotDivideIsIgnored", 300, 200, "Pic 3\n", 512, 256, 300, 200, 512,
                               256}),
    qx::test::CaseName());

TEST_F(GlobalBitmapTest, TooLargeOrUndecodableImagesFailWithoutChange) {
  // 4097 is one more than the largest side that loads, tried once for the width and once for the
  // height.
  WriteJpeg("Wide.OZJ", 4097, 1);
  WriteJpeg("Tall.OZJ", 1, 4097);
  folder_.WriteFile("Junk.OZJ", WrapImage({1, 2, 3, 4, 5, 6, 7, 8}, qx::test::kOzjPrefix));
  // As long as the 24-byte prefix that the wing test puts before its JPEG data, so no image data
  // follow.
  folder_.WriteFile("Empty.OZJ", std::vector<uint8_t>(24, 0));
  for (const char* name : {"Wide.jpg", "Tall.jpg", "Junk.jpg", "Empty.jpg", "Missing.jpg"}) {
    EXPECT_FALSE(bitmaps_.LoadImage(31100, name, kLinear, kRepeat)) << name;
  }
  // All five attempts use the same number, so a failure that left a half-made entry behind would
  // show up here.
  EXPECT_EQ(bitmaps_.Count(), 0);
  EXPECT_TRUE(backend_.uploads.empty());
  // A missing file must not log this text either. The table writes it when a number in use is
  // taken over by another name.
  EXPECT_EQ(Log().find("File not found"), std::string::npos);
}

TEST_F(GlobalBitmapTest, TgaKeepsItsPixelsInTheTopLeftCornerOverBlackPadding) {
  WriteTga("Data/Effect/Spark.OZT", 3, 2);
  ASSERT_TRUE(bitmaps_.LoadImage(32100, "Data\\Effect\\Spark.tga", kNearest, kRepeat));
  const BitmapEntry* entry = bitmaps_.FindTexture(32100);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Width, 4.0f);
  EXPECT_EQ(entry->Height, 2.0f);
  EXPECT_EQ(entry->Components, 4);
  EXPECT_EQ(entry->Filter, kNearest);
  EXPECT_EQ(entry->Wrap, kRepeat);
  ASSERT_EQ(backend_.uploads.size(), 1u);
  const auto& upload = backend_.uploads[0];
  EXPECT_EQ(upload.filter, kNearest);
  EXPECT_EQ(upload.wrap, kRepeat);
  // The pattern is the same on each call, so it can be rebuilt here instead of being kept. TGA
  // pixels are compared exactly, channel order included, as they come back without loss.
  const std::vector<uint8_t> source = PatternPixels(3, 2, 4);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      for (int c = 0; c < 4; ++c) {
        const uint8_t got = upload.pixels[static_cast<size_t>((y * 4 + x) * 4 + c)];
        // The source has 3 texels to a row and the upload 4, so column 3 is padding and must be
        // zero in all four channels, alpha too.
        const uint8_t want = x < 3 ? source[static_cast<size_t>((y * 3 + x) * 4 + c)] : 0;
        EXPECT_EQ(got, want) << "texel " << x << "," << y << " channel " << c;
      }
    }
  }
}

TEST_F(GlobalBitmapTest, CraftpixLoadsPlainOrAfterAFourBytePrefix) {
  const std::vector<uint8_t> png = EncodePng(5, 3, 4, PatternPixels(5, 3, 4));
  folder_.WriteFile("Data/Custom/plain.craftpix", png);
  // The prefix consists of 0xAB bytes, which cannot be taken for the start of a PNG. The loader
  // has to skip it and arrive at the same pixels as for the plain file.
  folder_.WriteFile("Data/Custom/prefixed.craftpix", WrapImage(png, 4, 0xAB));
  folder_.WriteFile("Data/Custom/broken.craftpix", WrapImage({1, 2, 3}, 4, 0xAB));
  ASSERT_TRUE(bitmaps_.LoadImage(32200, "Data\\Custom\\plain.craftpix", kLinear, kRepeat));
  // The extension is asked for in capitals although the file has it in small letters, so neither
  // the choice of format nor the file lookup may depend on case.
  ASSERT_TRUE(bitmaps_.LoadImage(32201, "Data\\Custom\\prefixed.CRAFTPIX", kLinear, kRepeat));
  EXPECT_FALSE(bitmaps_.LoadImage(32202, "Data\\Custom\\broken.craftpix", kLinear, kRepeat));
  EXPECT_EQ(bitmaps_.FindTexture(32201)->ImageWidth, 5);
  EXPECT_EQ(bitmaps_.FindTexture(32201)->Width, 8.0f);
  ASSERT_EQ(backend_.uploads.size(), 2u);
  EXPECT_EQ(backend_.uploads[0].pixels, backend_.uploads[1].pixels);
}

TEST_F(GlobalBitmapTest, DdsNamesLoadTheDdx5ContainerOfTheSameStem) {
  // The recording backend serves containers from this map, keyed by the full path, so no file is
  // written.
  backend_.containers["Data\\Item\\Texture\\gem.ddx5"] = {64, 32};
  ASSERT_TRUE(bitmaps_.LoadImage(32300, "Data\\Item\\Texture\\gem.DDS", kLinear, kRepeat));
  EXPECT_EQ(backend_.containerRequests, (std::vector<std::string>{"Data\\Item\\Texture\\gem.ddx5"}));
  const BitmapEntry* entry = bitmaps_.FindTexture(32300);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Width, 64.0f);
  EXPECT_EQ(entry->Height, 32.0f);
  EXPECT_EQ(entry->ImageWidth, 64);
  EXPECT_EQ(entry->ImageHeight, 32);
  // The caller passed a filter and a wrap mode, but entries made from a container store 0 for
  // both.
  EXPECT_EQ(entry->Filter, 0);
  EXPECT_EQ(entry->Wrap, 0);
  EXPECT_EQ(entry->Components, 4);
  EXPECT_NE(entry->GlTexture, 0u);
  EXPECT_FALSE(bitmaps_.LoadImage(32301, "Data\\Item\\Texture\\missing.dds", kLinear, kRepeat));
}

TEST_F(GlobalBitmapTest, OtherExtensionsFail) {
  // The first two names have a good image behind them, so they fail because of the extension and
  // not for want of a file. In the last name the .jpg belongs to the folder, which must not count
  // as the extension of the file.
  folder_.WriteFile("Data/a.OZB", WrapImage(qx::test::EncodeBmp(2, 2, 3, PatternPixels(2, 2, 3)), 4));
  folder_.WriteFile("Data/b.png", EncodePng(2, 2, 3, PatternPixels(2, 2, 3)));
  for (const char* name : {"Data\\a.bmp", "Data\\b.png", "Data\\noextension", "Data.jpg\\file"}) {
    EXPECT_FALSE(bitmaps_.LoadImage(31100, name, kLinear, kRepeat)) << name;
  }
  EXPECT_TRUE(backend_.uploads.empty());
}

TEST_F(GlobalBitmapTest, ListedWingTexturesGetAlphaFromTheirColours) {
  // Solid white and solid black survive JPEG exactly.
  std::vector<uint8_t> pixels = qx::test::SolidPixels(2, 2, {255, 255, 255});
  folder_.WriteFile("Data/Custom/Talven21/fifth_elf_wing_02.OZJ", WrapImage(EncodeJpeg(2, 2, 3, pixels, 100), 24));
  folder_.WriteFile("Data/Custom/Other/fifth_elf_wing_02.OZJ", WrapImage(EncodeJpeg(2, 2, 3, pixels, 100), 24));
  folder_.WriteFile("Data/Custom/Talven21/dark.OZJ",
                    WrapImage(EncodeJpeg(4, 4, 3, qx::test::SolidPixels(4, 4, {0, 0, 0}), 100), 24));
  // The listed path is matched without regard to case or to the kind of slash. The two loads after
  // it each change one part: the same file name in another folder, then the same folder with an
  // unlisted file. Both keep three components.
  ASSERT_TRUE(bitmaps_.LoadImage(33100, "Data/Custom/Talven21/Fifth_Elf_Wing_02.JPG", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(33101, "Data\\Custom\\Other\\fifth_elf_wing_02.jpg", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(33102, "Data\\Custom\\Talven21\\dark.jpg", kLinear, kRepeat));
  EXPECT_EQ(bitmaps_.FindTexture(33100)->Components, 4);
  EXPECT_EQ(bitmaps_.FindTexture(33101)->Components, 3);
  EXPECT_EQ(bitmaps_.FindTexture(33102)->Components, 3);
  const auto& keyed = backend_.uploads[0];
  EXPECT_EQ(keyed.components, 4);
  ASSERT_EQ(keyed.pixels.size(), 2u * 2u * 4u);
  // Byte 3 is the alpha of the first texel, and a white source gives it the full value.
  EXPECT_EQ(keyed.pixels[3], 255);
}

TEST_F(GlobalBitmapTest, OnlyTheCpuEditedNumbersRetainTheirPixels) {
  WriteJpeg("Font.OZJ", 3, 3);
  // 31769 directly follows a number that keeps its pixels, so it would show if a whole range were
  // kept instead of single numbers.
  for (int number : {30002, 31196, 31768, 31769}) {
    ASSERT_TRUE(bitmaps_.LoadImage(number, "Font.jpg", kLinear, kRepeat));
  }
  // A 3 x 3 picture is padded to 4 x 4 with 3 components, so the retained copy has the 48 bytes of
  // the upload and not the 27 of the source.
  EXPECT_EQ(bitmaps_.FindTexture(30002)->RetainedPixels.size(), 4u * 4u * 3u);
  EXPECT_EQ(bitmaps_.FindTexture(30002)->RetainedPixels, backend_.uploads[0].pixels);
  EXPECT_FALSE(bitmaps_.FindTexture(31196)->RetainedPixels.empty());
  EXPECT_FALSE(bitmaps_.FindTexture(31768)->RetainedPixels.empty());
  EXPECT_TRUE(bitmaps_.FindTexture(31769)->RetainedPixels.empty());
}

// ---- Holders, sharing and release ----

TEST_F(GlobalBitmapTest, AutomaticNumbersStartAt35577AndAreSharedByName) {
  WriteJpeg("Data/Item/a.OZJ", 4, 4);
  WriteJpeg("Data/Item/b.OZJ", 4, 4);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("Data\\Item\\a.jpg", kNearest, kRepeat), 35577);
  // Loading the name again returns the number already given, adds a holder and uploads nothing.
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("Data\\Item\\a.jpg", kNearest, kRepeat), 35577);
  EXPECT_EQ(bitmaps_.FindTexture(35577)->RefCount, 2u);
  EXPECT_EQ(backend_.uploads.size(), 1u);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("Data\\Item\\b.jpg", kNearest, kRepeat), 35578);
  EXPECT_EQ(bitmaps_.AutoIndices(), (std::vector<int32_t>{35577, 35578}));

  // Two loads mean two holders. The first release only lowers the count, and the second deletes
  // the GL texture and takes the number off the automatic list.
  bitmaps_.UnloadImage(35577);
  ASSERT_NE(bitmaps_.FindTexture(35577), nullptr);
  EXPECT_TRUE(backend_.deleted.empty());
  bitmaps_.UnloadImage(35577);
  EXPECT_EQ(bitmaps_.FindTexture(35577), nullptr);
  EXPECT_EQ(backend_.deleted, (std::vector<uint32_t>{backend_.uploads[0].name}));
  EXPECT_EQ(bitmaps_.AutoIndices(), (std::vector<int32_t>{35578}));
  // Loading the name again gives a new number: the counter only moves on.
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("Data\\Item\\a.jpg", kNearest, kRepeat), 35579);
}

TEST_F(GlobalBitmapTest, AFailedAutomaticLoadGivesUnknownAndStillAdvancesTheCounter) {
  WriteJpeg("ok.OZJ", 2, 2);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("missing.jpg", kNearest, kRepeat), BITMAP_UNKNOWN);
  // The failed load has used up 35577, so the next one gets 35578. A failed number is not listed
  // as held.
  EXPECT_EQ(bitmaps_.LastAutoIndex(), 35577);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("ok.jpg", kNearest, kRepeat), 35578);
  EXPECT_EQ(bitmaps_.AutoIndices(), (std::vector<int32_t>{35578}));
}

TEST_F(GlobalBitmapTest, AutomaticNumbersWrapAndSkipThoseStillHeld) {
  WriteJpeg("a.OZJ", 2, 2);
  WriteJpeg("b.OZJ", 2, 2);
  WriteJpeg("c.OZJ", 2, 2);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("a.jpg", kNearest, kRepeat), 35577);
  // The counter moves on before a number is taken, so the next load gets 2^31 - 2. The load after
  // that would need 2^31 - 1 and wraps to the start of the range instead.
  bitmaps_.RestartAutoIndexAt(std::numeric_limits<int32_t>::max() - 2);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("b.jpg", kNearest, kRepeat), std::numeric_limits<int32_t>::max() - 1);
  EXPECT_EQ(bitmaps_.WrapCount(), 0);
  // 2^31 - 1 itself is never handed out; 35577 is still held, so 35578.
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("c.jpg", kNearest, kRepeat), 35578);
  EXPECT_EQ(bitmaps_.WrapCount(), 1);
}

TEST_F(GlobalBitmapTest, TheSameNameAtANumberOnlyAddsAHolderIgnoringCase) {
  WriteJpeg("Data/Interface/Frame.OZJ", 4, 4);
  ASSERT_TRUE(bitmaps_.LoadImage(31200, "Data\\Interface\\Frame.jpg", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(31200, "DATA\\INTERFACE\\FRAME.JPG", kNearest, kClampToEdge));
  EXPECT_EQ(backend_.uploads.size(), 1u);
  EXPECT_EQ(bitmaps_.FindTexture(31200)->RefCount, 2u);
  // The second load asked for another filter and wrap mode. A shared texture keeps the settings of
  // its first load.
  EXPECT_EQ(bitmaps_.FindTexture(31200)->Filter, kLinear);
  // Release matches acquisition: two loads, two releases.
  bitmaps_.UnloadImage(31200);
  EXPECT_NE(bitmaps_.FindTexture(31200), nullptr);
  bitmaps_.UnloadImage(31200);
  EXPECT_EQ(bitmaps_.FindTexture(31200), nullptr);
}

TEST_F(GlobalBitmapTest, AnotherNameAtANumberIsLoggedAndReplacesTheTexture) {
  WriteJpeg("Data/Interface/old.OZJ", 4, 4);
  WriteJpeg("Data/Interface/new.OZJ", 8, 8);
  ASSERT_TRUE(bitmaps_.LoadImage(31200, "Data\\Interface\\old.jpg", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(31200, "Data\\Interface\\new.jpg", kLinear, kRepeat));
  // The line names the old file, the number and the new file, which is how two users of one number
  // can be found. It ends in a carriage return and a line feed.
  EXPECT_NE(Log().find("File not found Data\\Interface\\old.jpg (31200)->Data\\Interface\\new.jpg\r\n"),
            std::string::npos);
  // The old texture is deleted on replacement, and the new entry starts with one holder, whatever
  // the old count was.
  EXPECT_EQ(backend_.deleted, (std::vector<uint32_t>{backend_.uploads[0].name}));
  EXPECT_EQ(bitmaps_.FindTexture(31200)->Width, 8.0f);
  EXPECT_EQ(bitmaps_.FindTexture(31200)->RefCount, 1u);
}

// A name that holds the loaded name (or is held by it) is another file.
TEST_F(GlobalBitmapTest, SharingComparesWholeNamesNotParts) {
  WriteJpeg("Data/Item/sword.OZJ", 4, 4);
  WriteJpeg("Item/sword.OZJ", 8, 8);
  // The first name is the tail of the second, so a comparison by substring would share the texture
  // and keep the wrong file.
  ASSERT_TRUE(bitmaps_.LoadImage(31300, "Item\\sword.jpg", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(31300, "Data\\Item\\sword.jpg", kLinear, kRepeat));
  EXPECT_EQ(backend_.uploads.size(), 2u);
  EXPECT_STREQ(bitmaps_.FindTexture(31300)->Name, "Data\\Item\\sword.jpg");
  EXPECT_EQ(bitmaps_.FindTexture(31300)->RefCount, 1u);
}

// Names longer than the 255 characters of Name that differ only after them.
TEST_F(GlobalBitmapTest, LongNamesThatDifferAfterTheCutAreNotShared) {
  // The folder takes 250 characters and the separator one, so Name keeps only the first four
  // letters of the file. The names differ in the tenth letter, the 261st character, which only the
  // full name can show.
  const std::string folder(250, 'x');
  WriteJpeg(folder + "/aaaaaaaaaa.OZJ", 2, 2);
  WriteJpeg(folder + "/aaaaaaaaab.OZJ", 2, 2);
  const std::string first = folder + "\\aaaaaaaaaa.jpg";
  const std::string second = folder + "\\aaaaaaaaab.jpg";
  const int32_t a = bitmaps_.LoadImageAutoIndex(first, kLinear, kRepeat);
  const int32_t b = bitmaps_.LoadImageAutoIndex(second, kLinear, kRepeat);
  ASSERT_NE(a, BITMAP_UNKNOWN);
  ASSERT_NE(b, BITMAP_UNKNOWN);
  EXPECT_NE(a, b);
  EXPECT_EQ(std::strlen(bitmaps_.FindTexture(a)->Name), 255u);
  // Shares of the whole name are still counted.
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex(first, kLinear, kRepeat), a);
  EXPECT_EQ(bitmaps_.FindTexture(a)->RefCount, 2u);
  EXPECT_EQ(bitmaps_.FindTexture(b)->RefCount, 1u);
  // At one number the second name replaces the first instead of sharing it.
  ASSERT_TRUE(bitmaps_.LoadImage(31400, first, kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(31400, second, kLinear, kRepeat));
  // FullName is uncut, so it tells which of the two files the number now holds.
  EXPECT_EQ(bitmaps_.FindTexture(31400)->FullName, second);
  EXPECT_EQ(bitmaps_.FindTexture(31400)->RefCount, 1u);
}

TEST_F(GlobalBitmapTest, MoreThan255SharesNeverFreeATextureStillHeld) {
  WriteJpeg("Data/Item/shared.OZJ", 2, 2);
  const int32_t number = bitmaps_.LoadImageAutoIndex("Data\\Item\\shared.jpg", kLinear, kRepeat);
  // With the first load this makes 300 holders. A count of 8 bits would have wrapped to 44 and
  // freed the texture after 44 releases, while others still used it.
  for (int i = 0; i < 299; ++i) bitmaps_.LoadImageAutoIndex("Data\\Item\\shared.jpg", kLinear, kRepeat);
  EXPECT_EQ(bitmaps_.FindTexture(number)->RefCount, 300u);
  for (int i = 0; i < 299; ++i) bitmaps_.UnloadImage(number);
  ASSERT_NE(bitmaps_.FindTexture(number), nullptr);
  EXPECT_TRUE(backend_.deleted.empty());
  bitmaps_.UnloadImage(number);
  EXPECT_EQ(bitmaps_.FindTexture(number), nullptr);
}

TEST_F(GlobalBitmapTest, ASaturatedCountPinsTheTextureUntilAForcedRelease) {
  WriteJpeg("pinned.OZJ", 2, 2);
  ASSERT_TRUE(bitmaps_.LoadImage(31500, "pinned.jpg", kLinear, kRepeat));
  // Sets the count directly, as four billion loads would take too long. The first load below
  // reaches the maximum and the second must leave it there, because one more step would wrap it to
  // 0.
  bitmaps_.FindTexture(31500)->RefCount = std::numeric_limits<uint32_t>::max() - 1;
  ASSERT_TRUE(bitmaps_.LoadImage(31500, "pinned.jpg", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImage(31500, "pinned.jpg", kLinear, kRepeat));
  EXPECT_EQ(bitmaps_.FindTexture(31500)->RefCount, std::numeric_limits<uint32_t>::max());
  // From the maximum the true number of holders is no longer known, so an ordinary release must
  // not free the texture. Only a forced one does.
  bitmaps_.UnloadImage(31500);
  EXPECT_NE(bitmaps_.FindTexture(31500), nullptr);
  bitmaps_.UnloadImage(31500, true);
  EXPECT_EQ(bitmaps_.FindTexture(31500), nullptr);
}

TEST_F(GlobalBitmapTest, ForcedReleaseFreesWhateverTheCount) {
  WriteJpeg("a.OZJ", 2, 2);
  ASSERT_EQ(bitmaps_.LoadImageAutoIndex("a.jpg", kLinear, kRepeat), 35577);
  bitmaps_.LoadImageAutoIndex("a.jpg", kLinear, kRepeat);
  // Two holders remain at this point, and the forced release drops both at once, along with the
  // automatic number and the name.
  bitmaps_.UnloadImage(35577, true);
  EXPECT_EQ(bitmaps_.FindTexture(35577), nullptr);
  EXPECT_TRUE(bitmaps_.AutoIndices().empty());
  // The name is free again: a new load makes a new texture.
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("a.jpg", kLinear, kRepeat), 35578);
  bitmaps_.UnloadImage(99999);  // not loaded: nothing happens
}

TEST_F(GlobalBitmapTest, ReleasingAnOlderCopyKeepsTheNameSharingTheNewerOne) {
  WriteJpeg("a.OZJ", 2, 2);
  ASSERT_TRUE(bitmaps_.LoadImage(31600, "a.jpg", kLinear, kRepeat));
  // A load at a fixed number does not share with another number, so the same file now has two
  // entries. The name refers to the later one, 31601.
  ASSERT_TRUE(bitmaps_.LoadImage(31601, "a.jpg", kLinear, kRepeat));
  // Releasing 31600 must not remove the name, since it no longer belongs to that entry. Otherwise
  // the automatic load below would upload the file again.
  bitmaps_.UnloadImage(31600);
  // The name still means 31601, so an automatic load shares it.
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("a.jpg", kLinear, kRepeat), 31601);
  EXPECT_EQ(bitmaps_.FindTexture(31601)->RefCount, 2u);
}

TEST_F(GlobalBitmapTest, FindTextureByNameTakesALoadedNameThatContainsTheText) {
  WriteJpeg("Data/Item/Texture/sword01.OZJ", 2, 2);
  const int32_t number = bitmaps_.LoadImageAutoIndex("Data\\Item\\Texture\\sword01.jpg", kLinear, kRepeat);
  // The bare file name is enough to find an entry that was loaded with its folders.
  const BitmapEntry* found = bitmaps_.FindTextureByName("sword01.jpg");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Index, number);
  EXPECT_EQ(bitmaps_.FindTextureByName("axe01.jpg"), nullptr);
  bitmaps_.UnloadImage(number);
  EXPECT_EQ(bitmaps_.FindTextureByName("sword01.jpg"), nullptr);
}

// A mesh whose own texture is missing borrows a loaded one of the same name;
// a name that only contains the wanted one is another texture.
TEST_F(GlobalBitmapTest, FindTextureByNameMatchesWholeNamesOnly) {
  WriteJpeg("Data/Player/farm.OZJ", 2, 2);
  const int32_t farm = bitmaps_.LoadImageAutoIndex("Data\\Player\\farm.jpg", kLinear, kRepeat);
  ASSERT_NE(farm, BITMAP_UNKNOWN);
  // Each text is compared with the one loaded name, Data\\Player\\farm.jpg. A match has to reach
  // the end of that name and start at its beginning or just after a separator: \"arm.jpg\" reaches
  // the end but starts after the letter f, so it is refused.
  const struct {
    const char* text;
    bool found;
  } cases[] = {
      {"arm.jpg", false},          // the tail of another name
      {"rm.jpg", false},
      {"farm.jp", false},          // the head of it
      {"", false},                 // an empty mesh texture name
      {"farm.jpg", true},
      {"FARM.JPG", true},          // letter case ignored
      {"Player\\farm.jpg", true},  // whole components
      {"player/farm.jpg", true},   // either separator
      {"ayer\\farm.jpg", false},
      {"Data\\Player\\farm.jpg", true},
  };
  for (const auto& c : cases) {
    const BitmapEntry* found = bitmaps_.FindTextureByName(c.text);
    EXPECT_EQ(found != nullptr, c.found) << "\"" << c.text << "\"";
    if (found != nullptr) {
      EXPECT_EQ(found->Index, farm);
    }
  }
}

TEST_F(GlobalBitmapTest, UnloadAllFreesEverythingWithoutDeletingAndRestartsNumbering) {
  WriteJpeg("a.OZJ", 2, 2);
  ASSERT_EQ(bitmaps_.LoadImageAutoIndex("a.jpg", kLinear, kRepeat), 35577);
  // A second entry at a fixed number, so the call below has to clear both an automatic number and
  // a fixed one.
  ASSERT_TRUE(bitmaps_.LoadImage(30256, "a.jpg", kLinear, kRepeat));
  ASSERT_NE(bitmaps_.FindTexture(30256), nullptr);  // now in the index cache too
  bitmaps_.UnloadAll();
  EXPECT_EQ(bitmaps_.Count(), 0);
  // Unlike UnloadImage, UnloadAll only forgets the entries and makes no call to the backend to
  // delete their textures.
  EXPECT_TRUE(backend_.deleted.empty());
  // Looked up before as well as after, because an entry left in the index cache would still be
  // returned here.
  EXPECT_EQ(bitmaps_.FindTexture(30256), nullptr);
  EXPECT_EQ(bitmaps_.FindTextureByName("a.jpg"), nullptr);
  EXPECT_EQ(bitmaps_.LoadImageAutoIndex("a.jpg", kLinear, kRepeat), 35577);
}

// ---- Images held in memory ----

TEST_F(GlobalBitmapTest, MemoryImagesDecodeAnyFormatToRgba) {
  const std::vector<uint8_t> png = EncodePng(3, 5, 3, PatternPixels(3, 5, 3));
  const std::vector<uint8_t> bmp = qx::test::EncodeBmp(6, 2, 3, PatternPixels(6, 2, 3));
  // This line would halve the reported size of a banner loaded from a file. The width of 4 below
  // shows that it has no effect on images from memory.
  folder_.WriteText("Data/Interface/hd_textures.txt", "banner 2\n");
  ASSERT_TRUE(bitmaps_.LoadImageFromMemory(32351, png.data(), png.size(), "banner.png", kLinear, kClampToEdge));
  ASSERT_TRUE(bitmaps_.LoadImageFromMemory(32352, bmp.data(), bmp.size(), "banner.bmp", kLinear, kClampToEdge));
  const BitmapEntry* entry = bitmaps_.FindTexture(32351);
  EXPECT_EQ(entry->Components, 4);
  EXPECT_EQ(entry->Width, 4.0f);  // no HD factor for memory images
  EXPECT_EQ(entry->Height, 8.0f);
  EXPECT_EQ(entry->ImageWidth, 3);
  EXPECT_EQ(bitmaps_.FindTexture(32352)->Width, 8.0f);
  // An opaque RGB source gets full alpha; padding stays zero.
  EXPECT_EQ(backend_.uploads[0].pixels[3], 255);
  // Byte 15 is the alpha of texel (3,0), the first one to the right of the 3-texel picture.
  EXPECT_EQ(backend_.uploads[0].pixels[3 * 4 + 3], 0);
  EXPECT_EQ(backend_.uploads[0].pixels[0], PatternPixels(3, 5, 3)[0]);
}

TEST_F(GlobalBitmapTest, MemoryImagesRefuseBadArgumentsAndKeepALoadedNumber) {
  const std::vector<uint8_t> png = EncodePng(2, 2, 4, PatternPixels(2, 2, 4));
  const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
  // Null data, a size of zero, an empty name and bytes that do not decode are each refused. The
  // number stays free, so the good load that follows can still take it.
  EXPECT_FALSE(bitmaps_.LoadImageFromMemory(32351, nullptr, png.size(), "a", kLinear, kRepeat));
  EXPECT_FALSE(bitmaps_.LoadImageFromMemory(32351, png.data(), 0, "a", kLinear, kRepeat));
  EXPECT_FALSE(bitmaps_.LoadImageFromMemory(32351, png.data(), png.size(), "", kLinear, kRepeat));
  EXPECT_FALSE(bitmaps_.LoadImageFromMemory(32351, junk.data(), junk.size(), "a", kLinear, kRepeat));
  ASSERT_TRUE(bitmaps_.LoadImageFromMemory(32351, png.data(), png.size(), "a", kLinear, kRepeat));
  // The number is already loaded, so the call succeeds without decoding the junk. It keeps the old
  // name and, unlike LoadImage, adds no holder.
  EXPECT_TRUE(bitmaps_.LoadImageFromMemory(32351, junk.data(), junk.size(), "b", kLinear, kRepeat));
  EXPECT_EQ(backend_.uploads.size(), 1u);
  EXPECT_EQ(bitmaps_.FindTexture(32351)->FullName, "a");
  EXPECT_EQ(bitmaps_.FindTexture(32351)->RefCount, 1u);
}

// ---- The process-wide table ----

TEST_F(GlobalBitmapTest, TheProcessWideTableGivesTheDeviceTheGLNamesOfItsNumbers) {
  CGlobalBitmap& table = CGlobalBitmap::GetInstance();
  // Empties the shared table, which earlier tests in the process may have filled, so the upload
  // count starts from a known state.
  table.UnloadAllImages();
  table.SetTextureBackend(&backend_);
  const std::vector<uint8_t> png = EncodePng(2, 2, 4, PatternPixels(2, 2, 4));
  ASSERT_TRUE(table.LoadImageFromMemory(32351, png.data(), png.size(), "first.png", kLinear, kRepeat));
  ASSERT_TRUE(table.LoadImageFromMemory(32352, png.data(), png.size(), "second.png", kLinear, kRepeat));
  ASSERT_EQ(backend_.uploads.size(), 2u);
  EXPECT_TRUE(client::graphics::TextureNameReaderRegistered());
  // The test registers no reader itself. Each number must lead to the GL name of its own upload,
  // so a mix-up between the two entries would show.
  EXPECT_EQ(client::graphics::GLTextureNameOf(32351), backend_.uploads[0].name);
  EXPECT_EQ(client::graphics::GLTextureNameOf(32352), backend_.uploads[1].name);
  EXPECT_EQ(client::graphics::GLTextureNameOf(32353), 0u) << "a number not loaded reads the error record's name";
  // The entries are dropped and the backend is unset before the test ends, because the table
  // outlives backend_, which belongs to the fixture.
  table.UnloadAllImages();
  table.SetTextureBackend(nullptr);
}

}  // namespace
}  // namespace qx::assets
