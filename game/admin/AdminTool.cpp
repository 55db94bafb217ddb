/*
 * Runs the admin tool frame by frame for an entitled hero. A click only leaves an action string;
 * UpdateAdminToolDocument picks it up in the next frame, runs it, refreshes the tool's state and
 * then opens, shows or updates the HTML document. One file-wide record is shared by the chat
 * command, the click handler, the frame driver and the closing code. The data model is pushed only
 * when a signature string differs from the last one pushed, so a value that the model shows but
 * the signature lacks waits for some other change to reach the screen.
 */
#include "game/admin/AdminTool.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/ClientClock.h"
#include "assets/ModelIdsBases.h"
#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminInspector.h"
#include "game/admin/AdminPreviewSpawner.h"
#include "game/admin/AdminReloadBar.h"
#include "game/admin/AdminTarget.h"
#include "game/admin/AdminToolWindow.h"
#include "html/AdminToolDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlPanelCalls.h"
#include "platform/ClientLogWrite.h"
#include "platform/UserCacheFiles.h"
#include "ui/BoxDocumentHost.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

constexpr int kMainGameScene = 5;
constexpr int kGameMasterBuff = 28;
constexpr uint8_t kGameMasterCodeBits = 0x08 | 0x20;
constexpr uint32_t kInputPollMs = 150;
constexpr size_t kMaxEffectRows = 300;

AdminToolState g_tool;

// The signed difference survives the tick counter's wrap: with deadline 0xFFFFFFF0 and now 0x10 it
// is 32, so the deadline counts as reached. This holds while the two lie less than 2^31 ms apart.
bool AdminTickReached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  const std::string other(b);
  if (a.size() != other.size()) return false;
  // The casts are needed because std::tolower is undefined for a negative char, which a chat line
  // with non-ASCII bytes can contain.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
      return false;
  return true;
}

bool InMainSceneWithHero() { return world::CurrentTerrainScene() == kMainGameScene && world::Hero != nullptr; }

std::string Field(const char* id) { return qxrml::PanelCalls().GetFormValue(qxrml::kAdminToolDocument, id); }

// An empty field keeps the value; a number is read as the C library reads it and clamped.
void PollInt(const char* id, int low, int high, int& value) {
  const std::string text = Field(id);
  // Text that starts with no number reads as 0 and is then clamped, so "abc" in the interval field
  // (150 to 60000) gives 150.
  if (!text.empty()) value = std::clamp(std::atoi(text.c_str()), low, high);
}
void PollFloat(const char* id, float low, float high, float& value) {
  const std::string text = Field(id);
  if (!text.empty()) value = std::clamp(static_cast<float>(std::atof(text.c_str())), low, high);
}

void AppendRow(qxrml::Data& array, const std::string& text, const std::string& act, bool sel) {
  qxrml::Data& row = array.Append();
  row["Text"] = text;
  row["Act"] = act;
  row["Sel"] = sel;
}

void FillMapFields(qxrml::Data& data, const AdminMapTexts& texts) {
  data["Map"] = texts.map;
  data["Coord"] = texts.coord;
  data["World"] = texts.world;
  data["Dir"] = texts.dir;
  data["CamCoord"] = texts.camCoord;
  data["CamWorld"] = texts.camWorld;
  data["CamSpeed"] = texts.camSpeed;
  data["CamOn"] = IsFreeCameraOn();
}

// Runs each frame but registers once per tool state; ResetAdminTool clears the flag, so the frame
// after a reset registers again.
void RegisterAdminDocuments() {
  if (g_tool.documentsRegistered) return;
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  calls.RegisterInlineDocument(qxrml::kAdminToolDocument, qxrml::AdminToolRml());
  calls.RegisterInlineDocument(qxrml::kAdminReloadDocument, qxrml::AdminReloadRml());
  g_tool.documentsRegistered = true;
}

