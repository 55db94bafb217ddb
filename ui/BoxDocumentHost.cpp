/*
 * Holds the process-wide pointer to the document host and falls back to a host that does nothing
 * while none is set, so callers get a usable reference either way. Two helpers beside it turn
 * document values into ints and tidy typed digits.
 */
#include "ui/BoxDocumentHost.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace qx::ui {

namespace {

class NullBoxDocumentHost final : public IBoxDocumentHost {
 public:
  bool IsPanelEnabled(const std::string&) override { return false; }
  bool OpenDocumentWithModel(const std::string&, const std::string&, const MessageBoxDocumentModel&,
                             const std::vector<std::string>&, BoxDocumentEventHandler) override {
    return false;
  }
  void ShowDocument(const std::string&, bool) override {}
  void SetElementClass(const std::string&, const std::string&, const std::string&, bool) override {}
  uint32_t GetHtmlPassCount() override { return 0; }
};

NullBoxDocumentHost& NullHost() {
  static NullBoxDocumentHost host;
  return host;
}

IBoxDocumentHost*& HostSlot() {
  static IBoxDocumentHost* host = nullptr;
  return host;
}

struct ValueAsInt {
  int operator()(std::monostate) const { return 0; }
  int operator()(int v) const { return v; }
  int operator()(double v) const {
    // The cast truncates toward zero, so the bounds lie one beyond the int range: 2147483647.9
    // still gives 2147483647, while NaN and infinities give 0.
    if (!std::isfinite(v) || v <= static_cast<double>(INT_MIN) - 1.0 || v >= static_cast<double>(INT_MAX) + 1.0) return 0;
    return static_cast<int>(v);
  }
  int operator()(bool v) const { return v ? 1 : 0; }
  int operator()(const std::string& v) const {
    // Reads a leading number: "12abc" gives 12, "abc" gives 0. Overflow saturates in strtoll and
    // then fails the range check.
    const long long parsed = std::strtoll(v.c_str(), nullptr, 10);
    if (parsed < INT_MIN || parsed > INT_MAX) return 0;
    return static_cast<int>(parsed);
  }
};

}  // namespace

int BoxDocumentValueAsInt(const BoxDocumentValue& value) { return std::visit(ValueAsInt{}, value); }

IBoxDocumentHost& BoxDocumentHost() { return HostSlot() != nullptr ? *HostSlot() : NullHost(); }

// The pointer is stored without taking ownership; null brings back the do-nothing host.
void SetBoxDocumentHost(IBoxDocumentHost* host) { HostSlot() = host; }

std::string CleanDigitField(const std::string& text, size_t maxDigits) {
  std::string digits;
  for (const char c : text)
    if (c >= '0' && c <= '9') digits += c;
  // Keeps the last digits: "1,200,045" with maxDigits 3 becomes "045", then "45".
  if (digits.size() > maxDigits) digits.erase(0, digits.size() - maxDigits);
  const size_t zeros = digits.find_first_not_of('0');
  // All zeros shrink to a single "0", but no digits stay empty.
  if (zeros == std::string::npos) return digits.empty() ? digits : "0";
  return digits.substr(zeros);
}

}  // namespace qx::ui
