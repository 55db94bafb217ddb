/*
 * Builds and runs the window in which a letter is typed. Init measures the labels, makes the three
 * boxes, links them for Tab and sets up the buttons and photo; RenderSub then places the boxes
 * again at each draw. Button clicks arrive in HandleMessage, which leads to Send, Close or a new
 * pose. Send gathers the fields and hands them to SendLetter, and sending_ blocks another send
 * until FinishSend brings the result. focusBox_ holds the box that the next focus message or
 * relayout will give the focus to.
 */
#include "ui/social/LetterWriteWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/UiFonts.h"
#include "platform/ClientLogWrite.h"
#include "text/CharacterBoundaryCut.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/TextArgFormat.h"
#include "ui/TextInputBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterButtonHeight.h"
#include "ui/social/PhotoPoses.h"
#include "ui/social/SocialWindowSet.h"

namespace qx::ui::social {

namespace {

constexpr uint32_t kLetterWriteWindowOptions = 27;
constexpr int kLetterWriteRecipientLabelText = 1000;
constexpr int kLetterWriteSubjectLabelText = 1005;
constexpr int kLetterWriteMissingTextText = 1008;
constexpr int kLetterWriteCloseQuestionText = 1009;
constexpr int kLetterWriteTitleText = 1071;
constexpr int kLetterWriteReplyText = 1016;
// Counted in bytes of the finished reply subject, prefix included.
constexpr size_t kLetterWriteReplyBytes = 32;
constexpr int kLetterWriteReadBytes = 1024;
constexpr int kLetterWritePhotoWidth = 119;
// The recipient's and subject's boxes end this far before the photo column.
constexpr int kLetterWriteBoxMargin = 4;
// The labels stand in from the window's left border as its title does.
constexpr int kLetterWriteLabelLeft = 11;
// And this far before their boxes.
constexpr int kLetterWriteLabelGap = 4;
// The narrowest they get beside a long label.
constexpr int kLetterWriteNarrowestField = 40;
constexpr int kLetterWriteTextBoxWidth = 238;
constexpr int kLetterWriteRecipientBox = 0;
constexpr int kLetterWriteSubjectBox = 1;
constexpr int kLetterWriteTextBox = 2;
// One byte per component, 230 in the lowest and 255 in the highest, which gives 0xFFC8DCE6.
constexpr uint32_t kLetterWriteLabelColour = 230 | 220 << 8 | 200 << 16 | 255u << 24;

struct LetterWriteButtonLayout {
  int id;
  int text;
  int x;
};

// Each button is 50 units wide, so a pair stands one unit apart: 12 + 50 = 62, and the next starts
// at 63.
constexpr LetterWriteButtonLayout kLetterWriteButtons[4] = {
    {kLetterWriteSendButton, 1001, 12},
    {kLetterWriteCloseButton, 1002, 63},
    {kLetterWritePreviousPoseButton, 1003, 250},
    {kLetterWriteNextPoseButton, 1004, 301},
};

// Init divides the byte limits by this, so a missing service or a count of zero or less falls back
// to the default.
int LetterWriteUtf8Bytes() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  const int bytes = language != nullptr ? language->GetUtf8Bytes() : text::kDefaultUtf8Bytes;
  return bytes > 0 ? bytes : text::kDefaultUtf8Bytes;
}

}  // namespace

CUILetterWriteWindow::CUILetterWriteWindow() { hasTextInput_ = true; }

// Defined here and not in the header, where CUITextInputBox is only declared: the unique_ptr
// members need the full type to delete their boxes.
CUILetterWriteWindow::~CUILetterWriteWindow() = default;

void CUILetterWriteWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetOptionFlags(kLetterWriteWindowOptions);
  // The scale is a divisor below, so a scale that is not positive counts as 1.
  const float scale = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
  // The recipient's and subject's boxes start after the wider of their labels,
  // measured in the face they are drawn in, whatever face the caller left
  // selected; the caller gets its face back.
  IKitTextRenderer& measure = KitText();
  const void* callerFont = measure.GetFontHandle();
  measure.SetFont(kKitFontNormal);
  labelWidth_ = 0;
  for (const int labelText : {kLetterWriteRecipientLabelText, kLetterWriteSubjectLabelText}) {
    const std::string label = text::GetGlobalText(labelText);
    // The extent is in pixels and the layout in units. A label 45 pixels wide at scale 1.5 is 30
    // units, and its box then starts at 11 + 30 + 4 = 45.
    const int width = static_cast<int>(std::lround(static_cast<float>(KitText().GetTextExtentPoint(label.c_str()).cx) / scale));
    labelWidth_ = std::max(labelWidth_, kLetterWriteLabelLeft + width + kLetterWriteLabelGap);
  }
  if (callerFont != nullptr) measure.SetFontHandle(callerFont);
  SetSize(370, 240);
  SetLimitSize(370, 240, 0, 0);
  const int u = LetterWriteUtf8Bytes();
  // The subject and text limits turn a byte budget into a count for the widest characters, less
  // one. At 3 bytes each the subject gets 60 / 3 - 1 = 19. The recipient's 10 matches the cut in
  // Recipient and SetRecipient.
  const int limits[3] = {10, 60 / u - 1, kLetterTextLimit / u - 1};
  const int heights[3] = {14, 14, 135};
  // The recipient's and subject's boxes (and their frames) end a margin
  // before the photo column, however wide the labels before them.
  const int fieldWidth = std::max(kLetterWriteNarrowestField, GetClientWidth() - kLetterWritePhotoWidth -
                                                                  kLetterWriteBoxMargin - 1 - labelWidth_);
  // The extra 1 taken off above leaves room for the frame, which RenderSub draws one unit outside
  // the box. A client width of 360 with labels taking 45 gives 360 - 119 - 4 - 1 - 45 = 191.
  const int widths[3] = {fieldWidth, fieldWidth, kLetterWriteTextBoxWidth};
  for (size_t i = 0; i < boxes_.size(); ++i) {
    auto box = std::make_unique<CUITextInputBox>();
    if (i == kLetterWriteTextBox) box->SetOption(1);
    box->InitOnMainWindow(widths[i], heights[i], limits[i], 0);
    box->SetFont(client::UiFontNormal);
    box->SetTextColor(255, 255, 230, 210);
    box->SetBackColor(0, 0, 0, 0);
    box->SetTextLimit(limits[i]);
    box->SetState(kTextBoxStateNormal);
    boxes_[i] = std::move(box);
  }
  // A second loop, since each box needs the next one to exist already. The remainder closes the
  // ring: after box 2 comes (2 + 1) % 3 = 0. The links are plain pointers, so replacing a box
  // means linking again.
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->SetTabTarget(boxes_[(i + 1) % boxes_.size()].get());
  // The buttons are as high as the font's line and a margin (14 units with
  // a small face); the photo above the pose buttons ends as far above them.
  const int buttonHeight = LetterButtonHeight();
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].SetInfo(kLetterWriteButtons[i].id, text::GetGlobalText(kLetterWriteButtons[i].text).c_str());
    buttons_[i].SetParentID(id_);
    buttons_[i].SetArrangeType(2, kLetterWriteButtons[i].x, buttonHeight + 2);
    buttons_[i].SetSize(50, buttonHeight);
  }
  photo_.SetParentID(id_);
  photo_.SetArrangeType(1, kLetterWritePhotoWidth, 30);
  // Each unit of button height above 14 is taken off the photo: height 14 gives -49, height 20
  // gives -55.
  photo_.SetResizeType(2, kLetterWritePhotoWidth, -49 - (buttonHeight - 14));
  photo_.Init(0);
  photo_.CopyHeroAppearance();
  photo_.SetFollowHero(1);
  photo_.SetPose(kPhotoPoseStand);
  photo_.SetAngle(90.0f);
  focusBox_ = kLetterWriteRecipientBox;
}