// Switching off hides the bar at once. Switching on only sets the flag, and the end of
// UpdateAdminToolDocument brings the bar up.
void ToggleReloads() {
  g_tool.reloadsOn = !g_tool.reloadsOn;
  if (!g_tool.reloadsOn) HideAdminReloadBar();
}

bool HandleTabAction(const std::string& action) {
  // The position in this list becomes the tab number, so the order must match the kAdminTab
  // constants: "tab-fx" sits at index 3, which is kAdminTabEffects.
  static const char* const kTabs[] = {"tab-map", "tab-cam", "tab-obj", "tab-fx", "tab-insp"};
  for (int i = 0; i < 5; ++i) {
    if (action == kTabs[i]) {
      g_tool.tab = i;
      return true;
    }
  }
  return false;
}

}  // namespace

AdminToolState& GetAdminTool() { return g_tool; }

void ResetAdminTool() {
  // A fresh record also forgets that the document was bound, so the next opening goes through
  // OpenDocumentWithModel and sets the click handler again.
  g_tool = AdminToolState{};
  ResetAdminTarget();
  ResetAdminFreeCamera();
  ResetAdminReloadBar();
  ResetAdminEffectTester();
  ResetAdminPreviewSpawner();
}

bool IsAdminToolEntitled() {
  const world::CHARACTER* hero = world::Hero;
  return hero != nullptr &&
         (hero->Object.Buffs.HasBuff(kGameMasterBuff) || (hero->CtlCode & kGameMasterCodeBits) != 0);
}

bool HandleAdminToolCommand(const std::string& text) {
  // A refused "/admintool" returns false just like any other line, so the caller cannot tell the
  // two apart.
  if (!EqualsIgnoringCase(text, "/admintool") || !InMainSceneWithHero() || !IsAdminToolEntitled()) return false;
  // A failed opening keeps the frame driver idle until this flag is cleared.
  g_tool.openFailed = false;
  g_tool.open = !g_tool.open;
  if (!g_tool.open) CloseAdminTool();
  return true;
}

// Does not touch the open flag; callers clear it themselves. The settings above the documentShown
// test are put back even when the document never came up. The chosen tab and the reloads switch
// are kept for the next opening.
void CloseAdminTool() {
  HideAdminReloadBar();
  AdminFreeCamera& camera = GetAdminFreeCamera();
  camera.on = false;
  camera.heightOffset = 0.0f;
  AdminTarget& target = GetAdminTarget();
  target.pickMode = false;
  ClearAdminTarget();
  target.overlayOn = false;
  SetAdminCaptureOn(false);
  GetAdminEffectTester().meshPreview = false;
  RemoveAdminLastEntryFile();
  GetAdminReloadBar().hint = kReloadDefaultHint;
  // The document is hidden, not unbound, so the next opening only has to show it. Clearing
  // boxesLogged makes that opening log its element positions again.
  if (g_tool.documentShown) {
    qxrml::PanelCalls().ShowDocument(qxrml::kAdminToolDocument, false);
    g_tool.documentShown = false;
    g_tool.boxesLogged = false;
    ClientLogWrite("[AdminTool] closed\r\n");
  }
}

// Offers the action to one handler after another until one takes it. The target and effect
// handlers report whether they did, and the inspector gets whatever is left, so a new action name
// must not match an earlier handler.
void HandleAdminToolAction(const std::string& action) {
  if (action == "reloads") {
    ToggleReloads();
    return;
  }
  if (HandleTabAction(action)) {
    g_tool.boxesLogged = false;  // the new tab's controls lie elsewhere
    return;
  }
  if (action.rfind("cam-", 0) == 0) {
    // The position fields are not among the polled inputs; they are read here, when the action
    // runs.
    HandleFreeCameraAction(action, Field("at_x"), Field("at_y"));
    return;
  }
  if (HandleAdminTargetAction(action, g_tool.hint)) return;
  const AdminTarget& target = GetAdminTarget();
  // The object is tested for null before its type is read, as a target kind alone does not prove
  // here that there is an object.
  const bool playerBody = target.kind == 2 && target.object != nullptr && target.object->Type == assets::MODEL_PLAYER;
  if (HandleAdminEffectAction(action, target.kind != 0, playerBody, g_tool.hint)) {
    if (action.rfind("fam-", 0) == 0) g_tool.boxesLogged = false;  // the family's controls lie elsewhere
    return;
  }
  HandleAdminInspectorAction(action, g_tool.hint);
}

