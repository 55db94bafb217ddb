// The helper's sub-settings window (80): the detail settings one button of
// the helper settings window opens beside it, on one of seven pages: the
// conditions of the second and third attack skills (1, 2), the potion with
// heal or life drain (3, 4) or alone (5), the party heal and buff (6) and the
// party buff alone (7). Its controls are filled from the helper's record and
// written back, then saved, by its apply button or the settings window's save.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/TextInputBox.h"
#include "ui/kit/MacroUIItems.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kMacroSubWindowId = 80;
inline constexpr int kMacroSubWidth = 190, kMacroSubHeight = 429;

class CNewUIMacroSub : public CNewUIObj {
 public:
  CNewUIMacroSub();
  ~CNewUIMacroSub() override;

  // False for a null manager; registers under 80, hidden.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();

  // Also logs the page and the potion threshold it shows.
  void SetPage(int page);
  int GetPage() const { return page_; }
  const std::string& Title() const { return title_; }
  // Fills the controls from the helper's record.
  void RefreshFromController();
  // Writes every control into the record (filled from it first when it never
  // was) and saves.
  void Apply();
  // The current page's defaults; nothing is written.
  void ResetPage();

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.6f; }
  void Rescale(double scaleX, double scaleY) override;

  // ---- The controls, for tests ----
  CSlideBar& PotionBar() { return bars_[kPotionBar]; }
  CSlideBar& HealBar() { return bars_[kHealBar]; }
  CSlideBar& PartyHealBar() { return bars_[kPartyHealBar]; }
  CSlideBar& DrainLifeBar() { return bars_[kDrainBar]; }
  CCheckBox& PartyHealFirstBox() { return healFirst_; }
  // The party-buff box and interval input of the hero's class copy.
  CCheckBox& PartyBuffBox() { return ClassCopy() == 7 ? buffBox7_ : buffBox6_; }
  CUITextInputBox& IntervalInput() { return ClassCopy() == 7 ? *interval7_ : *interval6_; }
  COptionButtonGroup& Skill2Kind() { return groups_[0]; }
  COptionButtonGroup& Skill2Count() { return groups_[1]; }
  COptionButtonGroup& Skill3Kind() { return groups_[2]; }
  COptionButtonGroup& Skill3Count() { return groups_[3]; }
  CNewUIButton& ApplyButton() { return apply_; }
  CNewUIButton& ResetButton() { return reset_; }
  CNewUIButton& CloseButton() { return close_; }
  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  enum Bar { kPartyHealBar, kPotionBar, kHealBar, kDrainBar, kBarCount };
  // Base class 0 edits the party buff on page 7's copy, every other class on page 6's.
  int ClassCopy() const { return heroClass_ == 0 ? 7 : 6; }
  void PlaceControls();
  void RenderPage();
  void SectionBox(int x, int y, int w, int h) const;
  // The bar's value in percent, right-aligned in the room from x 24 to right,
  // before the text that follows it ("50%" then "do HP").
  void Percent(Bar bar, int right, int y) const;
  void Text(int id, int x, int y, bool bold) const;

  CNewUIObjManager* manager_ = nullptr;
  std::string title_;
  int x_ = 0, y_ = 0;
  int page_ = 0;
  int heroClass_ = 0;
  std::array<CSlideBar, kBarCount> bars_;
  CCheckBox healFirst_, buffBox6_, buffBox7_;
  std::unique_ptr<CUITextInputBox> interval6_, interval7_;
  std::array<COptionButtonGroup, 4> groups_;
  CNewUIButton apply_, reset_, close_;
  bool loaded_ = false;
  bool imagesLoaded_ = false;
};

// The window of the window system; null before the main scene's windows exist.
CNewUIMacroSub* GetMacroSub();

}  // namespace qx::ui::hud
