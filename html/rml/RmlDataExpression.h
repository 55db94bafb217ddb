// The small expression language of data bindings: literals (numbers,
// 'texts', true, false), addresses (rows[2].name, ev.key_identifier),
// ! and unary -, * / %, + -, < <= > >=, == !=, &&, ||, ?:, and pipes to
// the transforms to_upper, to_lower, round and format(decimals). Event
// bindings also take assignments (address = value) and calls of the
// model's callbacks (Name(arg, …)), separated by ';'. Expressions come from
// documents: length, nesting and size are bounded and anything malformed
// is refused with the reason.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RmlDataVariable.h"
#include "html/rml/RmlVariant.h"

namespace qx::rml {

// What an expression reads, writes and calls.
class DataExpressionHost {
 public:
  virtual ~DataExpressionHost() = default;
  virtual Variant Read(const DataAddress& address) = 0;
  virtual bool Write(const DataAddress& address, const Variant& value) = 0;
  virtual void Call(const std::string& name, const std::vector<Variant>& arguments) = 0;
};

// An alias maps a name to an address text, or to "#N" for the literal N.
using DataAliases = std::map<std::string, std::string>;

class DataExpression {
 public:
  DataExpression();
  ~DataExpression();
  DataExpression(DataExpression&&) noexcept;
  DataExpression& operator=(DataExpression&&) noexcept;

  // Parses the text; event expressions may assign and call. False, with
  // the reason in error, when it is malformed or too large.
  bool Parse(std::string_view text, bool event, const DataAliases& aliases, std::string& error);
  // The value of a view expression (the last statement of an event one).
  Variant Evaluate(DataExpressionHost& host) const;
  // Runs every statement of an event expression in order.
  void Run(DataExpressionHost& host) const;
  // The first names of every address used (aliases resolved).
  const std::vector<std::string>& Roots() const { return roots_; }
  bool Valid() const { return !statements_.empty(); }
  // The address when the whole expression is one, else null.
  const DataAddress* SingleAddress() const;

  struct Node;

 private:
  std::vector<std::unique_ptr<Node>> statements_;
  std::vector<std::string> roots_;
};

}  // namespace qx::rml
