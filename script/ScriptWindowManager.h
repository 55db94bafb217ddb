// The one in-game window (id 95) that carries every Lua-scripted window: it
// owns the scripts' Lua state, the script windows in drawing order, the data
// store scripts and game code share, the package modules, the named actions,
// the script hot keys and the texture cache. Each frame it routes the mouse
// to the topmost script window that wants it, routes Escape and the hot
// keys, runs the data pages, closes the windows that close when the hero
// moves, advances the fades, deletes the windows destroyed during the frame
// and draws the windows in order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/MetaTable.h"
#include "script/LuaState.h"
#include "script/RecordLayout.h"
#include "script/ScriptTextures.h"
#include "script/ScriptWindow.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::script {

class SFLuaWindow;

inline constexpr unsigned kScriptWindowManagerId = 95;
// The folders window scripts are read from, in search order.
inline constexpr const char* kScriptFolders[] = {".\\Data\\Lua\\Windows\\",
                                                 ".\\FILES\\Client\\Data\\Lua\\Windows\\"};
// The sound of a script window toggled by its hot key.
inline constexpr int kScriptHotKeySound = 25;

class CNewUIScriptWindowManager : public ui::CNewUIObj {
 public:
  // Fills a fresh module table (at the given stack index).
  using ModuleFiller = std::function<void(lua_State* L, int table)>;
  // Takes the payload at the given stack index (nil when none was given).
  using Action = std::function<void(lua_State* L, int payload)>;
  // Runs the window scripts of the two script folders.
  using ScriptLoader = std::function<void(CNewUIScriptWindowManager& manager)>;

  CNewUIScriptWindowManager();
  ~CNewUIScriptWindowManager() override;
  CNewUIScriptWindowManager(const CNewUIScriptWindowManager&) = delete;
  CNewUIScriptWindowManager& operator=(const CNewUIScriptWindowManager&) = delete;

  // Registers the manager under id 95, prepares the Lua state, loads the
  // window scripts and hides the manager; false with no window manager.
  bool Create(ui::CNewUIObjManager* windowManager);
  // Every window deleted, the registries emptied, the store dropped and the
  // manager unregistered.
  void Release();
  // Every window replaced by loading the scripts again; the Lua state, its
  // globals, modules, actions, the data store and the textures stay. Windows
  // go through the pending deletes, so one whose callback asked for the
  // reload lives until the end of the frame update.
  void ReloadScripts();
  // A reload asked for by a script (windows.reload_all): it runs at the end
  // of the next frame update, so no window is deleted under its own
  // callback; one asked for while the scripts load is refused.
  void RequestReloadScripts();
  bool ReloadRequested() const { return reloadRequested_; }

  // ---- Windows ----
  // Appended at the end of the drawing order (on top).
  IScriptWindow* AddWindow(std::unique_ptr<IScriptWindow> window);
  IScriptWindow* FindScriptWindow(const std::string& id) const;
  // The window of the id only while it is the one given that serial.
  IScriptWindow* FindScriptWindow(const std::string& id, uint64_t serial) const;
  void RaiseWindow(IScriptWindow* window);
  // Empties the window's slot, drops its hot keys, close-on-move entry and
  // the objects its script made; the window itself is deleted at the end of
  // the frame update.
  void DestroyWindow(const std::string& id);
  // The windows in drawing order (empty slots are null).
  const std::vector<std::unique_ptr<IScriptWindow>>& Windows() const { return windows_; }
  // The top edge and bottom edge of the topmost shown window that overlaps
  // the rectangle (interface units); false when none does.
  bool ShownWindowOver(float x, float y, float w, float h, float& top, float& bottom) const;
  size_t PendingDeleteCount() const { return pendingDeletes_.size(); }
  // Toggles the script window of the name, hiding the classic window of the
  // id first when it is shown; false when no script window has the name.
  // The hot keys and the character window open the master panel with it
  // (OpenScriptPanel) once the feature byte allows it.
  bool ToggleWindowNamed(const std::string& name, unsigned classicWindowId);
  // Starts moving the script window of the id under the mouse and raises
  // it; false for an empty id, no such window, or one that refuses.
  bool BeginWindowMove(const std::string& id);
  bool WindowMoving() const { return windowMoving_; }
  const std::string& MovingWindowId() const { return movingWindowId_; }
  // Opens the named script window and brings it to the front; false when none has the name.
  bool OpenWindowNamed(const std::string& name);
  // The window id closes when the hero moves (or no longer does).
  void SetCloseOnMove(const std::string& id, bool close);

