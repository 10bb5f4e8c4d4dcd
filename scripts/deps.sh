# Debian packages the game needs to build, run and test. Sourced by scripts/play
# and scripts/test.
TARROWEN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpango1.0-dev librsvg2-dev
  fonts-noto-core fonts-noto-cjk
  xvfb
  python3
)

# Installs what is missing: with apt-get as root, otherwise prints the line to run.
tarrowen_install_deps() {
  local missing=()
  local p
  for p in "${TARROWEN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}

# Configures and builds into build/ (warnings are errors under CI).
tarrowen_build() {
  local root="$1"
  local werror=OFF
  [ -n "${CI:-}" ] && werror=ON
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWEN_WERROR="$werror" >/dev/null &&
    cmake --build "$root/build" -j "$(nproc)"
}
