# Shared by ./play, ./run-tests and bench/run: installs what is missing and builds what is stale.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "$*" >&2; }

# Installs the missing ones of the named Debian packages.
install_packages() {
    local installed missing=() package as_root=()
    installed=$'\n'$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)$'\n'
    for package; do
        [[ $installed == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            say "There is no sudo here. Run this as root, then start again:"
            say "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
            return 1
        }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 </dev/null || say "The package lists could not be updated."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# Installs the named groups of tools/packages.txt.
install_groups() {
    # shellcheck disable=SC2046
    install_packages $(awk -v groups=" $* " \
        '/^#/ {next} /^\[/ {wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next} wanted' \
        "$root/tools/packages.txt")
}

# Installs the locked npm packages of a folder, and Node itself, unless they are there. Further arguments go to npm.
install_node_packages() {
    local folder=$root/$1
    local stamp=$folder/node_modules/.installed-lock.json
    # Asked for by command, since a Node from elsewhere brings its own npm and conflicts with Debian's.
    command -v node >/dev/null || install_packages nodejs || return
    cmp -s "$folder/package-lock.json" "$stamp" && return
    command -v npm >/dev/null || install_packages npm || return
    (
        flock 9
        cmp -s "$folder/package-lock.json" "$stamp" && exit
        say "Installing the npm packages of $1"
        cd "$folder" && npm ci --loglevel=error "${@:2}" >&2 </dev/null &&
            cp package-lock.json "$stamp"
    ) 9<"$folder/package.json"
}

configure() {
    local output
    output=$(cmake -S "$root" --preset "$1" 2>&1) || { say "$output"; return 1; }
}

# Passes on what the compilers say, and turns Ninja's own lines into one counter on a terminal. Not in awk, since
# Debian's holds its input back.
show_progress() {
    local line wipe=
    while IFS= read -r line; do
        case $line in
        "ninja: Entering"* | "ninja: no work"* | *"Re-checking globbed"* | "-- "*) ;;
        \[[0-9]*/[0-9]*\]\ *)
            [[ -t 1 ]] || continue
            wipe=$'\r\033[K'
            printf '%sBuilding %s' "$wipe" "${line%% *}"
            ;;
        *) printf '%s%s\n' "$wipe" "$line" ;;
        esac
    done
    printf %s "$wipe"
}

# build PRESET TARGET...: silent when there is nothing to do.
build() {
    local folder=$root/build/$1
    mkdir -p "$folder"
    (
        flock 9 # two games may be started at once
        [[ -f $folder/build.ninja ]] || { say "Building for the first time; this takes a few minutes."; configure "$1"; }
        ninja -C "$folder" "${@:2}" </dev/null 2>&1 | show_progress >&2
    ) 9>"$folder/.lock"
}
