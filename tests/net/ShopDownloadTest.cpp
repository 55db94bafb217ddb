// The shop's downloads against a loopback HTTP server that scripts each
// path: one file's roads (200, 404, no length, short body, oversize, stall,
// break), the versioned set (filled and loaded, a fault deletes the whole
// set and shows the shop's notice, a stalled set returns with "Time Out!"),
// and the banners with their picture checks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/InGameShopSystem.h"
#include "net/ShopBanners.h"
#include "net/ShopFileDownloader.h"
#include "net/ShopListManager.h"
#include "tests/net/ShopDownloadFixture.h"
#include "platform/ExecutablePath.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "tools/demo/DemoShopHttp.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::network {
namespace shop_download_test {

using demo::ShopHttpAnswer;

// Adds the HTTP side to the shared fixture: Fetch runs one download, the other helpers serve the
// demo catalogue and look at what reached the disk. host_ is filled in SetUp, once the server has
// its port, so the helpers that use it work from the test bodies on.
class ShopDownloadTest : public ShopDownloadFixture<demo::DemoShopHttp> {
 protected:
  // Downloads to the same local file each time, so a later call meets what an earlier one left.
  // stallMs limits a pause in the transfer, not its whole length.
  OperationResult Fetch(const std::string& path, int stallMs = 3000) {
    DownloadServerInfo server;
    server.connecterType = kHttpConnecter;
    server.connectTimeoutMs = 3000;
    server.stallMs = stallMs;
    server.SetServer("http://" + host_, 80, "", "");
    file_ = {};
    file_.localPath = folder_.PathOf("down/a/b.txt");
    file_.remotePath = path;
    FileDownloader downloader(server, file_);
    return downloader.DownloadFile();
  }
  void ServeDemoCatalogue() { demo::ServeDemoShopFiles(http_, host_); }
  // Version 1, 0, 0 becomes the folder 001.0000.000, padded to three, four and three digits; tests
  // that use this path set that version.
  static std::string ScriptPath(const std::string& name) {
    return std::string(kShopScriptRemoteFolder) + "/001.0000.000/" + name;
  }

