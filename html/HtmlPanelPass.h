// The per-frame HTML panel pass. Once per rendered frame of the login,
// character and main scenes, after the classic windows drew, every HTML
// panel of the game gets its hook, in one fixed order, and then the pass is
// counted. A panel that a classic window draws stamps its document with the
// count; its hook hides the document once a pass ends without its window
// having drawn it, whatever closed the window.
#pragma once

#include <cstdint>
#include <string>

namespace qxrml {

// The panels' hooks, in the order the pass calls them. Most of them belong
// to floors above this one (the game's tools, the scenes' documents); the
// scenes register the client's hooks, tests a recorder. The null hooks do
// nothing.
class IHtmlPanelHooks {
 public:
  virtual ~IHtmlPanelHooks() = default;
  // The picture source of the skill-icon element for the hero's skill slot
  // (the flag passed on to the skill list); "" shows no picture.
  virtual std::string GetSkillIconSource(int slot, bool flag) = 0;
  // "AutoStatus": the helper's hunting or route badge.
  virtual void UpdateAutoStatusDocument() = 0;
  // "HealthBar": the bars of the main game scene; told whether it is that scene.
  virtual void UpdateHealthBarPanel(bool mainScene) = 0;
  // "AdminTool" and "AdminReload": one frame of the game masters' tool.
  virtual void UpdateAdminToolDocument() = 0;
  // "QuestNpcDialog".
  virtual void UpdateQuestNpcDialogPanel() = 0;
  // "MessageBox": the message boxes' document.
  virtual void UpdateMessageBoxPanel() = 0;
  // "EscMenu": the system menu's document.
  virtual void UpdateEscMenuPanel() = 0;
  // "SolsticeMenu": the main menu's document.
  virtual void UpdateSolsticeMenuPanel() = 0;
  // "Reconnect": the reconnect window's document, faded out once the window
  // stops drawing it.
  virtual void UpdateReconnectPanel() = 0;
  // "SkillPanel": the skill list's document.
  virtual void UpdateSkillPanelDocument() = 0;
  // "QuestTracker": the HUD's quest tracker document, hidden when no frame
  // drew it since the last pass.
  virtual void HideStaleQuestTracker() = 0;
  // "Settings": the options window's document.
  virtual void ReleaseSettingsDocumentIfStale() = 0;
  // "Chat", "Overview" and "KillLog".
  virtual void UpdateChatPanels() = 0;
  // "ItemTooltip".
  virtual void CloseStaleItemTooltipDocument() = 0;
  // "Community".
  virtual void UpdateCommunityPanel() = 0;
  // "DailyStreak".
  virtual void UpdateDailyStreakPanel() = 0;
  // "CharInfo" and "AdvancedStats".
  virtual void ResetHtmlPanelsOnReload() = 0;
  // "SkillDetail".
  virtual void HideSkillDetailIfStale() = 0;
  // "MonsterDieNotice": the notice board's document, hidden once the board
  // stops drawing it.
  virtual void UpdateMonsterDieNoticePanel() = 0;
  // "SkillTooltip".
  virtual void UpdateSkillTooltipPanel() = 0;
  // "ServerSelect" and "CharSelect", told whether their scene is active
  // (the pass always tells false: a panel still bound from its scene hides).
  virtual void UpdateServerSelectDocument(bool active) = 0;
  virtual void UpdateCharSelectDocument(bool active) = 0;
  // The mini map window exists.
  virtual bool MiniMapExists() = 0;
  // "MiniMapHud" and "MiniMapTooltip".
  virtual void UpdateMiniMapPanels() = 0;
};

IHtmlPanelHooks& GetHtmlPanelHooks();
// Registers the hooks (null puts the null hooks back).
void SetHtmlPanelHooks(IHtmlPanelHooks* hooks);
// True while hooks other than the null ones are registered.
bool HtmlPanelHooksRegistered();

// HTML panel passes completed so far; it only grows.
uint32_t GetUiReloadCount();
// The pass; nothing while [RMLUI] Enable is off. The first pass installs the
// hooks' skill-icon source as the host's (unless one is set already), for
// the rest of the run.
void UpdateHtmlPanels();

}  // namespace qxrml
