#!/usr/bin/env python3
"""Builds the string tables of one language from the hand-written sources in resources/strings/.

Sources are .rc files (UTF-8) with STRINGTABLE blocks of `id, "text"` lines. The Japanese table is every
*_ja.rc file; the English table is the Japanese table with the entries of every *_en.rc file in place of their
ids (ids without an English text keep the Japanese one). An id defined twice in one language is an error.

An entry that code asks for by name names its id where the number is given, in the Japanese source:
    IDS_CONFLICT_QUESTION = 18675, "..."
and the English source refers to it by name only (`IDS_CONFLICT_QUESTION, "..."`; a bare number works too).
Names are IDS_ followed by capitals, digits and underscores, each defined once across all sources; the header
(--header) declares every name as `inline constexpr unsigned` in the global namespace, and for each source
file that defines names an X-macro of them in file order: catalog_names_ja.rc gives
MORVEK_STRINGS_CATALOG_NAMES(X), which expands to X(IDS_NAME, 12345) for each named entry, so a table that
follows a string file is generated from it. The few strings whose text code compares in every language
(EVERY_LANGUAGE_STRINGS below) stand there with both texts, as CP932 bytes.

  gen_strings.py --lang ja --rc OUT.rc       one .rc for windres (all entries in one place, so the
                                             16-entry string blocks never clash between files)
  gen_strings.py --lang en --cpp OUT.cpp     a native table (texts as CP932 bytes) that registers itself
  gen_strings.py --header OUT.h              the named ids (written only when its text changes)

The English table is whole: a Japanese text with a non-ASCII character needs an English entry, and no English
entry holds a Japanese character, or the English build stops naming the id and its source. Only the data
strings below are exempt: texts that are data rather than words for the user, which keep what the data needs.
The header lists their ids as MORVEK_DATA_STRINGS(X) (X(id)), for the tests that read the English modules.
"""
import argparse
import pathlib
import re
import sys

# Strings of the English table that keep a Japanese text, by id: the reason each is data (compared with the
# printer's files or profiles, or written into the job). Every other text of the English table is English.
DATA_STRINGS = {
}

# Strings whose text code compares in every language the system ships, by name: why. The header gives their
# texts as CP932 bytes in MORVEK_STRINGS_IN_EVERY_LANGUAGE(X), X(IDS_NAME, "Japanese", "English").
EVERY_LANGUAGE_STRINGS = {
    'IDS_FAVORITE_STANDARD': 'the standard entry of the presets: the plug-in and the settings library may speak '
                             'different languages, and no favorite may bear the name either of them shows',
}

ENTRY = re.compile(r'^\s*(?:(?P<name>IDS_[A-Z0-9_]+)\s*(?:=\s*(?P<number>\d+))?|(?P<bare>\d+))\s*,?\s*'
                   r'L?"(?P<text>(?:[^"\\]|\\.|"")*)"\s*$')


def unescape(body, where):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == '"':  # "" inside a literal is one quote
            out.append('"')
            i += 2
            continue
        if c == '\\' and i + 1 < len(body):
            n = body[i + 1]
            mapped = {'n': '\n', 't': '\t', 'r': '\r', '\\': '\\', '"': '"', 'a': '\a'}.get(n)
            if mapped is None:
                sys.exit(f'{where}: unknown escape \\{n}')
            out.append(mapped)
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def read_table(path, names):
    """Entries of one source by id. `names` (name -> (id, where)) gains the names this source defines; a name
    used without a number must be defined by an earlier-read source (the Japanese ones are read first)."""
    entries = {}
    inside = False
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        stripped = line.strip()
        if stripped.startswith('STRINGTABLE'):
            inside = True
            continue
        if not inside or stripped in ('BEGIN', '{') or not stripped or stripped.startswith('//'):
            continue
        if stripped in ('END', '}'):
            inside = False
            continue
        m = ENTRY.match(line)
        if not m:
            sys.exit(f'{path}:{number}: not a string entry: {line!r}')
        where = f'{path}:{number}'
        name = m.group('name')
        if m.group('bare') is not None:
            ident = int(m.group('bare'))
        elif m.group('number') is not None:
            ident = int(m.group('number'))
            if name in names:
                sys.exit(f'{where}: name {name} also defined at {names[name][1]}')
            names[name] = (ident, where, path.stem)
        elif name in names:
            ident = names[name][0]
        else:
            sys.exit(f'{where}: name {name} has no number (give it as {name} = NUMBER in the Japanese source)')
        if ident > 65535:
            sys.exit(f'{path}:{number}: id {ident} out of range')
        if ident in entries:
            sys.exit(f'{path}:{number}: id {ident} defined twice')
        entries[ident] = unescape(m.group('text'), where)
    return entries


def is_japanese(c):
    code = ord(c)
    return (0x3000 <= code <= 0x30FF or 0x31F0 <= code <= 0x31FF or 0x3400 <= code <= 0x4DBF or
            0x4E00 <= code <= 0x9FFF or 0xF900 <= code <= 0xFAFF or 0xFF00 <= code <= 0xFFEF)


def check_english(japanese, english, origin):
    """The faults that would leave a Japanese text in the English table."""
    faults = []
    for ident in sorted(set(japanese) | set(english)):
        if ident in DATA_STRINGS:
            continue
        if ident not in english:
            if any(ord(c) > 127 for c in japanese[ident]):
                faults.append(f'{origin[ident]}: string {ident} has no English entry: {japanese[ident]!r}')
        elif any(is_japanese(c) for c in english[ident]):
            faults.append(f'{origin[ident]}: the English entry of string {ident} holds Japanese characters: '
                          f'{english[ident]!r}')
    for ident in sorted(DATA_STRINGS):
        if ident not in japanese:
            faults.append(f'{__file__}: data string {ident} is no entry of the Japanese sources')
    return faults


