/*
 * Shows one letter per window and lets the reader answer, delete or step through the box.
 * ShowLetterReadWindow finds or creates the window, and SetLetter then fills it and, for an offer
 * letter, sends a query at once. The answer comes in through ApplyOfferAnswer, and RenderSub draws
 * whatever state the offer is in and also checks its time-out. Button clicks come back through
 * HandleMessage. The letter id links the window to the manager's binding, the social window record
 * and the letter store, so the destructor releases the first two by that id.
 */
#include "ui/social/LetterReadWindow.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <string>

#include "app/ClientClock.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/KitText.h"
#include "ui/social/FriendWindow.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterButtonHeight.h"
#include "ui/social/LetterStore.h"
#include "ui/social/LetterWriteWindow.h"

namespace qx::ui::social {

namespace {

constexpr int kLetterReadHeaderText = 1014;
constexpr int kLetterReadDeleteQuestionText = 1017;
constexpr uint32_t kLetterReadWindowOptions = 27;
constexpr int kLetterReadPhotoWidth = 119;
constexpr uint32_t kLetterReadHeaderColour = 235 | 205 << 8 | 142 << 16 | 255u << 24;
constexpr uint32_t kLetterOfferStatusColour = 230 | 220 << 8 | 200 << 16 | 255u << 24;
// The panel starts 68 units above the bottom and is 48 high, so it ends 20 above it, where the
// button row's space begins. The status line sits 65 above, and the offer buttons, 18 high, take
// 43 to 25. RenderSub and Init add raise_ to all of these offsets.
constexpr int kLetterOfferPanelHeight = 48;
constexpr int kLetterOfferPanelAbove = 68;
constexpr int kLetterOfferStatusAbove = 65;

struct LetterReadButtonLayout {
  int id;
  int text;
  int x;
  int width;
};

// Widths are fixed here, with 4 units between buttons: the first ends at 66 and the next starts at
// 70. The last ends at 306, inside the 400 units that the photo leaves of a 520 unit window.
constexpr LetterReadButtonLayout kLetterReadButtons[5] = {
    {kLetterReadReplyButton, 1010, 2, 64},    {kLetterReadDeleteButton, 1011, 70, 56},
    {kLetterReadNextButton, 1012, 130, 56},   {kLetterReadPreviousButton, 1013, 190, 56},
    {kLetterReadCloseButton, 1002, 250, 56},
};

// Keeps at most size - 1 bytes and always ends with a zero; size must not be 0.
void CopyLetterReadField(char* out, size_t size, const std::string& text) {
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// Reads no further than the field's size, even where no zero ends it.
std::string LetterReadField(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The friend window may be closed while a letter stays open, so callers must expect null.
CUILetterBoxTabWindow* LetterReadLettersTab() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr || manager->FriendWindowId() == 0) return nullptr;
  auto* friendWindow = dynamic_cast<CUIFriendWindow*>(manager->FindWindow(manager->FriendWindowId()));
  return friendWindow != nullptr ? &friendWindow->LettersTab() : nullptr;
}

}  // namespace

// A window that never got a letter has no valid id to release, so it leaves the manager and the
// window set alone.
CUILetterReadWindow::~CUILetterReadWindow() {
  if (!hasLetter_) return;
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->ForgetLetter(letterId_);
  GetSocialWindows().CloseLetterWindow(letterId_);
}

void CUILetterReadWindow::Init(const char* title, uint32_t parentId) {
  CUIBaseWindow::Init(title, parentId);
  SetOptionFlags(kLetterReadWindowOptions);
  SetSize(520, 260);
  SetLimitSize(520, 260, 0, 0);
  // The buttons are as high as the font's line and a margin (14 units with
  // a small face): what they gain the text list and the offer panel above
  // them give up.
  const int buttonHeight = LetterButtonHeight();
  // The units by which the buttons exceed 14, never negative. SetLetter and RenderSub use it
  // again, so that the list, the panel and its buttons all move up by the same amount.
  raise_ = buttonHeight - 14;
  text_.SetParentID(id_);
  text_.SetArrangeType(2, 0, 20 + raise_);
  // The width gives up the photo's 119 units and 1 more as a gap; the offer panel in RenderSub is
  // cut the same way.
  text_.SetResizeType(3, -kLetterReadPhotoWidth - 1, -36 - raise_);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const LetterReadButtonLayout& layout = kLetterReadButtons[i];
    buttons_[i].SetInfo(layout.id, text::GetGlobalText(layout.text).c_str());
    buttons_[i].SetParentID(id_);
    buttons_[i].SetArrangeType(2, layout.x, buttonHeight + 2);
    buttons_[i].SetSize(layout.width, buttonHeight);
  }
  photo_.SetParentID(id_);
  photo_.SetArrangeType(1, kLetterReadPhotoWidth, 15);
  photo_.SetResizeType(2, kLetterReadPhotoWidth, -15);
  photo_.Init(0);
  offerMain_.SetInfo(kLetterOfferMainButton, "Aceitar");
  offerRefuse_.SetInfo(kLetterOfferRefuseButton, "Recusar");
  offerMain_.SetArrangeType(2, 2, 43 + raise_);
  offerRefuse_.SetArrangeType(2, 72, 43 + raise_);
  for (CUIButton* button : {&offerMain_, &offerRefuse_}) {
    button->SetParentID(id_);
    button->SetSize(66, 18);
  }
}