  // ---- HTML script windows ----
  // What a page is told of its window ("rude:config"); one record per window
  // id, kept across re-creations until the scripts reload.
  struct HtmlWindowConfig {
    std::string windowId;
    std::string document;
    std::string data;       // JSON; "null" when the descriptor has none
    std::string events;     // JSON; empty when none
    std::string dragZones;  // JSON; empty when none
    // The actions the window's pages may run: the names its events name.
    std::vector<std::string> pageActions;
  };
  // A closed HTML window of the document listed on top (one of the same id
  // is replaced); null for an empty document. The descriptor is the table at
  // the index (anything else reads as an empty one).
  SFLuaWindow* CreateHtmlWindow(const std::string& document, int descriptor);
  // The first non-empty string of "url", "path", "document", "documentName".
  std::string ReadHtmlDocumentPath(int descriptor);
  // Opens the document in the host and tells the page ("rude:open", then
  // "rude:config" when configured); false, with nothing changed, when the
  // host refuses it.
  bool OpenHtmlUi(const std::string& windowId, const std::string& document);
  // Tells the page ("rude:close") and loads the empty page; always true.
  bool CloseHtmlUi();
  bool IsCurrentHtmlWindow(const std::string& windowId) const;
  bool HtmlUiOpen() const { return htmlUiOpen_; }
  const std::string& HtmlUiWindowId() const { return htmlUiWindowId_; }
  const std::string& HtmlUiDocument() const { return htmlUiDocument_; }
  void EndHtmlDrag();
  bool HtmlDragActive() const { return htmlDragActive_; }
  // Finds the script window of an identity (an id, a script name, "#name")
  // or loads its script by name, then opens and raises it. Only names the
  // script name rule accepts are loaded.
  bool ShowWindowByIdentity(const std::string& identity);
  // Whether a window made by a script already loaded answers to the
  // identity; no script is loaded for it.
  bool HasWindowByIdentity(const std::string& identity) const;
  bool SetHtmlWindowConfig(const std::string& windowId, const std::string& document, int descriptor);
  // The value at the index (its "events" field when that is set) becomes
  // the window's event map; the page that window owns hears it at once.
  bool SetHtmlWindowEvents(const std::string& windowId, int value);
  const HtmlWindowConfig* FindHtmlConfig(const std::string& windowId) const;
  std::string BuildHtmlConfigJson(const HtmlWindowConfig& config) const;
  std::string BuildHtmlMessageJson(const std::string& targetWindowId, int value);
  // "rude:message" to the page, only when the target owns it.
  bool SendHtmlMessage(const std::string& windowId, int value);
  // Opens the document as the active page under the id the options table
  // (at the index; 0: none) names in "id", else the document's name; the
  // options are kept as that id's window record.
  bool OpenHtmlDocument(const std::string& document, int options);
  // A page's request: the move requests, else an action the page's window
  // named in its events, run with the decoded payload.
  bool HandleHtmlRequest(const std::string& name, const std::string& text);
  bool HandleHtmlMoveRequest(const std::string& name, const std::string& text);

  // ---- Keys ----
  // A window's hot key (virtual key 1..255 and the modifiers it needs); an
  // earlier one of the same window is replaced.
  void AddHotKey(const std::string& id, int virtualKey, bool ctrl, bool alt, bool shift);
  size_t HotKeyCount() const { return hotkeys_.size(); }
  // The hot-key step alone; true when a hot key toggled a window.
  bool CheckHotkeys();
  // A typed character for the focused script text field; true when taken.
  bool ForwardChar(uintptr_t character);

  // ---- Data store ----
  // The value under the key; an empty reference for nil, an empty key or no store.
  LuaRef GetData(const std::string& key);
  std::string GetDataString(const std::string& key, const std::string& fallback);
  // Stores the value at the stack index (nil removes the key).
  void SetData(const std::string& key, int valueIndex);
  void SetDataString(const std::string& key, const std::string& text);
  void SetDataInteger(const std::string& key, int64_t value);

  // ---- Actions and modules ----
  void RegisterAction(const std::string& name, Action action);
  // Runs the action with the value at the stack index as payload (0: nil);
  // false when no action has the name.
  bool RunAction(const std::string& name, int payloadIndex = 0);
  void RegisterModule(const std::string& name, ModuleFiller filler);
  // Fills a fresh table of the module and stores it as the global named by
  // the text after the name's last dot; false when no module has the name.
  bool ImportModule(const std::string& name);

