/*
 * Gives tolerant, read-only access to a parsed JSON document. A node only points into that
 * document; conversions and lookups on a missing or mistyped node yield false, zero, an empty
 * string or another missing node, so lookups can be chained without checks. Callers test the type,
 * then convert, and use Describe for the "got ..." part of their error messages.
 */
#include "engine/reflect.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

using nlohmann::json;

// True for a missing node as well as for an explicit JSON null.
bool DataNode::IsNull() const { return !json_ || json_->is_null(); }
bool DataNode::IsBool() const { return json_ && json_->is_boolean(); }
bool DataNode::IsNumber() const { return json_ && json_->is_number(); }
// A double counts when it is whole: 3.0 passes, 3.5 does not. The 9e15 limit stays below 2^53,
// where doubles still hold each whole number exactly.
bool DataNode::IsInteger() const {
  if (!json_ || !json_->is_number()) return false;
  if (json_->is_number_integer()) return true;
  double d = json_->get<double>();
  return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15;
}
bool DataNode::IsString() const { return json_ && json_->is_string(); }
bool DataNode::IsArray() const { return json_ && json_->is_array(); }
bool DataNode::IsObject() const { return json_ && json_->is_object(); }

bool DataNode::AsBool() const { return IsBool() && json_->get<bool>(); }
double DataNode::AsNumber() const { return IsNumber() ? json_->get<double>() : 0.0; }
// A fractional number is cut toward zero (2.7 gives 2), so callers that need a whole number check
// IsInteger first.
long long DataNode::AsInteger() const {
  if (!IsNumber()) return 0;
  if (json_->is_number_unsigned()) return (long long)json_->get<unsigned long long>();
  if (json_->is_number_integer()) return json_->get<long long>();
  return (long long)json_->get<double>();
}
// The reference points into the JSON document, or to a static empty string, so it must not outlive
// the document.
const std::string& DataNode::AsString() const {
  static const std::string empty;
  return IsString() ? json_->get_ref<const std::string&>() : empty;
}

size_t DataNode::Size() const { return json_ && (json_->is_array() || json_->is_object()) ? json_->size() : 0; }
DataNode DataNode::operator[](size_t index) const {
  return IsArray() && index < json_->size() ? DataNode(&(*json_)[index]) : DataNode();
}
DataNode DataNode::Get(std::string_view key) const {
  if (!IsObject()) return {};
  auto it = json_->find(key);
  return it == json_->end() ? DataNode() : DataNode(&*it);
}
void DataNode::ForEachMember(const std::function<void(const std::string&, DataNode)>& f) const {
  if (!IsObject()) return;
  for (auto it = json_->begin(); it != json_->end(); ++it) f(it.key(), DataNode(&it.value()));
}

std::string DataNode::Describe() const {
  if (!json_) return "nothing";
  // Never the whole of a huge value: the line only needs its start.
  if (json_->is_string() && json_->get_ref<const std::string&>().size() > 40)
    return nlohmann::json(json_->get_ref<const std::string&>().substr(0, 36)).dump(-1, ' ', false,
                                                                                   nlohmann::json::error_handler_t::replace) + "...";
  // Small containers are printed in full below; a list of 12 items becomes "a list of 12 items".
  if ((json_->is_array() || json_->is_object()) && json_->size() > 8)
    return fmt::format("{} of {} {}", json_->is_array() ? "a list" : "an object", json_->size(),
                       json_->is_array() ? "items" : "members");
  std::string text = json_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace engine
