#!/usr/bin/env python3
"""Crafted fixtures of make_more_fixtures.sh: names in code page 437 (which no current tool
writes), Info-ZIP Unicode Path fields with a matching and a stale CRC, and a deflated entry
followed by bytes its stream does not use, two entries sharing one data region,
and ZIP64 fields announcing an absurd size or offset.

Usage: make_more_fixtures.py FIXTURE_DIR
"""
import os
import struct
import sys
import zipfile
import zlib

HERE = sys.argv[1]
FIXED_TIME = (2024, 3, 15, 9, 30, 42)
UNICODE_NAME = 'Le Déjeuner – Éva.txt'


def path(name):
    return os.path.join(HERE, name)


def write_one(target, placeholder, stored, extra=b''):
    """One stored entry whose name is written as `placeholder` (ASCII, so zipfile sets no flag)
    and then replaced in both headers by the raw bytes `stored` of the same length."""
    assert len(placeholder) == len(stored)
    item = zipfile.ZipInfo(placeholder, FIXED_TIME)
    item.extra = extra
    with zipfile.ZipFile(path(target), 'w') as z:
        z.writestr(item, b'x\n')
    with open(path(target), 'rb') as f:
        data = f.read()
    data = data.replace(placeholder.encode('ascii'), stored)
    with open(path(target), 'wb') as f:
        f.write(data)


def unicode_path(stored, crc=None):
    body = struct.pack('<BI', 1, zlib.crc32(stored) if crc is None else crc) + \
        UNICODE_NAME.encode('utf-8')
    return struct.pack('<HH', 0x7075, len(body)) + body


cp437 = b'caf\x82 \x81ber.txt'  # "café über.txt" in code page 437
write_one('names_cp437.zip', 'cafX Yber.txt', cp437)
write_one('names_unicode_path.zip', 'cafX Yber.txt', cp437, unicode_path(cp437))
# The entry was renamed after the field was written: its CRC no longer matches the name.
write_one('names_unicode_path_stale.zip', 'cafX Yber.txt', cp437,
          unicode_path(cp437, zlib.crc32(b'other name')))


def trailing_bytes():
    """poem.txt of infozip_basic.zip with 7 bytes after its deflate stream, counted in its packed
    size, and every later offset moved so that nothing overlaps."""
    with open(path('infozip_basic.zip'), 'rb') as f:
        d = bytearray(f.read())
    eocd = d.rindex(b'PK\x05\x06')
    count, _, start = struct.unpack_from('<HII', d, eocd + 10)
    headers = []
    at = start
    for _ in range(count):
        n, e, c = struct.unpack_from('<HHH', d, at + 28)
        headers.append((at, bytes(d[at + 46:at + 46 + n])))
        at += 46 + n + e + c
    poem = next(at for at, n in headers if n == b'poem.txt')
    local = struct.unpack_from('<I', d, poem + 42)[0]
    n, e = struct.unpack_from('<HH', d, local + 26)
    packed = struct.unpack_from('<I', d, poem + 20)[0]
    end = local + 30 + n + e + packed
    for at, _ in headers:
        offset = struct.unpack_from('<I', d, at + 42)[0]
        if offset >= end:
            struct.pack_into('<I', d, at + 42, offset + 7)
    struct.pack_into('<I', d, poem + 20, packed + 7)
    struct.pack_into('<I', d, local + 18, packed + 7)
    struct.pack_into('<I', d, eocd + 16, start + 7)
    d[end:end] = b'TRAILER'
    with open(path('deflate_trailing_bytes.zip'), 'wb') as f:
        f.write(bytes(d))


def shared_data():
    """empty.txt's central header points at hello.txt's local header: two entries, one data
    region, the shape of an archive that multiplies its work by repeating headers."""
    with open(path('infozip_basic.zip'), 'rb') as f:
        d = bytearray(f.read())
    eocd = d.rindex(b'PK\x05\x06')
    count, _, at = struct.unpack_from('<HII', d, eocd + 10)
    offsets = {}
    for _ in range(count):
        n, e, c = struct.unpack_from('<HHH', d, at + 28)
        offsets[bytes(d[at + 46:at + 46 + n])] = at
        at += 46 + n + e + c
    hello = struct.unpack_from('<I', d, offsets[b'hello.txt'] + 42)[0]
    struct.pack_into('<I', d, offsets[b'empty.txt'] + 42, hello)
    with open(path('overlap_shared_data.zip'), 'wb') as f:
        f.write(bytes(d))


def zip64_value(target, field, value):
    """py_zip64_extra.zip with one value of hello.txt's ZIP64 field replaced (0 size, 1 packed
    size, 2 offset)."""
    with open(path('py_zip64_extra.zip'), 'rb') as f:
        d = bytearray(f.read())
    at = d.index(b'PK\x01\x02')
    n = struct.unpack_from('<H', d, at + 28)[0]
    assert bytes(d[at + 46:at + 46 + n]) == b'hello.txt'
    struct.pack_into('<Q', d, at + 46 + n + 4 + 8 * field, value)
    with open(path(target), 'wb') as f:
        f.write(bytes(d))


def local_name_differs():
    """hello.txt's local header names "jello.txt": its offset leads to another file's header."""
    with open(path('infozip_basic.zip'), 'rb') as f:
        d = bytearray(f.read())
    at = d.index(b'PK\x03\x04')
    n = struct.unpack_from('<H', d, at + 26)[0]
    assert bytes(d[at + 30:at + 30 + n]) == b'hello.txt'
    d[at + 30] = ord('j')
    with open(path('local_name_differs.zip'), 'wb') as f:
        f.write(bytes(d))


trailing_bytes()
shared_data()
local_name_differs()
# A 12-byte entry announcing 2^63 bytes: its CRC matches, its size does not.
zip64_value('zip64_huge_size.zip', 0, 1 << 63)
# A local header offset far past the end of the file.
zip64_value('zip64_absurd_offset.zip', 2, 1 << 62)
