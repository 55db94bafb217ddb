// A letter being written in a window of the older social windows (kind 7):
// recipient, subject and text boxes (Tab moves between them), the writer's
// own photo with its pose buttons, and Send and Close. Closing with a
// subject or text typed asks first; a send waits for its result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/UIBaseWindow.h"
#include "ui/social/PhotoViewer.h"

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::ui::social {

inline constexpr int kLetterWriteSendButton = 1;
inline constexpr int kLetterWriteCloseButton = 2;
inline constexpr int kLetterWritePreviousPoseButton = 4;
inline constexpr int kLetterWriteNextPoseButton = 5;

class CUILetterWriteWindow : public CUIBaseWindow {
 public:
  CUILetterWriteWindow();
  ~CUILetterWriteWindow() override;

  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  void RenderOver() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  void DoMouseActionSub() override;
  // With a subject or text typed: asks first and stays.
  bool CanClose() override;
  // Escape on this window in front: as its Close button, it closes, or asks
  // first when a subject or a text is typed.
  void CloseByEscape();
  bool TextInputHasFocus() const override;

  // Fills the recipient; the subject box takes the focus.
  void SetRecipient(const std::string& name);
  // Fills the subject; the text box takes the focus.
  void SetReplySubject(const std::string& subject);
  // Send: the letter goes out once every field is there.
  void Send();
  // The send's result: sent closes the window, a failure lets it send again.
  void FinishSend(bool sent);

  std::string Recipient() const;
  std::string Subject() const;
  std::string Text() const;
  bool Sending() const { return sending_; }
  CUIPhotoViewer& Photo() { return photo_; }
  const std::array<CUIButton, 4>& Buttons() const { return buttons_; }
  // The recipient's (0), subject's (1) and text's (2) boxes.
  const CUITextInputBox& Box(size_t index) const { return *boxes_.at(index); }

 private:
  void PlaceBoxes();
  // The boxes, buttons and photo where the window stands.
  void PlaceControls();
  void Close();

  CUIPhotoViewer photo_;
  bool sending_ = false;
  int focusBox_ = 0;
  std::array<std::unique_ptr<CUITextInputBox>, 3> boxes_;
  std::array<CUIButton, 4> buttons_;
  int labelWidth_ = 40;
};

// The write window of that id (the id a send names); null when it is gone.
CUILetterWriteWindow* FindLetterWriteWindow(uint32_t windowId);
// Opens a write window; with a letter to answer, its sender and "Re:" subject.
CUILetterWriteWindow* OpenLetterWriteWindow(const std::string& recipient, const std::string& subject);

}  // namespace qx::ui::social
