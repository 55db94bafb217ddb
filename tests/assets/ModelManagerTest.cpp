/*
 * Drives the one shared CGMModelManager against a temporary game folder, with recorders in place
 * of the dialogs, the application and the renderer. A test writes model, texture or catalog files,
 * then opens a model by name or looks it up by number, and reads the outcome from the model
 * record, the log, the boxes and the quit requests. Because the manager and the bitmap table
 * outlive a test, the fixture clears the catalog state before and after each one and releases the
 * models that were registered with Use.
 */
#include "assets/ModelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/ModelCatalogWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::assets {
namespace {

constexpr char kCatalogFile[] = "Data/Local/Talven21Models.bin";
constexpr char kItemFolder[] = "Custom\\Talven21\\Items\\";
constexpr int kItemKey = 5;
// Catalog entries carry the key, lookups take the model number, and the two differ by MODEL_ITEM.
// The log line for a failed load names the key, 5, and not the model number.
constexpr int kItemModel = assets::MODEL_ITEM + kItemKey;

// The answer the manager gets when it asks whether a GL context is current. Tests flip it to play
// a thread that must not load textures; the fixture sets it back to true.
bool g_glCurrent = true;
bool TestGLContext() { return g_glCurrent; }

// Counts what the manager asks of the renderer.
class UploadLog final : public client::graphics::IRender3DBackend {
 public:
  bool IsReady() const override { return true; }
  // Uploads nothing and keeps repeats, so the list shows both the order and the number of
  // requests.
  void QueueModelUpload(int modelNumber) override { queued.push_back(modelNumber); }
  std::vector<int> queued;
};

class ModelManagerTest : public ::testing::Test {
 protected:
  // The log is opened inside the temporary folder before anything is loaded, so that Log() sees
  // only lines of this test. Clearing the catalog state removes a catalog or a failed attempt left
  // by an earlier test, either of which would change what a lookup does.
  ModelManagerTest() : manager_(CGMModelManager::GetInstance()) {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::platform::SetUserDialogService(&dialogs_);
    g_glCurrent = true;
    CGMModelManager::SetGLContextCheck(TestGLContext);
    manager_.ClearCatalogState();
  }
  // The models go first, while the bitmap table still holds the textures they hand back; only then
  // is the table emptied. The services and the backend belong to the fixture or the test body, so
  // the global pointers to them are reset for the next test.
  ~ModelManagerTest() override {
    for (int n : used_)
      if (BMD* model = manager_.TableRecord(n)) model->Release();
    manager_.ClearCatalogState();
    CGMModelManager::SetGLContextCheck(nullptr);
    CGlobalBitmap::GetInstance().UnloadAllImages();
    client::graphics::GetRender3DBackendHolder().SetBackend(nullptr);
    client::platform::SetUserDialogService(nullptr);
    ClientLogClose();
  }

