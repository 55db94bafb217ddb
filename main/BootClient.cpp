/*
 * Brings the client from process start to the main loop and takes it down again. BootClient runs
 * the stages in order: deployment settings and keys, packet keys, preferences, language, window,
 * then the graphics device and what is built after it. The stages share g_BootObjects, which owns
 * the UI objects, while other modules are handed plain pointers to them. ShutdownClient therefore
 * clears those pointers before it frees the objects, and it runs once the main loop has returned.
 */
#include "main/BootClient.h"

#include "main/FrameProfilerReport.h"

#include <clocale>
#include <ctime>

#include "main/BootObjects.h"
#include "app/ClientCustomData.h"
#include "app/DeploymentSettings.h"
#include "app/ExitDiagnostics.h"
#include "net/ChatConnectionRegistry.h"
#include "net/PacketKeyFiles.h"
#include "answers/HeroInventoryStore.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "net/requests/ActionRequestNeighbours.h"
#include "app/ClientConfigPlatformService.h"
#include "main/PosixStartupServices.h"
#include "app/Preferences.h"
#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "main/ShellWiring.h"
#include "main/ClientServiceWiring.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelCipherKeys.h"
#include "assets/ModelManager.h"
#include "game/AIController.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "platform/ServiceShortcuts.h"
#include "platform/TextConversion.h"
#include "platform/DataFileSystem.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneFrame.h"
#include "scenes/MainSceneWorld.h"
#include "scenes/character/CharMakePreview.h"
#include "scenes/SceneWorldView.h"
#include "scenes/SceneStartupLoadServices.h"
#include "scenes/SceneVideoPlayer.h"
#include "scenes/SceneState.h"
#include "scenes/UpdaterService.h"
#include "updater/UpdateCheck.h"
#include "updater/UpdateSignature.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharMakeWin.h"
#include "text/GlobalRenderText.h"
#include "text/TextTemplate.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBuffers.h"
#include "ui/UIOrigin.h"
#include "world/CharacterPool.h"
#include "world/ClothObjectHooks.h"
#include "world/character/CharacterDrawing.h"
#include "world/character/CharacterRelease.h"
#include "world/RuntimeSystems.h"
#include "world/character/Buff.h"
#include "world/TerrainGrid.h"
#include "world/WorldFileKeys.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/event/RuzoruMap.h"
#include "world/pets/CompanionRouting.h"
#include "world/items/HeroAttributeRules.h"

