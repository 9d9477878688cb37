# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reader for the World Vector Shoreline in its unpacked one-degree-cell form.

The file is a sequence of fixed-size logical records.  Record 1 is a header,
the next ones hold a bit map telling which one-degree cells have shoreline,
and every cell then owns one record (numbered after its position in the
grid) that may chain into overflow records.  Positions are stored as a start
point relative to the cell's south-west corner followed by byte deltas.
"""

DEFAULT_PATH = "/usr/share/xtide-wvs/wvs1.dat"

# Records are laid out in physical blocks of this size.
BLOCK_SIZE = 3072
CELLS_PER_ROW = 360
CELL_ROWS = 180
# Long jumps inside a segment are stored as 19-bit values biased by 2**18.
JUMP_BIAS = 1 << 18


class Shoreline:
    """Decodes shoreline polylines, one one-degree cell at a time."""

    def __init__(self, data):
        # Header: byte 3 is the record size, byte 5 the units per arc second,
        # bytes 6 to 13 the area covered (all zero for the whole world).
        self.data = data
        self.record_size = data[3]
        self.units_per_degree = 3600 * data[5]
        self.records_per_block = BLOCK_SIZE // self.record_size
        if any(data[6:14]):
            raise ValueError("only whole-world shoreline files are supported")
        # Records are numbered from 1: the header, the bit map (one bit per
        # cell), then one record per cell in row order.
        map_records = (CELLS_PER_ROW * CELL_ROWS - 1) // (self.record_size * 8) + 1
        self.first_cell_record = 1 + map_records + 1

    @classmethod
    def open(cls, path=DEFAULT_PATH):
        with open(path, "rb") as f:
            return cls(f.read())

    def has_data(self, cell):
        # The bit map starts right after the header record, high bit first.
        byte = self.data[self.record_size + cell // 8]
        return byte & (0x80 >> (cell % 8))

    def _record(self, number):
        block, slot = divmod(number - 1, self.records_per_block)
        start = block * BLOCK_SIZE + slot * self.record_size
        return self.data[start:start + self.record_size]

    def _cell_bytes(self, cell):
        """The cell's payload, gathered along its chain of records.

        The last four bytes of a record are its trailer: an end mark (one
        past the last payload byte, or 0 if the chain goes on) and the
        24-bit number of the next record.
        """
        payload = bytearray()
        number = self.first_cell_record + cell
        while True:
            record = self._record(number)
            trailer = self.record_size - 4
            end = record[trailer]
            if end:
                payload += record[:end - 1]
                return payload
            payload += record[:trailer]
            number = int.from_bytes(record[trailer + 1:], "big")

    def cell_polylines(self, row, col):
        """Polylines of (lat, lon) in degrees for the cell with its SW corner
        at latitude row - 90 and longitude col - 180."""
        cell = row * CELLS_PER_ROW + col
        if not self.has_data(cell):
            return []
        return [line for line in self._decode(self._cell_bytes(cell), row, col)
                if len(line) > 1]

    def _decode(self, payload, row, col):
        """Splits a payload into polylines of (lat, lon) in degrees.

        Each run opens with six bytes: a continuation flag (top bit), the
        run's point count less one (next 9 bits), the high bits of a jump
        and two 16-bit offsets for its first point; then come one byte of
        latitude and one of longitude delta, biased by 128, per point.
        """
        unit = self.units_per_degree
        lines = []
        lat = lon = 0
        pos = 0
        while pos < len(payload):
            head, low = payload[pos], payload[pos + 1]
            count = (head & 0x7F) * 4 + (low >> 6) + 1
            dlat = payload[pos + 2] << 8 | payload[pos + 3]
            dlon = payload[pos + 4] << 8 | payload[pos + 5]
            pos += 6
            if head & 0x80:
                # A long jump that continues the current polyline.
                lat += ((low >> 3 & 7) << 16 | dlat) - JUMP_BIAS
                lon += ((low & 7) << 16 | dlon) - JUMP_BIAS
            else:
                lat, lon = row * unit + dlat, col * unit + dlon
                lines.append([])
            line = lines[-1]
            line.append((lat / unit - 90, lon / unit - 180))
            for _ in range(count - 1):
                lat += payload[pos] - 128
                lon += payload[pos + 1] - 128
                pos += 2
                line.append((lat / unit - 90, lon / unit - 180))
        return lines

    def polylines(self, south=-90, north=90, west=-180, east=180):
        """All polylines of the cells overlapping the given box (degrees)."""
        for lat in range(max(south, -90), min(north, 90)):
            for lon in range(west, east):
                col = (lon + 180) % CELLS_PER_ROW
                yield from self.cell_polylines(lat + 90, col)


def target_and_shoreline(argv, usage):
    """The target folder and the shoreline named by a script's arguments: TARGET [WVS_FILE]."""
    if len(argv) not in (2, 3):
        raise SystemExit(usage.strip())
    return argv[1], Shoreline.open(argv[2] if len(argv) == 3 else DEFAULT_PATH)
