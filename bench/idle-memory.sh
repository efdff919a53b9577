#!/usr/bin/env bash
# What tintara.exe costs at rest, against a bare window program with the same 100 ms
# timer, both started side by side under Wine in the build's private prefix and on one
# display. Once both have settled, over the next 30 seconds:
#   - CPU: the time each process spent on a processor (all its threads, from
#     /proc/<pid>/task/*/schedstat), as a share of one core; the prefix's Wine server
#     serves both programs, so its share is shown for the two together;
#   - memory: the proportional set size (Pss: a page shared by n processes counts 1/n)
#     and the private memory (private clean + private dirty: what ending the process
#     would free), each the median of three samples;
#   - the ten mappings whose Pss differs most between the two (anonymous memory and the
#     Unix heap under their kinds).
#
#   bash bench/idle-memory.sh [--runs N] [--autostart | --to-tray] [--detail] [tintara.exe]
#
# --runs repeats the whole comparison N times (fresh processes each time) and ends with
# the median and the spread (lowest..highest) of each difference. --autostart starts
# tintara.exe with its launch switch: hidden, in the notification area only, as it runs
# when it starts with Windows. --to-tray starts it shown and then sends it to the
# notification area by its own "_" (three Tabs and Space, as a user without a mouse would),
# which is how it spends most of a day when the user started it. --detail lists every mapping that differs by 64 kB or
# more. Needs a windows build (targets tintara, bare_window and dwmapi_standin) and, for
# --to-tray, xdotool; without
# a display it runs itself on a virtual one. Any tintara.exe may be named, so that an
# older build can be measured in the same run conditions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINTARA_BUILD_DIR:-$root/build/windows}
export TINTARA_BUILD_DIR=$build

runs=1 detail='' autostart='' to_tray=''
while [ $# -gt 0 ]; do
  case $1 in
    --runs)
      runs=$2
      shift 2
      ;;
    --detail)
      detail=1
      shift
      ;;
    --autostart)
      autostart=1
      shift
      ;;
    --to-tray)
      to_tray=1
      shift
      ;;
    *) break ;;
  esac
done
tintara=$(realpath "${1:-$build/src/tintara.exe}")
bare=$build/bench/idle/bare_window.exe
for exe in "$tintara" "$bare"; do
  [ -f "$exe" ] || {
    echo "idle-memory: $exe is not built" >&2
    exit 2
  }
done

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --runs "$runs" ${detail:+--detail} \
    ${autostart:+--autostart} ${to_tray:+--to-tray} "$tintara"
fi
[ -z "$autostart" ] || [ -z "$to_tray" ] || {
  echo "idle-memory: --autostart and --to-tray are two different starts" >&2
  exit 2
}

settle_deadline_s=90
window_s=30
work=$(mktemp -d)
pids=()
stop_programs() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
cleanup() {
  stop_programs
  rm -rf "$work"
}
trap cleanup EXIT

# The stand-in keeps its record and log in the work folder; nothing else is told to it.
export TINTARA_STANDIN_LOG=$work/standin.log TINTARA_STANDIN_RECORD=$work/record.bin
unset TINTARA_STANDIN_PEERS TINTARA_STANDIN_COMPOSITION TINTARA_STANDIN_READ

