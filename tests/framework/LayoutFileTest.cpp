// Layout files written by the fixture writer into a memory file system:
// ids, duplicates, rectangles in both forms, images from the catalogue and
// from paths, values of the wrong type, broken files and re-registration,
// and the window system's registration calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/LayoutRegistry.h"
#include "framework/LayoutWindowNeighbours.h"
#include "platform/DataFileSystem.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tools/writers/LayoutFileWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "ui/WindowSystemNeighbours.h"

namespace qx::framework::test {
namespace {

using qx::test::JsonNode;
using qx::test::LayoutCatalogueEntry;
using qx::test::LayoutElement;
using qx::test::LayoutFileText;
using qx::test::LayoutRectArray;
using qx::test::LayoutRectObject;

constexpr const char* kPath = ".\\Data\\Engine\\Layout\\Test.layout";

class LayoutFileTest : public FrameworkFixture {
 protected:
  LayoutFileTest() {
    client::data::SetDataFileSystem(&files);
    RUDELayoutRegistry::GetInstance().Clear();
  }
  ~LayoutFileTest() override {
    RUDELayoutRegistry::GetInstance().Clear();
    client::data::SetDataFileSystem(nullptr);
  }
  void Write(const std::string& path, const std::string& content) {
    files.files[path] = std::vector<uint8_t>(content.begin(), content.end());
  }
  const RUDELayoutDocument* Load(const std::string& content) {
    Write(kPath, content);
    if (!RUDELayoutRegistry::GetInstance().RegisterRUDELayout("Test", kPath)) return nullptr;
    return RUDELayoutRegistry::GetInstance().Find("Test");
  }
  qx::test::MemoryDataFileSystem files;
};

TEST_F(LayoutFileTest, IdsLoseOneHashAndTheLastDuplicateWins) {
  JsonNode root = LayoutElement("#window");
  JsonNode first = LayoutElement("#title");
  first.Set("layout", LayoutRectArray(1, 2, 3, 4));
  JsonNode nested = LayoutElement("title");
  nested.Set("layout", LayoutRectObject(5, 6, 7, 8));
  JsonNode group = LayoutElement("group", "panel");
  group.Set("children", JsonNode::Array().Push(nested));
  JsonNode doubled = LayoutElement("##mark");
  root.Set("children", JsonNode::Array().Push(first).Push(JsonNode::Int(3)).Push(group).Push(doubled));
  const RUDELayoutDocument* document = Load(LayoutFileText(root));
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->loaded);
  for (const char* id : {"title", "#title"}) {
    RUDELayoutRect rect;
    ASSERT_TRUE(document->GetRect(id, rect)) << id;
    EXPECT_EQ(rect.x, 5) << id;
    EXPECT_EQ(rect.height, 8) << id;
  }
  EXPECT_NE(document->FindElement("window"), nullptr);
  EXPECT_EQ(document->FindElement("group")->type, "panel");
  // Only one hash goes: "##mark" is found as the file wrote it, and "#mark"
  // asks for "mark", which the file does not hold.
  ASSERT_NE(document->FindElement("##mark"), nullptr);
  EXPECT_EQ(document->FindElement("##mark")->id, "#mark");
  EXPECT_EQ(document->FindElement("#mark"), nullptr);
  // The number among the children is skipped, not a child.
  EXPECT_EQ(document->root->children.size(), 3u);
  // An element keeps its own members, not a second copy of its subtree.
  EXPECT_TRUE(document->root->props.isMember("id"));
  EXPECT_FALSE(document->root->props.isMember("children"));
}

TEST_F(LayoutFileTest, RectanglesInlineAndInEitherForm) {
  struct RectCase {
    const char* name;
    JsonNode element;
    bool hasRect;
  };
  JsonNode inlineRect = LayoutElement("inline");
  inlineRect.Set("x", JsonNode::Int(9)).Set("y", JsonNode::Int(8)).Set("width", JsonNode::Int(7)).Set("height", JsonNode::Int(6));
  JsonNode shortArray = LayoutElement("short");
  shortArray.Set("layout", JsonNode::Array().Push(JsonNode::Int(1)).Push(JsonNode::Int(2)));
  JsonNode partObject = LayoutElement("part");
  partObject.Set("layout", JsonNode::Object().Set("x", JsonNode::Int(1)).Set("y", JsonNode::Int(1)));
  JsonNode stringX = LayoutElement("text");
  stringX.Set("layout", JsonNode::Object()
                            .Set("x", JsonNode::String("10"))
                            .Set("y", JsonNode::Int(1))
                            .Set("width", JsonNode::Int(1))
                            .Set("height", JsonNode::Int(1)));
  JsonNode huge = LayoutElement("huge");
  huge.Set("layout", JsonNode::Array()
                         .Push(JsonNode::Number(1e300))
                         .Push(JsonNode::Int(0))
                         .Push(JsonNode::Int(1))
                         .Push(JsonNode::Int(1)));
  JsonNode fraction = LayoutElement("fraction");
  fraction.Set("layout", JsonNode::Array()
                             .Push(JsonNode::Number(4.9))
                             .Push(JsonNode::Number(-2.5))
                             .Push(JsonNode::Int(1))
                             .Push(JsonNode::Int(1)));
  JsonNode root = LayoutElement("root");
  root.Set("children",
           JsonNode::Array().Push(inlineRect).Push(shortArray).Push(partObject).Push(stringX).Push(huge).Push(fraction));
  const RUDELayoutDocument* document = Load(LayoutFileText(root));
  ASSERT_NE(document, nullptr);
  RUDELayoutRect rect;
  EXPECT_TRUE(document->GetRect("inline", rect));
  EXPECT_EQ(rect.x, 9);
  EXPECT_EQ(rect.height, 6);
  EXPECT_FALSE(document->GetRect("short", rect));
  EXPECT_FALSE(document->GetRect("part", rect));
  // A value of the wrong type counts as missing: no rectangle, no failure.
  EXPECT_FALSE(document->GetRect("text", rect));
  EXPECT_FALSE(document->GetRect("huge", rect));
  ASSERT_TRUE(document->GetRect("fraction", rect));
  EXPECT_EQ(rect.x, 4);
  EXPECT_EQ(rect.y, -2);
  EXPECT_FALSE(document->GetRect("root", rect));
}

TEST_F(LayoutFileTest, PropertiesReadAsIntegersOrTheDefault) {
  JsonNode button = LayoutElement("partywindow.button.member_exit");
  button.Set("rowStep", JsonNode::Int(24))
      .Set("asText", JsonNode::String("3"))
      .Set("asBool", JsonNode::Bool(true))
      .Set("asFraction", JsonNode::Number(7.75));
  JsonNode root = LayoutElement("root");
  root.Set("children", JsonNode::Array().Push(button));
  const RUDELayoutDocument* document = Load(LayoutFileText(root));
  ASSERT_NE(document, nullptr);
  const std::string id = "partywindow.button.member_exit";
  EXPECT_EQ(document->GetInt(id, "rowStep", 18), 24);
  EXPECT_EQ(document->GetInt(id, "asText", 18), 18);
  EXPECT_EQ(document->GetInt(id, "asBool", 18), 18);
  EXPECT_EQ(document->GetInt(id, "asFraction", 18), 7);
  EXPECT_EQ(document->GetInt(id, "missing", 18), 18);
  EXPECT_EQ(document->GetInt("nobody", "rowStep", 18), 18);
}

TEST_F(LayoutFileTest, ImagesComeFromTheCatalogueOrAPathAndTakeTheLayout) {
  JsonNode catalogue = JsonNode::Object();
  JsonNode frame = LayoutCatalogueEntry("Interface\\missing_frame.tga");
  frame.Set("src", JsonNode::Array().Push(JsonNode::Int(1)).Push(JsonNode::Int(2)).Push(JsonNode::Int(3)).Push(JsonNode::Int(4)));
  frame.Set("size", LayoutRectArray(0, 0, 40, 20));
  catalogue.Set("frame", frame);
  catalogue.Set("noTexture", JsonNode::Object().Set("src", LayoutRectArray(0, 0, 1, 1)));
  catalogue.Set("badSize", LayoutCatalogueEntry("Interface\\b.tga").Set("size", JsonNode::Array().Push(JsonNode::Int(40)).Push(JsonNode::Int(20))));

  JsonNode fromCatalogue = LayoutElement("frame");
  fromCatalogue.Set("element", JsonNode::String("frame"));
  JsonNode placed = LayoutElement("placed");
  placed.Set("layout", LayoutRectArray(12, 14, 60, 30)).Set("texture", JsonNode::String("Interface\\missing_button.tga"));
  JsonNode unknown = LayoutElement("unknown");
  unknown.Set("element", JsonNode::String("nowhere"));
  JsonNode wrongTypes = LayoutElement("wrong");
  wrongTypes.Set("element", JsonNode::String("frame"))
      .Set("scalable", JsonNode::String("yes"))
      .Set("src", JsonNode::Array().Push(JsonNode::String("1")).Push(JsonNode::Int(2)).Push(JsonNode::Int(3)).Push(JsonNode::Int(4)))
      .Set("texture", JsonNode::Int(5));
  JsonNode root = LayoutElement("root");
  root.Set("children", JsonNode::Array().Push(fromCatalogue).Push(placed).Push(unknown).Push(wrongTypes));
  const RUDELayoutDocument* document = Load(LayoutFileText(root, catalogue));
  ASSERT_NE(document, nullptr);

  EXPECT_EQ(document->catalogue.count("noTexture"), 0u);
  ASSERT_EQ(document->catalogue.count("badSize"), 1u);
  EXPECT_EQ(document->catalogue.at("badSize").GetWidth(), 0);

  SFImagenIcon image;
  ASSERT_TRUE(document->GetVisual("frame", image));
  EXPECT_FALSE(image.IsScalable());  // catalogue images draw in window pixels by default
  EXPECT_EQ(image.GetWidth(), 40);
  EXPECT_EQ(image.GetHeight(), 20);
  float u = 0, v = 0, w = 0, h = 0;
  image.GetSource(u, v, w, h);
  EXPECT_FLOAT_EQ(v, 2.0f);
  EXPECT_FLOAT_EQ(h, 4.0f);

  // A path that does not load keeps the no-image index and still counts.
  ASSERT_TRUE(document->GetVisual("placed", image));
  EXPECT_EQ(image.GetTexture(), assets::BITMAP_UNKNOWN);
  EXPECT_TRUE(image.IsScalable());
  EXPECT_FLOAT_EQ(image.GetOffsetX(), 12.0f);
  EXPECT_FLOAT_EQ(image.GetOffsetY(), 14.0f);
  EXPECT_EQ(image.GetWidth(), 60);

  EXPECT_FALSE(document->GetVisual("unknown", image));
  // Wrong types leave the catalogue copy as it was.
  ASSERT_TRUE(document->GetVisual("wrong", image));
  EXPECT_FALSE(image.IsScalable());
  image.GetSource(u, v, w, h);
  EXPECT_FLOAT_EQ(u, 1.0f);
}

TEST_F(LayoutFileTest, ACatalogueThatIsAnArrayIsIgnoredAndTheTopLevelCanBeTheRoot) {
  JsonNode top = LayoutElement("top");
  top.Set("elements", JsonNode::Array().Push(LayoutCatalogueEntry("x.tga")));
  top.Set("layout", LayoutRectArray(0, 0, 640, 480));
  const RUDELayoutDocument* document = Load(top.Text());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->catalogue.empty());
  RUDELayoutRect rect;
  EXPECT_TRUE(document->GetRect("top", rect));
  EXPECT_EQ(rect.width, 640);
  EXPECT_EQ(document->name, "Test");
  EXPECT_EQ(document->path, kPath);
}

