# shellcheck shell=bash
# Sourced by the checks of the scripts: a work folder removed at the end, the failures counted, and what they
# expect of a script's run (its output in a file, its exit code).
#   expect_status NAME STATUS WANT     WANT: a number, or "nonzero"
#   expect_text NAME FILE TEXT         FILE holds TEXT (a fixed string)
#   expect_no_text NAME FILE TEXT
#   expect_block NAME FILE HEADER TEXT the lines from the one that starts with HEADER to the next that starts with
#                                      "-- " hold TEXT
#   end_checks                         the summary line, and exit 1 when anything failed
check_failures=0
check_work="$(mktemp -d)"
trap 'rm -rf "$check_work"' EXIT
check_fail() { # name, what
    echo "FAILED: $1: $2" >&2
    check_failures=$((check_failures + 1))
}
expect_status() {
    if [ "$3" = nonzero ]; then
        [ "$2" -ne 0 ] || check_fail "$1" "exit code 0, expected another"
    else
        [ "$2" -eq "$3" ] || check_fail "$1" "exit code $2, expected $3"
    fi
}
expect_text() {
    grep -qF -- "$3" "$2" || check_fail "$1" "no \"$3\" in its output"
}
expect_no_text() {
    ! grep -qF -- "$3" "$2" || check_fail "$1" "\"$3\" in its output"
}
expect_block() {
    awk -v h="$3" -v t="$4" 'index($0, h) == 1 { on = 1; next } on && /^-- / { on = 0 } on && index($0, t) { found = 1 }
        END { exit !found }' "$2" || check_fail "$1" "no \"$4\" after \"$3\" in its output"
}
end_checks() {
    if [ "$check_failures" -gt 0 ]; then
        echo "$check_failures checks failed"
        exit 1
    fi
    echo "all checks passed"
}
