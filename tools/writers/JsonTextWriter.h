// Builds JSON text for fixtures: objects keep their members in the order
// they were set, numbers are written as given, and raw text goes in
// unchanged (for fixtures that must be broken on purpose).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qx::test {

class JsonNode {
 public:
  static JsonNode Object();
  static JsonNode Array();
  static JsonNode Int(long long value);
  static JsonNode Number(double value);
  static JsonNode String(std::string value);
  static JsonNode Bool(bool value);
  static JsonNode Raw(std::string text);

  // Members of an object (a key set twice is written twice) and entries of
  // an array.
  JsonNode& Set(const std::string& key, JsonNode value);
  JsonNode& Push(JsonNode value);

  std::string Text() const;

 private:
  enum class Kind { kObject, kArray, kRaw };
  explicit JsonNode(Kind kind, std::string raw = {}) : kind_(kind), raw_(std::move(raw)) {}

  Kind kind_;
  std::string raw_;
  std::vector<std::pair<std::string, JsonNode>> members_;
};

}  // namespace qx::test
