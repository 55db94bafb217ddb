#include "main/ClientServiceWiring.h"

#include <algorithm>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>

#include "app/InputState.h"
#include "assets/DeviceReaderRegistration.h"
#include "framework/DefaultPositionWindow.h"
#include "framework/EventTimerWindow.h"
#include "framework/RankingPanel.h"
#include "answers/SoulPointsInfo.h"
#include "script/ScriptSoulPointsSource.h"
#include "script/ScriptWindowManager.h"
#include "framework/LayoutWindowNeighbours.h"
#include "framework/PhotoCharacterViewer.h"
#include "framework/ShopPageControl.h"
#include "framework/providers/SFDataResetInfo.h"
#include "game/admin/AdminTool.h"
#include "game/chat/ChatCommandRegistration.h"
#include "game/chat/ChatCommandServices.h"
#include "game/Notices.h"
#include "game/AIController.h"
#include "game/EventNpcWindowWiring.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/AnswerServices.h"
#include "game/CharacterServiceRegistration.h"
#include "game/PetServiceRegistration.h"
#include "game/FloorReaderRegistration.h"
#include "game/OverheadNeighbourRegistration.h"
#include "game/ItemLinkBoard.h"
#include "game/emblem/GuildEmblemWiring.h"
#include "platform/FileChooser.h"
#include "ui/OptionWindow.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/social/EmblemPathBox.h"
#include "game/MountAndCrow.h"
#include "game/SpotMarkers.h"
#include "game/camera/CameraHotKeyNeighbours.h"
#include "game/skills/ItemTooltipRegistration.h"
#include "game/session/SessionStateRegistration.h"
#include "game/CastleDuelAnswerServiceRegistration.h"
#include "renderer/ScenePostProcessPasses.h"
#include "graphics/DeviceTexts.h"
#include "renderer/ModelGpuBuffers.h"
#include "renderer/ModelEffectsOption.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "graphics/UIOrigin.h"
#include "graphics/postprocess/MaterialBinding.h"
#include "platform/DataFileSystem.h"
#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "net/InGameShopSystem.h"
#include "answers/EventEntryBrackets.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/InGameShopAnswers.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "net/requests/MoveCombatRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "scenes/ReconnectWorldHooks.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneServiceRegistration.h"
#include "scenes/SceneStartupLoadServices.h"
#include "scenes/SceneWorldView.h"
#include "scenes/UpdaterService.h"
#include "scenes/character/CharMakePreview.h"
#include "text/GlobalRenderText.h"
#include "text/GlobalText.h"
#include "framework/providers/OptionPostProcessBridge.h"
#include "ui/NewUIReconnect.h"
#include "ui/inventory/NewUIInventoryCore.h"
#include "ui/inventory/NewUIInventoryJewel.h"
#include "ui/ClientOptionHooks.h"
#include "ui/ChatNeighbours.h"
#include "ui/CommandList.h"
#include "ui/boxes/QuestGiveUpMsgBox.h"
#include "ui/character/AddPointsBox.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/menupanels/AtlasBorderBox.h"
#include "ui/menupanels/CommandFilter.h"
#include "ui/menupanels/UtilityMenu.h"
#include "ui/menupanels/CommandListWindow.h"
#include "ui/menupanels/VipPurchaseWindow.h"
#include "ui/NetworkWindowRegistration.h"
#include "ui/NewUISystem.h"
#include "ui/shop/ItemRuleShopServices.h"
#include "game/skills/SkillTooltip.h"
#include "world/items/ItemHandlingRules.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "ui/UIWindowPlacement.h"
#include "answers/HeroStateAnswers.h"
#include "ui/quest/NewUIQuestSystem.h"
#include "ui/quest/QuestHudServices.h"
#include "ui/hud/HudGameOptionWindows.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/hud/InstantHuntingLog.h"
#include "updater/UpdateCheck.h"
#include "world/ClothShadowCasters.h"
#include "world/items/CustomExcellentOptions.h"
#include "world/character/ItemAttributes.h"
#include "world/items/GearScore.h"
#include "world/StartupLoadServices.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectScreenOutlineMask.h"
#include "world/character/CharacterDrawing.h"
#include "world/character/CharacterCloth.h"
#include "world/items/ChangeRingManager.h"
#include "world/items/ItemAddOptionInfo.h"
#include "world/items/ItemSystemServices.h"
#include "world/fx/JointHitServices.h"
#include "world/items/SetItemOptions.h"
#include "world/items/SocketItemMgr.h"
#include "world/fx/ParticleDrawing.h"
#include "world/character/CharacterDrawServices.h"
#include "world/effects/ArrowEffects.h"
#include "world/effects/ArrowFeatherEffects.h"
#include "world/effects/BlurTrails.h"
#include "world/effects/EditionArrows.h"
#include "world/effects/AmbientEffects.h"
#include "world/effects/EventCarriedEffects.h"
#include "world/effects/SummonerEffects.h"
#include "world/effects/StormStoneEffects.h"
#include "world/effects/BowShieldEffects.h"
#include "world/effects/SiegeSceneryEffects.h"
#include "world/effects/FissureWarpEffects.h"
#include "world/effects/MonsterBeamEffects.h"
#include "world/effects/DestructiveBlowEffects.h"
#include "world/effects/SingleEventEffects.h"
#include "world/effects/PowerAuraEffects.h"
#include "world/effects/MonsterShotEffects.h"
#include "world/effects/BossSwordEffects.h"
#include "world/effects/FestivalBursts.h"
#include "world/effects/FireworkEffects.h"
#include "world/effects/TextureEffectFamilies.h"
#include "world/effects/ForceWaveEffects.h"
#include "world/effects/BossBodyPieces.h"
#include "world/effects/DebrisFragments.h"
#include "world/effects/DebrisPieces.h"
#include "world/effects/FallingDebrisPieces.h"
#include "world/effects/RockMonsterDebris.h"
#include "world/effects/SiegeCatapultStones.h"
#include "world/effects/ElementalHitEffects.h"
#include "world/effects/MagicCircleStormEffects.h"
#include "world/effects/InfernoBlizzardEffects.h"
#include "world/effects/FuryStrikeEffects.h"
#include "world/effects/LightningAuraEffects.h"
#include "world/effects/MarkerWheelBlastEffects.h"
#include "world/effects/JointEffectServices.h"
#include "world/effects/MissileHits.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/EffectRuntimeSpawner.h"
#include "world/TerrainClassicRender.h"
#include "world/fx/GroundPointers.h"
#include "world/fx/ParticlePool.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "game/InventoryHeroHooks.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/ItemModelDrawing.h"
#include "ui/shop/NpcShopWindow.h"
#include "scenes/ClientWorldChangeServices.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/SeaWorldModules.h"
#include "world/ObjectBlocks.h"
#include "world/ObjectRenderer.h"
#include "world/fx/ParticleRuleFamilies.h"
#include "world/maps/RirUrazState.h"
#include "ui/events/RirUrazWindow.h"
#include "world/maps/event/GMNewTown.h"
#include "world/maps/event/ReravorEntryServices.h"
#include "world/maps/event/ReravorEventState.h"
#include "world/maps/special/SpecialWorldModules.h"
#include "world/maps/CinematicDirection.h"
#include "world/maps/DirectionServices.h"
#include "world/maps/EventDirections.h"
#include "ui/character/BuffIconBar.h"
#include "world/character/Buff.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/SwitchRooms.h"
#include "answers/HeroVitalsAnswers.h"
#include "ui/vault/StorageInventory.h"
#include "ui/vault/VaultNeighbours.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "scenes/SceneState.h"
#include "ui/itemwindows/MarketPlaceWindow.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/social/GuildWindowRegistration.h"
#include "ui/social/NewUIFriendWindow.h"
#include "ui/mix/NewUIMixExpansion.h"
#include "ui/party/NewUIPartySearch.h"
#include "ui/collections/NewUICollections.h"
#include "ui/soul/NewUISoulPoints.h"
#include "ui/seasonpass/NewUISeasonPass.h"
#include "ui/daily/NewUIDailyReward.h"
#include "ui/social/PartyWindowRegistration.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/NPCDialogueWindow.h"
#include "ui/NPCQuestWindow.h"
#include "ui/QuestProgressWindow.h"
#include "ui/siege/SiegeWarfare.h"
#include "ui/siege/CastleWindow.h"
#include "ui/siege/CatapultWindow.h"
#include "ui/siege/GateSwitchWindow.h"
#include "ui/siege/GatemanWindow.h"
#include "ui/siege/GuardWindow.h"
#include "ui/events/DuelWatchWindows.h"
#include "ui/events/EventNpcWindowRegistration.h"
#include "ui/events/EventWindowRegistration.h"
#include "ui/tooltip/ItemNames.h"
#include "html/PartyListDocument.h"
#include "html/QuestNpcDialog.h"
#include "html/CashShopPanel.h"
#include "html/HtmlItemDrawing.h"
#include "html/DailyStreakDocument.h"
#include "html/GuildWinDocument.h"
#include "html/CommunityDocument.h"
#include "html/PartyWindowDocument.h"
#include "html/ReconnectPanelDocument.h"

