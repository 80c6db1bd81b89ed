/*
 * Fills one word row from its element's attributes, reading them all before assigning any.
 */
#include "core/data/word_data.h"

bool WordData::Initialize(const XmlAttributes& attributes) {
  auto k = attributes.RequiredString("key");
  auto korWord = attributes.RequiredString("korWord");
  auto engWord = attributes.RequiredString("engWord");
  auto korSizeValue = attributes.RequiredInt("korSize");
  auto engSizeValue = attributes.RequiredInt("engSize");
  auto width = attributes.RequiredFloat("engWidth");
  auto height = attributes.RequiredFloat("engHeight");
  // Checking only after the last read lets one pass log each bad attribute, and a failed row
  // leaves the members unchanged.
  if (!k || !korWord || !engWord || !korSizeValue || !engSizeValue || !width || !height) return false;
  key = std::move(*k);
  kor = std::move(*korWord);
  eng = std::move(*engWord);
  korSize = *korSizeValue;
  engSize = *engSizeValue;
  engWidth = *width;
  engHeight = *height;
  return true;
}
