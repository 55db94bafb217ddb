// What the loading screen asks of the running client: the shutdown flag and
// the move of SDL's pending events into the message queue.
#pragma once

#include "scenes/LoadingScreen.h"

namespace qx::client::platform {
class SdlPlatformApp;
}

namespace qx::client {

class ClientLoadingScreenHost final : public qx::scenes::ILoadingScreenHost {
 public:
  explicit ClientLoadingScreenHost(platform::SdlPlatformApp* app) : app_(app) {}
  bool ShutdownRequested() override;
  void PumpPendingEvents() override;

 private:
  platform::SdlPlatformApp* app_;
};

}  // namespace qx::client
