/*
 * Lets a tree of JSON-like values serve as the variables of a data model. ParseJson fills a
 * DataTree, BindDataTree binds each top-level member by its key, and deeper steps of an address
 * are resolved by ChildOf, one node at a time. Variables borrow nodes and copy nothing, so the
 * tree must outlive the model that reads it. Missing members lead to a shared null node, so a
 * lookup gives an empty value and no error.
 */
#include "html/rml/RmlDataTree.h"

#include <cmath>
#include <cstdlib>

namespace qx::rml {
namespace {

// Bounds the recursion of JsonReader::Value, and with it the stack a document can use.
constexpr int kMaxJsonDepth = 64;
constexpr size_t kMaxJsonBytes = 8u << 20;

// The node is reset on every call, so it reads as null even after someone wrote to it. All callers
// get the same object: a reference from an earlier call sees the reset too.
DataTree& SharedNull() {
  static DataTree null;
  null = DataTree();  // a write into a missing value is lost at the next lookup
  return null;
}

// An array gives its length, so a condition on a list is false when it is empty. Null and objects
// give an empty text.
Variant ToVariant(const DataTree& t) {
  switch (t.kind) {
    case DataTree::Kind::Bool: return Variant(t.boolean);
    case DataTree::Kind::Number: return Variant::FromNumber(t.number);
    case DataTree::Kind::String: return Variant(t.text);
    case DataTree::Kind::Array: return Variant(static_cast<int>(t.array.size()));
    default: return Variant(std::string());
  }
}

// Integers become doubles, the tree's one number type. A variant of another type gives a null
// node.
DataTree FromVariant(const Variant& v) {
  switch (v.GetType()) {
    case Variant::Type::Bool: return DataTree::Bool(v.AsBool());
    case Variant::Type::Int: return DataTree::Number(v.AsIntValue());
    case Variant::Type::Double: return DataTree::Number(v.AsDoubleValue());
    case Variant::Type::String: return DataTree::Text(v.AsStringValue());
    default: return {};
  }
}

// Resolves one step of an address. A name, or a negative index, is looked up as a member;
// otherwise the index must lie inside an array. Whatever does not fit the node's kind gives the
// null node.
DataVariable ChildOf(DataTree& t, const DataAddressEntry& entry) {
  if (entry.index < 0 || !entry.name.empty()) {
    // Applies to arrays only, so an object may have a member of its own called "size".
    if (entry.name == "size" && t.kind == DataTree::Kind::Array) {
      return MakeLiteralIntVariable(static_cast<int>(t.array.size()));
    }
    if (t.kind == DataTree::Kind::Object) {
      const auto it = t.object.find(entry.name);
      if (it != t.object.end()) return DataTreeVariable(it->second);
    }
    return DataTreeVariable(SharedNull());
  }
  if (t.kind == DataTree::Kind::Array && static_cast<size_t>(entry.index) < t.array.size()) {
    return DataTreeVariable(t.array[static_cast<size_t>(entry.index)]);
  }
  return DataTreeVariable(SharedNull());
}

// Describes a node reached by pointer. It holds nothing but its type, so one instance serves all
// nodes of that type.
class TreeDefinition : public VariableDefinition {
 public:
  explicit TreeDefinition(DataVariableType type) : VariableDefinition(type) {}
  bool Get(void* p, Variant& out) override {
    out = ToVariant(*static_cast<DataTree*>(p));
    return true;
  }
  bool Set(void* p, const Variant& in) override {
    *static_cast<DataTree*>(p) = FromVariant(in);
    return true;
  }
  int Size(void* p) override {
    const auto* t = static_cast<DataTree*>(p);
    return t->kind == DataTree::Kind::Array ? static_cast<int>(t->array.size()) : 0;
  }
  DataVariable Child(void* p, const DataAddressEntry& entry) override {
    return ChildOf(*static_cast<DataTree*>(p), entry);
  }
  std::vector<std::string> MemberNames(void* p) override {
    std::vector<std::string> names;
    for (const auto& [key, value] : static_cast<DataTree*>(p)->object) names.push_back(key);
    return names;
  }
};

// The instances are static because a DataVariable made from them keeps a plain pointer to its
// definition.
TreeDefinition& DefinitionFor(DataTree::Kind kind) {
  static TreeDefinition scalar(DataVariableType::Scalar);
  static TreeDefinition array(DataVariableType::Array);
  static TreeDefinition structure(DataVariableType::Struct);
  if (kind == DataTree::Kind::Array) return array;
  if (kind == DataTree::Kind::Object) return structure;
  return scalar;
}

// A top-level member looked up by key on every use.
class MemberDefinition : public VariableDefinition {
 public:
  // The pointer passed to the methods is the root, not the member. The lookup by key on each use
  // means a member may be replaced, or removed and added again, without a binding that points at a
  // dead node.
  MemberDefinition(DataVariableType type, std::string key) : VariableDefinition(type), key_(std::move(key)) {}
  bool Get(void* p, Variant& out) override {
    out = ToVariant(Member(p));
    return true;
  }
  // Creates the member when it is missing. A root that is no longer an object is turned into one
  // by operator[], which drops what it held.
  bool Set(void* p, const Variant& in) override {
    auto* root = static_cast<DataTree*>(p);
    (*root)[key_] = FromVariant(in);
    return true;
  }
  int Size(void* p) override {
    const DataTree& t = Member(p);
    return t.kind == DataTree::Kind::Array ? static_cast<int>(t.array.size()) : 0;
  }
  DataVariable Child(void* p, const DataAddressEntry& entry) override { return ChildOf(Member(p), entry); }

