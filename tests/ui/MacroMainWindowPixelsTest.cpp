// The helper settings window on a real GL context: the status square, the
// HP slider's fill and knob at the record's threshold and the tabs' sections
// drawn where they belong, read back (QX_UI_SNAPSHOT writes the frames); the
// hunting tab's buttons laid clear of its labels and fields in the game's own
// face and size; and the collecting tab's add button named as its hint says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "text/GlobalText.h"

#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tools/writers/SampleTexts.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/hud/MacroMainWindow.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {
namespace {

constexpr int kMacroWidth = 640, kMacroHeight = 480;
// The collecting tab's button that adds the typed item name to the list.
constexpr int kAddItemButton = 11;

// The settings of a hero of a chosen base class: the window lays out that class's page.
class PagedHelperSettingsAccess : public IHelperSettingsAccess {
 public:
  int HeroBaseClass() override { return page; }
  int page = 0;
};

class MacroMainWindowPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  MacroMainWindowPixelsTest() : ClassicWindowPixelFixture(kMacroWidth, kMacroHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const auto& [id, value] : {std::pair<int, const char*>{3500, "Caçada"}, {3501, "Coleta"}, {3502, "Ajustes"},
                                    {3503, "Salvar"}, {3504, "Padrão"}, {3507, "Usar poção"}, {3508, "Contra-atacar"},
                                    {3509, "Voltar ao início"}, {3510, "Intervalo"}, {3511, "Condição"},
                                    {3513, "Buff automático"}, {3515, "Apoiar a party"}, {3526, "Alcance"},
                                    {3529, "Básica"}, {3530, "Habilidade 2"}, {3531, "Habilidade 3"}})
      text::SetGlobalText(id, value);
    SetHelperSettingsAccess(&access_);
    HelperMainSettings s;
    s.potionThreshold = 60;
    s.huntingRange = 4;
    s.flags[kFlagAutoPotion] = true;
    access_.WriteMain(s);
    window_ = std::make_unique<CNewUIMacroMain>();
    ASSERT_TRUE(window_->Create(&windows_, kMacroWidth - kMacroMainWidth, 0));
    window_->Show(true);
    window_->OnOpen();
    Solid(31330, kBack);
    Solid(31611, kCheck);
    Solid(31316, kSkillBox);
    // The plates, tabs, buttons and frames other windows load in the game.
    for (int32_t plate : {31474, 31476, 31787, 31334}) Solid(plate, kPlate);
    Solid(31475, kCurrentTab);
    for (int32_t button : {31414, 31785, 31378}) Solid(button, kButton);
  }
  void ReleaseWindows() override { window_.reset(); }
  void TearDown() override {
    if (!IsSkipped()) {
      SetHelperSettingsAccess(nullptr);
      text::ClearGlobalTexts();
    }
    ClassicWindowPixelFixture::TearDown();
  }
  static void ExpectNear(const Rgb& got, const Rgb& want, int tolerance, const char* what) {
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c << " got " << got[c];
  }
  static constexpr Rgb kBack = {40, 32, 24};
  static constexpr Rgb kCheck = {60, 160, 220};
  static constexpr Rgb kSkillBox = {120, 40, 120};
  static constexpr Rgb kPlate = {90, 70, 40};
  static constexpr Rgb kCurrentTab = {130, 100, 50};
  static constexpr Rgb kButton = {150, 120, 60};
  PagedHelperSettingsAccess access_;
  std::unique_ptr<CNewUIMacroMain> window_;
};

TEST_F(MacroMainWindowPixelsTest, TheStatusTheSliderAndTheSkillBoxesStandWhereTheyBelong) {
  const int x = window_->X();
  ASSERT_EQ(x, 260);
  const std::vector<uint8_t> hunting = DriveFrame(5, 470, false);
  Snapshot(hunting, "helper-settings-hunting");
  ExpectNear(At(hunting, x + 27, 63), {210, 60, 50}, 10, "the stopped helper's square");
  // A threshold of 60: the fill runs (60 - 10) * 164 / 90 = 91 units from x + 20.
  ExpectNear(At(hunting, x + 60, 296), {220, 150, 40}, 10, "the slider's fill");
  ExpectNear(At(hunting, x + 150, 296), {25, 22, 18}, 10, "the track beyond the fill");
  ExpectNear(At(hunting, x + 17 + 91 + 3, 300), {240, 220, 150}, 10, "the knob");
  ExpectNear(At(hunting, x + 210, 160), kSkillBox, 10, "attack skill box 0");
  ExpectNear(At(hunting, x + 27, 267), kCheck, 10, "the potion check box");

  // The collecting tab: no slider, the item list's box instead of the skill boxes.
  DriveFrame(static_cast<float>(x + 12 + 83 + 40), 95, true);
  DriveFrame(static_cast<float>(x + 12 + 83 + 40), 95, false);
  const std::vector<uint8_t> collecting = DriveFrame(5, 470, false);
  Snapshot(collecting, "helper-settings-collecting");
  ASSERT_EQ(window_->Tab(), kMacroTabCollecting);
  EXPECT_GT(At(hunting, x + 60, 296)[0], At(collecting, x + 60, 296)[0] + 60) << "no slider on the second tab";
  EXPECT_NE(At(collecting, x + 210, 160), kSkillBox) << "no skill boxes";
  ExpectNear(At(collecting, x + 12 + 83 + 10, 100), kCurrentTab, 10, "the second tab is the current one");
}

