#pragma once
// XmlManager: reads the XML tables "Xml/<name>" of the resources into rows.
//
// A table is a document whose root element is "data"; each child element is a row, read from
// its attributes only. A keyed table needs a unique "key" on every row.
//
// The caller's container is replaced by a new one once the document parses. A read that meets
// a fault (root not "data", a row missing an attribute or holding a bad number, a repeated key)
// logs it and stops there: the rows before it stay. A missing or unparsable resource leaves the
// caller's container as it was. Each returns whether the whole table was read.
#include <concepts>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/xml_readable_data.h"
#include "engine/log.h"
#include "engine/xml.h"

class XmlManager {
 public:
  template <class T>
  requires std::derived_from<T, IXmlReadableData> && std::default_initializable<T>
  static bool ReadXmlToDic(const std::string& fileName, std::unordered_map<std::string, T>& dataDic) {
    std::optional<engine::XmlDocument> document = Load(fileName);
    if (!document) return false;
    dataDic = std::unordered_map<std::string, T>();
    return ForEachRow(*document, fileName, [&](const XmlAttributes& row) {
      std::optional<std::string> key = row.RequiredString("key");
      if (!key) return false;
      if (dataDic.contains(*key)) {
        engine::LogError("{}:{}: the key \"{}\" is repeated", document->What(), document->Line(row.Element()),
                         *key);
        return false;
      }
      T data;
      if (!data.Initialize(row)) return false;
      dataDic.emplace(*key, std::move(data));
      return true;
    });
  }

  template <class T>
  requires std::derived_from<T, IXmlReadableData> && std::default_initializable<T>
  static bool ReadXmlToList(const std::string& fileName, std::vector<T>& dataList) {
    std::optional<engine::XmlDocument> document = Load(fileName);
    if (!document) return false;
    dataList = std::vector<T>();
    return ForEachRow(*document, fileName, [&](const XmlAttributes& row) {
      T data;
      if (!data.Initialize(row)) return false;
      dataList.push_back(std::move(data));
      return true;
    });
  }

  // The resource path of a table: "Xml/" + name.
  static std::string ResourcePath(const std::string& fileName) { return "Xml/" + fileName; }

 private:
  // The parsed document of "Xml/<fileName>.xml", or nullopt (logged).
  static std::optional<engine::XmlDocument> Load(const std::string& fileName);
  // Calls `read` for every row in document order until one fails; logs where the read stopped.
  template <class F>
  static bool ForEachRow(const engine::XmlDocument& document, const std::string& fileName, F&& read) {
    pugi::xml_node root = document.Root("data");
    if (!root) return false;
    int rows = 0;
    for (pugi::xml_node element : engine::XmlElements(root)) {
      if (!read(XmlAttributes(document, element))) {
        ReportStop(fileName, rows);
        return false;
      }
      ++rows;
    }
    return true;
  }
  static void ReportStop(const std::string& fileName, int rowsKept);
};
