// The box that tells the player the link to the game server is gone: one OK
// line over the common box, which Esc cannot close; OK (or Enter) ends the
// client.
#pragma once

#include <memory>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kServerLostText = 402;
inline constexpr float kServerLostDepth = 10.0f;

class CServerLostMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Logs the exit, asks the client to quit with code 0, clicks and closes the
// box; the manager then drops its whole queue, so the box stays up until the
// process ends.
int ServerLostOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// Raises the box; false when no box could be made.
bool ShowServerLostMessageBox();

}  // namespace qx::ui
