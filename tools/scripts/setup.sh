#!/usr/bin/env bash
# Installs the Debian packages from packages.txt that are missing, then configures and builds a preset.
# Sourced by ./play and ./check.
set -euo pipefail

pikora_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

pikora_install_packages() {
  local missing=()
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$pikora_root/packages.txt"
  ((${#missing[@]} == 0)) && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    echo "(through sudo)"
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

pikora_build() {
  local preset="$1"
  shift
  cd "$pikora_root"
  if [[ ! -f "build/$preset/build.ninja" ]]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build --preset "$preset" "$@"
}
