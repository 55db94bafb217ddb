// The sample folder's HTML layer as the client reads it: the Loading
// document parses without a warning and binds every member of "LoadingData"
// the loading screen builds, the panel is switched on in config.ini, and the
// text table gives the title its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "html/CashShopPanel.h"
#include "html/CashShopPanelModel.h"
#include "html/GuildWinData.h"
#include "html/RmlSettings.h"
#include "html/RmlSystemInterface.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlFontEngine.h"
#include "html/rml/RmlScrolling.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FixedAdvanceFont.h"
#include "tests/support/TempGameFolder.h"
#include "scenes/character/CharCreationViewData.h"
#include "scenes/character/CharSelectData.h"
#include "scenes/login/ServerSelectModel.h"
#include "tools/sample/SampleCashShopDocument.h"
#include "tools/sample/SampleGuildWinDocument.h"
#include "tools/sample/SampleHtmlUi.h"
#include "tools/sample/SampleHudDocuments.h"
#include "tools/sample/SampleLoginFlowDocuments.h"
#include "tools/sample/SampleMasterWinDocument.h"
#include "tools/sample/SamplePvpDocuments.h"
#include "tools/sample/SampleQuestNpcDialog.h"
#include "tools/sample/SampleSettingsDocument.h"
#include "tools/sample/SampleSkillDetailDocument.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/hud/MasterSkillTreePanel.h"
#include "ui/ingameshop/NewUIInGameShop.h"

