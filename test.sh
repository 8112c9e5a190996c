#!/usr/bin/env bash
# Installs what is missing, builds a normal and a sanitizer tree, and runs every test in both through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
hy_install_deps
jobs=$(nproc)

hy_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j "$jobs")

hy_build build-asan -DCMAKE_BUILD_TYPE=Debug -DHY_SANITIZE=ON -DHY_BENCH=OFF
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The window tests run the game on Mesa's software renderer, whose own leaks are named and suppressed here.
export LSAN_OPTIONS=suppressions=$PWD/tests/window/lsan.supp
(cd build-asan && ctest --output-on-failure -j "$jobs")

# Fuzz smoke runs: every target of tests/fuzz for a few seconds from its seed corpus, under clang's libFuzzer
# with ASan and UBSan. A finding fails its test and is written to build-fuzz/fuzz-findings/.
hy_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHY_FUZZ=ON -DHY_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
(cd build-fuzz && ctest --output-on-failure -j "$jobs")
echo "All tests passed in build/ and build-asan/, and the fuzz smoke runs in build-fuzz/."