namespace qx::client {

void WireClientServices() {
  // The start-up load reaches the server list through the scenes' neighbours.
  qx::world::SetStartupLoadServices(&qx::scenes::GetSceneStartupLoadServices());
  // The receive path hands its frames to the answers' dispatchers.
  qx::network::RegisterReceivePathDispatchers();
  // The transport and the requests reach the chat log, the reconnect window and the chat rooms.
  qx::ui::RegisterNetworkWindowHooks();
  // The reconnect session asks the helper and clears the world through the scenes.
  qx::scenes::RegisterReconnectWorldHooks();
  // The characters' action requests leave through the game link.
  qx::network::RegisterActionRequestNeighbours();
  // The same neighbours with the mount and crow in use, and the durability window's mount step.
  qx::game::RegisterMountAndCrow();
  // The answers of the world phase reach the pool, the hero, the windows and the chat log.
  qx::game::RegisterAnswerServices();
  // The quest, pet, helper, event, shop, server-command, feature and JSON answers.
  qx::game::RegisterFeatureAnswerServices();
  qx::game::RegisterEventNpcWindowServices();
  qx::ui::events::RegisterDuelWatchWindowServices();
  // The cash shop's catalogue and banners come from the shop file server of
  // config.ini; its failures show in the shop's notice box.
  qx::network::CInGameShopSystem::Instance().SetShopHost(
      qx::clientconfig::ReadIniText(qx::clientconfig::kCustomConfigPath, "InGameShop", "Host", ""));
  qx::network::CInGameShopSystem::Instance().SetNoticeBox([](const std::string& title, const std::string& text) {
    qx::network::InGameShopServices().ShowResult({title, text});
  });
  // The duel, castle, siege, event, fortress and faction answers.
  qx::game::RegisterCastleDuelAnswerServices();
  // The characters, parts and items reach paths, props, cloth and the hero through the world and game floors.
  qx::game::RegisterCharacterServices();
  // The object under the cursor gets its halo from the post-processed frame's outline mask.
  qx::world::SetObjectScreenOutline(qx::world::DrawObjectScreenOutlineMask);
  // The item rules read the socket options and the item add options the start-up load reads.
  qx::world::SetSocketItemManager(&qx::world::GetSocketItemMgr());
  qx::world::SetItemAddOptionTable(&qx::world::GetItemAddOptionInfo());
  // The hero rules count the set pieces and add the set options the start-up load reads.
  qx::world::SetItemSetOptions(&qx::world::GetSetItemOption());
  // The mix recipes' condition texts name their items as the item texts do.
  qx::ui::RegisterMixItemNames();
  // The transformation rings' figures hide the capes they replace.
  qx::world::SetCapeHidingForms({&qx::world::CChangeRingManager::IsTransformationFigure,
                                 &qx::world::CChangeRingManager::IsClass3Figure});
  // Drawing, the renderer camera and the game link read the world and the game through their readers.
  qx::game::RegisterFloorReaders();
  // Every data file opened from here on moves the loading screen on.
  qx::client::data::SetLoadingFileReporter([](const std::string& path) { qx::scenes::ReportLoadingFile(path.c_str()); });
  // The update check runs on every connect-server link before the server list.
  static qx::updater::UpdateCheck updateCheck;
  qx::scenes::SetUpdaterService(&updateCheck);
  // The hot-key router's F10 and F11 reach the game camera controller.
  qx::ui::hud::SetHotKeyNeighbours(&qx::game::GetCameraHotKeyNeighbours());
  // The scenes' services: the login flow and its world entry, the main scene, the frame.
  qx::scenes::RegisterSceneServices();
  // The character creation preview draws its character as the world does.
  qx::scenes::SetPreviewCharacterDrawer([](qx::world::CHARACTER& c) { qx::world::RenderCharacter(&c, &c.Object, 0); });
  // So do the login stage's and the character scene's characters.
  qx::scenes::SetSceneCharacterDrawer([](qx::world::CHARACTER& c) { qx::world::RenderCharacter(&c, &c.Object, 0); });
  // The text programs draw against the interface origin the window manager moves.
  qx::text::SetTextUIOriginReader([](float& x, float& y) {
    x = qx::client::graphics::GetUIOriginPixelX();
    y = qx::client::graphics::GetUIOriginPixelY();
  });
  // The quads' drawn rectangles grow the rectangle of the window being drawn.
  qx::ui::RegisterUIDrawBounds();
  // The model passes cut their effects by the option window's settings once it exists.
  qx::client::graphics::SetOptionWindowPresenceReader([] {
    qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
    return system != nullptr && system->GetOptionWindow() != nullptr;
  });
  // The graphics device's failure captions come from the text tables.
  qx::client::graphics::SetDeviceTextReader([](int number) { return qx::text::GetGlobalText(number); });
  // The armour looks of the character materials read the item names.
  qx::client::graphics::SetMaterialItemNameReader([](int item) -> std::string_view {
    const auto& name = qx::world::CGMItemMng::GetInstance().GetItemAttribute(item).Name;
    return std::string_view(name, strnlen(name, sizeof(name)));
  });
  // The model table is built after the GPU buffer registry and the ResIndex switch its release reads.
  qx::client::graphics::RegisterModelGpuStatics();
  // The post-processed frame calls the client's passes in its order; the model renderer adds the sun shadows.
  qx::client::graphics::RegisterScenePostProcessPasses();
  qx::world::RegisterSunShadowClothCasters();
  // The OpenGL services hand the model renderer's backend and executor on when the device comes up.
  qx::client::graphics::backends::opengl::RegisterOpenGLModelRenderer();
  // The graphics device reads the asset tables through their readers.
  qx::assets::RegisterDeviceReaders();
  // The window system keeps its layout files in the framework's layout registry.
  qx::framework::RegisterLayoutWindowNeighbours();
  // The NPC shop pages with the framework's value selector.
  qx::framework::RegisterShopPageControl();
  // The game option block reads and restores the HUD's skill and item hot keys.
  qx::ui::hud::RegisterHudGameOptionWindows();
  // The HUD's "Hud", "PVP com CTRL" and "Tela de sangue" switches are the options window's.
  qx::ui::RegisterClientOptionHooks();
  // The options window's "Efeitos" switches read and save the post-processing settings.
  qx::framework::RegisterOptionPostProcessBridge();
  // The classic information strip shows the server's time from the offset its answer keeps.
  qx::ui::hud::GetHudNeighbourHooks().serverTimeOffset = [] { return static_cast<long long>(qx::network::g_HeroState.serverTimeOffset); };
  // The frame's "EXP" line shows the rate the server last sent.
  qx::ui::hud::GetHudNeighbourHooks().experienceRate = [] { return static_cast<int>(qx::network::g_HeroState.experienceRate); };
  // The low-life warning plays every frame it holds: a one-voice sound does not start again while it plays.
  qx::ui::hud::GetHudNeighbourHooks().soundPlaying = [](int) { return false; };
  // The character sheet's "Grand Reset:" is the count of the master-reset record.
  qx::ui::character::GetCharacterSheetHooks().masterResetCount = [] {
    return static_cast<int>(qx::framework::SFDataResetInfo::Instance().GetMasterResetInfo().current);
  };
  // The character sheet's Gear Score is the hero's as the server last sent it.
  qx::ui::character::GetCharacterSheetHooks().gearScore = [] {
    return static_cast<uint32_t>(std::max<int32_t>(qx::world::GetHeroGearScore(), 0));
  };
  // Items decode their custom option tiers, levels and seeds, and equipped ones add their stat bonuses.
  qx::world::RegisterCustomOptionTextHelpers();
  // A teleport skill chosen from the skill bar with auto-attack on drops the hero control's repeat and target.
  qx::ui::hud::GetHudNeighbourHooks().forgetAutoAttackTarget = [] {
    qx::game::HeroControl().AttackRepeatMode = -1;
    qx::game::HeroControl().PointedCharacter = -1;
  };
  // The top bar's room switch reads the rooms and the selection of the server list.
  qx::scenes::RegisterRoomSwitchHooks();
  // The auto-hunt helper reaches the inventory, paths, skills, windows and chat log;
  // the HUD's helper buttons and keys read whether it runs.
  qx::game::RegisterHelperServices();
  qx::ui::hud::GetHudNeighbourHooks().helperRunning = [] { return qx::game::CAIController::GetInstance().IsRunning(); };
  // A double click on a row of the gem unmix list chooses that bundle.
  qx::ui::GetClassicListHooks().selectGemBundleForUnmix = [](int position, int level) {
    qx::ui::SelectUnmixBundle(position, level);
  };
  // Effects go to the effect pool; sprites, particles and joints pass on to
  // the pools' own spawner.
  qx::world::SetEffectSpawner(&qx::world::effects::GetEffectRuntimeSpawner());
  // The weapon swings and effect objects leave their trails in the effects system's blur pools.
  qx::world::SetBlurPool(&qx::world::effects::GetBlurTrailPools());
  // The bow and crossbow missiles fly and hit; the hero's hits go to the server as skill-hit requests.
  qx::world::effects::RegisterArrowEffects();
  qx::world::effects::RegisterArrowFeatherEffects();
  qx::world::effects::RegisterEditionArrows();
  qx::world::effects::RegisterForceWaveEffects();
  // The debris, the walk marker, the wheel and blast, and the classic spell effects.
  qx::world::effects::RegisterDebrisFragments();
  // The breaking pieces, the boss's pieces and skill, the rock monsters' debris
  // and the catapult stones, whose arrival report goes to the server.
  qx::world::effects::RegisterDebrisPieces();
  qx::world::effects::RegisterFallingDebrisPieces();
  qx::world::effects::RegisterBossBodyPieces();
  qx::world::effects::RegisterRockMonsterDebris();
  qx::world::effects::RegisterSiegeCatapultStones();
  qx::world::effects::GetSiegeStoneHooks().sendReport = [](uint8_t first, uint8_t second) {
    qx::network::SendRequestCatapultHit(first, second);
  };
  qx::world::effects::RegisterMarkerWheelBlastEffects();
  qx::world::effects::RegisterElementalHitEffects();
  qx::world::effects::RegisterMagicCircleStormEffects();
  qx::world::effects::RegisterInfernoBlizzardEffects();
  qx::world::effects::RegisterFuryStrikeEffects();
  qx::world::effects::RegisterLightningAuraEffects();
  // Ambient creatures, festival items, the event carried items and fireworks.
  qx::world::effects::RegisterAmbientEffects();
  qx::world::effects::RegisterFestivalBursts();
  qx::world::effects::RegisterEventCarriedEffects();
  qx::world::effects::RegisterFireworkEffects();
  // The texture-numbered emitters, beams, circles, marks, glows and the monk skill effects.
  qx::world::effects::RegisterTextureEffectFamilies();
  // The summoner's rings, head spirits, casting circles and summoned creatures.
  qx::world::effects::RegisterSummonerEffects();
  // The boss worlds' storms, star, falling stones and hand skill, and the dark scream.
  qx::world::effects::RegisterStormStoneEffects();
  // The bow auras, shield crash, monster shots, blade volley and water rings.
  qx::world::effects::RegisterBowShieldEffects();
  // The castle's aurora and gate plane, the stone rain, rune, javelins, arrow impact and blade wave.
  qx::world::effects::RegisterSiegeSceneryEffects();
  // The fissure, guild guard aura, tree flash and warps; the monster beams, spirit and mount lightning.
  qx::world::effects::RegisterFissureWarpEffects();
  qx::world::effects::RegisterMonsterBeamEffects();
  // The destructive blow with its cracks, stones and flashes.
  qx::world::effects::RegisterDestructiveBlowEffects();
  // The single monster, event and buff effects: auras, boulders, snowman, spears, staff, light motes and orbs.
  qx::world::effects::RegisterSingleEventEffects();
  // The swell of magic power, its hand glows and aura, the flame strike, star shine, trace and gamble arrow.
  qx::world::effects::RegisterPowerAuraEffects();
  // The monsters' barrage, lightning storm, feather rider, breaths, footprints, projectile and umbrella.
  qx::world::effects::RegisterMonsterShotEffects();
  // The boss's swords and flame stroke.
  qx::world::effects::RegisterBossSwordEffects();
  qx::world::effects::SetSkillHitSender(qx::network::SendRequestSkillHits);
  // Effects owned by other players hide while the [HIDE] Skills option is on.
  qx::world::effects::SetHideSkillsQuery([] { return qx::world::CharacterDrawServices().ClientOptionFlag(5); });
  // The ground marks are drawn with the terrain; the water spots of its tiles are particles.
  qx::world::GetTerrainDrawHooks().drawClickPointers = qx::world::fx::DrawPointers;
  qx::world::GetTerrainDrawHooks().createParticle = [](int type, const float position[3]) {
    const float none[3] = {0.0f, 0.0f, 0.0f}, white[3] = {1.0f, 1.0f, 1.0f};
    qx::world::fx::SpawnParticlePaced(type, position, none, white, 0, 1.0f, nullptr);
  };
  // The weapon blur joints lay their trails on the object blur pool; the
  // joints' hit reports wait for the area skill requests.
  static qx::world::effects::JointEffectServices jointHits;
  qx::world::fx::SetJointHitServices(&jointHits);
  // The rain of the RirUraz world stays lit.
  qx::world::fx::SetRirUrazWorldQuery(qx::world::IsRirUrazWorld);
  // The particles and sprites are drawn while the option window's effect option is on.
  qx::world::fx::SetEffectOptionQuery([] {
    qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
    return system == nullptr || system->GetOptionWindow()->IsEffectOn();
  });
  // The window manager offers the mouse to the instant hunting log first.
  qx::ui::SetInstantHuntingLog(&qx::ui::hud::CInstantHuntingLog::GetInstance());
  // An item dropped outside the windows falls on the ground point the hero control picks under the mouse.
  qx::ui::GetInventoryActionHooks().pickGround = [](float point[3]) {
    return qx::game::HeroControlServices().PickGround(point);
  };
  // The press that dropped the item is spent: the hero does not walk to the spot; a right-click
  // use reads the pending teleport and the quest state.
  qx::game::RegisterInventoryHeroHooks();
  // The NPC shop's repair mode repairs the inventory's clicked item at the merchant.
  qx::ui::GetInventoryActionHooks().npcShopRepairMode = [] {
    const qx::ui::CNewUINPCShop* shop = qx::ui::GetNpcShopWindow();
    return shop != nullptr && shop->IsVisible() && shop->GetRepairMode() == qx::ui::kRepairModeOn;
  };
  // While the NPC shop waits for a sale's answer, Esc belongs to it.
  qx::ui::GetInventoryActionHooks().npcShopBusy = [] {
    const qx::ui::CNewUINPCShop* shop = qx::ui::GetNpcShopWindow();
    return shop != nullptr && shop->IsVisible() && shop->IsSellPending();
  };
  // The windows' item cells, slots and boxes draw the item models.
  qx::ui::RegisterItemModelDrawing();
  // The shop, trade and vault windows ask the item handling rules; the drop
  // rule sees which of the item windows are open.
  qx::ui::RegisterItemRuleShopServices();
  // The skill bar, the skill list and the helper show the skill's full tooltip.
  qx::game::RegisterSkillTooltip();
  qx::world::SetItemRuleWindowQuery([](int id) {
    const qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance();
    return system != nullptr && system->IsVisible(static_cast<unsigned>(id));
  });
  // The game masters' item position editor (window 94) replaces its stand-in.
  qx::framework::RegisterDefaultPositionWindow();
  // The script previews draw their character through the letters' photo viewer.
  qx::framework::RegisterPhotoCharacterViewer();
  // The event timer (window 88) lists the event-info provider's schedule.
  qx::framework::RegisterEventTimerWindow();
  // The ranking panel (89) shows the ranking provider's tabs with a preview.
  qx::framework::RegisterRankingPanel();
  // The reconnect window (84) replaces its stand-in; with [RMLUI] Reconnect on
  // it shows the "Reconnect" document, which fades out 450 ms after it stops.
  qx::ui::RegisterReconnectWindow();
  qxrml::RegisterReconnectPanelDocument();
  // The jewel bank window (83) replaces its stand-in.
  qx::ui::RegisterInventoryJewelWindow();
  // The inventory core (90) frames the inventory's grid 17 beside it.
  qx::ui::RegisterInventoryCoreWindow();
  // The utility menu (window 85) of the hero position bar's menu button.
  qx::ui::menupanels::RegisterUtilityMenu();
  // The VIP purchase window (86) the utility menu opens replaces its stand-in.
  qx::ui::menupanels::RegisterVipPurchaseWindow();
  // The command list (87) lists the chat commands this hero may use.
  qx::ui::menupanels::RegisterCommandListWindow();
  // The cash shop window (65) replaces its stand-in.
  qx::ui::RegisterInGameShopWindow();
  // The party window (3) and the party list (42) replace their stand-ins.
  qx::ui::social::RegisterPartyWindows();
  // The mix expansion (92) replaces its stand-in.
  qx::ui::RegisterMixExpansionWindow();
  // The season pass (125) replaces its stand-in.
  qx::ui::seasonpass::RegisterSeasonPassWindow();
  // The daily reward (126) replaces its stand-in; its "DailyStreak" document draws it while that panel is on.
  qx::ui::daily::RegisterDailyRewardWindow();
  qxrml::RegisterDailyStreakDocument();
  // The party search window (123) replaces its stand-in.
  qx::ui::party::RegisterPartySearchWindow();
  // The collections (122) and the soul points (124) replace their stand-ins; the
  // character sheet's tooltips read their states.
  qx::ui::collections::RegisterCollectionsWindow();
  qx::ui::soul::RegisterSoulPointsWindow();
  // The guild window (6), the guild creation window (21) and the faction ranking (74) replace theirs.
  qx::ui::social::RegisterGuildWindows();
  qx::ui::social::RegisterFriendWindow();
  qx::ui::RegisterMyQuestInfoWindow();
  // The quest book's give-up button asks first; the box gives up the quest chosen in the book.
  qx::ui::SetQuestGiveUpBoxOpener([](uint32_t) { qx::ui::RaiseQuestGiveUpBox(); });
  // The NPC dialogue (73) and the quest progress windows (68, 69) replace their stand-ins.
  qx::ui::RegisterNpcDialogueWindow();
  qx::ui::RegisterQuestProgressWindows();
  // The classic quests' NPC window (5) replaces its stand-in.
  qx::ui::RegisterNpcQuestWindow();
  qxrml::RegisterPartyWindowDocument();
  // With [RMLUI] Community on, the friend window shows the "Community" document.
  qxrml::RegisterCommunityDocument();
  // The guild manager draws its "GuildWin" document while that panel is on.
  qxrml::RegisterGuildWinDocument();
  qxrml::RegisterCashShopPanel();
  // The HTML panels' "item" elements draw their item models.
  qxrml::RegisterHtmlItemDrawing();
  qxrml::RegisterPartyListDocument();
  // An NPC's quest list opens the quest NPC dialog when its panel is on.
  qxrml::RegisterQuestNpcDialog();
  // The quest book (127) replaces its stand-in.
  qx::ui::quest::RegisterQuestSystemWindow();
  // The event windows (20, 43, 44, 45, 49) replace their stand-ins; the
  // entry window reads the server's bracket lists.
  qx::ui::events::RegisterEventWindows();
  qx::ui::events::SetEntryBracketSource(&qx::network::PacketListBrackets());
  // The event NPCs' windows (29, 40, 58 to 61) replace their stand-ins.
  qx::ui::events::RegisterEventNpcWindows();
  // The castle lord's window (23) replaces its stand-in.
  qx::ui::RegisterCastleWindow();
  // The siege catapult's window (26) replaces its stand-in.
  qx::ui::RegisterCatapultWindow();
  // The gate keeper's window (24) replaces its stand-in.
  qx::ui::RegisterGatemanWindow();
  // The castle guard's siege registration window (22) replaces its stand-in.
  qx::ui::RegisterGuardWindow();
  // A castle gate lever's window (25) replaces its stand-in.
  qx::ui::RegisterGateSwitchWindow();
  // The castle siege HUD (52) with the mini map of the hero's role replaces its stand-in.
  qx::ui::RegisterSiegeWarfareWindow();
  // The Lua-scripted windows (window 95) replace the manager's stand-in; the
  // character sheet's master button opens their master panel when one exists.
  qx::script::RegisterScriptWindowManager();
  // Their soul points page reads the soul point state the answers keep.
  qx::script::SetSoulPointsSource(
      {[] { return qx::network::SoulPointsInfo::Instance().updateCounter; },
       [](qx::script::SoulPointsView& view) {
         const qx::network::SoulPointsInfo& soul = qx::network::SoulPointsInfo::Instance();
         view.loaded = soul.changed;
         view.total = soul.totalPoints;
         view.used = soul.usedPoints;
         view.free = soul.freePoints;
         view.resetCost = soul.resetCost;
         view.nodes.clear();
         for (const qx::network::SoulPointNode& node : soul.nodes) {
           qx::script::SoulPointsNodeView& row = view.nodes.emplace_back();
           row.index = node.index;
           row.tree = node.tree;
           row.effectKind = node.effectKind;
           row.level = node.level;
           for (int i = 0; i < 3; ++i) {
             row.effectValues[i] = node.effectValues[i];
             row.costs[i] = node.costs[i];
           }
           row.name = node.name;
         }
       }});
  qx::ui::character::GetCharacterSheetHooks().openScriptHtmlWindow = [](const char* name, int id) {
    qx::script::CNewUIScriptWindowManager* manager = qx::script::GetScriptWindowManager();
    return manager != nullptr && name != nullptr && manager->ToggleWindowNamed(name, static_cast<unsigned>(id));
  };
  // The item tooltip reaches the skill manager, and the tooltip lines are drawn.
  qx::game::RegisterItemTooltipServices();
  // A world change runs its load phase and clears the health bars through the scenes and the HUD.
  qx::world::SetWorldChangeServices(&qx::scenes::GetClientWorldChangeServices());
  // The Ruzoru worlds' wave surface takes the effects' decals and ripples.
  qx::world::RegisterRuzoruWorldHooks();
  // The Riruraz event's window (50) and its battle clock; the direction and the strike keep the world's own.
  static qx::ui::events::RirUrazWindowServices rirUraz;
  qx::world::SetRirUrazServices(&rirUraz);
  // The relic world's entry window waits for the event windows (docs/seams.md).
  static qx::world::IReravorEntryServices reravorEntry;
  qx::world::SetReravorEntryServices(&reravorEntry);
  // The arena's rings fall by its own rule and dust the ring that falls next.
  qx::world::InstallSpecialWorldHooks();
  // The object recipes that belong to the boss world ask its test.
  qx::world::SetObjectDrawWorldTests({{}, qx::world::IsReravor3World});
  // The event scripts drive the cinematic direction's camera, actors and waits.
  qx::world::SetDirectionServices(&qx::world::GetDirection());
  // The late effect pass asks the world 39 direction for its sky stage.
  qx::world::effects::SetSkyStageQuery([] { return qx::world::GetReravorDirection().IsSkyLikeStage(); });
  // The objects the sky stage, the PK field and the second Doppelganger world keep drawn.
  qx::world::SetObjectVisibilityWorldTests({[] { return qx::world::GetReravorDirection().IsSkyLikeStage(); },
                                            [] { return qx::world::GetMapManager().IsPkFieldWorld(); },
                                            [] { return qx::world::IsDoppelGanger2World(); }});
  // The texts over the characters read the pointed character and the name key.
  qx::game::RegisterOverheadNeighbours();
  qx::game::RegisterSpotMarkerNeighbours();
  // Announced items colour their chat lines and show their tooltips over them.
  qx::game::RegisterItemLinkBoard();
  // The session state (classic quests, duel, guild cache) reaches the inventory and the requests.
  qx::game::RegisterSessionStateServices();
  // The siege marks name the guilds through the guild-mark table.
  qx::world::SetSiegeGuildLookup(&qx::scenes::GuildMarkSiegeNames);
  // Typed lines pass the chat command processor and the emotes; "/move" goes through the warp list.
  qx::game::RegisterChatCommands();
  // "/admintool" opens the game masters' tool; its driver runs in the HTML panel pass.
  qx::game::RegisterAdminTool();
  // "/crashtest" (with Crash/test.on) raises the fault the crash reporter records.
  qx::game::SetCrashTestRaiser([] { std::raise(SIGSEGV); });
  // Notices come from the main thread; a plug-in's call from another is refused.
  qx::game::BindNoticesToThisThread();
  // The pets' requests (a collector's pick-up) leave through the request senders.
  qx::game::RegisterPetServices();
  // A change of the hero's buff set rebuilds the buff icon bar.
  qx::world::SetBuffRefreshHook(qx::ui::character::RefreshBuffBarFor);
  // The scenery world's pointer-following object asks the UI's mouse test.
  qx::world::GMNewTown::SetMouseInTest(
      [](float x, float y, float w, float h) { return qx::ui::CheckMouseIn(x, y, w, h, true); });
  // The character sheet names the selected server.
  qx::ui::character::GetCharacterSheetHooks().serverName = [] {
    return qx::scenes::CServerListManager::GetInstance().GetSelectServerName();
  };
  // The vault's usage fee counts the hero's master level.
  qx::ui::SetVaultMasterLevelSource([] { return static_cast<int>(qx::network::g_MasterLevel.level); });
  // The HUD's quest tracker follows the quest system's pinned quests, then the
  // classic quests the server reports as running; a click opens the quest book.
  qx::ui::quest::RegisterQuestSystemTracker();
  // The vault's page arrows send the page command of the server's command list.
  qx::ui::SetVaultPageCommandSender(
      [](int page) { qx::ui::SendListedCommand(qx::ui::kVaultPageCommandIndex, std::to_string(page)); });
  // The add-points box sends the stat's entry of the server's command list.
  qx::ui::character::SetListedCommandSender(
      [](int index, const std::string& arguments) { qx::ui::SendListedCommand(index, arguments); });
  // The name plates, tooltips and the command suggestions frame themselves with the atlas box.
  qx::ui::GetKitNeighbourHooks().atlasBorderBox = [](int texture, int x, int y, int w, int h) {
    qx::ui::menupanels::DrawAtlasBorderBox(texture, static_cast<float>(x), static_cast<float>(y),
                                           static_cast<float>(w), static_cast<float>(h));
  };
  // The chat input line shows the command suggestions while the text begins with "/".
  // Opening the input line forgets the last matches and takes the hero's rights of now.
  qx::ui::GetChatNeighbourHooks().setCommandFilterText = [](const std::string&) {
    qx::ui::menupanels::GetCommandSuggestions().Clear();
    qx::ui::menupanels::GetCommandSuggestions().RebuildVisibleCommands();
  };
  qx::ui::GetChatNeighbourHooks().renderCommandSuggestions = [](int x, int y, const std::string& typed, int width) {
    qx::ui::menupanels::GetCommandSuggestions().Render(x, y, typed, width);
  };
  // The disband and expel boxes ask for the guild password on OK.
  qx::ui::social::GetGuildBoxHooks().raiseBreakPassword = [] { qx::ui::social::RaiseGuildBreakPasswordBox(); };
  // Charging a portal charm saves the hero's place in the portal record.
  qx::ui::GetInventoryActionHooks().savePortalPlace = [] { qx::ui::GetPortalMgr().SavePortalPosition(); };
  // The market move holds the world back until the server's move arrives.
  qx::ui::SetMarketMoveArrivalHook([] { qx::scenes::ArrivalCountdown = qx::scenes::kArrivalCountdownLoading; });
  // Guild emblems: the answers, the windows' drawing and upload, and the path box that chooses the file.
  qx::game::RegisterGuildEmblems();
  // The guild manager's card and HTML square draw the emblem, the mark while there is none.
  qx::ui::guild::SetGuildEmblemDrawer([](int guild, float x, float y, float w, float h) {
    return qx::ui::RenderGuildEmblem(guild, x, y, w, h);
  });
  qx::client::platform::SetFileChooser(&qx::ui::social::GetPathBoxFileChooser());
}

}  // namespace qx::client
