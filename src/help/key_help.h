// The game's keys, one table for every place that tells them: the key help
// over the game (F1, on both front-ends), the README's controls table and the
// manual page. A key that changes changes here, and the three follow.
#pragma once

#include <span>
#include <string_view>

namespace lomberhal::help {

// Where the player is, as far as the keys go; Anywhere rows hold in all.
enum class KeyView { Title, Street, Wheel, Phone, Panel, Desk, Anywhere };

struct KeyRow {
  KeyView view;
  std::string_view keys;     // as the overlay names them ("W A S D of de pijltjes")
  std::string_view does;     // in the game's Dutch
  std::string_view keysEn;   // for the README
  std::string_view doesEn;
};

// Every row, in the order the README lists them (view by view).
std::span<const KeyRow> AllKeys();
// The rows of one view, followed by the Anywhere rows.
// `out` must hold AllKeys().size() rows; returns how many were written.
std::size_t KeysOf(KeyView view, std::span<const KeyRow*> out);
// The view's title over its rows ("Op straat").
std::string_view ViewTitle(KeyView view);
std::string_view ViewTitleEn(KeyView view);

}  // namespace lomberhal::help