// The rows are packed tightly: the recipient's box covers 3 to 17 and the subject's starts at 18,
// covers up to 32, and the text box starts at 33. A change to one top or to a height in Init moves
// the others.
void CUILetterWriteWindow::PlaceBoxes() {
  boxes_[kLetterWriteRecipientBox]->SetPosition(GetClientLeft(labelWidth_), GetClientTop(3));
  boxes_[kLetterWriteSubjectBox]->SetPosition(GetClientLeft(labelWidth_), GetClientTop(18));
  boxes_[kLetterWriteTextBox]->SetPosition(GetClientLeft(5), GetClientTop(33));
}

// The boxes get their positions directly from the client area, while the buttons and photo work
// theirs out from the arrange and resize types set in Init when these messages reach them.
void CUILetterWriteWindow::PlaceControls() {
  PlaceBoxes();
  for (CUIButton& button : buttons_) button.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  photo_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  photo_.SendUIMessageDirect(kUIMessageResize, 0, 0);
}

void CUILetterWriteWindow::Relayout() {
  PlaceControls();
  boxes_[static_cast<size_t>(focusBox_)]->GiveFocus(false);
}

void CUILetterWriteWindow::RenderSub() {
  // The buttons and the photo go with the window the player drags.
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) {
    PlaceControls();
  } else {
    PlaceBoxes();
  }
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  text.SetTextColor(kLetterWriteLabelColour);
  // Each label's line is centred on its box's row. The face's line outgrows
  // the 14 units of a row at the larger window sizes, and the text box starts
  // right under the subject's row, its frame under the subject's label.
  const float scaleY = KitScaleY() > 0.0f ? KitScaleY() : 1.0f;
  for (const auto& [labelText, box] : {std::pair{kLetterWriteRecipientLabelText, kLetterWriteRecipientBox},
                                       std::pair{kLetterWriteSubjectLabelText, kLetterWriteSubjectBox}}) {
    const std::string label = text::GetGlobalText(labelText);
    const CUITextInputBox& field = *boxes_[static_cast<size_t>(box)];
    const float lineUnits = static_cast<float>(text.GetTextExtentPoint(label.c_str()).cy) / scaleY;
    // A line taller than the row gives a negative offset and starts above the box: for a 14 unit
    // box and a 20 unit line, (14 - 20) / 2 = -3.
    const int top = field.GetY() + static_cast<int>(std::lround((static_cast<float>(field.GetHeight()) - lineUnits) / 2.0f));
    text.RenderText(GetClientLeft(kLetterWriteLabelLeft), top, label.c_str(), 0, 0, 1);
  }
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const CUITextInputBox& box = *boxes_[i];
    // Filled before the box renders, so the typed text lands on top. A box at 100, 50 of 238 by 14
    // gets a fill at 99, 49 of 240 by 16.
    RenderFilledBox(static_cast<float>(box.GetX() - 1), static_cast<float>(box.GetY() - 1), static_cast<float>(box.GetWidth() + 2),
                    static_cast<float>(box.GetHeight() + 2), 0, 0, 0, 255);
    boxes_[i]->Render();
  }
  for (CUIButton& button : buttons_) button.Render();
}

void CUILetterWriteWindow::RenderOver() { photo_.Render(); }

// With messageOnly at 1 the buttons still run, but the boxes do not see the mouse.
void CUILetterWriteWindow::DoActionSub(int messageOnly) {
  for (CUIButton& button : buttons_) button.DoAction(messageOnly);
  if (messageOnly == 1) return;
  for (auto& box : boxes_) box->DoMouseAction();
}

// While the window is being dragged or resized the photo gets no mouse, so one drag does not act
// on both.
void CUILetterWriteWindow::DoMouseActionSub() {
  if (state_ != kWindowStateMoving && state_ != kWindowStateResizing) photo_.DoMouseAction();
}

