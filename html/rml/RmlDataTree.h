// A plain value tree (null, bool, number, text, array, object) with the
// variable definitions that expose it to a data model, and a JSON reader
// for it. Tools and tests bind documents to it; the host binds its own tree.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RmlDataModel.h"

namespace qx::rml {

struct DataTree {
  enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<DataTree> array;
  std::map<std::string, DataTree> object;

  DataTree() = default;
  static DataTree Number(double v);
  static DataTree Text(std::string v);
  static DataTree Bool(bool v);
  // The member, made (and the value made an object) when missing.
  DataTree& operator[](const std::string& key);
  // Appends a null element (the value made an array first).
  DataTree& Append();
};

// Reads JSON; nesting beyond 64 levels, more than 8 MiB or malformed text
// is refused with the reason.
bool ParseJson(std::string_view text, DataTree& out, std::string& error);

// The variable of a node; the definition follows the node's current kind.
DataVariable DataTreeVariable(DataTree& node);

// Binds every member of the root object as a variable of the model. The
// variables look their member up on each read, so the root may be replaced
// or changed in place (then mark the variables dirty).
void BindDataTree(DataModel& model, DataTree& root);

}  // namespace qx::rml
