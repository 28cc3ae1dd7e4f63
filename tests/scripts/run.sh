# scripts/run in a scratch copy of the project whose setup step is a stand-in: a build that made
# no program is reported as such, with a failing status; a program that is there is started with
# the file given as an absolute path, and its status is the script's.
#   bash run.sh <source dir>
set -euo pipefail

source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$work/root/scripts" "$work/elsewhere"
cp "$source_dir/scripts/run" "$work/root/scripts/run"
# The stand-in for the build writes the program only when asked to.
cat >"$work/root/scripts/setup" <<'SH'
#!/usr/bin/env bash
if [ -n "${STAND_IN_PROGRAM:-}" ]; then
  mkdir -p "$1/bin"
  printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$@" >"%s"\nexit 7\n' "$STAND_IN_PROGRAM" >"$1/bin/orvanta"
  chmod +x "$1/bin/orvanta"
fi
SH
chmod +x "$work/root/scripts/setup"

# No program after the build.
status=0
DISPLAY=:0 "$work/root/scripts/run" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "a missing program gave status 0"
grep -q "did not produce" "$work/err" || fail "a missing program was reported as: $(cat "$work/out" "$work/err")"

# A program after the build: started with the absolute path of the file.
status=0
(cd "$work/elsewhere" && DISPLAY=:0 STAND_IN_PROGRAM="$work/args" "$work/root/scripts/run" chart.png) \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 7 ] || fail "expected the program's status 7, got $status: $(cat "$work/err")"
[ "$(cat "$work/args")" = "$work/elsewhere/chart.png" ] || fail "the program got: $(cat "$work/args")"
echo "ok"
