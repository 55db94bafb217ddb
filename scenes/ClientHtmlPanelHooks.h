// The client's hooks of the per-frame HTML panel pass (html/HtmlPanelPass):
// each one the per-frame step of a panel's own code, whatever its floor.
#pragma once

#include <string>

#include "html/HtmlPanelPass.h"

namespace qx::scenes {

class ClientHtmlPanelHooks final : public qxrml::IHtmlPanelHooks {
 public:
  std::string GetSkillIconSource(int slot, bool flag) override;
  void UpdateAutoStatusDocument() override;
  void UpdateHealthBarPanel(bool mainScene) override;
  void UpdateAdminToolDocument() override;
  void UpdateQuestNpcDialogPanel() override;
  void UpdateMessageBoxPanel() override;
  void UpdateEscMenuPanel() override;
  // Hides the main menu's document outside the main game scene as well.
  void UpdateSolsticeMenuPanel() override;
  void UpdateReconnectPanel() override;
  // Nothing without the skill list window.
  void UpdateSkillPanelDocument() override;
  void HideStaleQuestTracker() override;
  void ReleaseSettingsDocumentIfStale() override;
  void UpdateChatPanels() override;
  void CloseStaleItemTooltipDocument() override;
  void UpdateCommunityPanel() override;
  void UpdateDailyStreakPanel() override;
  void ResetHtmlPanelsOnReload() override;
  void HideSkillDetailIfStale() override;
  void UpdateMonsterDieNoticePanel() override;
  void UpdateSkillTooltipPanel() override;
  void UpdateServerSelectDocument(bool active) override;
  void UpdateCharSelectDocument(bool active) override;
  bool MiniMapExists() override;
  void UpdateMiniMapPanels() override;
};

ClientHtmlPanelHooks& GetClientHtmlPanelHooks();

// The source of the `skill-icon` element for a skill slot of the hero: the
// skill list window's icon cell of that slot as "gltex:NAME:U:V:W:H" (the
// flag passed to the cell lookup), or "" without the window, the hero, a
// skill in the slot (0..149) or a loaded sheet.
std::string GetSkillIconSource(int slot, bool ignoreRequirements);

}  // namespace qx::scenes