namespace qx::startup {

namespace {

using qx::client::g_BootObjects;
using qx::client::platform::Utf8ToWide;

// Both ends are inclusive: ShutdownClient looks at 12032 - 270 + 1 = 11763 model slots.
constexpr int kFirstReleasedModel = 270;
constexpr int kLastReleasedModel = 12032;

// Shuts the services down and hands back the exit code, so a failing stage can leave BootClient in
// a single return statement.
int FailStartup(ClientStartupServices& services) {
  services.Shutdown();
  return kExitStartupFailed;
}

// Needs the preferences and the device stage behind it, and must run before CreateRuntimeSystems,
// which passes Hero on. The character attributes are a plain owning pointer that ShutdownClient
// deletes.
void AllocateGameObjects() {
  qx::assets::AllocateGameDataTables();
  qx::world::CGMCharacter::GetInstance();
  qx::assets::CGMModelManager::GetInstance();
  qx::assets::CharacterAttr = new qx::assets::CharacterAttribute{};
  // Installed before Init so that the publisher is already there when the attributes are set up.
  // The type code is cast without a check, so its numbers must agree with those of
  // TemplateValueKind.
  qx::assets::SetTextVariablePublisher([](const char* name, const void* address, int typeCode) {
    qx::text::GetTextTemplate().Bind(name, address, static_cast<qx::text::TemplateValueKind>(typeCode));
  });
  qx::assets::CharacterAttr->Init();
  // The hero's derivation reads the item table and the hero's buffs of the world floor.
  qx::assets::SetHeroAttributeRules(&qx::world::GetHeroAttributeRules());
  // Hero is a borrowed pointer to character 0 and owns nothing; ShutdownClient sets it to null
  // after the characters are released.
  qx::world::Hero = qx::world::GetCharacter(0);
  qx::network::SetInventoryWindows(&qx::network::GetHeroInventoryStore());
  // The inventory window takes the store's items over once the main scene's windows exist.
  qx::ui::SetInventoryWindowsBeforeWindow(&qx::network::GetHeroInventoryStore());
  // The terrain answers by scene; the scene machine sits above it.
  qx::world::SetTerrainSceneSource([] { return qx::scenes::CurrentSceneId; });
  // The capes of map props and item parts step and draw through the cloth simulation.
  qx::world::SetObjectClothHooks(qx::world::MakeObjectClothHooks());
}

}  // namespace

// Returns the main loop's exit code, or kExitStartupFailed when a stage leaves through
// FailStartup. Later stages read what earlier ones loaded, so a stage can move only if its inputs
// are still ready before it.
int BootClient(const StartupArgs& args, ClientStartupServices& services) {
  qx::client::WireShellHooks();
  services.Step("read configuration");
  std::string deploymentError;
  if (!qx::client::LoadDeploymentSettings(deploymentError)) {
    ClientLogWrite("[DEPLOY] %s: %s\r\n", qx::client::kDeploymentPath, deploymentError.c_str());
    services.ShowMessageBox(Utf8ToWide(std::string("Configuração de implantação inválida (") +
                                       qx::client::kDeploymentPath + "): " + deploymentError + "."),
                            u"Erro");
    return FailStartup(services);
  }
  std::string tableKeyError;
  // The loads stop at the first failure. tableKeyError can hold text only if the first two
  // succeeded and the table keys failed; for the other failures it stays empty and just the
  // message box appears.
  if (!qx::assets::LoadModelCipherKeys() || !qx::world::LoadWorldFileKeys() ||
      !qx::assets::LoadGameDataTableKeys(tableKeyError) || !qx::updater::LoadUpdateVerifyKey()) {
    if (!tableKeyError.empty()) ClientLogWrite("[DEPLOY] %s\r\n", tableKeyError.c_str());
    services.ShowMessageBox(Utf8ToWide(std::string("Configuração de implantação inválida (") +
                                       qx::client::kDeploymentPath + ")."),
                            u"Erro");
    return FailStartup(services);
  }
  // The custom data has shown its one message for what failed.
  if (!LoadConnectSettings(services)) services.RequestImmediateExit(kExitStartupFailed);
  services.Step("configuration read");

  services.InitProcess();
  services.LogStartBanner();
  if (!services.PreStartCheck()) return FailStartup(services);

  if (!network::LoadPacketKeys()) {
    services.ShowMessageBox(u"Não foi possível carregar os arquivos de conexão. Atualize o jogo pelo launcher.",
                            u"QX Varnel");
    return FailStartup(services);
  }

  // What a run killed mid-write left in the game folder goes before anything is read.
  qx::client::data::RemoveInterruptedWrites(".");
  services.Step("load preferences");
  ClientLogWrite("> To read config.ini.\r\n");
  // The interface fonts are made whenever a resolution is applied, the first
  // time by the preferences.
  qx::client::InstallUiFontSetup();
  qx::scenes::SetFrameProfilerReporter(qx::client::FrameProfiler);
  // Every service registry gets the object of the subsystem that fills it.
  qx::client::WireClientServices();
  // Zero means failure. The font setup and the service registries are installed above because
  // loading already applies a resolution. From here on g_Preferences supplies the language, render
  // state and sound switches.
  if (qx::client::LoadPreferences() == 0) {
    ClientLogWrite("config.ini read error\r\n");
    return FailStartup(services);
  }
  // The custom data was loaded by LoadConnectSettings above, so the plugin switch and name are
  // known only after that call.
  const qx::client::ClientCustomData& customData = qx::client::GetClientCustomData();
  if (customData.PluginEnabled()) {
    std::string error;
    if (!qx::client::GetClientConfigPlatformService().LoadPluginModule(customData.PluginName().c_str(), error)) {
      qx::client::platform::ShowMessageBoxS(error, "Error", qx::client::platform::kDialogError);
      services.RequestImmediateExit(kExitStartupFailed);
    }
  }

  services.Step("create language services");
  // Created after the preferences, since the language code is read once, here, to construct it.
  g_BootObjects.languageService =
      std::make_unique<qx::text::CLanguageService>(qx::client::g_Preferences.LanguageCode);

  services.ShowSwitchFpsDialog(args);
  if (qx::client::NativeTextInputMode == 1) services.ShowCursor(false);
  if (!services.CreateMainWindow(args)) return FailStartup(services);

  services.Step("initialize graphics and runtime");
  if (!InitGraphicsAndRuntime(args, services, qx::client::g_Preferences.RenderState))
    return FailStartup(services);

  // Runs until the client ends. The code is kept while the teardown runs, and ShutdownClient comes
  // before services.Shutdown so that it can still release device resources while the services are
  // up.
  const int exitCode = services.RunMainLoop();
  ShutdownClient();
  services.Shutdown();
  return exitCode;
}

// The services are not used: the custom data reports its own failure, and the caller decides what
// follows from false.
bool LoadConnectSettings(ClientStartupServices&) { return qx::client::GetClientCustomData().Load(); }

// False comes only from device creation; the later steps report no result here. The device is made
// first because the HTML interface, the model shaders and the other drawing parts start after it,
// and the game objects precede the runtime systems that use the hero.
bool InitGraphicsAndRuntime(const StartupArgs& args, ClientStartupServices& services, int renderState) {
  using qx::client::graphics::GraphicsPresenter;
  // Set before the description is filled, because requestModern is read back from the presenter
  // below. Only a render state of 1 asks for the modern renderer.
  GraphicsPresenter::SetModernRenderRequested(renderState == 1);
  const qx::client::ClientWindowContext& context = qx::client::ClientWindowContext::Instance();
  qx::client::graphics::GraphicsDeviceDesc desc;
  desc.window = services.MainWindowHandle();
  desc.instance = services.MainInstanceHandle();
  desc.surface = services.MainSurfaceHandle();
  // The window has been created by now. The same width and height go to the device, the HTML
  // interface and the input, which keeps the three in agreement.
  desc.width = context.Width();
  desc.height = context.Height();
  desc.requestedMajor = 3;
  desc.requestedMinor = 3;
  desc.requestModern = GraphicsPresenter::IsModernRenderRequested();
  desc.forceVSync = false;
  desc.fullscreen = !services.IsWindowed();
  if (!GraphicsPresenter::CreateDevice(desc)) return false;

  services.ShowAndFocusMainWindow();
  services.InitHtmlUi(desc.width, desc.height);
  services.LogGlInitSuccess();
  services.ShowMainWindow(args.showCommand);

  services.Step("create input and interfaces");
  // Process-wide: C library calls such as strtod and snprintf follow this locale from here on. If
  // the system does not have it, the call changes nothing.
  std::setlocale(LC_ALL, "en_US");
  services.InitInput(desc.width, desc.height);
  qx::ui::CNewUISystem::GetInstance();
  qx::ui::CNewUISystem::Create();

  services.Step("initialize audio");
  services.InitAudio(qx::client::g_Preferences.MusicOnOff != 0, qx::client::g_Preferences.SoundOnOff != 0);
  services.StartTimers();

  // Seeded before the first draw below. The seed counts whole seconds, so it changes once a
  // second.
  qx::client::SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
  // The remainder brings each angle below a full turn: 725 becomes 5.
  for (int& angle : g_BootObjects.randomAngles) angle = qx::client::Rand() % 360;

  services.Step("allocate game objects");
  AllocateGameObjects();

  services.Step("create UI services");
  CreateUiServices();
  // The skinned-model programs, when the device left the model shader on.
  if (qx::glmodel::GetModelRenderExecutor().IsEnabled()) qx::client::graphics::GetRender3DBackendHolder().InitShaders();

  services.Step("create runtime systems");
  CreateRuntimeSystems(services);

  services.InitImeAndLoginInputs();
  services.DisableScreenSaver();
  services.PostInit();
  services.Step("runtime initialized");
  return true;
}

// Creates each object in g_BootObjects first and then lends its address to the module that uses
// it. A new object handed out this way needs a matching clear in ShutdownClient.
void CreateUiServices() {
  // The two text boxes exist only in this mode. In other modes the pointers in g_BootObjects stay
  // null and no box is registered with the scenes or the UI.
  if (qx::client::NativeTextInputMode == 1) {
    g_BootObjects.GlobalTextInputBox = std::make_unique<qx::ui::CUITextInputBox>();
    g_BootObjects.passwordInputBox = std::make_unique<qx::ui::CUITextInputBox>();
    qx::scenes::SetDeletionCodeBox(g_BootObjects.passwordInputBox.get());
    qx::scenes::SetCharMakeNameBox(g_BootObjects.GlobalTextInputBox.get());
    qx::ui::SetGlobalTextInputBoxes(g_BootObjects.GlobalTextInputBox.get(), g_BootObjects.passwordInputBox.get());
  }
  // The chat rooms' links start with no room open.
  qx::network::CChatConnectionRegistry::Instance().CloseAll();
  g_BootObjects.uiManager = std::make_unique<qx::ui::CUIManager>();
  qx::ui::SetUIManager(g_BootObjects.uiManager.get());
  // HUD looks 1 and 2 frame the message boxes with the classic popup frame.
  qx::ui::RegisterClassicPopupFrame();
  g_BootObjects.uiMapName = std::make_unique<qx::ui::CUIMapName>();
  qx::ui::SetUIMapName(g_BootObjects.uiMapName.get());
  g_BootObjects.timer = std::make_unique<qx::client::CTimer>();
}

// AllocateGameObjects must have run, as the helper is created with the current value of Hero. Each
// step is announced before its work, so the last one logged tells where a start stopped.
void CreateRuntimeSystems(IStartupDiagnosticsServices& diagnostics) {
  diagnostics.Step("helper system");
  qx::game::CAIController::GetInstance(qx::world::Hero);
  diagnostics.Step("buff system");
  // Lifts the suspension that ShutdownClient sets, before the buff system is created.
  qx::world::SetBuffRefreshSuspended(false);
  qx::world::g_BuffStateSystem = qx::world::CreateBuffStateSystem();
  diagnostics.Step("map systems");
  qx::world::g_MapProcess = qx::world::CreateMapProcess();
  diagnostics.Step("pet system");
  qx::world::g_PetProcess = qx::world::CreatePetProcess();
  qx::world::SetFollowerManager(&qx::world::GoboidFollowerManager());
  diagnostics.Step("scene UI manager");
  qx::scenes::CUIMng::GetInstance().ResetState();
}

// Releases in dependency order: interface and characters first, then tables, maps, models and
// bitmaps, then the objects of g_BootObjects, and the graphics device near the end, because the
// releases before it may still need it.
void ShutdownClient() {
  // Buff sets emptied from here on refresh no buff icon bar.
  qx::world::SetBuffRefreshSuspended(true);
  qx::client::SaveVolumeLevel();
  qx::scenes::CUIMng::GetInstance().ReleaseAll();
  qx::scenes::ShutdownSceneVideo();
  qx::client::DeleteUiFonts();

  // Render data goes while the characters still exist; the pool itself is released after its
  // characters.
  qx::world::ReleaseCharacterRenderData();
  qx::world::ReleaseAllCharacters();
  qx::world::CGMCharacter::Release();
  qx::world::Hero = nullptr;

  qx::assets::ReleaseGameDataTables();
  delete qx::assets::CharacterAttr;
  // Cleared so that later code finds null and not a freed object.
  qx::assets::CharacterAttr = nullptr;

  qx::world::DeleteFollowerManager();
  qx::world::GetMapManager().ClearWorldResources();
  qx::world::RuzoruMap::DestroyWaveSurface();

  for (int index = kFirstReleasedModel; index <= kLastReleasedModel; ++index) {
    qx::assets::BMD* model = qx::assets::GetModel(index);
    // Slots may be empty or never loaded, so both are tested before the release.
    if (model != nullptr && model->Loaded) model->Release();
  }
  qx::assets::CGlobalBitmap::GetInstance().UnloadAll();

  // Borrowers are cleared before the owner resets the box, so no module is left with a dangling
  // pointer in between. The same order holds for the map name and the UI manager below.
  qx::scenes::SetCharMakeNameBox(nullptr);
  qx::ui::SetGlobalTextInputBoxes(nullptr, nullptr);
  g_BootObjects.GlobalTextInputBox.reset();
  qx::scenes::SetDeletionCodeBox(nullptr);
  g_BootObjects.passwordInputBox.reset();
  qx::network::CChatConnectionRegistry::Instance().CloseAll();
  qx::ui::SetUIMapName(nullptr);
  g_BootObjects.uiMapName.reset();
  g_BootObjects.timer.reset();
  qx::ui::SetUIManager(nullptr);
  g_BootObjects.uiManager.reset();

  g_BootObjects.languageService.reset();

  qx::world::g_BuffStateSystem.reset();
  qx::world::g_MapProcess.reset();
  qx::world::g_PetProcess.reset();

  // Comes after the models, bitmaps and fonts have been released.
  qx::client::graphics::GraphicsPresenter::DestroyDevice();
  ClientLogWrite("Destroy");
  qx::client::ExitDiagnosticsStaticCleanup();
}

// The services live on this stack frame, so they outlast the main loop and the whole teardown, and
// BootClient can work with a plain reference.
int RunClientStartup(const StartupArgs& args) {
  PosixStartupServices services;
  return BootClient(args, services);
}

}  // namespace qx::startup
