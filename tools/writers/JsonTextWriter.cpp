/*
 * Builds compact JSON text from a tree of nodes. Scalars are rendered as soon as they are made and
 * kept as raw nodes, so Text only has to join finished pieces while it recurses through objects
 * and arrays. Set and Push return the node itself, so calls can be chained.
 */
#include "tools/writers/JsonTextWriter.h"

#include <cstdio>

namespace qx::test {

namespace {

std::string QuotedJson(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, the bytes of UTF-8 text are negative and would pass the control test
    // below; as unsigned they go out unchanged.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

JsonNode JsonNode::Object() { return JsonNode(Kind::kObject); }
JsonNode JsonNode::Array() { return JsonNode(Kind::kArray); }
JsonNode JsonNode::Int(long long value) { return JsonNode(Kind::kRaw, std::to_string(value)); }
JsonNode JsonNode::Number(double value) {
  char text[40];
  // Seventeen significant digits bring back the same double when read: 0.1 is written as
  // 0.10000000000000001.
  std::snprintf(text, sizeof(text), "%.17g", value);
  return JsonNode(Kind::kRaw, text);
}
JsonNode JsonNode::String(std::string value) { return JsonNode(Kind::kRaw, QuotedJson(value)); }
JsonNode JsonNode::Bool(bool value) { return JsonNode(Kind::kRaw, value ? "true" : "false"); }
JsonNode JsonNode::Raw(std::string text) { return JsonNode(Kind::kRaw, std::move(text)); }

JsonNode& JsonNode::Set(const std::string& key, JsonNode value) {
  members_.emplace_back(key, std::move(value));
  return *this;
}

JsonNode& JsonNode::Push(JsonNode value) {
  // Entries share the members' list under an empty key, which Text skips for arrays.
  members_.emplace_back(std::string(), std::move(value));
  return *this;
}

std::string JsonNode::Text() const {
  if (kind_ == Kind::kRaw) return raw_;
  std::string out = kind_ == Kind::kObject ? "{" : "[";
  bool first = true;
  for (const auto& [key, value] : members_) {
    if (!first) out += ",";
    first = false;
    if (kind_ == Kind::kObject) out += QuotedJson(key) + ":";
    out += value.Text();
  }
  return out + (kind_ == Kind::kObject ? "}" : "]");
}

}  // namespace qx::test
