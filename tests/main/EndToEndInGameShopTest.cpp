// The cash shop, end to end: the road of EndToEndRun against the demo server
// with its shop file server on a port of this run; the world entry
// announces the catalogue and banner versions, and X (the shop key, which
// runs the main menu's shop button's steps) fetches both sets into their
// version folders over HTTP (or, with an ftp:// shop host, over FTP), loads
// them and sends one open request. The server's open answer shows the shop
// window; its first card's "Comprar" asks through the buy confirmation,
// whose "Comprar" sends the purchase, and the bought sword comes back as
// the storage tab's line, whose use puts it into the hero's bag. Every step waits on a client or server log line.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "app/IniFile.h"
#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace end_to_end_in_game_shop_test {

using namespace std::chrono_literals;

// A loopback port free at this moment.
uint16_t FreeLoopbackPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(s);
  return port;
}

class EndToEndInGameShop : public qx::test::EndToEndRun {
 protected:
  EndToEndInGameShop() : EndToEndRun("shop-catalogue-") {
    shopPort_ = FreeLoopbackPort();
    prepareFolder_ = [this](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const std::string key = "Host=127.0.0.1:";
      const size_t at = config.find(key);
      ASSERT_NE(at, std::string::npos) << config;
      const size_t end = config.find_first_of("\r\n", at);
      config.replace(at, end - at, key + std::to_string(shopPort_));
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // X until the catalogue has loaded.
  void PressShopKeyUntilLoaded() {
    constexpr unsigned long kKeyX = 0x78;
    RepeatUntil([&] { driver_->PressKey(kKeyX); }, [&] { return Count(kLoaded) > 0; });
    ASSERT_GT(Count(kLoaded), 0u) << "X loaded no catalogue\n" << Log() << "\n" << ServerLog();
  }
  // Clicks the point `left`,`top` of the shop's face (units of its 640-wide
  // face, `unit` pixels each, from its corner at sx,sy) until the client
  // logs `line`, three times at most.
  void ClickShopUntil(int sx, int sy, double unit, double left, double top, const char* line) {
    for (int attempt = 0; attempt < 3 && Count(line) == 0; ++attempt) {
      driver_->Click(windowX_ + sx + static_cast<int>(left * unit), windowY_ + sy + static_cast<int>(top * unit));
      WaitForLog(line, kPressAnswerLimit);
    }
  }
  // The window rectangle a client log line names after " at ".
  void RectOf(const std::string& line, int& x, int& y, int& w, int& h) {
    const std::string found = qx::test::ClientLogLineWith(folder_, line);
    ASSERT_EQ(std::sscanf(found.c_str() + found.find(" at "), " at %d,%d size %d,%d", &x, &y, &w, &h), 4) << found;
  }

  // A pixel probe: the share of the window holds an item model's lit grey
  // (bright, no strong hue) in a few dozen pixels, where the panel's own
  // boxes are dark.
  std::function<bool(const qx::test::ScreenPicture&)> ItemModelShown(double left, double top, double width,
                                                                     double height) const {
    const int x = windowX_ + static_cast<int>(left * windowWidth_), y = windowY_ + static_cast<int>(top * windowHeight_);
    const int w = static_cast<int>(width * windowWidth_), h = static_cast<int>(height * windowHeight_);
    return [x, y, w, h](const qx::test::ScreenPicture& p) {
      const qx::test::ScreenPicture cut = p.Region(x, y, w, h);
      int lit = 0;
      for (size_t i = 0; i + 3 < cut.rgba.size(); i += 4) {
        const int r = cut.rgba[i], g = cut.rgba[i + 1], b = cut.rgba[i + 2];
        lit += std::min({r, g, b}) > 150 && std::max({r, g, b}) - std::min({r, g, b}) < 40 ? 1 : 0;
      }
      return lit >= 20;
    };
  }

  static constexpr char kLoaded[] = "[InGameShop] catalogue 001.0000.000 loaded: 5 categories, 4 packages, 4 products";

  uint16_t shopPort_ = 0;
};

TEST_F(EndToEndInGameShop, TheShopKeyFetchesTheAnnouncedCatalogueIntoItsVersionFolderAndAsksToOpenOnce) {
  ASSERT_NE(shopPort_, 0);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  EXPECT_EQ(Count("[InGameShop] catalogue 001.0000.000 fetched into"), 1u) << Log();
  EXPECT_TRUE(folder_.Exists("Data/InGameShopScript/001.0000.000/IBSPackage.txt"));
  ASSERT_TRUE(WaitForLog("[InGameShop] banners 001.0000.000 loaded: 1 banners", kStepLimit)) << Log();
  EXPECT_TRUE(folder_.Exists("Data/InGameShopBanner/001.0000.000/demo-banner.jpg"));
  EXPECT_TRUE(WaitForLog("demo-banner.jpg kept", kStepLimit)) << "the shop window holds the banner\n" << Log();
  ASSERT_TRUE(WaitForServerLog("in-game shop open request")) << ServerLog();
  EXPECT_EQ(ServerLogCount("GET /Global/Payment/ProductTransfer/001.0000.000/IBSCategory.txt"), 1u);
  EXPECT_EQ(ServerLogCount("in-game shop open request"), 1u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A host that trickles the banner's picture (one byte every 100 ms, far
// past the banners' 4 s fetch time) holds no frame: the picture is fetched
// beside the frame, so the shop's catalogue loads and the open request goes
// out while it trickles, and no frame of the client takes 2 s while the fetch
// runs (a frame that waited for it would take the whole 4 s; the road
// draws 25 frames a second). The fetch gives up at its time and the shop
// stays without a picture.
TEST_F(EndToEndInGameShop, ATricklingBannerHostHoldsNoFrameAndTheShopOpensWithoutItsPicture) {
  ASSERT_NE(shopPort_, 0);
  const auto prepare = prepareFolder_;
  prepareFolder_ = [prepare](qx::test::TempGameFolder& folder) {
    prepare(folder);
    std::vector<std::string> lines = qx::clientconfig::SplitIniLines(folder.ReadText("Data/Custom/config.ini"));
    lines = qx::clientconfig::SetIniValueInLines(lines, "FPS", "Profiler", "1");
    lines = qx::clientconfig::SetIniValueInLines(lines, "FPS", "SpikeMs", "2000");
    folder.WriteText("Data/Custom/config.ini", qx::clientconfig::JoinIniLines(lines));
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--shop-port", std::to_string(shopPort_), "--shop-banner-trickle-ms",
                                            "100", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::string spikesBefore = folder_.ReadText("FrameProfiler.log");

  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  ASSERT_TRUE(WaitForServerLog("in-game shop open request")) << ServerLog();
  EXPECT_EQ(Count("[InGameShop] banners 001.0000.000 loaded"), 0u) << "the open request went out before the banner came\n"
                                                                     << Log();
  ASSERT_TRUE(WaitForLog("Time Out, FileName = /Global/Payment/BannerTransfer/demo-banner.jpg", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[InGameShop] banners 001.0000.000 loaded: 1 banners", kStepLimit)) << Log();
  EXPECT_FALSE(folder_.Exists("Data/InGameShopBanner/001.0000.000/demo-banner.jpg")) << "no part of the picture stays";
  EXPECT_EQ(Count("demo-banner.jpg kept"), 0u) << Log();
  // The frame after the fetch's last is reported too: the profiler's next
  // interval line comes after it.
  const size_t loadedAt = folder_.ReadText("FrameProfiler.log").size();
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (folder_.ReadText("FrameProfiler.log").find("[FrameProfiler]", loadedAt) == std::string::npos &&
         std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(50ms);
  const std::string spikes = folder_.ReadText("FrameProfiler.log").substr(spikesBefore.size());
  ASSERT_NE(spikes.find("[FrameProfiler]", loadedAt - spikesBefore.size()), std::string::npos)
      << "no frame was reported after the fetch\n" << spikes;
  EXPECT_EQ(spikes.find("[Spike]"), std::string::npos) << "a frame waited for the fetch:\n" << spikes;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// With config.ini's [InGameShop] Host=ftp://… the same key fetches both
// sets, and the banner's picture, from the demo's FTP responder
// (--shop-ftp-port) over passive FTP, and the shop opens as over HTTP.
TEST_F(EndToEndInGameShop, AnFtpShopHostFetchesBothSetsOverFtpAndTheShopOpens) {
  ASSERT_NE(shopPort_, 0);
  prepareFolder_ = [this](qx::test::TempGameFolder& folder) {
    std::string config = folder.ReadText("Data/Custom/config.ini");
    const std::string key = "Host=127.0.0.1:";
    const size_t at = config.find(key);
    ASSERT_NE(at, std::string::npos) << config;
    const size_t end = config.find_first_of("\r\n", at);
    config.replace(at, end - at, "Host=ftp://127.0.0.1:" + std::to_string(shopPort_));
    folder.WriteText("Data/Custom/config.ini", config);
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-ftp-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  EXPECT_EQ(Count("[InGameShop] catalogue 001.0000.000 fetched into"), 1u) << Log();
  EXPECT_EQ(folder_.ReadText("Data/InGameShopScript/001.0000.000/IBSProduct.txt"), qx::test::DemoShopProductText());
  ASSERT_TRUE(WaitForLog("[InGameShop] banners 001.0000.000 loaded: 1 banners", kStepLimit)) << Log();
  EXPECT_EQ(folder_.ReadFile("Data/InGameShopBanner/001.0000.000/demo-banner.jpg"), qx::test::DemoShopBannerPicture());
  ASSERT_TRUE(WaitForServerLog("in-game shop open request")) << ServerLog();
  for (const char* path : {"ProductTransfer/001.0000.000/IBSCategory.txt", "ProductTransfer/001.0000.000/IBSPackage.txt",
                           "ProductTransfer/001.0000.000/IBSProduct.txt", "BannerTransfer/001.0000.000/IBSBanner.txt",
                           "BannerTransfer/demo-banner.jpg"}) {
    EXPECT_EQ(ServerLogCount(std::string("shop file server (ftp): RETR /Global/Payment/") + path + " -> 150"), 1u)
        << path << "\n" << ServerLog();
  }
  ASSERT_TRUE(WaitForLog("[InGameShop] shop shown at", kStepLimit)) << Log();
  int sx = 0, sy = 0, sw = 0, sh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] shop shown at", sx, sy, sw, sh));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-ftp-1-window", WindowShownAt(sx, sy, sw, sh)));
  EXPECT_EQ(Count("[FTPConnecter"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndInGameShop, TheServersOpenAnswerShowsTheShopAndABoughtCardIsUsedFromTheStorage) {
  ASSERT_NE(shopPort_, 0);
  const auto shopFolder = prepareFolder_;
  prepareFolder_ = [shopFolder](qx::test::TempGameFolder& folder) {
    shopFolder(folder);
    qx::test::SwitchOnItemStateLog(folder);
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  ASSERT_TRUE(WaitForServerLog("in-game shop open request")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[InGameShop] shop shown at", kStepLimit)) << Log();
  EXPECT_TRUE(WaitForServerLog("in-game shop refresh request")) << ServerLog();
  EXPECT_TRUE(WaitForServerLog("in-game shop storage request: page 1 of S")) << ServerLog();
  int sx = 0, sy = 0, sw = 0, sh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] shop shown at", sx, sy, sw, sh));
  EXPECT_EQ(qx::test::ClientLogLineWith(folder_, "[InGameShop] shop shown at").find("2 zones, 1 packages listed") !=
                std::string::npos,
            true)
      << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-1-window", WindowShownAt(sx, sy, sw, sh)));
  const double unit = static_cast<double>(sw) / 640.0;
  auto clickShop = [&](double left, double top) {
    driver_->Click(windowX_ + sx + static_cast<int>(left * unit), windowY_ + sy + static_cast<int>(top * unit));
  };

  // The first card is selected on opening: its "Comprar" raises the confirmation.
  const char kDialog[] = "[InGameShop] buy dialog for package 1001, price option 0";
  ClickShopUntil(sx, sy, unit, 278 + 73, 322 + 13, kDialog);
  ASSERT_GT(Count(kDialog), 0u) << Log();
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] buy confirmation's Comprar at", bx, by, bw, bh));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-2-confirmation", WindowShownAt(bx, by, bw, bh)));
  const char kSent[] = "[InGameShop] buy request sent for package 1001";
  for (int attempt = 0; attempt < 3 && Count(kSent) == 0; ++attempt) {
    ClickCentre(bx, by, bw, bh);
    WaitForLog(kSent, kPressAnswerLimit);
  }
  ASSERT_GT(Count(kSent), 0u) << Log();
  ASSERT_TRUE(WaitForServerLog("in-game shop buy request: package 1001, price option 0")) << ServerLog();
  EXPECT_TRUE(WaitForServerLog("in-game shop buy answer 0")) << ServerLog();
  EXPECT_TRUE(WaitForLog("[InGameShop] storage page 1 of 1 holds 1 lines, the first \"Espada Curta\"", kStepLimit))
      << Log() << "\n" << ServerLog();
  EXPECT_EQ(ServerLogCount("in-game shop buy request"), 1u) << ServerLog();

  // The sword's tooltip beside the preview is the details box's own: with
  // "Compra concluída" up and the pointer away from both, left of the
  // tooltip's rows (over the preview, then over "Você paga"), it stays at its
  // place, clear of the close button (591, 392), and names the item the
  // server put in the storage.
  const char kTooltip[] = "[InGameShop] preview tooltip ";
  const std::string placed = "shown: \"Espada Curta\" from 527,130 of the window";
  EXPECT_EQ(qx::test::TextAfterLast(Log(), kTooltip).substr(0, placed.size()), placed) << Log();
  for (const int rowY : {150, 290}) {
    driver_->MoveTo(windowX_ + sx + static_cast<int>(300 * unit), windowY_ + sy + static_cast<int>(rowY * unit));
    ASSERT_NO_FATAL_FAILURE(CaptureStep(rowY == 150 ? "shop-2-bought-pointer-away" : "shop-2-bought-pointer-lower"));
    EXPECT_EQ(qx::test::TextAfterLast(Log(), kTooltip).substr(0, placed.size()), placed)
        << "the tooltip went after the pointer\n" << Log();
  }

  // Enter closes the purchase's result box; the storage tab asks for its page again.
  constexpr unsigned long kKeyReturn = 0xff0d;
  const char kStorageAsked[] = "in-game shop storage request: page 1 of S";
  const size_t asked = ServerLogCount(kStorageAsked);
  for (int attempt = 0; attempt < 5 && ServerLogCount(kStorageAsked) == asked; ++attempt) {
    driver_->PressKey(kKeyReturn);
    clickShop(528 + 49, 82 + 11);
    const auto until = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (ServerLogCount(kStorageAsked) == asked && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(50ms);
  }
  ASSERT_GT(ServerLogCount(kStorageAsked), asked) << ServerLog();
  const char kLine[] = "[InGameShop] storage page 1 of 1 holds 1 lines";
  const auto until = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(kLine) < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
  ASSERT_EQ(Count(kLine), 2u) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-3-storage"));

  // "Usar" on the selected line: its information, then the use confirmation, sends the use.
  const char kAsked[] = "[InGameShop] storage line 1 asks to be used";
  for (int attempt = 0; attempt < 3 && Count(kAsked) == 0; ++attempt) {
    clickShop(278 + 73, 352 + 13);
    WaitForLog(kAsked, kPressAnswerLimit);
  }
  ASSERT_GT(Count(kAsked), 0u) << Log();
  for (const char* dialog : {"[InGameShop] storage information's OK at", "[InGameShop] use confirmation's OK at"}) {
    ASSERT_TRUE(WaitForLog(dialog, kStepLimit)) << Log();
    int ox = 0, oy = 0, ow = 0, oh = 0;
    ASSERT_NO_FATAL_FAILURE(RectOf(dialog, ox, oy, ow, oh));
    const bool information = std::string(dialog).find("storage") != std::string::npos;
    // The dialog stands on its picture and its OK on the button sheet.
    ASSERT_NO_FATAL_FAILURE(
        CaptureStep(information ? "shop-3-storage-information" : "shop-3-use-confirmation", WindowShownAt(ox, oy, ow, oh)));
    const std::string next = information
                                 ? "[InGameShop] use confirmation's OK at"
                                 : "[InGameShop] use request sent for storage line 1";
    for (int attempt = 0; attempt < 3 && Count(next) == 0; ++attempt) {
      ClickCentre(ox, oy, ow, oh);
      WaitForLog(next, kPressAnswerLimit);
    }
    ASSERT_GT(Count(next), 0u) << Log();
  }
  EXPECT_TRUE(WaitForServerLog("in-game shop use request: storage line 1, answer 0")) << ServerLog();
  // The used sword (type 1 at +0, durability 30; the hero's own is worn, out
  // of the bag lines) is in the bag the server keeps and in the client's.
  std::string client, server;
  EXPECT_TRUE(qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, ":1+0/30",
                                           kStepLimit, client, server))
      << "client: " << client << "\nserver: " << server;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The balances of "Cash 1.000, Prata 500, Ouro 200" (the client's grouped
// numbers or the server's plain ones) by coin name.
std::map<std::string, long> BalancesOf(const std::string& text) {
  std::map<std::string, long> balances;
  std::istringstream in(text);
  std::string name, value;
  while (in >> name >> value) {
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '.' || c == ','; }), value.end());
    balances[name] = std::strtol(value.c_str(), nullptr, 10);
  }
  return balances;
}

// The kit of the "Pacotes" sub-category: its card shows what it holds, its
// confirmation shows the balance of the kit's currency as the server holds
// it and what the purchase leaves, and after the purchase the balance bar
// shows what the server then holds.
TEST_F(EndToEndInGameShop, TheKitsConfirmationAndPurchaseShowTheBalancesTheServerHolds) {
  ASSERT_NE(shopPort_, 0);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  ASSERT_TRUE(WaitForLog("[InGameShop] shop shown at", kStepLimit)) << Log();
  const char kServerBalances[] = "in-game shop balances: ";
  const char kShown[] = "[InGameShop] balances shown: ";
  ASSERT_TRUE(WaitForServerLog(kServerBalances)) << ServerLog();
  ASSERT_TRUE(WaitForLog(kShown, kStepLimit)) << Log();
  const std::map<std::string, long> held = BalancesOf(qx::test::TextAfterLast(ServerLog(), kServerBalances));
  ASSERT_EQ(held.size(), 3u) << ServerLog();
  EXPECT_EQ(BalancesOf(qx::test::TextAfterLast(Log(), kShown)), held) << "the bar shows the server's balances\n" << Log();
  int sx = 0, sy = 0, sw = 0, sh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] shop shown at", sx, sy, sw, sh));
  const double unit = static_cast<double>(sw) / 640.0;
  const auto shopPoint = [&](double left, double top) {
    return std::pair<int, int>{windowX_ + sx + static_cast<int>(left * unit), windowY_ + sy + static_cast<int>(top * unit)};
  };
  // "Pacotes" (the second sub-category tab, 76 x 16 from 95, 108), then the
  // kit's card, the second of its first row (74 x 80 from 95, 128).
  const auto pacotes = shopPoint(95 + 38, 108 + 8);
  ASSERT_TRUE(ClickUntilLogged(pacotes.first, pacotes.second, "[InGameShop] sub-category 1 shown")) << Log();
  const auto kit = shopPoint(95 + 37, 128 + 40);
  ASSERT_TRUE(ClickUntilLogged(kit.first, kit.second, "[InGameShop] card 2 selected: package 1004")) << Log();
  // Its contents pop-up beside the preview (190 wide from 432, 110).
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-4-kit-contents", WindowShownAt(sx + static_cast<int>(432 * unit),
                                                                         sy + static_cast<int>(110 * unit),
                                                                         static_cast<int>(190 * unit),
                                                                         static_cast<int>(120 * unit))));
  const auto buy = shopPoint(278 + 73, 322 + 13);
  ASSERT_TRUE(ClickUntilLogged(buy.first, buy.second, "[InGameShop] buy dialog for package 1004")) << Log();
  const std::string shows = qx::test::TextAfterLast(Log(), "[InGameShop] buy confirmation shows: ");
  int price = 0, balance = 0, after = 0;
  char priceUnit[16] = {}, balanceUnit[16] = {}, afterUnit[16] = {};
  std::string plain = shows;
  plain.erase(std::remove(plain.begin(), plain.end(), '.'), plain.end());
  ASSERT_EQ(std::sscanf(plain.c_str(), "price %d %15[^,], balance %d %15[^,], after %d %15s", &price, priceUnit, &balance,
                        balanceUnit, &after, afterUnit),
            6)
      << shows;
  EXPECT_EQ(std::string(balanceUnit), priceUnit);
  EXPECT_EQ(std::string(afterUnit), priceUnit);
  ASSERT_TRUE(held.count(priceUnit)) << "the price's unit is one of the server's currencies: " << shows;
  EXPECT_EQ(balance, held.at(priceUnit)) << "the confirmation shows the balance that pays: " << shows;
  EXPECT_EQ(after, balance - price) << shows;
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] buy confirmation's Comprar at", bx, by, bw, bh));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-5-kit-confirmation", WindowShownAt(bx, by, bw, bh)));

  const size_t shownBefore = Count(kShown);
  const char kSent[] = "[InGameShop] buy request sent for package 1004";
  ASSERT_TRUE(ClickUntilLogged(windowX_ + bx + bw / 2, windowY_ + by + bh / 2, kSent)) << Log();
  ASSERT_TRUE(WaitForServerLog("in-game shop buy answer 0")) << ServerLog();
  ASSERT_TRUE(WaitForMore(kShown, shownBefore)) << "the bar never changed\n" << Log();
  const std::map<std::string, long> paid = BalancesOf(qx::test::TextAfterLast(ServerLog(), kServerBalances));
  EXPECT_EQ(paid.at(priceUnit), after) << "the server took what the confirmation said it would\n" << ServerLog();
  EXPECT_EQ(BalancesOf(qx::test::TextAfterLast(Log(), kShown)), paid) << "the bar shows the server's balances\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The gift dialog of the first card ("Presentear"): the recipient's input
// has the caret on opening, a held click on the message's input moves it there,
// so "Brisa" and "oi" land where they were typed (the letters that are game
// keys stay text); "Continuar" shows both on the confirmation and "Enviar"
// sends them to the demo server.
TEST_F(EndToEndInGameShop, AClickOnTheGiftsMessageMovesTheCaretThere) {
  ASSERT_NE(shopPort_, 0);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--wander", "off", "--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  ASSERT_TRUE(WaitForLog("[InGameShop] shop shown at", kStepLimit)) << Log();
  int sx = 0, sy = 0, sw = 0, sh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] shop shown at", sx, sy, sw, sh));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-gift-0-window", WindowShownAt(sx, sy, sw, sh)));
  const double unit = static_cast<double>(sw) / 640.0;
  const char kDialog[] = "[InGameShop] gift dialog for package 1001, price option 0";
  ClickShopUntil(sx, sy, unit, 278 + 73, 352 + 13, kDialog);
  ASSERT_GT(Count(kDialog), 0u) << Log();
  const std::string line = qx::test::ClientLogLineWith(folder_, "[InGameShop] gift dialog's Para at");
  int name[4] = {}, message[4] = {}, next[4] = {};
  ASSERT_EQ(std::sscanf(line.c_str() + line.find("Para at"),
                        "Para at %d,%d size %d,%d, Mensagem at %d,%d size %d,%d, Continuar at %d,%d size %d,%d",
                        &name[0], &name[1], &name[2], &name[3], &message[0], &message[1], &message[2], &message[3],
                        &next[0], &next[1], &next[2], &next[3]),
            12)
      << line;
  const auto area = [this](const int (&r)[4], const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + r[0], windowY_ + r[1], r[2], r[3]);
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-gift-1-dialog", WindowShownAt(next[0], next[1], next[2], next[3])));

  // The recipient's input has the caret: the name lands there.
  const qx::test::ScreenPicture emptyName = area(name, last_);
  driver_->Type("Brisa");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-gift-2-name", [&](const qx::test::ScreenPicture& p) {
    return area(name, p).ChangedShare(emptyName, 24) > 0.01;
  }));
  // A click on the message's input moves the caret there: "oi" lands in it
  // and the name stays as it was, though the player types the "o" while the
  // press is still held and the "i" right at its release.
  const qx::test::ScreenPicture emptyMessage = area(message, last_);
  driver_->ClickHeldTyping(windowX_ + message[0] + message[2] / 2, windowY_ + message[1] + message[3] / 2, "o", "i");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-gift-3-message", [&](const qx::test::ScreenPicture& p) {
    return area(message, p).ChangedShare(emptyMessage, 24) > 0.01;
  })) << "the typed message never reached its input";

  // "Continuar": the confirmation shows the recipient and the message.
  const char kConfirmation[] = "[InGameShop] gift confirmation for ";
  for (int attempt = 0; attempt < 3 && Count(kConfirmation) == 0; ++attempt) {
    ClickCentre(next[0], next[1], next[2], next[3]);
    WaitForLog(kConfirmation, kPressAnswerLimit);
  }
  ASSERT_GT(Count(kConfirmation), 0u) << Log();
  const std::string confirmation = qx::test::ClientLogLineWith(folder_, kConfirmation);
  EXPECT_NE(confirmation.find("for Brisa, message line \xE2\x80\x9Coi\xE2\x80\x9D"), std::string::npos)
      << confirmation;
  int send[4] = {};
  ASSERT_EQ(std::sscanf(confirmation.c_str() + confirmation.find("Enviar at"), "Enviar at %d,%d size %d,%d", &send[0],
                        &send[1], &send[2], &send[3]),
            4)
      << confirmation;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-gift-4-confirmation", WindowShownAt(send[0], send[1], send[2], send[3])));
  const char kSent[] = "in-game shop gift request: package 1001";
  for (int attempt = 0; attempt < 3 && ServerLogCount(kSent) == 0; ++attempt) {
    ClickCentre(send[0], send[1], send[2], send[3]);
    WaitForServerLog(kSent, kPressAnswerLimit);
  }
  ASSERT_TRUE(WaitForServerLog("in-game shop gift request: package 1001 to Brisa with \"oi\", answer 0"))
      << ServerLog();
  EXPECT_EQ(ServerLogCount(kSent), 1u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// With [RMLUI] CashShop=1 the same opening shows the HTML face: its "Meu
// Baú" tab asks for the storage page and its close element sends the close
// request.
TEST_F(EndToEndInGameShop, TheHtmlFaceShowsTheShopAndItsCloseReachesTheServer) {
  ASSERT_NE(shopPort_, 0);
  const auto portOnly = prepareFolder_;
  prepareFolder_ = [portOnly](qx::test::TempGameFolder& folder) {
    portOnly(folder);
    std::string config = folder.ReadText("Data/Custom/config.ini");
    const size_t at = config.find("CashShop=0");
    ASSERT_NE(at, std::string::npos) << config;
    config[at + std::strlen("CashShop=")] = '1';
    folder.WriteText("Data/Custom/config.ini", config);
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  ASSERT_TRUE(WaitForServerLog("in-game shop open request")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[InGameShop] shop shown at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[CASHRML] CashShop panel opened: 2 zones, 1 cards", kStepLimit)) << Log();
  EXPECT_EQ(Count("[CASHRML] CashShop.rml nao abriu"), 0u) << Log();
  EXPECT_TRUE(WaitForServerLog("in-game shop storage request: page 1 of S")) << ServerLog();
  // The document's close element (its red box at the top right).
  const double closeLeft = 0.95, closeTop = 0.02 * 0.894, closeWidth = 0.04, closeHeight = 0.06 * 0.894;
  const int kCloseRgb[3] = {58, 26, 26};
  // The sword's card shows its model (the document's item element).
  const auto closeShown = PanelColourShown(closeLeft, closeTop, closeWidth, closeHeight, kCloseRgb);
  const auto cardModelShown = ItemModelShown(0.03, 0.23, 0.1, 0.11);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-html-1-panel", [closeShown, cardModelShown](const qx::test::ScreenPicture& p) {
    return closeShown(p) && cardModelShown(p);
  }));

  // Its "Meu Baú" tab asks for the storage's first page again.
  const char kStorageAsked[] = "in-game shop storage request: page 1 of S";
  const size_t asked = ServerLogCount(kStorageAsked);
  for (int attempt = 0; attempt < 3 && ServerLogCount(kStorageAsked) == asked; ++attempt) {
    ClickShare(0.41, 0.035);
    const auto until = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (ServerLogCount(kStorageAsked) == asked && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(50ms);
  }
  ASSERT_GT(ServerLogCount(kStorageAsked), asked) << ServerLog();
  // The storage view's green "Usar" stands where the sword's details were.
  const int kUseRgb[3] = {46, 106, 58};
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-html-2-storage", PanelColourShown(0.655, 0.18, 0.31, 0.035, kUseRgb)));

  for (int attempt = 0; attempt < 3 && ServerLogCount("in-game shop close request") == 0; ++attempt) {
    ClickShare(closeLeft + closeWidth / 2, closeTop + closeHeight / 2);
    WaitForServerLog("in-game shop close request", kPressAnswerLimit);
  }
  ASSERT_EQ(ServerLogCount("in-game shop close request"), 1u) << ServerLog() << "\n" << Log();
  EXPECT_EQ(Count("[CASHRML] CashShop panel opened"), 1u) << "the document stays open for the next time";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// At 1024 x 768 (800 x 600 units) the preview's tooltip stands beside the
// preview as it does at 800 x 600, clear of the middle of the screen where
// the purchase's result box opens: the box the player must answer shows
// whole, its right edge down every row, and no tooltip reaches under it.
TEST_F(EndToEndInGameShop, ThePurchasesResultBoxStandsClearOfThePreviewTooltipInALargeWindow) {
  ASSERT_NE(shopPort_, 0);
  const auto portOnly = prepareFolder_;
  prepareFolder_ = [portOnly](qx::test::TempGameFolder& folder) {
    portOnly(folder);
    // The sample's resolution 0 is 1024 x 768.
    folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:0\r\n");
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_EQ(windowWidth_, 1024);
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(PressShopKeyUntilLoaded());
  ASSERT_TRUE(WaitForLog("[InGameShop] shop shown at", kStepLimit)) << Log();
  EXPECT_TRUE(WaitForServerLog("in-game shop storage request: page 1 of S")) << ServerLog();
  int sx = 0, sy = 0, sw = 0, sh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] shop shown at", sx, sy, sw, sh));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-large-1-window", WindowShownAt(sx, sy, sw, sh)));
  const double unit = static_cast<double>(sw) / 640.0;
  const char kDialog[] = "[InGameShop] buy dialog for package 1001, price option 0";
  ClickShopUntil(sx, sy, unit, 278 + 73, 322 + 13, kDialog);
  ASSERT_GT(Count(kDialog), 0u) << Log();
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] buy confirmation's Comprar at", bx, by, bw, bh));
  const char kSent[] = "[InGameShop] buy request sent for package 1001";
  for (int attempt = 0; attempt < 3 && Count(kSent) == 0; ++attempt) {
    ClickCentre(bx, by, bw, bh);
    WaitForLog(kSent, kPressAnswerLimit);
  }
  ASSERT_GT(Count(kSent), 0u) << Log();
  ASSERT_TRUE(WaitForLog("[InGameShop] result box \"Compra conclu", kStepLimit)) << Log();
  int rx = 0, ry = 0, rw = 0, rh = 0;
  ASSERT_NO_FATAL_FAILURE(RectOf("[InGameShop] result box \"Compra conclu", rx, ry, rw, rh));
  driver_->MoveTo(windowX_ + sx + static_cast<int>(300 * unit), windowY_ + sy + static_cast<int>(150 * unit));
  qx::test::ScreenPicture bought;
  const auto boxShown = WindowShownAt(rx, ry, rw, rh);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("shop-large-2-bought", [&](const qx::test::ScreenPicture& p) {
    if (!boxShown(p)) return false;
    bought = p;
    return true;
  }));
  // Row by row down the box's middle: its light right edge within a few
  // pixels of where it ends, and no near-black tooltip box just beyond.
  const auto at = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(windowY_ + y) * static_cast<size_t>(bought.width) +
                      static_cast<size_t>(windowX_ + x)) * 4;
    return std::array<int, 3>{bought.rgba[i], bought.rgba[i + 1], bought.rgba[i + 2]};
  };
  int rows = 0, edged = 0, tooltipBeside = 0;
  for (int y = ry + 12; y < ry + rh - 12; ++y, ++rows) {
    bool edge = false;
    for (int x = rx + rw - 5; x <= rx + rw + 1; ++x) {
      const std::array<int, 3> p = at(x, y);
      edge = edge || (p[0] > 50 && p[0] < 110 && std::abs(p[0] - p[1]) < 12 && p[2] >= p[0]);
    }
    edged += edge;
    const std::array<int, 3> beyond = at(rx + rw + 4, y);
    tooltipBeside += std::max({beyond[0], beyond[1], beyond[2]}) < 16;
  }
  EXPECT_EQ(tooltipBeside, 0) << "the tooltip reaches under the box in " << tooltipBeside << " of " << rows << " rows";
  EXPECT_EQ(qx::test::TextAfterLast(Log(), "[InGameShop] preview tooltip ").substr(0, 6), "shown:") << Log();
  EXPECT_GE(edged, rows * 9 / 10) << "the box's right edge is hidden in " << rows - edged << " of " << rows
                                  << " rows (box at " << rx << "," << ry << " size " << rw << "," << rh << ")";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_in_game_shop_test
