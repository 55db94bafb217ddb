// Layout files from arbitrary bytes: the bytes as the whole file, and as
// values inside an otherwise well-formed layout so the element reader sees
// odd values too. A load may refuse the file but never crash or throw; a
// refused file leaves the registry without the name; every indexed
// element is found again by its id as the file wrote it, and without the
// '#' the reader took off (a file's "##x" is stored as "#x", which a lookup
// reads as "x", so a bare id counts only when it has no '#' of its own).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/LayoutRegistry.h"
#include "framework/LayoutWindowNeighbours.h"
#include "platform/DataFileSystem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/MemoryDataFileSystem.h"

namespace {

using qx::framework::RUDELayoutDocument;
using qx::framework::RUDELayoutElement;
using qx::framework::RUDELayoutRect;
using qx::framework::RUDELayoutRegistry;

constexpr const char* kPath = "Data\\Engine\\Layout\\Fuzz.layout";

using qx::fuzz::Fail;

void CheckElement(const RUDELayoutDocument& document, const RUDELayoutElement& element, int depth) {
  if (depth > 100000) Fail("element tree deeper than any file can nest");
  if (!element.id.empty()) {
    const std::string written = "#" + element.id;
    const RUDELayoutElement* found = document.FindElement(written);
    if (found == nullptr) Fail("an id is not found with its '#'");
    if (element.id[0] != '#' && document.FindElement(element.id) != found) Fail("a bare id finds another element");
    RUDELayoutRect rect;
    if (document.GetRect(written, rect) != found->hasRect) Fail("rect answer differs");
    document.GetInt(written, "rowStep", 7);
    qx::framework::SFImagenIcon image;
    document.GetVisual(written, image);
  }
  for (const auto& child : element.children) {
    if (child == nullptr) Fail("null child");
    CheckElement(document, *child, depth + 1);
  }
}

void Run(qx::test::MemoryDataFileSystem& files, const std::string& text) {
  files.files[kPath] = std::vector<uint8_t>(text.begin(), text.end());
  RUDELayoutRegistry& registry = RUDELayoutRegistry::GetInstance();
  registry.Clear();
  const bool loaded = registry.RegisterRUDELayout("Fuzz", kPath);
  const RUDELayoutDocument* document = registry.Find("Fuzz");
  if (loaded != (document != nullptr)) Fail("registration result and registry disagree");
  if (document == nullptr) return;
  if (!document->loaded || document->root == nullptr) Fail("a registered document without its root");
  CheckElement(*document, *document->root, 0);
  for (const auto& [id, element] : document->elementsById) {
    if (element == nullptr || element->id != id) Fail("the index points at another element");
  }
  // What the party window asks of its layout, through the window system's neighbours.
  static qx::framework::LayoutWindowNeighbours windows;
  for (const char* id : {"partywindow.title", "partywindow.frame", "partywindow.button.close",
                         "partywindow.button.member_exit", "#r", "a"}) {
    qx::ui::LayoutBox box;
    qx::ui::LayoutPicture picture;
    RUDELayoutRect rect;
    qx::framework::SFImagenIcon image;
    if (windows.LayoutRect("Fuzz", id, box) != document->GetRect(id, rect)) Fail("the neighbours' rectangle differs");
    if (windows.LayoutImage("Fuzz", id, picture) != document->GetVisual(id, image)) Fail("the neighbours' picture differs");
    if (windows.LayoutInt("Fuzz", id, "rowStep", 71) != document->GetInt(id, "rowStep", 71)) Fail("rowStep differs");
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzLayoutFile)(const uint8_t* data, size_t size) {
  static qx::test::MemoryDataFileSystem files;
  qx::client::data::SetDataFileSystem(&files);
  const std::string bytes(reinterpret_cast<const char*>(data != nullptr ? data : reinterpret_cast<const uint8_t*>("")),
                          data != nullptr ? size : 0);
  Run(files, bytes);
  Run(files, "{\"elements\":{\"e\":{\"texture\":\"t.tga\",\"src\":" + bytes + "}},\"root\":{\"id\":\"#r\",\"layout\":" +
                 bytes + ",\"element\":\"e\",\"children\":[" + bytes + "]}}");
  Run(files, "{\"root\":{\"id\":\"a\",\"x\":" + bytes + ",\"y\":1,\"width\":2,\"height\":3,\"rowStep\":" + bytes + "}}");
  RUDELayoutRegistry::GetInstance().Clear();
  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
