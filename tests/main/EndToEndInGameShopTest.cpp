// The cash shop's catalogue, end to end: the road of EndToEndRun against the
// demo server with its shop file server on a port of this run; the world
// entry announces the catalogue and banner versions, and X (the shop key,
// which runs the main menu's shop button's steps) fetches both sets into
// their version folders over HTTP, loads them and sends one open request.
// Every step waits on a client or server log line.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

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

  uint16_t shopPort_ = 0;
};

TEST_F(EndToEndInGameShop, TheShopKeyFetchesTheAnnouncedCatalogueIntoItsVersionFolderAndAsksToOpenOnce) {
  ASSERT_NE(shopPort_, 0);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--shop-port", std::to_string(shopPort_), "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  constexpr unsigned long kKeyX = 0x78;
  const char kLoaded[] = "[InGameShop] catalogue 001.0000.000 loaded: 5 categories, 3 packages, 4 products";
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(kLoaded) == 0 && std::chrono::steady_clock::now() < limit) {
    driver_->PressKey(kKeyX);
    const auto retry = std::chrono::steady_clock::now() + 3s;
    while (Count(kLoaded) == 0 && std::chrono::steady_clock::now() < retry) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(kLoaded), 0u) << "X loaded no catalogue\n" << Log() << "\n" << ServerLog();
  EXPECT_EQ(Count("[InGameShop] catalogue 001.0000.000 fetched into"), 1u) << Log();
  EXPECT_TRUE(folder_.Exists("Data/InGameShopScript/001.0000.000/IBSPackage.txt"));
  ASSERT_TRUE(WaitForLog("[InGameShop] banners 001.0000.000 loaded: 1 banners", kStepLimit)) << Log();
  EXPECT_TRUE(folder_.Exists("Data/InGameShopBanner/001.0000.000/demo-banner.jpg"));
  ASSERT_TRUE(WaitForServerLog("in-game shop open request")) << ServerLog();
  EXPECT_EQ(ServerLogCount("GET /Global/Payment/ProductTransfer/001.0000.000/IBSCategory.txt"), 1u);
  EXPECT_EQ(ServerLogCount("in-game shop open request"), 1u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_in_game_shop_test