pss_kb() {
  awk '/^Pss:/ { print $2; found = 1 } END { if (!found) print 0 }' "/proc/$1/smaps_rollup"
}
# The pages no other process maps: unlike Pss it does not move when another process of
# the prefix maps a library too.
private_kb() {
  awk '/^Private_(Clean|Dirty):/ { sum += $2 } END { print sum + 0 }' "/proc/$1/smaps_rollup"
}
# Nanoseconds on a processor, all threads of the process together.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}
# The Wine server of the build's prefix: it works in a folder named for the prefix's
# device and inode.
wineserver_pid() {
  local prefix=${TINTARA_WINEPREFIX:-$build/wineprefix} dev ino pid
  read -r dev ino < <(stat -c '%D %i' "$prefix")
  local want
  want=$(printf 'server-%s-%x' "$dev" "$ino")
  for pid in $(pgrep -x wineserver64 2>/dev/null; pgrep -x wineserver 2>/dev/null); do
    [ "$(basename "$(readlink "/proc/$pid/cwd" 2>/dev/null)")" = "$want" ] && {
      echo "$pid"
      return
    }
  done
  return 0
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.2f MB", kb / 1024 }'; }
share() { awk -v ns="$1" -v s="$window_s" 'BEGIN { printf "%.3f %%", ns / (s * 1e9) * 100 }'; }

# The prefix (made on first use) and its own processes come up before the two programs
# start, so that neither pays for them alone.
"$root/cmake/wine-run.sh" cmd.exe /c exit >/dev/null 2>&1

# Once the main window is up: focuses it (keys reach a window of Wine only once X has
# given it the focus), goes to "_" and presses it, then waits until the window is gone.
send_to_tray() {
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tintara$' | head -1) || true
  [ -n "$window" ] || {
    echo "idle-memory: the main window did not show" >&2
    exit 1
  }
  xdotool windowfocus --sync "$window"
  xdotool key Tab Tab Tab space
  local waited=0
  while xdotool search --onlyvisible --name '^Tintara$' >/dev/null 2>&1; do
    [ "$waited" -lt 100 ] || {
      echo "idle-memory: the main window did not go to the notification area" >&2
      exit 1
    }
    sleep 0.1
    waited=$((waited + 1))
  done
}

# One comparison: starts both programs, waits until they settle, measures, stops them.
# Leaves its differences in the globals diff_cpu (ns), diff_pss and diff_private (kB).
measure_once() {
  "$root/cmake/wine-run.sh" "$bare" >"$work/bare.out" 2>&1 &
  pids+=($!)
  "$root/cmake/wine-run.sh" "$tintara" ${autostart:+autostart} >"$work/tintara.out" 2>&1 &
  pids+=($!)

  # Wine names a process after its program once the program is loaded; the run begins
  # there. Settled: both are alive and neither one's Pss moved by more than 1% over the
  # last three one-second polls, and both have run for at least five seconds.
  local started=$SECONDS names i
  names=("$(basename "$bare")" "$(basename "$tintara")")
  for i in 0 1; do
    # The kernel keeps 15 characters of a process name.
    until [ "$(cat "/proc/${pids[i]}/comm" 2>/dev/null)" = "${names[i]:0:15}" ]; do
      kill -0 "${pids[i]}" 2>/dev/null || {
        echo "idle-memory: ${names[i]} did not start" >&2
        cat "$work"/*.out >&2
        exit 1
      }
      [ $((SECONDS - started)) -lt "$settle_deadline_s" ] || {
        echo "idle-memory: ${names[i]} did not start within ${settle_deadline_s}s" >&2
        exit 1
      }
      sleep 0.2
    done
  done
  [ -z "$to_tray" ] || send_to_tray
  local -a history_bare=() history_tintara=()
  local n steady newest old diff series pid
  started=$SECONDS
  while :; do
    for pid in "${pids[@]}"; do
      kill -0 "$pid" 2>/dev/null || {
        echo "idle-memory: a program ended early" >&2
        cat "$work"/*.out >&2
        exit 1
      }
    done
    history_bare+=("$(pss_kb "${pids[0]}")")
    history_tintara+=("$(pss_kb "${pids[1]}")")
    n=${#history_bare[@]}
    if [ $((SECONDS - started)) -ge 5 ] && [ "$n" -ge 4 ]; then
      steady=1
      for series in history_bare history_tintara; do
        declare -n values=$series
        newest=${values[n - 1]}
        for old in "${values[n - 2]}" "${values[n - 3]}" "${values[n - 4]}"; do
          diff=$((newest > old ? newest - old : old - newest))
          [ $((diff * 100)) -le "$newest" ] || steady=
        done
        unset -n values
      done
      [ -z "$steady" ] || break
    fi
    if [ $((SECONDS - started)) -ge "$settle_deadline_s" ]; then
      echo "idle-memory: memory did not settle within ${settle_deadline_s}s" >&2
      exit 1
    fi
    sleep 1
  done

  # The rest period: CPU over the whole of it, memory sampled three times within it.
  local server cpu0_bare cpu0_tintara cpu0_server=0 cpu_server=0
  server=$(wineserver_pid)
  cpu0_bare=$(cpu_ns "${pids[0]}")
  cpu0_tintara=$(cpu_ns "${pids[1]}")
  [ -z "$server" ] || cpu0_server=$(cpu_ns "$server")
  local -a pss_bare=() pss_tintara=() private_bare=() private_tintara=()
  for _ in 1 2 3; do
    sleep $((window_s / 3))
    pss_bare+=("$(pss_kb "${pids[0]}")")
    pss_tintara+=("$(pss_kb "${pids[1]}")")
    private_bare+=("$(private_kb "${pids[0]}")")
    private_tintara+=("$(private_kb "${pids[1]}")")
  done
  local cpu_bare cpu_tintara
  cpu_bare=$(($(cpu_ns "${pids[0]}") - cpu0_bare))
  cpu_tintara=$(($(cpu_ns "${pids[1]}") - cpu0_tintara))
  [ -z "$server" ] || cpu_server=$(($(cpu_ns "$server") - cpu0_server))
  local bare_pss tintara_pss bare_private tintara_private
  bare_pss=$(median "${pss_bare[@]}")
  tintara_pss=$(median "${pss_tintara[@]}")
  bare_private=$(median "${private_bare[@]}")
  tintara_private=$(median "${private_tintara[@]}")
  diff_cpu=$((cpu_tintara - cpu_bare))
  diff_pss=$((tintara_pss - bare_pss))
  diff_private=$((tintara_private - bare_private))

  local label
  label=$(basename "$tintara")${autostart:+ autostart}${to_tray:+ to tray}
  echo "At rest, side by side under Wine ($window_s s after settling; memory: median of 3 samples):"
  printf '  %-24s %-12s %-10s %s\n' "" "CPU (1 core)" "Pss" "private" \
    "$(basename "$bare")" "$(share "$cpu_bare")" "$(mb "$bare_pss")" "$(mb "$bare_private")" \
    "$label" "$(share "$cpu_tintara")" "$(mb "$tintara_pss")" "$(mb "$tintara_private")" \
    "difference" "$(share "$diff_cpu")" "$(mb "$diff_pss")" "$(mb "$diff_private")"
  [ -z "$server" ] || printf '  %-24s %s\n' "Wine server (both)" "$(share "$cpu_server")"

  # Pss per mapped file (anonymous memory under its kind), tintara minus bare.
  by_mapping() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6; for (i = 7; i <= NF; ++i) name = name " " $i
                                   if (name == "") name = "[anonymous]" }
         /^Pss:/ { pss[name] += $2 }
         END { for (n in pss) print n "\t" pss[n] }' "/proc/$1/smaps"
  }
  by_mapping "${pids[0]}" >"$work/bare.map"
  by_mapping "${pids[1]}" >"$work/tintara.map"
  awk -F'\t' 'NR == FNR { bare[$1] = $2; next } { d = $2 - bare[$1]; delete bare[$1]
               print (d < 0 ? -d : d) "\t" d "\t" $1 }
              END { for (n in bare) print bare[n] "\t" (-bare[n]) "\t" n }' \
    "$work/bare.map" "$work/tintara.map" | sort -t$'\t' -k1,1nr >"$work/differences"
  echo "The ten largest Pss differences by mapping (kB, tintara minus bare):"
  head -n 10 "$work/differences" | awk -F'\t' '{ printf "  %8d  %s\n", $2, $3 }'
  if [ -n "$detail" ]; then
    echo "Every other mapping that differs by 64 kB or more:"
    tail -n +11 "$work/differences" | awk -F'\t' '$1 >= 64 { printf "  %8d  %s\n", $2, $3 }'
  fi
  stop_programs
}

all_cpu=() all_pss=() all_private=()
for ((run = 1; run <= runs; ++run)); do
  [ "$runs" -eq 1 ] || echo "== run $run of $runs"
  measure_once
  all_cpu+=("$diff_cpu")
  all_pss+=("$diff_pss")
  all_private+=("$diff_private")
done
if [ "$runs" -gt 1 ]; then
  spread() { printf '%s\n' "$@" | sort -n | sed -n '1p;$p' | paste -sd' '; }
  echo "== $runs runs, tintara minus bare: median (lowest .. highest)"
  read -r low high < <(spread "${all_cpu[@]}")
  printf '  %-8s %s (%s .. %s)\n' "CPU" "$(share "$(median "${all_cpu[@]}")")" \
    "$(share "$low")" "$(share "$high")"
  read -r low high < <(spread "${all_pss[@]}")
  printf '  %-8s %s (%s .. %s)\n' "Pss" "$(mb "$(median "${all_pss[@]}")")" "$(mb "$low")" \
    "$(mb "$high")"
  read -r low high < <(spread "${all_private[@]}")
  printf '  %-8s %s (%s .. %s)\n' "private" "$(mb "$(median "${all_private[@]}")")" \
    "$(mb "$low")" "$(mb "$high")"
fi
