#!/usr/bin/env python3
"""Writes the report font: one face of a CJK collection, renamed, in which every character has a
glyph of its own, so that a PDF's text is extracted as it was printed.

A PDF writer that rebuilds the text of a glyph from the font's character map takes the lowest
code point that reaches the glyph, and a PDF's text map holds one text per glyph. Several code
points share one glyph in the CJK fonts (a Kangxi radical and its ideograph, a full-width slash and
the division slash, the ideographic space and the em space, two ideographs beyond the basic plane,
an ideograph and its compatibility twin), so such a glyph extracted as one of its characters: the
lowest, or beyond the basic plane whichever the document drew first. Here the character that
Traditional Chinese text uses most keeps the glyph, and with it the substitutions the font makes
(vertical forms, widths, alternates); every other character of the glyph is mapped to a copy of it
(same outline, advances and vertical origin, same glyph class and kerning class). The tab, which Qt
draws with the space glyph when it has none, so that the space extracted as a tab, is mapped to a
copy of the space glyph.

A font holds at most 65,535 glyphs, and the CJK faces hold that many. The copies take the room of
the glyphs that no character and no substitution kept reaches (fontTools' subsetter closes the
set), among them those of the local forms: the local forms are left out of the substitutions, since
they chose glyphs that no character reaches (digits and "…" after a Latin letter, quotes under a
Chinese locale), so their text was lost, and they made the glyphs depend on the machine's locale.
Should the copies not fit, no font is written and the script fails with the reason.

usage: make_report_font.py COLLECTION FAMILY NEW_FAMILY OUTPUT
"""
import io
import logging
import sys
from collections import defaultdict

from fontTools import subset
from fontTools.misc.psCharStrings import T2CharString
from fontTools.ttLib import TTCollection, TTFont
from fontTools.ttLib.tables import otTables

MAX_GLYPHS = 65535
WRITE_PIECE = 64 * 1024
TAB, SPACE = 0x09, 0x20


def face_index(path, family):
    for index, font in enumerate(TTCollection(path, lazy=True).fonts):
        if font['name'].getDebugName(1) == family:
            return index
    sys.exit(f"{path}: no face of the family '{family}'")


def rank(cp):
    """How likely a character is in our texts: the highest rank keeps a shared glyph."""
    if 0x4E00 <= cp <= 0x9FFF:
        return 4  # unified ideographs
    if 0xFF01 <= cp <= 0xFF5E or 0xFFE0 <= cp <= 0xFFE6:
        return 3  # full-width forms
    if 0x3000 <= cp <= 0x303F:
        return 2  # CJK symbols and punctuation
    if 0x3400 <= cp <= 0x4DBF or (0x20000 <= cp <= 0x3FFFF and not 0x2F800 <= cp <= 0x2FA1F):
        return 1  # extension A and the ideographs beyond the basic plane but the compatibility ones
    return 0


def characters_needing_a_copy(cmap):
    """{code point: the glyph it shares}, for every character but the one that keeps the glyph."""
    by_glyph = defaultdict(list)
    for cp, glyph in cmap.items():
        by_glyph[glyph].append(cp)
    copies = {}
    for glyph, cps in by_glyph.items():
        keeper = max(cps, key=lambda cp: (rank(cp), -cp))
        copies.update((cp, glyph) for cp in cps if cp != keeper)
    copies[TAB] = cmap[SPACE]
    return copies


def leave_out_unreachable_glyphs(font, cmap):
    """Keeps the glyphs that the characters and the substitutions but the local forms reach."""
    features = {record.FeatureTag for tag in ('GSUB', 'GPOS') for record in font[tag].table.FeatureList.FeatureRecord}
    options = subset.Options()
    options.layout_features = sorted(features - {'locl'})
    options.notdef_outline = True
    options.name_IDs = options.name_languages = ['*']
    options.name_legacy = True
    options.drop_tables.remove('BASE')  # baselines only, no glyph in it
    options.no_subset_tables.append('BASE')
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=cmap.keys())
    subsetter.subset(font)


def unused_cids(charset):
    used = set(charset)
    return (f'cid{cid:05d}' for cid in range(1, MAX_GLYPHS) if f'cid{cid:05d}' not in used)


