// The table of the game's keys (key_help.h).
#include "help/key_help.h"

#include <array>

namespace lomberhal::help {

namespace {

// Holds the key rows in both languages as constant data and picks out the ones a view needs.
// KeysOf returns pointers into this table rather than copies, and they stay valid for the whole
// run. The size is written out: a row too many does not compile, but a row too few leaves an empty
// one at the end that counts as a Title row, so change the number together with the rows.
constexpr std::array<KeyRow, 17> kKeys{{
    {KeyView::Title, "Return", "\"Spelen\": het spel in", "Return", "\"Spelen\" on the title screen"},
    {KeyView::Title, "Escape", "\"Stoppen\": het spel uit (in een venster, niet op een telefoon of in de browser)",
     "Escape", "\"Stoppen\" on the title screen: ends the game (a desktop window; not on a phone or in the browser)"},
    {KeyView::Street, "W A S D of de pijltjes", "lopen (vooruit is omhoog op het scherm)", "W A S D or the arrows",
     "walk (forward is up the screen)"},
    {KeyView::Street, "E", "doen wat de tekstballon boven de plek zegt", "E",
     "acts at the spot the player stands at (the speech bubble over it says what it does)"},
    {KeyView::Street, "Escape", "de telefoon openen; bij een rinkelend gesprek: \"Later\"", "Escape",
     "opens the phone; while the neighbour's call rings it answers \"Later\""},
    {KeyView::Street, "Return", "het verslag van de dag die de klok sloot wegleggen (\"Verder\")", "Return",
     "puts away the morning's report of the day the clock closed (\"Verder\"; Escape too)"},
    {KeyView::Street, "Spatie", "de klok stilzetten en weer laten lopen", "Space",
     "pauses the clock and sets it going again"},
    {KeyView::Street, "Tab", "de klok op gewoon of drie keer zo snel (en laten lopen)", "Tab",
     "switches the clock between normal and triple speed (and sets it going); a working day of 08:00 to "
     "18:00 takes four real minutes at normal speed"},
    {KeyView::Wheel, "W of pijltje omhoog", "gas geven en remmen", "W or the up arrow", "gives gas and brakes"},
    {KeyView::Wheel, "A D of pijltjes links en rechts", "van rijstrook wisselen", "A D or left and right",
     "change lanes"},
    {KeyView::Phone, "Escape", "een stap terug; op het beginscherm de telefoon dicht", "Escape",
     "goes back one level; on the home screen closes the phone"},
    {KeyView::Phone, "Spatie / Tab", "de klok stilzetten / sneller, ook met de telefoon open", "Space / Tab",
     "pause and speed, as on the street"},
    {KeyView::Panel, "Escape", "het paneel sluiten", "Escape", "closes the panel"},
    {KeyView::Panel, "Spatie / Tab", "de klok stilzetten / sneller, ook met een paneel open", "Space / Tab",
     "pause and speed, as on the street"},
    {KeyView::Desk, "Escape", "een venster dicht; anders naar het eerste tabblad", "Escape",
     "closes the open dialog; without one, goes back to the first tab"},
    {KeyView::Anywhere, "F1", "deze hulp bij de toetsen tonen en verbergen", "F1",
     "shows and hides the keys of the current view (on the desk too)"},
    {KeyView::Anywhere, "F11 of Alt+Return", "volledig scherm aan en uit", "F11 or Alt+Return",
     "full screen on and off (on the desk too); the window's size, place and full screen are remembered for "
     "the next start"},
}};

// Indexed by the value of KeyView, so the order must be that of the enum: Wheel is 2 and gives
// "Achter het stuur". A new view needs an entry at the same place in both lists.
constexpr std::array<std::string_view, 7> kTitles{"Titelscherm", "Op straat", "Achter het stuur", "Telefoon",
                                                  "Panelen",     "Bureau",    "Overal"};
constexpr std::array<std::string_view, 7> kTitlesEn{"title screen", "on the street", "at the wheel", "on the phone",
                                                    "on a panel",   "the desk",      "everywhere"};

}  // namespace

std::span<const KeyRow> AllKeys() { return kKeys; }

// For Wheel this writes its two rows and then the two Anywhere rows, and returns 4. Entries of
// `out` past the returned count are left as they were.
std::size_t KeysOf(KeyView view, std::span<const KeyRow*> out) {
  std::size_t n = 0;
  // Two passes over the table keep the Anywhere rows last, wherever they stand in it.
  for (const KeyView v : {view, KeyView::Anywhere}) {
    // Once `out` is full, further rows are dropped without a sign, so the count never exceeds its
    // size.
    for (const KeyRow& row : kKeys)
      if (row.view == v && n < out.size()) out[n++] = &row;
    // Asked for Anywhere itself, the second pass would list the same rows again, four instead of
    // two.
    if (view == KeyView::Anywhere) break;
  }
  return n;
}

// The index is not checked, so the value must be one of the named views.
std::string_view ViewTitle(KeyView view) { return kTitles[static_cast<std::size_t>(view)]; }
std::string_view ViewTitleEn(KeyView view) { return kTitlesEn[static_cast<std::size_t>(view)]; }

}  // namespace lomberhal::help
