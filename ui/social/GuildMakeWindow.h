// The guild creation window (window 21) the guild master NPC opens: an
// information page with the create button, the editor where the player
// types the guild name and paints the 8 x 8 mark with a 16-colour palette,
// and the confirmation that sends the creation request.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
class CUITextInputBox;
}  // namespace qx::ui

namespace qx::ui::social {

inline constexpr unsigned kGuildMakeWindowId = 21;
inline constexpr int kGuildMakeWindowWidth = 190;
inline constexpr int kGuildMakeWindowHeight = 429;
inline constexpr int kGuildMakeStepInfo = 0, kGuildMakeStepEditor = 1, kGuildMakeStepConfirm = 2;
inline constexpr int kGuildNameInvalidText = 391, kGuildNameShortText = 390, kGuildMarkEmptyText = 426;

// What the entry check finds: 0 passes, else the global text of its box.
int CheckGuildEntry(const std::u16string& name, const std::string& narrowName, const uint8_t* mark);
// The narrow name cut to the 8-byte field of the guild record without
// splitting a character.
std::string FitGuildName(const std::u16string& name);
// The colour index the editor paints with (kept across openings).
int& GuildMarkSelectedColour();

class CNewUIGuildMakeWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGuildMakeWindow();
  ~CNewUIGuildMakeWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.3f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override;
  // Closing goes back to the first page and leaves the creation mode.
  bool ClosingProcess() override;

  int Step() const { return step_; }
  // The steps' buttons as a click reaches them.
  void StartCreating();
  // The editor's check: the name and mark pass and the confirmation shows,
  // or the reason's box opens.
  bool CheckEntry();
  void BackToEditor();
  // Sends the guild with its mark and closes the window.
  void Confirm();
  CUITextInputBox* NameBox() { return nameBox_.get(); }
  const CNewUIButton& Button(int index) const { return buttons_[static_cast<size_t>(index)]; }

 private:
  void LoadImages();
  void PlaceButtons();
  void HandleEditor();
  void RenderEditor();
  void RenderConfirm();
  void RenderGuildMarkSwatch(int colour, float x, float y, float size);
  void Release();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int step_ = kGuildMakeStepInfo;
  std::unique_ptr<CUITextInputBox> nameBox_;
  std::array<CNewUIButton, 5> buttons_{};
  CNewUIButton close_;
  bool imagesLoaded_ = false;
};

CNewUIGuildMakeWindow* GetGuildMakeWindow();

}  // namespace qx::ui::social
