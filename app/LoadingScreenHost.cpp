/*
 * Answers the loading screen's two requests by reading the client's quit flag and by pumping the
 * app when there is one.
 */
#include "app/LoadingScreenHost.h"

#include "app/MainWindowHandler.h"
#include "platform/SdlPlatformApp.h"

namespace qx::client {

bool ClientLoadingScreenHost::ShutdownRequested() { return ClientQuitting; }

void ClientLoadingScreenHost::PumpPendingEvents() {
  if (app_ != nullptr) app_->PumpEvents();
}

}  // namespace qx::client