  // ---- Window scripts ----
  // The .lua files of the script folders, one per lower-cased name (the
  // first folder wins), skin scripts first, each group in byte order.
  std::vector<std::string> FindWindowScripts() const;
  // Reads and runs one script; a returned descriptor of kind "window" is
  // compiled. True when the file was read and ran without a Lua error.
  bool LoadWindowScript(const std::string& path);
  // The script of that name in the first folder, else in the second. A
  // name from outside: one with a path separator, "..", or a character
  // other than letters, digits and "_#.-" loads nothing.
  bool LoadWindowScriptByName(const std::string& name);
  static bool IsScriptNameAllowed(const std::string& name);
  // The value at the index: a descriptor of kind "window" becomes a window.
  bool CompileRootDescriptor(int index, const std::string& scriptName);
  SFLuaWindow* CompileWindowDescriptor(int index, const std::string& scriptName);
  // The reduced form scripts create windows with at run time (windows.create):
  // geometry, title, flags, layers, callbacks, fade, hot key and start-open.
  SFLuaWindow* CreateWindowFromTable(int index);
  // A new window under the id (one there already is retired); none for an empty id.
  SFLuaWindow* CreateScriptWindow(const std::string& id, int x, int y, int w, int h, const std::string& title,
                                  bool closable, bool movable);
  // Passes the table at the index through the prelude's RUDE.ui.apply_default_skin;
  // a table it returns replaces the value at the index. True when replaced.
  bool ResolveDefaultSkin(const std::string& kind, int tableIndex);
  void RegisterWindowHotkey(const std::string& id, int key, bool ctrl, bool alt, bool shift);

  // Stores a float, a boolean.
  void SetDataNumber(const std::string& key, double value);
  void SetDataBool(const std::string& key, bool value);
  // The store writes since the manager was made (every setter above counts).
  uint64_t StoreWriteCount() const { return storeWrites_; }

  // ---- Data pages ----
  // Each copies one game system into the store under its prefix; all but
  // the player page write only when their provider's version moved (always
  // the first time after the store exists). With no store they do nothing.
  // Rewrites the "jewelbank." keys.
  void UpdateJewelBankPage();
  // The hero's vitals under "player.", rewritten on every call.
  void UpdatePlayerPage();
  // The ranking table, its tabs (every call) and the ranked character's preview.
  void UpdateRankingsPage();
  // The three event tabs with their countdowns; the tab keys every call.
  void UpdateEventsPage();
  // The hero's guild, its members, unions and notices.
  void UpdateGuildPage();
  // The running invasions with their countdowns and monsters.
  void UpdateInvasionPage();
  // The season pass's level, counters and missions.
  void UpdateSeasonPassPage();
  // The NPC conversation's actions and selection; run by its readers only.
  void UpdateNpcTalkPage();
  // The hero's soul point trees, through the registered soul point source.
  void UpdateSoulPage();
  // The reset and master-reset requirements beside the hero's values.
  void UpdateResetsPage();
  // The hero's current quests and the selected one, on the quest manager's
  // version and the script's selection.
  void UpdateQuestsPage();

  // ---- Script objects ----
  // A control description scripts prepare and address by handle.
  struct ScriptObjectRecord {
    std::string id;
    std::string type;  // lower case
    LuaRef data;       // a table; its "id" and "type" agree with the record
  };
  // A new record of the type (lower-cased) with a shallow copy of the table
  // at sourceIndex (0: none), passed through the prelude's default skin;
  // the id is the given one, else data.id when it is a string, else
  // type_handle. Handles count up from 1 and are never reused.
  int32_t CreateObject(const std::string& type, const std::string& id, int sourceIndex);
  // False when no record has the handle.
  bool DestroyObject(int32_t handle);
  // Copies the table at sourceIndex (anything else counts as an empty
  // table) into the record's data, into a fresh table unless merging; a
  // string data.id then becomes the record's id. False without a record.
  bool SetObjectData(int32_t handle, int sourceIndex, bool merge);
  const ScriptObjectRecord* FindObject(int32_t handle) const;
  // The handle the next record receives.
  int32_t NextObjectHandle() const { return nextObjectHandle_; }

