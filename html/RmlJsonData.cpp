/*
 * Converts panel models between jsoncpp values and Data trees by recursion, each direction
 * switching on the value's kind and building a container from its converted children.
 */
#include "html/RmlJsonData.h"

#include "html/RmlUtf8.h"

namespace qxrml {

Data DataFromJson(const Json::Value& value) {
  switch (value.type()) {
    case Json::booleanValue: return Data(value.asBool());
    case Json::intValue:
    // Signed and unsigned numbers share one int kind, so an unsigned 7 comes back from
    // JsonFromData as a signed 7.
    case Json::uintValue: return Data(value.asInt());
    case Json::realValue: return Data(value.asDouble());
    case Json::stringValue: return Data(EnsureUtf8(value.asCString()));
    case Json::arrayValue: {
      Data list;
      // Set before the loop, so that an empty JSON array still becomes an array.
      list.MakeArray();
      for (const Json::Value& element : value) list.Append() = DataFromJson(element);
      return list;
    }
    case Json::objectValue: {
      Data object;
      object.MakeObject();
      for (const std::string& key : value.getMemberNames()) object[key] = DataFromJson(value[key]);
      return object;
    }
    // Only JSON null gets here.
    default: return Data();
  }
}

Json::Value JsonFromData(const Data& value) {
  switch (value.kind) {
    case Data::kBool: return Json::Value(value.boolValue);
    case Data::kInt: return Json::Value(value.intValue);
    case Data::kDouble: return Json::Value(value.doubleValue);
    case Data::kString: return Json::Value(value.string);
    case Data::kArray: {
      // The explicit type keeps an empty list as [] instead of null.
      Json::Value list(Json::arrayValue);
      for (const Data& element : value.array) list.append(JsonFromData(element));
      return list;
    }
    case Data::kObject: {
      Json::Value object(Json::objectValue);
      for (const auto& [key, member] : value.object) object[key] = JsonFromData(member);
      return object;
    }
    // Any kind not listed above becomes JSON null.
    default: return Json::Value();
  }
}

}  // namespace qxrml
