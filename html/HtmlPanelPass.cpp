/*
 * Holds the process's one pointer to the registered panel hooks and drives them through a full
 * pass. The pointer starts at a do-nothing object and falls back to it on null, so
 * GetHtmlPanelHooks can dereference it without a check. UpdateHtmlPanels calls the hooks one after
 * another and raises the counter last. Panels compare that counter with their own stamp to learn
 * whether a pass has ended since they were drawn.
 */
#include "html/HtmlPanelPass.h"

#include "app/SceneId.h"
#include "html/RmlCustomElements.h"
#include "html/RmlSettings.h"

namespace qxrml {

namespace {

class NullHtmlPanelHooks final : public IHtmlPanelHooks {
 public:
  std::string GetSkillIconSource(int, bool) override { return ""; }
  void UpdateAutoStatusDocument() override {}
  void UpdateHealthBarPanel(bool) override {}
  void UpdateAdminToolDocument() override {}
  void UpdateQuestNpcDialogPanel() override {}
  void UpdateMessageBoxPanel() override {}
  void UpdateEscMenuPanel() override {}
  void UpdateSolsticeMenuPanel() override {}
  void UpdateReconnectPanel() override {}
  void UpdateSkillPanelDocument() override {}
  void HideStaleQuestTracker() override {}
  void ReleaseSettingsDocumentIfStale() override {}
  void UpdateChatPanels() override {}
  void CloseStaleItemTooltipDocument() override {}
  void UpdateCommunityPanel() override {}
  void UpdateDailyStreakPanel() override {}
  void ResetHtmlPanelsOnReload() override {}
  void HideSkillDetailIfStale() override {}
  void UpdateMonsterDieNoticePanel() override {}
  void UpdateSkillTooltipPanel() override {}
  void UpdateServerSelectDocument(bool) override {}
  void UpdateCharSelectDocument(bool) override {}
  bool MiniMapExists() override { return false; }
  void UpdateMiniMapPanels() override {}
};

NullHtmlPanelHooks g_nullHooks;
IHtmlPanelHooks* g_hooks = &g_nullHooks;
uint32_t g_passCount = 0;

}  // namespace

IHtmlPanelHooks& GetHtmlPanelHooks() { return *g_hooks; }

// The hooks are not owned, so the object has to outlive its registration.
void SetHtmlPanelHooks(IHtmlPanelHooks* hooks) { g_hooks = hooks != nullptr ? hooks : &g_nullHooks; }

bool HtmlPanelHooksRegistered() { return g_hooks != &g_nullHooks; }

uint32_t GetUiReloadCount() { return g_passCount; }

void UpdateHtmlPanels() {
  // A switched-off pass calls no hook and leaves the counter where it was.
  if (!IsPanelEnabled("Enable")) return;
  // Installed by the first pass and kept for the run; it asks the hooks
  // registered when an element draws.
  if (!HasSkillIconResolver())
    SetSkillIconResolver([](int slot, bool flag) { return GetHtmlPanelHooks().GetSkillIconSource(slot, flag); });
  const int scene = qx::client::CurrentSceneId;
  // Taken once, so hooks registered during a pass serve from the next one.
  IHtmlPanelHooks& hooks = GetHtmlPanelHooks();
  hooks.UpdateAutoStatusDocument();
  hooks.UpdateHealthBarPanel(scene == qx::client::kSceneMainGame);
  hooks.UpdateAdminToolDocument();
  hooks.UpdateQuestNpcDialogPanel();
  hooks.UpdateMessageBoxPanel();
  hooks.UpdateEscMenuPanel();
  hooks.UpdateSolsticeMenuPanel();
  hooks.UpdateReconnectPanel();
  hooks.UpdateSkillPanelDocument();
  hooks.HideStaleQuestTracker();
  hooks.ReleaseSettingsDocumentIfStale();
  hooks.UpdateChatPanels();
  hooks.CloseStaleItemTooltipDocument();
  hooks.UpdateCommunityPanel();
  hooks.UpdateDailyStreakPanel();
  hooks.ResetHtmlPanelsOnReload();
  hooks.HideSkillDetailIfStale();
  hooks.UpdateMonsterDieNoticePanel();
  hooks.UpdateSkillTooltipPanel();
  hooks.UpdateServerSelectDocument(false);
  hooks.UpdateCharSelectDocument(false);
  if (hooks.MiniMapExists()) hooks.UpdateMiniMapPanels();
  // Counted after the hooks: a document stamped 7 while drawing still finds 7 in the pass that
  // follows and stays. If it is not drawn again, the next pass finds 8 and hides it.
  ++g_passCount;
}

}  // namespace qxrml
