// The sample folder's script faces over their system modules: the NPC
// conversation shows the talk's lines apart from its answers, what the chosen
// answer asks, sends it back and forgets the choice with the next page (an
// answer of kind "close" closes the window); the soul points window raises
// the chosen node with "/soul add", says so once the state shows it, and
// redistributes only on a second click; the master tree window shows the
// header and hides the tree from a hero without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/ControlLabel.h"
#include "framework/List.h"
#include "framework/Table.h"
#include "framework/providers/SFDataNpcTalk.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/GamePathResolver.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptSoulPointsSource.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/SystemFaceScriptTexts.h"
#include "ui/hud/MasterSkillTree.h"

namespace qx::script::test {
namespace {

// Load comes first in every test: it writes the script into the temporary game folder, has the
// manager open it and keeps the window in window_. Shown then reads labels of that window, while
// Call looks through the manager's object records and runs the bound Lua functions without any
// mouse input.
class SampleSystemFacesTest : public ui::kittest::KitFixture {
 protected:
  SFLuaWindow* Load(const char* file, const char* source, const char* id) {
    std::filesystem::create_directories("Data/Lua/Windows");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the manager reads it.
    std::ofstream(std::string("Data/Lua/Windows/") + file, std::ios::binary | std::ios::trunc) << source;
    // Path lookups are cached, and a result from before the file was written could hide it.
    client::data::ClearPathCache();
    EXPECT_TRUE(f.manager.LoadWindowScriptByName(file));
    // Null when no window has this id or it is of another type; the tests assert on the returned
    // pointer before they use window_.
    window_ = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow(id));
    return window_;
  }
  // The text the named label shows this frame.
  std::string Shown(const char* id) {
    auto* label = dynamic_cast<framework::SFControlText*>(window_->FindNamedControl(id));
    // A missing label comes back as text, so the failed comparison in the test names it.
    if (label == nullptr) return "<no label " + std::string(id) + ">";
    // Rendering brings the bound text up to date; GetText alone could give that of an earlier
    // frame.
    label->Render();
    return label->GetText();
  }
  // Runs a function the compiler bound to the named control (on_click,
  // on_item_selected, on_row_selected) with integer arguments, as the
  // control runs it; false when no such control or function was made.
  bool Call(const std::string& id, const char* field, std::vector<int> arguments = {}) {
    // Handles run from 1 up to, but not including, the next one to be given out, and a handle
    // without a record is skipped. The first record with the id decides: if its field is not a
    // function, the search ends with false.
    for (int32_t handle = 1; handle < f.manager.NextObjectHandle(); ++handle) {
      const CNewUIScriptWindowManager::ScriptObjectRecord* record = f.manager.FindObject(handle);
      if (record == nullptr || record->id != id) continue;
      lua_State* L = f.manager.Lua();
      // Restoring this height drops the data table and whatever the call left, an error message
      // included, on both the callable and the other path.
      const int top = lua_gettop(L);
      record->data.Push(L);
      lua_getfield(L, -1, field);
      const bool callable = lua_isfunction(L, -1);
      if (callable) {
        // Arguments go on the stack above the function in call order, as lua_pcall expects.
        for (int argument : arguments) lua_pushinteger(L, argument);
        EXPECT_EQ(lua_pcall(L, static_cast<int>(arguments.size()), 0, 0), LUA_OK) << lua_tostring(L, -1);
      }
      lua_settop(L, top);
      return callable;
    }
    return false;
  }

  // Declared before the manager, so the folder is there when the manager is built and goes only
  // after it.
  qx::test::TempGameFolder folder;
  ManagerFixture f;
  SFLuaWindow* window_ = nullptr;
};

// ---- The NPC conversation ----

constexpr const char* kHeraldFirstPage = R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":1,
  "WindowId":"#conversa","NpcClass":231,"NpcIndex":1122},"data":[
  {"Id":100,"Type":"text","Name":"Salve, viajante!"},{"Id":101,"Type":"text","Name":"O que deseja?"},
  {"Id":1,"Type":"talk","Name":"Noticias"},{"Id":2,"Type":"buy","Name":"Bencao","Zen":12500,"MinLevel":10},
  {"Id":3,"Type":"close","Name":"Ate logo"}]})";