  // Mesh 0 draws slot 0 and names the given texture, which need not exist for the model itself to
  // load. Dropping the path cache after the write makes the next open look at the folder again,
  // even if the same name was missing a moment ago.
  void WriteModel(const std::string& relative, const std::string& textureName = "tex.jpg") {
    qx::test::ModelSpec spec = qx::test::SampleModelSpec(1, 2, 2, 3);
    spec.meshes[0].texture = 0;
    spec.meshes[0].textureName = textureName;
    folder_.WriteFile(relative, qx::test::WritePlainModelFile(spec));
    client::data::ClearPathCache();
  }
  void WriteCatalog(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(kCatalogFile, bytes);
    client::data::ClearPathCache();
  }
  static qx::test::ModelCatalogEntry ItemEntry() {
    qx::test::ModelCatalogEntry entry;
    entry.itemKey = kItemKey;
    entry.folder = kItemFolder;
    entry.fileName = "Item5.bmd";
    // Bits 0 and 40 are set, one in each 32-bit half of the mask, so a load that lost the upper
    // half would show up at texture 40.
    entry.additiveMask = (1ull << 40) | 1ull;
    // The seventh value, 0.5, is above zero, which is what makes the entry count as having display
    // parameters.
    entry.display = {1, 2, 3, 4, 5, 6, 0.5f};
    return entry;
  }
  void WriteItemTexture() {
    // The model names tex.jpg, but the file on disk is the wrapped tex.OZJ; the loader maps the
    // one extension to the other.
    folder_.WriteFile("Data/Custom/Talven21/Items/tex.OZJ",
                      qx::test::WrapImage(qx::test::EncodeJpeg(4, 4, 3, qx::test::PatternPixels(4, 4, 3)),
                                          qx::test::kOzjPrefix));
    client::data::ClearPathCache();
  }
  // Registers the number for release and returns its record without starting a catalog load,
  // unlike GetModel. Tests can therefore hold the record and watch Loaded change from false to
  // true.
  BMD* Use(int n) {
    used_.push_back(n);
    return manager_.TableRecord(n);
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  // Declared first and so destroyed last, after the destructor body has closed the log file that
  // lies in it.
  qx::test::TempGameFolder folder_;
  qx::test::FakeDialogs dialogs_;
  qx::test::FakePlatformApp app_{qx::test::AppSlot::kRegister};
  CGMModelManager& manager_;
  std::vector<int> used_;
};

// ---- Table and file names ----------------------------------------------------

TEST_F(ModelManagerTest, ModelNumbersAboveTheTableAreNull) {
  // 12032 is the last number in the table. As an unsigned value -1 becomes far larger than that,
  // so a single upper bound turns away negative numbers as well.
  EXPECT_NE(GetModel(12032), nullptr);
  EXPECT_EQ(GetModel(12033), nullptr);
  EXPECT_EQ(GetModel(-1), nullptr) << "numbers are taken unsigned";
  EXPECT_EQ(manager_.AcquireModel(12033), nullptr);
  EXPECT_EQ(manager_.GetModelAction(12033, 0), nullptr);
  EXPECT_EQ(manager_.GetModelMesh(12033, 0), nullptr);
}

struct FileNameCase {
  const char* name;
  const char* baseName;
  int number;
  const char* fileName;
};

class OpenModelFileNameTest : public ModelManagerTest, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(OpenModelFileNameTest, BuildsTheFileNameFromBaseAndNumber) {
  const FileNameCase& c = GetParam();
  // The file is written only under the expected name, so a wrongly built name finds nothing and
  // leaves the model unloaded. "Player" with 3 must become Player03.bmd, while -1 leaves the
  // number out.
  WriteModel(std::string("Data/Player/") + c.fileName);
  BMD* model = Use(7);
  manager_.OpenModel(7, "Data\\Player\\", c.baseName, c.number);
  ASSERT_TRUE(model->Loaded);
  EXPECT_STREQ(model->FileName, c.fileName);
  EXPECT_EQ(model->ModelIndex, 7);
}

INSTANTIATE_TEST_SUITE_P(Rules, OpenModelFileNameTest,
                         ::testing::Values(FileNameCase{"MinusOneHasNoNumber", "Player", -1, "Player.bmd"},
                                           FileNameCase{"BelowTenGetsALeadingZero", "Player", 3, "Player03.bmd"},
                                           FileNameCase{"ZeroIsPadded", "Monster", 0, "Monster00.bmd"},
                                           FileNameCase{"TenAndAboveAsIs", "Monster", 12, "Monster12.bmd"}),
                         qx::test::CaseName());

TEST_F(ModelManagerTest, MissingBaseModelEndsTheClientWithTheMessage) {
  Use(8);
  // It is the base name "Player" that makes this model required, not the folder: "ArmorClass" from
  // the same folder may be absent without a box or a quit.
  manager_.OpenModel(8, "Data\\Player\\", "Player", 3);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"[Data\\Player\\][Player03.bmd] arquivo n\u00e3o existe.");
  EXPECT_EQ(dialogs_.boxes[0].caption, u"");
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{kMissingModelExitCode}));
}

