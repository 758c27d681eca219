# What the scripts share: the Debian packages, building, and running tests.
# Sourcing it moves to the project's root.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

GAME_PACKAGES=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcli11-dev libcurl4-openssl-dev libfmt-dev libglm-dev libsqlite3-dev nlohmann-json3-dev
  libgl1 libgl1-mesa-dri ca-certificates fonts-noto-cjk
)
# A desktop needs it to open the game's pages in the browser.
PLAY_PACKAGES=("${GAME_PACKAGES[@]}" xdg-utils)
# The last two let the tests draw without a display.
TEST_PACKAGES=("${GAME_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev libegl1 libgles2)

fail() {
  echo "$*" >&2
  exit 1
}

# need PACKAGE...: installs those that are missing.
need() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that you have your system's version of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local by_hand="Install these packages as root, then try again: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "$by_hand"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, though the packages may well come from another.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" || fail "$by_hand"
}

# build PRESET TARGET [CMAKE_OPTION...]
build() {
  cmake --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
  cmake --build --preset "$1" --target "$2"
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
  local launcher=()
  # The sanitizers' fixed memory layout clashes with the wide address randomisation of new kernels.
  if [[ $1 == *san ]] && setarch -R true 2>/dev/null; then launcher=(setarch -R); fi
  "${launcher[@]}" ctest --test-dir "build/$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
    --progress --output-on-failure --no-tests=error "${@:2}"
}
