// The sample folder's event timer and post-processing windows over the
// system modules: the timer asks for the schedule when it opens and its
// table lists the chosen page with the countdowns; the guild window asks for
// the members and lists them with their offices; a preset chosen in the
// post-processing window is previewed at once and not yet saved; the item
// catalogue lists the section its combo box picks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/InputState.h"
#include "framework/ComboBox.h"
#include "framework/ItemList.h"
#include "framework/Table.h"
#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/GamePathResolver.h"
#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/ProviderFrameWriter.h"
#include "tools/writers/WindowScriptTexts.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/session/GuildCache.h"

namespace qx::script::test {
namespace {

using SampleRows = std::vector<framework::SFTable::Row>;

// Gives each test a working folder and a script window manager of its own. A test writes its
// window script there with Load, shows the window, and then drives the shared providers and stores
// by hand. Those are process-wide, unlike the fixture's members, so the tests reset or clear them
// themselves.
class SampleSystemWindowsTest : public ::testing::Test {
 protected:
  // Written into the working folder: a request capture made later has a
  // game folder of its own.
  SFLuaWindow* Load(const char* file, const char* text, const char* id) {
    std::filesystem::create_directories("Data/Lua/Windows");
    // The stream is a temporary, closed and flushed at the end of this statement, so the whole
    // text is on disk before the manager reads it.
    std::ofstream(std::string("Data/Lua/Windows/") + file, std::ios::binary | std::ios::trunc) << text;
    // The file has only just appeared, so path lookups remembered from before it existed are
    // dropped ahead of the load.
    client::data::ClearPathCache();
    EXPECT_TRUE(f.manager.LoadWindowScriptByName(file));
    // Null when the id is not found or names another kind of window; the callers assert on it,
    // because this function returns a value and so cannot use ASSERT itself.
    return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id));
  }

  // Declared before the manager, so it is built first and removed last: the manager lives wholly
  // within the folder.
  qx::test::TempGameFolder folder;
  ManagerFixture f;
};

TEST_F(SampleSystemWindowsTest, TheEventTimerAsksForTheScheduleAndShowsTheChosenPage) {
  qx::test::FakeClockService clock;
  // The clock stands still, so no second is lost between applying the list and reading it: 600
  // seconds must read exactly 00:10:00.
  clock.tickCount = 500000;
  ui::uitest::SentRequestCapture requests;
  framework::SFDataEventInfo& events = framework::SFDataEventInfo::Instance();
  events.ResetAndRequest();
  // Counted after the reset, so that a request sent by the reset is not taken for the one the
  // opening window must send.
  const size_t before = requests.Sent().size();
  SFLuaWindow* window = Load("eventos.lua", qx::test::SampleEventTimerScriptText(), "eventos");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Agenda do reino");
  window->ShowNow();
  const std::vector<std::vector<uint8_t>> sent = requests.Sent();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back(), (std::vector<uint8_t>{network::kFeatureInfoHead, network::kSubEventInfo}));

  // Each entry is index, tab, seconds left and name. Tab 0 holds Kalima (600 seconds) and Devil
  // Square (0, shown as ONLINE); Siege is on tab 1, and its 90000 seconds exceed the 86400 of a
  // day, hence "1 dia(s)+".
  const qx::test::Bytes frame =
      qx::test::MakeEventListFrame({{1, 0, 600, "Kalima"}, {2, 0, 0, "Devil Square"}, {3, 1, 90000, "Siege"}});
  ASSERT_TRUE(events.ApplyEventList(frame.data(), static_cast<int>(frame.size())));
  auto* table = dynamic_cast<framework::SFTable*>(window->FindNamedControl("agenda"));
  ASSERT_NE(table, nullptr);
  // The manager takes in the new list before the table rereads its rows; the other way round, the
  // table could still show the rows from before.
  f.manager.UpdateEventsPage();
  table->RefreshData();
  EXPECT_EQ(table->rows, (SampleRows{{"Kalima", "00:10:00"}, {"Devil Square", "ONLINE"}}));
  ASSERT_EQ(RunScript(f.manager, "events.set_current_tab(1)"), "");
  // No page update is needed this time: changing the tab from the script already changes what the
  // table reads.
  table->RefreshData();
  EXPECT_EQ(table->rows, (SampleRows{{"Siege", "1 dia(s)+"}}));
  events.Clear();
}

