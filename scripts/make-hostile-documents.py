#!/usr/bin/env python3
"""Writes hostile documents that take memory, time or disk out of all proportion to their
size, for measuring the editor's bounds (open them with tools/opendoc, see its header):

png16-16x4000.tqz   16 solid 4000 x 4000 pictures as 16-bit PNGs (8 bytes a pixel decoded)
tiff-float-40x2000.tqz  40 solid 2000 x 2000 pictures as float TIFFs (16 bytes a pixel)
zeros-1gib.tqz      one picture stream of 1 GiB of zeros (32,768 MSZIP blocks)
png16-7x4000.tqz    7 of the 16-bit PNGs: within the budget, it opens
png-text-40.tqz     a 16 x 16 PNG with 40 compressed text chunks of 7.9 MB of text each
png-text-8x40.tqz   8 such PNGs
png-text-999.tqz    a 16 x 16 PNG with 999 such chunks
gif-restore-7x5792.tqz  7 GIFs of 5792 x 5792 whose first image is to be restored to what
                    was before it (the decoder keeps a second 32-bit copy of its area)
tiff-strip-7x5792.tqz   7 one-strip deflated RGB TIFFs of 5792 x 5792 (libtiff holds the
                    decoded strip beside the image)

Usage: python3 scripts/make-hostile-documents.py OUTPUT_FOLDER
"""
import importlib.util
import os
import struct
import sys
import zlib

# The pictures of the test build's hostile inputs.
_SPEC = importlib.util.spec_from_file_location(
    "hostile_inputs", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures",
                                   "make-hostile-inputs.py"))
hostile_inputs = importlib.util.module_from_spec(_SPEC)
_SPEC.loader.exec_module(hostile_inputs)

HEADER = b"TQZ00132  "
DOC_HEADER = 148
RECORD = 1568
PICTURE_AT = 1536
SHAPE_AT = 60
PLUS = 2096
OBJ_NODE = 1
SHAPE_IMAGE = 1
BLOCK = 32768


def record(with_picture):
    r = bytearray(RECORD)
    struct.pack_into("<i", r, 0, OBJ_NODE)
    struct.pack_into("<i", r, SHAPE_AT, SHAPE_IMAGE)
    struct.pack_into("<I", r, PICTURE_AT, 1 if with_picture else 0)
    return bytes(r)


def data_head(count):
    """The document data up to the records: header text, header block, object count."""
    return HEADER + bytes(DOC_HEADER) + struct.pack(">I", count) + record(True) * count


