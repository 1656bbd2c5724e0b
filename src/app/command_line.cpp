// The launcher's command line, read against the one table of options.
#include "app/command_line.h"

#include <algorithm>

#include "help/key_help.h"

namespace lomberhal::app {

namespace {

// Only the exact name matches, so "--scene=desk" finds nothing. The result points into the
// constant table and stays valid for the whole run.
const CommandOption* FindOption(std::string_view name) {
  const auto it = std::find_if(kCommandOptions.begin(), kCommandOptions.end(),
                               [&](const CommandOption& o) { return o.name == name; });
  return it == kCommandOptions.end() ? nullptr : &*it;
}

std::string Usage() {
  std::string usage = "lomberhal";
  for (const CommandOption& o : kCommandOptions) {
    usage += " [";
    usage += o.name;
    if (!o.value.empty()) (usage += ' ') += o.value;
    usage += ']';
  }
  return usage;
}

// Roff treats a leading '-' and '.' specially, and '\' everywhere.
std::string Roff(std::string_view text) {
  // The backslash goes before each '-' and '\' at any position, so "--data-dir" becomes
  // "\-\-data\-dir".
  std::string out;
  for (const char c : text) {
    if (c == '-' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

// Checks the whole line but keeps no values: main reads those from the same arguments afterwards.
// The first mistake returns at once, even after a --help, and with no arguments the action stays
// Play.
Command ReadCommandLine(std::span<char* const> args) {
  Command command;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // A null argument becomes empty text, which no option is called, and is refused.
    const std::string_view arg = args[i] ? args[i] : "";
    const std::string_view name = arg == "-h" ? "--help" : arg;
    const CommandOption* option = FindOption(name);
    if (option == nullptr) {
      command = {CommandAction::Refuse, "onbekende optie \"" + std::string(arg) + "\" / unknown option"};
      return command;
    }
    if (!option->value.empty()) {
      // The bounds test comes first, as the other two read the next argument.
      if (i + 1 >= args.size() || args[i + 1] == nullptr || std::string_view(args[i + 1]).empty()) {
        command = {CommandAction::Refuse,
                   std::string(name) + " mist zijn waarde " + std::string(option->value) + " / needs a value"};
        return command;
      }
      // Steps over the value so that it is not looked up as an option: in "--data-dir --help" the
      // second word is the folder's name and no help is shown.
      ++i;
      continue;
    }
    // --help wins over --version when both are given, as it says more.
    if (name == "--help") command.action = CommandAction::Help;
    if (name == "--version" && command.action != CommandAction::Help) command.action = CommandAction::Version;
  }
  return command;
}

std::string VersionText(std::string_view version) { return "Lomberhal " + std::string(version) + "\n"; }

std::string HelpText() {
  std::string text = Usage() + "\n\n";
  std::size_t width = 0;
  // The widest entry sets the column: "--scene desk|garage" gives 7 + 11 + 1 = 19.
  for (const CommandOption& o : kCommandOptions) width = std::max(width, o.name.size() + o.value.size() + 1);
  for (const CommandOption& o : kCommandOptions) {
    std::string left = "  " + std::string(o.name);
    if (!o.value.empty()) (left += ' ') += o.value;
    // Pads to width + 4, here 23: the indent of two, the entry and at least two spaces before the
    // help. No entry is longer than that, so resize never cuts one off.
    left.resize(width + 4, ' ');
    text += left + std::string(o.help) + "\n";
  }
  return text;
}

// Only texts from the tables and the version pass through Roff. The literals carry their own
// markup and escapes, which a pass over the finished page would spoil.
std::string ManualPage(std::string_view version) {
  std::string page = ".TH LOMBERHAL 6 \"\" \"lomberhal " + Roff(version) + "\" \"Spellen\"\n";
  page += ".SH NAAM\nlomberhal \\- verhuur van evenementtechniek vanuit een garage aan de Rotterdamse kade\n";
  page += ".SH OVERZICHT\n.B lomberhal\n";
  for (const CommandOption& o : kCommandOptions) {
    page += "[\\fB" + Roff(o.name) + "\\fR";
    if (!o.value.empty()) page += " \\fI" + Roff(o.value) + "\\fR";
    page += "]\n";
  }
  page +=
      ".SH BESCHRIJVING\n"
      "Een bedrijfssimulatie in het Nederlands: je leidt een verhuurbedrijf voor geluid, licht en podium. "
      "Lever producties af, bouw op, draai de show, breek af en neem verhuur aan de balie aan; "
      "een seizoen duurt veertien speldagen en eindigt met het festival op de kade.\n"
      ".SH OPTIES\n";
  for (const CommandOption& o : kCommandOptions) {
    // After .TP the next line is the tag and the line below it the indented text, so the line
    // breaks here are part of the layout.
    page += ".TP\n\\fB" + Roff(o.name) + "\\fR";
    if (!o.value.empty()) page += " \\fI" + Roff(o.value) + "\\fR";
    page += "\n" + Roff(o.help) + "\n";
  }
  page += ".SH TOETSEN\n";
  // The keys come from the help table, so a key added there appears here without a change.
  for (const help::KeyRow& row : help::AllKeys()) {
    page += ".TP\n\\fB" + Roff(row.keys) + "\\fR (" + Roff(help::ViewTitle(row.view)) + ")\n" + Roff(row.does) +
            "\n";
  }
  // Written by hand, unlike the option and key lists: main returns these numbers, so a change
  // there has to be repeated here.
  page +=
      ".SH AFSLUITSTATUS\n"
      "0 na een gewone afsluiting, 1 als het spel niet kon starten, "
      "2 bij een onbekende optie of een ontbrekende waarde.\n";
  return page;
}

}  // namespace lomberhal::app
