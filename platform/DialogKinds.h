// The kinds and answers of message boxes and the kinds of tray balloons.
#pragma once

namespace qx::client::platform {

// Message box kinds: 1 information, 2 warning, 3 error, anything else plain.
enum DialogKind : unsigned {
  kDialogPlain = 0,
  kDialogInformation = 1,
  kDialogWarning = 2,
  kDialogError = 3,
};

// Message box answers.
enum DialogAnswer : int {
  kAnswerNone = 0,
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 3,
  kAnswerNo = 4,
};

// Tray balloon kinds.
enum BalloonKind : int {
  kBalloonInformation = 0,
  kBalloonWarning = 1,
  kBalloonError = 2,
};

}  // namespace qx::client::platform