  // ---- Table definitions ----
  // What a meta table control built from a definition reads: its geometry
  // and style when it is made, its columns, rows and row callback through
  // the handle every time.
  struct TableDefinition {
    int32_t handle = 0;
    std::string id;
    int32_t width = 120, height = 90, headerHeight = 18, rowHeight = 16;
    bool showHeader = true;
    std::string source, binder;
    std::vector<framework::SFMetaTable::MetaColumn> headers;
    bool showBackground = true, showBorder = true, showHeaderBackground = true;
    uint32_t backgroundColor = 0xB8050505u, borderColor = 0xFF000000u, headerColor = 0xEB21212Eu;
    uint32_t selectedRowColor = 0xBF4D2E14u, hoverRowColor = 0x992E2E38u;
    uint32_t headerTextColor = 0xFFFFDCB4u, rowTextColor = 0xFFFFFFFFu;
    std::function<void(int)> onRowSelected;
  };
  // A new definition; its id is the given one, else "meta_table_<handle>".
  // Handles count up from 1 and are never reused.
  int32_t RegisterMetaTable(const std::string& id);
  bool DestroyTableDefinition(int32_t handle);
  TableDefinition* FindTableDefinition(int32_t handle);
  // A meta table control of the definition in the window at (x, y); false
  // when the handle names no definition.
  bool AttachMetaTable(SFLuaWindow& window, int32_t handle, int x, int y);

  // ---- Controls from descriptors ----
  // Builds the framework control of the object's kind into the window at
  // (x, y) under the named parent (the descriptor's "parent" when empty; the
  // window itself when both are). False, with nothing created, for an
  // unknown handle or kind, an image without a texture, or a parent the
  // window does not know or that holds no children.
  bool AttachControl(SFLuaWindow& window, int32_t handle, int x, int y, const std::string& parent);
  // One child table (at the stack index) and its descendants; true when its
  // control was built.
  bool CompileUIControl(SFLuaWindow& window, int child, const std::string& parent, const std::string& scriptName);
  // The children of the descriptor at the index: its "children" list, then
  // its array part; true when any was built.
  bool CompileChildren(SFLuaWindow& window, int descriptor, const std::string& parent,
                       const std::string& scriptName);

  // One character preview per entry of the value's "render_slots", else its
  // "slots", else the value itself (a table of slot tables). True for nil
  // and when a slot was added; false for a value that is not a table, or
  // when no slot was added and an entry's type was not a preview type.
  bool ApplyRenderSlots(SFLuaWindow& window, int index);

  // A row source of meta tables: rows 0..count-1 (a null row is skipped),
  // formatted by the record layout named by the schema.
  struct RowSource {
    std::string schema;
    std::function<int()> count;
    std::function<const void*(int index)> row;
  };
  struct MetaTableQuery {
    std::string source;  // a registered row source, else a store key
    std::string schema;  // empty: the source's own
    std::vector<framework::SFMetaTable::MetaColumn> columns;
  };
  void RegisterRowSource(const std::string& name, RowSource source);
  void RegisterRecordLayout(const std::string& name, RecordLayout layout);
  // Each cell from its column's template (else field): "$idx" the row
  // number from 1, "$field" the field, anything else a text template.
  std::vector<framework::SFTable::Row> BuildMetaTableRows(const MetaTableQuery& query);

  int32_t ResolveScriptTexture(const std::string& path) { return textures_.Resolve(path); }
  // The texture loader (tests give a fake one).
  void SetTextureLoader(ScriptTextureCache::Loader loader) { textures_ = ScriptTextureCache(std::move(loader)); }
  // Replaces the script loading step (tests and the window script loader).
  void SetScriptLoader(ScriptLoader loader) { scriptLoader_ = std::move(loader); }

  lua_State* Lua() const { return lua_.L(); }
  // Narrower limits for the scripts' memory and instructions (fuzzing).
  void SetScriptLimits(size_t memoryLimit, int64_t instructionLimit) { lua_.SetLimits(memoryLimit, instructionLimit); }

  // ---- Window slots ----
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  // Over every window while a script window opened or was pressed last;
  // under the windows that opened or were pressed after it.
  float GetLayerDepth() override;
  float GetKeyEventOrder() override { return 11.0f; }

 private:
  struct HotKey {
    std::string windowId;
    int virtualKey = 0;
    bool ctrl = false, alt = false, shift = false;
  };