TEST_F(LayoutFileTest, BrokenFilesFailAndKeepTheDocumentRegisteredBefore) {
  ASSERT_NE(Load(LayoutFileText(LayoutElement("first"))), nullptr);
  struct BrokenCase {
    const char* name;
    std::string text;
  };
  const BrokenCase cases[] = {
      {"SyntaxError", "{\"root\": {\"id\": \"x\""},
      {"RootIsNoObject", "{\"root\": 5}"},
      {"TopLevelIsAnArray", "[1, 2]"},
      {"NotJsonAtAll", "\x89PNG\r\n"},
      {"NestedPastTheReadersLimit", std::string(5000, '[') + std::string(5000, ']')},
  };
  for (const BrokenCase& c : cases) {
    Write(kPath, c.text);
    EXPECT_FALSE(RUDELayoutRegistry::GetInstance().RegisterRUDELayout("Test", kPath)) << c.name;
    const RUDELayoutDocument* kept = RUDELayoutRegistry::GetInstance().Find("Test");
    ASSERT_NE(kept, nullptr) << c.name;
    EXPECT_NE(kept->FindElement("first"), nullptr) << c.name;
  }
  EXPECT_FALSE(RUDELayoutRegistry::GetInstance().RegisterRUDELayout("Other", ".\\Data\\Engine\\Layout\\None.layout"));
  EXPECT_EQ(RUDELayoutRegistry::GetInstance().Find("Other"), nullptr);
}