void CUILetterReadWindow::Relayout() {
  for (CUIButton& button : buttons_) button.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  offerMain_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  offerRefuse_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  photo_.SendUIMessageDirect(kUIMessageArrange, 0, 0);
  photo_.SendUIMessageDirect(kUIMessageResize, 0, 0);
  text_.SendUIMessage(kUIMessageArrange, 0, 0);
  text_.SendUIMessage(kUIMessageResize, 0, 0);
  text_.SendUIMessage(kUIMessageResize, 0, 0);
  text_.SendUIMessage(kListMessageGoToEnd, 0, 0);
  text_.DoAction(1);
}

// Also called on a window already open, so each part of the former letter is replaced: header,
// offer, text and photo. The new arrangement takes effect with the Relayout at the end.
void CUILetterReadWindow::SetLetter(const LetterReadWindow& letter) {
  letterId_ = letter.letterId;
  // From here on the destructor has an id to release.
  hasLetter_ = true;
  header_ = LETTERLIST_TEXT{};
  header_.id = letter.letterId;
  CopyLetterReadField(header_.sender, sizeof(header_.sender), letter.header.sender);
  CopyLetterReadField(header_.subject, sizeof(header_.subject), letter.header.subject);
  CopyLetterReadField(header_.date, sizeof(header_.date), letter.header.date);
  CopyLetterReadField(header_.time, sizeof(header_.time), letter.header.time);
  header_.read = 1;
  SetTitle(letter.title.c_str());

  // An offer letter keeps room for its panel above the buttons.
  offer_.Reset(letter.letterId, IsOfferLetter(letter.header.subject, letter.text));
  // Reset has to come first, since IsOffer picks the numbers. An offer takes 46 units more from
  // the list in both calls: 66 against 20, and 82 against 36.
  text_.SetArrangeType(2, 0, (offer_.IsOffer() ? 66 : 20) + raise_);
  text_.SetResizeType(3, -kLetterReadPhotoWidth - 1, (offer_.IsOffer() ? -82 : -36) - raise_);
  // Each showing of an offer letter asks for its state again, even when the text is a kept one,
  // because the text does not tell whether the offer still stands.
  if (offer_.IsOffer()) offer_.Send(network::kLetterOfferQuery, client::GetClientTickCount());

  text_.Clear();
  size_t start = 0;
  // Splits at each carriage return or line feed and drops empty pieces, so "a\r\n\r\nb" gives the
  // two lines "a" and "b", while a line holding just a blank is kept. The <= lets a text that ends
  // in a line break run one last round with an empty piece; an empty text adds no line.
  while (start <= letter.text.size()) {
    const size_t end = letter.text.find_first_of("\r\n", start);
    const std::string piece = letter.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) text_.AddText(piece.c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }

  photo_.SetNoPhoto(letter.noPhoto ? 1 : 0);
  // Without a photo the appearance and pose are not set, as SetNoPhoto has already told the photo
  // there is nothing to show.
  if (!letter.noPhoto) {
    photo_.SetClass(letter.photoClass);
    photo_.SetAppearance(letter.appearance);
    photo_.SetPose(letter.action);
    photo_.SetAngle(letter.angle);
    photo_.SetZoom(letter.zoom);
  }
  Relayout();
}

