// The sample folder's graphics settings and daily list over the settings
// module and the prelude's data systems: a switch ticked is previewed at
// once and waits for saving, closing unsaved brings the saved settings back,
// the gamma moves by tenths and "Salvar" writes it; the daily list shows the day's missions,
// a row click chooses one by its 0-based row and "Resgatar" turns a finished
// one "Recebido".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/CheckBox.h"
#include "framework/Table.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "platform/GamePathResolver.h"
#include "script/SFLuaWindow.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/SettingsScriptTexts.h"

namespace qx::script::test {
namespace {

namespace gfx = client::graphics;

class SampleSettingsWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetPostProcessSettingsStore();
    folder.WriteText("Data/Engine/PostProcess.ini", "[PostProcess]\r\nPostProcessEnable=1\r\nBloomEnable=0\r\nGamma=2.2\r\n");
  }
  void TearDown() override { gfx::ResetPostProcessSettingsStore(); }

  SFLuaWindow* Load(const char* file, const char* text, const char* id) {
    std::filesystem::create_directories("Data/Lua/Windows");
    std::ofstream(std::string("Data/Lua/Windows/") + file, std::ios::binary | std::ios::trunc) << text;
    client::data::ClearPathCache();
    EXPECT_TRUE(f.manager.LoadWindowScriptByName(file));
    return dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id));
  }

  // Runs the click function the compiler bound to the named button, as the
  // button runs it; false when no such button was made.
  bool ClickButton(const std::string& id) {
    for (int32_t handle = 1; handle < f.manager.NextObjectHandle(); ++handle) {
      const CNewUIScriptWindowManager::ScriptObjectRecord* record = f.manager.FindObject(handle);
      if (record == nullptr || record->id != id) continue;
      lua_State* L = f.manager.Lua();
      const int top = lua_gettop(L);
      record->data.Push(L);
      lua_getfield(L, -1, "on_click");
      const bool callable = lua_isfunction(L, -1);
      if (callable) {
        EXPECT_EQ(lua_pcall(L, 0, 0, 0), LUA_OK) << lua_tostring(L, -1);
      }
      lua_settop(L, top);
      return callable;
    }
    return false;
  }

  qx::test::TempGameFolder folder;
  ManagerFixture f;
};

TEST_F(SampleSettingsWindowsTest, ASwitchIsPreviewedAtOnceAndClosingUnsavedBringsTheSavedBack) {
  SFLuaWindow* window = Load("graficos.lua", qx::test::SampleGraphicsSettingsScriptText(), "graficos");
  ASSERT_NE(window, nullptr);
  window->ShowNow();
  auto* bloom = dynamic_cast<framework::SFCheckBox*>(window->FindNamedControl("chave_2"));
  auto* master = dynamic_cast<framework::SFCheckBox*>(window->FindNamedControl("chave_1"));
  ASSERT_NE(bloom, nullptr);
  ASSERT_NE(master, nullptr);
  bloom->ApplyBindings();
  master->ApplyBindings();
  EXPECT_EQ(bloom->GetLabel(), "Brilho (bloom)");
  EXPECT_TRUE(master->IsChecked()) << "the boxes show the file's switches";
  EXPECT_FALSE(bloom->IsChecked());
  EXPECT_EQ(f.manager.GetDataString("graficos.gamma", ""), "Gamma: 2.2");

  bloom->SetChecked(true);
  EXPECT_TRUE(gfx::GetPostProcessSettings().BloomEnable) << "previewed at once";
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 1);
  EXPECT_EQ(f.manager.GetDataString("graficos.estado", ""), "Pr\xC3\xA9via (n\xC3\xA3o salvo)");
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.postprocess') assert(postprocess.is_dirty())"), "");
  EXPECT_EQ(folder.ReadText("Data/Engine/PostProcess.ini").find("BloomEnable=1"), std::string::npos)
      << "nothing is written before Salvar";

  // Closing unsaved cancels: the switch and its box go back.
  window->Close();
  bloom->ApplyBindings();
  EXPECT_FALSE(gfx::GetPostProcessSettings().BloomEnable);
  EXPECT_FALSE(bloom->IsChecked());
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 0) << "the box following its key previews nothing";
}

TEST_F(SampleSettingsWindowsTest, GammaMovesByTenthsAndSalvarWritesTheFile) {
  SFLuaWindow* window = Load("graficos.lua", qx::test::SampleGraphicsSettingsScriptText(), "graficos");
  ASSERT_NE(window, nullptr);
  window->ShowNow();
  ASSERT_TRUE(ClickButton("gamma_mais"));
  ASSERT_TRUE(ClickButton("gamma_mais"));
  ASSERT_TRUE(ClickButton("gamma_menos"));
  EXPECT_EQ(f.manager.GetDataString("graficos.gamma", ""), "Gamma: 2.3");
  EXPECT_NEAR(gfx::GetPostProcessSettings().Gamma, 2.3f, 1e-5f);
  ASSERT_TRUE(ClickButton("salvar"));
  EXPECT_EQ(f.manager.GetDataString("graficos.estado", ""), "Salvo");
  EXPECT_NE(folder.ReadText("Data/Engine/PostProcess.ini").find("Gamma=2.3000"), std::string::npos)
      << folder.ReadText("Data/Engine/PostProcess.ini");
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 0);
  // Saved: closing keeps it.
  window->Close();
  EXPECT_NEAR(gfx::GetPostProcessSettings().Gamma, 2.3f, 1e-5f);
}

TEST_F(SampleSettingsWindowsTest, TheDailyListChoosesByRowAndClaimsAFinishedMission) {
  SFLuaWindow* window = Load("diarias.lua", qx::test::SampleDailyListScriptText(), "diarias");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Title(), "Di\xC3\xA1rias");
  window->ShowNow();
  auto* table = dynamic_cast<framework::SFTable*>(window->FindNamedControl("missoes"));
  ASSERT_NE(table, nullptr);
  table->RefreshData();
  ASSERT_EQ(table->columns.size(), 4u);
  using Rows = std::vector<framework::SFTable::Row>;
  EXPECT_EQ(table->rows, (Rows{{"Ca\xC3\xA7" "ar lobos", "3/10", "Jewel of Bless", "Em andamento"},
                              {"Visitar a ferreira", "1/1", "Zen x5000", "Conclu\xC3\xAD" "do"},
                              {"Entregar a carta", "0/1", "Po\xC3\xA7\xC3\xA3o de cura x3", "Aguardando"}}));
  EXPECT_EQ(f.manager.GetDataString("systems.daily.achievement_count", ""), "1/3");

  // "Resgatar" on a mission under way takes nothing.
  ASSERT_EQ(RunScript(f.manager, "imports('package.actions') actions.run('systems.daily.claim')"), "");
  table->RefreshData();
  EXPECT_EQ(table->rows[0][3], "Em andamento");
  // A click on the second row chooses it (the table hands its 0-based row).
  ASSERT_TRUE(table->on_row_selected);
  table->on_row_selected(1);
  EXPECT_EQ(f.manager.GetDataString("systems.daily.selected_title", ""), "Visitar a ferreira");
  ASSERT_EQ(RunScript(f.manager, "actions.run('systems.daily.claim')"), "");
  table->RefreshData();
  EXPECT_EQ(table->rows[1][3], "Recebido");
  EXPECT_EQ(f.manager.GetDataString("systems.daily.selected_status", ""), "Recebido");
}

}  // namespace
}  // namespace qx::script::test
