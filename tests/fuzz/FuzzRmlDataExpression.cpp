// Binding expressions from arbitrary bytes, read as view and as event
// expressions: parsing refuses or accepts with bounded work, and evaluating
// what was accepted ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RmlDataExpression.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

class Host : public qx::rml::DataExpressionHost {
 public:
  qx::rml::Variant Read(const qx::rml::DataAddress& address) override {
    return address.size() > 1 ? qx::rml::Variant("t") : qx::rml::Variant(7.5);
  }
  bool Write(const qx::rml::DataAddress&, const qx::rml::Variant&) override { return true; }
  void Call(const std::string&, const std::vector<qx::rml::Variant>&) override {}
};

}  // namespace

QX_FUZZ_TARGET(FuzzRmlDataExpression)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  const std::string_view text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const DataAliases aliases = {{"it", "rows[2]"}, {"i", "#2"}, {"bad", "[["}};
  Host host;
  for (const bool event : {false, true}) {
    DataExpression e;
    std::string error;
    if (e.Parse(text, event, aliases, error)) {
      e.Evaluate(host);
      e.Run(host);
    }
  }
  return 0;
}
