/*
 * Gives each table test a private content root, so the tables it loads are the ones it wrote.
 * SetUp saves the current roots, swaps in a fresh directory, silences the console and collects
 * error messages in errors_; TearDown undoes this and deletes the directory. A test writes its
 * tables with WriteTable, building rows with Row, before it asks the code under test to load them.
 */
#pragma once
// Tables written into a private content root for each test, with the log captured.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"

namespace datatest {

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    roots_ = engine::Resources::ContentRoots();
    root_ = MakeTempDir();
    std::filesystem::create_directories(root_ / "resources" / "Xml");
    engine::Resources::SetContentRoots({root_});
    engine::log::SetConsoleEnabled(false);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Messages below error level are dropped.
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }
  void TearDown() override {
    engine::log::RemoveSink(sink_);
    engine::log::SetConsoleEnabled(true);
    engine::Resources::SetContentRoots(roots_);
    std::filesystem::remove_all(root_);
  }

  void WriteTable(const std::string& name, std::string_view xml) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight afterwards.
    std::ofstream(root_ / "resources" / "Xml" / (name + ".xml")) << xml;
  }
  void UseContentRoots(std::vector<std::filesystem::path> roots) {
    engine::Resources::SetContentRoots(std::move(roots));
  }

  std::vector<std::string> errors_;

 private:
  // A fresh directory of its own, so test processes running side by side never share files.
  static std::filesystem::path MakeTempDir() {
    // mkdtemp replaces the six X characters in this string itself, so afterwards the pattern holds
    // the real directory name.
    std::string pattern = (std::filesystem::temp_directory_path() / "hp-core-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "hp-core-data";
    return pattern;
  }

  std::vector<std::filesystem::path> roots_;
  std::filesystem::path root_;
  int sink_ = 0;
};

// A complete word row.
inline std::string Row(const std::string& key, const std::string& kor = "가", const std::string& eng = "a",
                       const std::string& korSize = "30", const std::string& engSize = "28",
                       const std::string& width = "200.5", const std::string& height = "40") {
  // Values are inserted without escaping, so callers must pass text that is already valid inside a
  // quoted XML attribute.
  return "<word key=\"" + key + "\" korWord=\"" + kor + "\" engWord=\"" + eng + "\" korSize=\"" + korSize +
         "\" engSize=\"" + engSize + "\" engWidth=\"" + width + "\" engHeight=\"" + height + "\"/>";
}

}  // namespace datatest
