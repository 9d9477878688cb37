# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""locator-cli map end to end, against PROJ, GeodSolve and PyEphem.

Run by CTest as `python3 -m pytest` with LOCATOR_CLI (the program),
LOCATOR_SUN_POINTS (the helper that prints map/'s sub-solar points),
ADIF_CORPUS (the shared logs, read where they are), LOCATOR_SOURCE and
LOCATOR_BUILD (the source and build folders) in the environment.
"""

import math
import os
import random
import re
import subprocess
import time
import xml.etree.ElementTree as ElementTree

import ephem
import pytest
from PIL import Image
from pyproj import Geod, Proj

PROGRAM = os.environ["LOCATOR_CLI"]
SUN_POINTS = os.environ.get("LOCATOR_SUN_POINTS")
CORPUS = os.environ.get("ADIF_CORPUS", "")
SOURCE = os.environ.get("LOCATOR_SOURCE", "")
BUILD = os.environ.get("LOCATOR_BUILD", "")
GEOD = Geod(ellps="WGS84")
# The manual's layout: the disc centred on the square picture, its rim at
# 0.45 of the width from the centre.
RIM_SHARE = 0.45
TARGET = (85, 10, 10)  # percent, as cairo writes rgb()
LAND = (220, 230, 194)
WATER = (179, 209, 235)

# (name as given, lon, lat): Berlin's square, New York's, and Wellington near the date line.
HOMES = [("JO62QM", 13.375, 52.520833333333336), ("FN20XR", -74.041666666666657, 40.729166666666664),
         ("174.78 -41.29", 174.78, -41.29)]


def run(*args, check=True, env=None):
    result = subprocess.run([PROGRAM, "map", *args], capture_output=True, env=env)
    if check and result.returncode != 0:
        raise AssertionError(f"exit {result.returncode}: {result.stderr.decode()}")
    return result


def rim_km(lon, lat):
    return GEOD.inv(lon, lat, lon - 180 if lon > 0 else lon + 180, -lat)[2] / 1000


def pixel_of(home, lon, lat, size, radius_km=None):
    """PROJ's aeqd on WGS84, scaled to the picture."""
    _, hlon, hlat = home
    x, y = Proj(proj="aeqd", lat_0=hlat, lon_0=hlon, ellps="WGS84")(lon, lat)
    scale = RIM_SHARE * size / (radius_km or rim_km(hlon, hlat)) / 1000
    return size / 2 + x * scale, size / 2 - y * scale


def paint(element, what):
    """The fill or stroke colour of a path in percent, from its style or its
    attribute (cairo writes either, by version); None for none."""
    style = dict(part.split(":", 1) for part in element.get("style", "").replace(" ", "").split(";") if ":" in part)
    value = style.get(what, element.get(what, "none")).replace(" ", "")
    match = re.fullmatch(r"rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)", value)
    return tuple(float(v) for v in match.groups()) if match else None


def same_colour(found, wanted):
    return found is not None and all(abs(a - b) < 0.5 for a, b in zip(found, wanted))


def svg_paths(svg_bytes):
    """(fill, stroke, d) of every path."""
    root = ElementTree.fromstring(svg_bytes)
    for element in root.iter("{http://www.w3.org/2000/svg}path"):
        yield paint(element, "fill"), paint(element, "stroke"), element.get("d", "")


def numbers(d):
    values = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", d)]
    return list(zip(values[0::2], values[1::2]))


def is_dot(d):
    """A filled circle: curves alone, no straight edge."""
    return "C" in d and "L" not in d


def dot_centres(svg_bytes, colour):
    """The centres of the filled circles of a colour, in drawing order."""
    centres = []
    for fill, stroke, d in svg_paths(svg_bytes):
        if same_colour(fill, colour) and stroke is None and is_dot(d):
            points = numbers(d)
            xs, ys = [p[0] for p in points], [p[1] for p in points]
            centres.append(((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2))
    return centres


def stroked(svg_bytes, colour):
    """The lines of a colour, each subpath one."""
    return [numbers(piece) for _, stroke, d in svg_paths(svg_bytes) if same_colour(stroke, colour)
            for piece in d.split("M")[1:]]


def random_targets(seed, home, count):
    """Points spread over the globe, none within 300 km of the antipode,
    where two geodesics of one length may reach a point."""
    rng = random.Random(seed)
    _, hlon, hlat = home
    targets = []
    while len(targets) < count:
        lon, lat = rng.uniform(-180, 180), math.degrees(math.asin(rng.uniform(-1, 1)))
        if GEOD.inv(hlon, hlat, lon, lat)[2] / 1000 < rim_km(hlon, hlat) - 300:
            targets.append((lon, lat))
    return targets


@pytest.mark.parametrize("home", HOMES, ids=[h[0] for h in HOMES])
def test_dots_and_paths_lie_where_proj_and_geodsolve_put_them(home, tmp_path):
    size = 1000
    targets = random_targets(38, home, 1000)
    args = ["--home", home[0], "--size", str(size), "-o", str(tmp_path / "m.svg")]
    for lon, lat in targets:
        args += ["--to", f"{lon!r} {lat!r}"]
    run(*args)
    svg = (tmp_path / "m.svg").read_bytes()
    centres = dot_centres(svg, TARGET)
    assert len(centres) == len(targets)
    worst = max(math.dist(c, pixel_of(home, lon, lat, size)) for c, (lon, lat) in zip(centres, targets))
    assert worst < 0.01
    # Each path ends at GeodSolve's distance and azimuth from the centre.
    _, hlon, hlat = home
    requests = "".join(f"{hlat!r} {hlon!r} {lat!r} {lon!r}\n" for lon, lat in targets)
    answers = subprocess.run(["GeodSolve", "-i", "-p", "9"], input=requests.encode(), capture_output=True,
                             check=True).stdout.decode().split("\n")
    paths = stroked(svg, TARGET)
    assert len(paths) == len(targets)
    scale = RIM_SHARE * size / rim_km(hlon, hlat)
    for path, answer in zip(paths, answers):
        azimuth, _, metres = (float(v) for v in answer.split())
        (x0, y0), (x1, y1) = path[0], path[-1]
        assert (x0, y0) == (size / 2, size / 2)
        expected = (x0 + math.sin(math.radians(azimuth)) * metres / 1000 * scale,
                    y0 - math.cos(math.radians(azimuth)) * metres / 1000 * scale)
        assert math.dist((x1, y1), expected) < 0.01


# clang-format-free table: (name, lon, lat, land)
PROBES = [
    ("Berlin", 13.40, 52.52, True), ("Madrid", -3.70, 40.42, True), ("Chicago", -87.9, 41.9, True),
    ("Sao Paulo", -46.63, -23.55, True), ("Alice Springs", 133.88, -23.70, True),
    ("North Atlantic", -40.0, 35.0, False), ("Pacific", -150.0, 0.0, False), ("Indian Ocean", 80.0, -25.0, False),
    ("Lake Victoria", 32.9, -2.1, False), ("Lake Superior", -87.0, 47.2, False), ("Lake Ladoga", 31.5, 61.0, False),
]


def colour_at(picture, x, y):
    return picture.getpixel((int(x), int(y)))[:3]


@pytest.mark.parametrize("home", HOMES, ids=[h[0] for h in HOMES])
def test_ground_is_land_and_water_where_gshhg_has_them(home, tmp_path):
    size = 2000
    run("--home", home[0], "--size", str(size), "-o", str(tmp_path / "m.png"))
    picture = Image.open(tmp_path / "m.png").convert("RGB")
    wrong = []
    for name, lon, lat, land in PROBES:
        # Not under the rays and rings about home, nor in the cap at the rim.
        distance = GEOD.inv(home[1], home[2], lon, lat)[2] / 1000
        if distance < 300 or distance > rim_km(home[1], home[2]) - 300:
            continue
        colour = colour_at(picture, *pixel_of(home, lon, lat, size))
        if colour != (LAND if land else WATER):
            wrong.append(f"{name}: {colour}")
    assert not wrong


def test_a_radius_shows_the_inner_part_at_its_scale(tmp_path):
    home = HOMES[0]
    run("--home", home[0], "--radius", "1500", "--size", "800", "--to", "JO40", "-o", str(tmp_path / "m.svg"))
    (centre,) = dot_centres((tmp_path / "m.svg").read_bytes(), TARGET)
    assert math.dist(centre, pixel_of(home, 9.0, 50.5, 800, radius_km=1500)) < 0.01


RING = (30, 30, 40)  # percent, the rings' and rays' colour
# (--unit, km in one by its definition, --radius in km, the rings by the manual's rule: the first step of
# 1, 2, 2.5 or 5 times a power of ten that leaves at most eight rings inside the rim). The rim of JO62QM's
# world is 12430 mi; 1000 km is 540 nmi.
UNITS = [("mi", 1.609344, None, [2000, 4000, 6000, 8000, 10000, 12000]),
         ("nmi", 1.852, 1000, [100, 200, 300, 400, 500])]


@pytest.mark.parametrize("unit, km, radius, rings", UNITS, ids=[u[0] for u in UNITS])
def test_rings_lie_at_round_distances_in_the_unit_and_say_so(unit, km, radius, rings, tmp_path):
    home, size = HOMES[0], 800
    args = ["--home", home[0], "--unit", unit, "--size", str(size)] + (["--radius", str(radius)] if radius else [])
    run(*args, "-o", str(tmp_path / "m.svg"))
    run(*args, "-o", str(tmp_path / "m.pdf"))
    # The SVG draws text as glyphs; the PDF keeps it as text for a second reader.
    text = subprocess.run(["pdftotext", str(tmp_path / "m.pdf"), "-"], capture_output=True, check=True).stdout
    labels = sorted(int(v) for v in re.findall(rf"(\d+) {unit}\b", text.decode()))
    assert labels == rings
    scale = RIM_SHARE * size / (radius or rim_km(home[1], home[2]))
    centre = (size / 2, size / 2)
    circles = sorted(([math.dist(p, centre) for p in piece] for piece in stroked((tmp_path / "m.svg").read_bytes(),
                                                                                  RING) if len(piece) > 2), key=min)
    assert len(circles) == len(rings)
    # Every vertex of a ring lies at its distance.
    for distances, d in zip(circles, rings):
        assert max(abs(r - d * km * scale) for r in distances) < 0.01


def lp_az(home, target):
    out = subprocess.run([PROGRAM, "dist", "-f", "lp_az", home, target], capture_output=True, check=True)
    return float(out.stdout)


def test_the_long_path_leaves_at_lp_az_and_reaches_the_rim(tmp_path):
    size = 1000
    run("--home", "JO62QM", "--to", "FN20XR", "--long-path", "--size", str(size), "-o", str(tmp_path / "m.svg"))
    svg = (tmp_path / "m.svg").read_bytes()
    pieces = stroked(svg, TARGET)
    assert len(pieces) == 2
    # The whole first piece, a ray: cairo keeps coordinates to 1/256 pixel.
    (x0, y0), (x1, y1) = pieces[0][0], pieces[0][-1]
    leaves = math.degrees(math.atan2(x1 - x0, y0 - y1)) % 360
    assert abs(leaves - lp_az("JO62QM", "FN20XR")) < 0.05
    rim = RIM_SHARE * size
    for piece in pieces:
        assert abs(max(math.dist(p, (size / 2, size / 2)) for p in piece) - rim) < 0.05
    assert math.dist(pieces[1][-1], dot_centres(svg, TARGET)[0]) < 0.01


EVENTS = {"March equinox": "2027-03-20T14:24:00Z", "June solstice": "2027-06-21T08:10:00Z",
          "September equinox": "2027-09-23T06:01:00Z", "December solstice": "2027-12-22T02:42:00Z"}


def ephem_subsolar(when):
    observer = ephem.Observer()
    observer.lon, observer.lat, observer.elevation = "0", "0", 0
    observer.date = ephem.Date(when.replace("T", " ").rstrip("Z"))
    observer.pressure = 0
    sun = ephem.Sun(observer)
    sidereal = observer.sidereal_time()
    lon = math.degrees(sun.g_ra - sidereal)
    return (lon + 180) % 360 - 180, math.degrees(sun.g_dec)


@pytest.mark.skipif(not SUN_POINTS, reason="the helper is not built")
@pytest.mark.parametrize("when", EVENTS.values(), ids=EVENTS.keys())
def test_the_subsolar_point_agrees_with_pyephem(when):
    lon, lat = (float(v) for v in subprocess.run([SUN_POINTS, when], capture_output=True, check=True).stdout.split())
    elon, elat = ephem_subsolar(when)
    assert abs(lat - elat) < 0.05
    assert abs((lon - elon + 180) % 360 - 180) < 0.05


def test_night_is_shaded_at_local_midnight_and_not_at_noon(tmp_path):
    home, size, when = HOMES[0], 1000, "2027-03-20T12:00:00"
    run("--home", home[0], "--size", str(size), "-o", str(tmp_path / "day.png"))
    run("--home", home[0], "--size", str(size), f"--greyline={when}", "-o", str(tmp_path / "grey.png"))
    plain = Image.open(tmp_path / "day.png").convert("RGB")
    grey = Image.open(tmp_path / "grey.png").convert("RGB")
    sun_lon, _ = ephem_subsolar(when)
    for lat in (-30, 0, 30):
        noon = pixel_of(home, sun_lon, lat, size)
        midnight = pixel_of(home, (sun_lon + 360) % 360 - 180, lat, size)
        assert colour_at(grey, *noon) == colour_at(plain, *noon)
        assert sum(colour_at(grey, *midnight)) < sum(colour_at(plain, *midnight)) - 60


def test_each_format_is_read_by_a_second_reader_and_gives_the_same_bytes_again(tmp_path):
    args = ["--home", "JO62QM", "--to", "FN20XR", "--grid", "--greyline=2027-06-21T08:10Z", "--size", "300"]
    for name in ("a", "b"):
        for extension in ("svg", "png", "pdf"):
            run(*args, "-o", str(tmp_path / f"{name}.{extension}"))
        time.sleep(1.1)  # a date of the clock's would differ
    for extension in ("svg", "png", "pdf"):
        assert (tmp_path / f"a.{extension}").read_bytes() == (tmp_path / f"b.{extension}").read_bytes()
    subprocess.run(["xmllint", "--noout", str(tmp_path / "a.svg")], check=True)
    with Image.open(tmp_path / "a.png") as png:
        png.verify()
    assert Image.open(tmp_path / "a.png").size == (300, 300)
    info = subprocess.run(["pdfinfo", str(tmp_path / "a.pdf")], capture_output=True, check=True).stdout.decode()
    assert re.search(r"Pages:\s+1\n", info) and "300 x 300 pts" in info
    # --format wins over the name, and "-" is standard output.
    out = run(*args, "--format", "svg", "-o", "-").stdout
    assert out == (tmp_path / "a.svg").read_bytes()


CORPUS_LOG = os.path.join(CORPUS, "logs", "magicbug-Cloudlog_backup-logbook.adi")


@pytest.mark.skipif(not os.path.exists(CORPUS_LOG), reason="the shared ADIF corpus is not beside the project")
def test_a_corpus_log_has_one_dot_per_contact_with_a_position(tmp_path):
    result = run("--home", "JO62QM", CORPUS_LOG, "-o", str(tmp_path / "m.svg"), "--no-paths", check=False)
    errors = result.stderr.decode()
    assert result.returncode == 1  # it holds unreadable records, named as adif names them
    assert errors.count(": record ") == 11
    drawn = int(re.search(r"contacts drawn: (\d+)", errors).group(1))
    without = int(re.search(r"contacts without a position: (\d+)", errors).group(1))
    assert int(re.search(r"records read: (\d+)", errors).group(1)) == drawn + without + 11
    # Every contact the fill can give a distance has a position to draw.
    filled = subprocess.run([PROGRAM, "adif", "--home", "JO62QM", "--overwrite", CORPUS_LOG, str(tmp_path / "f.adi")],
                            capture_output=True).stderr.decode()
    positions = sum(int(v) for v in re.findall(r"(?:filled|ANT_PATH grey line or other|no long path[^:]*): (\d+)",
                                               filled))
    assert drawn == positions
    svg = (tmp_path / "m.svg").read_bytes()
    dots = sum(1 for fill, stroke, d in svg_paths(svg) if fill is not None and stroke is None and is_dot(d))
    assert dots == drawn


PICTURE_LOG = os.path.join(CORPUS, "logs", "magicbug-Cloudlog_lotwreport.adi")


@pytest.mark.skipif(not os.path.exists(PICTURE_LOG), reason="the shared ADIF corpus is not beside the project")
def test_the_metainfo_shows_the_picture_make_map_picture_draws_at_its_size(tmp_path):
    subprocess.run([os.path.join(SOURCE, "tools", "map_picture.sh"), BUILD, str(tmp_path / "map.png")],
                   capture_output=True, check=True)
    with Image.open(tmp_path / "map.png") as drawn, Image.open(os.path.join(SOURCE, "docs", "map.png")) as shown:
        assert shown.size == drawn.size  # the README's, as committed
    metainfo = ElementTree.parse(os.path.join(SOURCE, "packaging", "metainfo.xml.in")).getroot()
    (image,) = metainfo.iter("image")
    assert (int(image.get("width")), int(image.get("height"))) == drawn.size
    assert image.text.startswith(metainfo.find("url[@type='homepage']").text)


@pytest.mark.parametrize("args, status, words", [
    (["--home", "XX99"], 2, "--home"),
    (["--home", "JO62QM", "--radius", "0"], 2, "--radius"),
    (["--home", "JO62QM", "--radius", "20004"], 2, "--radius"),
    (["--home", "JO62QM", "--format", "gif"], 2, "--format"),
    (["--home", "JO62QM", "--greyline=2027-02-30T00:00Z"], 2, "--greyline"),
    (["--home", "JO62QM", "--to", "13.4"], 2, "--to"),
    (["--home", "JO62QM", "--unit", "furlong"], 2, "km, mi, nmi"),
    (["--home", "JO62QM", "/nonexistent/log.adi"], 1, "/nonexistent/log.adi"),
], ids=["home", "radius 0", "beyond the antipode", "format", "time", "target", "unit", "log"])
def test_bad_input_leaves_no_file(args, status, words, tmp_path):
    out = tmp_path / "m.png"
    result = run(*args, "-o", str(out), check=False)
    assert result.returncode == status
    assert words in result.stderr.decode()
    assert not out.exists()


def test_an_unwritable_output_fails_and_an_old_file_stays_whole(tmp_path):
    result = run("--home", "JO62QM", "-o", str(tmp_path / "missing" / "m.png"), check=False)
    assert result.returncode == 1 and "m.png" in result.stderr.decode()
    old = tmp_path / "old.png"
    old.write_bytes(b"old")
    assert run("--home", "XX", "-o", str(old), check=False).returncode == 2
    assert old.read_bytes() == b"old"
    assert run("--home", "JO62QM", "-o", str(tmp_path / "m.tif"), check=False).returncode == 2
    assert list(tmp_path.iterdir()) == [old]


def test_locator_cli_alone_has_no_cairo_and_says_where_the_map_comes_from(tmp_path):
    libraries = subprocess.run(["ldd", PROGRAM], capture_output=True, check=True).stdout.decode()
    assert "libcairo" not in libraries
    alone = tmp_path / "bin" / "locator-cli"
    alone.parent.mkdir()
    alone.write_bytes(open(PROGRAM, "rb").read())
    alone.chmod(0o755)
    result = subprocess.run([str(alone), "map", "--home", "JO62QM", "-o", str(tmp_path / "m.png")],
                            capture_output=True)
    assert result.returncode == 1
    assert "locator-cli-map" in result.stderr.decode()
    assert not (tmp_path / "m.png").exists()
