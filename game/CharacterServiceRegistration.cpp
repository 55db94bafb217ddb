#include "game/CharacterServiceRegistration.h"

#include "app/InputState.h"
#include "game/AnnouncedItemsPanel.h"
#include "game/AttackPermission.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminTool.h"
#include "assets/BoneAnimation.h"
#include "game/HeroCharacterEffectServices.h"
#include "game/chat/ChatCommands.h"
#include "game/emblem/GuildEmblemCache.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/HeroSummonCast.h"
#include "game/HeroWalkService.h"
#include "game/ModelEffectTable.h"
#include "game/Npc247Configs.h"
#include "graphics/postprocess/MaterialBinding.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/OutlinePass.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/MoveCombatRequests.h"
#include "ui/ClientOptionTables.h"
#include "ui/NewUISystem.h"
#include "ui/map/MiniMap.h"
#include "ui/overhead/DroppedItemNames.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/UIControl.h"
#include "ui/overhead/CommandWindow.h"
#include "ui/overhead/HeadChat.h"
#include "ui/social/PartyListWindow.h"
#include "ui/social/PartyManager.h"
#include "world/session/ClassicQuests.h"
#include "ui/social/PartyNeighbours.h"
#include "ui/social/TextInputWindow.h"
#include "net/SocialState.h"
#include "world/DroppedItems.h"
#include "world/character/CharacterTypeEffectServices.h"
#include "world/character/FleeWalk.h"
#include "world/character/WorldCharacterServices.h"
#include "world/items/ClawModels.h"
#include "world/items/CustomItemGlow.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/MonkSystem.h"
#include "world/maps/CinematicDirection.h"
#include "world/maps/event/RuzoruMap.h"
#include "world/object/EarringDraw.h"
#include "world/object/ItemSparkles.h"
#include "world/object/PartDrawServices.h"
#include "world/object/WingFxDraw.h"

namespace qx::game {

namespace {

// The hero control over the windows: the cursor item and the repair mode
// are the inventory's, the cursor's command mode the command window's while
// it is open.
class WindowHeroControlServices final : public IHeroControlServices {
 public:
  bool HoldsItemOnCursor() override { return ui::GetPickedItem() != nullptr; }
  bool RepairMode() override {
    const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
    return inventory != nullptr && inventory->IsRepairMode();
  }
  int CommandWindowMode() override {
    const ui::overhead::CNewUICommandWindow* window = ui::overhead::GetCommandWindow();
    return window != nullptr && window->IsVisible() ? window->GetCursorMode() : -1;
  }
  bool IsHeroLocked() override { return world::GetDirection().IsHeroLocked(); }
  // A classic list box or old window took a click a moment ago.
  bool ControlHoldsInput() override { return ui::ClassicInputHeld(); }
  // The add-friend window takes the name of a character the hero right-clicks.
  bool FriendWindowWaitsForName() override { return ui::social::AddFriendInputWaitsForName(); }
  void GiveFriendWindowName(const std::string& name) override { ui::social::GiveAddFriendInputName(name); }
  // The flee walk the server ordered has the hero.
  bool IsUnstickActive() override { return world::IsFleeWalkActive(); }
  // The main frame, or the announced-items panel drawn with it.
  bool IsMouseOverMainFrame() override {
    ui::hud::CNewUIMainFrameWindow* frame = ui::hud::GetMainFrame();
    return (frame != nullptr && frame->IsMouseOverFrame()) ||
           IsPointerOverAnnouncedItemsPanel(GetItemLinkBoard(), client::PointerX, client::PointerY);
  }
  // The classic quests' states arrived (they name the hero's class).
  bool QuestStateKnown() override { return !world::CSQuest::Instance().IsClassUnset(); }
  // The talk with an NPC ends with the same head-only request the event NPCs' windows close with.
  void SendRequestInteractionEnd() override { network::SendRequestGoldBowmanClose(); }
  void SendMacroText(int slot) override { SendMacroSlot(slot); }
  bool StepMiniMapWalk() override {
    ui::map::CNewUIMiniMap* miniMap = ui::map::GetMiniMap();
    return miniMap == nullptr || miniMap->StepAutoWalk();
  }
  void CancelMiniMapWalk() override {
    if (ui::map::CNewUIMiniMap* miniMap = ui::map::GetMiniMap()) miniMap->CancelAutoWalk();
  }
  // Without an inventory the server decides.
  bool InventoryHasRoomFor(int droppedItemIndex) override {
    const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
    const world::DroppedItem* item = world::GetDroppedItem(droppedItemIndex);
    return inventory == nullptr || item == nullptr || inventory->HasRoomFor(item->Item);
  }
  // A row of the party list is under the mouse: the world keeps its pick.
  bool PartyMemberUnderMouse() override {
    const ui::social::CNewUIPartyListWindow* list = ui::social::GetPartyListWindow();
    return list != nullptr && list->HoveredRow() >= 0;
  }
  int DroppedItemNameUnderPointer() override {
    return ui::overhead::DroppedItemNameAt(client::PointerX, client::PointerY);
  }
  // The admin tool's pick mode and free camera keep the mouse from the hero.
  bool IsAdminToolMouseOver() override { return IsAdminToolMouseHeld(); }
  bool CarriesGateBlockItem() override {
    const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
    return inventory != nullptr && inventory->HasItemOfType(kGateBlockItemType, true);
  }

