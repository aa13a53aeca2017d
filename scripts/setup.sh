#!/usr/bin/env bash
# Installs the Debian packages that the program, its tests or its benchmark
# need, configures and builds what the mode asks for.
# Usage: scripts/setup.sh [run|test|benchmark]
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running the program needs: a compiler and CMake, Qt's
# widgets, the fonts with Cyrillic letters and signs, and Qt's own Russian
# texts.
PROGRAM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
)
# What the test suite needs besides: GoogleTest, the X server's test
# extension (tests click with the server's own pointer), clang with its
# fuzzing runtime, the layout check, a virtual X server with a window
# manager, and the Russian locale.
TEST_PACKAGES=(
  libgtest-dev googletest libxcb-xtest0-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth openbox x11-utils
  locales-all
)
# The benchmark runs once more on a virtual X server.
BENCHMARK_PACKAGES=(xvfb xauth)

# Installs those of the given Debian packages that are missing.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "setup: these Debian packages are missing and neither root nor sudo is available to install them: ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "setup: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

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
    install_packages "${PROGRAM_PACKAGES[@]}"
    # The program alone: no test program, no benchmark, no tool.
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF
    cmake --build build/release --target kvarilon
    exec build/release/main/kvarilon
    ;;
  test)
    install_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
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
    install_packages "${PROGRAM_PACKAGES[@]}" "${BENCHMARK_PACKAGES[@]}"
    # Timings mean something only in an optimised build without sanitizers.
    cmake -S . -B build/benchmark -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF
    cmake --build build/benchmark --target benchmark benchmark_floor benchmark_program
    # Once without any display, once on a real X server (a virtual one), where
    # every window also costs the server's round trips, as on a desktop.
    QT_QPA_PLATFORM=offscreen build/benchmark/benchmarks/benchmark
    echo
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" build/benchmark/benchmarks/benchmark
    ;;
  *)
    echo "usage: scripts/setup.sh [run|test|benchmark]" >&2
    exit 2
    ;;
esac