def collect(folder, suffix, names, origin=None):
    table = {}
    origin = {} if origin is None else origin
    for path in sorted(folder.glob(f'*_{suffix}.rc')):
        for ident, text in read_table(path, names).items():
            if ident in table:
                sys.exit(f'{path}: id {ident} also defined in {origin[ident]}')
            table[ident] = text
            origin[ident] = path.name
    return table


def rc_literal(text):
    out = []
    for c in text:
        if c == '"':
            out.append('""')
        elif c == '\\':
            out.append('\\\\')
        elif c == '\n':
            out.append('\\n')
        elif c == '\t':
            out.append('\\t')
        elif c == '\r':
            out.append('\\r')
        else:
            out.append(c)
    return '"' + ''.join(out) + '"'


def cpp_literal(data):
    return '"' + ''.join(f'\\{b:03o}' if b < 32 or b >= 127 or b in (34, 63, 92) else chr(b) for b in data) + '"'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lang', choices=('ja', 'en'), default='ja')
    parser.add_argument('--source', default=str(pathlib.Path(__file__).resolve().parent.parent / 'resources' / 'strings'))
    parser.add_argument('--rc')
    parser.add_argument('--cpp')
    parser.add_argument('--header')
    args = parser.parse_args()
    folder = pathlib.Path(args.source)
    names = {}
    origin = {}
    table = collect(folder, 'ja', names, origin)
    # The English sources are always read, so a name they misuse fails every build, not only the English one.
    english_origin = {}
    english = collect(folder, 'en', names, english_origin)
    if args.lang == 'en':
        faults = check_english(table, english, {**origin, **english_origin})
        if faults:
            sys.exit('\n'.join(faults))
        table.update(english)
    if args.header:
        lines = ['#pragma once', '// Generated from resources/strings; do not edit. The string ids that code asks for by name.', '']
        lines += [f'inline constexpr unsigned {name} = {ident}u;' for name, (ident, *_) in
                  sorted(names.items(), key=lambda item: (item[1][0], item[0]))]
        files = {}
        for name, (ident, _, stem) in names.items():
            files.setdefault(stem, []).append((name, ident))
        for stem, entries in files.items():
            if not stem.endswith('_ja'):
                continue
            macro = 'MORVEK_STRINGS_' + stem.rsplit('_', 1)[0].upper()
            lines += ['', f'// The named entries of {stem}.rc in file order.', f'#define {macro}(X) \\']
            lines += [f'    X({name}, {ident}u) \\' for name, ident in entries]
            lines.append('    /* end */')
        lines += ['', '// The texts of strings that code compares in every language (CP932 bytes): X(IDS_NAME, '
                  'Japanese, English).', '#define MORVEK_STRINGS_IN_EVERY_LANGUAGE(X) \\']
        for name in sorted(EVERY_LANGUAGE_STRINGS):
            if name not in names:
                continue
            ident = names[name][0]
            texts = [table[ident], english.get(ident, table[ident])]
            try:
                literals = [cpp_literal(text.encode('cp932')) for text in texts]
            except UnicodeEncodeError as error:
                sys.exit(f'string {ident}: not representable in code page 932: {error}')
            lines.append(f'    X({name}, {literals[0]}, {literals[1]}) \\')
        lines.append('    /* end */')
        lines += ['', '// The strings that keep a Japanese text in the English table (data, not words for the user).',
                  '#define MORVEK_DATA_STRINGS(X) \\']
        lines += [f'    X({ident}u) \\' for ident in sorted(DATA_STRINGS)]
        lines.append('    /* end */')
        text = '\n'.join(lines) + '\n'
        header = pathlib.Path(args.header)
        if not header.exists() or header.read_text(encoding='utf-8') != text:
            header.parent.mkdir(parents=True, exist_ok=True)
            header.write_text(text, encoding='utf-8')
    if args.rc:
        language = 'LANGUAGE 0x11, 0x01' if args.lang == 'ja' else 'LANGUAGE 0x09, 0x01'
        lines = ['#pragma code_page(65001)', language, 'STRINGTABLE', 'BEGIN']
        lines += [f'    {ident}, {rc_literal(table[ident])}' for ident in sorted(table)]
        lines += ['END', '']
        pathlib.Path(args.rc).write_text('\n'.join(lines), encoding='utf-8')
    if args.cpp:
        name = 'Ja' if args.lang == 'ja' else 'En'
        file_name = 'MorvekUI.dll' if args.lang == 'ja' else 'MorvekUIENU.dll'
        own = 'true' if args.lang == 'ja' else 'false'
        lines = ['// Generated from resources/strings; do not edit.', '#include "platform/Strings.h"', '',
                 'namespace {', f'const platform::StringEntry kEntries{name}[] = {{']
        for ident in sorted(table):
            try:
                data = table[ident].encode('cp932')
            except UnicodeEncodeError as error:
                sys.exit(f'string {ident}: not representable in code page 932: {error}')
            lines.append(f'    {{{ident}u, {cpp_literal(data)}, {len(data)}u}},')
        if not table:
            lines.append('    {0u, "", 0u},')
        lines += ['};',
                  f'const platform::StringModule kModule{name}{{"{file_name}", kEntries{name}, '
                  f'{len(table)}u}};',
                  f'const bool kRegistered{name} = (platform::RegisterNativeStringModule(&kModule{name}, {own}), true);',
                  '} // namespace', '']
        pathlib.Path(args.cpp).write_text('\n'.join(lines), encoding='utf-8')


if __name__ == '__main__':
    main()
