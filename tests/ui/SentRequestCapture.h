// The requests a window sends, caught on a memory socket: the test
// deployment's packet keys and request filter are set up over a written game
// folder, and the bodies (head first, the filter removed) are read back.
// Everything is put back when the capture goes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "net/DeploymentNetworkKeys.h"
#include "net/MemorySocketBackend.h"
#include "net/PacketKeyFiles.h"
#include "net/PosixSocketBackend.h"
#include "net/RequestFilterTable.h"
#include "net/SocketClient.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TempGameFolder.h"

namespace qx::ui::uitest {

class SentRequestCapture {
 public:
  SentRequestCapture() {
    // The keys and settings only: the requests' tests draw nothing.
    test::WriteMinimalGameFolder(folder_.Path(), test::MinimalFolderAssets::kNone);
    keptFilter_ = network::GetRequestFilterTable();
    std::string error;
    client::DeploymentSettings settings;
    EXPECT_TRUE(client::ParseDeploymentSettings(test::DeploymentIniText(), settings, error)) << error;
    network::ApplyDeploymentNetworkKeys(settings);
    EXPECT_TRUE(network::LoadPacketKeys());
    auto backend = std::make_unique<network::MemorySocketBackend>();
    socket_ = backend.get();
    network::g_pNetworkClient->CreateSocketConnection(std::move(backend));
  }
  ~SentRequestCapture() {
    network::g_pNetworkClient->CreateSocketConnection(std::make_unique<network::PosixSocketBackend>());
    network::SetRequestFilterTable(keptFilter_);
  }
  SentRequestCapture(const SentRequestCapture&) = delete;
  SentRequestCapture& operator=(const SentRequestCapture&) = delete;

  // Every body sent so far.
  std::vector<std::vector<uint8_t>> Sent() const {
    std::vector<uint8_t> stream = socket_->Sent();
    std::vector<test::PeerFrame> frames;
    EXPECT_TRUE(test::CutPeerFrames(test::TestPeerCipherKeys(), stream, frames));
    std::vector<std::vector<uint8_t>> out;
    for (const test::PeerFrame& frame : frames) out.push_back(test::UnfilterRequestBody(frame.body));
    return out;
  }

 private:
  test::TempGameFolder folder_;
  network::RequestFilterTable keptFilter_{};
  network::MemorySocketBackend* socket_ = nullptr;
};

}  // namespace qx::ui::uitest
