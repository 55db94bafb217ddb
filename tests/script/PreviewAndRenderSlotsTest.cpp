// Character previews in script windows: the preview record read from Lua,
// the preview kinds of the control compiler with their store and Lua
// providers, and the render slots laid over a window, from C++ and from a
// script's window value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BindableControl.h"
#include "framework/CharacterViewer.h"
#include "framework/RenderCharacter.h"
#include "framework/Table.h"
#include "script/SFLuaWindow.h"
#include "script/WidgetRecordReaders.h"
#include "platform/GamePathResolver.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WindowScriptTexts.h"

namespace qx::script::test {
namespace {

// Records the turn, zoom and animation a preview sets and each hero copy.
class SlotViewer final : public framework::ICharacterViewer {
 public:
  void InitModel(int) override {}
  void SetCaption(const char*) override {}
  void SetInteractive(bool) override {}
  void SetAnimation(int value) override { action = value; }
  void SetAngle(float value) override { angle = value; }
  void SetZoom(float value) override { zoom = value; }
  void CopyHero() override { ++heroCopies; }
  void SetClass(uint8_t value) override { clientClass = value; }
  void SetEquipment(const std::vector<int>& values) override { equipment = values; }
  void SetPosition(int, int) override {}
  void SetSize(int, int) override {}
  void Render() override {}
  void DoMouseAction() override {}

  // These defaults also serve as a baseline: a setter that is never called leaves zero here, which
  // differs from the slot defaults the tests expect, such as animation 122 and angle 90.
  int action = 0;
  float angle = 0, zoom = 0;
  int heroCopies = 0;
  // Starts at -1 because 0 is a real class value in the record cases; a model that was never given
  // a class cannot pass for one of class 0.
  int clientClass = -1;
  std::vector<int> equipment;
};

// Every test drives one script window through a manager fixture while each character viewer is
// replaced by a SlotViewer. A test lays previews with Apply or by compiling a descriptor, looks
// them up by name, calls SyncPreview where the shown data matters, and then reads what reached the
// viewer through the viewers list.
class PreviewAndRenderSlotsTest : public ::testing::Test {
 protected:
  PreviewAndRenderSlotsTest() {
    // The maker is global and captures this fixture, so it has to be set before the first preview
    // exists and cleared before the fixture goes away.
    framework::SetCharacterViewerMaker([this] {
      auto viewer = std::make_unique<SlotViewer>();
      // The raw pointer is noted before the return hands ownership to the caller. It is valid only
      // while the control that received the viewer lives, and viewers.back() is the viewer made
      // last.
      viewers.push_back(viewer.get());
      return viewer;
    });
    // EXPECT is used because a constructor cannot return early from an ASSERT. An empty string
    // from RunScript stands for a script that ran without an error.
    EXPECT_EQ(RunScript(f.manager, "imports('package.binding') imports('package.windows')"), "");
    window = f.manager.CreateScriptWindow("slots", 0, 0, 300, 300, "", true, true);
  }
  // Runs before the members are destroyed, so the global maker no longer points into the fixture
  // when the manager and its windows go.
  ~PreviewAndRenderSlotsTest() override { framework::SetCharacterViewerMaker(nullptr); }

  // Evaluates a Lua expression and offers its value to the fixture's window as a slot list. The
  // value is pushed, read at index -1 and popped again, so repeated calls leave the Lua stack at
  // the height they found; ApplyRenderSlots must be balanced for that to hold.
  bool Apply(const std::string& expression) {
    lua_State* L = f.manager.Lua();
    PushExpression(L, expression);
    const bool applied = f.manager.ApplyRenderSlots(*window, -1);
    lua_pop(L, 1);
    return applied;
  }
  // Gives null both when no control has the name and when the named control is of another type,
  // since dynamic_cast passes a null pointer through.
  framework::SFRenderCharacter* Preview(const std::string& name) const {
    return dynamic_cast<framework::SFRenderCharacter*>(window->FindNamedControl(name));
  }
  // Counts by type and not by name. Together with the lookups by name it shows that a list added
  // the expected previews and no extra ones under other names.
  size_t PreviewCount() const {
    size_t count = 0;
    for (const auto& [name, control] : window->Controls())
      if (dynamic_cast<framework::SFRenderCharacter*>(control.get()) != nullptr) ++count;
    return count;
  }

