#!/bin/sh
# Makes the large texts of the pager benchmarks in folder $1 (created when
# missing), of about $2 MiB each (default 1024):
#   text-crlf.txt  lines of words from a fixed vocabulary, CR LF ended, with
#                  the needle line "Die NADEL im Heuhaufen" at 0.5 % and at
#                  99.5 % of the file;
#   text-2g.txt    the same text doubled and cut to 2 GiB - 1 bytes (only
#                  for the full size);
#   text-lf.txt    text-crlf.txt with LF line ends only.
# Files already there are kept: each is written under a name private to
# this run and renamed when complete, so a file there is whole, and runs
# side by side never write the same file. Nothing of this is committed.
set -eu
dir=$1
mib=${2:-1024}
mkdir -p "$dir"
cd "$dir"
part=part.$$
trap 'rm -f ./*."$part"' EXIT
if [ ! -f text-crlf.txt ]; then
  python3 - "$mib" > text-crlf.txt.$part <<'PY'
import random, sys
mib = int(sys.argv[1])
total = mib * 1024 * 1024
words = ("Anfang Bericht Datei Eintrag Fenster Gruppe Hinweis Inhalt Jahr Kopie "
         "Liste Menge Nummer Ordner Pfad Quelle Rechner Speicher Tabelle Umfang "
         "Verzeichnis Wert Zeile Zeichen Archiv Block Marke Suche Seite Ende").split()
rng = random.Random(21)
lines = []
size = 0
while size < 4 * 1024 * 1024:
    line = " ".join(rng.choice(words) for _ in range(rng.randint(8, 19))) + "\r\n"
    lines.append(line)
    size += len(line)
chunk = "".join(lines).encode("ascii")
needle = b"Die NADEL im Heuhaufen\r\n"
marks = [total * 5 // 1000, total * 995 // 1000]
out = sys.stdout.buffer
written = 0
while written < total:
    piece = chunk[: total - written]
    for m in marks:
        if written <= m < written + len(piece):
            cut = piece.rfind(b"\n", 0, m - written + 1) + 1
            piece = piece[:cut] + needle + piece[cut:]
    out.write(piece)
    written += len(piece)
PY
  mv text-crlf.txt.$part text-crlf.txt
fi
if [ "$mib" -ge 1024 ] && [ ! -f text-2g.txt ]; then
  cat text-crlf.txt text-crlf.txt | head -c 2147483647 > text-2g.txt.$part
  mv text-2g.txt.$part text-2g.txt
fi
if [ ! -f text-lf.txt ]; then
  tr -d '\r' < text-crlf.txt > text-lf.txt.$part
  mv text-lf.txt.$part text-lf.txt
fi