namespace qx::sample {
namespace {

TEST(SampleHtmlUi, TheSkillDetailDocumentParsesAndBindsWhatTheViewPushes) {
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(SampleSkillDetailDocumentText(), "Data/UI/SkillDetail.rml",
                                    [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  const std::string text = SampleSkillDetailDocumentText();
  for (const char* member : {"data-model=\"SkillDetailData\"", "b : Badges", "b.Text", "b.Color", "b.Back", "Title",
                             "LoadingText", "c : Cols", "r : c.Rows", "r.Cls", "r.A", "r.B", "HasIcon", "id=\"sd_icon\"",
                             ".sd-section", ".sd-kv", ".sd-code", ".sd-alert", ".sd-text"})
    EXPECT_NE(text.find(member), std::string::npos) << member;
}

TEST(SampleHtmlUi, TheLoadingDocumentParsesAndNamesTheModelsMembers) {
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(SampleLoadingDocumentText(), "Data/UI/Loading.rml",
                                    [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  const std::string text = SampleLoadingDocumentText();
  for (const char* member : {"Fill", "Percent", "Phase", "Steps", "Step", "File", "RealmTag", "TipLabel", "TipTitle",
                             "TipText", "TipFade"})
    EXPECT_NE(text.find(member), std::string::npos) << member;
  EXPECT_NE(text.find("data-model=\"LoadingData\""), std::string::npos);
}

TEST(SampleHtmlUi, TheFolderSwitchesTheLoadingPanelOnAndHoldsItsTextsAndFaces) {
  test::TempGameFolder folder;
  WriteSampleHtmlUi(folder.Path());
  client::data::ClearPathCache();
  qxrml::ForgetPanelSwitches();
  EXPECT_TRUE(qxrml::IsPanelEnabled("Loading"));
  EXPECT_TRUE(qxrml::IsPanelEnabled("ServerSelect"));
  EXPECT_TRUE(qxrml::IsPanelEnabled("CharSelect"));
  EXPECT_TRUE(qxrml::IsPanelEnabled("MasterWin"));
  EXPECT_TRUE(folder.Exists("Data/UI/MasterWin.rml"));
  EXPECT_TRUE(qxrml::IsPanelEnabled("QuestTracker"));
  EXPECT_TRUE(qxrml::IsPanelEnabled("SkillPanel"));
  EXPECT_TRUE(folder.Exists("Data/UI/QuestTracker.rml"));
  EXPECT_TRUE(folder.Exists("Data/UI/SkillPanel.rml"));
  EXPECT_TRUE(qxrml::IsPanelEnabled("GuildWin"));
  EXPECT_TRUE(folder.Exists("Data/UI/GuildWin.rml"));
  for (const char* art : {"frame", "manager", "window", "ranking"})
    EXPECT_TRUE(folder.Exists(std::string("Data/Interface/GuildCV/") + art + ".OZT")) << art;
  EXPECT_FALSE(qxrml::IsPanelEnabled("DailyStreak")) << "the panels without a document stay classic";
  qxrml::ForgetPanelSwitches();
  EXPECT_TRUE(folder.Exists("Data/UI/ServerSelect.rml"));
  EXPECT_TRUE(folder.Exists("Data/UI/CharSelect.rml"));
  EXPECT_TRUE(folder.Exists("Data/Font/arial unicode ms.ttf"));
  EXPECT_TRUE(folder.Exists("Data/UI/Loading.rml"));
  qxrml::SystemInterface table;
  table.LoadTextTable(".\\Data\\UI\\Text_Eng.txt");
  std::string title;
  EXPECT_EQ(table.TranslateString(title, "[{1}]"), 1);
  EXPECT_EQ(title, "Welcome to QX Varnel");

  WriteSampleHtmlUi(folder.Path(), false);
  EXPECT_FALSE(qxrml::IsPanelEnabled("Loading")) << "Loading=0 brings the classic screen back";
  EXPECT_TRUE(qxrml::IsPanelEnabled("ServerSelect"));
  qxrml::ForgetPanelSwitches();
  WriteSampleHtmlUi(folder.Path(), true, false);
  EXPECT_FALSE(qxrml::IsPanelEnabled("ServerSelect")) << "the classic login-flow windows";
  EXPECT_FALSE(qxrml::IsPanelEnabled("CharSelect"));
  qxrml::ForgetPanelSwitches();
}

// The capitalised names a document reads from its model: in {{...}} and in
// the data- attributes' expressions, members of loop aliases (after a dot)
// and quoted texts left out.
std::set<std::string> ModelNamesRead(const std::string& text) {
  std::set<std::string> names;
  const std::regex expression(R"re(\{\{([^}]*)\}\}|data-(?:if|for|class-[a-z]+|attr-[a-z-]+|style-[a-z-]+)="([^"]*)")re");
  const std::regex name(R"re((^|[^.A-Za-z0-9_'])([A-Z][A-Za-z0-9]*))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it) {
    // Quoted words ('Battle Master') are literals, not names of the model.
    const std::string body =
        std::regex_replace((*it)[1].matched ? (*it)[1].str() : (*it)[2].str(), std::regex("'[^']*'"), "''");
    for (auto n = std::sregex_iterator(body.begin(), body.end(), name); n != std::sregex_iterator(); ++n)
      names.insert((*n)[2].str());
  }
  return names;
}

// The "data-key" values written into the document itself.
std::set<std::string> FixedKeys(const std::string& text) {
  std::set<std::string> keys;
  const std::regex key(R"re( data-key="([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
    keys.insert((*it)[1].str());
  return keys;
}

void ExpectParsesAndReadsOnly(const std::string& text, const char* path, const char* model, const qxrml::Data& data,
                              const std::set<std::string>& events) {
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(text, path, [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  EXPECT_NE(text.find(std::string("data-model=\"") + model + "\""), std::string::npos);
  const std::set<std::string> names = ModelNamesRead(text);
  EXPECT_GT(names.size(), 20u);
  for (const std::string& name : names) EXPECT_EQ(data.object.count(name), 1u) << path << " reads " << name;
  for (const std::string& key : FixedKeys(text)) EXPECT_EQ(events.count(key), 1u) << path << " sends " << key;
}

TEST(SampleHtmlUi, TheLoginFlowDocumentsParseAndBindOnlyTheirModelsAndEvents) {
  const qxrml::Data server = scenes::BuildServerSelectData(scenes::ServerSelectInputs()).data;
  ExpectParsesAndReadsOnly(SampleServerSelectDocumentText(), "Data/UI/ServerSelect.rml", "ServerSelectData", server,
                           {"site", "support", "menu", "rules", "remember", "connect", "login-user", "login-pass",
                            "login-eye", "login-submit", "login-close", "login-remember", "login-profiles",
                            "login-forgot", "login-register"});
  scenes::CharSelectModel character = scenes::BuildCharSelectData(scenes::CharSelectInputs());
  scenes::BuildCreationViewData(scenes::CreationViewInputs(), character.data, character.signature);
  ExpectParsesAndReadsOnly(SampleCharSelectDocumentText(), "Data/UI/CharSelect.rml", "CharSelectData", character.data,
                           {"menu", "enter", "create", "delete", "server", "cc-name", "cc-ok", "cc-cancel"});
}

// A panel's model as the documents' data layer holds it.
rml::DataTree TreeOf(const qxrml::Data& data) {
  switch (data.kind) {
    case qxrml::Data::kBool: return rml::DataTree::Bool(data.boolValue);
    case qxrml::Data::kInt: return rml::DataTree::Number(data.intValue);
    case qxrml::Data::kDouble: return rml::DataTree::Number(data.doubleValue);
    case qxrml::Data::kString: return rml::DataTree::Text(data.string);
    case qxrml::Data::kArray: {
      rml::DataTree tree;
      tree.kind = rml::DataTree::Kind::Array;
      for (const qxrml::Data& element : data.array) tree.Append() = TreeOf(element);
      return tree;
    }
    case qxrml::Data::kObject: {
      rml::DataTree tree;
      tree.kind = rml::DataTree::Kind::Object;
      for (const auto& [key, member] : data.object) tree[key] = TreeOf(member);
      return tree;
    }
    default: return {};
  }
}

// Metrics near the sample's sans face: its lines are taller than the fixed
// font's, as on screen.
class SansLikeFont final : public rml::FontMetrics {
 public:
  float Ascent(float size) override { return size * 0.93f; }
  float Descent(float size) override { return size * 0.24f; }
  float Advance(char32_t, float size) override { return size * 0.55f; }
};

// The login window at 800 x 600 holds its last line, "Criar conta grátis",
// inside its border with room below it, and stays clear of the bottom bar,
// with the saved accounts' list closed or open.
TEST(SampleHtmlUi, TheLoginWindowHoldsItsCreateLineAboveItsBottomBorder) {
  for (const bool profilesOpen : {false, true}) {
    SCOPED_TRACE(profilesOpen);
    scenes::ServerSelectInputs in;
    in.loginOpen = true;
    in.remember = true;
    in.savedLoginSwitch = true;
    in.profilesOpen = profilesOpen;
    in.savedAccounts = {"halvard"};
    in.serverName = "Aurora-1";
    SansLikeFont font;
    rml::Context context("login", font, 800, 600);
    rml::DataModel* model = context.CreateDataModel("ServerSelectData");
    ASSERT_NE(model, nullptr);
    rml::DataTree tree = TreeOf(scenes::BuildServerSelectData(in).data);
    rml::BindDataTree(*model, tree);
    rml::Document* document = context.LoadDocumentFromText(SampleServerSelectDocumentText(), "Data/UI/ServerSelect.rml",
                                                           [](const std::string&, std::string&) { return false; });
    ASSERT_NE(document, nullptr);
    context.ShowDocument(document);
    context.Update();
    const rml::Element* login = document->Body().FindById("login");
    const rml::Element* create = document->Body().FindById("create");
    const rml::Element* bottom = document->Body().FindById("bottom");
    ASSERT_TRUE(login != nullptr && create != nullptr && bottom != nullptr);
    ASSERT_TRUE(create->Box().visible);
    const float inner = login->Box().y + login->Box().height - login->Box().border.bottom;
    EXPECT_LE(create->Box().y + create->Box().height + 8, inner) << "the create line on the window's border";
    if (!profilesOpen) {
      EXPECT_LE(login->Box().y + login->Box().height, bottom->Box().y) << "the window over the bottom bar";
    }
  }
}

// The words of an element and its descendants, spaces between runs folded.
std::string WordsOf(const rml::Element& e) {
  std::string words = e.IsText() ? e.Text() : std::string();
  for (int i = 0; i < e.ChildCount(); ++i) words += WordsOf(*e.Child(i));
  return words;
}

// The sample's character scene document over a character model and its
// creation view, bound, shown and laid out at 1280 × 1024.
class ShownCharSelect {
 public:
  ShownCharSelect(scenes::CharSelectModel character, const scenes::CreationViewInputs& in, int width = 1280,
                  int height = 1024)
      : character_(std::move(character)), context_("characters", font_, width, height) {
    scenes::BuildCreationViewData(in, character_.data, character_.signature);
    rml::DataModel* model = context_.CreateDataModel("CharSelectData");
    if (model == nullptr) return;
    tree_ = TreeOf(character_.data);
    rml::BindDataTree(*model, tree_);
    document_ = context_.LoadDocumentFromText(SampleCharSelectDocumentText(), "Data/UI/CharSelect.rml",
                                              [](const std::string&, std::string&) { return false; });
    if (document_ == nullptr) return;
    context_.ShowDocument(document_);
    context_.Update();
  }
  bool Loaded() const { return document_ != nullptr; }
  rml::Document* Document() const { return document_; }
  void Update() { context_.Update(); }
  rml::Context& Context() { return context_; }

 private:
  scenes::CharSelectModel character_;
  SansLikeFont font_;
  rml::Context context_;
  rml::DataTree tree_;
  rml::Document* document_ = nullptr;
};

// The creation panel's buttons carry their own words only; the keys that do
// the same stand apart in a line under the back button, each beside the word
// of what it does, clear of the create button.
TEST(SampleHtmlUi, TheCreationPanelsButtonsReadTheirWordsAndTheKeysStandApart) {
  scenes::CharSelectModel character = scenes::BuildCharSelectData(scenes::CharSelectInputs());
  scenes::CreationViewInputs in;
  in.open = true;
  in.classList = {0, 1, 2};
  in.enabled = {true, true, true};
  ShownCharSelect shown(std::move(character), in);
  ASSERT_TRUE(shown.Loaded());
  rml::Document* document = shown.Document();
  const rml::Element* back = document->Body().FindById("ccback");
  const rml::Element* ok = document->Body().FindById("ccok");
  const rml::Element* keys = document->Body().FindById("cckeys");
  const rml::Element* foot = document->Body().FindById("ccfoot");
  ASSERT_TRUE(back != nullptr && ok != nullptr && keys != nullptr && foot != nullptr);
  EXPECT_EQ(WordsOf(*back), "Voltar");
  EXPECT_EQ(WordsOf(*ok), "Criar personagem");
  const std::string hint = WordsOf(*keys);
  EXPECT_NE(hint.find("Enter criar"), std::string::npos) << hint;
  EXPECT_NE(hint.find("Esc voltar"), std::string::npos) << hint;
  const rml::LayoutBox &k = keys->Box(), &o = ok->Box(), &b = back->Box(), &f = foot->Box();
  EXPECT_GE(k.y, b.y + b.height) << "the keys under the back button";
  EXPECT_LE(k.y + k.height, f.y + f.height + 0.5f) << "inside the buttons' row";
  EXPECT_TRUE(k.x + k.width <= o.x || k.y >= o.y + o.height) << "clear of the create button";
}

// The creation view stands over the selection alone: the character card,
// the roster, the create box and the bar with its enter button are laid out
// only while it is closed, so none of their words shows through its veil.
TEST(SampleHtmlUi, TheSelectionsPanelsAreLeftOutUnderTheCreationView) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "creating" : "choosing");
    scenes::CharSelectInputs roster;
    scenes::CharSelectRosterEntry e;
    e.slot = 0;
    e.name = "Halvard";
    roster.roster.push_back(e);
    scenes::CreationViewInputs in;
    in.open = open;
    in.classList = {0, 1, 2};
    in.enabled = {true, true, true};
    ShownCharSelect shown(scenes::BuildCharSelectData(roster), in);
    ASSERT_TRUE(shown.Loaded());
    for (const char* id : {"card", "rosterhead", "roster", "newchar", "bar"}) {
      const rml::Element* panel = shown.Document()->Body().FindById(id);
      ASSERT_NE(panel, nullptr) << id;
      EXPECT_EQ(panel->Box().visible, !open) << id;
    }
  }
}

// The character scene's panel takes the pointer only on what it draws: its
// boxes and rows, and the whole creation view. Its bare body, the empty
// column under the last row and the scene between the panels are the 3D
// figures', and so is everything while a classic window locks the panel.
TEST(SampleHtmlUi, TheCharacterPanelTakesThePointerOnlyWhereItDraws) {
  struct Case {
    const char* why;
    bool creating, locked;
    double x, y;
    const char* expected;
  };
  const PanelRows& rows = kCharSelectRosterRows;
  const Case cases[] = {
      {"a roster row", false, false, rows.CentreX(), rows.CentreY(1), "1"},
      {"the card", false, false, 0.20, 0.50, "card"},
      {"the bottom bar", false, false, 0.50, 0.95, "bar"},
      {"the scene between the card and the roster", false, false, 0.50, 0.45, "through"},
      {"the left edge beside the card", false, false, 0.02, 0.45, "through"},
      {"the roster's column under its last row", false, false, rows.CentreX(), rows.CentreY(3), "through"},
      {"a row while a classic window locks the panel", false, true, rows.CentreX(), rows.CentreY(0), "through"},
      {"the creation view over the left edge", true, false, 0.02, 0.45, "make"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    scenes::CharSelectInputs roster;
    roster.locked = c.locked;
    for (const char* name : {"Halvard", "Sigrun"}) {
      scenes::CharSelectRosterEntry e;
      e.slot = static_cast<int>(roster.roster.size());
      e.name = name;
      roster.roster.push_back(e);
    }
    scenes::CreationViewInputs in;
    in.open = c.creating;
    in.classList = {0, 1, 2};
    in.enabled = {true, true, true};
    constexpr int kWidth = 1280, kHeight = 1024;
    ShownCharSelect shown(scenes::BuildCharSelectData(roster), in, kWidth, kHeight);
    ASSERT_TRUE(shown.Loaded());
    rml::Context& context = shown.Context();
    context.ProcessMouseMove(static_cast<int>(c.x * kWidth), static_cast<int>(c.y * kHeight), 0);
    std::string taken = context.HoverElement() == nullptr ? "through" : "body";
    for (const rml::Element* e = context.HoverElement(); e != nullptr; e = e->Parent()) {
      if (const std::string* key = e->Attribute("data-key"); key != nullptr && e->Id().empty()) {
        taken = *key;
        break;
      }
      if (!e->Id().empty()) {
        taken = e->Id();
        break;
      }
    }
    EXPECT_EQ(taken, c.expected);
  }
}

// A full roster (the last row selected, so its border is the wide one) ends
// above the create box: no row's bottom edge
// lies under the box.
TEST(SampleHtmlUi, TheCreateBoxStandsClearOfTheFifthRosterRow) {
  for (const int selected : {0, 4}) {
    SCOPED_TRACE(selected);
    scenes::CharSelectInputs roster;
    for (int slot = 0; slot < 5; ++slot) {
      scenes::CharSelectRosterEntry e;
      e.slot = slot;
      e.name = "Heroi" + std::to_string(slot);
      e.className = "Mago";
      e.level = 10;
      roster.roster.push_back(e);
    }
    roster.selectedSlot = selected;
    ShownCharSelect shown(scenes::BuildCharSelectData(roster), scenes::CreationViewInputs());
    ASSERT_TRUE(shown.Loaded());
    const rml::Element* list = shown.Document()->Body().FindById("roster");
    const rml::Element* create = shown.Document()->Body().FindById("newchar");
    ASSERT_TRUE(list != nullptr && create != nullptr);
    int rows = 0;
    for (int i = 0; i < list->ChildCount(); ++i) {
      if (list->Child(i)->IsText() || !list->Child(i)->Box().visible) continue;
      const rml::LayoutBox& box = list->Child(i)->Box();
      EXPECT_LE(box.y + box.height, create->Box().y) << "row " << rows << " runs under the create box";
      ++rows;
    }
    EXPECT_EQ(rows, 5);
  }
}

// The creation view's class list with the fourteen classes the sample
// server offers, at three window sizes: a row it shows is whole, from the top
// of the list as it opens, scrolled to its end, after one wheel step down
// (shorter than a row) and one back up, and with its bar let go half a row
// down, and the bar shows that there is more; the rows stand one under the
// other, none cut at the list's edges.
TEST(SampleHtmlUi, TheClassListShowsWholeRowsOpenedAndScrolledToItsEnd) {
  scenes::CreationViewInputs in;
  in.open = true;
  for (int c = 0; c < 14; ++c) in.classList.push_back(c);
  in.enabled.assign(in.classList.size(), true);
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    ShownCharSelect shown(scenes::BuildCharSelectData(scenes::CharSelectInputs()), in, width, height);
    ASSERT_TRUE(shown.Loaded());
    rml::Element* list = shown.Document()->Body().FindById("classes");
    ASSERT_NE(list, nullptr);
    rml::ScrollbarGeometry bar;
    EXPECT_TRUE(rml::VerticalScrollbar(*list, bar)) << "fourteen rows: the bar tells there are more";
    const float rowHeight = static_cast<float>(kCharCreateClassRows.rowHeight) * static_cast<float>(height);
    const struct {
      const char* name;
      std::function<void()> move;
      float scrolled;  // rows
    } kMoves[] = {
        {"as it opens", [] {}, 0},
        {"one wheel step down",
         [&] {
           const rml::LayoutBox& b = list->Box();
           shown.Context().ProcessMouseMove(static_cast<int>(b.x + b.width / 3), static_cast<int>(b.y + b.height / 2), 0);
           shown.Context().ProcessMouseWheel(1, 0);
         },
         1},
        {"one wheel step back up", [&] { shown.Context().ProcessMouseWheel(-1, 0); }, 0},
        {"its bar let go half a row down", [&] { rml::SetScrollPosition(*list, 0, rowHeight * 1.45f); }, 1},
        {"scrolled to the end", [&] { rml::ScrollToBottom(*list); }, 14 - kCharCreateClassRowsShown},
    };
    for (const auto& [name, move, scrolled] : kMoves) {
      SCOPED_TRACE(name);
      move();
      shown.Update();
      const rml::LayoutBox& frame = list->Box();
      EXPECT_NEAR(frame.scrollY, scrolled * rowHeight, 1.0f) << "the rows the list scrolled by";
      const float top = frame.ContentY(), bottom = frame.ContentY() + frame.ContentHeight();
      int rows = 0, whole = 0;
      for (int i = 0; i < list->ChildCount(); ++i) {
        const rml::Element& row = *list->Child(i);
        if (row.IsText() || !row.Box().visible) continue;
        ++rows;
        const float rowTop = row.Box().y - frame.scrollY, rowBottom = rowTop + row.Box().height;
        if (rowBottom <= top + 0.5f || rowTop >= bottom - 0.5f) continue;
        EXPECT_TRUE(rowTop >= top - 0.5f && rowBottom <= bottom + 0.5f)
            << "row " << rows << " (" << rowTop << ".." << rowBottom << ") cut at the list's edge (" << top << ".."
            << bottom << ")";
        // Where the roads click: the shown rows as the sample's geometry gives them.
        const PanelRows& place = kCharCreateClassRows;
        EXPECT_NEAR(rowTop + row.Box().height / 2, place.CentreY(whole) * height, 1.0) << "row " << rows;
        ++whole;
      }
      EXPECT_EQ(rows, 14);
      EXPECT_EQ(whole, kCharCreateClassRowsShown) << "the rows the list shows";
    }
  }
}

// The words a player reads: the texts of the laid-out elements that show.
std::string ShownWords(const rml::Element& e) {
  if (!e.Box().visible) return {};
  std::string words = e.IsText() ? e.Text() + " " : std::string();
  for (int i = 0; i < e.ChildCount(); ++i) words += ShownWords(*e.Child(i));
  return words;
}

// Whether a word stands in the text as a word of its own.
bool HasWord(const std::string& text, const std::string& word) {
  return std::regex_search(text, std::regex("(^|[^A-Za-z])" + word + "([^A-Za-z]|$)"));
}

// The character model names the first seven classes and their origins in
// English whatever the language: the card and the creation view read them
// as the Portuguese names the roster's text table gives the classes.
TEST(SampleHtmlUi, TheCardAndTheCreationViewNameTheClassesInPortuguese) {
  scenes::CharSelectInputs roster;
  scenes::CharSelectRosterEntry elf;
  elf.name = "Ylva";
  elf.className = "Elfa";
  elf.classCode = 2;
  elf.level = 120;
  roster.roster = {elf};
  roster.selectedSlot = 0;
  scenes::CreationViewInputs in;
  in.chosenClass = 2;
  in.classList = {0, 1, 2, 3, 4, 5, 6};
  in.enabled.assign(7, true);
  // The card as the selection shows it; the creation view over it.
  ShownCharSelect choosing(scenes::BuildCharSelectData(roster), in);
  in.open = true;
  ShownCharSelect creating(scenes::BuildCharSelectData(roster), in);
  ASSERT_TRUE(choosing.Loaded() && creating.Loaded());
  const rml::Element* card = choosing.Document()->Body().FindById("card");
  const rml::Element* chosen = creating.Document()->Body().FindById("chosen");
  const rml::Element* classes = creating.Document()->Body().FindById("classes");
  ASSERT_TRUE(card != nullptr && chosen != nullptr && classes != nullptr);
  const std::string cardWords = ShownWords(*card), chosenWords = ShownWords(*chosen), listWords = ShownWords(*classes);
  EXPECT_TRUE(HasWord(cardWords, "ELFA FADA")) << cardWords;
  EXPECT_TRUE(HasWord(chosenWords, "Elfa") && HasWord(chosenWords, "ELFA FADA")) << chosenWords;
  for (const char* name : {"Mago", "Cavaleiro", "Elfa", "Gladiador", "Lorde", "Invocadora", "Lutador"})
    EXPECT_TRUE(HasWord(listWords, name)) << name << " missing from: " << listWords;
  for (const char* english : {"Fairy Elf", "FAIRY ELF", "Dark", "DARK", "Summoner", "Fighter"}) {
    EXPECT_FALSE(HasWord(cardWords + chosenWords + listWords, english))
        << english << " shown in: " << cardWords << chosenWords << listWords;
  }
}

// The overview's model gives its title and the level words in English in
// every language; a Portuguese player reads them in Portuguese.
TEST(SampleHtmlUi, TheOverviewNamesItsFiguresInPortuguese) {
  SansLikeFont font;
  rml::Context context("overview", font, 1280, 1024);
  rml::DataTree tree;
  std::string error;
  ASSERT_TRUE(rml::ParseJson(R"json({"Title": "Overview", "Name": "Brisa", "ClassText": "Elfa", "Found": true,
    "Loading": false, "Missing": false, "CloseText": "Fechar", "HasExtras": false, "Slots": [], "Extras": [],
    "Stats": [{"Label": "Level", "Value": "150"}, {"Label": "Master Level", "Value": "0"},
              {"Label": "Resets", "Value": "2"}, {"Label": "Guild", "Value": "Aurora"}]})json",
                             tree, error))
      << error;
  rml::DataModel* model = context.CreateDataModel("OverviewData");
  ASSERT_NE(model, nullptr);
  rml::BindDataTree(*model, tree);
  rml::Document* document = context.LoadDocumentFromText(SampleOverviewDocumentText(), "Data/UI/Overview.rml",
                                                         [](const std::string&, std::string&) { return false; });
  ASSERT_NE(document, nullptr);
  context.ShowDocument(document);
  context.Update();
  const std::string words = ShownWords(document->Body());
  for (const char* word : {"Vis\xC3\xA3o geral", "N\xC3\xADvel 150", "N\xC3\xADvel Master 0", "Resets 2"})
    EXPECT_NE(words.find(word), std::string::npos) << word << " missing from: " << words;
  for (const char* english : {"Overview", "Level"}) EXPECT_FALSE(HasWord(words, english)) << english << ": " << words;
}

// The members "item.Name" of the loop variable the document reads.
std::set<std::string> LoopMembersRead(const std::string& text, const std::string& variable) {
  std::set<std::string> names;
  const std::regex member("(^|[^A-Za-z0-9_.])" + variable + R"re(\.([A-Za-z]+))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), member); it != std::sregex_iterator(); ++it)
    names.insert((*it)[2].str());
  return names;
}

// The guild manager's document reads only what its model holds, and its
// garden shows every row, panel and choice the model fills: each good's
// prices, rank and purchase, the list's scroll, the oracle's buffs, the
// shrine's level and the purchase's zen or VCoin choice.
TEST(SampleHtmlUi, TheGuildManagerDocumentShowsTheWholeGardenOfItsModel) {
  qx::ui::guild::GuildManagerState& state = qx::ui::guild::GetGuildManagerState();
  qx::ui::guild::ResetGuildManagerState();
  state.gardenOpen = true;
  state.shopItems.resize(1);
  state.pendingBuyId = state.shopItems[0].id = 2;
  state.shopItems[0].maxCount = 1;
  qxrml::Data garden;
  qxrml::BuildGuildWinData(garden);
  qx::ui::guild::ResetGuildManagerState();
  ASSERT_EQ(garden["BuyPopup"].kind, qxrml::Data::kBool);
  EXPECT_TRUE(garden["BuyPopup"].boolValue);
  const std::string text = SampleGuildWinDocumentText();
  ExpectParsesAndReadsOnly(text, "Data/UI/GuildWin.rml", "GuildWinData", garden, {});
  ASSERT_EQ(garden["Shop"].array.size(), 1u);
  const std::set<std::string> rowKeys = [&] {
    std::set<std::string> keys;
    for (const auto& [key, value] : garden["Shop"].array[0].object) keys.insert(key);
    return keys;
  }();
  EXPECT_EQ(LoopMembersRead(text, "i"), rowKeys) << "every key of a good's row shows";
  for (const char* read : {"BuyPopup", "BuyName", "BuyZen", "BuyVc", "BuyZenCls", "SbG", "GmAct1", "GmAct2",
                           "OracleText", "OracleWait", "BuffText2", "MyBuff", "ShrineLevel", "ShrinePrice"})
    EXPECT_EQ(ModelNamesRead(text).count(read), 1u) << read;
  for (const char* action : {"gm-act=\"buyzen\"", "gm-act=\"buyvc\"", "gm-act=\"buycancel\"", "gm-act=\"sup\"",
                             "gm-act=\"sdn\"", "gm-act=\"obuff:3\"", "gm-act=\"oself\"", "gm-act=\"oguild\"",
                             "gm-act=\"shrineup\""})
    EXPECT_NE(text.find(action), std::string::npos) << action;
}

struct GuildFaceCase {
  const char* name;
  const char* model;  // JSON members laid over the model of a hero without a guild
  std::vector<const char*> read, notRead;
};
void PrintTo(const GuildFaceCase& c, std::ostream* os) { *os << c.name; }

class SampleGuildManagerWords : public ::testing::TestWithParam<GuildFaceCase> {};

// The guild manager speaks Portuguese: its own captions, and the words the
// model gives in English where the document knows them.
TEST_P(SampleGuildManagerWords, APortuguesePlayerReadsNoEnglishCaption) {
  const GuildFaceCase& c = GetParam();
  qx::ui::guild::ResetGuildManagerState();
  qxrml::Data built;
  qxrml::BuildGuildWinData(built);
  rml::DataTree tree = TreeOf(built), over;
  std::string error;
  // The window at 1:1, where the page's columns are narrowest against the font.
  ASSERT_TRUE(rml::ParseJson(R"json({"L": "0px", "T": "0px", "W": "560px", "H": "464px", "Fs": "12px"})json", over, error));
  for (auto& [key, value] : over.object) tree[key] = value;
  ASSERT_TRUE(rml::ParseJson(c.model, over, error)) << error;
  for (auto& [key, value] : over.object) tree[key] = value;
  SansLikeFont font;
  rml::Context context("guild", font, 1280, 1024);
  rml::DataModel* model = context.CreateDataModel("GuildWinData");
  ASSERT_NE(model, nullptr);
  rml::BindDataTree(*model, tree);
  rml::Document* document = context.LoadDocumentFromText(SampleGuildWinDocumentText(), "Data/UI/GuildWin.rml",
                                                         [](const std::string&, std::string&) { return false; });
  ASSERT_NE(document, nullptr);
  context.ShowDocument(document);
  context.Update();
  const std::string words = ShownWords(document->Body());
  for (const char* word : c.read) EXPECT_NE(words.find(word), std::string::npos) << word << " missing from: " << words;
  for (const char* word : c.notRead) EXPECT_FALSE(HasWord(words, word)) << word << " shown in: " << words;
  // The longer Portuguese words keep clear of their neighbours on a line.
  std::vector<rml::TextRun> runs;
  std::vector<const rml::Element*> open{&document->Body()};
  while (!open.empty()) {
    const rml::Element* e = open.back();
    open.pop_back();
    if (!e->Box().visible) continue;
    for (int i = 0; i < e->ChildCount(); ++i) open.push_back(e->Child(i));
    if (e->IsText()) runs.insert(runs.end(), e->Box().runs.begin(), e->Box().runs.end());
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    for (size_t j = i + 1; j < runs.size(); ++j) {
      const rml::TextRun &a = runs[i], &b = runs[j];
      if (std::abs(a.baseline - b.baseline) > 1.0f || a.text.empty() || b.text.empty()) continue;
      EXPECT_TRUE(a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f)
          << "\"" << a.text << "\" over \"" << b.text << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SampleGuildManagerWords,
    ::testing::Values(
        GuildFaceCase{"the_masters_member_page",
                      R"json({"Tab3": false, "Tab0": true, "LeaveText": "Disband", "LeaveCls": "gb",
                        "Members": [{"Cls": "row first", "Act": "sel:0", "Name": "Guardian12", "Role": "Master", "Srv": "255", "Res": "12 / 30"},
                                    {"Cls": "row", "Act": "sel:1", "Name": "Caio", "Role": "Battle Master", "Srv": "1"}]})json",
                      {"Gerenciar Guild", "Guild", "N\xC3\xADvel", "Or\xC3\xA7" "amento", "Ranking", "Anunciar", "Cargo",
                       "Remover", "Jardim", "Dissolver", "Mestre", "Mestre de batalha", "Fechar"},
                      {"Manager", "Rank", "Budget", "Announce", "Position", "Remove", "Garden", "Disband", "Master",
                       "Close"}},
        GuildFaceCase{"a_members_member_page",
                      R"json({"Tab3": false, "Tab0": true, "LeaveText": "Leave",
                        "Members": [{"Cls": "row", "Act": "sel:0", "Name": "Brisa", "Role": "Member", "Srv": "2"},
                                    {"Cls": "row", "Act": "sel:1", "Name": "Caio", "Role": "Assistant", "Srv": "1"}]})json",
                      {"Sair", "Membro", "Assistente"}, {"Leave", "Member", "Assistant"}},
        GuildFaceCase{"the_rank_page_with_a_next_rank",
                      R"json({"Tab3": false, "Tab1": true, "RankNum": "2", "Cap": "30", "AllowGarden": "true",
                        "AllowCs": "false", "HasNext": true, "NCap": "40", "NGarden": "true", "NCs": "true",
                        "NPrice": "1,000,000", "UpText": "Upgrade Rank",
                        "ReqItems": [{"Type": 7181, "Name": "Joia da B\u00ean\u00e7\u00e3o", "Qty": "5", "Tip": "req:0"}]})json",
                      {"N\xC3\xADvel 2", "Vagas 30", "Jardim sim", "Cerco n\xC3\xA3o", "Pr\xC3\xB3ximo", "Subir n\xC3\xADvel",
                       "Joia da B\xC3\xAAn\xC3\xA7\xC3\xA3o x5"},
                      {"Capacity", "Castle", "true", "false", "Upgrade", "Next", "7181"}},
        GuildFaceCase{"the_budget_page", R"json({"Tab3": false, "Tab2": true, "Tax0": "3%"})json",
                      {"Saque 3%", "Venda", "Recompensa", "Salvar", "Depositar"},
                      {"Loot", "Selling", "Reward", "Update", "Deposit"}},
        GuildFaceCase{"the_ranking_page", R"json({})json", {"Or\xC3\xA7" "amento", "Cerco", "Guerra"},
                      {"Budget", "Castle Siege", "Guild War"}},
        GuildFaceCase{"the_notices", R"json({"Popup": true, "NoticeEmpty": true})json", {"Avisos da guild", "Fechar"},
                      {"announcement", "Close"}},
        GuildFaceCase{"the_garden",
                      R"json({"Garden": true, "GTab0": true, "GmShow0": true, "GmShow1": true, "GmShow2": true,
                        "GmText0": "Garden", "GmText1": "Oracle", "GmText2": "Shrine",
                        "Shop": [{"Name": "Estandarte (0 / 1)", "BuyText": "Buy", "BuyCls": "gb", "Dim": false},
                                 {"Name": "Tocha (1 / 1)", "BuyText": "Comprado", "BuyCls": "gb off", "Dim": false}]})json",
                      {"Jardim", "Or\xC3\xA1" "culo", "Santu\xC3\xA1rio", "Comprar", "Comprado"},
                      {"Garden", "Oracle", "Shrine", "Buy"}}),
    [](const ::testing::TestParamInfo<GuildFaceCase>& p) { return std::string(p.param.name); });

// The HUD's tracker and skill panel documents parse, read only the keys
// their models hold, and carry the ids and the click attribute their code
// relies on.
TEST(SampleHtmlUi, TheTrackerAndSkillPanelDocumentsReadOnlyTheirModelsKeys) {
  const struct {
    std::string text;
    const char* path;
    const char* model;
    std::set<std::string> keys;
    const char* loop;
    std::set<std::string> entryKeys;
    std::vector<const char*> needed;
  } kDocuments[] = {
      {SampleQuestTrackerDocumentText(),
       "Data/UI/QuestTracker.rml",
       "QuestTrackerData",
       {"Shut", "Tab", "TabHot", "Rows"},
       "row",
       {"T", "Top", "H", "A", "B", "Col", "Seal", "Tog", "Pct", "Hot", "Done", "On"},
       {"id=\"qt_panel\"", "id=\"qt_tab\""}},
      {SampleSkillPanelDocumentText(),
       "Data/UI/SkillPanel.rml",
       "SkillPanelData",
       {"Title", "Hint", "SkillList"},
       "s",
       {"Left", "Top", "Highlight", "Index", "Src", "Locked", "State", "Selected", "HasKey", "Number"},
       {"id=\"skill_panel_close\" skill=", "data-attr-skill=\"s.Index\""}},
  };
  for (const auto& d : kDocuments) {
    SCOPED_TRACE(d.path);
    rml::Document document;
    ASSERT_TRUE(document.LoadFromText(d.text, d.path, [](const std::string&, std::string&) { return false; }));
    EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
    EXPECT_NE(d.text.find(std::string("data-model=\"") + d.model + "\""), std::string::npos);
    EXPECT_EQ(ModelNamesRead(d.text), d.keys);
    const std::set<std::string> members = LoopMembersRead(d.text, d.loop);
    EXPECT_GE(members.size(), 5u);
    for (const std::string& m : members) EXPECT_EQ(d.entryKeys.count(m), 1u) << "the document reads " << m;
    for (const char* needed : d.needed) EXPECT_NE(d.text.find(needed), std::string::npos) << needed;
  }
}

// The quest NPC dialog reads only the model the dialog builds and raises
// only its two events; the folder switches its panel on.
TEST(SampleHtmlUi, TheQuestNpcDialogReadsItsModelAndRaisesItsTwoEvents) {
  const std::string text = SampleQuestNpcDialogText();
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(text, "Data/UI/QuestNpcDialog.rml",
                                    [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  EXPECT_NE(text.find("data-model=\"QuestNpcDialogData\""), std::string::npos);
  EXPECT_EQ(ModelNamesRead(text), (std::set<std::string>{"NpcName", "Quests"}));
  for (const std::string& member : LoopMembersRead(text, "q"))
    EXPECT_EQ((std::set<std::string>{"Id", "Text", "State", "Type"}).count(member), 1u) << member;
  EXPECT_NE(text.find("OnSelectQuest(q.Id)"), std::string::npos);
  EXPECT_NE(text.find("OnClose()"), std::string::npos);

  test::TempGameFolder folder;
  WriteSampleHtmlUi(folder.Path());
  client::data::ClearPathCache();
  qxrml::ForgetPanelSwitches();
  EXPECT_TRUE(qxrml::IsPanelEnabled("QuestNpcDialog"));
  EXPECT_TRUE(folder.Exists("Data/UI/QuestNpcDialog.rml"));
  qxrml::ForgetPanelSwitches();
}

// The master tree's document reads only members of the model the panel
// builds, and sends only the actions the panel runs: its own "close" and
// "learn", and each node's "A" (also its tooltip key).
TEST(SampleHtmlUi, TheMasterTreeDocumentBindsThePanelsModelAndActions) {
  const std::string text = SampleMasterWinDocumentText();
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(text, "Data/UI/MasterWin.rml", [](const std::string&, std::string&) { return false; }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  EXPECT_NE(text.find("data-model=\"MasterWinData\""), std::string::npos);
  const Json::Value model = ui::hud::GetMasterSkillTreePanel().BuildModel();
  const std::set<std::string> names = ModelNamesRead(text);
  EXPECT_GE(names.size(), 10u);
  for (const std::string& name : names) EXPECT_TRUE(model.isMember(name)) << "the document reads " << name;
  std::set<std::string> fixed;
  const std::regex action(R"re( ms-act="([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), action); it != std::sregex_iterator(); ++it)
    fixed.insert((*it)[1].str());
  EXPECT_EQ(fixed, (std::set<std::string>{"close", "learn"}));
  EXPECT_NE(text.find("data-attr-ms-act=\"node.A\""), std::string::npos);
  EXPECT_NE(text.find("data-attr-ms-tip=\"node.A\""), std::string::npos);
  EXPECT_NE(text.find("id=\"ms_window\""), std::string::npos) << "the box the panel measures";
}

// Laid out with a model, the master tree's panel box takes the pointer and
// the rest of the screen lets it through; the node and the learn control
// stand where the end-to-end road clicks them.
// The text runs under an element, in document order.
void CollectRuns(const rml::Element& e, std::vector<rml::TextRun>& runs) {
  if (e.IsText()) runs.insert(runs.end(), e.Box().runs.begin(), e.Box().runs.end());
  for (int i = 0; i < e.ChildCount(); ++i) CollectRuns(*e.Child(i), runs);
}

// The sample document shown in the context with the JSON model bound under
// its name and laid out; null (with a failure) when either does not load.
rml::Document* ShowWithJsonModel(rml::Context& context, const char* modelName, const char* json,
                                 const std::string& text, const char* path) {
  rml::DataTree tree;
  std::string error;
  if (!rml::ParseJson(json, tree, error)) {
    ADD_FAILURE() << modelName << ": " << error;
    return nullptr;
  }
  rml::DataModel* model = context.CreateDataModel(modelName);
  if (model == nullptr) {
    ADD_FAILURE() << "no model " << modelName;
    return nullptr;
  }
  rml::BindDataTree(*model, tree);
  rml::Document* document =
      context.LoadDocumentFromText(text, path, [](const std::string&, std::string&) { return false; });
  if (document == nullptr) {
    ADD_FAILURE() << path << " does not load";
    return nullptr;
  }
  context.ShowDocument(document);
  context.Update();
  return document;
}

// Each figure of the master tree's head (level, free and spent points, the
// experience) stands on its label's line, and the line in its box.
TEST(SampleHtmlUi, TheMasterTreesFiguresStandOnTheirLabelsLines) {
  SansLikeFont font;
  rml::Context context("master", font, 800, 600);
  const char* const kModel = R"json({"CL": "400px", "T": "50px", "MLevel": "3", "Free": "5", "Spent": "13",
    "ClassName": "Alta Elfa", "ExpPct": "40.00%", "ExpW": "40.00%", "BtnText": "", "BtnOff": true,
    "Hint": "", "Trees": []})json";
  rml::Document* document = ShowWithJsonModel(context, "MasterWinData", kModel, SampleMasterWinDocumentText(), "Data/UI/MasterWin.rml");
  ASSERT_NE(document, nullptr);
  const rml::Element* stats = document->Body().FindById("ms_stats");
  ASSERT_NE(stats, nullptr);
  int checked = 0;
  for (int i = 0; i < stats->ChildCount(); ++i) {
    const rml::Element& stat = *stats->Child(i);
    if (stat.IsText()) continue;
    std::vector<rml::TextRun> runs;
    CollectRuns(stat, runs);
    ASSERT_GE(runs.size(), 2u);
    SCOPED_TRACE(runs.front().text);
    const rml::LayoutBox& box = stat.Box();
    for (const rml::TextRun& run : runs) {
      EXPECT_NEAR(run.baseline, runs.front().baseline, 0.5f) << "\"" << run.text << "\" off its label's line";
      EXPECT_GE(run.baseline - font.Ascent(13), box.y - 0.5f) << run.text;
      EXPECT_LE(run.baseline + font.Descent(13), box.y + box.height + 0.5f) << run.text;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 4);
}

// The quest tracker's model with its heading row alone.
constexpr char kTrackerHeadingModel[] = R"json({"Shut": false, "Tab": ">", "TabHot": false,
    "Rows": [{"T": "qh", "Top": "0.0px", "H": "14.0px", "A": "Mostrar quests deste mapa", "B": "", "Col": "#00000000",
              "Seal": "", "Tog": "-", "Pct": "", "Hot": false, "Done": false, "On": false}]})json";

// The tracker's heading ends before its collapse button, which stands in a
// frame of its own at the panel's right end, apart from the tab beyond the
// panel: the "-" reads as a button, not as the heading's end. The heading
// keeps the room the longest language's text needs (174 of the 200 units).
TEST(SampleHtmlUi, TheTrackersCollapseButtonStandsFramedApartFromItsHeading) {
  test::FixedAdvanceFont font;
  rml::Context context("tracker", font, 800, 600);
  rml::Document* document =
      ShowWithJsonModel(context, "QuestTrackerData", kTrackerHeadingModel, SampleQuestTrackerDocumentText(), "Data/UI/QuestTracker.rml");
  ASSERT_NE(document, nullptr);
  const rml::Element* panel = document->Body().FindById("qt_panel");
  ASSERT_NE(panel, nullptr);
  const std::vector<rml::Element*> heads = document->Body().QuerySelectorAll(".head");
  const std::vector<rml::Element*> toggles = document->Body().QuerySelectorAll(".tog");
  ASSERT_EQ(heads.size(), 1u);
  ASSERT_EQ(toggles.size(), 1u);
  const rml::LayoutBox &p = panel->Box(), &head = heads[0]->Box(), &tog = toggles[0]->Box();
  EXPECT_NEAR(tog.x - p.x, 191.0f, 1.0f) << "the button's place";
  EXPECT_NEAR(tog.width, 8.0f, 1.0f);
  EXPECT_GT(tog.border.left, 0.0f) << "a framed button";
  EXPECT_LE(head.x + head.width, tog.x - 1.0f) << "the heading ends before the button";
  EXPECT_GE(head.width, 174.0f) << "the heading's room";
  EXPECT_LE(tog.x + tog.width, p.x + p.width) << "the button stays inside the panel, apart from the tab";
}

// In the face the tracker names (Arial Unicode MS, which Liberation Sans
// stands in for) at the client's smallest size (14 px, what the default
// [FONT] MinPx makes of the document's 12 px), the heading's words end a few
// units before the collapse button, as the other headings keep off what
// stands beside them.
TEST(SampleHtmlUi, TheTrackersHeadingWordsEndClearOfItsCollapseButton) {
  std::ifstream in("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", std::ios::binary);
  rml::RmlFontEngine font;
  ASSERT_TRUE(font.LoadFace(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
  font.SetSizeRule([](const std::string&, float size) { return std::max(size, 14.0f); });
  rml::Context context("tracker", font, 800, 600);
  rml::Document* document =
      ShowWithJsonModel(context, "QuestTrackerData", kTrackerHeadingModel, SampleQuestTrackerDocumentText(), "Data/UI/QuestTracker.rml");
  ASSERT_NE(document, nullptr);
  const std::vector<rml::Element*> heads = document->Body().QuerySelectorAll(".head");
  const std::vector<rml::Element*> toggles = document->Body().QuerySelectorAll(".tog");
  ASSERT_EQ(heads.size(), 1u);
  ASSERT_EQ(toggles.size(), 1u);
  std::vector<rml::TextRun> runs;
  CollectRuns(*heads[0], runs);
  ASSERT_FALSE(runs.empty());
  float end = 0;
  for (const rml::TextRun& run : runs) end = std::max(end, run.x + run.width);
  EXPECT_LE(end, toggles[0]->Box().x - 2.0f) << "the heading's words run up to the button";
}

TEST(SampleHtmlUi, TheMasterTreePanelTakesThePointerOnlyInsideItsBox) {
  test::FixedAdvanceFont font;
  rml::Context context("master", font, 800, 600);
  const char* const kModel = R"json({"CL": "400px", "T": "50px", "MLevel": "3", "Free": "5", "Spent": "0",
    "ClassName": "", "ExpPct": "10.00%", "ExpW": "10.00%", "BtnText": "Aprender  (1 ponto)", "BtnOff": false,
    "Hint": "", "Trees": [{"Name": "", "Pts": "0", "Arrows": [], "Nodes": [
      {"C": "nd can", "L": "13.0dp", "T": "0.0dp", "A": "sel:301", "S": "", "Lv": "0"},
      {"C": "nd can sel", "L": "71.0dp", "T": "0.0dp", "A": "sel:302", "S": "", "Lv": "0"}]}]})json";
  rml::Document* document = ShowWithJsonModel(context, "MasterWinData", kModel, SampleMasterWinDocumentText(), "Data/UI/MasterWin.rml");
  ASSERT_NE(document, nullptr);
  const auto actionAt = [&](float x, float y) -> std::string {
    context.ProcessMouseMove(static_cast<int>(x), static_cast<int>(y), 0);
    for (const rml::Element* e = context.HoverElement(); e != nullptr; e = e->Parent()) {
      if (const std::string* value = e->Attribute("ms-act")) return *value;
      if (e->Id() == "ms_window") return "window";
    }
    return context.HoverElement() == nullptr ? "through" : "taken";
  };
  // The box is centred on CL at T (dp ratio 1).
  const float left = 400 - kMasterWinWidth / 2, top = 50;
  EXPECT_EQ(actionAt(20, 20), "through");
  EXPECT_EQ(actionAt(left - 4, top + 100), "through");
  EXPECT_EQ(actionAt(left + kMasterWinWidth / 2, top + 20), "window");
  EXPECT_EQ(actionAt(left + kMasterWinTreeLeft + 71 + kMasterWinNodeWidth / 2,
                     top + kMasterWinNodeAreaTop + kMasterWinNodeHeight / 2),
            "sel:302");
  EXPECT_EQ(actionAt(left + kMasterWinLearnButton.CentreX(), top + kMasterWinLearnButton.CentreY()), "learn");
}

// The chosen node of the master tree wears a frame of its own whatever its
// state, so the player sees which node the learn button takes (its icon
// hides the node's background).
TEST(SampleHtmlUi, TheChosenMasterNodeWearsAFrameOfItsOwn) {
  test::FixedAdvanceFont font;
  rml::Context context("master", font, 800, 600);
  std::string nodes;
  const char* const kStates[] = {"nd can", "nd max", "nd has", "nd lock"};
  for (int i = 0; i < 4; ++i)
    for (const bool chosen : {false, true})
      nodes += std::string(nodes.empty() ? "" : ",") + R"({"C": ")" + kStates[i] + (chosen ? " sel" : "") +
               R"(", "L": ")" + std::to_string(13 + 58 * (i % 2)) + R"(dp", "T": ")" +
               std::to_string(58 * (2 * i + (chosen ? 1 : 0)) / 2) + R"(dp", "A": "sel:1", "S": "", "Lv": "0"})";
  const std::string model = R"json({"CL": "400px", "T": "0px", "MLevel": "3", "Free": "5", "Spent": "0",
    "ClassName": "", "ExpPct": "10.00%", "ExpW": "10.00%", "BtnText": "Aprender  (1 ponto)", "BtnOff": false,
    "Hint": "", "Trees": [{"Name": "", "Pts": "0", "Arrows": [], "Nodes": [)json" + nodes + "]}]}";
  rml::Document* document =
      ShowWithJsonModel(context, "MasterWinData", model.c_str(), SampleMasterWinDocumentText(), "Data/UI/MasterWin.rml");
  ASSERT_NE(document, nullptr);
  std::vector<rml::Element*> shown;
  for (rml::Element* node : document->Body().QuerySelectorAll(".nd"))
    if (node->Box().visible) shown.push_back(node);
  ASSERT_EQ(shown.size(), 8u) << "the nodes of the model";
  const auto frame = [](const rml::Element* node) { return node->Style().ColourOf(rml::PropertyId::BorderTopColor); };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kStates[i]);
    const rml::Element* plain = shown[static_cast<size_t>(2 * i)];
    const rml::Element* chosen = shown[static_cast<size_t>(2 * i + 1)];
    EXPECT_NE(frame(chosen), frame(plain)) << "the chosen node looks like the others of its state";
    for (size_t other = 0; other < shown.size(); other += 2)
      EXPECT_NE(frame(chosen), frame(shown[other])) << "the chosen frame wears the colour of " << kStates[other / 2];
    EXPECT_GT(chosen->Box().border.left, 0.0f);
  }
}

