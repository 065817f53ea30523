# Sourced by the build scripts. PLUMWICK_STAGE_TIMES names a file to which each stage's wall time
# is appended as "<PLUMWICK_STAGE_LABEL> <stage><TAB><seconds>" (CI prints them at the end).

# stage NAME COMMAND...: runs the command and notes its wall time, also when it fails.
stage() {
    local name="$1" start="$SECONDS" status=0
    shift
    "$@" || status=$?
    if [ -n "${PLUMWICK_STAGE_TIMES:-}" ]; then
        printf '%s\t%d\n' "${PLUMWICK_STAGE_LABEL:+$PLUMWICK_STAGE_LABEL }$name" "$((SECONDS - start))" \
            >>"$PLUMWICK_STAGE_TIMES"
    fi
    return "$status"
}