 private:
  DataTree& Member(void* p) {
    auto* root = static_cast<DataTree*>(p);
    if (root->kind != DataTree::Kind::Object) return SharedNull();
    const auto it = root->object.find(key_);
    return it != root->object.end() ? it->second : SharedNull();
  }
  std::string key_;
};

// Reads JSON by recursive descent over one position that only moves forward. A method that fails
// returns false at once, with the reason in error_ and pos_ near the fault, and Read joins the two
// into the message.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool Read(DataTree& out, std::string& error) {
    if (!Value(out, 0)) {
      error = error_ + " at byte " + std::to_string(pos_);
      return false;
    }
    Skip();
    // Value stops after one complete value, so the rest must be looked at here: "1 2" is refused
    // at byte 2.
    if (pos_ != text_.size()) {
      error = "text after the value at byte " + std::to_string(pos_);
      return false;
    }
    return true;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  // Does not check what follows the word. "truex" matches here and is refused by the caller, which
  // finds the x where a separator or the end must be.
  bool Word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  // Splits a code point into groups of six bits, lowest last. U+00E9 takes two bytes: 0xE9 >> 6 is
  // 3, giving 0xC3, and the low six bits 0x29 give 0xA9.
  static void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  // Reads exactly four digits of either case: "00e9" gives 0xE9. The length is checked first, so
  // the loop cannot run past the end.
  bool Hex4(uint32_t& out) {
    if (pos_ + 4 > text_.size()) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      out <<= 4;
      if (c >= '0' && c <= '9') out |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') out |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') out |= static_cast<uint32_t>(c - 'A' + 10);
      else return false;
    }
    return true;
  }
  // Expects pos_ on the opening quote and leaves it after the closing one. The text is appended to
  // out, so callers pass an empty string.
  bool String(std::string& out) {
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // Without the cast, bytes of 0x80 and above would be negative where char is signed, and
      // UTF-8 text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) {
        error_ = "control character in a text";
        return false;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last byte leaves the loop and is reported as an unterminated text.
      if (pos_ >= text_.size()) break;
      const char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t code = 0;
          if (!Hex4(code)) {
            error_ = "bad \\u escape";
            return false;
          }
          if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            uint32_t low = 0;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
              error_ = "bad surrogate pair";
              return false;
            }
            // Each half carries ten bits. For D83D DE00 that is 0x3D << 10 = 0xF400 plus 0x200,
            // and with 0x10000 the result is U+1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xD800 && code <= 0xDFFF) {
            // Half of a pair standing alone has no UTF-8 form, so the replacement character takes
            // its place and the text is still accepted.
            code = 0xFFFD;
          }
          AppendUtf8(out, code);
          break;
        }
        default: error_ = "bad escape"; return false;
      }
    }
    error_ = "unterminated text";
    return false;
  }
  // Reads one value into out, which callers pass freshly made. The outermost value has depth 0 and
  // each object or array adds one, so depth 64 is still read and 65 is refused.
  bool Value(DataTree& out, int depth) {
    if (depth > kMaxJsonDepth) {
      error_ = "nested deeper than 64";
      return false;
    }
    Skip();
    if (pos_ >= text_.size()) {
      error_ = "value missing";
      return false;
    }
    const char c = text_[pos_];
    if (c == '"') {
      out.kind = DataTree::Kind::String;
      return String(out.text);
    }
    if (c == '{') {
      ++pos_;
      out.kind = DataTree::Kind::Object;
      Skip();
      // The empty object is handled before the loop, because the loop demands a key. For the same
      // reason a comma right before '}' is refused.
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return true;
      }
      while (true) {
        Skip();
        if (pos_ >= text_.size() || text_[pos_] != '"') {
          error_ = "expected a key";
          return false;
        }
        std::string key;
        if (!String(key)) return false;
        Skip();
        if (pos_ >= text_.size() || text_[pos_] != ':') {
          error_ = "expected ':'";
          return false;
        }
        ++pos_;
        DataTree member;
        if (!Value(member, depth + 1)) return false;
        // A key that occurs twice keeps its last value.
        out.object[key] = std::move(member);
        Skip();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < text_.size() && text_[pos_] == '}') {
          ++pos_;
          return true;
        }
        error_ = "expected ',' or '}'";
        return false;
      }
    }
    if (c == '[') {
      ++pos_;
      out.kind = DataTree::Kind::Array;
      Skip();
      // As with objects, the loop demands a value, so "[]" needs its own test and "[1,]" is
      // refused.
      if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return true;
      }
      while (true) {
        DataTree element;
        if (!Value(element, depth + 1)) return false;
        out.array.push_back(std::move(element));
        Skip();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < text_.size() && text_[pos_] == ']') {
          ++pos_;
          return true;
        }
        error_ = "expected ',' or ']'";
        return false;
      }
    }
    if (Word("true")) {
      out = DataTree::Bool(true);
      return true;
    }
    if (Word("false")) {
      out = DataTree::Bool(false);
      return true;
    }
    if (Word("null")) {
      out = DataTree();
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      // strtod needs a terminated string, which a view does not promise. The cap at 64 characters
      // avoids copying the rest of the document for each number.
      const std::string number(text_.substr(pos_, std::min<size_t>(64, text_.size() - pos_)));
      char* end = nullptr;
      const double v = std::strtod(number.c_str(), &end);
      // A number too large for a double, such as 1e999, comes back infinite and is refused here.
      if (end == number.c_str() || !std::isfinite(v)) {
        error_ = "bad number";
        return false;
      }
      // Advances by what strtod used, so whatever follows the number is left for the caller to
      // judge.
      pos_ += static_cast<size_t>(end - number.c_str());
      out = DataTree::Number(v);
      return true;
    }
    error_ = "unexpected character";
    return false;
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