  // The names of the files in a folder of the game folder, sorted.
  std::vector<std::string> FilesIn(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code form a folder that does not exist gives no entries instead of an
    // exception, so a test can poll before the download has made it. The sort is needed because
    // directory order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf(relative), error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  demo::DemoShopHttp& http_ = server_;
};

TEST_F(ShopDownloadTest, TheRequestNamesTheRunningExecutableAsItsAgent) {
  const std::string agent = GetAgentName();
  const std::string exe = client::platform::ExecutablePath();
  EXPECT_FALSE(agent.empty());
  EXPECT_EQ(agent.find('/'), std::string::npos) << "the file name, not the path";
  // The agent must be the tail of the executable's path; as it holds no slash, it can only come
  // from the file name.
  EXPECT_EQ(exe.substr(exe.size() - agent.size()), agent);
  http_.Serve("/ok", {200, "hello"});
  ASSERT_TRUE(Fetch("/ok").IsSuccess());
  EXPECT_EQ(http_.LastAgent(), agent);
}

TEST_F(ShopDownloadTest, EachAnswerOfTheServerGivesItsCode) {
  http_.Serve("/ok", {200, "hello"});
  http_.Serve("/empty", {200, ""});
  http_.Serve("/nolength", {200, "hello", false});
  // Five bytes are sent but 50 announced; the next answer does the reverse, with 20000 sent and 10
  // announced.
  http_.Serve("/short", {200, "hello", true, 50});
  http_.Serve("/long", {200, std::string(20000, 'x'), true, 10});
  http_.Serve("/huge", {200, "x", true, 64LL * 1024 * 1024});
  struct Case {
    const char* name;
    const char* path;
    int32_t code;
  } cases[] = {
      {"200 with its length", "/ok", 0},
      {"an empty file announced as empty", "/empty", 0},
      {"404", "/missing", kDownloadNotOk},
      {"no length header", "/nolength", kDownloadNoLength},
      {"fewer bytes than announced", "/short", kDownloadSizeDiffers},
      {"more bytes than announced stop at the announced length", "/long", 0},
      {"an announced size above the limit", "/huge", kDownloadSizeDiffers},
  };
  for (const Case& c : cases) {
    const OperationResult result = Fetch(c.path);
    EXPECT_EQ(result.GetCode(), c.code) << c.name << ": " << result.GetMessage();
  }
  // The size comes from /long, the last success in the table: 10 of its 20000 bytes were kept.
  // /huge ran after it to the same local path and left that file alone, so the order of the cases
  // matters here.
  EXPECT_EQ(folder_.ReadText("down/a/b.txt").size(), 10u);
  Fetch("/ok");
  EXPECT_EQ(folder_.ReadText("down/a/b.txt"), "hello") << "both missing folders were made";
  EXPECT_EQ(file_.size, 5u);
}

TEST_F(ShopDownloadTest, AStalledTransferEndsAtItsLimitAndABreakEndsIt) {
  http_.Serve("/stall", {200, std::string(100, 's'), true, -1, 10});
  const OperationResult stalled = Fetch("/stall", 1000);
  EXPECT_EQ(stalled.GetCode(), kDownloadReadFile) << stalled.GetMessage();

  DownloadServerInfo server;
  server.connecterType = kHttpConnecter;
  server.stallMs = 0;  // no stall limit: only the break ends it
  server.SetServer(host_, 80, "", "");
  DownloadFileInfo file;
  file.localPath = folder_.PathOf("down/stall.txt");
  file.remotePath = "/stall";
  FileDownloader downloader(server, file);
  // Fetch above already asked for /stall once, so a count of 2 means that this downloader's own
  // request has arrived and the break falls into a running transfer. DownloadFile blocks the
  // test's thread, so the break has to come from another.
  std::thread breaker([&] {
    while (http_.RequestsOf("/stall") < 2) std::this_thread::yield();
    downloader.Break();
  });
  const OperationResult broken = downloader.DownloadFile();
  breaker.join();
  EXPECT_EQ(broken.GetCode(), kDownloadUserBreak);
  EXPECT_EQ(broken.GetMessage(), "[FileDownloader] User Break");
}

TEST_F(ShopDownloadTest, TheCatalogueIsFetchedIntoItsVersionFolderOnceAndLoaded) {
  ServeDemoCatalogue();
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  std::vector<std::string> notices;
  // The lambda refers to the local notices, while the shop is a singleton that outlives the test
  // body; the fixture's TearDown removes the box again.
  shop.SetNoticeBox([&](const std::string& title, const std::string& text) { notices.push_back(title + "|" + text); });
  shop.SetShopHost("http://" + host_);
  shop.SetScriptVersion({1, 0, 0});
  shop.SetReady();
  EXPECT_TRUE(shop.IsScriptUpdateNeeded());
  ASSERT_TRUE(shop.DownloadScript()) << Log();
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(folder_.Exists("Data/InGameShopScript/001.0000.000/IBSProduct.txt"));
  EXPECT_NE(Log().find("[InGameShop] catalogue 001.0000.000 fetched into"), std::string::npos);
  EXPECT_NE(Log().find("[InGameShop] catalogue 001.0000.000 loaded: 5 categories, 4 packages, 4 products"),
            std::string::npos)
      << Log();
  ASSERT_NE(shop.PackageList(), nullptr);
  EXPECT_FALSE(shop.IsScriptUpdateNeeded());
  // A present set is loaded again without a request.
  const int before = http_.RequestsOf(ScriptPath("IBSCategory.txt"));
  shop.SetScriptVersion({1, 0, 0});
  ASSERT_TRUE(shop.DownloadScript());
  EXPECT_EQ(http_.RequestsOf(ScriptPath("IBSCategory.txt")), before);
}

TEST_F(ShopDownloadTest, AFailedFileDeletesTheWholeSetAndShowsTheNotice) {
  ServeDemoCatalogue();
  // Replaces one answer of the demo set, so it has to come after ServeDemoCatalogue.
  http_.Serve(ScriptPath("IBSProduct.txt"), {404, "gone"});
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  std::vector<std::string> notices;
  shop.SetNoticeBox([&](const std::string& title, const std::string& text) { notices.push_back(title + "|" + text); });
  shop.SetShopHost(host_);
  shop.SetScriptVersion({1, 0, 0});
  shop.SetReady();
  EXPECT_FALSE(shop.DownloadScript());
  EXPECT_FALSE(folder_.Exists("Data/InGameShopScript/001.0000.000/IBSCategory.txt")) << "fetched files go too";
  EXPECT_FALSE(folder_.Exists("Data/InGameShopScript/001.0000.000/IBSProduct.txt"));
  ASSERT_EQ(notices.size(), 1u);
  // Title and body are texts 3028 and 3029 as the fixture set them: Loja, the bar, Catalogo 1.0.0,
  // colon, blank and the opening bracket of the inserted message make 22 characters. The notice
  // prints plain numbers, unlike the padded folder name.
  EXPECT_EQ(notices[0].substr(0, 22), "Loja|Catalogo 1.0.0: [");
  EXPECT_NE(notices[0].find("Not HTTP_STATUS_OK"), std::string::npos);
  EXPECT_FALSE(shop.IsReady()) << "a failed catalogue blocks the shop";
  EXPECT_EQ(shop.PackageList(), nullptr);
  EXPECT_TRUE(shop.IsScriptUpdateNeeded());
}

TEST_F(ShopDownloadTest, AFolderNamedLikeASetFileIsNotAPresentFile) {
  ServeDemoCatalogue();
  // Writing a file called inside makes IBSPackage.txt itself a folder. A check for mere existence
  // would accept the set as present and send no request.
  folder_.WriteText("Data/InGameShopScript/001.0000.000/IBSPackage.txt/inside", "");
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  shop.SetShopHost(host_);
  shop.SetScriptVersion({1, 0, 0});
  EXPECT_FALSE(shop.DownloadScript());
  EXPECT_EQ(http_.RequestsOf(ScriptPath("IBSCategory.txt")), 1) << "the set was fetched, not taken as present";
}

// A set of one stalled file under a one-second time-out.
class StalledSet : public CListManager {
 public:
  StalledSet() { AddFileName("IBSStall.txt"); }
  // Loads nothing and hands the result back unchanged, so the code a test sees comes from the
  // download.
  OperationResult LoadScript(OperationResult& out, bool) override { return out; }
};

TEST_F(ShopDownloadTest, AStalledSetReturnsWithTimeOutAndLeavesNoFile) {
  http_.Serve(std::string("/set/001.0000.000/IBSStall.txt"), {200, std::string(100, 's'), true, -1, 10});
  StalledSet set;
  // The remote folder has no closing slash here, and the version adds 001.0000.000, which leads to
  // the path served above. DownloadJob in the next test takes its folders with the slash.
  set.SetServer(kHttpConnecter, host_, "", "", "/set", folder_.PathOf("stalled"), {1, 0, 0}, 1000);
  OperationResult result;
  set.Download(result, false);
  EXPECT_EQ(result.GetCode(), kListTimeOut);
  EXPECT_EQ(result.GetMessage(), "Time Out!");
  EXPECT_FALSE(folder_.Exists("stalled/001.0000.000/IBSStall.txt"));
}

TEST_F(ShopDownloadTest, ABreakBeforeTheSetStartsReachesItsFirstFile) {
  http_.Serve("/set/001.0000.000/IBSStall.txt", {200, std::string(100, 's'), true, -1, 10});
  DownloadJob job;
  job.host = host_;
  job.remoteFolder = "/set/";
  job.localFolder = folder_.PathOf("broken") + "/";
  job.version = {1, 0, 0};
  job.fileNames = {"IBSStall.txt"};
  CFTPFileDownLoader loader;
  // The break comes before DownloadFiles, so the loader must remember it until then.
  loader.Break();
  const OperationResult result = loader.DownloadFiles(job);
  EXPECT_EQ(result.GetCode(), kListTimeOut);
  // The code is the same as for a stalled set; the message tells a break from a time-out.
  EXPECT_EQ(result.GetMessage(), "Time Out Break");
  EXPECT_EQ(http_.RequestsOf("/set/001.0000.000/IBSStall.txt"), 0) << "nothing was asked of the server";
}

TEST_F(ShopDownloadTest, BannersFetchTheirPictureOnlyFromTheShopHostUnderACheckedName) {
  struct Case {
    const char* name;
    std::string address;
    bool fetched;
  } cases[] = {
      {"a picture on the shop host", "http://" + host_ + "/pic/a.jpg", true},
      {"an ftp picture on the shop host", "ftp://" + host_ + "/pic/a.jpg", true},
      {"another host", "http://198.51.100.7/pic/a.jpg", false},
      {"neither http nor ftp", "file:///etc/passwd", false},
      {"two dots in the name", "http://" + host_ + "/pic/a..jpg", false},
      {"a name outside the set", "http://" + host_ + "/pic/a%2F.jpg", false},
  };
  http_.Serve("/pic/a.jpg", {200, "JPEG"});
  for (const Case& c : cases) {
    std::string why;
    // An empty result means that the address is refused. Scheme, host and file name each count:
    // the two dots and the percent sign are refused although the host is right.
    EXPECT_EQ(!CheckedBannerPicture(c.address, host_, why).empty(), c.fetched) << c.name << " " << why;
  }
  ServeDemoCatalogue();
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  shop.SetShopHost(host_);
  shop.SetBannerVersion({1, 0, 0});
  ASSERT_TRUE(shop.DownloadBanner()) << Log();
  ASSERT_TRUE(shop.GetBannerImagePath().has_value());
  EXPECT_EQ(*shop.GetBannerImagePath(),
            folder_.PathOf(std::string("Data/InGameShopBanner/001.0000.000/") + test::kDemoShopBannerPictureName));
  struct stat st {};
  EXPECT_EQ(::stat(shop.GetBannerImagePath()->c_str(), &st), 0);
  EXPECT_FALSE(shop.IsBannerUpdateNeeded());
}

TEST_F(ShopDownloadTest, ABannerPictureTrickledByteByByteIsFetchedBesideTheFrameAndEndsAtTheBannersFetchTime) {
  ServeDemoCatalogue();
  ShopHttpAnswer trickle;
  // Thirty bytes at 800 ms each need about 24 seconds. The total limit must lie below that for the
  // time-out to come first, and the 60 seconds of the loop below must lie above it.
  trickle.body = std::string(30, 'j');
  trickle.trickleMs = 800;
  http_.Serve(std::string("/Global/Payment/BannerTransfer/") + test::kDemoShopBannerPictureName, trickle);
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  shop.SetShopHost(host_);
  shop.SetBannerVersion({1, 0, 0});
  // The fetch runs on its worker: the frame that starts it goes on at once
  // and takes nothing until the trickle has ended.
  shop.StartBannerDownload();
  EXPECT_TRUE(shop.BannerDownloadRunning());
  EXPECT_FALSE(shop.TakeBannerDownload()) << "the banner cannot have arrived while its picture trickles";
  EXPECT_FALSE(shop.GetBannerImagePath().has_value());
  shop.StartBannerDownload();  // a second start while one runs changes nothing
  // Each byte comes well within the stall limit; only the total limit ends it.
  bool taken = false;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!taken && std::chrono::steady_clock::now() < limit) {
    // True means that the fetch has ended and was taken over, not that it succeeded: the picture
    // is missing afterwards.
    taken = shop.TakeBannerDownload();
    if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(taken) << Log();
  EXPECT_FALSE(shop.BannerDownloadRunning());
  EXPECT_EQ(http_.RequestsOf(std::string("/Global/Payment/BannerTransfer/") + test::kDemoShopBannerPictureName), 1)
      << "one fetch for the two starts";
  const std::string folder = "Data/InGameShopBanner/001.0000.000/";
  EXPECT_FALSE(folder_.Exists(folder + test::kDemoShopBannerPictureName));
  // The banner list stays although its picture failed, unlike a catalogue, which is deleted whole.
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"IBSBanner.txt"}) << "no temporary is left";
  EXPECT_NE(Log().find("Time Out, FileName = /Global/Payment/BannerTransfer/"), std::string::npos) << Log();
}

