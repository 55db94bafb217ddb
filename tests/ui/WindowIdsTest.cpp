// The window id table against what the window manager, the placement
// registry, HideAll and the creation order hold.
#include "ui/WindowIds.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {
namespace window_ids_test {

TEST(WindowIds, EveryRecordAgreesWithTheRegistryTheManagerAndHideAll) {
  std::set<unsigned> seen;
  for (size_t i = 0; i < kWindowIdCount; ++i) {
    const WindowIdRecord& r = kWindowIds[i];
    SCOPED_TRACE(r.className);
    EXPECT_TRUE(seen.insert(r.id).second) << "id " << r.id << " listed twice";
    const bool movable = r.layerDepth < 10.0f && !IsUIWindowIdFixed(r.id);
    EXPECT_EQ(r.placement == WindowPlacementKind::kDraggable, movable) << "id " << r.id;
    EXPECT_EQ(r.persistent, IsPersistentWindowId(r.id)) << "id " << r.id;
    EXPECT_EQ(r.renderWindow, !IsHiddenFromNumberHook(static_cast<int>(r.id))) << "id " << r.id;
  }
  EXPECT_EQ(seen.size(), 96u);
  for (unsigned id : {0u, 17u, 18u, 27u, 28u, 91u, 93u, 121u, 129u}) EXPECT_EQ(FindWindowIdRecord(id), nullptr) << id;
  for (unsigned id = 96; id <= 120; ++id) {  // the camera windows
    EXPECT_TRUE(IsPersistentWindowId(id));
    EXPECT_TRUE(IsUIWindowIdFixed(id));
    EXPECT_TRUE(IsHiddenFromNumberHook(static_cast<int>(id)));
  }
}

TEST(WindowIds, TheMessageBoxManagerAnswersItsRecord) {
  const WindowIdRecord* r = FindWindowIdRecord(kMessageBoxWindowId);
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(CNewUIMessageBoxMng::GetInstance().GetLayerDepth(), r->layerDepth);
  EXPECT_FLOAT_EQ(CNewUIMessageBoxMng::GetInstance().GetKeyEventOrder(), r->keyEventOrder);
}

TEST(WindowIds, KeyOrdersAndDepthsThatRouteTheKeysAndTheFront) {
  // The hot keys see a key only when nobody else took it; options and
  // scripts get keys before the boxes, the boxes before the chat input.
  float lowest = 100.0f;
  for (size_t i = 0; i < kWindowIdCount; ++i) lowest = std::min(lowest, kWindowIds[i].keyEventOrder);
  EXPECT_FLOAT_EQ(FindWindowIdRecord(82)->keyEventOrder, lowest);
  EXPECT_GT(FindWindowIdRecord(35)->keyEventOrder, FindWindowIdRecord(95)->keyEventOrder);
  EXPECT_GT(FindWindowIdRecord(95)->keyEventOrder, FindWindowIdRecord(48)->keyEventOrder);
  EXPECT_GT(FindWindowIdRecord(48)->keyEventOrder, FindWindowIdRecord(33)->keyEventOrder);
  for (unsigned id : {48u, 35u, 34u, 65u, 84u, 85u, 86u, 87u, 88u, 89u, 94u}) {
    EXPECT_GE(FindWindowIdRecord(id)->layerDepth, 10.0f) << id;
    EXPECT_EQ(FindWindowIdRecord(id)->placement, WindowPlacementKind::kFixed) << id;
  }
  EXPECT_EQ(FindWindowIdRecord(83)->dragHandle, 50);
  EXPECT_EQ(FindWindowIdRecord(125)->dragHandle, 56);
  EXPECT_EQ(FindWindowIdRecord(127)->dragHandle, 44);
}

TEST(WindowIds, TheCreationOrderNamesEachWindowOnceUnderItsId) {
  ASSERT_EQ(kWindowCreationCount, 94u);
  std::set<int> created;
  for (size_t i = 0; i < kWindowCreationCount; ++i) {
    const WindowCreationStep& step = kWindowCreationOrder[i];
    EXPECT_EQ(step.order, static_cast<int>(i) + 1);
    if (step.id < 0) continue;
    EXPECT_TRUE(created.insert(step.id).second) << step.className;
    const WindowIdRecord* r = FindWindowIdRecord(static_cast<unsigned>(step.id));
    ASSERT_NE(r, nullptr) << step.className;
    EXPECT_STREQ(r->className, step.className);
  }
  // Every window but those of the first stage (35, 41, 46) and the box
  // manager (48) comes from this order; 50 has a getter but no creation
  // step, so it stays uncreated.
  for (size_t i = 0; i < kWindowIdCount; ++i) {
    const unsigned id = kWindowIds[i].id;
    const bool elsewhere = id == 35 || id == 41 || id == 46 || id == 48 || id == 50;
    if (!elsewhere && created.count(static_cast<int>(id)) == 0) ADD_FAILURE() << "id " << id << " is never created";
  }
}

}  // namespace window_ids_test
}  // namespace qx::ui
