// Prints the README's controls table from the game's table of keys, so that
// the two cannot drift apart (a test compares them):
//   lomberhal_key_table
#include <cstdio>
#include <string>

#include "help/key_help.h"

int main() {
  using namespace lomberhal::help;
  std::string table = "| keys | where | what they do |\n|---|---|---|\n";
  for (const KeyRow& row : AllKeys()) {
    table += "| " + std::string(row.keysEn) + " | " + std::string(ViewTitleEn(row.view)) + " | " +
             std::string(row.doesEn) + " |\n";
  }
  std::fputs(table.c_str(), stdout);
  return 0;
}