  // Declared before the manager fixture, so it is destroyed after it: members go in reverse order,
  // and the maker's list outlives the windows.
  std::vector<SlotViewer*> viewers;
  ManagerFixture f;
  // Not owned here. The slot list test points it at a newly created window for each case.
  SFLuaWindow* window = nullptr;
};

// Covers the record reader alone, without a window. A record becomes valid through its own flag or
// through an equipment table: {class = 3} has neither and stays invalid, though its class is still
// read.
TEST_F(PreviewAndRenderSlotsTest, PreviewRecordsReadFromLuaValues) {
  struct Case {
    const char* name;
    std::string value;
    bool valid;
    int clientClass;
    std::vector<int> equipment;
  };
  // Five given values and eight zeros make the 13 entries that a shorter list is filled up to.
  const std::vector<int> padded = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0};
  // The class is cut to its low byte, so 300 becomes 300 - 256 = 44. Equipment entries are
  // converted one by one: true gives 1, '7x' its leading 7, {value = 9} gives 9, 2.5 rounds to 3,
  // and 'none' and false give 0. Padding sets a minimum length only, which is why the list of 15
  // is not shortened.
  const std::vector<Case> cases = {
      {"five values make it valid and are padded to 13", "{equipment = {1, 2, 3, 4, 5}}", true, 0, padded},
      {"a longer list stays whole", "{equipment = {1,2,3,4,5,6,7,8,9,10,11,12,13,14,15}}", true, 0,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"the class keeps one byte", "{valid = true, client_class = 300}", true, 44, {}},
      {"class is the second name", "{class = 3}", false, 3, {}},
      {"values by the whole-value rule", "{equipment = {true, '7x', {value = 9}, 2.5, 'none', false}}", true, 0,
       {1, 7, 9, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a valid flag that is a string reads false", "{valid = 'yes'}", false, 0, {}},
      {"equipment that is not a table gives none", "{valid = true, equipment = 5}", true, 0, {}},
      {"not a table: the empty record", "42", false, 0, {}},
  };
  lua_State* L = f.manager.Lua();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The height is taken before the push and compared after the pop, so a reader that leaves a
    // value behind, or pops one too many, fails in the case that caused it.
    const int top = lua_gettop(L);
    PushExpression(L, c.value);
    const framework::SFCharacterPreviewData preview = ReadCharacterPreviewData(L, -1);
    lua_pop(L, 1);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_EQ(preview.valid, c.valid);
    EXPECT_EQ(preview.client_class, c.clientClass);
    EXPECT_EQ(preview.equipment, c.equipment);
  }
}

// The result says whether the value was acceptable, not whether something was added. nil, an empty
// table and a list of skipped entries all give true with no slots, while a number, or a list whose
// only entry has an unsupported type, gives false.
TEST_F(PreviewAndRenderSlotsTest, RenderSlotListsAsArrayNamedOrNested) {
  struct Case {
    const char* name;
    std::string value;
    bool result;
    std::vector<std::string> slots;
  };
  // Automatic names count every array position, including refused entries: with a 'model' first
  // and a preview second, the preview is slot_2 and not slot_1.
  const std::vector<Case> cases = {
      {"an array entry is named by its position", "{{x = 10, y = 20}}", true, {"slot_1"}},
      {"a named entry keeps its key", "{hero = {type = 'preview', bind = 'party.member1'}}", true, {"hero"}},
      {"the id wins over the key", "{{id = 'retrato'}}", true, {"retrato"}},
      {"slots is used when render_slots is no table", "{render_slots = 5, slots = {a = {}}}", true, {"a"}},
      {"render_slots comes first", "{render_slots = {b = {}}, slots = {a = {}}}", true, {"b"}},
      {"an unsupported type alone is refused", "{{type = 'model'}}", false, {}},
      {"an unsupported type beside a preview", "{{type = 'model'}, {type = 'character_preview'}}", true, {"slot_2"}},
      {"an empty name skips the entry", "{{id = ''}, 'not a table'}", true, {}},
      {"an empty table adds nothing", "{}", true, {}},
      {"nil is nothing to do", "nil", true, {}},
      {"a number is no slot list", "3", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own window, since slots laid by an earlier case would otherwise be
    // counted in PreviewCount.
    window = f.manager.CreateScriptWindow("slots", 0, 0, 300, 300, "", true, true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Apply(c.value), c.result);
    // An equal count plus a hit for each expected name leaves no room for an unexpected preview.
    EXPECT_EQ(PreviewCount(), c.slots.size());
    for (const std::string& slot : c.slots) EXPECT_NE(Preview(slot), nullptr) << slot;
  }
}

TEST_F(PreviewAndRenderSlotsTest, ASlotTakesItsRectangleAndSettingsAndShowsTheHeroWithoutData) {
  // Has to exist before Apply, because the message about the unsupported type is written while the
  // list is applied.
  ScriptDiagnosticsCapture diagnostics;
  // Only x and y are given, so the size, animation, angle, zoom and interactivity checked below
  // are the slot defaults. The second entry is refused without spoiling the first, and the call
  // still succeeds.
  ASSERT_TRUE(Apply("{{x = 10, y = 20}, {type = 'model'}}"));
  framework::SFRenderCharacter* slot = Preview("slot_1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->GetX(), 10);
  EXPECT_EQ(slot->GetY(), 20);
  EXPECT_EQ(slot->GetWidth(), 90);
  EXPECT_EQ(slot->GetHeight(), 140);
  EXPECT_TRUE(slot->IsInteractive());
  // One viewer for two entries: the refused 'model' slot does not get as far as making one.
  ASSERT_EQ(viewers.size(), 1u);
  EXPECT_EQ(viewers[0]->action, 122);
  EXPECT_FLOAT_EQ(viewers[0]->angle, 90.0f);
  EXPECT_FLOAT_EQ(viewers[0]->zoom, 0.8f);
  // Whether the hero shows is settled by a refresh, so SyncPreview comes before the question. With
  // no binding there is no record to show, and the hero stands in.
  slot->SyncPreview();
  EXPECT_TRUE(slot->IsShowingHero());
  EXPECT_NE(diagnostics.Text().find("[htmlui] render slot type not supported yet: window=slots slot=slot_2 type=model"),
            std::string::npos);

  // Both spellings of each size are given with different values, in both orders, to show that
  // width and height win over w and h. In Lua 0/0 is NaN, which must not reach the viewer as an
  // angle.
  ASSERT_TRUE(Apply("{custom = {x = 5, y = 6, w = 40, height = 50, width = 60, h = 70, angle = 0/0, zoom = 1.5,"
                    " animation = 7, interactive = false}}"));
  framework::SFRenderCharacter* custom = Preview("custom");
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->GetWidth(), 60);
  EXPECT_EQ(custom->GetHeight(), 50);
  EXPECT_FALSE(custom->IsInteractive());
  EXPECT_FLOAT_EQ(viewers.back()->angle, 90.0f) << "a NaN angle takes the default";
  // The second Apply added a slot to the same window, so the newest viewer belongs to this one.
  EXPECT_FLOAT_EQ(viewers.back()->zoom, 1.5f);
  EXPECT_EQ(viewers.back()->action, 7);
}

TEST_F(PreviewAndRenderSlotsTest, ASlotBoundToAStoreKeyDressesItsModelFromTheStore) {
  ASSERT_TRUE(Apply("{hero = {type = 'preview', bind = 'party.member1'}}"));
  framework::SFRenderCharacter* slot = Preview("hero");
  ASSERT_NE(slot, nullptr);
  // The first refresh finds no record under the key and falls back to the hero. The binding is
  // looked up again at each refresh, which lets the same control pick up data stored later.
  slot->SyncPreview();
  EXPECT_TRUE(slot->IsShowingHero()) << "nothing stored yet";
  // The stored record has no valid flag; its equipment table alone makes it valid, by the same
  // rule as in the record reader's cases.
  ASSERT_EQ(RunScript(f.manager, "binding.set('party.member1', {client_class = 2, equipment = {4, 5}})"), "");
  slot->SyncPreview();
  EXPECT_FALSE(slot->IsShowingHero());
  EXPECT_EQ(viewers.back()->clientClass, 2);
  EXPECT_EQ(viewers.back()->equipment, (std::vector<int>{4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PreviewAndRenderSlotsTest, APreviewWhoseProviderRaisesShowsTheHeroAndSaysSoOnEveryRefresh) {
  ScriptDiagnosticsCapture diagnostics;
  lua_State* L = f.manager.Lua();
  // Compiles a window whose two previews use both names of the kind. The first has a provider that
  // raises; the second has no source at all and opts out of the hero.
  PushExpression(L,
                 "{kind = 'window', id = 'kinds', children = {"
                 "{kind = 'character_preview', id = 'p', x = 4, y = 8, width = 80, height = 120, angle = 45,"
                 " zoom = 1.2, animation = 3, interactive = false, bind_preview = function() error('sem dados') end},"
                 "{kind = 'preview', id = 'q', copy_hero_on_invalid = false}}}");
  SFLuaWindow* compiled = f.manager.CompileWindowDescriptor(-1, "test.lua");
  lua_pop(L, 1);
  ASSERT_NE(compiled, nullptr);
  auto* preview = dynamic_cast<framework::SFRenderCharacter*>(compiled->FindNamedControl("p"));
  auto* noHero = dynamic_cast<framework::SFRenderCharacter*>(compiled->FindNamedControl("q"));
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(noHero, nullptr);
  EXPECT_FALSE(preview->IsInteractive());
  EXPECT_EQ(preview->GetWidth(), 80);
  // One viewer for each of the two previews; the fixture's own window has none because no slots
  // were laid on it.
  ASSERT_EQ(viewers.size(), 2u);
  // Three refreshes in a row, with the error raised each time. It must neither escape to the
  // caller nor be reported just once.
  for (int refresh = 0; refresh < 3; ++refresh) preview->SyncPreview();
  noHero->SyncPreview();
  EXPECT_TRUE(preview->IsShowingHero());
  // Without a record and with copy_hero_on_invalid off, the refresh does not fall back to the
  // hero.
  EXPECT_FALSE(noHero->IsShowingHero());
  const std::string log = diagnostics.Text();
  size_t lines = 0;
  // The search resumes one character after each hit, so every occurrence is counted once and the
  // loop ends when none is left.
  for (size_t at = log.find("[SFLuaWindow] Preview binding error: "); at != std::string::npos;
       at = log.find("[SFLuaWindow] Preview binding error: ", at + 1))
    ++lines;
  // Exactly three also means that compiling did not call the provider and that the preview without
  // one reported nothing.
  EXPECT_EQ(lines, 3u);
  EXPECT_NE(log.find("sem dados"), std::string::npos);
}

TEST_F(PreviewAndRenderSlotsTest, AScriptLaysSlotsOverItsWindow) {
  // A failed assert raises a Lua error, which makes the returned text non-empty. The two calls
  // check the results a script sees: true for a table of slots and false for a number.
  ASSERT_EQ(RunScript(f.manager, "assert(windows.find('slots'):load_render_slots({retrato = {x = 1}}) == true)\n"
                                 "assert(windows.find('slots'):load_render_slots(3) == false)"),
            "");
  // The script found its window by name; the slot turning up on the fixture's pointer shows that
  // both are the same window.
  EXPECT_NE(Preview("retrato"), nullptr);
}

// True when the control and every control above it show.
bool ShowsWithItsParents(const framework::SFControl& control) {
  // A control's own flag is not enough: one on a hidden page may still be marked visible, so each
  // parent is asked until the chain ends.
  for (const framework::SFControl* c = &control; c != nullptr; c = c->GetParent())
    if (!c->IsVisible()) return false;
  return true;
}

struct Box {
  int x, y, w, h;
};

// Gives the box in absolute coordinates, so that controls laid under different parents can be
// compared with each other.
Box AbsoluteBox(const framework::SFControl& control) {
  Box box{0, 0, control.GetWidth(), control.GetHeight()};
  control.GetAbsolutePosition(box.x, box.y);
  return box;
}

// The comparisons are strict, so boxes that only touch do not overlap: with a at x 0 and width 10
// and b at x 10, b.x < a.x + a.w is 10 < 10 and fails.
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// On every page of the sample's guide, each hero model that shows draws
// inside its own page's box and over none of the tables that show.
TEST_F(PreviewAndRenderSlotsTest, TheSampleGuidesModelsShowOnlyOnTheirOwnPage) {
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Lua/Windows/guia.lua", qx::test::SampleGuideScriptText());
  // Paths may already have been resolved against another folder, so the cache is dropped after the
  // script is written and before it is loaded.
  client::data::ClearPathCache();
  ASSERT_TRUE(f.manager.LoadWindowScriptByName("guia.lua"));
  auto* guide = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("guia"));
  ASSERT_NE(guide, nullptr);
  guide->ShowNow();
  const char* pages[] = {"guia", "jogador", "eventos", "passe", "quests", "resets"};
  for (const char* shown : pages) {
    SCOPED_TRACE(shown);
    std::string script;
    // Writes all six page flags on every pass, one true and five false, so the page of the
    // previous pass is switched off again.
    for (const char* page : pages)
      script += std::string("binding.set('guia.ver_") + page + "', " + (std::string(page) == shown ? "true" : "false") + ")\n";
    ASSERT_EQ(RunScript(f.manager, script), "");
    // The script only changed the store. The controls take up their new state here, and the
    // visibility checks below would otherwise see the previous page.
    for (const auto& [name, control] : guide->Controls())
      if (auto* bindable = dynamic_cast<framework::SFBindableControl*>(control.get())) bindable->ApplyBindings();
    for (const auto& [modelName, model] : guide->Controls()) {
      if (dynamic_cast<framework::SFRenderCharacter*>(model.get()) == nullptr || !ShowsWithItsParents(*model))
        continue;
      // Reached only for models that show, and only the first page may have any.
      EXPECT_EQ(std::string(shown), "guia") << modelName << " shows on another page";
      const Box drawn = AbsoluteBox(*model);
      // The model's direct parent is taken as its page's box, so it must exist before its size can
      // be compared.
      ASSERT_NE(model->GetParent(), nullptr);
      const Box page = AbsoluteBox(*model->GetParent());
      EXPECT_TRUE(drawn.x >= page.x && drawn.y >= page.y && drawn.x + drawn.w <= page.x + page.w &&
                  drawn.y + drawn.h <= page.y + page.h)
          << modelName << " draws outside the box it is laid in";
      // Tables are looked for in the whole window and not just on the model's page, since drawing
      // order ignores which parent laid them.
      for (const auto& [tableName, table] : guide->Controls())
        if (dynamic_cast<framework::SFTable*>(table.get()) != nullptr && ShowsWithItsParents(*table)) {
          EXPECT_FALSE(Overlap(drawn, AbsoluteBox(*table))) << modelName << " draws over " << tableName;
        }
    }
  }
}

// The sample's guide: the hero's preview beside its buttons, and its
// portrait beside them, laid once however often the window opens or loads.
TEST_F(PreviewAndRenderSlotsTest, TheSampleGuideShowsTheHeroAndItsPortraitOnceAfterEachLoad) {
  qx::test::TempGameFolder folder;
  folder.WriteText("Data/Lua/Windows/guia.lua", qx::test::SampleGuideScriptText());
  client::data::ClearPathCache();
  // The second pass goes through ReloadScripts with the same folder still in place, and must end
  // in the same state as the first load.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load == 0 ? "first load" : "after a reload");
    if (load == 0)
      ASSERT_TRUE(f.manager.LoadWindowScriptByName("guia.lua"));
    else
      f.manager.ReloadScripts();
    // Looked up again on each pass, because a pointer from before the reload need not be valid
    // after it.
    auto* guide = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("guia"));
    ASSERT_NE(guide, nullptr);
    guide->ShowNow();
    auto* hero = dynamic_cast<framework::SFRenderCharacter*>(guide->FindNamedControl("heroi"));
    auto* portrait = dynamic_cast<framework::SFRenderCharacter*>(guide->FindNamedControl("retrato"));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(hero->IsInteractive());
    EXPECT_FALSE(portrait->IsInteractive());
    hero->SyncPreview();
    EXPECT_TRUE(hero->IsShowingHero());
    // Opens the window a second time within the same load, the moment at which an open handler
    // could lay the portrait again.
    guide->Close();
    guide->ShowNow();
    size_t portraits = 0;
    // Walks the whole list because a lookup by name returns a single control and would hide a
    // duplicate.
    for (const auto& [name, control] : guide->Controls())
      if (name == "retrato") ++portraits;
    EXPECT_EQ(portraits, 1u) << "a second opening lays no second portrait";
  }
}

}  // namespace
}  // namespace qx::script::test
