// The item icon export: the command's words, the jobs of each item kind, the
// transparent pixel from the white and black draws as a table, the file
// names, and a run over a drawing stand-in that paints a square: the index
// file's header and rows, the "VAZIO" rows, the size limits, the stop by a
// second command and an index file that cannot be opened.
#include "game/icons/IconExporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "game/icons/GlIconRenderer.h"
#include "platform/DataFileSystem.h"
#include "platform/GamePathResolver.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::game::icons {
namespace icon_export_test {

// A size outside the range is not clamped to the nearest limit: 20 and 401 both fall back to 160,
// as do a negative number, one too long for an int and a word. Letter case and repeated spaces
// make no difference. Text that is no command still reports the defaults, 160 and not
// missing-only.
TEST(IconExportRulesTest, TheCommandsWordsGiveTheModeAndTheSize) {
  const struct {
    const char* text;
    bool command, missing;
    int size;
  } cases[] = {
      {"/exporticones", true, false, 160},          {"/exporticones 20", true, false, 160},
      {"/exporticones 400", true, false, 400},      {"/EXPORTICONES   48", true, false, 48},
      {"/exporticones 401", true, false, 160},      {"/exporticones -64", true, false, 160},
      {"/exporticones faltando 64", true, true, 64}, {"/exporticones FALTANDO", true, true, 160},
      {"/exporticones 99999999999999", true, false, 160}, {"/exporticones abc", true, false, 160},
      {"/exporticone", false, false, 160},           {"exporticones 64", false, false, 160},
      {"", false, false, 160},
  };
  for (const auto& c : cases) {
    const IconExportRequest r = ParseIconExportCommand(c.text);
    EXPECT_EQ(r.isCommand, c.command) << c.text;
    EXPECT_EQ(r.missingOnly, c.missing) << c.text;
    EXPECT_EQ(r.size, c.size) << c.text;
  }
}

// A type is group * 512 + index, so 13 * 512 + 68 is 6724 and appears as 13-68 in file names. The
// entries of group 14 include one without width and one without a record, and neither may produce
// a job.
TEST(IconExportRulesTest, EachItemKindGetsItsJobsAndFileNames) {
  std::map<int, IconItemInfo> items = {{0 * 512 + 5, {true, 1, 3}},  {12 * 512 + 26, {true, 1, 1}},
                                       {13 * 512 + 68, {true, 1, 1}}, {14 * 512 + 11, {true, 1, 1}},
                                       {14 * 512 + 0, {true, 1, 1}},  {14 * 512 + 1, {true, 0, 1}},
                                       {14 * 512 + 2, {false, 1, 1}}};
  // The job builder may ask for types outside the map; these get a default IconItemInfo instead of
  // an exception from the lookup.
  const IconItemLookup lookup = [&items](int type) {
    const auto it = items.find(type);
    return it == items.end() ? IconItemInfo{} : it->second;
  };
  const std::vector<IconJob> jobs = BuildIconJobList(lookup, false);
  std::map<int, std::vector<std::string>> names;
  for (const IconJob& job : jobs) names[job.type].push_back(IconFileName(job));
  // Levels 0, 7, 9, 11, 13 and 15 come first plain and then excellent, twelve names in order.
  // Level 0 is left out of a plain name but written in an excellent one, so 0-5.png pairs with
  // 0-5_0_e.png.
  EXPECT_EQ(names[5], (std::vector<std::string>{"0-5.png", "0-5_7.png", "0-5_9.png", "0-5_11.png", "0-5_13.png",
                                                "0-5_15.png", "0-5_0_e.png", "0-5_7_e.png", "0-5_9_e.png",
                                                "0-5_11_e.png", "0-5_13_e.png", "0-5_15_e.png"}));
  EXPECT_EQ(names[12 * 512 + 26].size(), 6u);
  EXPECT_EQ(names[13 * 512 + 68], (std::vector<std::string>{"13-68.png", "13-68_0_e.png"}));
  EXPECT_EQ(names[14 * 512 + 11].size(), 16u);
  EXPECT_EQ(names[14 * 512 + 11].back(), "14-11_15.png");
  EXPECT_EQ(names[14 * 512 + 0], (std::vector<std::string>{"14-0.png"}));
  EXPECT_EQ(names.count(14 * 512 + 1), 0u) << "no width";
  EXPECT_EQ(names.count(14 * 512 + 2), 0u) << "no record";

  // With true only the on-demand types remain: the same lookup now yields 6 + 2 jobs, and the
  // sixteen of 14/11 are gone.
  const std::vector<IconJob> missing = BuildIconJobList(lookup, true);
  ASSERT_EQ(missing.size(), 8u) << "the crystal (6) and the ring (2) are on-demand items";
  EXPECT_EQ(OnDemandIconTypes().size(), 28u);
}

// Coverage comes from how much the background shows through: alpha is 255 minus the white draw
// less the black draw. For 178 and 50 the difference is 128, so alpha is 127, and the black draw's
// red is divided by that coverage: 50 * 255 / 127 gives 100. A negative difference, 10 against 20,
// counts as fully opaque and keeps the black draw's colour.
TEST(IconExportRulesTest, TheWhiteAndBlackDrawsGiveTheTransparentPixel) {
  const struct {
    uint8_t white[3], black[3];
    IconPixel want;
  } cases[] = {
      {{255, 255, 255}, {0, 0, 0}, {0, 0, 0, 0}},            // nothing drawn
      {{200, 100, 50}, {200, 100, 50}, {200, 100, 50, 255}},  // opaque
      {{178, 128, 128}, {50, 0, 0}, {100, 0, 0, 127}},        // half covered: o = 128
      {{10, 10, 10}, {20, 20, 20}, {20, 20, 20, 255}},        // darker on white: opaque
      {{255, 255, 255}, {4, 4, 4}, {255, 255, 255, 4}},       // faint: brightened, capped at 255
  };
  for (const auto& c : cases) {
    const IconPixel p = RecoverIconPixel(c.white, c.black);
    EXPECT_EQ(p.a, c.want.a) << int(c.white[0]) << "/" << int(c.black[0]);
    EXPECT_EQ(p.r, c.want.r) << int(c.white[0]) << "/" << int(c.black[0]);
    EXPECT_EQ(p.g, c.want.g);
    EXPECT_EQ(p.b, c.want.b);
  }
}

// Paints an opaque red block for the types it knows, nothing for the others.
// Every path the loader asks for; nothing is found.
class AskedPaths final : public client::data::IDataFileSystem {
 public:
  // The path is noted before the refusal, so a test can see what was looked for although no file
  // exists.
  bool Exists(const std::string& path) override {
    asked.push_back(path);
    return false;
  }
  std::unique_ptr<client::data::IDataFile> Open(const std::string& path) override {
    asked.push_back(path);
    return nullptr;
  }
  bool WriteAll(const std::string&, const void*, int) override { return false; }
  // Matching a part of the path keeps the check independent of the folder put in front of it.
  bool Asked(const std::string& part) const {
    for (const std::string& p : asked)
      if (p.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> asked;
};

TEST(IconExportRulesTest, TheOnDemandModelsMissingAreOpenedFromTheirFoldersAndLoadedOnesKept) {
  ASSERT_EQ(OnDemandIconModels().size(), 28u);
  EXPECT_EQ(OnDemandIconTypes().size(), 28u);
  AskedPaths files;
  client::data::SetDataFileSystem(&files);
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  // The ring (13/68) is loaded already.
  assets::BMD* ring = models.TableRecord(assets::MODEL_ITEM + 13 * 512 + 68);
  ASSERT_NE(ring, nullptr);
  // The ring is marked as loaded with one mesh without reading a file, which is enough for the
  // loader to pass it over.
  ring->Loaded = true;
  ring->NumMeshs = 1;
  LoadMissingOnDemandModels();
  EXPECT_TRUE(files.Asked("Ingameshop\\FRpotionD.bmd") || files.Asked("Ingameshop/FRpotionD.bmd"))
      << "a shop model from the shop folder";
  EXPECT_TRUE(files.Asked("Item\\hydra_jewel.bmd") || files.Asked("Item/hydra_jewel.bmd"));
  EXPECT_FALSE(files.Asked("Ring01")) << "a loaded model is not read again";
  // The model table is a singleton that outlives this test, so the ring goes back to unloaded for
  // the tests that follow.
  ring->Loaded = false;
  ring->NumMeshs = 0;
  // The installed file system is a local object, so its pointer must not remain in place after the
  // test returns.
  client::data::SetDataFileSystem(nullptr);
}

// Stands in for the GL renderer by keeping the state of the last Draw, which ReadSquare then turns
// into pixels. A read therefore belongs to the draw just before it, and a job needs a draw and a
// read for each background.
class PaintingRenderer final : public IIconRenderer {
 public:
  int WindowWidth() override { return width; }
  int WindowHeight() override { return height; }
  void Draw(const IconJob& job, int, int square, float grey) override {
    ++draws;
    lastGrey = grey;
    lastSquare = square;
    painted = job.type == kPainted;
  }
  bool ReadSquare(int square, std::vector<uint8_t>& rgb) override {
    // The background is pure white or pure black. An unpainted type thus reads 255 and 0, which
    // recovers as fully transparent and makes the item count as empty.
    const uint8_t g = lastGrey > 0.5f ? 255 : 0;
    rgb.assign(static_cast<size_t>(square) * square * 3, g);
    if (painted)
      // Rows from the bottom: the block of rows 10..19 from the top, columns 30..39.
      for (int y = square - 20; y < square - 10; ++y)
        for (int x = 30; x < 40; ++x) {
          // The buffer's first row is the bottom one. For a square of 102 the loop fills rows 82
          // to 91, which are rows 19 to 10 counted from the top. The red is the same on both
          // backgrounds, so it recovers as opaque.
          uint8_t* p = &rgb[(static_cast<size_t>(y) * square + x) * 3];
          p[0] = 220;
          p[1] = p[2] = 0;
        }
    return true;
  }
  bool SavePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) override {
    if (refuseSaves) return false;
    // Images are kept by file name alone, since the folder in front differs with each temporary
    // game folder.
    saved[std::filesystem::path(path).filename().string()] = {w, h, rgba};
    return true;
  }
  static constexpr int kPainted = 14 * 512 + 0;
  struct Image {
    int w, h;
    std::vector<uint8_t> rgba;
  };
  int width = 640, height = 480, draws = 0, lastSquare = 0;
  float lastGrey = 0;
  bool painted = false, refuseSaves = false;
  std::map<std::string, Image> saved;
};

// Gives each test a fresh folder, renderer and item table. Of the two items only the first is
// painted, so a full run has two jobs: one saved image and one empty item.
class IconExportRunTest : public ::testing::Test {
 protected:
  IconExportRunTest() {
    items_ = {{PaintingRenderer::kPainted, {true, 1, 1}}, {14 * 512 + 3, {true, 1, 2}}};
  }
  // Each test has its own temporary folder, so paths remembered from an earlier one must be
  // dropped before the exporter resolves its own.
  void SetUp() override { client::data::ClearPathCache(); }
  // The callbacks capture the fixture and the exporter works on its renderer_, so an exporter must
  // not outlive the test that made it.
  IconExporter Exporter() {
    return IconExporter(
        renderer_, [this](int type) { return items_.count(type) ? items_.at(type) : IconItemInfo{}; },
        [](int type) { return type == PaintingRenderer::kPainted ? std::string("Po\xC3\xA7\xC3\xA3o;grande") : std::string("Vazio"); },
        [this](const std::string& line) { messages_.push_back(line); });
  }
  // Reads in binary so that line ends compare exactly; a file that cannot be opened gives an empty
  // string.
  std::string Index() const {
    std::ifstream in(folder_.PathOf("IconExport/index.csv"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  test::TempGameFolder folder_;
  PaintingRenderer renderer_;
  std::map<int, IconItemInfo> items_;
  std::vector<std::string> messages_;
};

TEST_F(IconExportRunTest, ARunWritesTheCroppedImagesAndTheIndexThenReportsAndClosesIt) {
  IconExporter exporter = Exporter();
  EXPECT_FALSE(exporter.HandleCommand("/hello"));
  ASSERT_TRUE(exporter.HandleCommand("/exporticones 64"));
  ASSERT_TRUE(exporter.IsRunning());
  EXPECT_EQ(exporter.JobCount(), 2u);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("exportando 2 imagens (64 px)"), std::string::npos) << messages_[0];
  // The limit of ten steps turns an export that never finishes into a failed check instead of a
  // hang.
  for (int frame = 0; frame < 10 && exporter.IsRunning(); ++frame) exporter.Step();
  EXPECT_FALSE(exporter.IsRunning());
  // 64 * 1.6 is 102.4, cut to 102 whole pixels.
  EXPECT_EQ(renderer_.lastSquare, 102) << "1.6 x the icon size";
  EXPECT_EQ(exporter.Saved(), 1);
  EXPECT_EQ(exporter.Empty(), 1);
  ASSERT_EQ(renderer_.saved.count("14-0.png"), 1u);
  const PaintingRenderer::Image& image = renderer_.saved.at("14-0.png");
  EXPECT_EQ(image.w, 14) << "the 10-pixel block grown by 2 on each side";
  EXPECT_EQ(image.h, 14);
  EXPECT_EQ(image.rgba[0 * 4 + 3], 0) << "transparent border";
  // Pixel (7, 7) of the 14-wide image lies inside the block, which covers 2 to 11 on both axes;
  // with four bytes a pixel its offset is 420.
  const size_t centre = (7 * 14 + 7) * 4;
  EXPECT_EQ(image.rgba[centre], 220);
  EXPECT_EQ(image.rgba[centre + 3], 255);
  EXPECT_EQ(Index(), std::string(kIconIndexHeader) + "14-0.png;14;0;0;0;Po\xC3\xA7\xC3\xA3o grande;1;1\n" +
                         "VAZIO;14;3;0;0;Vazio;1;2\n")
      << "a ';' in a name would split its row";
  EXPECT_NE(messages_.back().find("pronto: 1 imagens salvas, 1 itens sem modelo"), std::string::npos);
}

// The second command arrives after one of the two jobs, so the index has the row of 14-0 but none
// for the empty item. The same exporter then starts again, which shows that a stop leaves it
// usable.
TEST_F(IconExportRunTest, TheCommandAgainStopsAndASmallWindowAborts) {
  IconExporter exporter = Exporter();
  ASSERT_TRUE(exporter.HandleCommand("/exporticones"));
  exporter.Step();  // warm-up
  exporter.Step();  // the first job
  ASSERT_TRUE(exporter.HandleCommand("/exporticones"));
  EXPECT_FALSE(exporter.IsRunning());
  EXPECT_NE(messages_.back().find("interrompida em 1 de 2"), std::string::npos) << messages_.back();
  EXPECT_EQ(Index().find("VAZIO"), std::string::npos) << "the index holds what was done, and is closed";
  EXPECT_NE(Index().find("14-0.png"), std::string::npos);

  // An icon of 400 px needs a square of 640, more than this window's 600 on either side.
  renderer_.width = 600;
  renderer_.height = 600;
  ASSERT_TRUE(exporter.HandleCommand("/exporticones 400"));
  exporter.Step();
  EXPECT_FALSE(exporter.IsRunning());
  EXPECT_NE(messages_.back().find("janela pequena demais para 400 px"), std::string::npos);
  // The new run starts the index afresh, so the 14-0 row of the stopped run is gone.
  EXPECT_EQ(Index(), kIconIndexHeader) << "closed with only its header";
}

// The refused image is counted apart from the empty item: the run still reaches its end and logs 0
// saved, 1 empty and 1 not written.
TEST_F(IconExportRunTest, AnImageThatCannotBeWrittenIsLoggedAndNotCountedAsSaved) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  renderer_.refuseSaves = true;
  IconExporter exporter = Exporter();
  ASSERT_TRUE(exporter.HandleCommand("/exporticones 64"));
  for (int frame = 0; frame < 10 && exporter.IsRunning(); ++frame) exporter.Step();
  // The log is closed before it is read back, so that its last lines are in the file.
  ClientLogClose();
  EXPECT_FALSE(exporter.IsRunning());
  EXPECT_EQ(exporter.Saved(), 0);
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("IconExport/14-0.png not written"), std::string::npos) << log;
  EXPECT_NE(log.find("[Icons] done: 0 saved, 1 empty, 1 not written"), std::string::npos) << log;
}

TEST_F(IconExportRunTest, AnIndexThatCannotBeOpenedStopsTheExportWithAFailure) {
  // A folder with the index's name makes opening it for writing fail, whatever rights the user
  // running the tests has.
  std::filesystem::create_directories(folder_.PathOf("IconExport/index.csv"));  // a folder in its place
  IconExporter exporter = Exporter();
  // The command still counts as handled although no export starts; the failure is told by the
  // single message, which takes the place of the usual start message.
  ASSERT_TRUE(exporter.HandleCommand("/exporticones"));
  EXPECT_FALSE(exporter.IsRunning());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("index.csv"), std::string::npos) << messages_[0];
  EXPECT_EQ(messages_[0].find("exportando"), std::string::npos);
}

}  // namespace icon_export_test
}  // namespace qx::game::icons
