// The shop's downloads over FTP against the demo's FTP responder, which
// scripts each path: one file's roads (found and fetched byte for byte,
// missing, no size, short, long, too large, a refused login, passive and
// active data connections, a stalled transfer, a server that never greets,
// a break while the blocks move), a set that stalls under its time-out, and
// the shop's catalogue and banner fetched over FTP when the shop's host
// says "ftp://".
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "net/InGameShopSystem.h"
#include "net/ShopFileDownloader.h"
#include "net/ShopListManager.h"
#include "tests/net/ShopDownloadFixture.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "tools/demo/DemoShopFtp.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::network {
namespace shop_ftp_download_test {

using demo::ShopFileAnswer;

// Every byte value, CR LF and lone LF among them, over several blocks: a
// text-mode transfer or a lost block shows.
std::string BinaryBody(size_t size) {
  std::string body;
  // The factor 7 is odd, so each run of 256 bytes holds every value once, and i / 256 shifts each
  // run by one against the run before. Byte 0 is 0 while byte 256 is (1792 + 1) & 0xFF = 1, so a
  // dropped or swapped run changes the text.
  for (size_t i = 0; i < size; ++i) body += static_cast<char>((i * 7 + i / 256) & 0xFF);
  // These four bytes come on top of size: BinaryBody(70000) is 70004 bytes long, which is why the
  // tests compare with body.size().
  body += "\r\n\n\r";
  return body;
}

class ShopFtpDownloadTest : public ShopDownloadFixture<demo::DemoShopFtp> {
 protected:
  DownloadServerInfo Server(int32_t passive = 1) const {
    DownloadServerInfo server;
    server.connecterType = kFtpConnecter;
    server.passive = passive;
    server.connectTimeoutMs = 3000;
    server.SetServer("ftp://" + host_, 21, "", "");
    return server;
  }
  // Fetches into the same local path on each call and resets file_ first, so nothing of an earlier
  // fetch is carried over in the record. The record is a member so that a test can read the size
  // the downloader wrote into it.
  OperationResult Fetch(const DownloadServerInfo& server, const std::string& path) {
    file_ = {};
    file_.localPath = folder_.PathOf("down/a/b.bin");
    file_.remotePath = path;
    FileDownloader downloader(server, file_);
    return downloader.DownloadFile();
  }
  std::string Local() const { return folder_.ReadText("down/a/b.bin"); }

