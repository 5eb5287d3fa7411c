#!/usr/bin/env python3
"""Second half of make_fixtures.sh: archives written with python3's zipfile, the damaged copies
made by byte edits of the tool-made archives, and listing.tsv with zipfile's own view.

Usage: edit_fixtures.py FIXTURE_DIR SOURCE_DIR
"""
import os
import struct
import sys
import zipfile
import zlib

HERE, SRC = sys.argv[1], sys.argv[2]
FIXED_TIME = (2024, 3, 15, 9, 30, 42)


def path(name):
    return os.path.join(HERE, name)


def load(name):
    with open(path(name), 'rb') as f:
        return bytearray(f.read())


def save(name, data):
    with open(path(name), 'wb') as f:
        f.write(bytes(data))


def end_record(data):
    return data.rindex(b'PK\x05\x06')


def central_headers(data):
    """(offset of each central header, its name) in directory order."""
    eocd = end_record(data)
    count, _, start = struct.unpack_from('<HII', data, eocd + 10)
    result = []
    at = start
    for _ in range(count):
        n, e, c = struct.unpack_from('<HHH', data, at + 28)
        result.append((at, bytes(data[at + 46:at + 46 + n]).decode('cp437')))
        at += 46 + n + e + c
    return result


def central_of(data, name):
    return next(at for at, n in central_headers(data) if n == name)


def data_start(data, central):
    local = struct.unpack_from('<I', data, central + 42)[0]
    n, e = struct.unpack_from('<HH', data, local + 26)
    return local + 30 + n + e


def info(name, method=zipfile.ZIP_DEFLATED):
    item = zipfile.ZipInfo(name, FIXED_TIME)
    item.compress_type = method
    item.external_attr = 0x20
    return item


def python_archives():
    with zipfile.ZipFile(path('py_names.zip'), 'w') as z:
        z.writestr(info('Grüße/café.txt'), 'café\n'.encode())
        z.writestr(info('M?nchen.txt'), b'Munich\n')
        z.writestr(info('empty_deflated.txt'), b'')
        z.writestr(info('empty_stored.txt', zipfile.ZIP_STORED), b'')
        read_only = info('readonly.txt')
        read_only.external_attr = 0x21  # DOS read-only and archive bits
        z.writestr(read_only, b'keep\n')
        folder = info('plainfolder', zipfile.ZIP_STORED)
        folder.external_attr = 0x10  # a folder by its attribute only, without a trailing "/"
        z.writestr(folder, b'')
    data = load('py_names.zip')
    # A name in code page 437 without the UTF-8 flag: 0x81 is u with diaeresis there.
    save('py_names.zip', data.replace(b'M?nchen.txt', b'M\x81nchen.txt'))

    with zipfile.ZipFile(path('py_end_only.zip'), 'w') as z:
        z.comment = b'only a comment'
    with zipfile.ZipFile(path('py_comment_utf8.zip'), 'w') as z:
        z.writestr(info('a.txt'), b'a\n')
        z.comment = 'Gemälde – Ausstellung'.encode()
    with zipfile.ZipFile(path('py_comment_cp437.zip'), 'w') as z:
        z.writestr(info('a.txt'), b'a\n')
        z.comment = b'Caf\x82 \x81ber'
    with zipfile.ZipFile(path('py_unsafe_names.zip'), 'w') as z:
        for name in ['../evil.txt', '/abs.txt', 'C:/drive.txt', 'ok/../../up.txt',
                     '..\\back.txt', 'good.txt']:
            z.writestr(info(name), b'payload\n')
    zip64_extras()


def zip64_extras():
    """Rebuilds a zipfile-made directory so that every size and offset sits in a ZIP64 field,
    with ZIP64 end records, as writers do for entries past 4 GiB."""
    with zipfile.ZipFile(path('py_zip64_extra.zip'), 'w') as z:
        z.writestr(info('hello.txt'), b'Hello, art!\n')
        z.writestr(info('poem.txt'), open(os.path.join(SRC, 'poem.txt'), 'rb').read())
    data = load('py_zip64_extra.zip')
    eocd = end_record(data)
    start = struct.unpack_from('<I', data, eocd + 16)[0]
    body = bytes(data[:start])
    directory = b''
    for at, _ in central_headers(data):
        n, e, c = struct.unpack_from('<HHH', data, at + 28)
        fixed = bytearray(data[at:at + 46])
        crc, packed, size = struct.unpack_from('<III', fixed, 16)
        offset = struct.unpack_from('<I', fixed, 42)[0]
        struct.pack_into('<II', fixed, 20, 0xFFFFFFFF, 0xFFFFFFFF)
        struct.pack_into('<I', fixed, 42, 0xFFFFFFFF)
        extra = struct.pack('<HHQQQ', 1, 24, size, packed, offset)
        struct.pack_into('<H', fixed, 30, len(extra))
        directory += bytes(fixed) + bytes(data[at + 46:at + 46 + n]) + extra
    count = len(central_headers(data))
    zip64_at = len(body) + len(directory)
    record = struct.pack('<IQHHIIQQQQ', 0x06064b50, 44, 45, 45, 0, 0, count, count,
                         len(directory), len(body))
    locator = struct.pack('<IIQI', 0x07064b50, 0, zip64_at, 1)
    end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
    save('py_zip64_extra.zip', body + directory + record + locator + end)


