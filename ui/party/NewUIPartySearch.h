// The party search window (id 123): a 320 x 520 finder with two tabs,
// "Procurar Party" (the published parties, the chosen one's conditions and
// its join, with a password prompt for a party that has one) and "Criar
// Party" (the conditions of a new published party). It draws in immediate
// mode: each button acts on the press it sees while it is drawn. With HUD
// look 6 and its picture loaded it uses the new-window frame and picture
// row bars, else the classic panel and flat rows. Passwords are drawn
// masked, and while one is being typed the keys stay with the window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::party {

inline constexpr unsigned kPartySearchWindowId = 123;
inline constexpr const char* kPartySearchPicture = "Interface\\PartySearch\\partysearch_ui.tga";
inline constexpr size_t kPartySearchPasswordChars = 15;
inline constexpr int kPartySearchClasses = 7;
extern const char* const kPartySearchClassNames[kPartySearchClasses];

class CNewUIPartySearch : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIPartySearch() = default;
  ~CNewUIPartySearch() override;
  CNewUIPartySearch(const CNewUIPartySearch&) = delete;
  CNewUIPartySearch& operator=(const CNewUIPartySearch&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.4f; }
  void OpeningProcess() override {}
  bool ClosingProcess() override { return true; }

  // HUD look 6 with the picture loaded (loaded on the first such call).
  bool UsesPartySearchAtlas();
  // A flat button; true when the left button was pressed on it this frame.
  bool FlatButton(int x, int y, int width, int height, const char* label, bool highlighted);
  // "<", the value and ">"; a press on an arrow moves the value by the step within the limits.
  void RangeSpinner(int x, int y, int& value, int minimum, int maximum, int step);

  int X() const { return x_; }
  int Y() const { return y_; }
  bool CreateTab() const { return createTab_; }
  int Selected() const { return selected_; }
  int FirstRow() const { return firstRow_; }
  bool PromptOpen() const { return promptOpen_; }
  const std::string& CreatePassword() const { return createPassword_; }
  const std::string& PromptPassword() const { return promptPassword_; }
  int MinLevel() const { return minLevel_; }
  int GuildOnly() const { return guildOnly_; }
  int GuildOrAlliance() const { return guildOrAlliance_; }
  int ClassMask() const { return classMask_; }

 private:
  void Hide();
  void RenderFrame(bool atlas);
  void RenderCreateTab();
  void RenderSearchTab(bool atlas);
  void RenderPrompt();
  void RenderToggleRow(int a, int row, const char* label, bool on, bool enabled, bool classRow, bool& pressed);
  int VisibleRows(bool atlas) const { return atlas ? 11 : 16; }
  // The typed keys of this frame into the text; false when none was typed.
  static bool TypeInto(std::string& text);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0, width_ = 320, height_ = 520;
  int selected_ = -1, firstRow_ = 0;
  bool createTab_ = false;
  int minLevel_ = 0, maxLevel_ = 400, minReset_ = 0, maxReset_ = 10, minMasterReset_ = 0, maxMasterReset_ = 5;
  int guildOnly_ = 0, guildOrAlliance_ = 0, classOnly_ = 0, classMask_ = 0;
  std::string createPassword_;
  bool promptOpen_ = false;
  int joinPartyId_ = -1;
  std::string promptPassword_;
  bool atlasTried_ = false;
};

CNewUIPartySearch* GetPartySearchWindow();
// Lets the window system make window 123 at (120, 70) with the main-scene windows.
void RegisterPartySearchWindow();

}  // namespace qx::ui::party