// A base model that is there but cannot be read is not said to be missing:
// the box tells an empty file from a damaged one.
TEST_F(ModelManagerTest, AnUnreadableBaseModelEndsTheClientNamingItsFault) {
  WriteModel("Data/Player/Player03.bmd");
  const std::vector<uint8_t> whole = folder_.ReadFile("Data/Player/Player03.bmd");
  std::vector<uint8_t> noise(whole.size());
  // Gives the same bytes on every run, for example 0 at index 0 and 239 at index 1. The buffer is
  // as long as the real file, so its length alone cannot give it away.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 11);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::u16string box;
  };
  // The empty file has a message of its own; the halved file and the noise share the one for
  // damage. Neither says the file does not exist.
  const Case cases[] = {
      {"empty", {}, u"[Data\\Player\\][Player03.bmd] arquivo vazio."},
      {"cut in half", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)),
       u"[Data\\Player\\][Player03.bmd] arquivo corrompido."},
      {"random bytes", noise, u"[Data\\Player\\][Player03.bmd] arquivo corrompido."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fake application only records a quit, so the loop runs on after each one. Both lists are
    // emptied because every case expects exactly one box and one quit request.
    dialogs_.boxes.clear();
    app_.quitRequests.clear();
    folder_.WriteFile("Data/Player/Player03.bmd", c.bytes);
    client::data::ClearPathCache();
    Use(8);
    manager_.OpenModel(8, "Data\\Player\\", "Player", 3);
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text, c.box);
    EXPECT_EQ(app_.quitRequests, (std::vector<int>{kMissingModelExitCode}));
  }
}

TEST_F(ModelManagerTest, MissingOtherModelStaysEmptyWithoutAQuit) {
  BMD* model = Use(9);
  manager_.OpenModel(9, "Data\\Item\\", "Wing", 1);
  manager_.OpenModel(9, "Data\\Item\\", "player", 1);  // the base names compare exactly
  EXPECT_FALSE(model->Loaded);
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_TRUE(app_.quitRequests.empty());
}

// An absent optional model is common and says nothing; one that is there
// but cannot be read (empty, cut in half, not a model) is named in the log.
TEST_F(ModelManagerTest, AModelFileThatIsThereButUnreadableIsLogged) {
  BMD* model = Use(11);
  // Opened before the file is written, to show that absence leaves no line in the log. This base
  // name is not a required one, so even the unreadable files below must not lead to a quit.
  manager_.OpenModel(11, "Data\\Player\\", "ArmorClass", 1);
  EXPECT_EQ(folder_.ReadText("QxError.log").find("ArmorClass01.bmd"), std::string::npos) << "absent: no line";
  WriteModel("Data/Player/ArmorClass01.bmd");
  std::vector<uint8_t> whole = folder_.ReadFile("Data/Player/ArmorClass01.bmd");
  // Keeping 0 bytes gives an empty file and keeping half gives a truncated one. Both leave the
  // same log line, and Loaded stays false.
  for (const size_t keep : {size_t{0}, whole.size() / 2}) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(keep));
    folder_.WriteFile("Data/Player/ArmorClass01.bmd", cut);
    client::data::ClearPathCache();
    manager_.OpenModel(11, "Data\\Player\\", "ArmorClass", 1);
    EXPECT_FALSE(model->Loaded);
    EXPECT_NE(folder_.ReadText("QxError.log").find("[Models] Data\\Player\\ArmorClass01.bmd is not a readable model; model 11 stays empty"),
              std::string::npos)
        << keep << " bytes\n" << folder_.ReadText("QxError.log");
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  EXPECT_TRUE(app_.quitRequests.empty());
}

TEST_F(ModelManagerTest, OpenedModelIsQueuedForUploadWhenTheRendererIsReady) {
  WriteModel("Data/Monster/Monster05.bmd");
  // Ready from the start, so each open queues the model at once. The second call repeats the first
  // on a model that is already loaded and still queues it again.
  UploadLog backend;
  client::graphics::GetRender3DBackendHolder().SetBackend(&backend);
  Use(10);
  manager_.OpenModel(10, "Data\\Monster\\", "Monster", 5);
  manager_.LoadModel(10, "Data\\Monster\\", "Monster", 5);
  EXPECT_EQ(backend.queued, (std::vector<int>{10, 10})) << "an explicit open always reads again";
}

