#include "html/rml/RmlVariant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qx::rml {

bool Variant::ToBool() const {
  switch (type_) {
    case Type::Empty: return false;
    case Type::Bool: return bool_;
    case Type::Int: return int_ != 0;
    case Type::Double: return double_ != 0;
    case Type::String: return !text_.empty() && text_ != "false" && text_ != "0";
  }
  return false;
}

double Variant::ToDouble() const {
  switch (type_) {
    case Type::Empty: return 0;
    case Type::Bool: return bool_ ? 1 : 0;
    case Type::Int: return int_;
    case Type::Double: return double_;
    case Type::String: {
      const char* begin = text_.c_str();
      char* end = nullptr;
      const double v = std::strtod(begin, &end);
      // A leading number is enough: "12px" gives 12 and "px" gives 0. strtod also reads words such
      // as "inf" and "nan", which the finite test turns into 0.
      return end == begin || !std::isfinite(v) ? 0 : v;
    }
  }
  return 0;
}

int Variant::ToInt() const {
  if (type_ == Type::Int) return int_;
  const double d = ToDouble();
  // Checked before the cast, which is undefined out of range. 2147483647.5 passes because it
  // truncates to the largest int; NaN fails both comparisons and gives 0.
  if (!(d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0)) return 0;
  return static_cast<int>(d);
}

std::string Variant::ToString() const {
  switch (type_) {
    case Type::Empty: return {};
    case Type::Bool: return bool_ ? "true" : "false";
    case Type::Int: return std::to_string(int_);
    case Type::Double: {
      if (std::isnan(double_)) return "nan";
      if (std::isinf(double_)) return double_ > 0 ? "inf" : "-inf";
      char buffer[64];
      // Six significant digits: 1234567.5 prints as "1.23457e+06".
      std::snprintf(buffer, sizeof buffer, "%.6g", double_);
      return buffer;
    }
    case Type::String: return text_;
  }
  return {};
}

Variant Variant::FromNumber(double value) {
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
    const int i = static_cast<int>(value);
    if (static_cast<double>(i) == value) return Variant(i);
  }
  return Variant(value);
}

bool Variant::operator==(const Variant& other) const {
  // Int 3 and Double 3 differ; FromNumber makes both Int.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Empty: return true;
    case Type::Bool: return bool_ == other.bool_;
    case Type::Int: return int_ == other.int_;
    case Type::Double: return double_ == other.double_;
    case Type::String: return text_ == other.text_;
  }
  return false;
}

}  // namespace qx::rml
