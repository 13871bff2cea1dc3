#!/usr/bin/env python3
"""Writes a copy of a TrueType or OpenType font under a family name of our own.

    fontnamer.py SOURCE DEST FAMILY

The program ships its fonts and registers them at start. A font of the same family installed on
the machine (Debian's icon font package also installs WOFF2 copies, which FreeType must
decompress every time it opens one) can otherwise be chosen in place of the shipped file. Under
a family name of its own, the shipped copy is the only match.

The family names (name IDs 1, 16 and 21) become FAMILY, the full name (4) FAMILY and the style
unless it is "Regular", the unique ID (3) and PostScript name (6) the same without spaces; every
record of these is rewritten and everything else is copied unchanged. The
table checksums and the font checksum in 'head' are computed afresh. Standard library only.
"""

import struct
import sys

FAMILY_IDS = (1, 16, 21)
FULL_NAME_ID = 4
UNIQUE_ID = 3
POSTSCRIPT_ID = 6
CHECKSUM_MAGIC = 0xB1B0AFBA


class FontError(Exception):
    pass


def checksum(data):
    padded = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF


def read_tables(font):
    if len(font) < 12:
        raise FontError("too short for a font")
    version, count = struct.unpack(">IH", font[:6])
    if version not in (0x00010000, 0x4F54544F, 0x74727565):  # TrueType, 'OTTO', 'true'
        raise FontError("not a TrueType or OpenType font (collections are not supported)")
    tables = []
    for i in range(count):
        start = 12 + 16 * i
        if start + 16 > len(font):
            raise FontError("table directory runs past the end")
        tag, _, offset, length = struct.unpack(">4sIII", font[start:start + 16])
        if offset + length > len(font):
            raise FontError("table %r runs past the end" % tag)
        tables.append((tag, font[offset:offset + length]))
    return version, tables


def decode(platform, raw):
    return raw.decode("mac_roman") if platform == 1 else raw.decode("utf-16-be")


def encode(platform, text):
    return text.encode("mac_roman") if platform == 1 else text.encode("utf-16-be")


def renamed_name_table(table, family):
    if len(table) < 6:
        raise FontError("name table too short")
    fmt, count, storage = struct.unpack(">HHH", table[:6])
    if fmt not in (0, 1):
        raise FontError("name table format %d is not supported" % fmt)
    records = []
    for i in range(count):
        start = 6 + 12 * i
        platform, encoding, language, name_id, length, offset = struct.unpack(
            ">6H", table[start:start + 12])
        raw = table[storage + offset:storage + offset + length]
        records.append([platform, encoding, language, name_id, raw])
    lang_tags = []
    if fmt == 1:
        tags_at = 6 + 12 * count
        (tag_count,) = struct.unpack(">H", table[tags_at:tags_at + 2])
        for i in range(tag_count):
            start = tags_at + 2 + 4 * i
            length, offset = struct.unpack(">HH", table[start:start + 4])
            lang_tags.append(table[storage + offset:storage + offset + length])

    def first(name_id):
        for platform, _, _, record_id, raw in records:
            if record_id == name_id:
                return decode(platform, raw)
        return None

    if first(1) is None and first(16) is None:
        raise FontError("the font names no family")
    style = first(17) or first(2) or "Regular"
    full_name = family if style == "Regular" else family + " " + style
    postscript_name = family.replace(" ", "") + ("" if style == "Regular" else "-" + style.replace(" ", ""))
    replacements = {FULL_NAME_ID: full_name, UNIQUE_ID: postscript_name,
                    POSTSCRIPT_ID: postscript_name}
    replacements.update({name_id: family for name_id in FAMILY_IDS})
    for record in records:
        platform, name_id = record[0], record[3]
        if name_id in replacements:
            record[4] = encode(platform, replacements[name_id])

    # Name records must stay sorted by platform, encoding, language and name ID.
    records.sort(key=lambda r: (r[0], r[1], r[2], r[3]))
    header_size = 6 + 12 * len(records) + (2 + 4 * len(lang_tags) if fmt == 1 else 0)
    strings = b""
    directory = b""
    for platform, encoding, language, name_id, raw in records:
        directory += struct.pack(">6H", platform, encoding, language, name_id, len(raw),
                                 len(strings))
        strings += raw
    tag_directory = b""
    if fmt == 1:
        tag_directory = struct.pack(">H", len(lang_tags))
        for raw in lang_tags:
            tag_directory += struct.pack(">HH", len(raw), len(strings))
            strings += raw
    return struct.pack(">HHH", fmt, len(records), header_size) + directory + tag_directory + strings


def build_font(version, tables):
    count = len(tables)
    power = 1
    while power * 2 <= count:
        power *= 2
    search_range = power * 16
    entry_selector = power.bit_length() - 1
    header = struct.pack(">IHHHH", version, count, search_range, entry_selector,
                         count * 16 - search_range)
    # Tables in tag order in the directory, their data in the order read.
    offset = 12 + 16 * count
    placed = {}
    body = b""
    for tag, data in tables:
        placed[tag] = (offset + len(body), data)
        body += data + b"\0" * (-len(data) % 4)
    directory = b""
    for tag in sorted(placed):
        at, data = placed[tag]
        directory += struct.pack(">4sIII", tag, checksum(data), at, len(data))
    return header + directory + body


def rename(font, family):
    version, tables = read_tables(font)
    tags = [tag for tag, _ in tables]
    if b"name" not in tags:
        raise FontError("the font has no name table")
    if b"head" not in tags:
        raise FontError("the font has no head table")
    renamed = []
    for tag, data in tables:
        if tag == b"name":
            data = renamed_name_table(data, family)
        elif tag == b"head":
            if len(data) < 12:
                raise FontError("head table too short")
            data = data[:8] + b"\0\0\0\0" + data[12:]  # checkSumAdjustment, set below
        renamed.append((tag, data))
    result = bytearray(build_font(version, renamed))
    adjustment = (CHECKSUM_MAGIC - checksum(bytes(result))) & 0xFFFFFFFF
    head_at = next(struct.unpack(">I", result[12 + 16 * i + 8:12 + 16 * i + 12])[0]
                   for i in range(len(renamed))
                   if result[12 + 16 * i:12 + 16 * i + 4] == b"head")
    result[head_at + 8:head_at + 12] = struct.pack(">I", adjustment)
    return bytes(result)


def main(argv):
    if len(argv) != 4 or not argv[3].strip():
        print("usage: fontnamer.py SOURCE DEST FAMILY", file=sys.stderr)
        return 2
    source, dest, family = argv[1], argv[2], argv[3]
    try:
        with open(source, "rb") as f:
            font = f.read()
        renamed = rename(font, family)
    except (OSError, FontError, struct.error, UnicodeError) as error:
        print("fontnamer: %s: %s" % (source, error), file=sys.stderr)
        return 1
    with open(dest, "wb") as f:
        f.write(renamed)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