// Where a button of the hunting tab stands, no label, field or check box may
// show: the sample folder's captions in the game's normal face at its size
// (14 px at the sample's screen, where a unit is a pixel).
TEST_F(MacroMainWindowPixelsTest, NoButtonOfTheHuntingTabCoversALabelAFieldOrACheckBox) {
  for (const auto& [id, value] :
       {std::pair<int, const char*>{3502, "Ajustes"}, {3507, "Usar poção"}, {3508, "Contra-atacar de longe"},
        {3509, "Voltar ao ponto inicial"}, {3510, "Tempo"}, {3511, "Grupo"}, {3512, "Combo"},
        {3513, "Buff automático"}, {3514, "Comandar o pet"}, {3515, "Apoiar a party"}, {3516, "Cura automática"},
        {3517, "Drenar vida"}, {3526, "Alcance"}, {3529, "Habilidade 1"}, {3530, "Habilidade 2"},
        {3531, "Habilidade 3"}})
    text::SetGlobalText(id, value);
  const client::UiFont* face = MakeFont("Arial Unicode MS", 14);
  ASSERT_NE(face, nullptr);
  client::UiFontNormal = const_cast<client::UiFont*>(face);
  struct Box {
    std::string what;
    int x, y, w, h;
  };
  const auto cross = [](const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  IKitTextRenderer& kit = KitText();
  kit.SetFont(kKitFontNormal);
  const auto textBox = [&](const std::string& what, int x, int y, const std::string& caption) {
    const KitTextExtent extent = kit.GetTextExtentPoint(caption.c_str());
    return Box{what + " \"" + caption + "\"", x, y, extent.cx, extent.cy};
  };
  // The classes' pages of the hunting tab: each lays out its own set.
  for (int page : {0, 1, 2, 3, 4, 5, 6}) {
    access_.page = page;
    window_.reset();
    window_ = std::make_unique<CNewUIMacroMain>();
    ASSERT_TRUE(window_->Create(&windows_, kMacroWidth - kMacroMainWidth, 0));
    window_->OnOpen();
    ASSERT_EQ(window_->ClassPage(), page);
    std::vector<Box> shown;
    for (int id = 0; id <= 10; ++id)
      if (const stMacroUIText* label = window_->TextOnPage(id))
        shown.push_back(textBox("label " + std::to_string(id), label->x, label->y, label->text));
    for (int id = 0; id <= 8; ++id)
      if (const stMacroUIImage* image = window_->ImageOnPage(id))
        shown.push_back({"picture " + std::to_string(id), image->x, image->y, image->width, image->height});
    for (int id = 0; id <= 12; ++id) {
      const CCheckBox* box = window_->CheckBoxOnPage(id);
      if (box == nullptr) continue;
      const auto [bx, by] = box->GetPos();
      shown.push_back({"check box " + std::to_string(id), bx, by, box->GetWidth(), box->GetHeight()});
      shown.push_back(textBox("caption of check box " + std::to_string(id), bx + box->GetWidth(), by + 4, box->GetText()));
    }
    for (int id = 0; id <= 8; ++id) {
      const CNewUIButton* button = window_->ButtonOnPage(id);
      if (button == nullptr) continue;
      const Box place{"button " + std::to_string(id), static_cast<int>(button->GetX()), static_cast<int>(button->GetY()),
                      static_cast<int>(button->GetWidth()), static_cast<int>(button->GetHeight())};
      for (const Box& other : shown)
        EXPECT_FALSE(cross(place, other)) << "page " << page << ": " << place.what << " at " << place.x - window_->X()
                                          << "," << place.y << " " << place.w << "x" << place.h << " covers "
                                          << other.what << " at " << other.x - window_->X() << "," << other.y << " "
                                          << other.w << "x" << other.h;
    }
  }
}

// The button beside the item name field under "Lista de itens" adds the typed
// name, as the hint under the list says ("clique em Adicionar"). Its caption
// is the sample's text the add-points box also leads with, and it must stand
// whole inside the button in the sample's face at the size the game takes
// for each window: a cell of 14 px at one pixel a unit at 800 x 600, 18 px at
// 1.28 pixels a unit at 1024 x 768.
TEST_F(MacroMainWindowPixelsTest, TheItemListsAddButtonReadsAdicionarWholeInsideItAtBothWindowSizes) {
  for (const std::vector<test::TextTableRecord>& records :
       {test::SampleCharacterSheetTexts(), test::SampleHelperTexts()})
    for (const test::TextTableRecord& r : records) text::SetGlobalText(static_cast<int>(r.number), r.text);
  window_ = std::make_unique<CNewUIMacroMain>();
  ASSERT_TRUE(window_->Create(&windows_, kMacroWidth - kMacroMainWidth, 0));
  window_->OnOpen();
  const CNewUIButton* add = window_->ButtonOnPage(kAddItemButton);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->GetName(), "Adicionar") << "the word the collecting tab's hint names";

  struct Size {
    const char* window;
    int cell;     // the normal face's cell height, in pixels
    float scale;  // pixels a unit
  };
  const Size sizes[] = {{"800 x 600", 14, 1.0f}, {"1024 x 768", 18, 1.28f}};
  struct ScaleBack {
    float x = client::UiScaleX, y = client::UiScaleY;
    ~ScaleBack() {
      client::UiScaleX = x;
      client::UiScaleY = y;
    }
  } scaleBack;
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.window);
    const client::UiFont* face = MakeFont("Arial Unicode MS", size.cell);
    ASSERT_NE(face, nullptr);
    client::UiFontNormal = const_cast<client::UiFont*>(face);
    client::UiScaleX = client::UiScaleY = size.scale;
    KitText().SetFont(kKitFontNormal);
    const KitTextExtent extent = KitText().GetTextExtentPoint(add->GetName().c_str());
    EXPECT_LE(extent.cx, static_cast<int>(add->GetWidth() * size.scale))
        << "\"" << add->GetName() << "\" in a button " << add->GetWidth() << " units wide";
    EXPECT_LE(extent.cy, static_cast<int>(add->GetHeight() * size.scale));
  }
}

