/*
 * Gives row classes typed access to one element's attributes. The document is held by reference
 * and must outlive this object, but returned strings are copies that stay valid after it.
 */
#include "core/data/xml_readable_data.h"

std::optional<std::string> XmlAttributes::Optional(const char* name) const {
  if (auto text = engine::XmlDocument::Attribute(element_, name)) return std::string(*text);
  return std::nullopt;
}

std::optional<std::string> XmlAttributes::RequiredString(const char* name) const {
  if (auto text = document_.Required(element_, name)) return std::string(*text);
  return std::nullopt;
}

std::optional<int> XmlAttributes::RequiredInt(const char* name) const {
  return document_.RequiredInt(element_, name);
}

std::optional<float> XmlAttributes::RequiredFloat(const char* name) const {
  return document_.RequiredFloat(element_, name);
}
