// The version text the title screen shows is the project's version as the
// top-level CMakeLists.txt declares it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/version.h"

namespace lomberhal::engine {
namespace {

TEST(VersionText, IsTheProjectVersionOfTheBuild) {
  std::ifstream in(std::string(LOMBERHAL_TEST_DATA) + "/../CMakeLists.txt");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string cmake = text.str();
  std::smatch match;
  ASSERT_TRUE(std::regex_search(cmake, match, std::regex(R"(project\(\s*\w+\s+VERSION\s+([0-9]+\.[0-9]+\.[0-9]+))")));
  EXPECT_EQ(VersionText(), match[1].str());
  EXPECT_TRUE(std::regex_match(std::string(VersionText()), std::regex(R"([0-9]+\.[0-9]+\.[0-9]+)")));
}

}  // namespace
}  // namespace lomberhal::engine