void PollAdminToolInputs(uint32_t now) {
  if (!AdminTickReached(now, g_tool.nextInputPoll)) return;
  g_tool.nextInputPoll = now + kInputPollMs;
  AdminEffectTester& fx = GetAdminEffectTester();
  if (g_tool.tab == kAdminTabEffects) {
    const std::string filter = Field("at_fxf");
    // The field returns the same text on every poll, so the list is rebuilt only when the text
    // differs from the stored filter.
    if (!filter.empty() && filter != fx.filter) {
      fx.filter = filter;
      RebuildAdminEffectList();
    }
    PollFloat("at_scale", 0.01f, 50.0f, fx.scale);
    PollFloat("at_r", 0.0f, 5.0f, fx.colour[0]);
    PollFloat("at_g", 0.0f, 5.0f, fx.colour[1]);
    PollFloat("at_b", 0.0f, 5.0f, fx.colour[2]);
    PollInt("at_sub", 0, 9999, fx.subType);
    PollInt("at_submax", 0, 9999, fx.subMax);
    PollInt("at_interval", 150, 60000, fx.intervalMs);
    PollInt("at_blend", -1, 99, fx.blendMesh);
    PollFloat("at_blendl", 0.0f, 10.0f, fx.blendMeshLight);
    PollFloat("at_u", -10.0f, 10.0f, fx.texU);
    PollFloat("at_v", -10.0f, 10.0f, fx.texV);
  } else if (g_tool.tab == kAdminTabInspector) {
    AdminPreviewSpawner& spawner = GetAdminPreviewSpawner();
    const std::string search = Field("at_search");
    if (!search.empty() && search != spawner.searchText) {
      spawner.searchText = search;
      RebuildAdminSearchRows();
    }
    // The old level is kept to compare with the clamped result: at level 15, typing 99 gives 15
    // again and the captures stay. A real change drops them, so the list does not mix draws of two
    // levels.
    const int level = spawner.previewLevel;
    PollInt("at_lvl", 0, 15, spawner.previewLevel);
    if (spawner.previewLevel != level) ClearAdminCaptures();
  }
}

