// The desk's key help: F1 shows the keys over the board as a dialog of its
// own, from the game's one table of keys; Escape, F1 or "Sluiten" closes it.
#include "desk/desk.h"
#include "help/key_help.h"

namespace lomberhal {

namespace p = palette;

void Desk::ToggleKeyHelp() {
  if (modal == "keys")
    modal.clear();
  else if (modal.empty())
    modal = "keys";  // over another dialog the keys are that dialog's own
}

void Desk::KeysDialog() {
  const std::size_t count = help::KeysOf(help::KeyView::Desk, keyRows);
  const int height = 172 + 46 * static_cast<int>(count);
  const int top = (800 - height) / 2;
  s->Fill(300, top, 680, height, p::White);
  s->Fill(300, top, 680, 7, p::Gold);
  Tag("TOETSEN   /   BUREAU", 324, top + 26, 620, p::Muted);
  s->Text("Toetsen", 322, top + 50, 631, 40, 30, p::Ink, Face::Bold, Align::Left, false);
  for (std::size_t i = 0; i < count; ++i) {
    const int y = top + 100 + 46 * static_cast<int>(i);
    s->Fill(324, y, 190, 36, p::Soft);
    s->Text(keyRows[i]->keys, 330, y, 178, 36, 14, p::Ink, Face::Mono, Align::Left, false);
    s->Text(keyRows[i]->does, 528, y, 428, 36, 15, p::Muted, Face::Normal, Align::Left, false);
  }
  Button("Sluiten", 760, top + height - 58, 196, 40, [this] { modal.clear(); }, true, true);
}

}  // namespace lomberhal
