#pragma once
// IXmlReadableData: a row of an XML table, filled from its element's attributes.
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/xml.h"

// The attributes of one row element. Required values log a line naming the table, the line and
// the attribute when they are missing or are not numbers.
class XmlAttributes {
 public:
  XmlAttributes(const engine::XmlDocument& document, pugi::xml_node element)
      : document_(document), element_(element) {}

  // The attribute, or nullopt when the element has none (no log line).
  std::optional<std::string> Optional(const char* name) const;
  std::optional<std::string> RequiredString(const char* name) const;
  std::optional<int> RequiredInt(const char* name) const;
  std::optional<float> RequiredFloat(const char* name) const;

  const engine::XmlDocument& Document() const { return document_; }
  pugi::xml_node Element() const { return element_; }

 private:
  const engine::XmlDocument& document_;
  pugi::xml_node element_;
};

class IXmlReadableData {
 public:
  virtual ~IXmlReadableData() = default;
  // Fills the row; false when an attribute the row needs is missing or malformed (already
  // logged), which ends the table's read at this row.
  virtual bool Initialize(const XmlAttributes& attributes) = 0;
};