// Each check box's caption ends inside the section box its check box stands
// in, two units clear of the box's right border: the sample folder's
// captions in the sample's face at the size the game takes for each window
// (a cell of 14 px at one pixel a unit at 800 x 600, 18 px at 1.28 pixels a
// unit at 1024 x 768), on every class's page of the three tabs.
TEST_F(MacroMainWindowPixelsTest, EveryCheckBoxCaptionEndsInsideItsSectionAtBothWindowSizes) {
  for (const std::vector<test::TextTableRecord>& records :
       {test::SampleCharacterSheetTexts(), test::SampleHelperTexts()})
    for (const test::TextTableRecord& r : records) text::SetGlobalText(static_cast<int>(r.number), r.text);
  struct Section {
    int tab, x, y, w, h;  // the section box, from the window's origin
  };
  constexpr Section kSections[] = {
      {0, 12, 132, 180, 94}, {0, 12, 252, 180, 130}, {0, 196, 132, 172, 150}, {0, 196, 308, 172, 74},
      {1, 12, 132, 180, 94}, {1, 12, 252, 180, 130}, {1, 196, 132, 172, 250},
      {2, 12, 132, 180, 94}, {2, 12, 252, 180, 130}, {2, 196, 132, 172, 250},
  };
  // The check boxes of each tab, by id.
  const auto tabOf = [](int id) { return id <= 12 ? 0 : id <= 20 ? 1 : 2; };
  struct Size {
    const char* window;
    int cell;
    float scale;
  };
  const Size sizes[] = {{"800 x 600", 14, 1.0f}, {"1024 x 768", 18, 1.28f}};
  struct ScaleBack {
    float x = client::UiScaleX, y = client::UiScaleY;
    ~ScaleBack() {
      client::UiScaleX = x;
      client::UiScaleY = y;
    }
  } scaleBack;
  int captions = 0;
  for (int page : {0, 1, 2, 3, 4, 5, 6}) {
    access_.page = page;
    window_ = std::make_unique<CNewUIMacroMain>();
    ASSERT_TRUE(window_->Create(&windows_, kMacroWidth - kMacroMainWidth, 0));
    window_->OnOpen();
    for (int id = 0; id <= 25; ++id) {
      const CCheckBox* box = window_->CheckBoxOnPage(id);
      if (box == nullptr || box->GetText().empty()) continue;
      const auto [bx, by] = box->GetPos();
      const int left = bx - window_->X(), top = by - window_->Y();
      const Section* in = nullptr;
      for (const Section& s : kSections)
        if (s.tab == tabOf(id) && left >= s.x && left < s.x + s.w && top >= s.y && top < s.y + s.h) in = &s;
      ASSERT_NE(in, nullptr) << "check box " << id << " at " << left << "," << top << " stands in no section";
      for (const Size& size : sizes) {
        SCOPED_TRACE(size.window);
        const client::UiFont* face = MakeFont("Arial Unicode MS", size.cell);
        ASSERT_NE(face, nullptr);
        client::UiFontNormal = const_cast<client::UiFont*>(face);
        client::UiScaleX = client::UiScaleY = size.scale;
        KitText().SetFont(kKitFontNormal);
        const float width = static_cast<float>(KitText().GetTextExtentPoint(box->GetText().c_str()).cx) / size.scale;
        const float right = static_cast<float>(left + box->GetWidth()) + width;
        EXPECT_LE(right, static_cast<float>(in->x + in->w - 2))
            << "page " << page << ": the caption \"" << box->GetText() << "\" of check box " << id << " ends at "
            << right << ", its section's border at " << in->x + in->w;
        ++captions;
      }
    }
  }
  EXPECT_GT(captions, 0) << "the check boxes were laid out";
}

}  // namespace
}  // namespace qx::ui::hud
