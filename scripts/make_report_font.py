#!/usr/bin/env python3
"""Writes the report font: one face of a CJK collection, renamed, whose character map lets a
PDF's text be extracted as it was printed.

A PDF writer that rebuilds the text of a glyph from the font's character map takes the lowest
code point that reaches the glyph. Several code points share one glyph in the CJK fonts (a Kangxi
radical and its ideograph, a full-width slash and the division slash, the ideographic space and
the em space, a radical and an ideograph beyond the basic plane), so the extracted text carried
the wrong character. Here every shared glyph is reached first from the character that Traditional
Chinese text uses; the other characters still print through the fallback fonts. The writer reads
no character beyond the basic plane: where one of those is the character kept, no character of the
basic plane reaches its glyph, and the program supplies the glyph's text. The tab, which would
otherwise borrow the space glyph, gets an empty glyph of its own. The local forms are left out of
the glyph substitutions: they chose glyphs that no character reaches (digits and "…" after a Latin
letter, quotes under a Chinese locale), so their text was lost, and they made the glyphs depend on
the machine's locale.

usage: make_report_font.py COLLECTION FAMILY NEW_FAMILY OUTPUT
"""
import sys
from collections import defaultdict

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTCollection, TTFont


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


def shared_characters_to_drop(cmap):
    by_glyph = defaultdict(list)
    for cp, glyph in cmap.items():
        by_glyph[glyph].append(cp)
    drop = set()
    for cps in by_glyph.values():
        if len(cps) < 2:
            continue
        best = max(cps, key=lambda cp: (rank(cp), -cp))
        drop.update(cp for cp in cps if cp < best and cp < 0x10000)
    return drop


def unused_empty_glyph(font, cmap):
    reached = set(cmap.values())
    glyphs = font.getGlyphSet()
    for name in font.getGlyphOrder()[1:]:
        if name in reached:
            continue
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        if pen.bounds is None:
            return name
    sys.exit("no empty glyph for the tab")


def main(collection, family, new_family, output):
    font = TTFont(collection, fontNumber=face_index(collection, family), lazy=True)

    cmap = font.getBestCmap()
    drop = shared_characters_to_drop(cmap)
    tab_glyph = unused_empty_glyph(font, cmap)
    for table in font['cmap'].tables:
        if table.format in (4, 12):
            for cp in drop:
                table.cmap.pop(cp, None)
            table.cmap[0x09] = tab_glyph

    gsub = font['GSUB'].table
    features = gsub.FeatureList.FeatureRecord
    for record in gsub.ScriptList.ScriptRecord:
        script = record.Script
        for langsys in [script.DefaultLangSys] + [r.LangSys for r in script.LangSysRecord]:
            if langsys is not None:
                langsys.FeatureIndex = [i for i in langsys.FeatureIndex if features[i].FeatureTag != 'locl']
                langsys.FeatureCount = len(langsys.FeatureIndex)

    old_ps = family.replace(' ', '').replace('CJKTC', 'CJKtc')
    new_ps = new_family.replace(' ', '')
    for record in font['name'].names:
        text = record.toUnicode()
        renamed = text.replace(family, new_family).replace(old_ps, new_ps)
        if renamed != text:
            record.string = renamed

    font.save(output)


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
