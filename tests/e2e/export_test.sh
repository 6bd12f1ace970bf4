#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A test made a pupil's program without a compiler: the shipped test under
# another title, exported by the editor's command line from the player it
# finds beside it, running no other program and reaching no network, as
# strace shows. The command line writes no control character to the
# terminal, and refuses /dev/null and a link as the program's path. With the test's folder gone, the program opens with that
# title and a question of the test, is answered and evaluated, and, as strace
# shows, opens no file of a test while it runs. The same program with a byte
# of its test changed, and the player as built, refuse to start with a
# message box and a status other than 0, and never show the quiz. Run under
# xvfb-run; the script starts its own D-Bus session with the accessibility
# bus.
set -u
. "$(dirname "$0")/e2e.sh"
accessibleSession "$0" "$@"
editor=$1 player=$2 shipped=$3 work=$4
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work"
# LeakSanitizer stops the world through ptrace, which strace already holds:
# the programs traced here are not looked at for leaks.
untracedLeaks=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
title="Износен тест по геометрия"
cp -r "$shipped" "$work/test"
"$(dirname "$0")/retitled_test.py" "$work/test" "$title" >"$work/questions" || fail "could not change the title"

# The command line: misuse, a test with a fault, one with an answer given
# twice, and the export.
"$editor" --export "$work/test" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--export with one path did not end with status 2"
mkdir "$work/broken" && echo '{' >"$work/broken/bank.json"
"$editor" --export "$work/broken" "$work/broken-pupil" 2>"$work/broken.err"
[ $? -eq 1 ] || fail "a test with a fault did not end with status 1"
for told in "bank.json" "Програмата за ученика не е направена."; do
  grep -qF "$told" "$work/broken.err" || fail "the fault was not told: $(cat "$work/broken.err")"
done
[ ! -e "$work/broken-pupil" ] || fail "a program was written of a test with a fault"
# A name that would clear the terminal reaches it as the characters'
# numbers.
"$editor" --export "$work/$(printf 'gone\033[2J')" "$work/gone-pupil" 2>"$work/gone.err"
[ $? -eq 1 ] || fail "a missing test did not end with status 1"
! grep -q "$(printf '\033')" "$work/gone.err" || fail "the escape character reached the terminal"
grep -qF 'gone\x1B[2J' "$work/gone.err" || fail "the name was not shown: $(cat -v "$work/gone.err")"
# What stands at the output path and is no regular file is refused and left
# as it was: /dev/null, and a link with the file it leads to.
"$editor" --export "$work/test" /dev/null 2>"$work/null.err"
[ $? -eq 1 ] || fail "--export to /dev/null did not end with status 1"
[ -c /dev/null ] || fail "/dev/null is no device any more"
grep -qF "„/dev/null“: на това място има устройство" "$work/null.err" || fail "/dev/null: $(cat "$work/null.err")"
echo kept >"$work/victim" && ln -s "$work/victim" "$work/link-pupil"
"$editor" --export "$work/test" "$work/link-pupil" 2>"$work/link.err"
[ $? -eq 1 ] || fail "--export to a link did not end with status 1"
[ -L "$work/link-pupil" ] && [ "$(cat "$work/victim")" = kept ] || fail "the link or the file it leads to changed"
grep -qF "на това място има символна връзка" "$work/link.err" || fail "the link: $(cat "$work/link.err")"
# Two answers of one question that are the same are refused as the build
# refuses them: the pupil could not tell them apart.
cp -r "$shipped" "$work/repeated"
repeated=$("$(dirname "$0")/repeated_answer.py" "$work/repeated") || fail "could not repeat an answer"
"$editor" --export "$work/repeated" "$work/repeated-pupil" 2>"$work/repeated.err"
[ $? -eq 1 ] || fail "a test with an answer given twice did not end with status 1"
grep -qF "$repeated" "$work/repeated.err" || fail "the repeated answer was not told: $(cat "$work/repeated.err")"
[ ! -e "$work/repeated-pupil" ] || fail "a program was written of a test with an answer given twice"
# The export starts no other program (a compiler, rcc) and reaches no
# network: the editor is the only program it runs, and it connects to
# nothing but local sockets.
start=$(date +%s%N)
ASAN_OPTIONS=$untracedLeaks strace -f -qq -e signal=none -e trace=execve,connect -o "$work/export.trace" \
  "$editor" --export "$work/test" "$work/pupil" || fail "the export ended with status $?"
echo "exported in $(( ($(date +%s%N) - start) / 1000000 )) ms, traced: $(stat -c %s "$work/pupil") bytes"
[ "$(grep -c 'execve(' "$work/export.trace")" -eq 1 ] \
  || fail "the export ran other programs: $(grep 'execve(' "$work/export.trace")"
! grep -E 'AF_INET6?' "$work/export.trace" || fail "the export reached for the network"
[ -x "$work/pupil" ] || fail "the exported program is not executable"
mv "$work/test" "$work/test-away"

tracedPupilRun "$work/pupil" "the exported program" "$title" "$work/questions" "$work/test" "$shipped"

# The refused starts: the message box "ВЕЛТ" shows, the quiz never does, and
# closing the box ends the program with status 1 and the fault on stderr.
refusedAtStart() {
  local program=$1 expected=$2 box status
  "$program" 2>"$work/refused.err" &
  pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^ВЕЛТ$' 2>/dev/null | head -n 1)
    [ -n "$box" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$program showed no message box"
  ! xdotool search --onlyvisible --name "$QUIZ_CAPTION" >/dev/null || fail "$program showed the quiz"
  xdotool windowfocus --sync "$box" key Return
  waitForEnd $pid 50
  status=$?
  trap - EXIT
  [ $status -eq 1 ] || fail "$program ended with status $status"
  grep -qF -- "$expected" "$work/refused.err" || fail "$program said: $(cat "$work/refused.err")"
  echo "refused: $(grep -F -- "$expected" "$work/refused.err")"
}
QUIZ_CAPTION="ВЕЛТ - Морвалит"

# A byte in the middle of the carried test, found where the player's empty
# section is: the exporter leaves the marker where it was.
/usr/bin/python3 - "$player" "$work/pupil" "$work/tampered" <<'EOF' || fail "could not change the program"
import sys
player, pupil, tampered = (open(sys.argv[1], "rb").read(), bytearray(open(sys.argv[2], "rb").read()),
                           sys.argv[3])
marker = b"VELT-CARRIED-TEST-SECTION-2"
at = -1
while True:
    at = player.find(marker, at + 1)
    assert at >= 0, "the player has no empty section"
    if player[at + 32:at + 32 + 65536] == bytes(65536):
        break
packed = int.from_bytes(pupil[at + 48:at + 56], "little")
pupil[at + 88 + packed // 2] ^= 0x01
open(tampered, "wb").write(pupil)
EOF
chmod +x "$work/tampered"
refusedAtStart "$work/tampered" "Тестът в тази програма е повреден: съдържанието му не съвпада с контролната сума"
refusedAtStart "$player" "Тази програма още не носи тест"
