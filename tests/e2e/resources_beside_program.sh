# Started through a link from another folder, with a toolkit option before the file, the program
# still finds its layouts and resources beside the real executable, opens the first argument
# that is not the toolkit's, and quits cleanly.
source "$(dirname "$0")/common.bash" "$@"

mkdir -p "$work/elsewhere" "$work/links"
make_png "$work/elsewhere/chart.png"
ln -s "$app" "$work/links/orvanta"
cd "$work/elsewhere"
start_app "$work/links/orvanta" -style Fusion chart.png
window=$(wait_for_title "chart.png — Orvanta 1.0.0")
quit_and_expect_clean_exit "$window"
echo "ok"