std::vector<std::string> FaceListTexts(framework::SFList& list) {
  // The list takes its items from the binding when it renders, so the model is read after that.
  list.Render();
  std::vector<std::string> texts;
  for (int i = 0; i < list.Model().Size(); ++i) texts.push_back(list.Model().Item(i).text);
  return texts;
}

// The NPC talk answers the capture holds, as their JSON texts.
std::vector<std::string> FaceTalkAnswers(const ui::uitest::SentRequestCapture& capture) {
  std::vector<std::string> texts;
  // The size test comes first, as it guards both index reads and the start of the text two bytes
  // in. The text ends at its first zero byte or, without one, at the end of the body.
  for (const std::vector<uint8_t>& body : capture.Sent())
    if (body.size() > 2 && body[0] == network::kFeatureInfoHead && body[1] == network::kSubNpcTalkAction)
      texts.emplace_back(body.begin() + 2, std::find(body.begin() + 2, body.end(), uint8_t{0}));
  return texts;
}

TEST_F(SampleSystemFacesTest, TheConversationShowsLinesAndAnswersAndSendsTheChosenOne) {
  framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  // The talk's rows are 0 and 1 for the spoken lines and 2 to 4 for the answers, so positions in
  // the answer list and in the talk differ by two.
  ASSERT_TRUE(talk.HandleNpcTalkText(kHeraldFirstPage));
  ASSERT_NE(Load("conversa.lua", qx::test::SampleNpcTalkScriptText(), "conversa"), nullptr);
  EXPECT_EQ(window_->Title(), "Conversa");
  window_->ShowNow();
  auto* answers = dynamic_cast<framework::SFList*>(window_->FindNamedControl("respostas"));
  ASSERT_NE(answers, nullptr);
  EXPECT_EQ(Shown("fala1"), "Salve, viajante!");
  EXPECT_EQ(Shown("fala2"), "O que deseja?");
  EXPECT_EQ(FaceListTexts(*answers), (std::vector<std::string>{"Noticias", "Bencao", "Ate logo"}))
      << "the NPC's lines are not answers";
  EXPECT_EQ(Shown("exige"), "Escolha uma resposta.");

  ui::uitest::SentRequestCapture capture;
  ASSERT_TRUE(Call("confirmar", "on_click"));
  EXPECT_TRUE(FaceTalkAnswers(capture).empty()) << "nothing chosen, nothing sent";
  // The second answer in the list is the talk's fourth row.
  ASSERT_TRUE(Call("respostas", "on_item_selected", {1, 3}));
  // The choice is kept as the talk's row, not the list's: answer 1 plus the two spoken lines gives
  // 3.
  EXPECT_EQ(talk.GetSelectedIndex(), 3);
  EXPECT_EQ(Shown("exige"), "N\xC3\xADvel 10+  \xC2\xB7  Zen: 12.500");
  ASSERT_TRUE(Call("confirmar", "on_click"));
  // The answer carries the row's Id, 2, rather than its position 3, along with the talk and NPC
  // numbers of the page.
  EXPECT_EQ(FaceTalkAnswers(capture),
            std::vector<std::string>{R"({"cmd":"NPC_TALK","sub":1,"data":[{"TalkId":1,"ActionId":2,"NpcIndex":1122}]})"});
  EXPECT_TRUE(window_->IsOpen());

  // The server's next page: the choice is forgotten; an answer without
  // requirements costs nothing; the "close" answer ends the talk.
  ASSERT_TRUE(talk.HandleNpcTalkText(R"({"cmd":"NPC_TALK","metadata":{"Action":"OPEN","TalkId":2,"NpcIndex":1122},
    "data":[{"Id":4,"Type":"back","Name":"Voltar"},{"Id":3,"Type":"close","Name":"Ate logo"}]})"));
  EXPECT_EQ(Shown("fala1"), "O que deseja?") << "a page without lines";
  EXPECT_EQ(Shown("fala2"), "");
  EXPECT_EQ(FaceListTexts(*answers), (std::vector<std::string>{"Voltar", "Ate logo"}));
  EXPECT_EQ(Shown("exige"), "Escolha uma resposta.");
  // This page has no spoken lines, so list position and talk row are the same.
  ASSERT_TRUE(Call("respostas", "on_item_selected", {0, 0}));
  EXPECT_EQ(Shown("exige"), "Sem custo");
  ASSERT_TRUE(Call("respostas", "on_item_selected", {1, 1}));
  ASSERT_TRUE(Call("confirmar", "on_click"));
  // The capture still holds the answer from the first page, so the farewell makes two.
  EXPECT_EQ(FaceTalkAnswers(capture).size(), 2u);
  EXPECT_NE(FaceTalkAnswers(capture).back().find("\"ActionId\":3"), std::string::npos);
  EXPECT_FALSE(window_->IsOpen()) << "the farewell closes the window";
  // The talk provider is shared by the whole process, so it is emptied for the tests that follow.
  talk.Clear();
}