bool CUILetterWriteWindow::TextInputHasFocus() const {
  for (const auto& box : boxes_)
    if (box->HaveFocus()) return true;
  return false;
}

// The buffer starts zeroed and the string ends at the first zero byte; the cut counts bytes.
std::string CUILetterWriteWindow::Recipient() const {
  std::vector<char> out(kLetterWriteReadBytes, '\0');
  boxes_[kLetterWriteRecipientBox]->GetText(out.data(), kLetterWriteReadBytes);
  return std::string(out.data()).substr(0, 10);
}

std::string CUILetterWriteWindow::Subject() const {
  std::vector<char> out(kLetterWriteReadBytes, '\0');
  boxes_[kLetterWriteSubjectBox]->GetText(out.data(), kLetterWriteReadBytes);
  return out.data();
}

std::string CUILetterWriteWindow::Text() const {
  std::vector<char> out(kLetterWriteReadBytes * 4, '\0');
  boxes_[kLetterWriteTextBox]->GetText(out.data(), static_cast<int>(out.size()));
  return out.data();
}

// Call this before SetReplySubject when both are filled: each moves the focus one box on, so a
// reply ends up in the text box.
void CUILetterWriteWindow::SetRecipient(const std::string& name) {
  boxes_[kLetterWriteRecipientBox]->SetText(name.substr(0, 10).c_str());
  focusBox_ = kLetterWriteSubjectBox;
  boxes_[kLetterWriteSubjectBox]->GiveFocus(false);
}

void CUILetterWriteWindow::SetReplySubject(const std::string& subject) {
  boxes_[kLetterWriteSubjectBox]->SetText(subject.c_str());
  focusBox_ = kLetterWriteTextBox;
  boxes_[kLetterWriteTextBox]->GiveFocus(false);
}

// The window's id travels with the letter, so that the result can be matched to this window
// through FindLetterWriteWindow.
void CUILetterWriteWindow::Send() {
  if (sending_) return;
  LetterWriteWindow letter;
  letter.id = static_cast<int>(id_);
  letter.recipient = Recipient();
  letter.subject = Subject();
  letter.text = Text();
  letter.zoom = photo_.Zoom();
  // Brings the angle into 0 to 359, also from below zero, where % keeps the sign: -30 becomes 330,
  // and 725 becomes 5.
  letter.angle = ((static_cast<int>(photo_.Angle()) % 360) + 360) % 360;
  letter.action = photo_.Pose();
  // The first empty field in box order wins, so with both recipient and text empty the recipient
  // is reported first.
  const int missing = letter.recipient.empty() ? kLetterWriteRecipientBox
                      : letter.subject.empty() ? kLetterWriteSubjectBox
                      : letter.text.empty()    ? kLetterWriteTextBox
                                               : -1;
  if (missing == kLetterWriteTextBox) CreateCommonMessageBox(text::GetGlobalText(kLetterWriteMissingTextText), 0xFFFFFFFFu);
  // The result of the SendLetter call in this branch is dropped, so sending_ stays false and the
  // player can fill the field and send again.
  if (missing >= 0) {
    // The recipient's and subject's messages come with the send itself.
    if (missing != kLetterWriteTextBox) SendLetter(letter);
    focusBox_ = missing;
    boxes_[static_cast<size_t>(missing)]->GiveFocus(false);
    return;
  }
  // Stays false when the letter did not go out, which leaves the Send button working.
  sending_ = SendLetter(letter);
}

// On success sending_ is left true, so the same letter cannot go out twice while the window is
// still closing.
void CUILetterWriteWindow::FinishSend(bool sent) {
  if (sent) {
    ClientLogWrite("[FRIEND] letter sent, its window closes\r\n");
    Close();
  } else {
    sending_ = false;
  }
}

// Closes without asking; callers that must protect typed text check CanClose first.
void CUILetterWriteWindow::Close() {
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
}

