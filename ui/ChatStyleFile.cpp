/*
 * Turns the JSON text of the chat styles into map entries keyed by message type number. The whole
 * text is parsed into a local document first, so a syntax failure cannot leave the caller's map
 * half filled. After that each usable entry goes straight into the map, and types the text does
 * not name keep the style they had.
 */
#include "ui/ChatStyleFile.h"

#include <jsoncpp/json/json.h>

#include <memory>
#include <string>

#include "ui/ChatLine.h"

namespace qx::ui {

namespace {

// A colour channel as a byte: a number keeps its low byte, anything else is 0.
uint8_t Channel(const Json::Value& value) {
  // The tests run from narrow to wide so that each conversion gets a value it can hold. Nothing is
  // clamped: 300 becomes 44 and -1 becomes 255.
  if (value.isInt()) return static_cast<uint8_t>(value.asInt() & 0xFF);
  if (value.isUInt()) return static_cast<uint8_t>(value.asUInt() & 0xFF);
  if (value.isInt64()) return static_cast<uint8_t>(value.asInt64() & 0xFF);
  if (value.isUInt64()) return static_cast<uint8_t>(value.asUInt64() & 0xFF);
  return 0;
}

std::array<uint8_t, 4> Colour(const Json::Value& array) {
  std::array<uint8_t, 4> out{};
  if (!array.isArray()) return out;
  // Channels the array lacks stay 0, so three numbers give a fourth channel of 0.
  for (Json::ArrayIndex i = 0; i < 4 && i < array.size(); ++i) out[i] = Channel(array[i]);
  return out;
}

}  // namespace

bool ParseChatStyles(std::string_view json, std::unordered_map<int, ChatStyle>& out) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = 64;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  // The reader throws, rather than answers false, for text nested deeper than
  // its stack limit.
  try {
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &errors)) return false;
  } catch (const Json::Exception&) {
    return false;
  }
  // Looking up a member by name throws on an array or a plain value, so this test must come first.
  if (!root.isObject()) return false;
  const Json::Value& styles = root["chat_styles"];
  if (!styles.isArray()) return true;
  for (const Json::Value& entry : styles) {
    if (!entry.isObject()) continue;
    const Json::Value& type = entry["type"];
    const Json::Value& bg = entry["bg"];
    if (type.isNull() || !bg.isArray() || bg.size() != 4) continue;
    ChatStyle style;
    style.background = Colour(bg);
    style.text = Colour(entry["text"]);
    const Json::Value& font = entry["font"];
    // asString throws for arrays and objects, hence the type test before it.
    style.bold = font.isString() && font.asString() == "bold";
    out[GetMessageTypeByName(type.isString() ? type.asString() : std::string())] = style;
  }
  return true;
}

}  // namespace qx::ui