// ---- Soul points ----

uint32_t g_faceSoulVersion = 0;
// The source set in SetUp reads this view and its version, so a test plays the server by editing
// the view and then raising the version.
SoulPointsView g_faceSoul;

// Entry [level] of each array belongs to the next level. A node at level 1 thus offers the effect
// 10 for `nextCost` points, and a node at level 3 has no entry left and is at its maximum.
SoulPointsNodeView FaceSoulNode(int index, int level, const char* name, int nextCost) {
  SoulPointsNodeView node;
  node.index = index;
  node.level = level;
  node.name = name;
  node.effectKind = 2;
  const int64_t values[3] = {5, 10, 15}, costs[3] = {2, nextCost, 4};
  std::copy(values, values + 3, node.effectValues);
  std::copy(costs, costs + 3, node.costs);
  return node;
}

class SampleSoulFaceTest : public SampleSystemFacesTest {
 protected:
  void SetUp() override {
    // The source in place is read before it is replaced, so that TearDown can put it back.
    kept_ = GetSoulPointsSource();
    g_faceSoul = SoulPointsView{};
    g_faceSoul.loaded = true;
    g_faceSoul.total = 14;
    g_faceSoul.used = 2;
    g_faceSoul.free = 12;
    g_faceSoul.resetCost = 2000000;
    // With 12 points free, the first node's 3 can be paid and the third node's 20 cannot, while
    // the second is already at level 3. Each refusal in the test below has its own node.
    g_faceSoul.nodes = {FaceSoulNode(1, 1, "Furia", 3), FaceSoulNode(2, 3, "Vigor", 3), FaceSoulNode(3, 1, "Muralha", 20)};
    g_faceSoulVersion = 1;
    SetSoulPointsSource({[] { return g_faceSoulVersion; }, [](SoulPointsView& view) { view = g_faceSoul; }});
    network::ResetChatRequestState();
  }
  void TearDown() override {
    SetSoulPointsSource(kept_);
    network::ResetChatRequestState();
  }
  // The frames that let the chat sender take a new line after the last.
  static void LetTheChatBreathe() {
    // Both ends are included, so this ticks kChatFloodRestart - kChatFloodLimit + 1 times.
    for (int frame = network::kChatFloodLimit; frame <= network::kChatFloodRestart; ++frame)
      network::TickChatFloodCounter();
  }
  static std::vector<std::string> ChatTexts(const ui::uitest::SentRequestCapture& capture) {
    std::vector<std::string> texts;
    for (const std::vector<uint8_t>& body : capture.Sent()) {
      // The text starts at byte 11. A body of exactly 11 bytes passes and gives an empty text; a
      // shorter one is skipped, as the iterator would run past its end.
      if (body.empty() || body[0] != network::kChatRequestHead || body.size() < 11) continue;
      const auto start = body.begin() + 11;
      texts.emplace_back(start, std::find(start, body.end(), uint8_t{0}));
    }
    return texts;
  }