void CUILetterReadWindow::RenderSub() {
  if (state_ == kWindowStateMoving || state_ == kWindowStateResizing) Relayout();
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(kLetterReadHeaderColour);
  const std::string line =
      text::FormatTextArgs(text::GetGlobalText(kLetterReadHeaderText),
                           {LetterReadField(header_.sender, sizeof(header_.sender)),
                            LetterReadField(header_.date, sizeof(header_.date)),
                            LetterReadField(header_.time, sizeof(header_.time))});
  text.RenderText(GetClientLeft(4), GetClientTop(2), line.c_str(), GetClientWidth() - kLetterReadPhotoWidth - 8, 0, 1);
  text_.Render();
  for (CUIButton& button : buttons_) button.Render();
  if (!offer_.IsOffer()) return;
  // Checked before the status line, the caption and the enabled states are read, so a time-out
  // shows in the same frame.
  offer_.CheckTimeout(client::GetClientTickCount());
  const int bottom = GetClientHeight();
  RenderFilledBox(static_cast<float>(GetClientLeft(0)), static_cast<float>(GetClientTop(bottom - kLetterOfferPanelAbove - raise_)),
                  static_cast<float>(GetClientWidth() - kLetterReadPhotoWidth - 1), kLetterOfferPanelHeight, 10, 23, 36, 255);
  text.SetTextColor(kLetterOfferStatusColour);
  text.RenderText(GetClientLeft(4), GetClientTop(bottom - kLetterOfferStatusAbove - raise_), offer_.StatusLine().c_str(),
                  GetClientWidth() - kLetterReadPhotoWidth - 8, 0, 1);
  // An accepted offer, or any higher state, keeps the panel and its status line but loses both
  // buttons.
  if (!offer_.ButtonsShown()) return;
  // The caption comes from the last answer or time-out, so it is set anew in each frame.
  offerMain_.SetName(offer_.MainCaption().c_str());
  offerMain_.Render();
  offerRefuse_.Render();
  // A button that takes no press now is shaded over.
  for (const auto& [button, enabled] : {std::pair<CUIButton*, bool>{&offerMain_, offer_.MainEnabled()},
                                        std::pair<CUIButton*, bool>{&offerRefuse_, offer_.RefuseEnabled()}}) {
    if (!enabled)
      RenderFilledBox(static_cast<float>(button->GetX()), static_cast<float>(button->GetY()), static_cast<float>(button->GetWidth()),
                      static_cast<float>(button->GetHeight()), 0, 0, 0, 150);
  }
}

// False for an answer whose serial is not this window's latest one, or when the letter is no
// offer; then nothing changes and nothing is logged.
bool CUILetterReadWindow::ApplyOfferAnswer(uint32_t serial, int state, const std::string& button, const std::string& line) {
  const bool applied = offer_.Apply(serial, state, button, line);
  if (applied) ClientLogWrite("[FRIEND] letter %u offer state %d\r\n", static_cast<unsigned>(letterId_), offer_.State());
  return applied;
}

void CUILetterReadWindow::CloseByEscape() {
  ClientLogWrite("[FRIEND] letter %u closed by Escape\r\n", static_cast<unsigned>(letterId_));
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
}

// The photo is drawn here and not in RenderSub, apart from the text and the buttons.
void CUILetterReadWindow::RenderOver() { photo_.Render(); }

void CUILetterReadWindow::DoActionSub(int messageOnly) {
  text_.DoAction(messageOnly);
  for (CUIButton& button : buttons_) button.DoAction(messageOnly);
  // These tests match those in RenderSub: a button that is hidden or shaded gets no action.
  // PressMain and PressRefuse test the state again when the click message arrives.
  if (!offer_.ButtonsShown()) return;
  if (offer_.MainEnabled()) offerMain_.DoAction(messageOnly);
  if (offer_.RefuseEnabled()) offerRefuse_.DoAction(messageOnly);
}

void CUILetterReadWindow::DoMouseActionSub() {
  // The photo gets no mouse while the window is being moved or resized, so that drag does not act
  // on it as well.
  if (state_ != kWindowStateMoving && state_ != kWindowStateResizing) photo_.DoMouseAction();
}

