#pragma once
// XML content (word and popup tables): parsing with a clear error line, the root check, child
// elements in document order, and attributes that must be present. Numbers in attributes are
// read with engine/number_text.h, so a comma-decimal locale changes nothing.
#include <pugixml.hpp>

#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The child elements of a node in document order, optionally only those of one name; text,
// comments and other node kinds are skipped.
class XmlElements {
 public:
  class Iterator {
   public:
    using value_type = pugi::xml_node;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(pugi::xml_node node, const char* name) : node_(node), name_(name) { Settle(); }
    pugi::xml_node operator*() const { return node_; }
    Iterator& operator++() {
      node_ = node_.next_sibling();
      Settle();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

   private:
    void Settle() {
      while (node_ && (node_.type() != pugi::node_element || (name_ && std::strcmp(node_.name(), name_) != 0)))
        node_ = node_.next_sibling();
    }
    pugi::xml_node node_;
    const char* name_ = nullptr;
  };

  explicit XmlElements(pugi::xml_node parent, const char* name = nullptr) : parent_(parent), name_(name) {}
  Iterator begin() const { return Iterator(parent_.first_child(), name_); }
  Iterator end() const { return Iterator(); }

 private:
  pugi::xml_node parent_;
  const char* name_;
};

class XmlDocument {
 public:
  // Parses UTF-8 text; on failure logs "<what>:<line>: not valid XML (...)" and returns nullopt.
  static std::optional<XmlDocument> Parse(std::string_view text, std::string_view what);

  // The root element when it is named `name`; otherwise logs and returns a null node.
  pugi::xml_node Root(std::string_view name) const;

  // The attribute's text, or nullopt when the element has no such attribute.
  static std::optional<std::string_view> Attribute(pugi::xml_node element, const char* name);

  // The same for an attribute that must be there: a missing one logs a line naming the
  // document, the line, the element and the attribute. The number forms also log text that is
  // not a number of that kind.
  std::optional<std::string_view> Required(pugi::xml_node element, const char* name) const;
  std::optional<int> RequiredInt(pugi::xml_node element, const char* name) const;
  std::optional<float> RequiredFloat(pugi::xml_node element, const char* name) const;

  // 1-based line of a node in the source text (0 when unknown), for content error lines.
  int Line(pugi::xml_node node) const;
  const std::string& What() const { return what_; }

 private:
  XmlDocument() = default;
  int LineAt(std::ptrdiff_t offset) const;

  std::unique_ptr<pugi::xml_document> doc_;
  std::string text_;
  std::string what_;
};

}  // namespace engine