def data_tail():
    return struct.pack(">I", 0)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png16(width, height, colour):
    """A solid RGBA picture of 16 bits a sample."""
    row = b"\0" + struct.pack(">HHHH", *colour) * width
    packer = zlib.compressobj(9)
    idat = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    ihdr = struct.pack(">IIBBBBB", width, height, 16, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", idat) + png_chunk(b"IEND", b"")


def tiff_float(width, height, colour):
    """A solid RGBA picture of 32-bit float samples, deflate-compressed, one strip."""
    row = struct.pack("<4f", *colour) * width
    packer = zlib.compressobj(9)
    strip = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    tags = [  # tag, type, count, value (SHORT 3, LONG 4)
        (256, 4, 1, width), (257, 4, 1, height), (258, 3, 4, None), (259, 3, 1, 8), (262, 3, 1, 2),
        (273, 4, 1, None), (277, 3, 1, 4), (278, 4, 1, height), (279, 4, 1, len(strip)),
        (284, 3, 1, 1), (338, 3, 1, 2), (339, 3, 4, None)]
    ifd_at = 8
    ifd_size = 2 + 12 * len(tags) + 4
    bits_at = ifd_at + ifd_size
    format_at = bits_at + 8
    strip_at = format_at + 8
    out = b"II*\0" + struct.pack("<I", ifd_at) + struct.pack("<H", len(tags))
    for tag, kind, count, value in tags:
        if tag == 258:
            value = bits_at
        elif tag == 339:
            value = format_at
        elif tag == 273:
            value = strip_at
        packed = struct.pack("<HH", value, 0) if kind == 3 and count == 1 else struct.pack("<I", value)
        out += struct.pack("<HHI", tag, kind, count) + packed
    out += struct.pack("<I", 0) + struct.pack("<4H", 32, 32, 32, 32) + struct.pack("<4H", 3, 3, 3, 3)
    return out + strip


def document(streams):
    out = data_head(len(streams))
    for s in streams:
        out += struct.pack(">I", len(s)) + s
    return out + data_tail()


def mszip_block(chunk):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return b"CK" + packer.compress(chunk) + packer.flush()


def checksum(data, seed=0):
    """The cabinet format's checksum: the data as little-endian 32-bit words, xored; the last
    one to three bytes taken with the first of them highest."""
    whole = len(data) // 4 * 4
    csum = seed
    for i in range(0, whole, 4):
        csum ^= int.from_bytes(data[i:i + 4], "little")
    rest = 0
    for b in data[whole:]:
        rest = rest << 8 | b
    return csum ^ rest


def data_block(compressed, n):
    sizes = struct.pack("<HH", len(compressed), n)
    return struct.pack("<I", checksum(sizes, checksum(compressed))) + sizes + compressed


def write_cabinet(path, name, pieces, size):
    """A cabinet of one MSZIP folder holding one member: pieces yield its bytes in blocks of
    32 KiB (the last may be shorter); a block met before is compressed once."""
    blocks = []
    cache = {}
    for chunk in pieces:
        key = (len(chunk), zlib.crc32(chunk), chunk[:64])
        if key not in cache:
            cache[key] = data_block(mszip_block(chunk), len(chunk))
        blocks.append(cache[key])
    name_bytes = name.encode() + b"\0"
    files_at = 36 + 8
    data_at = files_at + 16 + len(name_bytes)
    total = data_at + sum(len(b) for b in blocks)
    with open(path, "wb") as f:
        f.write(b"MSCF" + struct.pack("<IIIIIBBHHHHH", 0, total, 0, files_at, 0, 3, 1, 1, 1, 0, 0, 0))
        f.write(struct.pack("<IHH", data_at, len(blocks), 1))
        f.write(struct.pack("<IIHHHH", size, 0, 0, 0x21, 0, 0x20) + name_bytes)
        for b in blocks:
            f.write(b)


def blocks_of(data):
    return (data[i:i + BLOCK] for i in range(0, len(data), BLOCK))


def zeros_document(stream_size):
    head = data_head(1) + struct.pack(">I", stream_size)
    tail = data_tail()
    size = len(head) + stream_size + len(tail)

    def pieces():
        # The head, then zeros, then the tail, cut into blocks of 32 KiB.
        at = 0
        while at < size:
            n = min(BLOCK, size - at)
            chunk = bytearray(n)
            for part, start in ((head, 0), (tail, len(head) + stream_size)):
                lo, hi = max(at, start), min(at + n, start + len(part))
                if lo < hi:
                    chunk[lo - at:hi - at] = part[lo - start:hi - start]
            yield bytes(chunk)
            at += n
    return pieces(), size


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pngs = [png16(4000, 4000, (i * 4000, 20000, 30000, 65535)) for i in range(16)]
    png = document(pngs)
    write_cabinet(os.path.join(out, "png16-16x4000.tqz"), "png16-16x4000.tqz", blocks_of(png), len(png))
    png = document(pngs[:7])
    write_cabinet(os.path.join(out, "png16-7x4000.tqz"), "png16-7x4000.tqz", blocks_of(png), len(png))
    tif = document([tiff_float(2000, 2000, (i / 40.0, 0.5, 0.25, 1.0)) for i in range(40)])
    write_cabinet(os.path.join(out, "tiff-float-40x2000.tqz"), "tiff-float-40x2000.tqz", blocks_of(tif), len(tif))
    pieces, size = zeros_document(1 << 30)
    write_cabinet(os.path.join(out, "zeros-1gib.tqz"), "zeros-1gib.tqz", pieces, size)
    for name, streams in (
            ("png-text-40.tqz", lambda: [hostile_inputs.png_texts(40)]),
            ("png-text-8x40.tqz", lambda: [hostile_inputs.png_texts(40, seed=i) for i in range(8)]),
            ("png-text-999.tqz", lambda: [hostile_inputs.png_texts(999)]),
            ("gif-restore-7x5792.tqz", lambda: [hostile_inputs.gif_restore_previous(5792, seed=i) for i in range(7)]),
            ("tiff-strip-7x5792.tqz", lambda: [hostile_inputs.tiff_rgb(5792, 5792, seed=i) for i in range(7)])):
        data = document(streams())
        write_cabinet(os.path.join(out, name), name, blocks_of(data), len(data))


if __name__ == "__main__":
    main()
