// Writes the game's manual page from the command line's table of options:
// "lomberhal_manual_page VERSION FILE".
#include <cstdio>
#include <fstream>

#include "app/command_line.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: lomberhal_manual_page VERSION FILE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << lomberhal::app::ManualPage(argv[1]);
  return out.good() ? 0 : 1;
}
