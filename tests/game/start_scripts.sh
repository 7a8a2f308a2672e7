# Sourced by the tests of the installed game: the scripts of the start and the ways in which they are spoiled.

# <file below Data>|<damage>|<what the box says, with DATA for the data folder's real path>
# A cut ends the file where a statement ends: before the first line that matches the pattern.
start_script_cases=(
  "Startup.lua|missing|DATA/Startup.lua: No such file or directory"
  "Startup.lua|cut before ^local function BindHeldKey|DATA/Startup.lua: the start ran to its end and opened no screen"
  "Startup.lua|syntax|DATA/Startup.lua:1: unexpected symbol near '='"
  "Startup.lua|fails|DATA/Startup.lua:1: attempt to index global 'nothing' (a nil value)"
  "Menu/FirstMenu.lua|missing|cannot open DATA/Menu/FirstMenu.lua: No such file or directory"
  "Menu/FirstMenu.lua|cut before ^Entity.SetString|DATA/Menu/FirstMenu.lua: the start's first screen, MenuTitleCard, leads nowhere"
  "Menu/FirstMenu.lua|syntax|DATA/Menu/FirstMenu.lua:1: unexpected symbol near '='"
  "Menu/FirstMenu.lua|fails|DATA/Menu/FirstMenu.lua:1: attempt to index global 'nothing' (a nil value)"
  "Menu/TitleCard.lua|missing|DATA/Menu/TitleCard.lua: No such file or directory"
  "Menu/TitleCard.lua|cut before ^function Start|DATA/Menu/TitleCard.lua: it has no function Start"
  "Menu/TitleCard.lua|syntax|DATA/Menu/TitleCard.lua:1: unexpected symbol near '='"
  "Menu/TitleCard.lua|fails|DATA/Menu/TitleCard.lua:1: attempt to index global 'nothing' (a nil value)"
)

# spoil_start_script <file> <damage>
spoil_start_script() {
  case $2 in
    missing) rm "$1" ;;
    "cut before "*) sed -i "/${2#cut before }/,\$d" "$1" ;;
    syntax) sed -i '1i x = = 1' "$1" ;;
    fails) sed -i '1i nothing.here = 1' "$1" ;;
  esac
}

# named_problem <data folder> <text with DATA>
named_problem() { echo "${2//DATA/$(realpath "$1")}"; }
