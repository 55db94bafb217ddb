// The guild window (window 6): the hero's guild in three tabs (the guild
// page with its mark, facts and notices, the member list and the alliance
// list), with the actions the hero's guild office allows under the tab; each
// action asks through its box first. Without a guild it shows how to found
// or join one. In HUD look 6 it draws from the guild manager's sheet when
// the game folder has it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/GuildListBoxes.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::social {

inline constexpr unsigned kGuildInfoWindowId = 6;
inline constexpr int kGuildInfoWindowWidth = 380;
inline constexpr int kGuildInfoWindowHeight = 429;
inline constexpr int kGuildTabGuild = 0, kGuildTabMembers = 1, kGuildTabAlliance = 2;
inline constexpr int kGuildInfoButtons = 8;
inline constexpr uint8_t kGuildStatusMaster = 128, kGuildStatusAssistant = 64, kGuildStatusBattleMaster = 32,
                         kGuildStatusNone = 255;

// The position text of a guild status byte.
const char* GuildPositionText(uint8_t status);
// The member capacity of the hero as guild master: level / 10, for base
// class 4 level / 10 + command / 10 capped at 80.
int GuildMemberCapacity();
// The buttons shown for a tab, left to right, for the hero's status and
// whether the guild has an alliance.
std::vector<int> GuildButtonsShown(int tab, uint8_t status, bool hasAlliance);

class CNewUIGuildInfoWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIGuildInfoWindow();
  ~CNewUIGuildInfoWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.5f; }
  void Rescale(double oldWidth, double oldHeight) override;
  // Opening resets the tab and asks for the member list; closing forgets a
  // pending alliance request.
  void OpeningProcess() override;
  bool ClosingProcess() override;

  // ---- Filled by the answers
  void ClearMembers();
  void AddMember(const char* name, uint8_t number, uint8_t room, uint8_t status);
  void SetHostileGuild(const char* name);
  void ClearUnionGuilds();
  void AddUnionGuild(const uint8_t* mark, const char* name, int count);
  int UnionGuildCount() const;
  void ClearNoticeTable();
  void AddNotice(const std::string& text);
  void SetGuildTotals(uint64_t strength, uint32_t resets, uint32_t masterResets);
  void SetGuildScore(int score) { score_ = score; }
  void SetMemberCount(int count) { memberCount_ = count; }

  // ---- State the tests and the scripts read
  int Tab() const { return tab_; }
  void SetTab(int tab);
  bool AllianceAsked() const { return allianceAsked_; }
  const CNewUIButton& Button(int index) const { return buttons_[static_cast<size_t>(index)]; }
  CUINewGuildMemberListBox& Members() { return members_; }
  CUIUnionGuildListBox& Alliance() { return alliance_; }
  int NoticeLines() const { return noticeLines_; }
  // Places the buttons the tab shows and parks the others off screen.
  void LayoutButtons();
  // The texts of the guild tab's eight rows ("Cargo:" … "M. Resets:").
  std::vector<std::pair<std::string, std::string>> GuildFactRows() const;
  // The selected member row's detail line, empty without a selection.
  std::string SelectedMemberLine();

 private:
  void LoadImages();
  void HandleButtons();
  bool ButtonClicked(int index);
  void RenderFrame();
  void RenderTabs();
  void RenderListGround();
  void RenderNoGuildPage();
  void RenderGuildPage();
  void RenderMembersPage();
  void RenderAlliancePage();
  void RenderTexts();
  void Release();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int tab_ = kGuildTabGuild;
  int noticeLines_ = 0;
  std::array<CNewUIButton, kGuildInfoButtons> buttons_{};
  CNewUIButton close_;
  CUIGuildNoticeListBox notices_;
  CUINewGuildMemberListBox members_;
  CUIUnionGuildListBox alliance_;
  bool allianceAsked_ = false;
  std::string hostile_;
  bool totalsKnown_ = false;
  uint64_t strength_ = 0;
  uint32_t resets_ = 0, masterResets_ = 0;
  int score_ = 0;
  int memberCount_ = 0;
  bool imagesLoaded_ = false;
  // This frame draws from the look-6 sheet.
  bool sheet_ = false;
};

// The window made by the window system, or null.
CNewUIGuildInfoWindow* GetGuildInfoWindow();

}  // namespace qx::ui::social