// A room under the pointer lights, so the player sees which room a click
// takes; the chosen room keeps its own look under the pointer.
TEST(SampleHtmlUi, ARoomUnderThePointerLightsAndTheChosenOneKeepsItsLook) {
  test::FixedAdvanceFont font;
  rml::Context context("server", font, 800, 600);
  const char* const kModel = R"json({"Rooms": [
      {"Key": 0, "Name": "Aurora-1", "Meta": "", "Selected": false, "State": 0, "StatusText": "", "PopText": "",
       "Recommended": false},
      {"Key": 1, "Name": "Aurora-2", "Meta": "", "Selected": true, "State": 0, "StatusText": "", "PopText": "",
       "Recommended": false}]})json";
  rml::Document* document = ShowWithJsonModel(context, "ServerSelectData", kModel, SampleServerSelectDocumentText(), "Data/UI/ServerSelect.rml");
  ASSERT_NE(document, nullptr);
  std::vector<rml::Element*> rooms;
  for (rml::Element* room : document->Body().QuerySelectorAll(".room"))
    if (room->Box().visible) rooms.push_back(room);
  ASSERT_EQ(rooms.size(), 2u) << "the two rooms of the model";
  const auto background = [](const rml::Element* room) { return room->Style().ColourOf(rml::PropertyId::BackgroundColor); };
  const auto pointAt = [&](const rml::Element* room) {
    const rml::LayoutBox& box = room->Box();
    context.ProcessMouseMove(static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2), 0);
    context.Update();
  };
  const rml::Colour plain = background(rooms[0]), chosen = background(rooms[1]);
  ASSERT_NE(plain, chosen);
  pointAt(rooms[0]);
  EXPECT_NE(background(rooms[0]), plain) << "the room under the pointer does not light";
  EXPECT_NE(background(rooms[0]), chosen) << "the lit room looks chosen";
  pointAt(rooms[1]);
  EXPECT_EQ(background(rooms[0]), plain) << "the room the pointer left stays lit";
  EXPECT_EQ(background(rooms[1]), chosen);
}

