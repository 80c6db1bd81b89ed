/*
 * Turns a tag into readable text, with one Visitor overload for each kind of value it can hold.
 */
#include "engine/tween/tween_tag.h"

#include <fmt/format.h>

namespace engine {

std::string TweenTag::ToString() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "(none)"; }
    std::string operator()(int64_t v) const { return fmt::format("{}", v); }
    // The quotes tell the text "7" from the number 7.
    std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
    std::string operator()(Identity id) const { return fmt::format("object #{}", id.instance_id); }
  };
  return std::visit(Visitor{}, value_);
}

}  // namespace engine