// ---- Catalog file ------------------------------------------------------------------

TEST_F(ModelManagerTest, EmptyCatalogIsAccepted) {
  WriteCatalog(qx::test::SealModelCatalog({}, 0));
  // With no entries the sealed file is just 20 bytes long, and a catalog that short must still be
  // taken as valid.
  ASSERT_EQ(folder_.ReadFile(kCatalogFile).size(), 20u);
  manager_.LoadModelCatalog();
  EXPECT_TRUE(manager_.CatalogState().loaded);
  EXPECT_NE(Log().find("[TV21] 0 model associations available on demand.\r\n"), std::string::npos);
}

TEST_F(ModelManagerTest, MissingCatalogEndsSilently) {
  manager_.LoadModelCatalog();
  // Loaded stays false without a log line, unlike a rejected catalog, which does leave one.
  EXPECT_FALSE(manager_.CatalogState().loaded);
  EXPECT_EQ(Log().find("[TV21]"), std::string::npos);
}

TEST_F(ModelManagerTest, AcceptedCatalogIsNotReadAgain) {
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry()}));
  manager_.LoadModelCatalog();
  // The second file holds no entries. A size that is still 1 after the second call shows that the
  // catalog in memory was kept.
  WriteCatalog(qx::test::SealModelCatalog({}, 0));
  manager_.LoadModelCatalog();
  EXPECT_EQ(manager_.CatalogState().catalog.size(), 1u);
}

TEST_F(ModelManagerTest, RejectedCatalogIsReadAgainLater) {
  std::vector<uint8_t> broken = qx::test::WriteModelCatalog({ItemEntry()});
  // Changing one bit of the last byte damages the content but not the length. The rejection leaves
  // loaded false, and that is why the later call reads the repaired file.
  broken.back() ^= 1;
  WriteCatalog(broken);
  manager_.LoadModelCatalog();
  EXPECT_FALSE(manager_.CatalogState().loaded);
  EXPECT_NE(Log().find("[TV21] Model catalog rejected; native models preserved.\r\n"), std::string::npos);
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry()}));
  manager_.LoadModelCatalog();
  EXPECT_TRUE(manager_.CatalogState().loaded);
}

// ---- On-demand loads ------------------------------------------------------------------

TEST_F(ModelManagerTest, CatalogModelLoadsOnFirstLookupWithItsTexturesAndMask) {
  WriteModel("Data/Custom/Talven21/Items/Item5.bmd");
  WriteItemTexture();
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry()}));
  manager_.LoadModelCatalog();
  UploadLog backend;
  client::graphics::GetRender3DBackendHolder().SetBackend(&backend);
  Use(kItemModel);

  // This one lookup does the whole job: the model is not loaded, its key is in the catalog and a
  // GL context counts as current, so the file and its textures are read, the additive mask is set
  // and the upload is queued.
  BMD* model = GetModel(kItemModel);
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(model->Loaded);
  EXPECT_EQ(model->ModelIndex, kItemModel);
  ASSERT_FALSE(model->TextureIds.empty());
  const BitmapEntry* texture = CGlobalBitmap::GetInstance().FindTexture(model->TextureIds[0]);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->FullName, "Data\\Custom\\Talven21\\Items\\tex.jpg");
  EXPECT_EQ(texture->Filter, 9729) << "catalog models use linear filtering";
  EXPECT_EQ(texture->Wrap, 10497);
  EXPECT_TRUE(manager_.IsAdditiveTexture(kItemModel, 0));
  EXPECT_TRUE(manager_.IsAdditiveTexture(kItemModel, 40));
  EXPECT_FALSE(manager_.IsAdditiveTexture(kItemModel, 1));
  EXPECT_EQ(backend.queued, (std::vector<int>{kItemModel}));
  // The flag has to be down again once the lookup returns, whatever it was during the load.
  EXPECT_FALSE(manager_.CatalogState().busy);

  GetModel(kItemModel);
  EXPECT_EQ(backend.queued.size(), 1u) << "a loaded model is answered from the table";
}

