#pragma once
// DataManager: the word table of the whole process, looked up by key and language.
#include <string>
#include <unordered_map>

#include "core/core_types.h"
#include "core/data/word_data.h"
#include "engine/math.h"

class DataManager {
 public:
  static inline std::unordered_map<std::string, WordData> wordConfigs;

  // Reads the word table "words".
  static void Init();

  // The word in that language, with each backslash-n written in the table turned into a line
  // break. An empty key or one the table lacks comes back as it is, so a missing word shows its
  // key; a language other than the two gives "".
  static std::string GetWord(const std::string& key, ELanguage language);
  // The font size for the language; 0 for other languages and, with an error line, for a key the
  // table lacks.
  static int GetFontSize(const std::string& key, ELanguage language);
  // The English text box, or (0, 0) for every other language (the box stays as authored then),
  // and, with an error line, for an English key the table lacks.
  static engine::Vec2 GetRectSize(const std::string& key, ELanguage language);
};
