#!/usr/bin/python3
"""The browser build's fonts: the CJK collections cut down to the characters the game draws.

    subset_fonts.py --out DIR --texts FILE.json... --collection FONT.ttc...

Every string in the JSON files (keys and values) gives its characters, and so do printable ASCII
(scores, the system's button words), the kana, the CJK symbols and punctuation and the full-width forms,
which a feed's Japanese text or punctuation is mostly made of. Each collection keeps its four regional faces (Japanese,
Korean, Simplified and Traditional Chinese, told apart by the end of the family name as the game does)
with only those characters, their names intact, and is written to DIR under its own file name. Needs
Debian's python3-fonttools. The Latin faces are packaged whole: a feed's text in any Latin, Greek or
Cyrillic script still shows.
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

REGIONS = (' JP', ' KR', ' SC', ' TC')


# Printable ASCII; CJK symbols and punctuation, hiragana and katakana; half- and full-width forms.
ALWAYS = ((0x20, 0x7F), (0x3000, 0x3100), (0xFF00, 0xFFF0))


def characters(paths):
    found = set(chr(c) for first, end in ALWAYS for c in range(first, end))
    def walk(value):
        if isinstance(value, str):
            found.update(value)
        elif isinstance(value, dict):
            for key, item in value.items():
                walk(key)
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    for path in paths:
        with open(path, encoding='utf-8') as file:
            walk(json.load(file))
    found.discard('\n')
    return found


def family(font):
    name = font['name']
    for name_id in (16, 1):
        record = name.getName(name_id, 3, 1, 0x409) or name.getName(name_id, 1, 0, 0)
        if record:
            return record.toUnicode()
    return ''


def regional_faces(collection):
    faces = []
    for font in collection.fonts:
        name = family(font)
        if 'Mono' not in name and name.endswith(REGIONS):
            faces.append(font)
    return faces


def subset_collection(source, target, text):
    collection = TTCollection(source)
    faces = regional_faces(collection)
    if len(faces) != len(REGIONS):
        sys.exit(f'subset_fonts: {source} has {len(faces)} regional faces, not {len(REGIONS)}')
    options = subset.Options()
    options.name_IDs = ['*']          # the family names the game tells the regions apart by
    options.name_languages = ['*']
    options.layout_features = ['*']   # locl and vertical forms as in the full face
    options.notdef_outline = True
    for face in faces:
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=''.join(sorted(text)))
        subsetter.subset(face)
    result = TTCollection()
    result.fonts = faces
    result.save(target, shareTables=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', required=True)
    parser.add_argument('--texts', nargs='+', required=True)
    parser.add_argument('--collection', nargs='+', required=True)
    args = parser.parse_args()
    text = characters(args.texts)
    os.makedirs(args.out, exist_ok=True)
    for source in args.collection:
        target = os.path.join(args.out, os.path.basename(source))
        subset_collection(source, target + '.tmp', text)
        os.replace(target + '.tmp', target)


if __name__ == '__main__':
    main()