TEST_F(SampleSystemWindowsTest, APresetIsPreviewedAtOnceAndWaitsForSalvar) {
  client::graphics::ResetPostProcessSettingsStore();
  // The file switches the effects off and names no preset, so an enabled picture further down can
  // only come from the preview.
  folder.WriteText("Data/Engine/PostProcess.ini", "[PostProcess]\r\nPostProcessEnable=0\r\n");
  SFLuaWindow* window = Load("posproc.lua", qx::test::SamplePostProcessScriptText(), "posproc");
  ASSERT_NE(window, nullptr);
  window->ShowNow();
  auto* combo = dynamic_cast<framework::SFComboBox*>(window->FindNamedControl("preset"));
  ASSERT_NE(combo, nullptr);
  // The box takes its items from its bindings, so they are applied before the items are counted.
  combo->ApplyBindings();
  ASSERT_EQ(combo->ItemCount(), 4);
  combo->OnItemChosen(2);
  const client::graphics::PostProcessSettings live = client::graphics::GetPostProcessSettings();
  EXPECT_TRUE(live.PostProcessEnable);
  EXPECT_FLOAT_EQ(live.Saturation, 1.5f);
  // The tag is 1 while a preview is live and 0 again once the file's settings are back, as the
  // next test shows after "cancelar".
  EXPECT_EQ(client::graphics::PostProcessSettingsSourceTag(), 1);
  // The escapes are the UTF-8 bytes of the accented letters; each ends where it should because the
  // next letter, v or o, is no hex digit.
  EXPECT_EQ(f.manager.GetDataString("posproc.ui.estado", ""), "Pr\xC3\xA9via (n\xC3\xA3o salvo)");
  // Nothing is written before "Salvar".
  EXPECT_EQ(folder.ReadText("Data/Engine/PostProcess.ini"), "[PostProcess]\r\nPostProcessEnable=0\r\n");
  client::graphics::ResetPostProcessSettingsStore();
}

// The preset box shows the preset the settings file names: on opening,
// again after "Cancelar" (which brings the file's picture back), and the
// chosen one once "Salvar" wrote it.
TEST_F(SampleSystemWindowsTest, ThePresetBoxShowsTheFilesPresetOnOpeningAndAfterCancelar) {
  client::graphics::ResetPostProcessSettingsStore();
  folder.WriteText("Data/Engine/PostProcess.ini", "[PostProcess]\r\nEffectPreset=2\r\n");
  SFLuaWindow* window = Load("posproc.lua", qx::test::SamplePostProcessScriptText(), "posproc");
  ASSERT_NE(window, nullptr);
  window->ShowNow();
  auto* combo = dynamic_cast<framework::SFComboBox*>(window->FindNamedControl("preset"));
  ASSERT_NE(combo, nullptr);
  // Applies the bindings before reading, so the text reflects the stored choice and not merely
  // what the box held since the last click.
  const auto shown = [&] {
    combo->ApplyBindings();
    return combo->GetSelectedText();
  };
  // A whole click on the window's button of the id.
  const auto click = [&](const char* id) {
    framework::SFControl* button = window->FindNamedControl(id);
    // A failed ASSERT leaves only this lambda, which is why the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(button, nullptr) << id;
    int x = 0, y = 0;
    button->GetAbsolutePosition(x, y);
    const float cx = static_cast<float>(x + button->GetWidth() / 2);
    const float cy = static_cast<float>(y + button->GetHeight() / 2);
    // Two updates make one click: the first sees the button go down, the second sees it released
    // over the same point, the middle of the control.
    for (const auto& [down, pressed, released] : {std::tuple{true, true, false}, std::tuple{false, false, true}}) {
      client::PointerX = cx;
      client::PointerY = cy;
      client::LeftButtonDown = down ? 1 : 0;
      client::LeftButtonPressed = pressed ? 1 : 0;
      client::LeftButtonReleased = released ? 1 : 0;
      button->Update();
    }
    // The input state is global; a release flag left set would be seen by the next control that
    // updates.
    client::LeftButtonReleased = 0;
  };
  EXPECT_EQ(shown(), "Vivo") << "the file's EffectPreset=2";

  combo->OnItemChosen(3);
  EXPECT_EQ(shown(), "Cinema");
  EXPECT_EQ(client::graphics::GetPostProcessSettings().EffectPreset, 3) << "the preview is named by it";
  ASSERT_NO_FATAL_FAILURE(click("cancelar"));
  EXPECT_EQ(shown(), "Vivo") << "Cancelar brought the file's preset back";
  EXPECT_EQ(client::graphics::GetPostProcessSettings().EffectPreset, 2);
  EXPECT_EQ(client::graphics::PostProcessSettingsSourceTag(), 0);

  combo->OnItemChosen(1);
  ASSERT_NO_FATAL_FAILURE(click("salvar"));
  // Searches for the one key instead of comparing the whole file, so other keys written by the
  // save do not matter.
  EXPECT_NE(folder.ReadText("Data/Engine/PostProcess.ini").find("EffectPreset=1"), std::string::npos)
      << folder.ReadText("Data/Engine/PostProcess.ini");
  window->Close();
  window->Open();
  EXPECT_EQ(shown(), "Natural") << "the file read again names the saved preset";
  client::graphics::ResetPostProcessSettingsStore();
}

