// The friend window's letters tab: the letter box in four sortable columns
// with a check mark per letter and a select-all box, and the Write, Read,
// Reply and Delete commands over the checked or selected letters.
#pragma once

#include <array>
#include <cstdint>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/SocialListBoxes.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui::social {

inline constexpr int kLetterBoxWriteButton = 1;
inline constexpr int kLetterBoxReadButton = 2;
inline constexpr int kLetterBoxReplyButton = 3;
inline constexpr int kLetterBoxDeleteButton = 4;

class CUILetterBoxTabWindow : public CUITabWindow {
 public:
  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  void DoMouseActionSub() override;

  // The list refilled from the letter box in its order, the selected letter
  // kept selected and every check mark cleared.
  void RefreshList();
  // Every letter checked (1) or unchecked (0).
  void SelectAll(int flag);
  int SelectAllMark() const { return selectAll_; }
  // The selected letter's row; null when none is selected.
  const LETTERLIST_TEXT* SelectedLetter();
  // The row of the letter becomes the selected one (none when it is not listed).
  void SelectLetter(uint16_t letterId);
  CUILetterListBox& ListBox() { return list_; }
  const std::array<CUIButton, 4>& Buttons() const { return buttons_; }

 private:
  void OnCommand(int button);
  // The x of each header column: check box, icons, sender, date, subject.
  int SenderColumnX() const;
  int DateColumnX() const;
  int SubjectColumnX() const;

  CUILetterListBox list_;
  std::array<CUIButton, 4> buttons_;
  int selectAll_ = 0;
  LeftClickZoneArm headerArm_;  // the header zone the left press began on
};

// The letters tab of the open friend window refreshed; nothing while it is closed.
void RefreshFriendWindowLetters();

}  // namespace qx::ui::social
