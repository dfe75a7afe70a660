#!/bin/sh
# Builds the vCard reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs it for a set time from
# the test fixture's cards: scripts/fuzz-vcard.sh [SECONDS] (600 by default).
# A finding is written to build-fuzz/crash-* (or leak-*, timeout-*) and the
# script ends non-zero. Not part of the tests.
set -e
cd "$(dirname "$0")/.."
DUREE=${1:-600}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
CXX=clang++ cmake -S bench/fuzz -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j 4
mkdir -p "$BUILD/corpus"
exec "$BUILD/fuzz_vcard" -max_total_time="$DUREE" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict=bench/fuzz/vcard.dict -artifact_prefix="$BUILD/" -print_final_stats=1 \
  "$BUILD/corpus" tests/fixtures/kpeoplevcard
