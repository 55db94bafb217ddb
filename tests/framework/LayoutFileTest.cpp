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
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/LayoutFileWriter.h"
#include "tools/writers/PartyWindowLayoutWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "ui/WindowSystemNeighbours.h"

namespace qx::framework::test {
namespace {

using qx::test::JsonNode;
using qx::test::LayoutCatalogueEntry;
using qx::test::LayoutElement;
using qx::test::LayoutFileText;
using qx::test::LayoutRectArray;
using qx::test::LayoutRectObject;

// Write stores the file under this very string and registration asks for it again, so both must
// use the same spelling.
constexpr const char* kPath = ".\\Data\\Engine\\Layout\\Test.layout";

// Fixture that puts three global things in a known state: the data file system becomes the
// in-memory one, the layout registry is emptied, and the client log goes to a temporary folder
// where the tests can read it back.
class LayoutFileTest : public FrameworkFixture {
 protected:
  LayoutFileTest() {
    client::data::SetDataFileSystem(&files);
    // The registry is a singleton, so it is emptied on both sides of a test; a document left under
    // "Test" would make a failed registration look like a kept one.
    RUDELayoutRegistry::GetInstance().Clear();
    ClientLogOpen(logFolder.PathOf("QxError.log").c_str());
  }
  ~LayoutFileTest() override {
    // The body runs before the members are destroyed, so the log is closed while its folder still
    // exists, and the file system pointer is dropped before files goes away.
    ClientLogClose();
    RUDELayoutRegistry::GetInstance().Clear();
    client::data::SetDataFileSystem(nullptr);
  }
  // The client log's lines with the layout reader's tag.
  std::vector<std::string> LayoutLogLines() const {
    // Reads the whole log afresh on every call. The lines add up over a test, so a test that wants
    // the lines of one step compares the count before and after it.
    std::vector<std::string> lines;
    const std::string log = logFolder.ReadText("QxError.log");
    size_t start = 0;
    while (start < log.size()) {
      size_t end = log.find('\n', start);
      // A last line without a newline ends at the end of the text; start then moves past the size
      // and the loop stops.
      if (end == std::string::npos) end = log.size();
      const std::string line = log.substr(start, end - start);
      if (line.find("[RUDELayout]") != std::string::npos) lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }
  qx::test::TempGameFolder logFolder;
  void Write(const std::string& path, const std::string& content) {
    // Replaces whatever was stored under the path before, which lets one test load several
    // contents through kPath.
    files.files[path] = std::vector<uint8_t>(content.begin(), content.end());
  }
  const RUDELayoutDocument* Load(const std::string& content) {
    Write(kPath, content);
    // Null has to come from the registration's result: after a failure, Find can still return the
    // document registered earlier under the same name.
    if (!RUDELayoutRegistry::GetInstance().RegisterRUDELayout("Test", kPath)) return nullptr;
    return RUDELayoutRegistry::GetInstance().Find("Test");
  }
  qx::test::MemoryDataFileSystem files;
};

TEST_F(LayoutFileTest, IdsLoseOneHashAndTheLastDuplicateWins) {
  JsonNode root = LayoutElement("#window");
  JsonNode first = LayoutElement("#title");
  // Once its hash is gone this id equals that of the nested element below. The nested one comes
  // later in the file, one level deeper, and its rectangle (5, 6, 7, 8) is the one found.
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
  // A lookup drops one leading hash just as reading does, so both spellings reach the same
  // element.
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
  // The four numbers stand directly on the element, without a "layout" member.
  JsonNode inlineRect = LayoutElement("inline");
  inlineRect.Set("x", JsonNode::Int(9)).Set("y", JsonNode::Int(8)).Set("width", JsonNode::Int(7)).Set("height", JsonNode::Int(6));
  // Two of the four numbers: an incomplete array gives no rectangle at all, rather than one filled
  // up with zeros.
  JsonNode shortArray = LayoutElement("short");
  shortArray.Set("layout", JsonNode::Array().Push(JsonNode::Int(1)).Push(JsonNode::Int(2)));
  JsonNode partObject = LayoutElement("part");
  partObject.Set("layout", JsonNode::Object().Set("x", JsonNode::Int(1)).Set("y", JsonNode::Int(1)));
  // Complete except that x is the string "10", which is not converted to a number.
  JsonNode stringX = LayoutElement("text");
  stringX.Set("layout", JsonNode::Object()
                            .Set("x", JsonNode::String("10"))
                            .Set("y", JsonNode::Int(1))
                            .Set("width", JsonNode::Int(1))
                            .Set("height", JsonNode::Int(1)));
  // 1e300 lies far outside the range of int, where a plain conversion would be undefined behaviour
  // in C++. The one value makes the whole rectangle unusable.
  JsonNode huge = LayoutElement("huge");
  huge.Set("layout", JsonNode::Array()
                         .Push(JsonNode::Number(1e300))
                         .Push(JsonNode::Int(0))
                         .Push(JsonNode::Int(1))
                         .Push(JsonNode::Int(1)));
  // Fractions are cut towards zero: 4.9 becomes 4 and -2.5 becomes -2, where rounding down would
  // give -3.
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
  // From here on only the return value tells the cases apart, because rect is shared and may still
  // hold an earlier result.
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
  // The default asked for below is 18, which none of these members could yield, so 18 means the
  // value was refused: "3" is not parsed and true does not count as 1. A fraction is accepted and
  // cut, 7.75 to 7.
  button.Set("rowStep", JsonNode::Int(24))
      .Set("asText", JsonNode::String("3"))
      .Set("asBool", JsonNode::Bool(true))
      .Set("asFraction", JsonNode::Number(7.75));
  JsonNode root = LayoutElement("root");
  root.Set("children", JsonNode::Array().Push(button));
  const RUDELayoutDocument* document = Load(LayoutFileText(root));
  ASSERT_NE(document, nullptr);
  // The dots are part of the id. The element is a direct child of the root and is found by its
  // whole name, not by walking down a path.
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
  // The size is read from the last two of the four numbers, hence 40 x 20 below.
  frame.Set("size", LayoutRectArray(0, 0, 40, 20));
  catalogue.Set("frame", frame);
  // An entry without a texture is left out of the catalogue altogether.
  catalogue.Set("noTexture", JsonNode::Object().Set("src", LayoutRectArray(0, 0, 1, 1)));
  // An array of two is no valid size. The entry itself stays in the catalogue, with a width of 0.
  catalogue.Set("badSize", LayoutCatalogueEntry("Interface\\b.tga").Set("size", JsonNode::Array().Push(JsonNode::Int(40)).Push(JsonNode::Int(20))));

  JsonNode fromCatalogue = LayoutElement("frame");
  // The "element" member names a catalogue entry. Here the entry and the element's own id happen
  // to be the same word.
  fromCatalogue.Set("element", JsonNode::String("frame"));
  JsonNode placed = LayoutElement("placed");
  // The picture comes straight from a path, and the layout rectangle supplies both its offset (12,
  // 14) and its size (60 x 30).
  placed.Set("layout", LayoutRectArray(12, 14, 60, 30)).Set("texture", JsonNode::String("Interface\\missing_button.tga"));
  JsonNode unknown = LayoutElement("unknown");
  unknown.Set("element", JsonNode::String("nowhere"));
  JsonNode wrongTypes = LayoutElement("wrong");
  // Starts as a copy of the catalogue's "frame"; then three members follow whose types do not fit:
  // a string for a flag, a string inside the source rectangle and a number for a path.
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
  // Unlike a catalogue image, one given by path is scalable when the file does not say otherwise.
  EXPECT_TRUE(image.IsScalable());
  EXPECT_FLOAT_EQ(image.GetOffsetX(), 12.0f);
  EXPECT_FLOAT_EQ(image.GetOffsetY(), 14.0f);
  EXPECT_EQ(image.GetWidth(), 60);

  // The name "nowhere" is not in the catalogue and the element has no texture of its own, so there
  // is no image to hand out.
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
  // The text is passed as it is, without a "root" member around it, so the top-level object itself
  // is read as the root element. Its "elements" member is an array, where the catalogue is
  // expected to be an object keyed by name.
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
  // The good document that must survive the failures below; the element "first" identifies it in
  // the registry.
  ASSERT_NE(Load(LayoutFileText(LayoutElement("first"))), nullptr);
  struct BrokenCase {
    const char* name;
    std::string text;
  };
  // These fail at different stages: text that does not parse, valid JSON whose top level or root
  // is not an object, and well-formed arrays nested 5000 deep, which the reader refuses.
  const BrokenCase cases[] = {
      {"SyntaxError", "{\"root\": {\"id\": \"x\""},
      {"RootIsNoObject", "{\"root\": 5}"},
      {"TopLevelIsAnArray", "[1, 2]"},
      {"NotJsonAtAll", "\x89PNG\r\n"},
      {"NestedPastTheReadersLimit", std::string(5000, '[') + std::string(5000, ']')},
  };
  for (const BrokenCase& c : cases) {
    Write(kPath, c.text);
    // Counted anew for each case, since the lines of earlier cases stay in the log.
    const size_t logged = LayoutLogLines().size();
    // Uses the same name and path as the good document, so a reader that cleared the old entry
    // before parsing would be caught by the Find below.
    EXPECT_FALSE(RUDELayoutRegistry::GetInstance().RegisterRUDELayout("Test", kPath)) << c.name;
    const std::vector<std::string> lines = LayoutLogLines();
    ASSERT_EQ(lines.size(), logged + 1) << c.name << ": one line tells why the file is not used";
    EXPECT_NE(lines.back().find("Test.layout"), std::string::npos) << c.name << ": the line names the file";
    const RUDELayoutDocument* kept = RUDELayoutRegistry::GetInstance().Find("Test");
    ASSERT_NE(kept, nullptr) << c.name;
    EXPECT_NE(kept->FindElement("first"), nullptr) << c.name;
  }
  const size_t logged = LayoutLogLines().size();
  // Nothing was written under this path. Registration fails as it does for a broken file, but
  // without a log line.
  EXPECT_FALSE(RUDELayoutRegistry::GetInstance().RegisterRUDELayout("Other", ".\\Data\\Engine\\Layout\\None.layout"));
  EXPECT_EQ(RUDELayoutRegistry::GetInstance().Find("Other"), nullptr);
  EXPECT_EQ(LayoutLogLines().size(), logged) << "a layout file is optional: a missing one is no fault";
}

TEST_F(LayoutFileTest, ABadRectangleOrAnUnknownImageIsLoggedAndTheRestOfTheFileRead) {
  JsonNode badRect = LayoutElement("badRect");
  // x has the wrong type and width and height are absent, yet the element is reported once and not
  // once per fault.
  badRect.Set("layout", JsonNode::Object().Set("x", JsonNode::String("10")).Set("y", JsonNode::Int(1)));
  JsonNode unknown = LayoutElement("unknownImage");
  // The image and the rectangle are read independently: the unknown catalogue name costs the
  // element its picture, while GetRect still succeeds.
  unknown.Set("element", JsonNode::String("nowhere")).Set("layout", LayoutRectArray(1, 2, 3, 4));
  JsonNode good = LayoutElement("good");
  good.Set("layout", LayoutRectArray(5, 6, 7, 8));
  JsonNode root = LayoutElement("root");
  root.Set("children", JsonNode::Array().Push(badRect).Push(unknown).Push(good));
  const RUDELayoutDocument* document = Load(LayoutFileText(root));
  ASSERT_NE(document, nullptr);
  RUDELayoutRect rect;
  EXPECT_FALSE(document->GetRect("badRect", rect));
  SFImagenIcon image;
  EXPECT_FALSE(document->GetVisual("unknownImage", image));
  EXPECT_TRUE(document->GetRect("unknownImage", rect));
  EXPECT_TRUE(document->GetRect("good", rect));
  const std::vector<std::string> lines = LayoutLogLines();
  // The lines come in the order of the elements in the file. The first names the element's id, the
  // second the catalogue name that was not found.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"badRect\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"nowhere\""), std::string::npos) << lines[1];
}

TEST_F(LayoutFileTest, WindowsReadRectanglesPicturesAndPropertiesThroughTheNeighbours) {
  JsonNode catalogue = JsonNode::Object();
  catalogue.Set("frame", LayoutCatalogueEntry("Interface\\missing_frame.tga").Set("src", LayoutRectArray(2, 3, 190, 429)));
  JsonNode frame = LayoutElement("partywindow.frame");
  frame.Set("element", JsonNode::String("frame")).Set("layout", LayoutRectArray(1, 2, 190, 429));
  // The picture joins two sources: the catalogue's src gives u, v and the source size, the
  // element's layout gives the offset and the drawn size. Their corners differ, (2, 3) against (1,
  // 2), so a mix-up would show.
  JsonNode exit = LayoutElement("partywindow.button.member_exit");
  exit.Set("layout", LayoutRectObject(150, 60, 14, 15)).Set("rowStep", JsonNode::Int(73));
  JsonNode root = LayoutElement("partywindow");
  root.Set("children", JsonNode::Array().Push(frame).Push(exit));
  Write(".\\Data\\Engine\\Layout\\PartyWindow.layout", LayoutFileText(root, catalogue));
  // Installs the layout-backed neighbours that ui::WindowNeighbours() returns next, so it has to
  // run before that call. The file is written first because registration reads it.
  RegisterLayoutWindowNeighbours();
  ui::IWindowSystemNeighbours& layouts = ui::WindowNeighbours();
  layouts.RegisterLayout("RUDEPartyWindow", ".\\Data\\Engine\\Layout\\PartyWindow.layout");

  ui::LayoutPicture picture;
  ASSERT_TRUE(layouts.LayoutImage("RUDEPartyWindow", "partywindow.frame", picture));
  EXPECT_EQ(picture.u, 2.0f);
  EXPECT_EQ(picture.v, 3.0f);
  EXPECT_EQ(picture.sourceWidth, 190.0f);
  EXPECT_EQ(picture.sourceHeight, 429.0f);
  EXPECT_EQ(picture.offsetX, 1.0f);
  EXPECT_EQ(picture.offsetY, 2.0f);
  EXPECT_EQ(picture.width, 190);
  EXPECT_EQ(picture.height, 429);
  ui::LayoutBox box;
  ASSERT_TRUE(layouts.LayoutRect("RUDEPartyWindow", "partywindow.button.member_exit", box));
  EXPECT_EQ(box.x, 150);
  EXPECT_EQ(box.height, 15);
  // The file says 73 and the caller's default is 71, so the result shows which of them was used.
  EXPECT_EQ(layouts.LayoutInt("RUDEPartyWindow", "partywindow.button.member_exit", "rowStep", 71), 73);

  // Three ways to have no picture. The first id does exist and has a rectangle; it merely names no
  // image.
  struct Missing {
    const char* why;
    const char* layout;
    const char* id;
  } const missing[] = {
      {"an element without a picture", "RUDEPartyWindow", "partywindow.button.member_exit"},
      {"an element the file lacks", "RUDEPartyWindow", "partywindow.title"},
      {"a layout never registered", "RUDEMainFrameWindow", "partywindow.frame"},
  };
  for (const Missing& m : missing) {
    EXPECT_FALSE(layouts.LayoutImage(m.layout, m.id, picture)) << m.why;
  }
  EXPECT_FALSE(layouts.LayoutRect("RUDEPartyWindow", "partywindow.title", box));
  // The default covers both gaps: a layout that was never registered here, and an element without
  // the property in the next check.
  EXPECT_EQ(layouts.LayoutInt("RUDEMainFrameWindow", "partywindow.button.member_exit", "rowStep", 71), 71);
  EXPECT_EQ(layouts.LayoutInt("RUDEPartyWindow", "partywindow.frame", "rowStep", 71), 71);
  // The neighbours are global and outlive the fixture, whose destructor does not reset them.
  ui::SetWindowSystemNeighbours(nullptr);
}

TEST_F(LayoutFileTest, TheWindowSystemRegistersAndClearsThroughItsNeighbours) {
  // The single element is the root itself, and FindElement must find it there too.
  Write(".\\Data\\Engine\\Layout\\PartyWindow.layout", LayoutFileText(LayoutElement("partywindow.title")));
  RegisterLayoutWindowNeighbours();
  ui::WindowNeighbours().ClearLayouts();
  ui::WindowNeighbours().RegisterLayout("RUDEPartyWindow", ".\\Data\\Engine\\Layout\\PartyWindow.layout");
  // No such file is in the memory file system, so the call leaves nothing registered under this
  // name.
  ui::WindowNeighbours().RegisterLayout("RUDEMainFrameWindow", ".\\Data\\Engine\\Layout\\MainFrameWindow.layout");
  // Null arguments must be tolerated and must not disturb the layout registered before.
  ui::WindowNeighbours().RegisterLayout(nullptr, nullptr);
  const RUDELayoutDocument* party = RUDELayoutRegistry::GetInstance().Find("RUDEPartyWindow");
  ASSERT_NE(party, nullptr);
  EXPECT_NE(party->FindElement("partywindow.title"), nullptr);
  EXPECT_EQ(RUDELayoutRegistry::GetInstance().Find("RUDEMainFrameWindow"), nullptr);
  // This empties the registry behind party, so the pointer is not used again and the name is
  // looked up afresh.
  ui::WindowNeighbours().ClearLayouts();
  EXPECT_EQ(RUDELayoutRegistry::GetInstance().Find("RUDEPartyWindow"), nullptr);
  ui::SetWindowSystemNeighbours(nullptr);
}

TEST_F(LayoutFileTest, TheShippedPartyLayoutFramesTheWholeWindowInTheStandardBackground) {
  // The texture path leads to no file. The frame still has a visual with its offset and size,
  // which is all that is checked of it here.
  const RUDELayoutDocument* document = Load(qx::test::PartyWindowLayoutText("Interface\\missing_frame.tga"));
  ASSERT_NE(document, nullptr);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(LayoutLogLines().empty()) << LayoutLogLines().front();
  SFImagenIcon frame;
  ASSERT_TRUE(document->GetVisual("partywindow.frame", frame));
  EXPECT_EQ(frame.GetOffsetX(), 0.0f);
  EXPECT_EQ(frame.GetOffsetY(), 0.0f);
  EXPECT_EQ(frame.GetWidth(), qx::test::kPartyFrameWidth);
  EXPECT_EQ(frame.GetHeight(), qx::test::kPartyFrameHeight);
  RUDELayoutRect rect;
  ASSERT_TRUE(document->GetRect("partywindow.title", rect));
  EXPECT_EQ(rect.x, 60) << "the built-in title place";
  ASSERT_TRUE(document->GetRect("partywindow.button.member_exit", rect));
  EXPECT_EQ(rect.x, 159);
  EXPECT_EQ(rect.y, 63);
  // The default of 0 differs from the 71 expected, so a missing property could not pass unnoticed.
  EXPECT_EQ(document->GetInt("partywindow.button.member_exit", "rowStep", 0), 71);

  // The picture: opaque all over as the standard background is, its top the
  // top piece's dark plum, its middle the back's and its sides the borders'.
  const std::vector<uint8_t> pixels = qx::test::PartyWindowFramePixels();
  ASSERT_EQ(pixels.size(), static_cast<size_t>(qx::test::kPartyFrameWidth) * qx::test::kPartyFrameHeight * 4);
  size_t clear = 0;
  // Four bytes make a texel and the fourth is its alpha, so the loop starts at 3 and steps by 4.
  for (size_t i = 3; i < pixels.size(); i += 4) clear += pixels[i] == 0 ? 1 : 0;
  EXPECT_EQ(clear, 0u) << "texels that let the world through";
  // Returns the four bytes of one texel of the composed frame, rows running one after another
  // without padding.
  const auto at = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * qx::test::kPartyFrameWidth + static_cast<size_t>(x)) * 4;
    return std::vector<uint8_t>(pixels.begin() + static_cast<std::ptrdiff_t>(i),
                                pixels.begin() + static_cast<std::ptrdiff_t>(i) + 4);
  };
  // The same for a source piece. The pixels come as a flat array, so the caller must give the
  // right row width: (93, 172) in the 256-wide back starts at byte (172 x 256 + 93) x 4 = 176500.
  const auto texel = [](const char* picture, int width, int x, int y) {
    const std::vector<uint8_t> source = qx::test::KitPicturePixels(picture);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return std::vector<uint8_t>(source.begin() + static_cast<std::ptrdiff_t>(i),
                                source.begin() + static_cast<std::ptrdiff_t>(i) + 4);
  };
  // Pairs a point of the frame with the texel of the piece expected there. The right border's x of
  // 188 against 19 puts that 21-wide piece at 169 to 190; the side borders' 200 against 136 is a
  // shift of 64 down.
  struct Probe {
    const char* why;
    int x, y;
    const char* picture;
    int width, sx, sy;
  } const probes[] = {
      {"under the title: the top piece", 95, 20, "Data/Interface/newui_item_back01.OZT", 190, 95, 20},
      {"the middle: the back", 95, 200, "Data/Interface/newui_msgbox_back.OZJ", 256, 93, 172},
      {"the left border's rim", 1, 200, "Data/Interface/newui_item_back02-L.OZT", 21, 1, 136},
      {"the right border's rim", 188, 200, "Data/Interface/newui_item_back02-R.OZT", 21, 19, 136},
      {"the foot: the lower band", 95, 425, "Data/Interface/newui_item_back03.OZT", 190, 95, 41},
  };
  // Compares all four bytes, so a piece blended with another or shifted to a texel of a different
  // colour fails too.
  for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), texel(p.picture, p.width, p.sx, p.sy)) << p.why;
}

}  // namespace
}  // namespace qx::framework::test