// More than a test: with a subject or text typed, every call opens a question owned by this
// window. The answer returns to HandleMessage as kWindowMessageQuestionAnswered. A recipient alone
// does not count as typed.
bool CUILetterWriteWindow::CanClose() {
  if (Subject().empty() && Text().empty()) return true;
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance())
    manager->AddWindow(kWindowKindModalQuestion, -1, -1, text::GetGlobalText(kLetterWriteCloseQuestionText).c_str(), id_, 0);
  return false;
}

void CUILetterWriteWindow::CloseByEscape() {
  if (!CanClose()) return;
  ClientLogWrite("[FRIEND] letter write window closed by Escape\r\n");
  Close();
}

int CUILetterWriteWindow::HandleMessage() {
  switch (current_.id) {
    case kUIMessageButtonClick:
      // While a modal social window is open, clicks are swallowed here, reported as handled but
      // without effect.
      if (SocialModalWindowId != 0) return 1;
      switch (current_.param1) {
        case kLetterWriteSendButton: Send(); break;
        case kLetterWriteCloseButton:
          if (CanClose()) {
            ClientLogWrite("[FRIEND] letter write window closed by Fechar\r\n");
            Close();
          }
          break;
        case kLetterWritePreviousPoseButton: photo_.StepPose(-1); break;
        case kLetterWriteNextPoseButton: photo_.StepPose(1); break;
        default: break;
      }
      return 1;
    case kWindowMessageQuestionAnswered:
      // Goes straight to Close, because CanClose would find the same text and ask again.
      if (current_.param2 == 1) Close();
      return 1;
    case kWindowMessageFocus:
      // The chosen box is used once. A reply's first focus message goes to its text box, and later
      // ones go to the recipient unless focusBox_ is set again.
      boxes_[static_cast<size_t>(focusBox_)]->GiveFocus(false);
      focusBox_ = kLetterWriteRecipientBox;
      return 1;
    default: return 0;
  }
}

// The cast also gives null when the id belongs to a window of another kind.
CUILetterWriteWindow* FindLetterWriteWindow(uint32_t windowId) {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  return manager != nullptr ? dynamic_cast<CUILetterWriteWindow*>(manager->FindWindow(windowId)) : nullptr;
}

// Returns null when there is no manager or the new window cannot be found. An empty recipient or
// subject leaves its box, and the focus choice, untouched.
CUILetterWriteWindow* OpenLetterWriteWindow(const std::string& recipient, const std::string& subject) {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr) return nullptr;
  const std::string title = text::FormatTextArgs(text::GetGlobalText(kLetterWriteTitleText), {1000});
  const uint32_t id = manager->AddWindow(kWindowKindLetterWrite, 100, 100, title.c_str(), 0, 0);
  CUILetterWriteWindow* window = FindLetterWriteWindow(id);
  if (window == nullptr) return nullptr;
  if (!recipient.empty()) window->SetRecipient(recipient);
  if (!subject.empty()) {
    const std::string reply = text::FormatTextArgs(text::GetGlobalText(kLetterWriteReplyText), {subject});
    // 65001 is the UTF-8 code page. The cut never splits a character: if byte 32 would be the
    // first half of a two-byte one, 31 bytes remain.
    window->SetReplySubject(text::CutAtCharacterBoundaryOf(reply, kLetterWriteReplyBytes, 65001));
  }
  // The fields are filled before these messages, so a focus message that follows activation finds
  // focusBox_ already on the right box.
  CUIWindowMgr::SendToWindow(id, kUIMessageArrange, 0, 0);
  CUIWindowMgr::SendToWindow(id, kUIMessageResize, 0, 0);
  manager->SendUIMessage(kManagerMessageActivate, static_cast<int>(id), 0);
  ClientLogWrite("[FRIEND] letter write window at %d,%d size %d,%d\r\n", window->GetX(), window->GetY(), window->GetWidth(),
                 window->GetHeight());
  return window;
}

}  // namespace qx::ui::social