DataTree DataTree::Number(double v) {
  DataTree t;
  t.kind = Kind::Number;
  t.number = v;
  return t;
}

DataTree DataTree::Text(std::string v) {
  DataTree t;
  t.kind = Kind::String;
  t.text = std::move(v);
  return t;
}

DataTree DataTree::Bool(bool v) {
  DataTree t;
  t.kind = Kind::Bool;
  t.boolean = v;
  return t;
}

// Builds objects on the fly: any other kind is discarded first, so indexing a number or an array
// loses its content. A missing key is added as null.
DataTree& DataTree::operator[](const std::string& key) {
  if (kind != Kind::Object) {
    *this = DataTree();
    kind = Kind::Object;
  }
  return object[key];
}

// Turns any other kind into an empty array first, then adds a null element for the caller to fill
// through the reference.
DataTree& DataTree::Append() {
  if (kind != Kind::Array) {
    *this = DataTree();
    kind = Kind::Array;
  }
  return array.emplace_back();
}

// On failure out is left null, never half filled. On success error is not touched, so the return
// value is what tells the outcome.
bool ParseJson(std::string_view text, DataTree& out, std::string& error) {
  out = DataTree();
  if (text.size() > kMaxJsonBytes) {
    error = "JSON larger than 8 MiB refused";
    return false;
  }
  JsonReader reader(text);
  if (!reader.Read(out, error)) {
    out = DataTree();
    return false;
  }
  return true;
}

// Borrows the node, and picks the definition by the kind it has now. A variable kept while the
// node changes kind would still report the old type, so look it up again after a change.
DataVariable DataTreeVariable(DataTree& node) {
  DataVariable v;
  v.definition = &DefinitionFor(node.kind);
  v.pointer = &node;
  return v;
}

// Binds the members present at the time of the call; a root that is not an object binds nothing.
// Later additions need a binding of their own. A key that BindVariable refuses, such as one
// starting with a digit or already taken, is passed over.
void BindDataTree(DataModel& model, DataTree& root) {
  if (root.kind != DataTree::Kind::Object) return;
  for (const auto& [key, value] : root.object) {
    // The type is fixed from the member's present kind, although its value is looked up anew on
    // each use.
    const DataVariableType type = value.kind == DataTree::Kind::Array    ? DataVariableType::Array
                                  : value.kind == DataTree::Kind::Object ? DataVariableType::Struct
                                                                         : DataVariableType::Scalar;
    auto definition = std::make_shared<MemberDefinition>(type, key);
    DataVariable v;
    v.definition = definition.get();
    v.pointer = &root;
    // Shares ownership of the definition with the variable, so the plain pointer beside it stays
    // valid for as long as the variable or a copy exists.
    v.owned = std::move(definition);
    model.BindVariable(key, std::move(v));
  }
}

}  // namespace qx::rml
