#include "scenes/ClientSceneOverlayServices.h"

#include "app/SceneId.h"
#include "assets/BitmapEntry.h"
#include "game/HealthBarRefresh.h"
#include "game/HeroCursor.h"
#include "game/admin/AdminTarget.h"
#include "game/NoticeDrawing.h"
#include "html/RmlHost.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharSelectPanel.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerSelectPanel.h"
#include "ui/hud/SkillList.h"
#include "world/CharacterPool.h"

namespace qx::scenes {

void ClientSceneOverlayServices::RenderNotices() { game::RenderNotices(); }

bool ClientSceneOverlayServices::IsCharSelectHtmlEnabled() { return scenes::IsCharSelectHtmlEnabled(); }

void ClientSceneOverlayServices::UpdateServerSelectDocument(bool active) {
  scenes::UpdateServerSelectDocument(active);
}

void ClientSceneOverlayServices::UpdateCharSelectDocument(bool active) { scenes::UpdateCharSelectDocument(active); }

void ClientSceneOverlayServices::RenderMainHtmlContext() {
  qxrml::RenderMainContext();
  // The admin tool's bone labels lie over its panels.
  game::DrawAdminBoneLabels();
}

void ClientSceneOverlayServices::UpdateRmlPanels() {
  // The skill icons of the documents come from the skill list, once the HTML layer is on.
  static bool resolverInstalled = false;
  if (!resolverInstalled && qxrml::ReadSetting("Enable") != 0) {
    qxrml::SetSkillIconResolver(GetSkillIconSource);
    resolverInstalled = true;
  }
  UpdateCharSelectDocument(false);
  qxrml::UpdateHtmlDocuments();
  game::RefreshHealthBars(client::CurrentSceneId == client::kSceneMainGame);
}

void ClientSceneOverlayServices::RenderMouseCursor() { game::DrawCursor(); }

std::string GetSkillIconSource(int slot, bool ignoreRequirements) {
  ui::hud::CNewUISkillList* list = ui::hud::GetSkillList();
  if (list == nullptr || world::Hero == nullptr || slot < 0 || slot > 149) return "";
  ui::hud::SkillIconCell cell;
  if (!list->GetSkillIconTexture(slot, ignoreRequirements, cell)) return "";
  const assets::BitmapEntry* sheet = assets::GetTextureRecord(cell.texture);
  return sheet != nullptr ? assets::GlTextureRegionSource(*sheet, cell.u, cell.v, cell.width, cell.height) : "";
}

ClientSceneOverlayServices& GetClientSceneOverlayServices() {
  static ClientSceneOverlayServices services;
  return services;
}

void ReadLoginFlowPanelSwitches() {
  ServerSelectPanelEnabled() = qxrml::IsPanelEnabled(kServerSelectDocument);
  CharSelectPanelEnabled() = qxrml::IsPanelEnabled(kCharSelectDocument);
}

}  // namespace qx::scenes