 private:
  static constexpr int kGateBlockItemType = 7232;
};

// The party's members in view for the party effects: the roster count and
// each member's pool slot (400 while out of view).
class PartyTypeEffectServices final : public world::ICharacterTypeEffectServices {
 public:
  // The monster effect table's records of the character's monster type.
  void RenderCustomMonsterEffects(assets::BMD& model, world::CHARACTER& character, world::OBJECT& object) override {
    GetMonsterEffectTable().DrawAtCharacterBones(model, character, object);
  }
  int PartyMemberCount() override { return ui::social::PartyRosterCount(); }
  int PartyMemberIndex(int member) override {
    if (member < 0 || member >= ui::social::PartyRosterCount()) return world::kNoCharacter;
    const int index = network::g_PartyMembers[static_cast<size_t>(member)].viewportIndex;
    return index >= 0 ? index : world::kNoCharacter;
  }
};

// Linked items draw the built-in sparkles of their item type; they and the
// followers spawn the item effect table's records at their bones.
class ItemEffectAttachmentServices final : public world::WorldCharacterAttachmentServices {
 public:
  void ApplyCustomItemEffects(world::OBJECT& owner, assets::BMD& model, int itemIndex,
                              const client::Matrix34* bones) override {
    world::DrawBuiltinItemSparkles(&owner, &model, itemIndex, bones);
  }
  void ApplyModelEffectTable(int model, assets::BMD& bmd, world::OBJECT& link) override {
    GetModelEffectTable().DrawAtObjectBones(model, bmd, link);
  }
  void ApplyFollowerModelEffects(int model, assets::BMD& bmd, world::OBJECT& follower) override {
    GetModelEffectTable().DrawAtSharedBones(model, bmd, follower);
  }
  // The guild's downloaded emblem on the cape and the back mark.
  bool BindGuildEmblemTexture(int guildIndex) override { return BindGuildEmblem(guildIndex); }
};

// A character record rebuilt for a key forgets that key's life bar; the
// hero control names the selected character and the hero's attack target.
class HeroCharacterFrameServices final : public world::WorldCharacterFrameServices {
 public:
  int SelectedCharacterIndex() override { return HeroControl().PointedCharacter; }
  uint16_t GetAttackTargetKey(world::CHARACTER& character, int selected, int /*flag*/) override {
    const int key = GetAttackableTargetKey(character, selected);
    return key < 0 ? uint16_t{0xFFFF} : static_cast<uint16_t>(key);
  }
  void RemoveHealthBar(int key) override {
    ui::hud::HealthBarOverlay::GetInstance().RemoveBar(static_cast<uint16_t>(key));
  }
  // The labels over model 350 float over the scene in the Ruzoru worlds.
  void QueueWorldLabel(const char* text, const float* position) override {
    world::RuzoruMap::PushFloatingLabel(text, position);
  }
  // What a character says floats over it.
  void AddHeadChat(const char* name, const char* text, world::CHARACTER& character) override {
    ui::overhead::CGMHeadChat::GetInstance()->AddChat(name, text, &character, ui::overhead::kHeadChatBubble, -1);
  }
  // An NPC 247 the configuration file dressed keeps its configured animation.
  bool ApplyNpc247Action(world::CHARACTER& character, world::OBJECT& object) override {
    return GetNpc247Configs().KeepNpc247Animation(character, object);
  }
};

// A new NPC 247 takes the look its record of the configuration file gives it.
class ConfiguredMonsterCreationServices final : public world::WorldMonsterCreationServices {
 public:
  void ApplyNpc247Config(world::CHARACTER& character, int world, int x, int y) override {
    GetNpc247Configs().Apply(character, world, x, y);
  }
};

// The character the hero walks to or acts on is drawn on its own, lit.
class HeroTargetCharacterDrawServices final : public world::WorldCharacterDrawServices {
 public:
  int TargetCharacterIndex() override { return HeroControl().ActionTarget; }
  // The focus glow of the monsters that target the hero.
  void PrepareFocusGlow(bool wanted) override { client::graphics::PrepareFocusGlow(wanted); }
  void ComposeFocusGlow() override { client::graphics::RunStandaloneFocusGlow(); }
  // The hide-and-move switches of the options window.
  bool ClientOptionFlag(int option) override { return ui::GetClientOptionFlag(option); }
  // The admin tool's free camera keeps the characters far from the hero drawn.
  bool AdminFreeCameraOn() override { return IsFreeCameraOn(); }
};

// The Ruzoru worlds' drifting objects ride the wave surface; wings draw the
// sprites of the wing effect file at the bones just animated; custom items
// glow in the colours of the glow file (and models 7900 and 7908 in their own).
class WavePartDrawServices final : public world::IPartDrawServices {
 public:
  bool GetCustomItemTint(int model, float factor, float* rgb) override {
    return rgb != nullptr && world::GetCustomItemGlow(model, factor, rgb);
  }
  bool HasCustomItemMeshTint(int model) override { return world::HasCustomMeshGlow(model); }
  // The sixteen earrings draw with passes of their own.
  bool RenderCustomItemTexture(assets::BMD& model, world::OBJECT& object, int type, float alpha) override {
    return world::RenderCustomEarring(model, object, type, alpha);
  }
  bool CustomItemMeshTint(int model, int mesh, float brightness, float* rgb) override {
    return rgb != nullptr && world::GetCustomMeshGlow(model, mesh, brightness, rgb);
  }
  float RuzoruFloorHeight(float x, float y) override { return world::RuzoruMap::GetWaveHeight(x, y); }
  // The selection outline and the focus marks of the post-processed frame.
  bool IsFocusGlowReady() override { return client::graphics::IsCharacterOutlineWanted(); }
  bool BeginFocusGlowMask(float r, float g, float b) override {
    // Pure green is the focus marks' channel; any other colour outlines a
    // selected object.
    if (r == 0.0f && g == 1.0f && b == 0.0f) return client::graphics::BeginCharacterOutlineMask();
    return client::graphics::BeginObjectOutlineMask(r, g, b);
  }
  void EndFocusGlowMask() override { client::graphics::EndOutlineMask(); }
  void ApplyCustomWingEffects(world::OBJECT& object, assets::BMD& model, int itemIndex, int level) override {
    world::DrawWingFx(object, model, itemIndex, level, assets::SharedBoneBuffer);
  }
  // Wing sparkles follow the frame's character material level and its
  // budget of 24 a frame.
  int GraphicsQualityLevel() override { return client::graphics::GetCharacterLevel(); }
  bool TakeSparkleBudget() override { return client::graphics::TakeSparkleSlot(); }
};

}  // namespace

void RegisterCharacterServices() {
  static ConfiguredMonsterCreationServices creation;
  static HeroCharacterFrameServices frame;
  static HeroTargetCharacterDrawServices draw;
  static ItemEffectAttachmentServices attachments;
  static world::TerrainCharacterGround ground;
  static HeroCharacterEffectServices effects;
  static HeroWalkService heroWalk;
  // These three answer with what the world floor already has (book effects,
  // "#renderset", hero level, render level, flame emitters, object visuals,
  // mesh tints); the rest of them waits for its subsystem.
  static PartyTypeEffectServices typeEffects;
  static WavePartDrawServices partDraw;
  static world::IItemPartServices itemParts;
  world::SetMonsterCreationServices(&creation);
  world::SetCharacterFrameServices(&frame);
  // The hero's standing cell leaves as the position request.
  world::SetStandingCellSender(&network::SendStandingCell);
  world::SetCharacterDrawServices(&draw);
  world::SetCharacterAttachmentServices(&attachments);
  world::SetCharacterGround(&ground);
  world::SetCharacterEffectServices(&effects);
  world::SetCharacterTypeEffectServices(&typeEffects);
  world::SetPartDrawServices(&partDraw);
  world::SetItemPartServices(&itemParts);
  // A registered claw item loads its left and right models from the claw file.
  static world::ClawModelRegistry clawModels;
  world::SetMonkHandModelRegistry(&clawModels);
  // The Monk's chain hits leave as skill requests.
  world::SetMonkSkillRequestSender([](int skill, int key) { network::SendRequestSkill(skill, key); });
  // The long moves and the flee walk start the hero's walk with the walk request.
  world::SetHeroWalkServices(&heroWalk);
  // The hero control asks the windows, the ground pick and the chat log
  // through the client's set; what waits for its subsystem is in docs/seams.md.
  static WindowHeroControlServices heroControl;
  SetHeroControlServices(&heroControl);
  // A cut-scene puts a held item back and hides the windows that are not persistent.
  world::SetDirectionWindowCloser([] {
    ui::ReturnPickedItem();
    if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->HideAll();
  });
  // The hero's summon casts take their target, range and request from the hero control.
  RegisterHeroSummonCast();
  // Pointing at a party list row aims the support skill at that member.
  ui::social::GetPartyNeighbourHooks().selectedCharacter = [] { return HeroControl().PointedCharacter; };
  ui::social::GetPartyNeighbourHooks().selectSkillTarget = [](int index) { HeroControl().PointedCharacter = index; };
}

}  // namespace qx::game