// Steps through the store's present order, which follows the chosen sort. With letters 7, 3, 9 and
// 3 open, step 1 opens 9 and step -1 opens 7. At either end, or when the letter is no longer in
// the store, the window stays and the tab is just told to select this letter.
void CUILetterReadWindow::OpenNeighbour(int step) {
  const std::list<LetterStoreHeader>& letters = GetLetterList().Letters();
  const auto self = std::find_if(letters.begin(), letters.end(),
                                 [&](const LetterStoreHeader& h) { return h.id == letterId_; });
  CUILetterBoxTabWindow* tab = LetterReadLettersTab();
  auto neighbour = letters.end();
  if (self != letters.end()) {
    if (step > 0 && std::next(self) != letters.end()) neighbour = std::next(self);
    if (step < 0 && self != letters.begin()) neighbour = std::prev(self);
  }
  if (neighbour == letters.end()) {
    if (tab != nullptr) tab->SelectLetter(letterId_);
    return;
  }
  // Copied out of the store, so that the steps after the close message need neither the list entry
  // nor a member of this window.
  const uint16_t next = neighbour->id;
  if (tab != nullptr) tab->SelectLetter(next);
  // The next window opens where this one stood.
  if (LetterReadWindow* record = GetSocialWindows().FindLetterWindow(letterId_)) {
    record->x = x_;
    record->y = y_;
  }
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
  OpenLetter(next);
}

int CUILetterReadWindow::HandleMessage() {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  switch (current_.id) {
    case kUIMessageButtonClick:
      // Under a modal window a click is swallowed: it counts as handled but does nothing.
      if (manager == nullptr || SocialModalWindowId != 0) return 1;
      switch (current_.param1) {
        case kLetterReadReplyButton:
          OpenLetterWriteWindow(LetterReadField(header_.sender, sizeof(header_.sender)),
                                LetterReadField(header_.subject, sizeof(header_.subject)));
          break;
        case kLetterReadDeleteButton:
          // id_ brings the answer back to this window as kWindowMessageQuestionAnswered, handled
          // below.
          manager->AddWindow(kWindowKindModalQuestion, -1, -1, text::GetGlobalText(kLetterReadDeleteQuestionText).c_str(), id_, 0);
          break;
        case kLetterReadCloseButton:
          ClientLogWrite("[FRIEND] letter %u closed by Fechar\r\n", static_cast<unsigned>(letterId_));
          manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
          break;
        case kLetterReadNextButton: OpenNeighbour(1); break;
        case kLetterReadPreviousButton: OpenNeighbour(-1); break;
        case kLetterOfferMainButton: offer_.PressMain(client::GetClientTickCount()); break;
        case kLetterOfferRefuseButton: offer_.PressRefuse(client::GetClientTickCount()); break;
        default: break;
      }
      return 1;
    case kWindowMessageQuestionAnswered:
      if (current_.param2 == 1 && manager != nullptr) {
        // Deletes this window's own letter, whatever is checked in the letters tab, and then
        // closes the window. Any answer but 1 leaves both as they are.
        DeleteLetters({letterId_});
        manager->SendUIMessage(kManagerMessageClose, static_cast<int>(id_), 0);
      }
      return 1;
    default: return 0;
  }
}

// A letter already open is refilled where it stands; letter.x and letter.y count only for a new
// window. An id that no longer leads to a read window is treated as none, and the new window's id
// is bound in its place.
void ShowLetterReadWindow(const LetterReadWindow& letter) {
  CUIWindowMgr* manager = CUIWindowMgr::GetInstance();
  if (manager == nullptr) return;
  uint32_t id = manager->FindLetterWindow(letter.letterId);
  auto* window = id != 0 ? dynamic_cast<CUILetterReadWindow*>(manager->FindWindow(id)) : nullptr;
  if (window == nullptr) {
    id = manager->AddWindow(kWindowKindLetterRead, letter.x, letter.y, letter.title.c_str(), 0, 0);
    window = id != 0 ? dynamic_cast<CUILetterReadWindow*>(manager->FindWindow(id)) : nullptr;
    if (window == nullptr) return;
    // Bound before SetLetter, so a later call for the same letter finds this window and does not
    // add a second one.
    manager->BindLetterWindow(letter.letterId, id);
  }
  window->SetLetter(letter);
  manager->SendUIMessage(kManagerMessageActivate, static_cast<int>(id), 0);
  ClientLogWrite("[FRIEND] letter %u shown at %d,%d\r\n", static_cast<unsigned>(letter.letterId), window->GetX(),
                 window->GetY());
}

}  // namespace qx::ui::social
