#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules of the I/O audit, one strace line at a time: what a program may
# do on a pupil's desktop passes, anything that writes, creates or reaches
# elsewhere is reported.
set -u
rules=$1
bus=/tmp/dbus-Qrbni9vNJh

failed=0
while IFS='|' read -r name expected line; do
  name=${name//[[:space:]]/} expected=${expected//[[:space:]]/} line=${line# }
  [ -n "$name" ] || continue
  report=$(awk -v sockets="$bus @/run/user/0/at-spi/bus_0" -f "$rules" <<<"$line")
  status=$?
  if { [ "$expected" = pass ] && [ $status -ne 0 ]; } || { [ "$expected" = report ] && { [ $status -eq 0 ] || [ -z "$report" ]; }; }; then
    echo "$name: expected $expected, got status $status: $report"
    failed=1
  fi
done <<'EOF'
ReadingAFile                  | pass   | openat(AT_FDCWD, "/etc/fonts/fonts.conf", O_RDONLY|O_CLOEXEC) = 3
ReadingAFileWithThePidFirst   | pass   | 31885 openat(AT_FDCWD, "/usr/share/fonts/a.ttf", O_RDONLY) = 5
ConnectingToTheAbstractX      | pass   | connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X99"}, 21) = 0
ConnectingToTheXSocketFile    | pass   | connect(3, {sa_family=AF_UNIX, sun_path="/tmp/.X11-unix/X0"}, 20) = 0
ConnectingToTheSessionBus     | pass   | connect(7, {sa_family=AF_UNIX, sun_path="/tmp/dbus-Qrbni9vNJh"}, 22) = 0
ConnectingToTheA11yBus        | pass   | connect(8, {sa_family=AF_UNIX, sun_path=@"/run/user/0/at-spi/bus_0"}, 27) = 0
AskingWhetherAFolderIsThere   | pass   | mkdir("/run/user/0", 0700) = -1 EEXIST (File exists)
OpeningALocalSocket           | pass   | socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3
WritingToAConnectedSocket     | pass   | sendto(7, "AUTH EXTERNAL 30\r\n", 18, MSG_NOSIGNAL, NULL, 0) = 18
MessageOnAConnectedSocket     | pass   | sendmsg(7, {msg_name=NULL, msg_namelen=0, msg_iov=[{iov_base="l", iov_len=1}], msg_iovlen=1, msg_controllen=0, msg_flags=0}, MSG_NOSIGNAL) = 1
OpeningForWriting             | report | openat(AT_FDCWD, "/root/notes.txt", O_WRONLY) = 3
OpeningForReadingAndWriting   | report | openat(AT_FDCWD, "/dev/shm/qt", O_RDWR|O_CLOEXEC) = 3
CreatingAFontCache            | report | openat(AT_FDCWD, "/root/.cache/fontconfig/x.cache-8", O_RDONLY|O_CREAT|O_EXCL, 0666) = 5
AnAttemptThatFailedStillCounts| report | openat(AT_FDCWD, "/root/.cache/x", O_WRONLY|O_CREAT|O_TRUNC, 0666) = -1 EACCES (Permission denied)
AppendingToALog               | report | open("/root/velt.log", O_RDONLY|O_APPEND) = 3
AnUnnamedFile                 | report | openat(AT_FDCWD, "/tmp", O_RDONLY|O_TMPFILE, 0600) = 3
OpenAt2ForWriting             | report | openat2(AT_FDCWD, "/root/x", {flags=O_WRONLY, mode=0, resolve=0}, 24) = 3
Creat                         | report | creat("/root/x", 0644) = 3
CreatingAFolder               | report | mkdir("/tmp/runtime-root", 0700) = 0
FolderAttemptThatFailed       | report | mkdirat(AT_FDCWD, "/root/.config/velt", 0755) = -1 ENOENT (No such file or directory)
Renaming                      | report | rename("/root/a.tmp", "/root/a") = 0
Removing                      | report | unlinkat(AT_FDCWD, "/root/a", 0) = 0
Linking                       | report | symlink("/root/a", "/root/b") = 0
Truncating                    | report | truncate("/root/a", 0) = 0
InternetSocket                | report | socket(AF_INET, SOCK_DGRAM|SOCK_CLOEXEC, IPPROTO_IP) = 9
NetlinkSocket                 | report | socket(AF_NETLINK, SOCK_RAW|SOCK_CLOEXEC, NETLINK_ROUTE) = 9
ConnectingToNameService       | report | connect(6, {sa_family=AF_UNIX, sun_path="/var/run/nscd/socket"}, 110) = -1 ENOENT (No such file or directory)
ConnectingToTheSystemBus      | report | connect(6, {sa_family=AF_UNIX, sun_path="/run/dbus/system_bus_socket"}, 110) = 0
ConnectingOverTheNetwork      | report | connect(9, {sa_family=AF_INET, sin_port=htons(80), sin_addr=inet_addr("192.0.2.1")}, 16) = 0
AnotherXLikePath              | report | connect(3, {sa_family=AF_UNIX, sun_path="/tmp/.X11-unix/X0.evil"}, 20) = 0
ListeningOnASocket            | report | bind(9, {sa_family=AF_UNIX, sun_path="/tmp/velt.sock"}, 16) = 0
DatagramToTheJournal          | report | sendmsg(5, {msg_name={sa_family=AF_UNIX, sun_path="/run/systemd/journal/socket"}, msg_namelen=29, msg_iov=[{iov_base="M", iov_len=1}], msg_iovlen=1, msg_controllen=0, msg_flags=0}, MSG_NOSIGNAL) = 1
DatagramToAnAddress           | report | sendto(9, "x", 1, 0, {sa_family=AF_INET, sin_port=htons(53), sin_addr=inet_addr("192.0.2.1")}, 16) = 1
EOF
exit $failed
