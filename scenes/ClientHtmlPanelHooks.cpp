/*
 * Connects the per-frame HTML panel pass to the code that owns the panels: a hook forwards to a
 * function of the panel's module, and the hooks object holds no data of its own. State stays with
 * the panels, the skill list and the scene id, which are read again on each call, so a window that
 * appears or goes between frames is noticed. The skill icon lookup at the end does real work: it
 * turns a hero's skill slot into a texture region string, and the hook of the same name passes its
 * arguments on to it.
 */
#include "scenes/ClientHtmlPanelHooks.h"

#include "app/SceneId.h"
#include "assets/BitmapEntry.h"
#include "game/HealthBarRefresh.h"
#include "game/NoticeDocument.h"
#include "game/admin/AdminTool.h"
#include "html/AutoStatusBadge.h"
#include "html/CharInfoDocumentForm.h"
#include "html/ChatPanelClient.h"
#include "html/CommunityDocument.h"
#include "html/DailyStreakDocument.h"
#include "html/ItemTooltipDocument.h"
#include "html/MiniMapDocuments.h"
#include "html/QuestNpcDialog.h"
#include "html/ReconnectPanelDocument.h"
#include "html/SettingsDocument.h"
#include "html/SkillDetailView.h"
#include "html/SkillTooltipDocument.h"
#include "scenes/character/CharSelectPanel.h"
#include "scenes/login/ServerSelectPanel.h"
#include "ui/CommonMessageBox.h"
#include "ui/SystemMenuMsgBox.h"
#include "ui/hud/MainMenuDocument.h"
#include "ui/hud/QuestTracker.h"
#include "ui/hud/SkillList.h"
#include "ui/map/MiniMap.h"
#include "world/CharacterLookup.h"

namespace qx::scenes {

std::string ClientHtmlPanelHooks::GetSkillIconSource(int slot, bool flag) {
  // The namespace qualifier is needed: inside the member an unqualified name finds the member
  // itself, and the call would recurse without end. The server and character selection hooks below
  // qualify theirs for the same reason.
  return scenes::GetSkillIconSource(slot, flag);
}

void ClientHtmlPanelHooks::UpdateAutoStatusDocument() { qxrml::UpdateAutoStatusDocument(); }

void ClientHtmlPanelHooks::UpdateHealthBarPanel(bool mainScene) { game::RefreshHealthBars(mainScene); }

void ClientHtmlPanelHooks::UpdateAdminToolDocument() { game::UpdateAdminToolDocument(); }

void ClientHtmlPanelHooks::UpdateQuestNpcDialogPanel() { qxrml::UpdateQuestNpcDialog(); }

void ClientHtmlPanelHooks::UpdateMessageBoxPanel() { ui::PumpMessageBoxDocument(); }

void ClientHtmlPanelHooks::UpdateEscMenuPanel() { ui::PumpEscMenuDocument(); }

void ClientHtmlPanelHooks::UpdateSolsticeMenuPanel() {
  // The scene test is made here and passed as a flag, so the menu code gets true only while the
  // current scene is the main game.
  ui::hud::HideStaleSolsticeMenu(client::CurrentSceneId == client::kSceneMainGame);
}

void ClientHtmlPanelHooks::UpdateReconnectPanel() { qxrml::UpdateReconnectPanelClosing(); }

void ClientHtmlPanelHooks::UpdateSkillPanelDocument() {
  // The list is fetched and tested on each call instead of being kept, because it can be null.
  if (ui::hud::CNewUISkillList* list = ui::hud::GetSkillList()) list->CloseSkillPanelOnReload();
}

void ClientHtmlPanelHooks::HideStaleQuestTracker() { ui::hud::HideStaleQuestTracker(); }

void ClientHtmlPanelHooks::ReleaseSettingsDocumentIfStale() { qxrml::ReleaseSettingsDocumentIfStale(); }

void ClientHtmlPanelHooks::UpdateChatPanels() { qxrml::UpdateChatPanels(); }

void ClientHtmlPanelHooks::CloseStaleItemTooltipDocument() { qxrml::CloseStaleItemTooltipDocument(); }

void ClientHtmlPanelHooks::UpdateCommunityPanel() { qxrml::UpdateCommunityPanel(); }

void ClientHtmlPanelHooks::UpdateDailyStreakPanel() { qxrml::CloseDailyStreakIfHidden(); }

void ClientHtmlPanelHooks::ResetHtmlPanelsOnReload() { qxrml::ResetHtmlPanelsOnReload(); }

void ClientHtmlPanelHooks::HideSkillDetailIfStale() { qxrml::HideSkillDetailIfStale(); }

void ClientHtmlPanelHooks::UpdateMonsterDieNoticePanel() { game::HideMonsterDieNotice(); }

void ClientHtmlPanelHooks::UpdateSkillTooltipPanel() { qxrml::HideStaleSkillTooltip(); }

void ClientHtmlPanelHooks::UpdateServerSelectDocument(bool active) { scenes::UpdateServerSelectDocument(active); }

void ClientHtmlPanelHooks::UpdateCharSelectDocument(bool active) { scenes::UpdateCharSelectDocument(active); }

bool ClientHtmlPanelHooks::MiniMapExists() { return ui::map::GetMiniMap() != nullptr; }

void ClientHtmlPanelHooks::UpdateMiniMapPanels() { qxrml::UpdateMiniMapPanels(); }

ClientHtmlPanelHooks& GetClientHtmlPanelHooks() {
  // Built on the first call and shared by later ones; the reference stays valid until the
  // program's static objects are destroyed.
  static ClientHtmlPanelHooks hooks;
  return hooks;
}

std::string GetSkillIconSource(int slot, bool ignoreRequirements) {
  ui::hud::CNewUISkillList* list = ui::hud::GetSkillList();
  // These tests come before the list is asked, so it is not queried without a hero or with a slot
  // outside 0 to 149: slot 149 goes on, slot 150 and slot -1 end here with an empty string.
  if (list == nullptr || world::Hero == nullptr || slot < 0 || slot > 149) return "";
  ui::hud::SkillIconCell cell;
  // The cell is read only after the lookup reports success; on failure its contents are not used.
  if (!list->GetSkillIconTexture(slot, ignoreRequirements, cell)) return "";
  const assets::BitmapEntry* sheet = assets::GetTextureRecord(cell.texture);
  // The cell names its sheet by texture id, and the record found for that id supplies the sheet
  // part of the string while the cell supplies the rectangle.
  return sheet != nullptr ? assets::GlTextureRegionSource(*sheet, cell.u, cell.v, cell.width, cell.height) : "";
}

}  // namespace qx::scenes
