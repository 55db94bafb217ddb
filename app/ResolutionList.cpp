#include "app/ResolutionList.h"

#include <pugixml.hpp>

#include <climits>
#include <cstdlib>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

namespace {

// strtol as a 32-bit long would give it: out-of-range values clamp.
int32_t LeadingInteger(std::string_view text) {
  const std::string copy(text);
  const long value = std::strtol(copy.c_str(), nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

ResolutionInfo ReadEntry(const pugi::xml_node& node) {
  ResolutionInfo entry;
  entry.index = node.attribute("index").as_int(0);
  entry.name = node.attribute("name").as_string("");
  ParseResolutionName(entry.name, entry.width, entry.height);
  entry.fontSize = node.attribute("font_size").as_int(0);
  entry.viewFar = node.attribute("view_far").as_float(0.0f);
  entry.viewFarIncrease = node.attribute("view_far_increase").as_float(0.0f);
  entry.widthFar = node.attribute("width_far").as_float(0.0f);
  entry.widthFarIncrease = node.attribute("width_far_increase").as_float(0.0f);
  entry.widthNear = node.attribute("width_near").as_float(0.0f);
  entry.widthNearIncrease = node.attribute("width_near_increase").as_float(0.0f);
  return entry;
}

}  // namespace

void ParseResolutionName(std::string_view name, int32_t& width, int32_t& height) {
  const size_t x = name.find('x');
  if (x == std::string_view::npos) {
    width = 0;
    height = 0;
    return;
  }
  width = LeadingInteger(name.substr(0, x));
  height = LeadingInteger(name.substr(x + 1));
}

ResolutionTable::ResolutionTable() { Load(); }

ResolutionTable::ResolutionTable(const void* xml, size_t size) { LoadFromXml(xml, size); }

void ResolutionTable::Reset() {
  builtIn_ = ResolutionInfo{};
  builtIn_.index = 0;
  builtIn_.name = "800x600";
  builtIn_.width = 800;
  builtIn_.height = 600;
  builtIn_.fontSize = 13;
  builtIn_.viewFar = 3200.0f;
  builtIn_.viewFarIncrease = 270.0f;
  builtIn_.widthFar = 1600.0f;
  builtIn_.widthFarIncrease = 95.0f;
  builtIn_.widthNear = 500.0f;
  builtIn_.widthNearIncrease = 55.0f;
  builtIn_.extra = {1.0f, 1.0f, 0.15f, 0.5f};
  entries_.clear();
  fontSizes_.clear();
  fontName_.clear();
}

bool ResolutionTable::Load() {
  Reset();
  std::vector<uint8_t> bytes;
  if (!data::ReadDataFile(kFilePath, bytes)) {
    ClientLogWrite("[RESOLUTIONS] %s nao encontrado: apenas 800x600 disponivel\r\n", kFilePath);
    return false;
  }
  return LoadFromXml(bytes.data(), bytes.size());
}

bool ResolutionTable::LoadFromXml(const void* xml, size_t size) {
  Reset();
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml, size, pugi::parse_default, pugi::encoding_auto);
  if (!parsed) {
    ClientLogWrite("[RESOLUTIONS] %s invalido (%s, byte %ld): apenas 800x600 disponivel\r\n", kFilePath,
                        parsed.description(), static_cast<long>(parsed.offset));
    return false;
  }
  const pugi::xml_node info = document.child("Config").child("ResolutionsInfo");
  for (const pugi::xml_node& node : info.children("Resolution")) {
    ResolutionInfo entry = ReadEntry(node);
    if (entry.width <= 0 || entry.height <= 0) {
      ClientLogWrite("[RESOLUTIONS] entrada %d com tamanho invalido: \"%s\"\r\n", static_cast<int>(entry.index),
                          entry.name.c_str());
    }
    entries_.push_back(std::move(entry));
  }
  fontName_ = info.attribute("fontname").as_string(kDefaultFontName);
  // The interface text sizes the options offer, in file order.
  for (const pugi::xml_node& node : document.child("Config").child("FontSize").children("size"))
    fontSizes_.emplace_back(node.attribute("fontsize").as_string(""));
  return true;
}

const ResolutionInfo& ResolutionTable::FindByIndex(int index) const {
  for (const ResolutionInfo& entry : entries_) {
    if (entry.index == index) return entry;
  }
  return builtIn_;
}

ResolutionInfo& ResolutionTable::FindByIndex(int index) {
  for (ResolutionInfo& entry : entries_) {
    if (entry.index == index) return entry;
  }
  return builtIn_;
}

int ResolutionTable::FindIndexByName(std::string_view name) const {
  for (const ResolutionInfo& entry : entries_) {
    if (entry.name == name) return entry.index;
  }
  return -1;
}

}  // namespace qx::client
