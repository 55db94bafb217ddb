/*
 * Exercises the manager that groups 3D objects into cameras by depth, together with the free
 * functions that place an item model in its rectangle. Nothing is really drawn: the fixture
 * installs global hooks that write to one shared log, and objects and effects add their own
 * entries, so a test checks order by comparing the whole log. Camera windows are checked from two
 * sides, through the manager's list and through the window manager it registers them with. The
 * placement tests swap in hooks that capture the final rectangle instead.
 */
#include "ui/kit/UI3DRenderMng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/NewUIManager.h"

namespace qx::ui {
namespace ui3d_test {

// Shared by the hooks, the objects and the effects, so one list shows how their calls interleave.
// The fixture's constructor empties it for each test.
std::vector<std::string> g_log;

class Item : public INewUI3DRenderObj {
 public:
  explicit Item(std::string name) : name_(std::move(name)) {}
  void Render3D() override { g_log.push_back("draw " + name_); }
  bool IsVisible3D() override { return visible; }
  bool visible = true;

 private:
  std::string name_;
};

// Logs only its first number, which is enough to tell queued effects apart; the object matters to
// the manager, which deletes effects by it.
void Effect(INewUI3DRenderObj*, int a, int) { g_log.push_back("effect " + std::to_string(a)); }

class UI3DRenderMngTest : public ::testing::Test {
 protected:
  UI3DRenderMngTest() {
    g_log.clear();
    Item3DHooks& hooks = GetItem3DHooks();
    hooks.beginPass = [](int w, int h) { g_log.push_back("begin " + std::to_string(w) + "x" + std::to_string(h)); };
    hooks.endPass = [] { g_log.push_back("end"); };
    manager.Create(&windows);
  }
  // The hooks are global and outlive the fixture, so they are reset here to keep one test's
  // lambdas out of the next.
  ~UI3DRenderMngTest() override { ResetItem3DHooks(); }

  // Every camera window id in order.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& c : manager.Cameras()) ids.push_back(c->GetWindowId());
    return ids;
  }
  bool AnyCameraHolds(const INewUI3DRenderObj* object) const {
    for (const auto& c : manager.Cameras())
      for (const INewUI3DRenderObj* o : c->Objects())
        if (o == object) return true;
    return false;
  }

