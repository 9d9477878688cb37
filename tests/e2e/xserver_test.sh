#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server of the window tests keeps a client that is still setting up
# its connection when the last running client leaves, as the program is
# while the accessibility bus's launcher leaves. A server that resets then
# drops it, and the program ends with "could not connect to display".
# Exits 77 (skipped) only when no X server can be started here.
#   usage: xserver_test.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xserver.sh"

start_server_or_skip

python3 - "/tmp/.X11-unix/X${DISPLAY#:}" <<'EOF' || fail "the server dropped the client that was still connecting"
import socket
import struct
import sys
import time

# The connection setup of the core protocol, little-endian, without authorization.
SETUP = struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0)


def connected(path):
    client = socket.socket(socket.AF_UNIX)
    client.settimeout(10)
    client.connect(path)
    return client


# The first byte of the server's answer: 1 success, 0 failed, 2 authenticate; none once it closed.
def set_up(client):
    client.sendall(SETUP)
    return client.recv(1)


path = sys.argv[1]
running = connected(path)
if set_up(running) != b"\x01":
    sys.exit("the first client was refused")
late = connected(path)
time.sleep(0.5)  # the server accepts the late client meanwhile
running.close()
time.sleep(0.5)  # and learns that the running one left
try:
    answer = set_up(late)
except OSError as error:
    sys.exit(f"the late client's setup: {error}")
if answer != b"\x01":
    sys.exit(f"the late client's setup was answered {answer!r}")
EOF
echo "the server kept the client that was still connecting when the last one left"
