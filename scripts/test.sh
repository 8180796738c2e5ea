#!/usr/bin/env bash
# Sets up, builds and runs every test: the layout of the sources against
# .clang-format, the whole suite (real windows under Xvfb included), then the
# headless suite under AddressSanitizer with UndefinedBehaviorSanitizer, and
# under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"

echo "=== layout (clang-format -i on the files it names mends them)"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

run_suite() {  # build-dir, sanitizer, ctest options, [command prefix]
  local dir="$1" sanitizer="$2" ctest_options="$3" prefix="${4:-}"
  echo "=== ${dir}"
  scripts/configure.sh "$dir" "$sanitizer"
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && $prefix ctest --output-on-failure --no-tests=error -j"$jobs" $ctest_options)
}

run_suite build "" ""
# The benchmarks in a short form, for their figures: one over its goal fails
# nothing, a benchmark that breaks fails the run.
for bench in bench_window_cpu bench_game bench_passes; do build/tools/$bench 2; done
run_suite build-asan address "-L headless"
# ThreadSanitizer needs a fixed memory layout on kernels with wide ASLR.
run_suite build-tsan thread "-L headless" "setarch $(uname -m) -R"
