#!/usr/bin/env bash
# Runs the demo headless (octave-cli, no display) and checks what it leaves: exit status 0, the
# three pictures, each a PNG of real size, the British National Grid table within the published
# values to its printed precision, the grid step on Ordnance Survey's worked example, the speed
# table with a row for every registered function (REGISTRY_DIR/functions.txt, written by the
# build; the demo itself keeps its own list) and none for another, and where each picture is.
#
#   demo_test.sh OCTAVE MODULE_DIR SOURCE_DIR OUT_DIR REGISTRY_DIR
set -uo pipefail
octave=$1 modules=$2 source=$3 out=$4 registry=$5
rm -rf "$out"
log=$(env -u DISPLAY -u WAYLAND_DISPLAY "$octave" --no-gui --no-window-system --norc --quiet \
        --path "$modules" --path "$source/octave" --eval "geomexdemo('$out'); exit(0)" 2>&1)
status=$?
printf '%s\n' "$log"
fail() { echo "FAILED: $*"; failed=1; }
failed=0
[ $status -eq 0 ] || fail "the demo exited with $status"

# Each picture: a PNG signature, at least 20 kB, at least 600 x 400 pixels (IHDR width, height).
for name in projections datum speed; do
  png=$out/$name.png
  if [ ! -f "$png" ]; then fail "$png was not written"; continue; fi
  size=$(stat -c %s "$png")
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG file"
  [ "$size" -ge 20000 ] || fail "$png is only $size bytes"
  [ "${width:-0}" -ge 600 ] && [ "${height:-0}" -ge 400 ] || fail "$png is ${width}x${height} pixels"
  grep -qxF "  $png" <<<"$log" || fail "the demo does not say where $png is"
done

# The BNG table: place (TPnn) E N | published lat lon | geomex lat lon | metres apart. Printed to
# 0.0001°, ours and the published value may differ by one unit in that place (rounding either
# side of a boundary) and no more; on the ground, by no more than EPSG 1314's stated 2 m.
rows=$(grep -E '^[A-Z][a-z]+ \(TP[0-9]+\) ' <<<"$log")
[ "$(grep -c . <<<"$rows")" -eq 6 ] || fail "expected 6 rows in the BNG table, got: $rows"
awk -F'|' '
  { split($2, p, " "); split($3, g, " ")
    if (p[1] == "" || g[1] == "" || $4 == "") { print "FAILED: unreadable row: " $0; bad = 1; next }
    for (i = 1; i <= 2; i++) {
      d = p[i] - g[i]; if (d < 0) d = -d
      if (d > 0.000100001) { print "FAILED: more than 0.0001 deg from the published value: " $0; bad = 1 }
    }
    if ($4 + 0 > 2.0) { print "FAILED: more than 2 m from the published position: " $0; bad = 1 } }
  END { exit bad }' <<<"$rows" || failed=1

# The grid step alone on Ordnance Survey's worked example, printed to 0.0001".
seconds() { grep -E "^ +$1 " <<<"$log" | sed -E 's/^ +[a-z]+ +//' | grep -oE "[0-9]+°[0-9]+'[0-9.]+\"[NSEW]"; }
published=$(seconds published) ours=$(seconds cylgrid)
[ "$(grep -c . <<<"$published")" -eq 2 ] && [ "$(grep -c . <<<"$ours")" -eq 2 ] ||
  fail "the worked example's lines are missing: $published / $ours"
paste <(tr "°'\"" '   ' <<<"$published") <(tr "°'\"" '   ' <<<"$ours") | awk '
  { d = $3 - $7; if (d < 0) d = -d
    if ($1 != $5 || $2 != $6 || $4 != $8 || d > 0.000100001) {
      print "FAILED: the grid step is more than 0.0001\" from the worked example: " $0; bad = 1 } }
  END { exit bad }' || failed=1

# The speed table: every registered function, once, and no other function.
registered=$(cut -d' ' -f1 "$registry/functions.txt" | sort)
[ -n "$registered" ] || fail "no registered functions in $registry/functions.txt"
# A function without plain Octave code of its formulas has its own timing and "-" for the others.
timed=$(grep -E '^[a-z]+ +[0-9.]+ +([0-9.]+ +[0-9.]+x|- +-)$' <<<"$log" | cut -d' ' -f1 | sort)
for f in $(comm -23 <(echo "$registered") <(echo "$timed")); do fail "no speed row for $f"; done
for f in $(comm -13 <(echo "$registered") <(echo "$timed" | uniq)); do fail "a speed row for $f, which is not registered"; done
for f in $(uniq -d <<<"$timed"); do fail "more than one speed row for $f"; done

[ $failed -eq 0 ] && echo "demo_test: passed"
exit $failed
