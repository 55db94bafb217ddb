#include "game/chat/ChatCommandRegistration.h"

#include "game/chat/ChatCommandServices.h"
#include "game/chat/ChatCommands.h"
#include "game/chat/ChatEmotes.h"
#include "game/icons/ClientIconExport.h"
#include "net/answers/JsonMessages.h"
#include "net/requests/FeatureRequests.h"
#include "ui/ChatNeighbours.h"
#include "ui/itemwindows/ItemExplanationWindow.h"
#include "ui/itemwindows/SetItemExplanation.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "ui/overhead/NameSelection.h"
#include "world/CharacterPool.h"

namespace qx::game {

namespace {

// What the commands reach that is not built yet keeps its least behaviour (docs/seams.md).
class ChatCommandServiceSet final : public IChatCommandServices {
 public:
  void ToggleCharacterNames() override { ui::overhead::ToggleCharacterNames(); }
  bool HandleIconExportCommand(const std::string& line) override {
    return icons::ClientIconExport().HandleCommand(line);
  }
  bool OpenItemByName(const std::string& line) override {
    return ui::OpenItemExplanationByName(line) || ui::OpenSetExplanationByName(line);
  }
};

}  // namespace

void RegisterChatCommands() {
  static ChatCommandServiceSet services;
  SetChatCommandServices(&services);
  ui::ChatNeighbourHooks& hooks = ui::GetChatNeighbourHooks();
  hooks.processChatCommand = [](const std::string& text) { return ProcessChatCommand(text, false); };
  hooks.processChatEmote = [](const std::string& text) { PlayChatEmote(text); };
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
