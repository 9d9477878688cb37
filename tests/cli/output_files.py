#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""locator-cli's files and descriptors, through the adif command: OUT
replaced whole or written through, IN refused where it is OUT, failed reads
and writes told.

Usage: output_files.py LOCATOR_CLI
"""

import os
import pwd
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = "locator-cli"
HOME = ["--home", "JO61EH"]


def run(arguments, data, **kwargs):
    environment = dict(os.environ, LC_ALL="C", LANGUAGE="")
    return subprocess.run([PROGRAM, "adif", *arguments], input=data, capture_output=True, env=environment,
                          **kwargs)


FILLED = b"<GRIDSQUARE:2>JO<DISTANCE:7>439.993<ANT_AZ:6>339.78<EOR>"


class Files(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.folder.name, "log.adi")
        with open(self.log, "wb") as out:
            out.write(b"<GRIDSQUARE:2>JO<EOR>")

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_out_replaced_whole_with_its_permissions(self):
        out = self.path("out.adi")
        with open(out, "wb") as old:
            old.write(b"old")
        os.chmod(out, 0o640)
        result = run(HOME + [self.log, out], b"")
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        with open(out, "rb") as new:
            self.assertEqual(new.read(), FILLED)
        self.assertEqual(os.stat(out).st_mode & 0o777, 0o640)
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["log.adi", "out.adi"])

    def test_failed_run_leaves_old_out_whole(self):
        out = self.path("out.adi")
        with open(out, "wb") as old:
            old.write(b"old")
        result = run(HOME + [self.folder.name, out], b"")  # a folder cannot be read
        self.assertEqual(result.returncode, 1)
        self.assertIn("Is a directory", result.stderr.decode())
        with open(out, "rb") as old:
            self.assertEqual(old.read(), b"old")
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["log.adi", "out.adi"])

    def test_signal_leaves_old_out_whole(self):
        out, feed = self.path("out.adi"), self.path("feed")
        with open(out, "wb") as old:
            old.write(b"old")
        os.mkfifo(feed)
        child = subprocess.Popen([PROGRAM, "adif", *HOME, feed, out], stderr=subprocess.DEVNULL)
        with open(feed, "wb") as writer:
            writer.write(b"<GRIDSQUARE:2>JO<EOR>\n" * 10000)
            writer.flush()
            self.wait_for_temporary_file()
            child.send_signal(signal.SIGTERM)
            self.assertEqual(child.wait(10), -signal.SIGTERM)
        with open(out, "rb") as old:
            self.assertEqual(old.read(), b"old")
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["feed", "log.adi", "out.adi"])

    def test_symbolic_link_keeps_pointing_at_the_new_log(self):
        os.symlink("real.adi", self.path("out.adi"))
        for existing in (False, True):
            with self.subTest(existing=existing):
                result = run(HOME + [self.log, self.path("out.adi")], b"")
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertTrue(os.path.islink(self.path("out.adi")))
                with open(self.path("real.adi"), "rb") as new:
                    self.assertEqual(new.read(), FILLED)
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["log.adi", "out.adi", "real.adi"])

    def test_fifo_is_written_through(self):
        out = self.path("out.fifo")
        os.mkfifo(out)
        reader = os.open(out, os.O_RDONLY | os.O_NONBLOCK)  # opened first, so that neither side waits
        try:
            child = subprocess.Popen([PROGRAM, "adif", *HOME, self.log, out], stderr=subprocess.PIPE)
            self.assertEqual(child.wait(10), 0, child.stderr.read().decode())
            self.assertEqual(os.read(reader, 4096), FILLED)
        finally:
            os.close(reader)
        self.assertTrue(stat.S_ISFIFO(os.lstat(out).st_mode))
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["log.adi", "out.fifo"])

    @unittest.skipUnless(os.geteuid() == 0, "device nodes and owners need root")
    def test_device_is_written_through(self):
        null = self.path("null")
        os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))  # the numbers of /dev/null, in the test's own folder
        result = run(HOME + [self.log, null], b"")
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertTrue(stat.S_ISCHR(os.lstat(null).st_mode))
        self.assertEqual(os.lstat(null).st_rdev, os.makedev(1, 3))
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["log.adi", "null"])

    @unittest.skipUnless(os.geteuid() == 0, "device nodes and owners need root")
    def test_owner_and_group_carry_over(self):
        out = self.path("out.adi")
        with open(out, "wb") as old:
            old.write(b"old")
        os.chown(out, 12345, 23456)
        os.chmod(out, 0o604)
        result = run(HOME + [self.log, out], b"")
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        status = os.stat(out)
        self.assertEqual((status.st_uid, status.st_gid, status.st_mode & 0o7777), (12345, 23456, 0o604))

    def test_ignored_signals_stay_ignored(self):
        """nohup ignores SIGHUP, a shell a background job's SIGINT: the run goes on."""
        for ignored in (signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=ignored.name):
                out, feed = self.path("out.adi"), self.path("feed")
                os.mkfifo(feed)
                child = subprocess.Popen([PROGRAM, "adif", *HOME, feed, out], stderr=subprocess.PIPE,
                                         preexec_fn=lambda: signal.signal(ignored, signal.SIG_IGN))
                with open(feed, "wb") as writer:
                    writer.write(b"<GRIDSQUARE:2>JO<EOR>")
                    writer.flush()
                    self.wait_for_temporary_file()
                    child.send_signal(ignored)
                    time.sleep(0.1)
                self.assertEqual(child.wait(10), 0, child.stderr.read().decode())
                with open(out, "rb") as new:
                    self.assertEqual(new.read(), FILLED)
                os.unlink(feed)

    def test_failed_write_is_never_a_success(self):
        """At every size around the 64 KiB the output is written in, to a full
        device and to a pipe closed with SIGPIPE ignored."""
        for size in (1, 65535, 65536, 65537, 131071, 131072, 131073):
            log = self.path(f"{size}.adi")
            with open(log, "wb") as out:
                out.write(b"<CALL:1>X<EOR>" + b"\n" * (size - 14) if size > 14 else b"\n" * size)
            for target in ("full", "pipe"):
                with self.subTest(size=size, target=target):
                    if target == "full":
                        with open(self.full_device(), "wb") as full:
                            result = subprocess.run([PROGRAM, "adif", log], stdout=full, stderr=subprocess.PIPE,
                                                    timeout=10)
                        expected = "No space left on device"
                    else:
                        reader, writer = os.pipe()
                        os.close(reader)
                        result = subprocess.run([PROGRAM, "adif", log], stdout=writer, stderr=subprocess.PIPE,
                                                timeout=10, preexec_fn=lambda: signal.signal(signal.SIGPIPE,
                                                                                             signal.SIG_IGN))
                        os.close(writer)
                        expected = "Broken pipe"
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(expected, result.stderr.decode())

    def full_device(self):
        """A device always full: as root one of the test's own, else the system's, only written to."""
        if os.geteuid() != 0:
            return "/dev/full"
        full = self.path("full")
        if not os.path.exists(full):
            os.mknod(full, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
        return full

    def wait_for_temporary_file(self):
        deadline = time.monotonic() + 10
        while not any(name.startswith(".out.adi.") for name in os.listdir(self.folder.name)):
            self.assertLess(time.monotonic(), deadline, "no temporary file beside OUT")
            time.sleep(0.01)

    def test_missing_input(self):
        result = run([self.path("none.adi")], b"")
        self.assertEqual((result.returncode, result.stdout), (1, b""))
        self.assertIn("No such file or directory", result.stderr.decode())

    def test_usage(self):
        for arguments in (["--home"], ["--home", "JO6"], ["--bogus"], ["a", "b", "c"]):
            with self.subTest(arguments):
                self.assertEqual(run(arguments, b"").returncode, 2)


SUMMARY = b"records read: 1\nfilled: 1\nleft alone: 0\n"
OLD = b"<CALL:4>W1AW<EOR>\n"

# An OUT that names an open descriptor is written through it, where the
# shell put it: name, bash script (P the program, LOG the log, FILE a file
# that holds OLD before), FILE's bytes after.
# clang-format off
THROUGH_DESCRIPTORS = [
    # Fault: through /dev/stdout, >>FILE was replaced by the new log alone.
    ("appended_through_dev_stdout", 'adif "$LOG" /dev/stdout >>"$FILE"', OLD + FILLED),
    ("appended_through_dev_fd", 'adif "$LOG" /dev/fd/1 >>"$FILE"', OLD + FILLED),
    ("appended_through_proc_self_fd", 'adif "$LOG" /proc/self/fd/1 >>"$FILE"', OLD + FILLED),
    ("appended_through_dev_stderr", 'adif "$LOG" /dev/stderr 2>>"$FILE"', OLD + FILLED + SUMMARY),
    ("appended_through_another_process_descriptor", 'exec >>"$FILE"; adif "$LOG" /proc/$$/fd/1; true', OLD + FILLED),
    ("written_where_the_shell_stands", '{ echo head; adif "$LOG" /dev/stdout; echo tail; } >"$FILE"', b"head\n" + FILLED + b"tail\n"),
    # Fault: on a pipe, /dev/stdout and /dev/stderr were "No such file or directory".
    ("dev_stdout_on_a_pipe", 'adif "$LOG" /dev/stdout | cat >"$FILE"', FILLED),
    ("dev_stderr_on_a_pipe", 'adif "$LOG" /dev/stderr 2>&1 >/dev/null | cat >"$FILE"', FILLED + SUMMARY),
    ("process_substitution", 'adif "$LOG" >(cat >"$FILE"); wait $!', FILLED),
]
# clang-format on


def shell(script, folder, extra=None, **kwargs):
    """A bash script in which `adif` is the program's adif command, FILE and LOG files in `folder`,
    and `extra` more variables."""
    environment = dict(os.environ, LC_ALL="C", LANGUAGE="", P=PROGRAM, LOG=os.path.join(folder, "log.adi"),
                       FILE=os.path.join(folder, "file"), **(extra or {}))
    prelude = 'set -o pipefail; adif() { "$P" adif --home JO61EH "$@"; }; '
    return subprocess.run(["bash", "-c", prelude + script], capture_output=True, env=environment, timeout=10,
                          **kwargs)


class ThroughDescriptors(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        with open(os.path.join(self.folder, "log.adi"), "wb") as log:
            log.write(b"<GRIDSQUARE:2>JO<EOR>")

    def file(self):
        with open(os.path.join(self.folder, "file"), "rb") as file:
            return file.read()

    def test_out_through_a_descriptor_is_written_where_it_stands(self):
        for name, script, after in THROUGH_DESCRIPTORS:
            with self.subTest(name):
                with open(os.path.join(self.folder, "file"), "wb") as file:
                    file.write(OLD)
                result = shell(script, self.folder)
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(self.file(), after)
                self.assertEqual(sorted(os.listdir(self.folder)), ["file", "log.adi"])

    @unittest.skipUnless(os.geteuid() == 0, "running the program as nobody needs root")
    def test_ordinary_user_writes_through_dev_stdout_where_the_folder_is_closed(self):
        """Fault: the temporary file beside FILE was "Permission denied" where
        nobody may write FILE but not its folder."""
        nobody = pwd.getpwnam("nobody")
        os.chmod(self.folder, 0o755)
        os.chmod(os.path.join(self.folder, "log.adi"), 0o644)
        with open(os.path.join(self.folder, "file"), "wb") as file:
            file.write(OLD)
        os.chown(os.path.join(self.folder, "file"), nobody.pw_uid, nobody.pw_gid)
        as_nobody = {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": []}
        if shell('test -x "$P"', self.folder, **as_nobody).returncode != 0:
            self.skipTest(f"nobody cannot run {PROGRAM}")
        result = shell('adif "$LOG" /dev/stdout >"$FILE"', self.folder, **as_nobody)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(self.file(), FILLED)
        self.assertEqual(sorted(os.listdir(self.folder)), ["file", "log.adi"])


# An input that is the output, by name or as standard output, whatever the
# way there: name, bash script (LOG the log, beside it HARD a hard link and
# SOFT a symbolic one), the message's end.
# clang-format off
SAME_FILE = [
    # Fault: by name these exited 2, as standard output 1, for one fault.
    ("same_name", 'adif "$LOG" "$LOG"', "are the same file; write to another one\n"),
    ("hard_link", 'adif "$LOG" "$HARD"', "are the same file; write to another one\n"),
    ("symbolic_link", 'adif "$LOG" "$SOFT"', "are the same file; write to another one\n"),
    ("dot_in_the_name", 'adif "$LOG" "$(dirname "$LOG")/./log.adi"', "are the same file; write to another one\n"),
    ("standard_output_appending", 'adif "$LOG" >>"$LOG"', "is standard output as well: it would read what it writes\n"),
    ("dev_stdout_appending", 'adif "$LOG" /dev/stdout >>"$LOG"', "are the same file; write to another one\n"),
]
# clang-format on


class SameFile(unittest.TestCase):
    def test_input_that_is_the_output_is_refused_with_status_1_and_left_whole(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        log = os.path.join(folder, "log.adi")
        with open(log, "wb") as out:
            out.write(OLD)
        os.link(log, os.path.join(folder, "hard.adi"))
        os.symlink("log.adi", os.path.join(folder, "soft.adi"))
        links = {"HARD": os.path.join(folder, "hard.adi"), "SOFT": os.path.join(folder, "soft.adi")}
        for name, script, message in SAME_FILE:
            with self.subTest(name):
                result = shell(script, folder, extra=links)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.decode().startswith("locator-cli: "), result.stderr.decode())
                self.assertTrue(result.stderr.decode().endswith(message), result.stderr.decode())
                with open(log, "rb") as kept:
                    self.assertEqual(kept.read(), OLD)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
