/*
 * Loads XML text into a pugixml tree and reads attributes from it, logging problems with the
 * document's name and usually a line. Parse refuses text that is too large, malformed or too
 * deeply nested, so a document it returns is within both limits. The original text is kept beside
 * the tree because line numbers are counted from byte offsets only when a message needs one.
 */
#include "engine/xml.h"

#include "engine/content_limits.h"
#include "engine/log.h"
#include "engine/number_text.h"

#include <algorithm>

namespace engine {
namespace {

// How deep the elements nest, walked without recursion; stops counting past `most`.
int Depth(const pugi::xml_document& doc, int most) {
  // The top level counts as 0 and text counts as a level of its own, so text in an element
  // directly under the root gives 2.
  int depth = 0, deepest = 0;
  pugi::xml_node n = doc.first_child();
  while (n && deepest <= most) {
    if (pugi::xml_node child = n.first_child()) {
      n = child;
      deepest = std::max(deepest, ++depth);
      continue;
    }
    // Climbs to the nearest ancestor with a next sibling. After the last node the climb passes the
    // document node, whose parent is null, and that ends the walk.
    while (n && !n.next_sibling()) {
      n = n.parent();
      --depth;
    }
    if (n) n = n.next_sibling();
  }
  return deepest;
}

}  // namespace

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string_view what) {
  if (text.size() > limits::kMaxFileBytes) {
    LogError("{}: {} bytes, more than the {} one file may hold; not read", what, text.size(), limits::kMaxFileBytes);
    return std::nullopt;
  }
  XmlDocument result;
  // load_buffer parses a copy of its own, so text_ keeps the original bytes that LineAt counts in.
  result.text_ = std::string(text);
  result.what_ = std::string(what);
  // Held by pointer, so the tree keeps its address when the XmlDocument is moved into the returned
  // optional.
  result.doc_ = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result parsed =
      result.doc_->load_buffer(result.text_.data(), result.text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    LogError("{}:{}: not valid XML ({})", what, result.LineAt(parsed.offset), parsed.description());
    return std::nullopt;
  }
  if (Depth(*result.doc_, limits::kMaxNesting) > limits::kMaxNesting) {
    LogError("{}: elements nest deeper than {} levels; not read", what, limits::kMaxNesting);
    return std::nullopt;
  }
  return result;
}

pugi::xml_node XmlDocument::Root(std::string_view name) const {
  pugi::xml_node root = doc_->document_element();
  if (name != root.name()) {
    LogError("{}:{}: the root element is <{}>, expected <{}>", what_, Line(root), root.name(), name);
    // An empty pugixml node can still be queried; lookups on it find nothing.
    return {};
  }
  return root;
}

std::optional<std::string_view> XmlDocument::Attribute(pugi::xml_node element, const char* name) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) return std::nullopt;
  // The view points into the tree and must not outlive the document. An attribute present but
  // empty gives an empty view, not nullopt, so Required accepts it.
  return std::string_view(attribute.value());
}

std::optional<std::string_view> XmlDocument::Required(pugi::xml_node element, const char* name) const {
  auto value = Attribute(element, name);
  if (!value) LogError("{}:{}: <{}> has no attribute \"{}\"", what_, Line(element), element.name(), name);
  return value;
}

std::optional<int> XmlDocument::RequiredInt(pugi::xml_node element, const char* name) const {
  auto text = Required(element, name);
  // Required has already logged the missing attribute, so no second message follows.
  if (!text) return std::nullopt;
  // ParseInt allows blanks around the number and a plus sign: " +7 " is 7, while "7.0" and empty
  // text are refused.
  auto value = ParseInt(*text);
  if (!value) {
    LogError("{}:{}: <{}> attribute \"{}\" is not a whole number: \"{}\"", what_, Line(element), element.name(),
             name, *text);
  }
  return value;
}

std::optional<float> XmlDocument::RequiredFloat(pugi::xml_node element, const char* name) const {
  auto text = Required(element, name);
  if (!text) return std::nullopt;
  auto value = ParseFloat(*text);
  if (!value) {
    LogError("{}:{}: <{}> attribute \"{}\" is not a number: \"{}\"", what_, Line(element), element.name(), name,
             *text);
  }
  return value;
}

int XmlDocument::Line(pugi::xml_node node) const { return node ? LineAt(node.offset_debug()) : 0; }

int XmlDocument::LineAt(std::ptrdiff_t offset) const {
  if (offset < 0) return 0;
  size_t end = std::min(static_cast<size_t>(offset), text_.size());
  // Scans from the start of the text on every call, which suits error messages but would be slow
  // for each node of a large file.
  return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace engine
