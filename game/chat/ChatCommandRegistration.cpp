#include "game/chat/ChatCommandRegistration.h"

#include <cstring>
#include <string>

#include "game/chat/ChatCommands.h"
#include "game/chat/ChatCommandServices.h"
#include "game/chat/ChatEmotes.h"
#include "game/HeroControl.h"
#include "game/admin/AdminTool.h"
#include "game/icons/ClientIconExport.h"
#include "graphics/Screenshots.h"
#include "answers/JsonMessages.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/LoginRequests.h"
#include "ui/ChatNeighbours.h"
#include "ui/itemwindows/ItemExplanationWindow.h"
#include "ui/itemwindows/SetItemExplanation.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "ui/overhead/NameSelection.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "script/ScriptWindowManager.h"
#include "world/CharacterLookup.h"
#include "world/items/ChangeRingManager.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/maps/MapManager.h"

namespace qx::game {

namespace {

constexpr int kPlayerObjectKind = 1;

// The name of the player under the mouse that a right click copies into
// the whisper box: none in the Razoz Udezov worlds, and in the PK field,
// unless the server keeps no sides there, only of the hero's own side.
std::string PlayerNameUnderMouse() {
  const world::CHARACTER* c = world::GetCharacter(HeroControl().PointedCharacter);
  const world::CHARACTER* hero = world::Hero;
  if (c == nullptr || hero == nullptr || c->Object.Kind != kPlayerObjectKind) return {};
  const world::CMapManager& maps = world::GetMapManager();
  if (maps.IsChaosCastleWorld()) return {};
  if (world::IsPkFieldBattle(maps.WorldActive) && c->GensFamily != hero->GensFamily)
    return {};
  return std::string(c->Name, strnlen(c->Name, sizeof c->Name));
}

// The item icon dump draws each item of the item table in its inventory size.
client::graphics::IconDumpHooks ItemIconDumpHooks() {
  client::graphics::IconDumpHooks hooks;
  hooks.itemSize = [](int item, int& width, int& height) {
    const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(item);
    if (attribute.Name[0] == 0) return false;
    width = attribute.CellWidth;
    height = attribute.CellHeight;
    return true;
  };
  hooks.renderItem = [](int x, int y, int width, int height, int item) {
    ui::RenderItem3D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height), item, 0, 0, 0, false);
  };
  return hooks;
}

// What the commands reach that is not built yet keeps its least behaviour (docs/seams.md).
class ChatCommandServiceSet final : public IChatCommandServices {
 public:
  void ToggleCharacterNames() override { ui::overhead::ToggleCharacterNames(); }
  void ShowShopTitles() override { ui::overhead::CPersonalShopTitleMap::GetInstance()->SetDisplay(true); }
  void HideShopTitles() override { ui::overhead::CPersonalShopTitleMap::GetInstance()->SetDisplay(false); }
  bool HandleAdminToolCommand(const std::string& line) override { return game::HandleAdminToolCommand(line); }
  bool HandleExportIconsCommand(const std::string& line) override {
    return icons::ClientIconExport().HandleCommand(line);
  }
  bool OpenItemByName(const std::string& line) override {
    return ui::OpenItemExplanationByName(line) || ui::OpenSetExplanationByName(line);
  }
  // The rings of both lists, the panda and skeleton rings among them.
  bool HasTransformRing(int ring1, int ring2) override {
    return world::CChangeRingManager::IsRingPairInL2(ring1, ring2);
  }
  bool LogOutPending() override { return network::IsLogOutRequested(); }
  // The PK field of a PvP server refuses trades and personal-shop purchases.
  bool IsTradeRestrictedWorld() override { return world::IsPkFieldBattle(world::GetMapManager().WorldActive); }
  bool ReloadScriptWindows() override {
    script::CNewUIScriptWindowManager* manager = script::GetScriptWindowManager();
    if (manager == nullptr) return false;
    manager->ReloadScripts();
    return true;
  }
  // The next screenshots dump the item icons one by one.
  void EnableItemIconDump() override {
    client::graphics::SetIconDumpHooks(ItemIconDumpHooks());
    client::graphics::SetIconDumpMode(true);
  }
};

}  // namespace

void RegisterChatCommands() {
  static ChatCommandServiceSet services;
  SetChatCommandServices(&services);
  ui::ChatNeighbourHooks& hooks = ui::GetChatNeighbourHooks();
  hooks.processChatCommand = [](const std::string& text) { return ProcessChatCommand(text, false); };
  hooks.processChatEmote = [](const std::string& text) { PlayChatEmote(text); };
  hooks.playerNameUnderMouse = PlayerNameUnderMouse;
  // In a safe zone the hero gestures even on the mounts that otherwise keep it from it.
  hooks.heroEmoteFlag = [] { return world::Hero != nullptr && world::Hero->SafeZone != 0; };
  hooks.moveTargetIndex = [](const std::string& name) { return FindWarpDestination(name); };
  hooks.moveCheckValue = [] { return static_cast<int>(network::WarpKeyChainValue()); };
  // The warp request advances the move key itself.
  hooks.sendMoveCommand = [](int /*checkValue*/, int targetIndex) {
    if (targetIndex >= 0) network::SendRequestWarp(static_cast<uint16_t>(targetIndex));
  };
  // The warp list's two-thirds levels follow the server's "MoveLevelByClass".
  ui::SetMoveLevelByClassRule([] { return network::MoveLevelByClassRule() != 0; });
}

}  // namespace qx::game
