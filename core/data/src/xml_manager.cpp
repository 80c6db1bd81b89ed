/*
 * Finds, reads and parses a table's file for the readers in the header. They replace the caller's
 * container only after Load succeeds.
 */
#include "core/data/xml_manager.h"

#include "engine/resources.h"

std::optional<engine::XmlDocument> XmlManager::Load(const std::string& fileName) {
  const std::string path = ResourcePath(fileName);
  auto file = engine::Resources::FindFile(path, {".xml"});
  if (!file) {
    engine::LogError("XML table \"{}\" is missing; the previous table stays", path);
    return std::nullopt;
  }
  auto text = engine::Resources::ReadText(*file);
  if (!text) {
    engine::LogError("XML table \"{}\" could not be read; the previous table stays", path);
    return std::nullopt;
  }
  return engine::XmlDocument::Parse(*text, path);
}

// rowsKept counts the rows read before the fault, so 3 means the fourth row failed.
void XmlManager::ReportStop(const std::string& fileName, int rowsKept) {
  engine::LogError("XML table \"{}\": the read stopped; {} rows before the fault are kept",
                   ResourcePath(fileName), rowsKept);
}