TEST_F(LayoutFileTest, TheWindowSystemRegistersAndClearsThroughItsNeighbours) {
  Write(".\\Data\\Engine\\Layout\\PartyWindow.layout", LayoutFileText(LayoutElement("partywindow.title")));
  RegisterLayoutWindowNeighbours();
  ui::WindowNeighbours().ClearLayouts();
  ui::WindowNeighbours().RegisterLayout("RUDEPartyWindow", ".\\Data\\Engine\\Layout\\PartyWindow.layout");
  ui::WindowNeighbours().RegisterLayout("RUDEMainFrameWindow", ".\\Data\\Engine\\Layout\\MainFrameWindow.layout");
  ui::WindowNeighbours().RegisterLayout(nullptr, nullptr);
  const RUDELayoutDocument* party = RUDELayoutRegistry::GetInstance().Find("RUDEPartyWindow");
  ASSERT_NE(party, nullptr);
  EXPECT_NE(party->FindElement("partywindow.title"), nullptr);
  EXPECT_EQ(RUDELayoutRegistry::GetInstance().Find("RUDEMainFrameWindow"), nullptr);
  ui::WindowNeighbours().ClearLayouts();
  EXPECT_EQ(RUDELayoutRegistry::GetInstance().Find("RUDEPartyWindow"), nullptr);
  ui::SetWindowSystemNeighbours(nullptr);
}

}  // namespace
}  // namespace qx::framework::test
