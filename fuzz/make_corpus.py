#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora into fuzz/corpus/, from the cases of the unit tests.

Run from the top of the source tree; it produces the same bytes every time.
"""
import base64
import math
import pathlib
import struct
import sys

NUMBER_TEXTS = {
    "plain": "12", "comma": "12,5", "point": "12.5", "lone_separator": ",",
    "blanks": "  -7  ", "exponent": "1,5E3", "lower_exponent": "25e-1",
    "bare_exponent": "1e+", "beyond_double": "1e400", "beyond_extended": "1e5000",
    "underflow": "1e-5000", "denormal": "1e-4940", "twenty_digits": "12345678901234567891",
    "negative_zero": "-,", "two_separators": "1,2,3", "hex": "0x10", "umlaut": "1ä",
    "infinity_word": "inf",
}

LOCATORS = {
    "start_up": b"JO61EH", "south_west": b"AA00AA", "north_east": b"RR99XX",
    "lower_case": b"jo61eh", "non_digit": b"JO6xEH", "square_only": b"JO61",
    "longer": b"JO61EHXX", "high_code": b"\xffO61EH",
}

NEAR_2_63 = math.nextafter(2.0**63, 0.0)

POSITIONS = {
    "origin": (0.0, 0.0), "start_up_home": (12.333333333333334, 51.3),
    "west_minutes": (-12.433333333333334, 51.5), "negative_zero": (-0.0, -0.0),
    "half_minute": (0.0, -0.125), "date_line": (180.0, 0.0), "beyond_date_line": (-185.0, 0.0),
    "largest_truncated": (NEAR_2_63, -2.0**62), "beyond_int64": (2.0**63, 0.0),
    "digit_step_overflow": (0.0, NEAR_2_63), "not_a_number": (0.0, math.nan),
    "infinity": (math.inf, 0.0),
}

# The first byte: 0 position, 1 locator, 2 points; +4 latitude first, +8 comma.
READER_REQUESTS = {
    "decimal": b"\x00" + b"12.5 51.3", "degrees_minutes": b"\x00" + b"-12:26 51:30",
    "seconds": b"\x00" + b"12:30:30 51:18:45", "letters": b"\x00" + b"51:30N 12:26W",
    "letter_in_front": b"\x00" + b"W12 N51", "latitude_first": b"\x04" + b"51.3 12.5",
    "comma": b"\x08" + b"12,5 51,3", "comma_refused": b"\x00" + b"12,5 51", "not_finite": b"\x00" + b"nan -inf",
    "out_of_range": b"\x00" + b"180:0:0.1 1e400", "sign_and_letter": b"\x00" + b"-12W 51",
    "sixty_minutes": b"\x00" + b"12:60 0", "locator_ten": b"\x01" + b"jo61eh33aa", "locator_two": b"\x01" + b"RR",
    "locator_odd": b"\x01" + b"JO61E", "locator_bad_letter": b"\x01" + b"JO61EY",
    "points_mixed": b"\x02" + b"JO61EH 12.5 51.3 JJ", "points_cut": b"\x02" + b"JO61EH 12.5",
    "high_bytes": b"\x02" + b"\xff\xfe 1e5000",
}

DISTANCES = {
    "start_up_fields": (12.3363, 51.283, 0.001, 0.001), "berlin": (12.3363, 51.283, 13.401, 52.51766666666667),
    "near_antipode": (12.3363, 51.283, -167.66566666666665, -51.282333333333334),
    "identical": (10.0, 50.0, 10.0, 50.0), "underflowing": (1e-300, 0.0, -0.0, 0.0),
    "exact_antipode": (0.0, 0.0, 180.0, 0.0), "not_a_number": (0.0, math.nan, 0.0, 0.0),
    "huge": (1e308, -1e308, 1e308, 1e308),
}

# The first byte picks the entry point of both arithmetics; the x87's ten
# bytes of an extended value are its significand, then sign and exponent.
def extended(sign_and_exponent, significand):
    return struct.pack("<QH", significand, sign_and_exponent)


TWIN_INPUTS = {
    "encode_half_minute": b"\x00" + struct.pack("<2d", 0.0, -0.125),
    "encode_near_2_63": b"\x00" + struct.pack("<2d", NEAR_2_63, 0.0),
    "encode_sixty_minutes": b"\x00" + struct.pack("<2d", 12.999999, -51.9999999),
    "decode": b"\x01JO61EH", "decode_high_code": b"\x01\xffo6",
    "read_halfway": b"\x02" + b"\x00" + b"1.00000000000000000002710505431213761085018632002174854278564453125",
    "read_comma": b"\x02\x01-12,5e3", "read_subnormal": b"\x02\x001e-4940",
    "read_long_exponent": b"\x02\x01,0957e-866597969217796004768",
    "write_tie": b"\x03" + extended(0x4033, 0x8E1BC9BF04000028) + b"\x01",
    "write_subnormal": b"\x03" + extended(0x8000, 0x0000000000012345) + b"\x00",
    "write_largest": b"\x03" + extended(0x7FFE, 0xFFFFFFFFFFFFFFFF) + b"\x00",
    "steps": b"\x04" + extended(0x4004, 0xF000000000000000) + extended(0x3FFE, 0x8000000000000000)
             + struct.pack("<d", -12.5) + b"\x01",
    "steps_overflow": b"\x04" + extended(0x7FFE, 0x8000000000000000) + extended(0, 0)
                      + struct.pack("<d", 1e308) + b"\x00",
    "distance_near_antipode": b"\x05" + struct.pack("<4d", *DISTANCES["near_antipode"]),
    "distance_identical": b"\x05" + struct.pack("<4d", 10.0, 50.0, 10.0, 50.0),
}

ADIF_LOGS = {
    "header_and_records": b"Log\r\n<ADIF_VER:5>3.1.4<EOH>\r\n<CALL:4>W1AW <GRIDSQUARE:4>FN31 <MY_GRIDSQUARE:6>JO61eh"
                          b" <EOR>\r\n<call:3>K1A<gridsquare:8:s>JO62QM45<gridsquare_ext:2>ab<eor>\r\n",
    "exact_positions": b"<LAT:11>N051 17.500<LON:11>E012 20.000<MY_LAT:11>S033 52.000<MY_LON:11>W070 40.123"
                       b"<ANT_PATH:1>L<EOR>",
    "filled_and_empty": b"<GRIDSQUARE:2>JO<DISTANCE:0><ANT_AZ:3:N>123<EOR><GRIDSQUARE:2>JO<ANT_PATH:1>G<EOR>",
    "utf8_names": "<NAME:4>Jörg<CALL:1>X<NAME:5>Jörg<GRIDSQUARE:4>JO61<EOR>".encode(),
    "bad_records": b"<GRIDSQUARE:4>JO6X<EOR><LAT:11>N091 00.000<LON:11>E000 00.000<EOR><CALL:x>1<EOR>"
                   b"<GRIDSQUARE:4>JO61<NAME:40>cut",
}


def bitmap(width, height, bits, pixels, palette=b"", compression=0, info_size=40, masks=b""):
    """A BMP file: file header, info header of the given size, masks, palette, pixels.

    The colour masks follow a 40-byte info header and lie inside a longer one.
    """
    if info_size == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", info_size, width, height, 1, bits, compression,
                           len(pixels), 2835, 2835, len(palette) // 4, 0)
        info += masks + bytes(max(0, info_size - len(info) - len(masks)))
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + pixels


def rows(row, count):
    return row * count


BGRX = struct.pack("<4I", 0x00FF0000, 0x0000FF00, 0x000000FF, 0)
VALID_24 = bitmap(2, 2, 24, rows(b"\x00\x00\xff\x00\xff\x00\x00\x00", 2))
GIANT = bytearray(VALID_24)
struct.pack_into("<ii", GIANT, 18, 100000, 100000)

BITMAPS = {
    "rgb24": VALID_24,
    "top_down_rgb24": bitmap(2, -2, 24, rows(b"\xff\x00\x00\x00\xff\x00\x00\x00", 2)),
    "rgb32_bitfields": bitmap(2, 2, 32, rows(b"\x01\x02\x03\x00" * 2, 2), compression=3, masks=BGRX[:12]),
    "rgb16": bitmap(2, 2, 16, rows(b"\x1f\x00\xe0\x07", 2)),
    "palette8": bitmap(2, 2, 8, rows(b"\x00\x01\x00\x00", 2), palette=b"\x00\x00\x00\x00\xff\xff\xff\x00"),
    "palette4_rle": bitmap(4, 2, 4, b"\x04\x12\x00\x00\x04\x21\x00\x01", palette=b"\x00\x00\xff\x00" * 3,
                           compression=2),
    "palette8_rle": bitmap(4, 2, 8, b"\x04\x01\x00\x00\x00\x02\x01\x02\x00\x01",
                           palette=b"\x00\x00\x00\x00\xff\xff\xff\x00" * 2, compression=1),
    "monochrome": bitmap(8, 2, 1, rows(b"\xa5\x00\x00\x00", 2), palette=b"\x00\x00\x00\x00\xff\xff\xff\x00"),
    "core_header": bitmap(2, 2, 24, rows(b"\x00\x00\xff\x00\xff\x00\x00\x00", 2), info_size=12),
    "v5_header": bitmap(2, 2, 32, rows(b"\x01\x02\x03\x04" * 2, 2), compression=3, info_size=124,
                        masks=struct.pack("<4I", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)),
    "declares_giant": bytes(GIANT),
    "rle8_at_pixel_limit": bitmap(4096, 4096, 8, b"\x00\x01", palette=b"\x00\x00\x00\x00", compression=1),
    "truncated_pixels": VALID_24[:60],
    "header_only": VALID_24[:14],
    "thirteen_bytes": VALID_24[:13],
    "header_size_2_cut": base64.b64decode("Qk1SAAAAQgAAACgAAAACAAAALz0xCAEAIAADAP8jVg=="),
    "header_size_64": bitmap(2, 2, 24, rows(b"\x00\x00\xff\x00\xff\x00\x00\x00", 2), info_size=64),
    "top_down_cut": bitmap(4, -2, 24, bytes(12 * 2))[:-1],
    "rle8_over_pixel_limit": bitmap(4097, 4096, 8, b"\x00\x01", palette=b"\x00\x00\x00\x00", compression=1),
}

# Where the fields of each info header start: the 40-byte header's, then
# the masks after it or inside the longer ones, the colour space, the
# end points and gammas, the rendering intent and the profile.
WINDOWS_FIELDS = [4, 8, 12, 14, 16, 20, 24, 28, 32, 36]
FIELD_STARTS = {
    12: [4, 6, 8, 10],
    40: WINDOWS_FIELDS + [40, 44, 48],
    52: WINDOWS_FIELDS + [40, 44, 48],
    56: WINDOWS_FIELDS + [40, 44, 48, 52],
    108: WINDOWS_FIELDS + [40, 44, 48, 52, 56, 60, 96],
    124: WINDOWS_FIELDS + [40, 44, 48, 52, 56, 60, 96, 108, 112, 116, 120],
}


def cut_headers():
    """Each kind of info header cut where each of its fields starts."""
    cuts = {}
    for info_size, starts in FIELD_STARTS.items():
        if info_size == 12:
            whole = bitmap(2, 2, 24, rows(b"\x00\x00\xff\x00\xff\x00\x00\x00", 2), info_size=12)
        else:
            whole = bitmap(2, 2, 32, rows(b"\x01\x02\x03\x00" * 2, 2), compression=3, info_size=info_size,
                           masks=BGRX[:12])
        for start in starts:
            cuts[f"header_{info_size}_cut_at_{start}"] = whole[:14 + start]
    return cuts


# The threads' target: a byte of command and options, a byte of threads and
# block size, then lines for a batch that are also read as a log.
THREADS_INPUTS = {
    "dist_lines": b"\x02\x10JO62QM FN20XR\n13.4 52.52 -74 40.7\r\nXX\n\n1 2 3 4 5\nJO61EH JO62",
    "strict_encode_csv": b"\x14\x25lon,lat\r\n13.4,52.52\r\n200,0\r\n1,2\r\n",
    "decode_jsonl": b"\x31\xff" + b"JO61EH\nRR99XX\njo6\n" * 20,
    "log_with_home": b"\x82\x03head<EOH><CALL:2>DL<GRIDSQUARE:4>JO62<EOR>\n<GRIDSQUARE:2>XX<EOR><BAD <EOR>"
                     b"<NAME:3>J\xc3\xb6rg<GRIDSQUARE:6>FN20xr<ANT_PATH:1>L<EOR>rest <CALL:3>AB",
}


def write(folder, name, data):
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    corpus = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "fuzz" / "corpus"
    for name, text in NUMBER_TEXTS.items():
        write(corpus / "number_reader", name, text.encode())
    for name, text in LOCATORS.items():
        write(corpus / "locator_decoder", name, text)
    for name, values in POSITIONS.items():
        write(corpus / "locator_encoder", name, struct.pack("<2d", *values))
    for name, data in READER_REQUESTS.items():
        write(corpus / "position_reader", name, data)
    for name, values in DISTANCES.items():
        write(corpus / "distance", name, struct.pack("<4d", *values))
    for name, data in TWIN_INPUTS.items():
        write(corpus / "twin", name, data)
    for name, data in THREADS_INPUTS.items():
        write(corpus / "threads", name, data)
    for name, data in ADIF_LOGS.items():
        write(corpus / "adif", name + ".adi", data)
    for name, data in {**BITMAPS, **cut_headers()}.items():
        write(corpus / "bitmap_file", name + ".bmp", data)


if __name__ == "__main__":
    main()
