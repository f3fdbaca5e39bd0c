#!/usr/bin/env bash
# Builds the demo tree: make-tree.sh OUT ARCHIVE-MAKER
# The texts come from demo/tree (UTF-8 with LF in the repository; code page
# 437 with CR LF in the tree); the long texts, the 300 files, the binaries
# and the archives are made here. Needs iconv and zip.
set -euo pipefail
src=$(cd "$(dirname "$0")/tree" && pwd)
out=$1
maker=$2
export LC_ALL=C

if ! command -v zip >/dev/null; then
  echo "The demo tree needs zip. Install it with:"
  echo "  sudo apt-get install zip"
  exit 1
fi

# A text of the repository in the tree's form.
dos_text() { iconv -f UTF-8 -t CP437 "$1" | sed 's/$/\r/'; }
# Text on stdin (UTF-8, LF) in the tree's form.
dos_stdin() { iconv -f UTF-8 -t CP437 | sed 's/$/\r/'; }

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
(cd "$src" && find . -path ./ARCHIVE/INHALT -prune -o -type f -print) | while read -r f; do
  mkdir -p "$out/$(dirname "$f")"
  case "$f" in
    *.BBS | *.TXT | *.txt | *.BAT | *.ZIP) dos_text "$src/$f" >"$out/$f" ;;
    *) cp "$src/$f" "$out/$f" ;;
  esac
done

# Texts for paging and the hex view; programs the File-Action refuses.
for i in $(seq 1 3000); do
  printf 'Zeile %04d: Größe, Übermut und Ärger – ein langer Text zum Blättern.\n' "$i"
done | sed 's/–/-/' | dos_stdin >"$out/TEXTE/LANG.TXT"
for round in 1 2; do
  for i in $(seq 0 255); do printf "\\$(printf %03o "$i")"; done
done >"$out/TEXTE/BINAER.DAT"
{ printf 'MZ'; head -c 510 /dev/zero; } >"$out/PROGRAMM/SETUP.EXE"

# 300 files with 300 descriptions.
mkdir -p "$out/VIELE"
for i in $(seq -w 1 300); do
  printf 'Datei Nummer %s\n' "$i" | dos_stdin >"$out/VIELE/DATEI$i.TXT"
  printf 'DATEI%s.TXT Beschreibung der Datei Nummer %s; Buchstaben tippen sucht, F6 sucht weiter\n' "$i" "$i"
done | dos_stdin >"$out/VIELE/FILES.BBS"

# The archives. Every member dated 17 May 1994, 10:30.
stage=$(mktemp -d)
trap 'chmod -R u+w "$stage"; rm -rf "$stage"' EXIT
mkdir -p "$stage/beispiel/TEXTE/LEER" "$stage/beispiel/DATEN" "$stage/kapitel"
dos_text "$src/ARCHIVE/INHALT/LIESMICH.TXT" >"$stage/beispiel/LIESMICH.TXT"
cp "$out/TEXTE/GEDICHT.TXT" "$out/TEXTE/BRIEF.TXT" "$stage/beispiel/TEXTE/"
cp "$out/TEXTE/BINAER.DAT" "$stage/beispiel/DATEN/"
printf 'Diese Datei ist schreibgeschützt.\n' | dos_stdin >"$stage/beispiel/DATEN/SCHREIB.TXT"
chmod a-w "$stage/beispiel/DATEN/SCHREIB.TXT"
find "$stage/beispiel" -exec touch -t 199405171030 {} +
# Texts deflated, the binary stored, the directories as entries of their own.
(cd "$stage/beispiel" && dos_text "$src/ARCHIVE/INHALT/KOMMENTAR.TXT" |
  zip -q -r -X -n .DAT -z "$out/ARCHIVE/BEISPIEL.ZIP" LIESMICH.TXT TEXTE DATEN)

for i in $(seq -w 1 12); do
  printf 'Kapitel %s\n' "$i" >"$stage/kapitel/kapitel$i.txt"
done
printf 'Ein Name mit Leerzeichen und mehr als acht Zeichen.\n' >"$stage/kapitel/Ein sehr langer Dateiname.txt"
find "$stage/kapitel" -exec touch -t 199405171030 {} +
(cd "$stage/kapitel" && zip -q -X "$out/ARCHIVE/KAPITEL.ZIP" ./*)

"$maker" "$out/ARCHIVE" "$out/TEXTE/GEDICHT.TXT" "$out/LIESMICH.TXT"
