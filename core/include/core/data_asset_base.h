#pragma once
// Base of data assets that can fill themselves from JSON; both operations do nothing here.
#include <string>

class DataAssetBase {
 public:
  virtual ~DataAssetBase() = default;
  virtual void Init(const std::string& json) {}
  virtual void SaveOnlyEditor() {}
};
