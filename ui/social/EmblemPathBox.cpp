/*
 * Offers a file choice through a message box in which the path is typed, or through a file dropped
 * on the client. One choice is open at a time: ChooseFile stores the request and its callback, and
 * the box layout reads the request back from the shared chooser. OK, Enter, cancel, Escape, a drop
 * and a failed opening all end in Answer, which hands the result to the callback.
 */
#include "ui/social/EmblemPathBox.h"

#include <memory>
#include <utility>

#include "platform/ClientLogWrite.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"

namespace qx::ui::social {

namespace {

constexpr uint32_t kPathBoxColour = 0xFFFFFFFFu;

int FileChoiceOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const std::string typed = ReadTypedText(box);
  const int closed = PostMsgBoxClose(box);
  // An empty line is answered as no choice, even when OK was pressed.
  GetPathBoxFileChooser().Answer(!typed.empty(), typed);
  return closed;
}

int FileChoiceCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  const int closed = MsgBoxCloseCallback(box, payload);
  GetPathBoxFileChooser().Answer(false, std::string());
  return closed;
}

}  // namespace

bool CFileChoiceMsgBoxLayout::SetLayout() {
  CNewUITextInputMsgBox* box = GetMsgBox();
  const client::platform::FileChoice& choice = GetPathBoxFileChooser().Choice();
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 0, 170, 12, kChosenPathBytes, 0)) return false;
  box->AddMsg(choice.title, kPathBoxColour, 0);
  box->AddMsg(choice.filterName, kPathBoxColour, 0);
  box->AddCallback(FileChoiceOk, kMsgBoxEventOk);
  box->AddCallback(FileChoiceOk, kMsgBoxEventEnter);
  box->AddCallback(FileChoiceCancel, kMsgBoxEventCancel);
  // Escape gives the choice up as cancel does.
  box->AddCallback(FileChoiceCancel, kMsgBoxEventEscape);
  return true;
}

bool CPathBoxFileChooser::ChooseFile(const client::platform::FileChoice& choice, client::platform::FileChosen done) {
  if (Open()) {
    // A box closed some other way (a scene change) leaves its choice behind: it is given up.
    if (box_ != nullptr && CNewUIMessageBoxMng::GetInstance().GetTopBox() == box_) return false;
    // The earlier caller gets its refusal here, before its callback is replaced by the new one
    // below.
    Answer(false, std::string());
  }
  // Must be stored before the box is created, because SetLayout takes the title and filter name
  // from it.
  choice_ = choice;
  done_ = std::move(done);
  std::unique_ptr<CFileChoiceMsgBoxLayout> layout;
  CNewUITextInputMsgBox* box = nullptr;
  if (!CreateMessageBox(layout, &box)) {
    ClientLogWrite("[EMBLEM] the file choice box could not open\r\n");
    Answer(false, std::string());
    // True although no box opened: the request was accepted and its callback has already been told
    // that nothing was chosen. False means that another choice is still open and that the new
    // callback will not be called.
    return true;
  }
  box_ = box;
  ClientLogWrite("[EMBLEM] file choice opened: %s\r\n", choice.title.c_str());
  return true;
}

void CPathBoxFileChooser::FileDropped(const std::string& path) {
  if (!Open() || path.empty()) {
    ClientLogWrite("[EMBLEM] dropped file ignored: no file choice is open\r\n");
    return;
  }
  // The pointer is compared with the top box before use, so a box that is no longer on top gets no
  // close request.
  if (box_ != nullptr && CNewUIMessageBoxMng::GetInstance().GetTopBox() == box_) PostMsgBoxClose(box_);
  ClientLogWrite("[EMBLEM] dropped file taken\r\n");
  // Cut to the same length the text box was set up with, so a dropped path obeys the limit of a
  // typed one.
  Answer(true, path.substr(0, kChosenPathBytes));
}

void CPathBoxFileChooser::Answer(bool chosen, const std::string& path) {
  box_ = nullptr;
  // The callback is taken out before it is called, so it can start a new ChooseFile without losing
  // that new callback, and a second Answer finds nothing left to call.
  client::platform::FileChosen done = std::exchange(done_, nullptr);
  if (done) done(chosen, chosen ? path : std::string());
}

CPathBoxFileChooser& GetPathBoxFileChooser() {
  static CPathBoxFileChooser chooser;
  return chooser;
}

}  // namespace qx::ui::social
