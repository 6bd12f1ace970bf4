# SPDX-License-Identifier: GPL-3.0-or-later
# Reads an strace log (one process per file, so no call is split) and prints
# every call by which a program changed the file system, opened a file for
# writing, or reached anything but the places it may talk to, each with the
# reason. The caller passes, separated by blanks, the Unix socket paths it
# may connect to ("@" first for an abstract one) in the variable "sockets".
# The X display's socket is always allowed.

function finding(reason) {
    print reason ": " $0
    found = 1
}

function unixPath(line,    path) {
    if (match(line, /sun_path=@?"[^"]*"/)) {
        path = substr(line, RSTART + 9, RLENGTH - 9)
        sub(/^@"/, "@", path)
        sub(/^"/, "", path)
        sub(/"$/, "", path)
        return path
    }
    return ""
}

function mayConnectTo(path,    i, n, allowed) {
    if (path ~ /^@?\/tmp\/\.X11-unix\/X[0-9]+$/)
        return 1
    n = split(sockets, allowed, " ")
    for (i = 1; i <= n; ++i)
        if (path == allowed[i])
            return 1
    return 0
}

{
    call = $0
    sub(/^[0-9]+ +/, "", call)
    name = call
    sub(/\(.*/, "", name)
}

name ~ /^(open|openat|openat2)$/ && call ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE/ {
    finding("opens a file for writing")
}
name == "creat" { finding("creates a file") }

# mkdir failing with EEXIST is how one asks, without a race, whether a
# folder is there: nothing is created.
name ~ /^(mkdir|mkdirat)$/ && call !~ /= -1 EEXIST/ { finding("creates a folder") }

name ~ /^(mknod|mknodat|link|linkat|symlink|symlinkat)$/ { finding("creates a file") }
name ~ /^(rename|renameat|renameat2)$/ { finding("renames a file") }
name ~ /^(unlink|unlinkat|rmdir)$/ { finding("removes a file") }
name ~ /^(truncate|truncate64)$/ { finding("truncates a file") }

name == "socket" && call !~ /^socket\(AF_UNIX,/ { finding("opens a socket that is not a local one") }
name == "connect" && !mayConnectTo(unixPath(call)) { finding("connects to a place it may not talk to") }
name ~ /^(bind|listen)$/ { finding("offers a socket of its own") }
name == "sendto" && call !~ /, NULL, 0\) = / { finding("sends to an address of its own choosing") }
name == "sendmsg" && call !~ /msg_name=NULL/ { finding("sends to an address of its own choosing") }

END { exit found }
