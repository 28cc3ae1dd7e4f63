# A missing or broken main layout ends the start with status 1 and the loader's message on the
# standard error output, before any window is shown.
source "$(dirname "$0")/common.bash" "$@"

# A copy of the program in a folder of its own, without the layouts beside it.
mkdir -p "$work/install"
cp "$app" "$work/install/orvanta"
cp -r "$bin_dir/resources" "$work/install/resources"

expect_failure() {
  local expected=$1 status=0
  "$work/install/orvanta" 2>"$work/stderr" >/dev/null || status=$?
  [ "$status" -eq 1 ] || fail "expected status 1, got $status"
  grep -qF -- "$expected" "$work/stderr" || fail "expected the message \"$expected\""
}

expect_failure "Ne mogu otvoriti $work/install/ui/mainwindow.ui"

mkdir -p "$work/install/ui"
printf '<?xml version="1.0"?>\n<ui version="4.0"><widget class="QMainWindow"' >"$work/install/ui/mainwindow.ui"
expect_failure "Greška u mainwindow.ui: "
echo "ok"
