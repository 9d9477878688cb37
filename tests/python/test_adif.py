# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""fill_adif against locator-cli adif on the real logs of the shared corpus:
the same bytes written, and the summary it prints, count for count; and dst
written as locator-cli writes OUT, whole or not at all."""
import errno
import os
import pathlib
import subprocess
import sys

import pytest

import locator

CLI = os.environ["LOCATOR_CLI"]
CORPUS = pathlib.Path(os.environ["LOCATOR_ADIF_CORPUS"]) / "logs"
LOGS = sorted(CORPUS.glob("*.ad[ix]*")) if CORPUS.is_dir() else []

# The summary's lines as locator-cli prints them, and the keys of fill_adif's dict.
SUMMARY_KEYS = {
    "records read": "records", "filled": "filled", "left alone": "left_alone",
    "  of them DISTANCE only, no bearing between identical or antipodal positions": "filled_without_bearing",
    "  DISTANCE and ANT_AZ already there": "already_filled",
    "  ANT_AZ missing, no bearing between identical or antipodal positions": "no_bearing",
    "  no position of the contacted station": "no_contact_position",
    "  no position of the logging station (see --home)": "no_own_position",
    "  ANT_PATH grey line or other": "other_path",
    "  no long path between identical or antipodal positions": "no_long_path",
    "  DISTANCE or ANT_AZ inside the data of a field before it, counted in characters": "inside_another_field",
    "  unreadable, copied unchanged": "unreadable",
    "records with a GRIDSQUARE_EXT of more than 4 characters, the rest ignored": "extensions_cut",
    "tags without a length, copied unchanged": "tags_without_length",
}


def cli_fill(source, target, arguments):
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    run = subprocess.run([CLI, "adif", *arguments, str(source), str(target)], capture_output=True, text=True,
                         env=environment, check=False)
    counts = dict.fromkeys(SUMMARY_KEYS.values(), 0)
    problems = []
    for line in run.stderr.splitlines():
        text, _, count = line.rpartition(": ")
        if text in SUMMARY_KEYS:
            counts[SUMMARY_KEYS[text]] = int(count)
        else:
            problems.append(line.removeprefix("locator-cli: "))
    return counts, problems


@pytest.mark.skipif(not LOGS, reason="the shared ADIF corpus is not there")
@pytest.mark.parametrize("overwrite", [False, True], ids=["keep", "overwrite"])
def test_corpus_filled_as_locator_cli_fills_it(tmp_path, overwrite):
    for log in LOGS:
        counts, problems = cli_fill(log, tmp_path / "cli.adi", ["--home", "JO62QM"] + ["--overwrite"] * overwrite)
        summary = locator.fill_adif(log, tmp_path / "module.adi", home="JO62QM", overwrite=overwrite)
        assert (tmp_path / "module.adi").read_bytes() == (tmp_path / "cli.adi").read_bytes(), log.name
        assert summary.pop("problems") == problems, log.name
        assert summary == counts, log.name


def test_home_as_numbers_and_as_text(tmp_path):
    log = tmp_path / "log.adi"
    log.write_bytes(b"<GRIDSQUARE:6>JO62AA<EOR>\n")
    assert locator.fill_adif(log, tmp_path / "text.adi", home="JO61EH")["filled"] == 1
    locator.fill_adif(log, tmp_path / "numbers.adi", home=(12.375, 51.3125))
    assert (tmp_path / "text.adi").read_bytes() == b"<GRIDSQUARE:6>JO62AA<DISTANCE:6>82.115<ANT_AZ:6>343.82<EOR>\n"
    assert (tmp_path / "numbers.adi").read_bytes() == (tmp_path / "text.adi").read_bytes()
    assert locator.fill_adif(log, tmp_path / "none.adi")["no_own_position"] == 1


def test_refusals(tmp_path):
    log = tmp_path / "log.adi"
    log.write_bytes(b"<GRIDSQUARE:6>JO62AA<EOR>\n")
    with pytest.raises(ValueError, match="is no locator"):
        locator.fill_adif(log, tmp_path / "out.adi", home="JO6")
    with pytest.raises(ValueError, match="are the same file"):
        locator.fill_adif(log, log)
    assert log.read_bytes() == b"<GRIDSQUARE:6>JO62AA<EOR>\n"
    with pytest.raises(FileNotFoundError):
        locator.fill_adif(tmp_path / "gone.adi", tmp_path / "out.adi")


LOG = b"<GRIDSQUARE:6>JO62AA<EOR>\n"
OLD = b"the old log, longer than the new one " * 10


@pytest.fixture(name="old_dst")
def fixture_old_dst(tmp_path):
    """An existing dst of its own permissions, in a folder of its own."""
    folder = tmp_path / "out"
    folder.mkdir()
    dst = folder / "filled.adi"
    dst.write_bytes(OLD)
    dst.chmod(0o640)
    return dst


def test_existing_dst_replaced_by_the_clis_bytes(tmp_path, old_dst):
    log = tmp_path / "log.adi"
    log.write_bytes(LOG)
    cli_fill(log, tmp_path / "cli.adi", ["--home", "JO61EH"])
    assert locator.fill_adif(log, old_dst, home="JO61EH")["filled"] == 1
    assert old_dst.read_bytes() == (tmp_path / "cli.adi").read_bytes()
    assert old_dst.stat().st_mode & 0o777 == 0o640
    assert os.listdir(old_dst.parent) == [old_dst.name]


def test_failure_midway_keeps_the_old_dst(tmp_path, old_dst):
    # A folder opens as src and fails at its first read, after dst's writing began.
    with pytest.raises(IsADirectoryError) as failed:
        locator.fill_adif(tmp_path, old_dst)
    assert (failed.value.errno, failed.value.filename) == (errno.EISDIR, str(tmp_path))
    assert old_dst.read_bytes() == OLD
    assert os.listdir(old_dst.parent) == [old_dst.name]


def test_device_written_in_place_and_its_fault_an_oserror(tmp_path):
    log = tmp_path / "log.adi"
    log.write_bytes(LOG)
    with pytest.raises(OSError) as failed:
        locator.fill_adif(log, "/dev/full")
    assert (failed.value.errno, failed.value.filename) == (errno.ENOSPC, "/dev/full")
    assert locator.fill_adif(log, "/dev/null")["records"] == 1


@pytest.mark.skipif(os.geteuid() == 0, reason="root writes into any folder")
def test_unwritable_folder_keeps_the_old_dst(tmp_path, old_dst):
    log = tmp_path / "log.adi"
    log.write_bytes(LOG)
    old_dst.parent.chmod(0o555)
    try:
        with pytest.raises(PermissionError) as failed:
            locator.fill_adif(log, old_dst)
    finally:
        old_dst.parent.chmod(0o755)
    assert (failed.value.errno, failed.value.filename) == (errno.EACCES, str(old_dst))
    assert old_dst.read_bytes() == OLD


def test_ctrl_c_stays_pythons_after_a_fill(tmp_path):
    log = tmp_path / "log.adi"
    log.write_bytes(LOG)
    script = (f"import locator, os, signal\nlocator.fill_adif({str(log)!r}, {str(tmp_path / 'out.adi')!r})\n"
              "try:\n    os.kill(os.getpid(), signal.SIGINT)\nexcept KeyboardInterrupt:\n    print('caught')\n")
    run = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, check=False)
    assert (run.returncode, run.stdout) == (0, "caught\n"), run.stderr