// The hero as the master of "Aurora" with two members, put back afterwards.
class AuroraGuildScope {
 public:
  // The old hero and slot 12 are copied in the initializer list, before the body overwrites them.
  // Status, mark index and guild record must all be set before RefreshFromHero, which reads the
  // guild through the hero.
  AuroraGuildScope() : keptHero_(world::Hero), kept_(world::GuildCacheTable()[12]) {
    hero_ = world::GetCharacter(0);
    hero_->Initialize();
    world::Hero = hero_;
    world::GuildCacheTable()[12] = world::GuildMarkRecord{};
    std::strcpy(world::GuildCacheTable()[12].guildName, "Aurora");
    hero_->GuildStatus = 128;
    hero_->GuildMarkIndex = 12;
    Guild().RefreshFromHero();
    // Each member is name, number, server and status: 128 reads as Master and 0 as Membro, and
    // server 255 is shown as "-".
    Guild().SetMembers(0, "", {{"Halvard", 1, 0, 128}, {"Lia", 2, 255, 0}});
  }
  ~AuroraGuildScope() {
    Guild().Clear();
    world::GuildCacheTable()[12] = kept_;
    hero_->Initialize();
    world::Hero = keptHero_;
    // Refreshed last, once the hero pointer and the guild record are back, so the provider follows
    // the restored hero.
    Guild().RefreshFromHero();
  }
  // A copy would run the restoring destructor a second time.
  AuroraGuildScope(const AuroraGuildScope&) = delete;
  AuroraGuildScope& operator=(const AuroraGuildScope&) = delete;

 private:
  static framework::SFDataGuildInfo& Guild() { return framework::SFDataGuildInfo::Instance(); }
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* keptHero_;
  world::GuildMarkRecord kept_;
};

TEST_F(SampleSystemWindowsTest, TheGuildWindowAsksForTheMembersAndListsThem) {
  ui::uitest::SentRequestCapture requests;
  AuroraGuildScope guild;
  SFLuaWindow* window = Load("guilda.lua", qx::test::SampleGuildScriptText(), "guilda");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Guild");
  window->ShowNow();
  ASSERT_FALSE(requests.Sent().empty());
  EXPECT_EQ(requests.Sent().back(), (std::vector<uint8_t>{network::kGuildMemberListHead}));
  auto* table = dynamic_cast<framework::SFTable*>(window->FindNamedControl("membros"));
  ASSERT_NE(table, nullptr);
  table->RefreshData();
  EXPECT_EQ(table->rows, (SampleRows{{"Halvard", "Master", "0"}, {"Lia", "Membro", "-"}}));
  // The limit line follows the member list that answers the opening.
  f.manager.UpdateGuildPage();
  // rfind from position 0 tests for a prefix, so the limit after the slash is left open.
  EXPECT_EQ(f.manager.GetDataString("guild.member_limit", "").rfind("Membros: 2 / ", 0), 0u);
  framework::SFDataGuildInfo::Instance().SetMembers(0, "", {{"Halvard", 1, 0, 128}, {"Lia", 2, 255, 0}, {"Brisa", 3, 0, 0}});
  f.manager.UpdateGuildPage();
  EXPECT_EQ(f.manager.GetDataString("guild.member_limit", "").rfind("Membros: 3 / ", 0), 0u);
}

TEST_F(SampleSystemWindowsTest, TheItemCatalogueListsTheSectionItsComboBoxPicks) {
  world::CGMItemMng& catalogue = world::CGMItemMng::GetInstance();
  catalogue.Clear();
  // An item's index is its section times 512 plus its number: 512 + 3 = 515 is in section 1, 5 *
  // 512 + 9 = 2569 in section 5.
  std::strcpy(catalogue.GetItemAttribute(512 + 3).Name, "Boots");
  std::strcpy(catalogue.GetItemAttribute(512 + 4).Name, "Gloves");
  world::ITEM_ATTRIBUTE& staff = catalogue.GetItemAttribute(5 * 512 + 9);
  std::strcpy(staff.Name, "Staff");
  staff.RequireLevel = 40;
  SFLuaWindow* window = Load("catalogo.lua", qx::test::SampleItemCatalogueScriptText(), "catalogo");
  ASSERT_NE(window, nullptr);
  auto* combo = dynamic_cast<framework::SFComboBox*>(window->FindNamedControl("secoes"));
  auto* list = dynamic_cast<framework::SFItemList*>(window->FindNamedControl("lista"));
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(list, nullptr);
  // The list is updated before its entries are read, so a section just picked is already in them.
  const auto names = [list] {
    list->Update();
    std::vector<std::string> shown;
    for (const framework::SFItemListEntry& entry : list->Entries()) shown.push_back(entry.name);
    return shown;
  };
  window->ShowNow();
  combo->ApplyBindings();
  ASSERT_EQ(combo->ItemCount(), 2) << "only the sections that hold items";
  EXPECT_EQ(combo->GetSelectedText(), "Seção 1 (2)");
  EXPECT_EQ(names(), (std::vector<std::string>{"Boots", "Gloves"}));
  EXPECT_EQ(list->Entries()[0].item_index, 515);

  // This is a position in the box, not a section number: position 1 is the second section that
  // holds items, section 5.
  combo->OnItemChosen(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"Staff"}));
  EXPECT_EQ(list->Entries()[0].badge, "Nv 40");
  combo->ApplyBindings();
  EXPECT_EQ(combo->GetSelectedValue(), 5) << "the choice sticks through the store";
  catalogue.Clear();
}

}  // namespace
}  // namespace qx::script::test