 private:
  SoulPointsSource kept_;
};

TEST_F(SampleSoulFaceTest, AprenderRaisesTheChosenNodeAndSaysSoOnceTheStateShowsIt) {
  ui::uitest::SentRequestCapture capture;
  ASSERT_NE(Load("almas.lua", qx::test::SampleSoulPointsScriptText(), "almas"), nullptr);
  EXPECT_EQ(window_->Title(), "Pontos de Alma");
  window_->ShowNow();
  EXPECT_EQ(ChatTexts(capture), std::vector<std::string>{"/soul"}) << "the opening asks for the state";
  EXPECT_EQ(Shown("resumo"), "Livres: 12   Usados: 2   Total: 14");
  EXPECT_EQ(Shown("custo"), "Redistribuir custa 2.000.000 Zen.");
  auto* table = dynamic_cast<framework::SFTable*>(window_->FindNamedControl("arvore"));
  ASSERT_NE(table, nullptr);
  // The table draws on the rows the soul page publishes, so the page is updated before the table
  // refreshes.
  f.manager.UpdateSoulPage();
  table->RefreshData();
  ASSERT_EQ(table->rows.size(), 3u);
  EXPECT_EQ(table->rows[0][1], "Furia");

  struct Case {
    const char* name;
    int row;  // -1: none chosen
    const char* chosen;
    const char* state;
    const char* sent;  // null: nothing leaves
  };
  // The order matters. No case clears a choice, so the one without a row must come first, and the
  // learnable one comes last because the checks after the loop wait for the answer to its request.
  const Case cases[] = {
      {"none chosen", -1, "Escolha uma habilidade na tabela.", "Escolha uma habilidade na tabela.", nullptr},
      {"at its maximum", 1, "Vigor est\xC3\xA1 no n\xC3\xADvel m\xC3\xA1ximo.", "Vigor j\xC3\xA1 est\xC3\xA1 no m\xC3\xA1ximo.",
       nullptr},
      {"too dear", 2, "Muralha: +10% no n\xC3\xADvel 2 por 20 pontos", "Pontos livres insuficientes.", nullptr},
      {"learnable", 0, "Furia: +10% no n\xC3\xADvel 2 por 3 pontos", "Furia: pedido enviado.", "/soul add 1"},
  };
  for (const Case& c : cases) {
    if (c.row >= 0) {
      ASSERT_TRUE(Call("arvore", "on_row_selected", {c.row})) << c.name;
    }
    EXPECT_EQ(Shown("escolhida"), c.chosen) << c.name;
    // The opening has already sent "/soul", so each case compares with the count just before its
    // click.
    const size_t before = ChatTexts(capture).size();
    // Without these frames a missing line could be the chat sender holding it back rather than the
    // script refusing the click.
    LetTheChatBreathe();
    ASSERT_TRUE(Call("aprender", "on_click")) << c.name;
    EXPECT_EQ(Shown("estado"), c.state) << c.name;
    const std::vector<std::string> sent = ChatTexts(capture);
    if (c.sent == nullptr) {
      EXPECT_EQ(sent.size(), before) << c.name;
    } else {
      ASSERT_EQ(sent.size(), before + 1) << c.name;
      EXPECT_EQ(sent.back(), c.sent) << c.name;
    }
  }
  // The server's answer raises the node: the line says so.
  g_faceSoul.nodes[0].level = 2;
  // 12 free less the 3 paid leaves 9. The summary prints the fields as given, so `used`, not
  // touched here, still reads 2.
  g_faceSoul.free = 9;
  // Raised after the fields, so whoever notices the new version finds the finished view. The label
  // then picks it up on its next render, with no click in between.
  g_faceSoulVersion = 2;
  EXPECT_EQ(Shown("estado"), "Furia subiu ao n\xC3\xADvel 2.");
  EXPECT_EQ(Shown("resumo"), "Livres: 9   Usados: 2   Total: 14");
}

