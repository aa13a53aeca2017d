#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, configures and builds.
# Usage: scripts/setup.sh [run|test|benchmark]
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-translations-l10n
  libgtest-dev googletest libxcb-xtest0-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth openbox x11-utils
  locales-all
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "setup: these Debian packages are missing and neither root nor sudo is available to install them: ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  "${SUDO[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Builds the model's fuzzers with clang and runs each for the given number of
# seconds from the seed corpus in fuzz/corpus (new inputs go to build/fuzz, the
# checkout stays clean). A crash, a sanitizer report, a hang or a broken
# property ends the fuzzer with a non-zero code and so fails the run; the input
# that caused it is kept in build/fuzz/findings.
run_fuzzers() {
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON
  cmake --build build/fuzz
  mkdir -p build/fuzz/findings
  for f in NumberText Module1; do
    mkdir -p "build/fuzz/corpus/$f"
    echo "setup: fuzzing $f for $1 s (log in build/fuzz/$f.log)"
    if ! "build/fuzz/fuzz/${f}_fuzz" -max_total_time="$1" -timeout=10 \
        -artifact_prefix="build/fuzz/findings/$f-" "build/fuzz/corpus/$f" "fuzz/corpus/$f" \
        >"build/fuzz/$f.log" 2>&1; then
      tail -n 60 "build/fuzz/$f.log" >&2
      echo "setup: the $f fuzzer found a fault; its input is in build/fuzz/findings/" >&2
      exit 1
    fi
    grep '^Done' "build/fuzz/$f.log"
  done
}

mode="${1:-run}"
case "$mode" in
  run)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release
    exec build/release/main/kvarilon
    ;;
  test)
    # Every C++ file is laid out as .clang-format describes.
    find . -path ./build -prune -o -path ./.git -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
      xargs -0 clang-format --dry-run --Werror
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON
    cmake --build build/test
    export QT_QPA_PLATFORM=offscreen
    # The suite runs once under the machine's locale and once under Russian regional settings,
    # so a conversion that follows the C library's locale cannot pass by accident.
    (cd build/test && ctest --output-on-failure -j "$(nproc)")
    (cd build/test && LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 ctest --output-on-failure -j "$(nproc)")
    run_fuzzers 60
    ;;
  benchmark)
    # Timings mean something only in an optimised build without sanitizers.
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release
    # Once without any display, once on a real X server (a virtual one), where
    # every window also costs the server's round trips, as on a desktop.
    QT_QPA_PLATFORM=offscreen build/release/benchmarks/benchmark
    echo
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" build/release/benchmarks/benchmark
    ;;
  *)
    echo "usage: scripts/setup.sh [run|test|benchmark]" >&2
    exit 2
    ;;
esac
