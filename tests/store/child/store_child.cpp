// A second copy of the game for the storage tests: it opens a season store in
// the directory it is given and, depending on its first argument, holds the
// lock, tries one save, or saves numbered seasons until it is killed; or it
// opens a preferences file and flushes it once.
//
//   store_child hold DIR         take the lock, print the message, wait for stdin to close
//   store_child save DIR         load, change, save once; print both messages
//   store_child play DIR         load; print the message, the season's Cash; save; print the message
//   store_child once DIR N       save NumberedSeason(N) without loading; print both messages
//   store_child loop DIR         save NumberedSeason(n), n+1, ... printing each n once saved
//   store_child background-loop DIR   the same, each written on the store's writer thread and
//                                printed once that save is complete
//   store_child prefs FILE       open preferences; print the slot's Cash or "-"; flush; print the result
//   store_child prefs-hold FILE  take the preferences for writing, print the problem, wait for stdin to close
//   store_child garage FILE      the garage's keeper on the preferences: load, print the message and
//                                the season's Cash; save it with one euro more; print the message
//   store_child slot FILE N      write NumberedSeason(N) into the slot without loading; print the result
//   store_child slot-after-load FILE N   the garage's keeper: load, then save NumberedSeason(N);
//                                print both messages
//   store_child after-load DIR N load, then save NumberedSeason(N); print both messages
//   store_child nobody MODE DIR  drop to uid/gid 65534 first (when run as root), then MODE
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <grp.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbered_season.h"
#include "store/garage_slot.h"
#include "store/season_keeper.h"
#include "store/season_store.h"

namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(1, text.data(), text.size()) < 0) _exit(4);
}

std::string Shown(const std::string& message) { return message.empty() ? "-" : message; }

int Preferences(const char* file) {
  lomberhal::FilePreferences prefs(file);
  const auto slot = lomberhal::ReadSlot(prefs, lomberhal::Slot);
  Say(slot ? std::to_string(slot->Cash) : "-");
  prefs.SetInt("Lomberhal.Schermstand", 1);
  Say(prefs.Flush() ? "flushed" : "failed");
  return 0;
}

void WaitForInputToClose() {
  char c;
  while (::read(0, &c, 1) > 0) {
  }
}

int Garage(const std::string& mode, const char* file, const char* extra) {
  lomberhal::FilePreferences prefs(file);
  if (mode == "prefs-hold") {
    Say(Shown(std::string(prefs.HoldForWriting())));
    WaitForInputToClose();
    return 0;
  }
  if (mode == "slot" && extra != nullptr) {
    Say(lomberhal::WriteSlot(prefs, lomberhal::testing::NumberedSeason(std::atoi(extra))) ? "flushed" : "failed");
    return 0;
  }
  lomberhal::SlotKeeper keeper(prefs);
  lomberhal::Season s = keeper.Load(1);
  if (mode == "slot-after-load" && extra != nullptr) {
    Say(Shown(keeper.Message()));
    keeper.Save(lomberhal::testing::NumberedSeason(std::atoi(extra)));
    Say(Shown(keeper.Message()));
    return 0;
  }
  Say(Shown(keeper.Message()));
  Say(std::to_string(s.Cash));
  s.Cash += 1;
  keeper.Save(s);
  Say(Shown(keeper.Message()));
  return 0;
}

int Run(const std::string& mode, const char* dir, const char* extra) {
  if (mode == "prefs") return Preferences(dir);
  if (mode == "prefs-hold" || mode == "garage" || mode == "slot" || mode == "slot-after-load") return Garage(mode, dir, extra);
  lomberhal::SeasonStore store(dir);
  Say(Shown(store.Message()));
  if (mode == "hold") {
    WaitForInputToClose();
    return 0;
  }
  if (mode == "save") {
    lomberhal::Season s = store.Load();
    s.Cash += 1;
    store.Save(s);
    Say(Shown(store.Message()));
    return 0;
  }
  if (mode == "play") {
    const lomberhal::Season s = store.Load();
    Say(Shown(store.Message()));
    Say(std::to_string(s.Cash));
    store.Save(s);
    Say(Shown(store.Message()));
    return 0;
  }
  if (mode == "after-load" && extra != nullptr) {
    store.Load();
    Say(Shown(store.Message()));
    store.Save(lomberhal::testing::NumberedSeason(std::atoi(extra)));
    Say(Shown(store.Message()));
    return 0;
  }
  if (mode == "once" && extra != nullptr) {
    store.Save(lomberhal::testing::NumberedSeason(std::atoi(extra)));
    Say(Shown(store.Message()));
    return 0;
  }
  if (mode == "loop" || mode == "background-loop") {
    const bool background = mode == "background-loop";
    lomberhal::Season s = store.Load();
    std::int32_t n = s.Cash - lomberhal::testing::kNumberedBase;
    for (;;) {
      ++n;
      if (background) {
        store.SaveInBackground(lomberhal::testing::NumberedSeason(n));
        store.TakeOutcome(true);
      } else {
        store.Save(lomberhal::testing::NumberedSeason(n));
      }
      if (!store.Message().empty()) return 3;
      Say(std::to_string(n));
    }
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Lines end in a bare newline on every system.
  ::_setmode(1, _O_BINARY);
#else
  if (argc >= 4 && std::strcmp(argv[1], "nobody") == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      Say("cannot drop privileges");
      return 5;
    }
    return Run(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
  }
#endif
  if (argc >= 3) return Run(argv[1], argv[2], argc >= 4 ? argv[3] : nullptr);
  return 2;
}
