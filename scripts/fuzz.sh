#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a bounded time
# on fresh seeds. Exits non-zero on any finding: a crash, a hang (an input running past
# -timeout), a leak, a sanitizer report or an exception that is no Exception.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
TARGETS=(engine elf_check plotter)

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_APP=OFF \
    -DQUORVEL_SANITIZE=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
cmake --build "$BUILD_DIR" --target "${TARGETS[@]/%/_fuzz}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# Writes the seeds of a target into its corpus folder, and echoes its longest input.
seed() {
  local target=$1 corpus=$2
  case "$target" in
    engine)
      cp fuzz/corpus/* "$corpus/"
      echo 4096 ;;
    elf_check)
      # The first kilobytes of the real library, and random bytes.
      for n in 64 1024 2048 4096 16384; do
        head -c "$n" "$BUILD_DIR/bin/Kelvane.dll" > "$corpus/kelvane-$n"
      done
      for n in 1 2 3; do head -c 512 /dev/urandom > "$corpus/random-$n"; done
      echo 16384 ;;
    plotter)
      # Random choices of ranges and curves.
      for n in 1 2 3 4 5 6; do head -c 96 /dev/urandom > "$corpus/random-$n"; done
      echo 256 ;;
  esac
}

for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  max_len=$(seed "$target" "$corpus")
  echo "== fuzzing ${target}_fuzz for ${FUZZ_SECONDS} s"
  # Findings land in the build folder, never in the source tree.
  "$BUILD_DIR/bin/${target}_fuzz" "$corpus" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
      -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
      -artifact_prefix="$BUILD_DIR/${target}-"
done
