# Shared by ./play and ./check: gets the machine ready and builds. Sourced from the project's root.

# What building and running the game needs, by Debian 12's package names.
game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-mixer-dev libasound2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libspng-dev liblz4-dev libstb-dev libpugixml-dev libsqlite3-dev libcurl4-openssl-dev libfmt-dev
    librsvg2-dev fonts-play libfluidsynth-dev musescore-general-soundfont-small libmp3lame-dev
)

# What the tests need besides.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless clang-format
    xvfb xauth xdotool sqlite3 clang libclang-rt-14-dev
)

is_debian_12() {
    [[ -r /etc/os-release ]] && (source /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

# install_packages PACKAGE...: installs those that are missing. On another system it can only say what they are.
install_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs your system's equivalents of:"
        printf '%s ' "$@" | fold -s -w 100 | sed 's/^/    /'
        echo
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here: install them with apt-get as root, and try again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# A compiler can take most of a gigabyte, so a machine with little memory runs fewer of them than it has cores.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(build_jobs)" ${1:+--target "$@"}
}
