// The castle guard's siege registration window (window 22): the siege
// schedule and state, the guild's registration and its marks, the give-up,
// and the lists of the guilds that declared themselves and of those that
// take part. It shows what the last siege answers said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/CastleRecords.h"
#include "ui/StubWindows.h"
#include "ui/kit/GuildListBoxes.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kGuardWindowId = 22;
inline constexpr int kGuardWindowWidth = 190;
inline constexpr int kGuardWindowHeight = 429;

enum class GuardTab { kSchedule = 0, kRegistration = 1, kGuildList = 2 };

class CNewUIGuardWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGuardWindow() = default;
  ~CNewUIGuardWindow() override;

  // Registers window 22 at (x, y), hidden, with its tabs and buttons; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // The siege state answer's values.
  void SetSiegeInfo(const network::SiegeStateInfo& info);
  const network::SiegeStateInfo& SiegeInfo() const { return info_; }
  void ClearDeclareGuildList() { declared_.Clear(); }
  void ClearSiegeGuildList() { siege_.Clear(); }
  void AddDeclareGuild(const std::string& name, int marks, uint8_t flag, uint8_t rank);
  void AddSiegeGuild(const std::string& name, uint8_t first, uint8_t second, int number);
  // Ascending by mark count.
  void SortDeclareGuildList() { declared_.SortByValue(); }
  const CUIBCDeclareGuildListBox& DeclareGuildList() const { return declared_; }
  // The names of the declared guilds the list draws (only the hero's own
  // guild or union), in its order.
  std::vector<std::string> ShownDeclaredGuilds() const;
  const CUIBCGuildListBox& SiegeGuildList() const { return siege_; }

  GuardTab CurrentTab() const { return tab_; }
  // The tab a click chose: tab 2 asks for the list of the state's guilds.
  void ChooseTab(GuardTab tab);
  // The numbered state line of tabs 0 and 1; 0 for a state with none.
  static int StateText(int state);
  // Whether the register button is locked: the hero's guild (or union) owns the castle.
  bool RegisterLocked() const;
  // The register button: the request, or the level box without the rights.
  void PressRegister();
  // The mark button: the first registration mark goes in; nothing without one.
  void PressMark();
  // The give-up button is there: registered, state 1..3 and the guild's master.
  bool GiveUpShown() const;

  CNewUIButton& RegisterButton() { return register_; }
  CNewUIButton& MarkButton() { return mark_; }
  CNewUIButton& GiveUpButton() { return giveUp_; }
  CNewUIRadioGroupButton& Tabs() { return tabs_; }

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 5.0f; }
  float GetKeyEventOrder() override { return 3.0f; }
  // Keeps the window's gap to the right edge.
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  void Hide();
  void RenderSchedule();
  void RenderRegistration();
  void RenderGuildLists();
  void RenderTableFrame(int listHeight);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIRadioGroupButton tabs_;
  GuardTab tab_ = GuardTab::kSchedule;
  CNewUIButton close_;
  CNewUIButton register_;
  CNewUIButton mark_;
  CNewUIButton giveUp_;
  CUIBCDeclareGuildListBox declared_;
  CUIBCGuildListBox siege_;
  network::SiegeStateInfo info_;
};

// The window 22 the window system made; null before.
CNewUIGuardWindow* GetGuardWindow();
// Makes the guard's window 22 of the window system.
void RegisterGuardWindow();

}  // namespace qx::ui
