#pragma once
// WordData: one row of the word table, a text in Korean and English with its sizes.
#include <string>

#include "core/data/xml_readable_data.h"

class WordData : public IXmlReadableData {
 public:
  std::string key;
  std::string kor;
  std::string eng;
  int korSize = 0;
  int engSize = 0;
  float engWidth = 0;
  float engHeight = 0;

  // Every attribute is required: "key", "korWord", "engWord", "korSize", "engSize", "engWidth",
  // "engHeight".
  bool Initialize(const XmlAttributes& attributes) override;
};
