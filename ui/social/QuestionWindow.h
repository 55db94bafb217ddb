// The question window of the older social windows: a message of up to two
// rows with OK, or OK and Cancel, answering its owner window (message 12);
// a question whose owner is -1 answers a friend request to the server.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/ShownKeyGate.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui::social {

inline constexpr int32_t kFriendRequestOwner = -1;
inline constexpr int kQuestionTwoButtons = 0;
inline constexpr int kQuestionOneButton = 1;
inline constexpr int kQuestionOkButton = 1;
inline constexpr int kQuestionCancelButton = 2;

class CUIQuestionWindow : public CUIBaseWindow {
 public:
  explicit CUIQuestionWindow(int variant);

  // The message (wrapped into two rows of 125 units) and the owner id.
  void Init(const char* text, uint32_t owner) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;

  // The name a friend request asked with (at most 10 characters).
  void SetRequesterName(const std::string& name) { requester_ = name.substr(0, 10); }
  const std::string& RequesterName() const { return requester_; }
  int32_t Owner() const { return owner_; }
  int Variant() const { return variant_; }
  const std::array<std::string, 2>& Rows() const { return rows_; }
  // OK (true) or Cancel: the answer goes out once, then the window closes.
  void Answer(bool yes);
  // Escape: the two-button question answers as its Cancel does, the notice
  // as its OK does.
  void AnswerByEscape();
  bool Answered() const { return answered_; }
  // The question was drawn before this frame: this frame's keys were pressed
  // while it was shown and may answer it.
  bool ShownToKeys() const { return shownKeys_.Shown(); }

 private:
  int32_t owner_ = 0;
  int variant_ = kQuestionTwoButtons;
  std::array<std::string, 2> rows_;
  std::string requester_;
  CUIButton ok_;
  CUIButton cancel_;
  bool answered_ = false;
  ShownKeyGate shownKeys_;
};

}  // namespace qx::ui::social
