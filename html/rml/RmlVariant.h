// A small value of the engine's events and data bindings: empty, bool, int,
// double or text, with the conversions expressions need.
#pragma once

#include <cstdint>
#include <string>

namespace qx::rml {

class Variant {
 public:
  enum class Type : uint8_t { Empty, Bool, Int, Double, String };

  Variant() = default;
  Variant(bool v) : type_(Type::Bool), bool_(v) {}  // NOLINT: values convert freely
  Variant(int v) : type_(Type::Int), int_(v) {}      // NOLINT
  Variant(double v) : type_(Type::Double), double_(v) {}  // NOLINT
  Variant(std::string v) : type_(Type::String), text_(std::move(v)) {}  // NOLINT
  Variant(const char* v) : type_(Type::String), text_(v != nullptr ? v : "") {}  // NOLINT

  Type GetType() const { return type_; }
  bool IsEmpty() const { return type_ == Type::Empty; }
  bool IsNumber() const { return type_ == Type::Int || type_ == Type::Double; }
  bool AsBool() const { return bool_; }
  int AsIntValue() const { return int_; }
  double AsDoubleValue() const { return double_; }
  const std::string& AsStringValue() const { return text_; }

  // Truthiness: empty, false, 0 and "" are false (so is the text "false").
  bool ToBool() const;
  // Numbers of bools and texts (a text that does not start with a number is 0).
  double ToDouble() const;
  int ToInt() const;
  // Texts of numbers without trailing zeros: 3, 2.5, "true"/"false".
  std::string ToString() const;

  // A double that holds an exact 32-bit integer becomes an Int.
  static Variant FromNumber(double value);

  bool operator==(const Variant& other) const;

 private:
  Type type_ = Type::Empty;
  bool bool_ = false;
  int int_ = 0;
  double double_ = 0;
  std::string text_;
};

}  // namespace qx::rml
