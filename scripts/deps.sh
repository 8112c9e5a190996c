# Sourced by run.sh and test.sh: installs the Debian packages the build needs, only those missing.
HY_PACKAGES=(
  build-essential cmake ninja-build pkg-config ca-certificates
  libglm-dev libfmt-dev libcli11-dev libtomlplusplus-dev
  libsqlite3-dev sqlite3 libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libsdl2-mixer-dev libsdl2-image-dev libepoxy-dev fonts-noto-color-emoji
  xvfb xauth libgl1-mesa-dri
  # clang and its libFuzzer runtime, for the fuzz targets of tests/fuzz (build-fuzz/)
  clang libclang-rt-14-dev
)

hy_install_deps() {
  local missing=()
  local p
  for p in "${HY_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

hy_build() {
  # hy_build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
