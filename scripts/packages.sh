# Sourced by the other scripts: the Debian packages each of them needs, and how to get them.

build_packages=(
    g++ cmake ninja-build pkg-config python3
    liballegro4-dev libx11-dev libminizip-dev zlib1g-dev
    libopenmpt-dev libmpg123-dev libcdio-dev freepats
)
test_packages=(
    libgtest-dev libgmock-dev
    xvfb xauth xdotool x11-apps x11-utils
    imagemagick netpbm sox lame zip
)
lint_packages=(git clang-format clang-tidy)
bench_packages=(libbenchmark-dev libsdl2-dev liblua5.4-dev)
fuzz_packages=(clang libclang-rt-dev)

# Needs neither root nor the network when everything is there.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
