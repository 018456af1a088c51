# Reading GoogleTest's and CTest's summaries, shared by scripts/test and tests/ui/run.
# Source it; it defines functions only.

# gtest_passed LOG: the count on the log's last "[  PASSED  ] N tests." line, or 0.
gtest_passed() {
  local n
  n=$(grep -E '^\[  PASSED  \] [0-9]+ test' "$1" | tail -1 | grep -oE '[0-9]+' | head -1)
  echo "${n:-0}"
}

# gtest_failed_names LOG...: each failed test's name once. Brief output names every
# failed test but prints no count of them, so they are counted by name.
gtest_failed_names() {
  grep -hoE '^\[  FAILED  \] [A-Za-z0-9_/]+\.[A-Za-z0-9_/]+' "$@" | sed 's/^\[  FAILED  \] //' |
    sort -u
}

# ctest_counts LOG: "PASSED FAILED" from CTest's "N% tests passed, F tests failed out of T".
ctest_counts() {
  local line total failed
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -1)
  total=$(echo "$line" | grep -oE 'out of [0-9]+' | grep -oE '[0-9]+')
  failed=$(echo "$line" | grep -oE '[0-9]+ tests? failed' | grep -oE '^[0-9]+')
  echo "$(( ${total:-0} - ${failed:-0} )) ${failed:-0}"
}