  // Declared before the manager, which is given its address in the constructor: members are
  // destroyed in reverse order, so the window list outlives the manager.
  CNewUIObjManager windows;
  CNewUI3DRenderMng manager;
};

TEST_F(UI3DRenderMngTest, EqualDepthsShareACameraAndOthersTakeTheNextId) {
  Item a("a"), b("b"), c("c");
  manager.Add3DRenderObj(&a, 3.0f);
  manager.Add3DRenderObj(&b, 3.0f);
  // The same object at the same depth again adds nothing: the first camera still holds two
  // objects, not three.
  manager.Add3DRenderObj(&b, 3.0f);
  manager.Add3DRenderObj(&c, 3.5f);
  EXPECT_EQ(Ids(), (std::vector<int>{96, 97}));
  EXPECT_EQ(manager.Cameras()[0]->Objects().size(), 2u);
  EXPECT_EQ(windows.FindUIObj(97), manager.Cameras()[1].get());
}

TEST_F(UI3DRenderMngTest, IdsAreReusedAfterDeletionAndTheTwentyFifthDepthIsRefused) {
  std::vector<Item> items;
  // The manager is handed addresses of the elements, so the vector must not reallocate while it
  // grows.
  items.reserve(26);
  for (int i = 0; i < 26; ++i) items.emplace_back("i" + std::to_string(i));
  for (int i = 0; i < 24; ++i) manager.Add3DRenderObj(&items[static_cast<size_t>(i)], 1.0f + i);
  EXPECT_EQ(manager.Cameras().size(), 24u);
  // All 24 ids, 96 to 119, are taken, so a new depth gets no camera and its object is stored
  // nowhere.
  manager.Add3DRenderObj(&items[24], 100.0f);
  EXPECT_EQ(manager.Cameras().size(), 24u);
  EXPECT_FALSE(AnyCameraHolds(&items[24]));

  manager.Delete3DRenderObj(&items[5]);  // camera 101 goes
  EXPECT_EQ(windows.FindUIObj(101), nullptr);
  EXPECT_EQ(windows.Count(), 23u);
  // The freed id is taken again, but the new camera goes to the end of the list, so list order
  // need not follow id order.
  manager.Add3DRenderObj(&items[25], 200.0f);
  EXPECT_EQ(manager.Cameras().back()->GetWindowId(), 101);
}

// An object registered at two depths used to stay in the second camera
// after its removal, which then drew a deleted object.
TEST_F(UI3DRenderMngTest, RemovedObjectLeavesEveryCamera) {
  Item shared("shared"), other("other");
  manager.Add3DRenderObj(&shared, 2.0f);
  manager.Add3DRenderObj(&other, 4.0f);
  manager.Add3DRenderObj(&shared, 4.0f);
  // Depths 2, 4 and 6 now have cameras 96, 97 and 98. Removing the shared object empties the first
  // and last, which go with it; 97 stays for the other object.
  manager.Add3DRenderObj(&shared, 6.0f);
  manager.Delete3DRenderObj(&shared);
  EXPECT_FALSE(AnyCameraHolds(&shared));
  EXPECT_EQ(Ids(), (std::vector<int>{97}));
  EXPECT_EQ(windows.Count(), 1u);
  manager.Delete3DRenderObj(&other);
  EXPECT_TRUE(manager.Cameras().empty());
  EXPECT_EQ(windows.Count(), 0u);
}

TEST_F(UI3DRenderMngTest, CameraDrawsVisibleObjectsThenItsEffectsOnce) {
  Item a("a"), hidden("hidden");
  hidden.visible = false;
  manager.Add3DRenderObj(&a, 3.0f);
  manager.Add3DRenderObj(&hidden, 3.0f);
  manager.SetScreenSize(800, 600);
  manager.RenderUI2DEffect(3.0f, Effect, &a, 1, 0);
  manager.RenderUI2DEffect(3.0f, Effect, &a, 2, 0);
  manager.RenderUI2DEffect(9.0f, Effect, &a, 3, 0);  // no camera there
  manager.Cameras()[0]->Render();
  EXPECT_EQ(g_log, (std::vector<std::string>{"begin 800x600", "draw a", "end", "effect 1", "effect 2"}));
  g_log.clear();
  // Queued effects last for one render, while objects stay registered, so the second pass logs the
  // model alone.
  manager.Cameras()[0]->Render();
  EXPECT_EQ(g_log, (std::vector<std::string>{"begin 800x600", "draw a", "end"}));
}

TEST_F(UI3DRenderMngTest, EffectsOnlyDepthSkipsTheModelsAndDeletedEffectsDoNotRun) {
  Item a("a"), b("b");
  manager.Add3DRenderObj(&a, kEffectsOnlyDepth);
  manager.RenderUI2DEffect(kEffectsOnlyDepth, Effect, &a, 1, 0);
  manager.RenderUI2DEffect(kEffectsOnlyDepth, Effect, &b, 2, 0);
  manager.DeleteUI2DEffect(&a);
  // With no model pass, neither the begin nor the end hook runs, and only the effect queued for
  // the other object is left.
  manager.Cameras()[0]->Render();
  EXPECT_EQ(g_log, (std::vector<std::string>{"effect 2"}));
}

TEST_F(UI3DRenderMngTest, CentredItemUsesItsCellSizeAndSkipsUnknownTypes) {
  std::vector<float> drawn;
  GetItem3DHooks().itemPixelSize = [](int type, int& w, int& h) {
    if (type != 7) return false;
    w = 40;
    h = 60;
    return true;
  };
  GetItem3DHooks().renderItemClipped = [&](float x, float y, float w, float h, int, int, int, int, bool) {
    drawn = {x, y, w, h};
  };
  RenderItem3D(100, 100, 80, 80, 7, 0, 0, 0, false);
  // Centred in the 80 x 80 cell: x = 100 + (80 - 40) / 2 = 120 and y = 100 + (80 - 60) / 2 = 110.
  EXPECT_EQ(drawn, (std::vector<float>{120, 110, 40, 60}));
  drawn.clear();
  RenderItem3D(100, 100, 80, 80, 8, 0, 0, 0, false);
  EXPECT_TRUE(drawn.empty());
}

// A window that seats its models moves and sizes the rectangle of the models
// drawn over it only; its scale, or the model scale elsewhere, grows the
// rectangle about its centre, and a scale outside (0.05, 5) counts as 1.
TEST_F(UI3DRenderMngTest, SeatedModelsTakeTheirWindowsPlaceAndEveryModelItsScale) {
  std::vector<float> drawn;
  GetItem3DHooks().renderItemClipped = [&](float x, float y, float w, float h, int, int, int, int, bool) {
    drawn = {x, y, w, h};
  };
  std::vector<float> asked;
  SetItemModelSeatSource([&](float x, float y, int type, float bw, float bh, ItemModelSeat& seat) {
    asked = {x, y, static_cast<float>(type), bw, bh};
    if (x >= 500) return false;
    // The first two values are offsets from the given corner, the next two replace its size, and
    // the last is the scale.
    seat = {10, -5, 40, 60, 0.5f};
    return true;
  });
  RenderItem3DModel(100, 200, 62, 48, 7, 0, 0, 0, false);
  EXPECT_EQ(asked, (std::vector<float>{100, 200, 7, 62, 48}));
  EXPECT_EQ(drawn, (std::vector<float>{120, 210, 20, 30})) << "(110, 195, 40 x 60) halved about its centre";
  RenderItem3DModel(600, 200, 62, 48, 7, 0, 0, 0, true);
  EXPECT_EQ(drawn, (std::vector<float>{600, 200, 62, 48})) << "outside the window: as it was given";

  SetItemModelSeatSource(nullptr);
  const struct {
    float scale;
    std::vector<float> rect;
  } cases[] = {
      {2.0f, {560, 180, 80, 80}}, {0.5f, {590, 210, 20, 20}}, {5.0f, {580, 200, 40, 40}},
      {0.05f, {580, 200, 40, 40}}, {-1.0f, {580, 200, 40, 40}},
  };
  for (const auto& c : cases) {
    SetItemModelScale(c.scale);
    RenderItem3DModel(580, 200, 40, 40, 7, 0, 0, 0, false);
    EXPECT_EQ(drawn, c.rect) << c.scale;
  }
  // Were the two scales multiplied, the result would be 20 x 20 at (10, 10) rather than the full
  // rectangle.
  SetItemModelScale(0.5f);
  SetItemModelSeatSource([](float, float, int, float, float, ItemModelSeat& seat) {
    seat = {0, 0, 40, 40, 1.0f};
    return true;
  });
  RenderItem3DModel(0, 0, 40, 40, 7, 0, 0, 0, false);
  EXPECT_EQ(drawn, (std::vector<float>{0, 0, 40, 40})) << "the seat's scale replaces the model scale";
  // Both settings live outside the fixture, so the test ends by putting back no seat source and a
  // scale of 1.
  SetItemModelSeatSource(nullptr);
  SetItemModelScale(1.0f);
}

}  // namespace ui3d_test
}  // namespace qx::ui
