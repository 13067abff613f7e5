# Sourced by the scripts that run Wine: the project's own prefix, and a display of its own on demand.
build=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build
export WINEPREFIX=$build/wine WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
# The locale decides Wine's ANSI code page; this one gives 1252.
export LC_ALL=C.UTF-8

if [ -d "$build/emulator" ]; then
    wine() { "$build/emulator/lib/wine/wine-preloader" "$build/emulator/lib/wine/wine" "$@"; }
fi

display_pid=

# start_display WIDTHxHEIGHT
start_display() {
    local number
    exec {ready}< <(exec Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -u "$ready" number
    export DISPLAY=:$number
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# set_desktop_size WIDTHxHEIGHT. Wine reads it when its server starts.
set_desktop_size() {
    stop_wine
    sed -i -E "s/^\"Default\"=\"[0-9]+x[0-9]+\"/\"Default\"=\"$1\"/" "$WINEPREFIX/user.reg"
}

clean_up() {
    [ ! -d "$WINEPREFIX" ] || stop_wine
    if [ -n "$display_pid" ]; then
        kill "$display_pid"
        wait "$display_pid" || true
    fi
}
trap clean_up EXIT
