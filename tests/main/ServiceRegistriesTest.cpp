// The boot's wiring, run without a window, leaves no service registry on
// its null default: every `Set…Services` slot the client's sources declare
// holds the object of the subsystem that fills it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "main/ClientServiceWiring.h"
#include "assets/ModelManager.h"
#include "graphics/DeviceTexts.h"
#include "graphics/DrawBoundsReport.h"
#include "graphics/GraphicsBackendServices.h"
#include "renderer/ModelEffectsOption.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RendererCamera.h"
#include "graphics/Screenshots.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "game/AIController.h"
#include "html/HtmlPanelPass.h"
#include "net/GameConnection.h"
#include "answers/FeatureAnswers.h"
#include "answers/DuelAnswers.h"
#include "answers/CastleAnswers.h"
#include "answers/SiegeAnswers.h"
#include "answers/FactionAnswers.h"
#include "answers/EventEntryAnswers.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/daily/NewUIDailyReward.h"
#include "ui/events/DuelWatchWindows.h"
#include "ui/events/EventNpcWindowServices.h"
#include "answers/FortressGuardianAnswers.h"
#include "answers/HelperEventAnswers.h"
#include "answers/InGameShopAnswers.h"
#include "answers/JsonMessages.h"
#include "answers/QuestPetAnswers.h"
#include "answers/ServerCommandAnswers.h"
#include "answers/WorldEventMonkAnswers.h"
#include "answers/ChatRoomServices.h"
#include "answers/FriendLetterServices.h"
#include "answers/SocialAnswerServices.h"
#include "net/MessageWindowPopups.h"
#include "net/NetworkWindowHooks.h"
#include "net/ReceivePath.h"
#include "net/requests/GameOptionRequests.h"
#include "answers/ChatAnswerServices.h"
#include "answers/HeroStateServices.h"
#include "answers/ItemAnswerServices.h"
#include "answers/MoveCombatServices.h"
#include "answers/NpcAnswerServices.h"
#include "answers/WorldPopulationServices.h"
#include "net/requests/NpcWindowServices.h"
#include "net/requests/UpdateCheckGate.h"
#include "platform/DataFileSystem.h"
#include "scenes/CharacterScene.h"
#include "scenes/EffectLightBursts.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/LoginScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneHtmlUI.h"
#include "scenes/SceneWorldView.h"
#include "scenes/UpdaterService.h"
#include "scenes/character/CharMakePreview.h"
#include "text/GlobalRenderText.h"
#include "world/maps/WorldChangeServices.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/CursedTempleServices.h"
#include "world/maps/event/ReravorEntryServices.h"
#include "world/maps/DirectionServices.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectBlocks.h"
#include "world/StartupLoadServices.h"
#include "world/session/ClassicQuests.h"
#include "world/session/DuelState.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterTypeEffectServices.h"
#include "world/character/HeroWalkServices.h"
#include "game/HeroControlServices.h"
#include "game/chat/ChatCommandServices.h"
#include "world/character/MonsterCreation.h"
#include "world/items/ItemSystemServices.h"
#include "ui/shop/ShopItemServices.h"
#include "world/object/PartDrawServices.h"
#include "world/fx/JointHitServices.h"
#include "TestPaths.h"