  void Bootstrap();
  void RegisterLuaTypes();
  void RegisterModules();
  void RegisterBuiltinActions();
  void RegisterActionsModule();
  void RegisterSeasonPassModule();
  void RegisterObjectsModule();
  void RegisterJewelBankModule();
  void RegisterRankingsModule();
  void RegisterGuildModule();
  // "package.systems.events" and "package.systems.invasion".
  void RegisterEventsModules();
  void RegisterPostProcessModule();
  // "package.client.player" and "package.client.party".
  void RegisterPlayerModules();
  void RegisterItemsModule();
  void RegisterNpcTalkModule();
  void RegisterSoulPointsModule();
  void RegisterMasterModule();
  // "package.client.attributes": the numbered texts.
  void RegisterAttributesModule();
  void RegisterResetsModule();
  void RegisterQuestsModule();
  void RegisterWindowsModule();
  void RegisterTablesModule();
  void RegisterHtmlUiModule();
  // ui.render (and RUDE.render): image, nine and nine_scale, after the prelude.
  void RegisterRenderTable();
  void RegisterRowSources();
  void LoadAllScripts();
  void ApplyWindowColours(SFLuaWindow& window, int table, int headerHeightDefault);
  void ApplyWindowTextures(SFLuaWindow& window, int table);
  void ApplyWindowLayers(SFLuaWindow& window, int descriptor);
  struct ChildWalk;
  bool CompileChildrenOf(SFLuaWindow& window, int descriptor, const std::string& parent, ChildWalk& walk);
  bool CompileChild(SFLuaWindow& window, int child, const std::string& parent, ChildWalk& walk);
  void CloseOnMoveStep();
  void ForgetWindows();
  bool HotKeyStep();
  void SendChatCommandPayload(lua_State* L, int payload);
  // The HTML drag of the mouse routing; true when it took the mouse.
  bool HtmlDragMouseStep();
  void SendHtmlEvent(const char* name, const std::string& json);

  ui::CNewUIObjManager* windowManager_ = nullptr;
  ScriptLuaState lua_;
  LuaRef dataStore_;
  std::vector<std::unique_ptr<IScriptWindow>> windows_;
  std::vector<std::unique_ptr<IScriptWindow>> pendingDeletes_;
  std::unordered_map<std::string, ModuleFiller> modules_;
  std::unordered_map<std::string, Action> actions_;
  // The manager's textureCache: script paths to texture indices.
  ScriptTextureCache textures_;
  std::unordered_map<std::string, bool> closeOnMoveWindows_;
  int32_t heroCellX_ = 0, heroCellY_ = 0;
  bool heroCellKnown_ = false;
  bool htmlUiOpen_ = false;
  std::string htmlUiDocument_;
  std::string htmlUiWindowId_;
  std::unordered_map<std::string, HtmlWindowConfig> htmlConfigs_;
  bool htmlDragActive_ = false;
  std::string htmlDragWindowId_;
  // A script's own title under the key, else the default, written back.
  void KeepScriptTitle(const std::string& key, const std::string& fallback);

  int64_t npcTalkVersion_ = -1;
  int64_t jewelBankVersion_ = -1;
  int64_t eventsVersion_ = -1;
  int64_t eventsTab_ = -1;
  int64_t invasionVersion_ = -1;
  int64_t guildVersion_ = -1;
  // The member count and limit last published (it follows the hero's level too).
  std::string guildLimitText_;
  int64_t rankingsVersion_ = -1;
  int64_t rankingsPreviewVersion_ = -1;
  int64_t seasonPassVersion_ = -1;
  int64_t soulVersion_ = -1;
  int64_t resetsVersion_ = -1;
  int64_t questsVersion_ = -1;
  // The "quests.selected_id" the quests page last published.
  int64_t questsSelection_ = -1;
  uint64_t storeWrites_ = 0;
  // The place in the window order the last raised script window took (0: none yet).
  uint32_t frontStamp_ = 0;
  std::vector<HotKey> hotkeys_;
  ScriptLoader scriptLoader_;
  std::unordered_map<int32_t, ScriptObjectRecord> objects_;
  int32_t nextObjectHandle_ = 1;
  // The objects a window's script made while it loaded go with that window.
  std::unordered_map<int32_t, std::string> objectOwners_;
  std::vector<int32_t>* loadingObjects_ = nullptr;
  bool windowMoving_ = false;
  std::unordered_map<std::string, RowSource> rowSources_;
  std::unordered_map<std::string, RecordLayout> recordLayouts_;
  std::string movingWindowId_;
  uint64_t nextWindowSerial_ = 1;
  bool reloadRequested_ = false;
  bool loadingScripts_ = false;
  std::unordered_map<int32_t, TableDefinition> tableDefinitions_;
  int32_t nextTableHandle_ = 1;
};

// The manager while the main game's windows exist; null otherwise.
CNewUIScriptWindowManager* GetScriptWindowManager();
// The boot's registration: window 95 is made by this subsystem.
void RegisterScriptWindowManager();

}  // namespace qx::script
