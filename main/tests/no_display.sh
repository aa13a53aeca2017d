#!/bin/sh
# Without a display the program prints one line saying so and exits non-zero.
out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY ASAN_OPTIONS=detect_leaks=0 "$1" 2>&1)
rc=$?
lines=$(printf '%s\n' "$out" | wc -l)
printf '%s\n' "$out"
[ "$rc" -ne 0 ] || { echo "exit code was 0"; exit 1; }
[ "$lines" -eq 1 ] || { echo "expected one line, got $lines"; exit 1; }
case "$out" in
  kvarilon:*DISPLAY*) exit 0 ;;
  *) echo "unexpected message"; exit 1 ;;
esac
