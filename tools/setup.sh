# What ./run, ./test and .ci/run share. Sourced by bash, with $root set to the project's folder.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# listed_packages SECTION: the names under [SECTION] in the package list.
listed_packages() {
    awk -v wanted="[$1]" '/^\[/ { on = ($1 == wanted); next } on && /^[a-z]/ { print $1 }' \
        "$root/packaging/debian-packages.txt"
}

# may_use_sudo: whether sudo lets this user run apt-get. It asks for the password only where a
# terminal can show the prompt; without one, a sudo that wants a password refuses.
may_use_sudo() {
    sudo -n -l apt-get >/dev/null 2>&1 && return 0
    { : </dev/tty; } 2>/dev/null || return 1
    sudo -l apt-get >/dev/null
}

# install_packages SECTION...: installs the packages of these sections that are missing.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is not Debian: install what packaging/debian-packages.txt lists and use CMake"

    local section package missing=() as_root=()
    for section in "$@"; do
        for package in $(listed_packages "$section"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "installing needs root, and there is no sudo"
        may_use_sudo || fail "installing needs root, and sudo refused;" \
            "an administrator can install: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || fail "could not fetch Debian's package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}

# build PRESET [CMAKE OPTION...]: configures and builds. Warnings are errors in CI.
build() {
    local preset=$1
    shift
    [[ -z ${CI:-} ]] || set -- "$@" -DODENTRA_WERROR=ON
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING "$@") ||
        fail "could not configure the $preset build"
    (cd "$root" && cmake --build --preset "$preset" --parallel "$(nproc)") ||
        fail "the $preset build failed"
}

# run_tests PRESET: runs every test of that build, away from any display.
run_tests() {
    (cd "$root" && env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$1" --parallel "$(nproc)")
}
