// The duel boxes: the challenge another player sends the hero (the
// challenger's name on the duel picture, accept or refuse), the final result
// with the two names the server reported, and the two common-box refusals of
// a duel or a watch join.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "world/session/DuelState.h"

namespace qx::ui {

inline constexpr uint32_t kDuelBoxEventAccept = 0x0F22;
inline constexpr uint32_t kDuelBoxEventRefuse = 0x0F23;
inline constexpr int32_t kDuelWindowPicture = 31343;

inline constexpr int kDuelInviteLineText = 910;
inline constexpr int kDuelInviteQuestionText = 911;
inline constexpr int kDuelResultTitleText = 2694;
inline constexpr int kDuelResultFirstText = 2695;
inline constexpr int kDuelResultSecondText = 2696;
inline constexpr int kDuelResultClosingText = 2697;
inline constexpr int kDuelCreateErrorText = 2692;
inline constexpr int kDuelCreateErrorSecondText = 2693;
inline constexpr int kDuelWatchErrorTitleText = 2706;
inline constexpr int kDuelWatchErrorText = 2707;

// The challenge: duel side 1 of the duel manager is the challenger; OK
// accepts, cancel and Esc refuse.
class CDuelMsgBox : public CNewUIMessageBoxBase {
 public:
  void Release() override {}
  bool Update() override;
  bool Render() override;
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

// The result: OK and Esc close it.
class CDuelResultMsgBox : public CNewUIMessageBoxBase {
 public:
  void Release() override {}
  bool Update() override;
  bool Render() override;
  // Keeps at most 10 characters of each.
  void SetNames(const char* first, const char* second);
  const char* FirstName() const { return first_; }
  const char* SecondName() const { return second_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }

 private:
  CNewUIMessageBoxButton ok_;
  char first_[world::kDuelNameLength + 1] = {};
  char second_[world::kDuelNameLength + 1] = {};
};

class CDuelMsgBoxLayout : public TMsgBoxLayout<CDuelMsgBox> {
 public:
  bool SetLayout() override;
};
class CDuelResultMsgBoxLayout : public TMsgBoxLayout<CDuelResultMsgBox> {
 public:
  bool SetLayout() override;
};
class CDuelCreateErrorMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CDuelWatchErrorMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Each raises its box; false when no box could be made.
bool ShowDuelInviteBox();
bool ShowDuelResultBox(const std::string& first, const std::string& second);
bool ShowDuelCreateErrorBox();
bool ShowDuelWatchErrorBox();

}  // namespace qx::ui
