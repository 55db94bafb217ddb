// The message boxes' document host: the boxes' models built into value
// trees and their documents opened and shown through the host.
#include <variant>
#include <vector>

#include "html/RmlHost.h"
#include "ui/BoxDocumentHost.h"

namespace qxrml {

namespace {

// An array with one entry filled for each item.
template <typename Item, typename Fill>
Data ListData(const std::vector<Item>& items, Fill fill) {
  Data list;
  // Made an array before the loop, so a list without items is still an empty array and not an
  // unset value.
  list.MakeArray();
  for (const Item& item : items) fill(list.Append(), item);
  return list;
}

// Serves both button lists of a message box, so a button has the same four keys in either.
Data ButtonsData(const std::vector<qx::ui::BoxDocumentButton>& buttons) {
  return ListData(buttons, [](Data& entry, const qx::ui::BoxDocumentButton& button) {
    entry["Index"] = button.index;
    entry["Text"] = button.text;
    entry["Class"] = button.cssClass;
    entry["Disabled"] = button.disabled;
  });
}

// All keys are written whatever the box uses: with the keypad off, "KeypadMask" and "Keys" are
// still there beside a false "KeypadEnabled". The document refers to values by these strings, so a
// key renamed here must be renamed there too.
Data MessageBoxData(const qx::ui::MessageBoxDocumentModel& model) {
  Data data;
  data["CloseButton"] = model.closeButton;
  data["Title"] = model.title;
  data["HasItem"] = model.hasItem;
  data["Text"] = model.text;
  data["InputEnabled"] = model.inputEnabled;
  data["InputPassword"] = model.inputPassword;
  data["KeypadEnabled"] = model.keypadEnabled;
  data["KeypadMask"] = model.keypadMask;
  // Each entry is the bare text itself, not an object with named fields as the buttons are.
  data["Keys"] = ListData(model.keys, [](Data& entry, const std::string& key) { entry = key; });
  data["ColumnButtons"] = ButtonsData(model.columnButtons);
  data["Buttons"] = ButtonsData(model.buttons);
  return data;
}

Data EscMenuData(const qx::ui::EscMenuDocumentModel& model) {
  Data data;
  data["Title"] = model.title;
  data["Name"] = model.name;
  data["Level"] = model.level;
  data["Resume"] = model.resume;
  data["Foot"] = model.foot;
  data["Items"] = ListData(model.items, [](Data& entry, const qx::ui::EscMenuDocumentItem& item) {
    entry["Index"] = item.index;
    entry["Class"] = item.cls;
    entry["Text"] = item.text;
    entry["Hint"] = item.hint;
  });
  return data;
}

// Carries event arguments from the document's side to the boxes' side, the opposite direction of
// FieldsData. Integers are narrowed to int.
qx::ui::BoxDocumentValue BoxValueOf(const Data& value) {
  switch (value.kind) {
    case Data::kBool: return value.boolValue;
    case Data::kInt: return static_cast<int>(value.intValue);
    case Data::kDouble: return value.doubleValue;
    case Data::kString: return value.string;
    // Arrays, objects and null have no counterpart and become an empty value. It still takes up
    // its place, so the arguments after it keep their positions.
    default: return std::monostate{};
  }
}

Data FieldsData(const qx::ui::BoxDocumentFields& fields) {
  Data data;
  for (const auto& [key, value] : fields) {
    // The key is created before the value's type is known, so a value that matches none of the
    // four types leaves its entry present but unassigned.
    Data& entry = data[key];
    // std::get_if matches only the type actually held, so a bool is not taken for an int and the
    // order of these tests does not change the result.
    if (const bool* b = std::get_if<bool>(&value)) entry = *b;
    else if (const int* i = std::get_if<int>(&value)) entry = *i;
    else if (const double* d = std::get_if<double>(&value)) entry = *d;
    else if (const std::string* text = std::get_if<std::string>(&value)) entry = *text;
  }
  return data;
}

DataEventHandler BoxHandler(qx::ui::BoxDocumentEventHandler handler) {
  // A null handler yields an empty one, not a lambda that would call through null when an event
  // arrives.
  if (handler == nullptr) return {};
  // The handler is captured by value because events arrive after the opening call, and its
  // parameter, are gone.
  return [handler](const std::string& event, const std::vector<Data>& arguments) {
    std::vector<qx::ui::BoxDocumentValue> values;
    values.reserve(arguments.size());
    for (const Data& argument : arguments) values.push_back(BoxValueOf(argument));
    handler(event, values);
  };
}

// An adapter without state of its own: it turns the boxes' models into Data trees, their strings
// into C strings, and passes each call on to the host's free function.
class RmlBoxDocumentHost final : public qx::ui::IBoxDocumentHost {
 public:
  // The qxrml:: prefix is needed here and in the methods below that share a free function's name:
  // without it the name would be looked up in the class first and, as here, the method would call
  // itself without end.
  bool IsPanelEnabled(const std::string& panel) override { return qxrml::IsPanelEnabled(panel); }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model,
                             const qx::ui::MessageBoxDocumentModel& data, const std::vector<std::string>& events,
                             qx::ui::BoxDocumentEventHandler handler) override {
    // The tree is local, so the pointer handed to the host is valid only until this call returns.
    const Data tree = MessageBoxData(data);
    return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &tree, &events, BoxHandler(handler));
  }
  bool OpenEscMenuDocumentWithModel(const std::string& document, const std::string& model,
                                    const qx::ui::EscMenuDocumentModel& data, const std::vector<std::string>& events,
                                    qx::ui::BoxDocumentEventHandler handler) override {
    const Data tree = EscMenuData(data);
    return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &tree, &events, BoxHandler(handler));
  }
  void ShowDocument(const std::string& document, bool show) override { qxrml::ShowDocument(document.c_str(), show); }
  bool GetElementBox(const std::string& document, const std::string& id, int& x, int& y, int& width,
                     int& height) override {
    // Read into locals first, so the caller's four values stay unchanged when either the position
    // or the size cannot be had.
    float fx = 0, fy = 0, fw = 0, fh = 0;
    if (!GetElementPosition(document.c_str(), id.c_str(), fx, fy) || !GetElementSize(document.c_str(), id.c_str(), fw, fh))
      return false;
    // The casts drop the fraction of each value separately: x 10.6 with width 20.6 gives 10 and
    // 20, so the right edge comes out at 30 and not 31.
    x = static_cast<int>(fx);
    y = static_cast<int>(fy);
    width = static_cast<int>(fw);
    height = static_cast<int>(fh);
    return true;
  }
  void SetElementClass(const std::string& document, const std::string& selector, const std::string& cls,
                       bool on) override {
    qxrml::SetElementClass(document.c_str(), selector.c_str(), cls.c_str(), on);
  }
  // The boxes' pass count and the host's UI reload count are one counter under two names.
  uint32_t GetHtmlPassCount() override { return qxrml::GetUiReloadCount(); }
  void RegisterInlineDocument(const std::string& document, const std::string& rml) override {
    qxrml::RegisterInlineDocument(document.c_str(), rml);
  }
  bool OpenFieldsDocument(const std::string& document, const std::string& model, const qx::ui::BoxDocumentFields& data,
                          const std::vector<std::string>& events, qx::ui::BoxDocumentEventHandler handler) override {
    const Data tree = FieldsData(data);
    return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &tree, &events, BoxHandler(handler));
  }
  void UpdateFieldsModel(const std::string& model, const qx::ui::BoxDocumentFields& data) override {
    // The tree is built anew from the fields given in this call and holds none from an earlier
    // one.
    qxrml::UpdateModel(model.c_str(), FieldsData(data));
  }
  void SetFormValue(const std::string& document, const std::string& id, const std::string& value) override {
    qxrml::SetFormValue(document.c_str(), id.c_str(), value);
  }
  std::string GetFormValue(const std::string& document, const std::string& id) override {
    return qxrml::GetFormValue(document.c_str(), id.c_str());
  }
  void FocusElement(const std::string& document, const std::string& id, bool selectAll) override {
    qxrml::FocusElement(document.c_str(), id.c_str(), selectAll);
  }
  void CloseDocument(const std::string& document) override { qxrml::CloseDocument(document.c_str()); }
};

}  // namespace

void RegisterBoxDocumentHost() {
  // Static, so the pointer handed over stays valid after this function returns; a second call
  // registers the same object again.
  static RmlBoxDocumentHost host;
  qx::ui::SetBoxDocumentHost(&host);
}

}  // namespace qxrml