// Builds the whole model anew. The row arrays are always created, but filled only for the tab that
// is shown, so the other tabs cost nothing and the document still finds each array.
qxrml::Data BuildAdminToolModel() {
  qxrml::Data data;
  data.MakeObject();
  FillMapFields(data, BuildAdminMapTexts());
  const AdminTarget& target = GetAdminTarget();
  const AdminEffectTester& fx = GetAdminEffectTester();
  data["ReloadsOn"] = g_tool.reloadsOn;
  data["TabMap"] = g_tool.tab == kAdminTabMap;
  data["TabCam"] = g_tool.tab == kAdminTabCamera;
  data["TabObj"] = g_tool.tab == kAdminTabObject;
  data["TabFx"] = g_tool.tab == kAdminTabEffects;
  data["TabInsp"] = g_tool.tab == kAdminTabInspector;
  data["ObjName"] = target.name;
  data["ObjInfo"] = target.info;
  data["ObjPick"] = target.pickMode;
  data["ShowBones"] = target.showBones;
  data["BoneNames"] = target.boneNames;
  data["HasTarget"] = target.kind != 0;
  data["FxHint"] = g_tool.hint;
  qxrml::Data& bones = data["BoneRows"];
  bones.MakeArray();
  if (g_tool.tab == kAdminTabObject)
    for (const AdminRow& row : BuildAdminBoneRows()) AppendRow(bones, row.text, row.act, row.sel);
  for (int i = 0; i < 5; ++i) data["Fam" + std::to_string(i)] = fx.family == i;
  data["IsMesh"] = fx.family == 4;
  data["NotMesh"] = fx.family != 4;
  data["Where0"] = !fx.spawnAtCamera;
  data["Where1"] = fx.spawnAtCamera;
  data["FxCont"] = fx.continuous;
  data["FxLoop"] = fx.effectLoop;
  data["FxVarLoop"] = fx.variableLoop;
  data["FxSub"] = std::to_string(fx.subType);
  data["SkipCount"] = static_cast<int>(fx.skipSet.size());
  data["FxName"] = AdminEffectName();
  data["FxPos"] = AdminEffectPosition();
  qxrml::Data& fxRows = data["FxRows"];
  fxRows.MakeArray();
  qxrml::Data& flagRows = data["FlagRows"];
  flagRows.MakeArray();
  if (g_tool.tab == kAdminTabEffects) {
    const AdminNamedTable table = GetAdminEffectFamily(fx.family);
    // The limit counts list positions, so a skipped entry uses up one of the 300 as well.
    for (size_t i = 0; i < fx.list.size() && i < kMaxEffectRows; ++i) {
      const int row = fx.list[i];
      // The list holds indexes into the family's table. The cast turns a negative index into a
      // huge one, so this single test skips both ends of the range.
      if (static_cast<size_t>(row) >= table.count) continue;
      // The action carries the table index, not the place in the filtered list: if row 12 is the
      // first match its action is "fx:12", and the filter does not change which effect is meant.
      AppendRow(fxRows, table.rows[row].name, "fx:" + std::to_string(row), row == fx.selected[fx.family]);
    }
    if (fx.family == 4)
      for (int i = 0; i < kAdminRenderFlagCount; ++i)
        AppendRow(flagRows, AdminRenderFlags()[i].name, "flag:" + std::to_string(i),
                  (fx.renderFlags & AdminRenderFlags()[i].bit) != 0);
  }
  const AdminPreviewSpawner& spawner = GetAdminPreviewSpawner();
  data["KindItem"] = spawner.searchKind == 0;
  data["KindNpc"] = spawner.searchKind == 1;
  data["PreviewExc"] = spawner.previewExcellent;
  qxrml::Data& searchRows = data["SearchRows"];
  searchRows.MakeArray();
  if (g_tool.tab == kAdminTabInspector)
    for (const AdminSearchRow& row : spawner.searchRows)
      AppendRow(searchRows, row.text, "sel:" + std::to_string(row.id), false);
  qxrml::Data& capRows = data["CapRows"];
  capRows.MakeArray();
  if (g_tool.tab == kAdminTabInspector)
    for (const AdminCaptureEntry& entry : AdminCaptures()) {
      // Capture rows carry no action or selection, only text such as "name  x3" for an entry
      // counted three times.
      qxrml::Data& row = capRows.Append();
      row.MakeObject();
      row["Text"] = entry.text + "  x" + std::to_string(entry.count);
    }
  data["CapCount"] = std::to_string(AdminCaptures().size());
  return data;
}