TEST_F(ModelManagerTest, LookupWithoutAGLContextLeavesTheModelForTheGLThread) {
  WriteModel("Data/Custom/Talven21/Items/Item5.bmd");
  WriteItemTexture();
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry()}));
  manager_.LoadModelCatalog();
  BMD* model = Use(kItemModel);
  // Without a context the lookup still returns the record but leaves it empty. It must not note an
  // attempt either, because an attempted model is not tried again, and the later lookup with a
  // context would then find it empty for good.
  g_glCurrent = false;
  EXPECT_EQ(GetModel(kItemModel), model);
  EXPECT_FALSE(model->Loaded);
  EXPECT_EQ(manager_.CatalogState().attempted.count(kItemModel), 0u);
  g_glCurrent = true;
  GetModel(kItemModel);
  EXPECT_TRUE(model->Loaded);
}

TEST_F(ModelManagerTest, ThreadWithoutACurrentContextDoesNotLoad) {
  WriteModel("Data/Custom/Talven21/Items/Item5.bmd");
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry()}));
  manager_.LoadModelCatalog();
  CGMModelManager::SetGLContextCheck(nullptr);  // the real test of the calling thread
  BMD* model = Use(kItemModel);
  BMD* answer = nullptr;
  // The new thread has no GL context of its own, so the lookup made there must return the record
  // unloaded. Joining before the checks makes answer and the catalog state safe to read here.
  std::thread worker([&] { answer = GetModel(kItemModel); });
  worker.join();
  EXPECT_EQ(answer, model);
  EXPECT_FALSE(model->Loaded);
  EXPECT_EQ(manager_.CatalogState().attempted.count(kItemModel), 0u);
}

TEST_F(ModelManagerTest, FailedCatalogLoadIsLoggedOnceAndNeverRetried) {
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry()}));
  manager_.LoadModelCatalog();
  BMD* model = Use(kItemModel);
  // The model file does not exist yet, so this attempt fails and is remembered. Writing the file
  // afterwards changes nothing: neither GetModel nor GetModelMesh tries again, and the log keeps
  // its single line.
  GetModel(kItemModel);
  EXPECT_FALSE(model->Loaded);
  WriteModel("Data/Custom/Talven21/Items/Item5.bmd");
  GetModel(kItemModel);
  manager_.GetModelMesh(kItemModel, 0);
  EXPECT_FALSE(model->Loaded) << "the attempt counts even when it failed";
  EXPECT_EQ(Count(Log(), "[TV21] Model 5 could not be loaded.\r\n"), 1u);
}

TEST_F(ModelManagerTest, ModelsOutsideTheItemRangeNeverLoadFromTheCatalog) {
  qx::test::ModelCatalogEntry entry = ItemEntry();
  entry.itemKey = 8190;  // model 9494, inside; 1303 is below the range
  WriteModel("Data/Custom/Talven21/Items/Item5.bmd");
  entry.fileName = "Item5.bmd";
  // Both entries name the same file, so it can only be the model number that decides. MODEL_ITEM +
  // 8190 loads, while MODEL_ITEM - 1 lies one below the first item and has no key to look up.
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry(), entry}));
  manager_.LoadModelCatalog();
  Use(assets::MODEL_ITEM - 1);
  Use(assets::MODEL_ITEM + 8190);
  EXPECT_FALSE(GetModel(assets::MODEL_ITEM - 1)->Loaded);
  EXPECT_TRUE(GetModel(assets::MODEL_ITEM + 8190)->Loaded);
}