namespace service_registries_test {

namespace fs = std::filesystem;

// One slot the wiring fills: its name, a question whether it is filled, and a way to empty it.
// Both tables hold this type, so the same kind of loop asks and resets either. The last two are
// plain function pointers, which the tables' lambdas convert to only because they capture nothing;
// a lambda with a capture would not compile there.
struct Registry {
  // The bare function name without its namespace. In kRegistries it must equal, letter for letter,
  // the name DeclaredRegistries reads from the header. In kCallbacks it only labels a failure,
  // which is why GetNetworkWindowHooks can stand there though it is no setter.
  const char* setter;
  // Asked after the wiring and before the resets; at another moment the answer would say nothing
  // about the wiring.
  bool (*registered)();
  // Empties the slot. Setters that take a pointer get nullptr; those called with a value get an
  // empty one, as in SetReceivedFrameDispatchers({}), and the window hooks are overwritten with
  // {}.
  void (*reset)();
};

// Every registry and how to put its null default back (the wiring's objects
// live for the process; the other tests of this process expect the defaults).
const Registry kRegistries[] = {
    {"SetJointHitServices", qx::world::fx::JointHitServicesRegistered,
     [] { qx::world::fx::SetJointHitServices(nullptr); }},
    {"SetWorldPopulationServices", qx::network::WorldPopulationServicesRegistered,
     [] { qx::network::SetWorldPopulationServices(nullptr); }},
    {"SetMoveCombatServices", qx::network::MoveCombatServicesRegistered,
     [] { qx::network::SetMoveCombatServices(nullptr); }},
    {"SetHeroStateServices", qx::network::HeroStateServicesRegistered,
     [] { qx::network::SetHeroStateServices(nullptr); }},
    {"SetItemAnswerServices", qx::network::ItemAnswerServicesRegistered,
     [] { qx::network::SetItemAnswerServices(nullptr); }},
    {"SetChatAnswerServices", qx::network::ChatAnswerServicesRegistered,
     [] { qx::network::SetChatAnswerServices(nullptr); }},
    {"SetSocialAnswerServices", qx::network::SocialAnswerServicesRegistered,
     [] { qx::network::SetSocialAnswerServices(nullptr); }},
    {"SetChatRoomServices", qx::network::ChatRoomServicesRegistered, [] { qx::network::SetChatRoomServices(nullptr); }},
    {"SetFriendLetterServices", qx::network::FriendLetterServicesRegistered,
     [] { qx::network::SetFriendLetterServices(nullptr); }},
    {"SetNpcAnswerServices", qx::network::NpcAnswerServicesRegistered,
     [] { qx::network::SetNpcAnswerServices(nullptr); }},
    {"SetNpcWindowServices", qx::network::NpcWindowServicesRegistered,
     [] { qx::network::SetNpcWindowServices(nullptr); }},
    {"SetShopItemServices", qx::ui::ShopItemServicesRegistered, [] { qx::ui::SetShopItemServices(nullptr); }},
    {"SetQuestPetServices", qx::network::QuestPetServicesRegistered, [] { qx::network::SetQuestPetServices(nullptr); }},
    {"SetHelperEventServices", qx::network::HelperEventServicesRegistered,
     [] { qx::network::SetHelperEventServices(nullptr); }},
    {"SetHelperServices", qx::game::HelperServicesRegistered, [] { qx::game::SetHelperServices(nullptr); }},
    {"SetInGameShopServices", qx::network::InGameShopServicesRegistered,
     [] { qx::network::SetInGameShopServices(nullptr); }},
    {"SetServerCommandServices", qx::network::ServerCommandServicesRegistered,
     [] { qx::network::SetServerCommandServices(nullptr); }},
    {"SetWorldEventServices", qx::network::WorldEventServicesRegistered,
     [] { qx::network::SetWorldEventServices(nullptr); }},
    {"SetFeatureAnswerServices", qx::network::FeatureAnswerServicesRegistered,
     [] { qx::network::SetFeatureAnswerServices(nullptr); }},
    {"SetJsonMessageServices", qx::network::JsonMessageServicesRegistered,
     [] { qx::network::SetJsonMessageServices(nullptr); }},
    {"SetWorldReadServices", qx::client::graphics::WorldReadServicesRegistered,
     [] { qx::client::graphics::SetWorldReadServices(nullptr); }},
    {"SetPostProcessPassServices", qx::client::graphics::PostProcessPassServicesRegistered,
     [] { qx::client::graphics::SetPostProcessPassServices(nullptr); }},
    {"SetPartDrawServices", qx::world::PartDrawServicesRegistered, [] { qx::world::SetPartDrawServices(nullptr); }},
    {"SetItemPartServices", qx::world::ItemPartServicesRegistered, [] { qx::world::SetItemPartServices(nullptr); }},
    {"SetStartupLoadServices", qx::world::StartupLoadServicesRegistered,
     [] { qx::world::SetStartupLoadServices(nullptr); }},
    {"SetCharacterAttachmentServices", qx::world::CharacterAttachmentServicesRegistered,
     [] { qx::world::SetCharacterAttachmentServices(nullptr); }},
    {"SetCharacterTypeEffectServices", qx::world::CharacterTypeEffectServicesRegistered,
     [] { qx::world::SetCharacterTypeEffectServices(nullptr); }},
    {"SetMonsterCreationServices", qx::world::MonsterCreationServicesRegistered,
     [] { qx::world::SetMonsterCreationServices(nullptr); }},
    {"SetCharacterDrawServices", qx::world::CharacterDrawServicesRegistered,
     [] { qx::world::SetCharacterDrawServices(nullptr); }},
    {"SetCharacterFrameServices", qx::world::CharacterFrameServicesRegistered,
     [] { qx::world::SetCharacterFrameServices(nullptr); }},
    {"SetHeroWalkServices", qx::world::HeroWalkServicesRegistered, [] { qx::world::SetHeroWalkServices(nullptr); }},
    {"SetClassicQuestServices", qx::world::ClassicQuestServicesRegistered,
     [] { qx::world::SetClassicQuestServices(nullptr); }},
    {"SetDuelServices", qx::world::DuelServicesRegistered, [] { qx::world::SetDuelServices(nullptr); }},
    {"SetHeroControlServices", qx::game::HeroControlServicesRegistered, [] { qx::game::SetHeroControlServices(nullptr); }},
    {"SetChatCommandServices", qx::game::ChatCommandServicesRegistered, [] { qx::game::SetChatCommandServices(nullptr); }},
    {"SetCharacterEffectServices", qx::world::CharacterEffectServicesRegistered,
     [] { qx::world::SetCharacterEffectServices(nullptr); }},
    {"SetMainSceneServices", qx::scenes::MainSceneServicesRegistered,
     [] { qx::scenes::SetMainSceneServices(nullptr); }},
    {"SetSceneOverlayServices", qx::scenes::SceneOverlayServicesRegistered,
     [] { qx::scenes::SetSceneOverlayServices(nullptr); }},
    {"SetLoginFlowServices", qx::scenes::LoginFlowServicesRegistered,
     [] { qx::scenes::SetLoginFlowServices(nullptr); }},
    {"SetCharacterSceneServices", qx::scenes::CharacterSceneServicesRegistered,
     [] { qx::scenes::SetCharacterSceneServices(nullptr); }},
    {"SetLightBurstServices", qx::scenes::LightBurstServicesRegistered,
     [] { qx::scenes::SetLightBurstServices(nullptr); }},
    {"SetLoginSceneServices", qx::scenes::LoginSceneServicesRegistered,
     [] { qx::scenes::SetLoginSceneServices(nullptr); }},
    {"SetSceneFrameServices", qx::scenes::SceneFrameServicesRegistered,
     [] { qx::scenes::SetSceneFrameServices(nullptr); }},
    {"SetSceneCameraServices", qx::scenes::SceneCameraServicesRegistered,
     [] { qx::scenes::SetSceneCameraServices(nullptr); }},
    {"SetWorldChangeServices", qx::world::WorldChangeServicesRegistered,
     [] { qx::world::SetWorldChangeServices(nullptr); }},
    {"SetRirUrazServices", qx::world::RirUrazServicesRegistered, [] { qx::world::SetRirUrazServices(nullptr); }},
    {"SetReravorEntryServices", qx::world::ReravorEntryServicesRegistered,
     [] { qx::world::SetReravorEntryServices(nullptr); }},
    {"SetCursedTempleServices", qx::world::CursedTempleServicesRegistered,
     [] { qx::world::SetCursedTempleServices(nullptr); }},
    {"SetDirectionServices", qx::world::DirectionServicesRegistered,
     [] { qx::world::SetDirectionServices(nullptr); }},
    {"SetDuelAnswerServices", qx::network::DuelAnswerServicesRegistered,
     [] { qx::network::SetDuelAnswerServices(nullptr); }},
    {"SetCastleAnswerServices", qx::network::CastleAnswerServicesRegistered,
     [] { qx::network::SetCastleAnswerServices(nullptr); }},
    {"SetSiegeAnswerServices", qx::network::SiegeAnswerServicesRegistered,
     [] { qx::network::SetSiegeAnswerServices(nullptr); }},
    {"SetFactionAnswerServices", qx::network::FactionAnswerServicesRegistered,
     [] { qx::network::SetFactionAnswerServices(nullptr); }},
    {"SetEventEntryAnswerServices", qx::network::EventEntryAnswerServicesRegistered,
     [] { qx::network::SetEventEntryAnswerServices(nullptr); }},
    {"SetCastleMatchServices", qx::ui::events::CastleMatchServicesRegistered,
     [] { qx::ui::events::SetCastleMatchServices(nullptr); }},
    {"SetEventEntryWindowServices", qx::ui::events::EventEntryWindowServicesRegistered,
     [] { qx::ui::events::SetEventEntryWindowServices(nullptr); }},
    {"SetEventNpcWindowServices", qx::ui::events::EventNpcWindowServicesRegistered,
     [] { qx::ui::events::SetEventNpcWindowServices(nullptr); }},
    {"SetDuelWatchWindowServices", qx::ui::events::DuelWatchWindowServicesRegistered,
     [] { qx::ui::events::SetDuelWatchWindowServices(nullptr); }},
    {"SetFortressGuardianServices", qx::network::FortressGuardianServicesRegistered,
     [] { qx::network::SetFortressGuardianServices(nullptr); }},
};

// The callbacks a lower floor declares for the floors above it, which the
// wiring fills too.
const Registry kCallbacks[] = {
    {"SetObjectScreenOutline", qx::world::ObjectScreenOutlineRegistered,
     [] { qx::world::SetObjectScreenOutline(nullptr); }},
    {"SetDailyStreakDocument", qx::ui::daily::DailyStreakDocumentRegistered,
     [] { qx::ui::daily::SetDailyStreakDocument(nullptr); }},
    {"SetReceivedFrameDispatchers", qx::network::ReceivedFrameDispatchersRegistered,
     [] { qx::network::SetReceivedFrameDispatchers({}); }},
    {"GetNetworkWindowHooks", qx::network::NetworkWindowHooksRegistered,
     [] { qx::network::GetNetworkWindowHooks() = {}; }},
    {"SetDrawBoundsRecorder", qx::client::graphics::DrawBoundsRecorderRegistered,
     [] { qx::client::graphics::SetDrawBoundsRecorder(nullptr); }},
    {"SetOptionWindowPresenceReader", qx::client::graphics::OptionWindowPresenceReaderRegistered,
     [] { qx::client::graphics::SetOptionWindowPresenceReader(nullptr); }},
    {"SetDeviceTextReader", qx::client::graphics::DeviceTextReaderRegistered,
     [] { qx::client::graphics::SetDeviceTextReader(nullptr); }},
    {"SetModelBufferStaticsBuilder", qx::assets::ModelBufferStaticsBuilderRegistered,
     [] { qx::assets::SetModelBufferStaticsBuilder(nullptr); }},
    {"SetIconModelReader", qx::client::graphics::IconModelReaderRegistered,
     [] { qx::client::graphics::SetIconModelReader(nullptr); }},
    {"SetOpenGLModelRenderer", qx::client::graphics::backends::opengl::OpenGLModelRendererRegistered,
     [] { qx::client::graphics::backends::opengl::SetOpenGLModelRenderer({}); }},
    {"SetGameOptionWindows", qx::network::GameOptionWindowsRegistered,
     [] { qx::network::SetGameOptionWindows(nullptr); }},
    {"SetObjectVisibilityWorldTests", qx::world::ObjectVisibilityWorldTestsRegistered,
     [] { qx::world::SetObjectVisibilityWorldTests({}); }},
    {"SetHtmlPanelHooks", qxrml::HtmlPanelHooksRegistered, [] { qxrml::SetHtmlPanelHooks(nullptr); }},
};

// The graphics back end is the device's own: the presenter registers it when
// the GL device comes up (graphics tests hold that), never without a window.
const char* const kRegisteredByTheDevice[] = {"SetGraphicsBackendServices"};
// The quest book takes the quest manager's calls itself while it exists;
// until it is made they go to the manager's null object.
const char* const kRegisteredByTheirWindow[] = {"SetQuestWindowServices"};

// The `Set…Services` slots the client's headers declare.
std::set<std::string> DeclaredRegistries() {
  // Matches void, a name from Set to Services, and a first parameter that points to an
  // I...Services type; group 1 is the name. The text "void SetDuelServices(IDuelServices*
  // services)" gives SetDuelServices. The \s parts also match line breaks, so a wrapped
  // declaration is found. SetUpdaterService lacks the final s and does not match, nor does a
  // parameter that starts with const or a namespace. A new slot has to keep this shape to be held
  // against the table.
  static const std::regex slot(R"(void\s+(Set\w*Services)\s*\(\s*I\w+Services\s*\*)");
  // A set, so a name declared in two headers counts once and the order in which the disk lists the
  // files does not matter.
  std::set<std::string> found;
  // The headers are read from disk when the test runs, while the tables are compiled in. The test
  // therefore needs the source tree at this path, and a header edited after the build is compared
  // with the tables as they were built.
  const fs::path tree = QX_SOURCE_TREE;
  // Only these top folders are searched, each to its full depth, so ui also covers ui/events and
  // ui/daily. The tests' own headers stay out. A new top folder that declares such slots has to be
  // added here before its names can be compared.
  for (const char* folder : {"platform", "app", "graphics", "assets", "renderer", "text", "audio", "world", "net", "ui",
                             "html", "framework", "script", "answers", "game", "scenes", "updater", "main"}) {
    // The directory iterator below throws on a path that does not exist, so a missing folder is
    // passed over. If the whole tree were missing, the set would come back empty and the
    // comparison with the filled table would fail, not pass unnoticed.
    if (!fs::exists(tree / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree / folder)) {
      // The extension must be exactly .h. Setters' definitions in .cpp files are not needed, since
      // the declaration already gives the name, and a setter known only inside one .cpp file is
      // not counted as a slot.
      if (entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      // Takes the file in as one text, not line by line, so that the pattern can reach across a
      // line break. Comments are part of that text too: a full declaration written out in a
      // comment would count as declared.
      text << in.rdbuf();
      // The text needs a name of its own: the regex iterator keeps positions inside the string,
      // and those would dangle if it were built from the temporary that text.str() returns.
      const std::string code = text.str();
      // Goes through all matches, as one header may declare several slots. A default-made iterator
      // marks the end.
      for (auto it = std::sregex_iterator(code.begin(), code.end(), slot); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    }
  }
  return found;
}

// Works both ways, because the sets must be equal: it fails when a header declares a slot that no
// list names, and also when a list keeps a name that no header declares any more, as after a
// rename. It only compares names and neither wires nor resets anything. kCallbacks is left out,
// since none of its names ends in Services and the search would never find them.
TEST(ServiceRegistries, TheTableNamesEveryRegistryTheSourcesDeclare) {
  // Slots the wiring does not fill still count as known here. Moving a name from these two lists
  // to kRegistries makes the next test demand that the wiring fills it.
  std::set<std::string> listed(std::begin(kRegisteredByTheDevice), std::end(kRegisteredByTheDevice));
  listed.insert(std::begin(kRegisteredByTheirWindow), std::end(kRegisteredByTheirWindow));
  for (const Registry& registry : kRegistries) listed.insert(registry.setter);
  EXPECT_EQ(DeclaredRegistries(), listed) << "a registry was added or removed: update the table above";
}

// Runs in four steps whose order matters: wire, ask every listed slot, empty the slots, then
// judge. Nothing stops at the first empty slot, so one run names all that are missing.
TEST(ServiceRegistries, TheBootsWiringRegistersAnObjectInEveryRegistry) {
  qx::client::WireClientServices();
  // Gathers the names of the slots found empty, each on its own indented line, and stays empty
  // when the wiring filled them all. With two missing it could read "\n  SetDuelServices\n
  // SetUpdateCheckGate".
  std::string unset;
  for (const Registry& registry : kRegistries)
    if (!registry.registered()) unset += std::string("\n  ") + registry.setter;
  // The callbacks are asked like the registries but kept in a table of their own: listed in
  // kRegistries, their names would make the comparison with the headers fail.
  for (const Registry& callback : kCallbacks)
    if (!callback.registered()) unset += std::string("\n  ") + callback.setter;
  // This slot and the next have no row in either table, so they are asked by hand and their names
  // written out for the message.
  if (!qx::network::MessagePopupOpenerRegistered()) unset += "\n  SetMessagePopupOpener";
  if (!qx::network::UpdateCheckGateRegistered()) unset += "\n  SetUpdateCheckGate";
  // Begins only once the last question has been asked, since a slot emptied earlier would be
  // reported as one the wiring forgot. The loops reset every row, whatever the answers were; for a
  // slot that was never filled this just sets the default again.
  for (const Registry& registry : kRegistries) registry.reset();
  for (const Registry& callback : kCallbacks) callback.reset();
  // The wiring's other hooks go too.
  qx::client::data::SetLoadingFileReporter(nullptr);
  // The hooks from here on have no row with a reset, so each is emptied by a line of its own. One
  // left set would go on calling into the wired client during later tests of this process. A hook
  // added to the wiring needs a row above or a line here.
  qx::world::SetCharacterNeighbours(nullptr);
  qx::scenes::SetUpdaterService(nullptr);
  qx::scenes::SetPreviewCharacterDrawer(nullptr);
  qx::scenes::SetSceneCharacterDrawer(nullptr);
  qx::text::SetTextUIOriginReader(nullptr);
  qx::client::graphics::SetCameraDistanceReader(nullptr);
  qx::network::SetLinkCloseHook(nullptr);
  // Asked by hand above and therefore emptied by hand as well; the line has to stay below that
  // question.
  qx::network::SetMessagePopupOpener(nullptr);
  // Stands after the resets so that a failing run also leaves the slots emptied. An ASSERT placed
  // before them would leave the function early and pass the wired objects on to the tests that
  // follow.
  EXPECT_TRUE(unset.empty()) << "still on their null defaults after the wiring:" << unset;
}

}  // namespace service_registries_test