// The settings document with a model of two categories: the content and
// navigation carry the ids and "nav-target" values the document's code
// reads, and a click on a switch sends SetBool with its key and new value.
TEST(SampleHtmlUi, TheSettingsDocumentCarriesItsIdsAndSendsItsEvents) {
  test::FixedAdvanceFont font;
  rml::Context context("settings", font, 1024, 768);
  rml::DataTree tree;
  std::string error;
  const char* const kModel = R"json({"Title": "Op", "DefaultText": "P", "CancelText": "C", "Categories": [
    {"Id": 0, "Name": "Jogo", "Open": true, "Sections": [{"Id": 0, "Active": true, "Title": "A", "Rows": [{"Items": [
      {"Key": "0.0.0", "Type": 0, "Label": "FPS", "Tip": "", "Bool": true, "Int": 0, "Min": 0, "Max": 1, "Step": 1,
       "Text": "0", "Options": [], "Width": "width: 100%;"}]}]}]},
    {"Id": 1, "Name": "Video", "Open": false, "Sections": [{"Id": 1, "Active": false, "Title": "B", "Rows": [{"Items": [
      {"Key": "1.0.0", "Type": 4, "Label": "Testar", "Tip": "", "Bool": false, "Int": 0, "Min": 0, "Max": 0, "Step": 1,
       "Text": "0", "Options": [], "Width": "width: 100%;"}]}]}]}]})json";
  ASSERT_TRUE(rml::ParseJson(kModel, tree, error)) << error;
  rml::DataModel* model = context.CreateDataModel("settings_model");
  ASSERT_NE(model, nullptr);
  rml::BindDataTree(*model, tree);
  std::vector<std::string> events;
  for (const char* name : {"SetBool", "SetInt", "Click"})
    model->BindEventCallback(name, [&events, name](rml::Event&, const std::vector<rml::Variant>& arguments) {
      std::string line = name;
      for (const rml::Variant& argument : arguments) line += " [" + argument.ToString() + "]";
      events.push_back(line);
    });
  rml::Document* document = context.LoadDocumentFromText(SampleSettingsDocumentText(), "Data/UI/Settings.rml",
                                                         [](const std::string&, std::string&) { return false; });
  ASSERT_NE(document, nullptr);
  context.ShowDocument(document);
  context.Update();
  rml::Element& body = document->Body();
  for (const char* id : {"settings_window", "settings_content", "cat-0", "cat-1", "sec-0", "sec-1", "ok_button",
                         "cancel_button", "close_button", "default_button"})
    EXPECT_NE(body.FindById(id), nullptr) << id;
  std::set<std::string> targets;
  for (rml::Element* e : body.QuerySelectorAll("[nav-target]")) targets.insert(*e->Attribute("nav-target"));
  EXPECT_EQ(targets, (std::set<std::string>{"cat-0", "cat-1", "sec-0", "sec-1"}));
  ASSERT_LT(body.FindById("cat-0")->Box().y, body.FindById("cat-1")->Box().y) << "stacked in order";

  body.FindById("settings_window")->SetClass("open", true);
  context.Update();
  rml::Element* check = body.QuerySelector("input.check");
  ASSERT_NE(check, nullptr);
  EXPECT_NE(check->Attribute("checked"), nullptr) << "the switch shows its value";
  const rml::LayoutBox& box = check->Box();
  context.ProcessMouseMove(static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2), 0);
  context.ProcessMouseButtonDown(0, 0);
  context.ProcessMouseButtonUp(0, 0);
  context.Update();
  EXPECT_EQ(events, (std::vector<std::string>{"SetBool [0.0.0] []"})) << "unticked: an empty value";
}

}  // namespace
}  // namespace qx::sample