TEST_F(SampleSoulFaceTest, RedistribuirAsksOnceMoreBeforeItSendsTheReset) {
  ui::uitest::SentRequestCapture capture;
  ASSERT_NE(Load("almas.lua", qx::test::SampleSoulPointsScriptText(), "almas"), nullptr);
  window_->ShowNow();
  // Opening the window sends a line of its own, so the clicks are measured from this count and not
  // from zero.
  const size_t opened = ChatTexts(capture).size();
  ASSERT_TRUE(Call("redistribuir", "on_click"));
  EXPECT_EQ(ChatTexts(capture).size(), opened) << "the first click only asks";
  EXPECT_EQ(Shown("estado"), "Clique de novo para redistribuir (2.000.000 Zen).");
  // Choosing a row in between takes the question back.
  ASSERT_TRUE(Call("arvore", "on_row_selected", {0}));
  // The question was taken back, so this click only asks again and the one after it sends.
  ASSERT_TRUE(Call("redistribuir", "on_click"));
  EXPECT_EQ(ChatTexts(capture).size(), opened);
  LetTheChatBreathe();
  ASSERT_TRUE(Call("redistribuir", "on_click"));
  EXPECT_EQ(ChatTexts(capture).back(), "/soul reset");
  EXPECT_EQ(Shown("estado"), "Redistribui\xC3\xA7\xC3\xA3o pedida.");
}

// ---- Master skill tree ----

ui::hud::MasterLevelReading g_faceMasterLevel;

TEST_F(SampleSystemFacesTest, TheMasterTreeShowsTheHeaderAndHidesTheTreeFromAHeroWithoutOne) {
  ui::hud::MasterSkillTreeHooks& hooks = ui::hud::GetMasterSkillTreeHooks();
  // `hooks` refers to the shared hooks, so a copy by value is needed to restore them at the end.
  const ui::hud::MasterSkillTreeHooks kept = hooks;
  // The last three numbers give the experience shown: (1500 - 1000) / (2000 - 1000) is 50.00%.
  g_faceMasterLevel = {12, 3, 1500, 1000, 2000};
  // Only the level reading is replaced; the other hooks stay as they were, and the hero has no
  // tree to show.
  hooks.masterLevel = [] { return g_faceMasterLevel; };
  ASSERT_NE(Load("mestre.lua", qx::test::SampleMasterTreeScriptText(), "mestre"), nullptr);
  EXPECT_EQ(window_->Title(), "\xC3\x81rvore Master");
  window_->ShowNow();
  EXPECT_EQ(Shown("classe"), "Sem \xC3\xA1rvore master.");
  EXPECT_EQ(Shown("nivel"), "Master Level 12");
  EXPECT_EQ(Shown("pontos"), "Pontos livres: 3");
  EXPECT_EQ(Shown("exp"), "EXP: 50.00%");
  for (const char* hidden : {"arvore", "arvores", "dica"}) {
    framework::SFControl* control = window_->FindNamedControl(hidden);
    ASSERT_NE(control, nullptr) << hidden;
    // Visibility is settled when the control renders, so it is asked for afterwards. The controls
    // must exist all the same, hidden rather than left out.
    control->Render();
    EXPECT_FALSE(control->IsVisible()) << hidden;
  }
  hooks = kept;
}

}  // namespace
}  // namespace qx::script::test
