#!/usr/bin/env bash
# Installs whatever packages.txt names and this machine lacks. Sourced by ./play and ./check.
# On a system without apt it names the missing packages and stops.

gristmoor_install_packages() {
    local list="$1/packages.txt" missing=() package
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$list")
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "gristmoor: this is not a Debian system; install the equivalents of: ${wanted[*]}" >&2
        return 1
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "gristmoor: installing ${#missing[@]} packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q >/dev/null &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null ||
        { echo "gristmoor: could not install: ${missing[*]}" >&2; return 1; }
}

# Shares one compiler cache between every work tree of the project.
gristmoor_cache_settings() {
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/gristmoor-ccache}"
    export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
}
