#!/usr/bin/env python3
"""Deflated entries whose directory is right but whose stream is not: one stream lacks its last
block (it was flushed, never finished), so it yields every byte and the right CRC without ending;
the other decodes to the declared size with other bytes.

Usage: make_stream_fixtures.py FIXTURE_DIR
"""
import os
import struct
import sys
import zlib

HERE = sys.argv[1]
NAME = b'poem.txt'
POEM = b''.join(b'Line %03d of a poem that repeats itself, as poems do.\n' % i for i in range(60))
DOS_TIME, DOS_DATE = 0x4BD5, 0x586F  # 2024-03-15 09:30:42


def deflate(content, flush):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(content) + packer.flush(flush)


def one_entry(target, stream, size, crc):
    """An archive of poem.txt holding `stream` (method 8) as its data, with the given directory
    size and CRC."""
    fields = struct.pack('<HHHHHIII', 20, 0, 8, DOS_TIME, DOS_DATE, crc, len(stream), size)
    local = b'PK\x03\x04' + fields + struct.pack('<HH', len(NAME), 0) + NAME
    central = (b'PK\x01\x02' + struct.pack('<H', 20) + fields +
               struct.pack('<HHHHHII', len(NAME), 0, 0, 0, 0, 0, 0) + NAME)
    start = len(local) + len(stream)
    end = b'PK\x05\x06' + struct.pack('<HHHHIIH', 0, 0, 1, 1, len(central), start, 0)
    with open(os.path.join(HERE, target), 'wb') as f:
        f.write(local + stream + central + end)


one_entry('deflate_unfinished.zip', deflate(POEM, zlib.Z_SYNC_FLUSH), len(POEM), zlib.crc32(POEM))
# One letter changed before packing: same length, finished stream, the original's CRC.
other = POEM.replace(b'Line 030', b'Line 03O')
one_entry('deflate_other_bytes.zip', deflate(other, zlib.Z_FINISH), len(POEM), zlib.crc32(POEM))