  demo::DemoShopFtp& ftp_ = server_;
};

TEST_F(ShopFtpDownloadTest, EachAnswerOfTheServerGivesItsCodeAndAFetchedFileIsTheSourceByteForByte) {
  const std::string body = BinaryBody(70000);
  ftp_.Serve("/files/binary.bin", {200, body});
  ftp_.Serve("/files/empty.bin", {200, ""});
  // The third value switches the announced size off; where it is on, the fourth is the size
  // announced in place of the body's own, as in 5 bytes sent against 50 announced.
  ftp_.Serve("/files/nosize.bin", {200, "hello", false});
  ftp_.Serve("/files/short.bin", {200, "hello", true, 50});
  ftp_.Serve("/files/long.bin", {200, std::string(100, 'x'), true, 10});
  // Together with the 100-byte answer this brackets the accepted surplus: 90 bytes over the
  // announced 10 pass, 19990 bytes over do not.
  ftp_.Serve("/files/overlong.bin", {200, std::string(20000, 'x'), true, 10});
  // The body is a single byte; what is refused here is the announced 64 MiB, whatever the server
  // would send.
  ftp_.Serve("/files/huge.bin", {200, "x", true, 64LL * 1024 * 1024});
  struct Case {
    const char* name;
    const char* path;
    int32_t code;
    size_t localBytes;  // what the local file holds afterwards (a failure leaves none)
  } cases[] = {
      {"a binary file over many blocks", "/files/binary.bin", 0, body.size()},
      {"an empty file announced as empty", "/files/empty.bin", 0, 0},
      {"a missing file (SIZE 550)", "/files/missing.bin", kDownloadFindFile, 0},
      {"a server that gives no size", "/files/nosize.bin", kDownloadFindFile, 0},
      {"fewer bytes than announced", "/files/short.bin", kDownloadSizeDiffers, 0},
      {"more bytes than announced within the margin", "/files/long.bin", 0, 100},
      {"more bytes than announced past the margin", "/files/overlong.bin", kDownloadSizeDiffers, 0},
      {"an announced size above the limit", "/files/huge.bin", kDownloadSizeDiffers, 0},
  };
  // The cases share one local path, so each begins by removing what the one before left. Otherwise
  // the missing file, which follows a successful empty one, could find that file and fail its
  // absence check.
  for (const Case& c : cases) {
    ::unlink(folder_.PathOf("down/a/b.bin").c_str());
    const OperationResult result = Fetch(Server(), c.path);
    EXPECT_EQ(result.GetCode(), c.code) << c.name << ": " << result.GetMessage();
    if (c.code != 0) {
      EXPECT_FALSE(folder_.Exists("down/a/b.bin")) << c.name << ": a failed download leaves no file";
    } else {
      // For the answer that sends 100 bytes against 10 announced, all 100 are kept; the file is
      // not cut to the announced size.
      EXPECT_EQ(Local().size(), c.localBytes) << c.name;
    }
  }
  // The last cases of the table end in failures, so the binary file is fetched once more to
  // compare its content and recorded size, not just its length.
  ASSERT_EQ(Fetch(Server(), "/files/binary.bin").GetCode(), 0);
  EXPECT_EQ(Local(), body) << "the bytes are the source's, in binary mode";
  EXPECT_EQ(file_.size, body.size());
  EXPECT_EQ(Fetch(Server(), "/files/missing.bin").GetMessage(),
            "[FTPConnecter::OpenRemoteFile] Fail : FtpFindFirstFile, FileName = /files/missing.bin");
  EXPECT_NE(Log().find("[FTPConnecter::OpenRemoteFile] /files/missing.bin"), std::string::npos) << Log();
  EXPECT_NE(Log().find("550 /files/missing.bin: No such file"), std::string::npos) << "the server's reply is logged";
  // The missing path was asked for twice by now, in the table and for the message above, and
  // neither attempt got as far as the transfer.
  EXPECT_EQ(ftp_.RequestsOf("/files/missing.bin"), 0) << "a file that is not found is not retrieved";
}

TEST_F(ShopFtpDownloadTest, TheLoginAndTheDataConnectionFollowTheServerRecord) {
  const std::string body = BinaryBody(9000);
  ftp_.Serve("/files/binary.bin", {200, body});
  ftp_.RequireLogin("loja", "segredo");
  struct Case {
    const char* name;
    const char* user;
    const char* password;
    int32_t passive;
    int32_t code;
    const char* dataVerb;  // the verb that set the data connection up
  } cases[] = {
      {"the right login, passive", "loja", "segredo", 1, 0, "EPSV"},
      {"the right login, active", "loja", "segredo", 0, 0, "EPRT"},
      {"a wrong password", "loja", "errado", 1, kDownloadConnect, nullptr},
      {"the anonymous login where a user is required", "", "", 1, kDownloadConnect, nullptr},
  };
  for (const Case& c : cases) {
    DownloadServerInfo server = Server(c.passive);
    server.SetServer(host_, 21, c.user, c.password);
    // The server's list of verbs grows over all cases. Remembering its length lets the search
    // below start at this case's own verbs, so an EPSV or EPRT of an earlier case cannot satisfy
    // it.
    const size_t verbsBefore = ftp_.Verbs().size();
    const OperationResult result = Fetch(server, "/files/binary.bin");
    EXPECT_EQ(result.GetCode(), c.code) << c.name << ": " << result.GetMessage();
    // A refused login opens no data connection, and its dataVerb is null, which must not reach the
    // comparison with std::string below.
    if (c.code != 0) continue;
    EXPECT_EQ(Local(), body) << c.name;
    // Held in one local vector, because the iterators given to std::find must belong to the same
    // container.
    const std::vector<std::string> verbs = ftp_.Verbs();
    EXPECT_NE(std::find(verbs.begin() + static_cast<long>(verbsBefore), verbs.end(), c.dataVerb), verbs.end())
        << c.name;
  }
  DownloadServerInfo odd = Server();
  // A user name before the host and a path after it make the text unusable as a host. The code is
  // the same kDownloadConnect that a refused login gives.
  odd.SetServer("ftp://loja@" + host_ + "/x", 21, "", "");
  EXPECT_EQ(Fetch(odd, "/files/binary.bin").GetCode(), kDownloadConnect) << "a host text that names no host";
  EXPECT_EQ(Fetch([&] {
              DownloadServerInfo server = Server();
              server.SetServer(host_, 21, "loja", "errado");
              return server;
            }(),
                  "/files/binary.bin")
                .GetMessage(),
            "[FTPConnecter::CreateConnection] Fail : InternetConnect, FileName = /files/binary.bin");
}

TEST_F(ShopFtpDownloadTest, AStalledTransferEndsAtItsLimitAndASilentServerAtTheConnectTimeOut) {
  ftp_.Serve("/files/stall.bin", {200, std::string(100, 's'), true, -1, 10});
  DownloadServerInfo server = Server();
  // The connection and the first bytes succeed here, so this limit alone ends the fetch, and the
  // code is the read failure and not the connect time-out expected further down.
  server.stallMs = 1000;
  const OperationResult stalled = Fetch(server, "/files/stall.bin");
  EXPECT_EQ(stalled.GetCode(), kDownloadReadFile) << stalled.GetMessage();
  EXPECT_FALSE(folder_.Exists("down/a/b.bin")) << "no part of the file takes its name";

  // A server that takes the connection and never greets.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which lets the system choose a free one at bind; getsockname must therefore
  // run after bind to learn which port the client has to use.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Listening is enough: the system completes the TCP connection for a queued client without an
  // accept, so the client connects and then waits for a greeting that does not come.
  ASSERT_EQ(::listen(silent, 4), 0);
  ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  DownloadServerInfo mute = Server();
  mute.connectTimeoutMs = 1000;
  // With the stall limit off, as in the break test below, the connect time-out of one second is
  // the only limit left to end the fetch.
  mute.stallMs = 0;
  // The port that bind chose travels in the host text while 21 is passed as the port argument; the
  // text has to win for the client to reach this socket.
  mute.SetServer("127.0.0.1:" + std::to_string(ntohs(address.sin_port)), 21, "", "");
  // The socket must stay open until Fetch has returned. Closed earlier, its port would refuse the
  // connection and no time-out would be seen.
  const OperationResult timedOut = Fetch(mute, "/files/stall.bin");
  ::close(silent);
  EXPECT_EQ(timedOut.GetCode(), kDownloadConnectTimeOut) << timedOut.GetMessage();
  EXPECT_EQ(timedOut.GetMessage(), "[FileDownloader::CreateConnection] Fail : WAIT_TIMEOUT, FileName = /files/stall.bin");
}

TEST_F(ShopFtpDownloadTest, ABreakWhileTheBlocksMoveEndsTheDownloadWithUserBreak) {
  ftp_.Serve("/files/stall.bin", {200, std::string(100, 's'), true, -1, 10});
  DownloadServerInfo server = Server();
  server.stallMs = 0;  // no stall limit: only the break ends it
  DownloadFileInfo file;
  file.localPath = folder_.PathOf("down/stall.bin");
  file.remotePath = "/files/stall.bin";
  FileDownloader downloader(server, file);
  // The local file's temporary is made once the transfer began; the
  // transfer then stalls.
  std::thread breaker([&] {
    // The error_code overload is needed because the download folder may not exist yet. In that
    // state is_empty answers false with the error set, so the loop also goes on while an error is
    // reported.
    std::error_code error;
    while (std::filesystem::is_empty(folder_.PathOf("down"), error) || error) std::this_thread::yield();
    // Runs on the second thread while DownloadFile still blocks the test's own thread.
    downloader.Break();
  });
  const OperationResult broken = downloader.DownloadFile();
  // The thread uses the downloader by reference, so it has to end before the downloader is closed
  // and destroyed.
  breaker.join();
  EXPECT_EQ(broken.GetCode(), kDownloadUserBreak);
  EXPECT_EQ(broken.GetMessage(), "[FileDownloader] User Break");
  downloader.Close();
  // This form of is_empty throws when the folder is missing, so the folder itself is expected to
  // remain, with nothing in it.
  EXPECT_TRUE(std::filesystem::is_empty(folder_.PathOf("down"))) << "neither the file nor its temporary is left";
}

// A set of one stalled file under a one-second time-out.
class StalledSet : public CListManager {
 public:
  StalledSet() { AddFileName("IBSStall.txt"); }
  // Hands the result back untouched, so the code the test reads comes from the download and not
  // from loading a script.
  OperationResult LoadScript(OperationResult& out, bool) override { return out; }
};

TEST_F(ShopFtpDownloadTest, AStalledSetReturnsWithTimeOutAndLeavesNoFile) {
  // The path is the remote root, the version folder and the file name: version {1, 0, 0} is
  // written as 001.0000.000, and the same folder name is used on the local side.
  ftp_.Serve("/set/001.0000.000/IBSStall.txt", {200, std::string(100, 's'), true, -1, 10});
  StalledSet set;
  set.SetServer(kFtpConnecter, host_, 21, "", "", "/set", folder_.PathOf("stalled"), 1, {1, 0, 0}, 1000);
  OperationResult result;
  set.Download(result, false);
  EXPECT_EQ(result.GetCode(), kListTimeOut);
  EXPECT_EQ(result.GetMessage(), "Time Out!");
  EXPECT_FALSE(folder_.Exists("stalled/001.0000.000/IBSStall.txt"));
}

TEST_F(ShopFtpDownloadTest, AnFtpShopHostFetchesTheCatalogueAndTheBannerOverFtp) {
  // The host goes into the served files because the banner's picture is named there by an address
  // on this same server.
  demo::ServeDemoShopFiles(ftp_, host_);
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  std::vector<std::string> notices;
  shop.SetNoticeBox([&](const std::string& title, const std::string& text) { notices.push_back(title + "|" + text); });
  shop.SetShopHost("ftp://" + host_);
  shop.SetScriptVersion({1, 0, 0});
  shop.SetBannerVersion({1, 0, 0});
  ASSERT_TRUE(shop.DownloadScript()) << Log();
  ASSERT_TRUE(shop.DownloadBanner()) << Log();
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(folder_.ReadText("Data/InGameShopScript/001.0000.000/IBSProduct.txt"), test::DemoShopProductText());
  EXPECT_NE(Log().find("[InGameShop] catalogue 001.0000.000 loaded: 5 categories, 4 packages, 4 products"),
            std::string::npos)
      << Log();
  const std::string script = std::string(kShopScriptRemoteFolder) + "/001.0000.000/";
  for (const char* name : {"IBSCategory.txt", "IBSPackage.txt", "IBSProduct.txt"}) {
    EXPECT_EQ(ftp_.RequestsOf(script + name), 1) << name;
  }
  ASSERT_TRUE(shop.GetBannerImagePath().has_value());
  const std::vector<uint8_t> picture = test::DemoShopBannerPicture();
  EXPECT_EQ(folder_.ReadFile(std::string("Data/InGameShopBanner/001.0000.000/") + test::kDemoShopBannerPictureName),
            picture)
      << "the banner's ftp picture came from the shop host";
  const std::vector<std::string> verbs = ftp_.Verbs();
  // One passive data connection per transferred file: three for the catalogue files counted above
  // and two for the banner download.
  EXPECT_EQ(std::count(verbs.begin(), verbs.end(), "EPSV"), 5) << "the shop's FTP is passive";
  EXPECT_EQ(std::count(verbs.begin(), verbs.end(), "EPRT") + std::count(verbs.begin(), verbs.end(), "PORT"), 0);
  // A present set is loaded again without a request.
  ASSERT_TRUE(shop.DownloadScript());
  // The count is still the 1 of the first load, so the second DownloadScript was answered from the
  // files already in the game folder.
  EXPECT_EQ(ftp_.RequestsOf(script + "IBSCategory.txt"), 1);
}

}  // namespace shop_ftp_download_test
}  // namespace qx::network