// Joins the state behind the model into one string. The bars keep neighbouring numbers apart, so 1
// and 12 do not read like 11 and 2. Long lists enter by size, filter or version instead of by
// their full text, which keeps the per-frame comparison cheap.
std::string AdminToolSignature() {
  const AdminMapTexts texts = BuildAdminMapTexts();
  const AdminTarget& target = GetAdminTarget();
  const AdminEffectTester& fx = GetAdminEffectTester();
  std::string s = texts.map + "|" + texts.coord + "|" + texts.world + "|" + texts.dir;
  s += g_tool.reloadsOn ? "|1|" : "|0|";
  // One character is enough because the tab number is a single digit, 0 to 4.
  s += static_cast<char>('0' + g_tool.tab);
  s += IsFreeCameraOn() ? "|1|" : "|0|";
  s += texts.camCoord + "|" + texts.camWorld + "|" + texts.camSpeed + "|";
  // Thirteen numbers of at most 11 characters plus a bar need 156 characters, so the record fits.
  // Added fields have to stay within 256, as snprintf cuts off the rest.
  char record[256];
  std::snprintf(record, sizeof record, "%d|%d|%d|%d|%d|%d|%d|%d|%u|%d|%d|%d|%d|", fx.family,
                fx.selected[std::clamp(fx.family, 0, 4)], fx.spawnAtCamera ? 1 : 0, fx.subType, fx.continuous ? 1 : 0,
                fx.effectLoop ? 1 : 0, fx.variableLoop ? 1 : 0, fx.selectedMesh, fx.renderFlags, target.selectedBone,
                target.pickMode ? 1 : 0, static_cast<int>(fx.list.size()), target.boneCount);
  s += record;
  s += fx.filter + "|" + std::to_string(fx.skipSet.size()) + "|";
  s += target.name + "|" + target.info + "|" + g_tool.hint;
  s += target.showBones ? "|1" : "|0";
  s += target.boneNames ? "|1" : "|0";
  s += g_tool.tab == kAdminTabObject ? '1' : '0';
  s += g_tool.tab == kAdminTabEffects ? '1' : '0';
  s += g_tool.tab == kAdminTabInspector ? '1' : '0';
  const AdminPreviewSpawner& spawner = GetAdminPreviewSpawner();
  s += "|" + std::to_string(spawner.searchKind) + "|" + std::to_string(spawner.searchRows.size()) +
       (spawner.previewExcellent ? "|1|" : "|0|");
  if (!spawner.searchRows.empty()) s += spawner.searchRows.front().text;
  s += "|" + std::to_string(spawner.previewLevel) + "|" + std::to_string(AdminCaptureVersion());
  return s;
}

void UpdateAdminToolFrame(uint32_t now) {
  AdminEffectTester& fx = GetAdminEffectTester();
  // The guard is loaded ahead of the effect loop's tick below, so the loop does not run without
  // it.
  if (!fx.guardLoaded) LoadAdminCrashGuard(client::platform::UserCacheFolder());
  // An empty list without a filter means it has yet to be built. With a filter, an empty list can
  // simply mean no match, and rebuilding it each frame would gain nothing.
  if (fx.list.empty() && fx.filter.empty()) RebuildAdminEffectList();
  PollAdminToolInputs(now);
  UpdateAdminTargetFrame();
  AdvanceAdminPreviewItem();
  TickAdminEffectLoop(now, g_tool.hint);
  AdminTarget& target = GetAdminTarget();
  // Recomputed every frame, so leaving the inspector tab or losing the target stops the capture
  // without any handler having to do it.
  const bool capture = g_tool.tab == kAdminTabInspector && target.kind != 0;
  SetAdminCaptureOn(capture);
  target.overlayOn = target.kind != 0 || target.pickMode;
}

