// One letter shown in a window of the older social windows (kind 6): the
// sender, date and time over the top, the text a line per paragraph, the
// sender's photo on the right, and the Reply, Delete, Next, Previous and
// Close buttons; a trade-offer letter also shows the offer panel with its
// status line and its accept (or check again) and refuse buttons. One
// window per letter while the manager keeps it open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/SocialListBoxes.h"
#include "ui/kit/UIBaseWindow.h"
#include "ui/social/LetterOfferExchange.h"
#include "ui/social/PhotoViewer.h"
#include "ui/social/SocialWindowSet.h"

namespace qx::ui::social {

inline constexpr int kLetterReadReplyButton = 1;
inline constexpr int kLetterReadDeleteButton = 2;
inline constexpr int kLetterReadCloseButton = 3;
inline constexpr int kLetterReadNextButton = 5;
inline constexpr int kLetterReadPreviousButton = 6;
inline constexpr int kLetterOfferMainButton = 7;
inline constexpr int kLetterOfferRefuseButton = 8;

class CUILetterReadWindow : public CUIBaseWindow {
 public:
  ~CUILetterReadWindow() override;

  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  // The photo, over the frame.
  void RenderOver() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  void DoMouseActionSub() override;

  // Shows the letter: its header, its text a line per paragraph, its photo.
  void SetLetter(const LetterReadWindow& letter);
  uint16_t LetterId() const { return letterId_; }
  const LETTERLIST_TEXT& Header() const { return header_; }
  CUILetterTextListBox& TextList() { return text_; }
  CUIPhotoViewer& Photo() { return photo_; }
  const std::array<CUIButton, 5>& Buttons() const { return buttons_; }
  const LetterOfferExchange& Offer() const { return offer_; }
  // Escape on this window in front: it closes as its Close button closes it.
  void CloseByEscape();
  // The offer answer for this letter; false when it was not for the latest request.
  bool ApplyOfferAnswer(uint32_t serial, int state, const std::string& button, const std::string& line);

 private:
  // The letter after (step 1) or before (-1) this one in the letter box:
  // it opens here and this window closes; at the end the box selects this one.
  // The letter box's neighbours (LetterStore::GetPreviousLetterId and
  // LetterStore::GetNextLetterId) are found here.
  void OpenNeighbour(int step);

  CUIPhotoViewer photo_;
  LETTERLIST_TEXT header_;
  uint16_t letterId_ = 0;
  bool hasLetter_ = false;
  CUILetterTextListBox text_;
  std::array<CUIButton, 5> buttons_;
  LetterOfferExchange offer_;
  CUIButton offerMain_;
  CUIButton offerRefuse_;
  int raise_ = 0;  // how much higher than 14 units the buttons are
};

// Shows the letter in its read window, opened (at the letter's place) when
// it has none yet, and brings the window to the front.
void ShowLetterReadWindow(const LetterReadWindow& letter);

}  // namespace qx::ui::social