def add_glyph_copy(font, original, name):
    cff = font['CFF '].cff.topDictIndex[0]
    charstrings = cff.CharStrings
    charstring, fd = charstrings.getItemAndSelector(original)
    charstring.decompile()
    charstrings.charStringsIndex.items.append(
        T2CharString(program=list(charstring.program), private=charstring.private, globalSubrs=charstring.globalSubrs))
    charstrings.charStrings[name] = len(charstrings.charStringsIndex.items) - 1
    cff.FDSelect.gidArray.append(fd)
    cff.charset.append(name)
    cff.numGlyphs = len(cff.charset)

    font['hmtx'].metrics[name] = font['hmtx'].metrics[original]
    font['vmtx'].metrics[name] = font['vmtx'].metrics[original]
    origins = font['VORG'].VOriginRecords
    if original in origins:
        origins[name] = origins[original]
    gdef = font['GDEF'].table
    for class_def in (gdef.GlyphClassDef, gdef.MarkAttachClassDef):
        if class_def is not None and original in class_def.classDefs:
            class_def.classDefs[name] = class_def.classDefs[original]
    join_kerning_classes(font, original, name)


def join_kerning_classes(font, original, name):
    """The copy is kerned as its original where kerning goes by classes (hyphens and dashes)."""
    for lookup in font['GPOS'].table.LookupList.Lookup:
        for subtable in lookup.SubTable:
            if lookup.LookupType == 9:
                subtable = subtable.ExtSubTable
            if not isinstance(subtable, otTables.PairPos) or subtable.Format != 2:
                continue
            if original in subtable.Coverage.glyphs:
                subtable.Coverage.glyphs.append(name)
            for class_def in (subtable.ClassDef1, subtable.ClassDef2):
                if original in class_def.classDefs:
                    class_def.classDefs[name] = class_def.classDefs[original]


def give_each_character_its_glyph(font, copies):
    order = font.getGlyphOrder()
    if len(order) + len(copies) > MAX_GLYPHS:
        sys.exit(f"no room for a glyph of its own for every character: {len(copies)} copies needed, room for "
                 f"{MAX_GLYPHS - len(order)} ({len(order)} of the font's glyphs are reached)")
    names = unused_cids(font['CFF '].cff.topDictIndex[0].charset)
    new_glyphs = {}
    for cp, original in sorted(copies.items()):
        new_glyphs[cp] = name = next(names)
        add_glyph_copy(font, original, name)
        order.append(name)
    font.setGlyphOrder(order)
    for table in font['cmap'].tables:
        if table.format in (4, 12):
            table.cmap.update((cp, name) for cp, name in new_glyphs.items() if table.format == 12 or cp < 0x10000)


def rename(font, family, new_family):
    old_ps = family.replace(' ', '').replace('CJKTC', 'CJKtc')
    new_ps = new_family.replace(' ', '')
    for record in font['name'].names:
        text = record.toUnicode()
        renamed = text.replace(family, new_family).replace(old_ps, new_ps)
        if renamed != text:
            record.string = renamed


def write_in_pieces(font, output):
    """Writes the font a small piece at a time. Written in one call, the file can stay in the page
    cache as huge pages (2 MiB), and FreeType's mapping of it then takes in a whole huge page for
    each glyph it reads: every thread that draws with the font held nearly all of its megabytes
    instead of the few pages it read."""
    data = io.BytesIO()
    font.save(data)
    view = data.getbuffer()
    with open(output, 'wb', buffering=0) as file:
        start = 0
        while start < len(view):
            start += file.write(view[start:start + WRITE_PIECE])


def main(collection, family, new_family, output):
    logging.getLogger('fontTools.subset').setLevel(logging.ERROR)
    # The bounds stay those of the whole face: working them out again reads every outline.
    font = TTFont(collection, fontNumber=face_index(collection, family), lazy=True, recalcBBoxes=False)
    cmap = font.getBestCmap()
    copies = characters_needing_a_copy(cmap)
    leave_out_unreachable_glyphs(font, cmap)
    give_each_character_its_glyph(font, copies)
    rename(font, family, new_family)
    write_in_pieces(font, output)


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
