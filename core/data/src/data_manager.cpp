/*
 * Answers word, font size and text box lookups from wordConfigs, which Init fills from XML. Until
 * then the table is empty and GetWord returns the key it was given.
 */
#include "core/data/data_manager.h"

#include "core/data/xml_manager.h"

namespace {

// The table writes a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string text) {
  // The two characters become one, so at + 1 is the first position after the new break.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

// The pointer leads into wordConfigs; do not keep it across Init, which can replace the map.
const WordData* Find(const std::string& key) {
  auto it = DataManager::wordConfigs.find(key);
  return it == DataManager::wordConfigs.end() ? nullptr : &it->second;
}

}  // namespace

void DataManager::Init() { XmlManager::ReadXmlToDic<WordData>("words", wordConfigs); }

std::string DataManager::GetWord(const std::string& key, ELanguage language) {
  if (key.empty()) return key;
  const WordData* word = Find(key);
  if (!word) return key;
  switch (language) {
    case ELanguage::English:
      return WithLineBreaks(word->eng);
    case ELanguage::Korean:
      return WithLineBreaks(word->kor);
  }
  return "";
}

int DataManager::GetFontSize(const std::string& key, ELanguage language) {
  const WordData* word = Find(key);
  if (!word) {
    engine::LogError("word table: no row \"{}\" for a font size", key);
    return 0;
  }
  switch (language) {
    case ELanguage::English:
      return word->engSize;
    case ELanguage::Korean:
      return word->korSize;
  }
  return 0;
}

engine::Vec2 DataManager::GetRectSize(const std::string& key, ELanguage language) {
  // The language is tested before the lookup, so a missing key logs nothing for other languages.
  if (language != ELanguage::English) return {0, 0};
  const WordData* word = Find(key);
  if (!word) {
    engine::LogError("word table: no row \"{}\" for a text box size", key);
    return {0, 0};
  }
  return {word->engWidth, word->engHeight};
}
