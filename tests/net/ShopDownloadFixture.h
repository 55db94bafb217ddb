// The shop downloads' common fixture: a loopback file server of the demo
// (HTTP or FTP) started for each test, the shop's texts and data folder set,
// and everything the shop system keeps put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "net/InGameShopSystem.h"
#include "net/ShopFileDownloader.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"

namespace qx::network {

template <typename FileServer>
class ShopDownloadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ASSERT_TRUE(server_.Start());
    host_ = "127.0.0.1:" + std::to_string(server_.Port());
    text::SetGlobalText(3028, "Loja");
    text::SetGlobalText(3029, "Catalogo %d.%d.%d: %s");
    text::SetGlobalText(3030, "Banner %d.%d.%d: %s");
    CInGameShopSystem::Instance().Reset();
    CInGameShopSystem::Instance().SetDataFolder(folder_.PathOf("Data"));
  }
  void TearDown() override {
    server_.Stop();
    CInGameShopSystem::Instance().Reset();
    CInGameShopSystem::Instance().SetNoticeBox({});
    CInGameShopSystem::Instance().SetShopHost("");
    CInGameShopSystem::Instance().SetDataFolder("");
    ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  FileServer server_;
  std::string host_;
  DownloadFileInfo file_;
};

}  // namespace qx::network