namespace qx::sample {
namespace {

// The shop's document reads only keys of the model the panel builds, raises
// every one of its events and no other, and shows catalogue texts only as
// text (no model value becomes markup); the folder ships it switched off.
TEST(SampleHtmlUi, TheCashShopDocumentBindsThePanelsModelAndEvents) {
  const std::string text = SampleCashShopDocumentText();
  const std::string style = SampleCashShopStyleText();
  rml::Document document;
  ASSERT_TRUE(document.LoadFromText(text, "Data/UI/CashShop.rml", [&style](const std::string& path, std::string& out) {
    if (path.find("CashShop.rcss") == std::string::npos) return false;
    out = style;
    return true;
  }));
  EXPECT_TRUE(document.AllWarnings().empty()) << document.AllWarnings().front();
  EXPECT_NE(text.find("data-model=\"CashShopData\""), std::string::npos);
  EXPECT_EQ(text.find("data-rml"), std::string::npos) << "model texts never become markup";

  ui::CNewUIInGameShop shop;
  qxrml::CashShopCategoryCache cache;
  const qxrml::Data model = qxrml::BuildCashShopModel(shop, cache);
  const std::set<std::string> read = ModelNamesRead(text);
  EXPECT_GE(read.size(), 40u);
  for (const std::string& name : read) EXPECT_NE(model.Find(name), nullptr) << "the document reads " << name;

  std::set<std::string> raised;
  const std::regex event(R"re(data-event-click="([A-Za-z]+)\()re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), event); it != std::sregex_iterator(); ++it)
    raised.insert((*it)[1].str());
  const std::vector<std::string>& names = qxrml::CashShopEventNames();
  EXPECT_EQ(raised, std::set<std::string>(names.begin(), names.end()));

  test::TempGameFolder folder;
  WriteSampleHtmlUi(folder.Path());
  client::data::ClearPathCache();
  qxrml::ForgetPanelSwitches();
  EXPECT_FALSE(qxrml::IsPanelEnabled("CashShop")) << "the classic shop unless CashShop=1";
  EXPECT_TRUE(folder.Exists("Data/UI/CashShop.rml"));
  EXPECT_TRUE(folder.Exists("Data/UI/CashShop.rcss"));
  qxrml::ForgetPanelSwitches();
}

}  // namespace
}  // namespace qx::sample
