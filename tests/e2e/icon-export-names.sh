#!/usr/bin/env bash
# What a user may type into the save dialog: an existing "a.ico" is neither asked about
# nor touched ("a.ico.ico" is written), a folder that does not exist reaches the
# program's own error with the system's reason, and names far longer than a path can be
# (270, 300 and 600 characters, alone or after a folder) are saved or refused with a
# message while the program keeps running.
# shellcheck source=e2e-lib.sh
source "$(dirname "$0")/e2e-lib.sh"
e2e_begin icon-export-names

dir=$E2E_WORK/icons
mkdir -p "$dir"
printf 'earlier' >"$dir/a.ico"
long() { printf "%${1}s" '' | tr ' ' "$2"; }
names=("$dir/a.ico" "$dir/no such folder/x" "$(long 270 k)" "$dir/$(long 250 f)"
  "$dir/$(long 300 t)" "$(long 600 s)")
export TINTARA_STANDIN_PEERS="red16,green32"
export TINTARA_STANDIN_EXPORT=$(IFS='|'; echo "${names[*]}")
start_tintara
E2E_FAIL_PATTERN='^export dialog (did not open|did not close)$|^export found no'
wait_for_peers
wait_for_log '^export done$' 1 90

[ "$(cat "$dir/a.ico")" = earlier ] || fail "the existing a.ico was changed"
[ "$(stat -c %s "$dir/a.ico.ico" 2>/dev/null)" = 4286 ] || fail "no a.ico.ico of the captured icon"
[ "$(log_count '^export dialog answered$')" -ge 2 ] || fail "the dialog did not return the names"
# The dialog asked nothing about a.ico; the missing folder reached the program's error.
grep -A1 -F 'export dialog answered' "$TINTARA_STANDIN_LOG" | head -2 | grep -q '^export box' &&
  fail "a box followed the save of a.ico: $(grep '^export box' "$TINTARA_STANDIN_LOG" | head -1)"
missing='export box text=Cannot create file "Z:'$(echo "$dir/no such folder/x.ico" | tr / '\\')'". '
grep -qF "$missing" "$TINTARA_STANDIN_LOG" || fail "no error for the missing folder"

# Each long name either gave a file or a message; the program still runs and answers.
outcomes=$(grep -c -E '^export (box|dialog refused) text=' "$TINTARA_STANDIN_LOG")
files=$(find "$dir" -name '*.ico' -newer "$dir/a.ico" | wc -l)
[ "$((outcomes + files))" -ge 5 ] || fail "a long name ended in neither a file nor a message"
kill -0 "$E2E_PID" 2>/dev/null || fail "the program ended"
probe wait-main normal >/dev/null
grep -E '^export (box|dialog refused) text=' "$TINTARA_STANDIN_LOG" | cut -c1-160
echo "PASS: existing names, missing folders and long names in the save dialog"