TEST_F(ModelManagerTest, DisplayParamsNeedTheSeventhValueAboveZero) {
  qx::test::ModelCatalogEntry absent = ItemEntry();
  absent.itemKey = 6;
  // Key 6 is in the catalog but its seventh value is 0, so it answers false just like key 7, which
  // has no entry at all. No model file is written, since the values come from the catalog alone.
  absent.display[6] = 0.0f;
  WriteCatalog(qx::test::WriteModelCatalog({ItemEntry(), absent}));
  float out[7] = {};
  EXPECT_FALSE(manager_.GetCatalogDisplayParams(kItemKey, out)) << "no catalog loaded";
  manager_.LoadModelCatalog();
  ASSERT_TRUE(manager_.GetCatalogDisplayParams(kItemKey, out));
  EXPECT_FLOAT_EQ(out[2], 3.0f);
  EXPECT_FLOAT_EQ(out[6], 0.5f);
  EXPECT_FALSE(manager_.GetCatalogDisplayParams(6, out));
  EXPECT_FALSE(manager_.GetCatalogDisplayParams(7, out));
}

// ---- Actions and masks ------------------------------------------------------------

TEST_F(ModelManagerTest, ActionOutsideTheModelAnswersTheZeroedRecordWithAtMostEightLines) {
  WriteModel("Data/Monster/Monster01.bmd");
  BMD* model = Use(11);
  manager_.OpenModel(11, "Data\\Monster\\", "Monster", 1);
  ASSERT_EQ(model->NumActions, 2);
  EXPECT_EQ(manager_.GetModelAction(11, 1), &model->Actions[1]);
  // The model has actions 0 and 1, so 2 is the first number outside. The answer is a record and
  // not null, which lets a caller read it without a check; what a caller writes into it must not
  // show in a later answer.
  ModelAction* zero = manager_.GetModelAction(11, 2);
  ASSERT_NE(zero, nullptr);
  zero->NumKeys = 42;
  // With the lookup of action 2 these make nine bad lookups, of which the first eight are logged.
  for (int i = 0; i < 8; ++i) zero = manager_.GetModelAction(11, -1);
  EXPECT_EQ(zero->NumKeys, 0) << "zeroed again for every answer";
  EXPECT_EQ(zero->PlaySpeed, 0.0f);
  const std::string log = Log();
  EXPECT_NE(log.find("[ACTIONBOUNDS] modelo 11: acao 2 fora do BMD (NumActions=2), ignorada\r\n"), std::string::npos);
  EXPECT_EQ(Count(log, "[ACTIONBOUNDS]"), 8u) << "the ninth lookup writes nothing";
}

TEST_F(ModelManagerTest, PlayerActionUsesThePlayerModel) {
  // The player model has not been opened, so it has no actions and even action 0 is outside. The
  // log line shows the number behind MODEL_PLAYER, 1296.
  BMD* player = Use(assets::MODEL_PLAYER);
  EXPECT_EQ(manager_.GetPlayerModel(), player);
  ModelAction* action = manager_.GetPlayerAction(0);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->NumKeys, 0);
  EXPECT_NE(Log().find("[ACTIONBOUNDS] modelo 1296: acao 0 fora do BMD (NumActions=0), ignorada"), std::string::npos);
}

TEST_F(ModelManagerTest, AdditiveMaskSlotsAndRemoval) {
  // The first word covers textures 0 to 31 and the second 32 to 63. Bit 31 of the second word is
  // therefore texture 32 + 31 = 63. Numbers outside 0 to 63 must answer false and not wrap round
  // to another bit.
  manager_.SetAdditiveTextureMask(20, 0x1, 0x80000000u);
  EXPECT_TRUE(manager_.IsAdditiveTexture(20, 0));
  EXPECT_TRUE(manager_.IsAdditiveTexture(20, 63));
  EXPECT_FALSE(manager_.IsAdditiveTexture(20, 64));
  EXPECT_FALSE(manager_.IsAdditiveTexture(20, -1));
  // An empty mask removes the model's entry instead of storing a zero.
  manager_.SetAdditiveTextureMask(20, 0, 0);
  EXPECT_EQ(manager_.CatalogState().additiveMasks.count(20), 0u);
  EXPECT_FALSE(manager_.IsAdditiveTexture(20, 0));
}

}  // namespace
}  // namespace qx::assets
