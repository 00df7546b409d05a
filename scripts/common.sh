# Sourced by the other scripts. It leaves the working directory alone, so that paths given on the
# command line keep their meaning.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

say() { echo "==> $*" >&2; }

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Prints the comment at the top of the running script and ends it, if an argument asks for help.
offer_help() {
  local argument
  for argument; do
    [[ $argument == -h || $argument == --help ]] || continue
    sed -n '2,/^[^#]/s/^# \?//p' "$0"
    exit 0
  done
}

# install_packages [GROUP]: what is missing of packages.txt, with that group's packages.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    say "This is not Debian; assuming that the packages in scripts/packages.txt are there"
    return
  fi
  local package group missing=() as_root=()
  local installed=" $(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p' | tr '\n' ' ')"
  while read -r package group; do
    [[ -z $package || $package == \#* ]] && continue
    [[ -n $group && $group != "${1:-}" ]] && continue
    [[ $installed == *" $package "* ]] || missing+=("$package")
  done <"$root/scripts/packages.txt"
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq || say "Could not refresh the package lists; trying with the old"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=120 "${missing[@]}" >&2 ||
    fail "could not install ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f $root/build/$preset/build.ninja ]]; then
    say "Configuring build/$preset; the first build takes some minutes"
    cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  fi
  say "Building ${*:-everything} ($preset)"
  cmake --build "$root/build/$preset" -j "$jobs" --target "${@:-all}" >&2
}
