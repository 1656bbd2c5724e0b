#!/usr/bin/env bash
# The README's controls table is the one the game's table of keys prints.
#   readme_keys.sh KEY_TABLE README
set -euo pipefail
table=$1 readme=$2
diff <("$table") <(sed -n '/^<!-- keys/,/^<!-- \/keys -->/p' "$readme" | sed '1d;$d') ||
  { echo "README.md's controls table differs from the game's keys (above); paste lomberhal_key_table's output"; exit 1; }