def edit(source, target, change):
    data = load(source)
    change(data)
    save(target, data)


def flip(data, at):
    data[at] ^= 0x5A


def damaged_archives():
    basic = 'infozip_basic.zip'
    # Stored data changed: every byte still arrives, then the CRC disagrees.
    edit(basic, 'bad_crc_stored.zip',
         lambda d: flip(d, data_start(d, central_of(d, 'hello.txt')) + 3))
    # Local signature broken: the data are taken to start right after the 30 fixed bytes.
    edit(basic, 'bad_local_signature.zip',
         lambda d: flip(d, struct.unpack_from('<I', d, central_of(d, 'poem.txt') + 42)[0]))

    def signature_in_comment(d):
        eocd = end_record(d)
        fake = bytes(d[eocd:eocd + 20]) + b'\x00\x00'
        comment = bytes(d[eocd + 22:]) + fake
        d[eocd + 20:] = struct.pack('<H', len(comment)) + comment
    # The comment ends with a copy of the end record whose own comment is empty.
    edit(basic, 'signature_in_comment.zip', signature_in_comment)
    edit(basic, 'comment_past_buffer.zip',
         lambda d: struct.pack_into('<H', d, end_record(d) + 20, 0xFFFF))
    edit(basic, 'damaged_central.zip', lambda d: flip(d, central_headers(d)[1][0] + 1))
    edit(basic, 'multi_disk.zip', lambda d: struct.pack_into('<H', d, end_record(d) + 4, 1))
    edit(basic, 'size_without_zip64.zip',
         lambda d: struct.pack_into('<I', d, central_of(d, 'poem.txt') + 24, 0xFFFFFFFF))
    edit(basic, 'huge_count.zip', lambda d: struct.pack_into('<H', d, end_record(d) + 10, 0xFFFE))

    def resize_poem(delta):
        def change(d):
            at = central_of(d, 'poem.txt') + 20
            struct.pack_into('<I', d, at, struct.unpack_from('<I', d, at)[0] + delta)
        return change
    # The deflate stream ends before the packed bytes do: the rest is ignored.
    edit(basic, 'deflate_extra_input.zip', resize_poem(7))
    # The packed bytes end before the stream does.
    edit(basic, 'deflate_short_input.zip', resize_poem(-20))
    data = load(basic)
    save('truncated.zip', data[:len(data) // 2])

    def zip64_end(d):
        eocd = end_record(d)
        struct.pack_into('<HHII', d, eocd + 8, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF)
    edit('bsdtar_zip64.zip', 'zip64_end.zip', zip64_end)

    def zip64_huge_count(d):
        zip64_end(d)
        record = d.rindex(b'PK\x06\x06')
        struct.pack_into('<QQ', d, record + 24, 0xFFFFFFFF, 0xFFFFFFFF)
    edit('bsdtar_zip64.zip', 'zip64_huge_count.zip', zip64_huge_count)

    edit('7z_aes256.zip', 'aes_flipped.zip',
         lambda d: flip(d, data_start(d, central_of(d, 'poem.txt')) + 16 + 2 + 40))
    # Three entries: unsupported method, then altered data, then a good one.
    edit('7z_deflate64.zip', 'two_failures.zip',
         lambda d: flip(d, data_start(d, central_of(d, 'hello.txt')) + 1))
    with open(path('not_a_zip.txt'), 'wb') as f:
        f.write(b'This is plain text, not an archive.\n' * 4)


# Fixtures made by the tools themselves (or edited consistently); the damaged ones are left out.
READABLE = ('infozip_', '7z_', 'bsdtar_', 'py_', 'zip64_end.zip')


def listing():
    """What zipfile reports, beside the CRC-32 of each entry's original content."""
    rows = []
    for name in sorted(os.listdir(HERE)):
        if not name.endswith('.zip') or not name.startswith(READABLE):
            continue
        try:
            with zipfile.ZipFile(path(name)) as z:
                items = z.infolist()
        except (zipfile.BadZipFile, OSError):
            continue
        for item in items:
            source = os.path.join(SRC, item.filename.lstrip('./'))
            content = '-'
            if os.path.isfile(source):
                content = '%08x' % zlib.crc32(open(source, 'rb').read())
            rows.append('\t'.join([name, item.filename, str(item.file_size),
                                   str(item.compress_size), '%08x' % item.CRC, content]))
    with open(path('listing.tsv'), 'w') as f:
        f.write('# fixture\tname\tsize\tpacked size\tCRC-32\tCRC-32 of the original\n')
        f.write('\n'.join(rows) + '\n')


python_archives()
damaged_archives()
listing()