TEST_F(ShopDownloadTest, AFileIsWrittenUnderATemporaryNameUntilItArrivedWhole) {
  const std::string path = "/set/001.0000.000/IBSStall.txt";
  http_.Serve(path, {200, std::string(100, 's'), true, -1, 10});
  DownloadServerInfo server;
  server.connecterType = kHttpConnecter;
  // Without a stall limit the transfer hangs until Break, which leaves time to look into the
  // folder.
  server.stallMs = 0;
  server.SetServer(host_, 80, "", "");
  DownloadFileInfo file;
  file.localPath = folder_.PathOf("set/IBSStall.txt");
  file.remotePath = path;
  FileDownloader downloader(server, file);
  OperationResult result;
  std::thread fetch([&] { result = downloader.DownloadFile(); });
  // Waits until the local file was made, under whichever name.
  for (int i = 0; i < 1000 && FilesIn("set").empty(); ++i) {
    // At most 1000 rounds of 10 ms, about 10 seconds; if no file appears, the size check below
    // fails instead of the test hanging.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Listed while the transfer still hangs, but checked after join: a failed ASSERT returns at
  // once, and destroying a thread that is not joined ends the whole program. The thread also
  // writes result, so that may be read only after join.
  const std::vector<std::string> during = FilesIn("set");
  downloader.Break();
  fetch.join();
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(during[0].rfind("IBSStall.txt.tmp-", 0), 0u) << "a client ended now would leave " << during[0];
  EXPECT_EQ(result.GetCode(), kDownloadUserBreak);
  downloader.Close();
  EXPECT_TRUE(FilesIn("set").empty());

  // A temporary that an ended client left goes with the next download of
  // the file, which then arrives whole.
  folder_.WriteText("set/IBSStall.txt.tmp-a1b2c3", "part");
  http_.Serve(path, {200, "whole"});
  DownloadFileInfo again;
  again.localPath = file.localPath;
  again.remotePath = path;
  FileDownloader second(server, again);
  ASSERT_TRUE(second.DownloadFile().IsSuccess()) << Log();
  // The single name shows two things: the leftover temporary was removed, and the new download
  // took its final name.
  EXPECT_EQ(FilesIn("set"), std::vector<std::string>{"IBSStall.txt"});
  EXPECT_EQ(folder_.ReadText("set/IBSStall.txt"), "whole");
}

}  // namespace shop_download_test
}  // namespace qx::network