void UpdateAdminToolDocument() {
  if (!InMainSceneWithHero()) {
    if (g_tool.open) {
      g_tool.open = false;
      // Leaving the scene also switches the reload bar off, whereas a plain close keeps that
      // choice.
      g_tool.reloadsOn = false;
      CloseAdminTool();
    }
    return;
  }
  if (!g_tool.open || g_tool.openFailed) return;
  const uint32_t now = client::GetClientTickCount();
  RegisterAdminDocuments();
  UpdateFreeCameraKeys(now);
  if (g_tool.documentBound && !g_tool.pendingAction.empty()) {
    // The action is taken out of the record before it runs, so it runs once. The explicit clear
    // matters because a moved-from string has no guaranteed content.
    const std::string action = std::move(g_tool.pendingAction);
    g_tool.pendingAction.clear();
    if (action == "close") {
      g_tool.open = false;
      CloseAdminTool();
      // Without this return the code below would find the document hidden and show it again in the
      // same frame.
      return;
    }
    HandleAdminToolAction(action);
  }
  UpdateAdminToolFrame(now);

  // Taken after the action and the inputs were handled, so their effects reach the document in
  // this frame.
  const std::string signature = AdminToolSignature();
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  if (!g_tool.documentBound) {
    // The first model goes in with the opening itself; storing the signature afterwards prevents a
    // second push of the same data further down.
    if (!calls.OpenDocumentWithModel(qxrml::kAdminToolDocument, qxrml::kAdminToolModel, BuildAdminToolModel())) {
      g_tool.openFailed = true;
      ClientLogWrite("[AdminTool] the tool's document did not open\r\n");
      return;
    }
    // The handler only keeps the action; the next frame's driver acts on it.
    calls.SetClickHandler(qxrml::kAdminToolDocument, "at-act",
                          [](const std::string&, const std::string& value, int button) {
                            // Only the main button counts, and a second click before the next
                            // frame replaces the first.
                            if (button == 0 && !value.empty()) g_tool.pendingAction = value;
                          });
    g_tool.documentBound = true;
    g_tool.documentShown = true;
    g_tool.lastSignature = signature;
    ClientLogWrite("[AdminTool] opened\r\n");
  } else if (!g_tool.documentShown) {
    calls.ShowDocument(qxrml::kAdminToolDocument, true);
    g_tool.documentShown = true;
    ClientLogWrite("[AdminTool] opened\r\n");
  }
  // Shown, the tool takes its place among the windows (Escape closes it on top).
  JoinAdminToolWindow();
  // A model changed in this frame is laid out by the context's next update.
  bool modelChanged = false;
  if (signature != g_tool.lastSignature) {
    g_tool.lastSignature = signature;
    calls.UpdateModel(qxrml::kAdminToolModel, BuildAdminToolModel());
    modelChanged = true;
  }
  // The flag falls back when the list empties, so each new filling is logged once, with the size
  // it has in its first frame.
  if (AdminCaptures().empty()) {
    g_tool.capturesLogged = false;
  } else if (!g_tool.capturesLogged) {
    g_tool.capturesLogged = true;
    ClientLogWrite("[AdminTool] inspector lists %zu draws and creations of the target\r\n", AdminCaptures().size());
  }
  // Once laid out after a show or a tab change: where the window and its
  // controls lie (in the frame of the change itself they lie as before it).
  if (!g_tool.boxesLogged && g_tool.documentShown && !modelChanged)
    g_tool.boxesLogged =
        LogAdminElementBoxes(qxrml::kAdminToolDocument, {"at_window", "at_reloads", "at_tab_obj", "at_tab_insp", "at_pick",
                                                         "at_tab_fx", "at_fam4", "at_fxcont"});
  // A failure of the bar stops the whole tool, like a failure of its own document, until the
  // command clears the flag.
  if (g_tool.reloadsOn && !UpdateAdminReloadDocument(now)) {
    g_tool.openFailed = true;
    ClientLogWrite("[AdminTool] the reload bar's document did not open\r\n");
  }
}

bool IsAdminToolMouseHeld() {
  if (!g_tool.open || !g_tool.documentShown) return false;
  return IsAdminToolHoldingMouse(g_tool.hint);
}

bool LogAdminElementBoxes(const char* document, const std::vector<std::string>& ids) {
  ui::IBoxDocumentHost& host = ui::BoxDocumentHost();
  bool any = false;
  for (const std::string& id : ids) {
    int x = 0, y = 0, w = 0, h = 0;
    // Elements without a box or with no area are skipped, so controls on a tab that is not shown
    // do not hold up the result; one laid-out element is enough for true.
    if (!host.GetElementBox(document, id, x, y, w, h) || w <= 0 || h <= 0) continue;
    ClientLogWrite("[AdminTool] %s at %d,%d size %d,%d\r\n", id.c_str(), x, y, w, h);
    any = true;
  }
  return any;
}

void RegisterAdminTool() {
  RegisterAdminInspector();
}

}  // namespace qx::game
