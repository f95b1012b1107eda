#!/usr/bin/env python3
"""Writes the English form of one dialog script from the Japanese script and its English captions.

The Japanese script `<dir>/<Name>.rc` is the one layout of its templates and holds their Japanese captions; the
file `<dir>/<Name>_en.captions` (UTF-8) beside it holds the English captions of those templates:

    # comment lines and blank lines are ignored; so is a "#" comment after an entry
    [IDD_PROP_MEMO]                        a template, by the id the script gives it
    CAPTION "Memo"                         the template's caption
    SIZE 300, 250                          the template's width and height in English (optional)
    IDC_MEMO_RIP_LABEL "Selected RIP type: "
    IDC_STATIC.2 "Colour:"                 the 2nd control whose id is IDC_STATIC (or -1) in this template; the
                                           same with any id that repeats within the template
    IDC_MEMO_ON "Print a memo" @ 7, 30, 180, 10    "@ x, y, width, height" replaces the control's rectangle
    IDC_MEMO_COMBO @ 190, 28, 90, 60       a rectangle alone, for a control whose text stays as it is

Texts are written as in a script's string (`\\n`, `""` for a quote, `&` for a mnemonic) and copied as they
stand. Every caption and control text of the Japanese script that holds a non-ASCII character must have an
English entry; an entry that matches no template or control, or an English text with a Japanese character, is
an error too. Every error is reported (file, template, control) and no script is written. The English script
keeps the Japanese one's control ids, styles and order; each template names the system font of an English
system (FONT 8, "MS Shell Dlg", charset 1). Lines outside the templates are kept, with the files they name
(included headers, pictures) made absolute, since the English script is written into the build folder.

  gen_dialogs.py --rc DIR/NAME.rc --out OUT.rc [--captions FILE]

A script without a captions file is read as one with an empty one: it builds only when no text needs English.
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from gen_strings import is_japanese  # noqa: E402  (the one set of Japanese characters)

ENGLISH_FONT = 'FONT 8, "MS Shell Dlg", 400, 0, 0x1'

# Statements whose first field is the control's text, those without a text, and CONTROL (text, id, class,
# style, rectangle). The value is the index of the rectangle's first field.
TEXT_FIRST = {'LTEXT', 'RTEXT', 'CTEXT', 'PUSHBUTTON', 'DEFPUSHBUTTON', 'GROUPBOX', 'RADIOBUTTON',
              'AUTORADIOBUTTON', 'CHECKBOX', 'AUTOCHECKBOX', 'STATE3', 'AUTO3STATE', 'PUSHBOX', 'ICON'}
NO_TEXT = {'EDITTEXT', 'COMBOBOX', 'LISTBOX', 'SCROLLBAR'}
CONTROL_KEYWORDS = TEXT_FIRST | NO_TEXT | {'CONTROL'}

TEMPLATE = re.compile(r'^\s*(?P<id>[A-Za-z_0-9]+)\s+DIALOG(?:EX)?\s+(?P<rest>.*)$')
INCLUDE = re.compile(r'^(?P<head>\s*#\s*include\s+)"(?P<file>[^"]+)"(?P<tail>.*)$')
# A resource that names a file: `NAME TYPE "file"` (a picture, an icon).
FILE_RESOURCE = re.compile(r'^(?P<head>\s*[A-Za-z_0-9]+\s+[A-Za-z_0-9]+\s+)"(?P<file>[^"]+)"(?P<tail>\s*(?://.*)?)$')
STRING = r'"(?:[^"]|"")*"'
STATIC_IDS = ('IDC_STATIC', '-1')


def split_fields(text):
    """Splits at the commas outside string literals; fields are stripped."""
    fields = []
    current = []
    inside = False
    i = 0
    while i < len(text):
        c = text[i]
        if c == '"':
            if inside and i + 1 < len(text) and text[i + 1] == '"':
                current.append('""')
                i += 2
                continue
            inside = not inside
        if c == ',' and not inside:
            fields.append(''.join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    fields.append(''.join(current).strip())
    return fields


def group_of(ident):
    return 'IDC_STATIC' if ident in STATIC_IDS else ident


class Control:
    def __init__(self, keyword, fields, lines, line_number):
        self.keyword = keyword
        self.fields = fields
        self.lines = lines  # the statement as the script writes it
        self.line_number = line_number
        if keyword in NO_TEXT:
            self.text_index, self.id_index, self.rect_index = None, 0, 1
        elif keyword == 'CONTROL':
            self.text_index, self.id_index, self.rect_index = 0, 1, 4
        else:
            self.text_index, self.id_index, self.rect_index = 0, 1, 2
        self.ident = fields[self.id_index] if len(fields) > self.id_index else ''
        self.name = None  # set once the template is read: the id, or id.N where the id repeats

    def text(self):
        if self.text_index is None:
            return None
        field = self.fields[self.text_index]
        return field if field.startswith('"') else None

    def render(self):
        return f'    {self.keyword} ' + ', '.join(self.fields)


class Template:
    def __init__(self, ident, header_line, line_number):
        self.ident = ident
        self.header_line = header_line
        self.line_number = line_number
        self.caption = None  # (index in `lines`, literal, line number)
        self.lines = []  # heading lines (strings) and controls (Control), in script order
        self.controls = []


def read_script(path, errors):
    """The script as a list of items: plain lines (str) and templates (Template)."""
    items = []
    lines = path.read_text(encoding='utf-8').splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        m = TEMPLATE.match(line)
        if not m or line.lstrip().startswith('//'):
            items.append(line)
            i += 1
            continue
        template = Template(m.group('id'), line, i + 1)
        i += 1
        # Heading up to BEGIN.
        while i < len(lines) and lines[i].strip() not in ('BEGIN', '{'):
            heading = lines[i]
            c = re.match(r'^\s*CAPTION\s+(' + STRING + r')\s*$', heading)
            if c:
                template.caption = (len(template.lines), c.group(1), i + 1)
            template.lines.append(heading)
            i += 1
        if i == len(lines):
            errors.append(f'{path}:{template.line_number}: template {template.ident} has no BEGIN')
            return items
        template.lines.append(lines[i])
        i += 1
        # Body up to END; a statement goes on over the lines that start with no control keyword.
        while i < len(lines) and lines[i].strip() not in ('END', '}'):
            line = lines[i]
            stripped = line.strip()
            words = stripped.split(None, 1)
            if not stripped or stripped.startswith('//') or words[0] not in CONTROL_KEYWORDS:
                if stripped and not stripped.startswith('//'):
                    errors.append(f'{path}:{i + 1}: not a control statement in template {template.ident}: {stripped}')
                template.lines.append(line)
                i += 1
                continue
            statement = [line]
            start = i
            i += 1
            while i < len(lines):
                nxt = lines[i].strip()
                if not nxt or nxt.startswith('//') or nxt in ('END', '}') or nxt.split(None, 1)[0] in CONTROL_KEYWORDS:
                    break
                statement.append(lines[i])
                i += 1
            keyword = words[0]
            body = ' '.join(s.strip() for s in statement)[len(keyword):].strip()
            control = Control(keyword, split_fields(body), statement, start + 1)
            if len(control.fields) < control.rect_index + 4:
                errors.append(f'{path}:{start + 1}: control statement too short in template {template.ident}')
            template.lines.append(control)
            template.controls.append(control)
        if i == len(lines):
            errors.append(f'{path}:{template.line_number}: template {template.ident} has no END')
            return items
        template.lines.append(lines[i])
        i += 1
        counts = {}
        for control in template.controls:
            counts[group_of(control.ident)] = counts.get(group_of(control.ident), 0) + 1
        seen = {}
        for control in template.controls:
            group = group_of(control.ident)
            seen[group] = seen.get(group, 0) + 1
            control.name = group if counts[group] == 1 else f'{group}.{seen[group]}'
        items.append(template)
    return items


class Entry:
    def __init__(self, key, text, rect, line_number):
        self.key = key
        self.text = text
        self.rect = rect
        self.line_number = line_number
        self.used = False


ENTRY = re.compile(r'^(?P<key>-?[A-Za-z_0-9]+(?:\.\d+)?)\s*(?P<text>' + STRING + r')?\s*'
                   r'(?:@\s*(?P<rect>-?\d+\s*,\s*-?\d+\s*,\s*\d+\s*,\s*\d+))?\s*(?:#.*)?$')
SIZE = re.compile(r'^SIZE\s+(?P<w>\d+)\s*,\s*(?P<h>\d+)\s*(?:#.*)?$')
SECTION = re.compile(r'^\[(?P<id>[A-Za-z_0-9]+)\]\s*(?:#.*)?$')


def read_captions(path, errors):
    """Templates by id: {'entries': {key: Entry}, 'line': n}, in file order."""
    sections = {}
    current = None
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        stripped = line.strip()
        if not stripped or stripped.startswith('#'):
            continue
        where = f'{path}:{number}'
        m = SECTION.match(stripped)
        if m:
            ident = m.group('id')
            if ident in sections:
                errors.append(f'{where}: template [{ident}] given twice')
            current = sections.setdefault(ident, {'entries': {}, 'line': number, 'size': None})
            continue
        if current is None:
            errors.append(f'{where}: entry before the first [TEMPLATE]: {stripped}')
            continue
        m = SIZE.match(stripped)
        if m:
            current['size'] = (int(m.group('w')), int(m.group('h')), number)
            continue
        m = ENTRY.match(stripped)
        if not m or (m.group('text') is None and m.group('rect') is None):
            errors.append(f'{where}: not an entry (KEY "text" [@ x, y, width, height]): {stripped}')
            continue
        key = m.group('key')
        if key == 'CAPTION' and m.group('rect'):
            errors.append(f'{where}: CAPTION takes no rectangle')
        ident, _, ordinal = key.partition('.')
        key = group_of(ident) + ('.' + ordinal if ordinal else '')
        text = m.group('text')
        if text is not None:
            japanese = [c for c in text if is_japanese(c)]
            if japanese:
                errors.append(f'{where}: [{current_name(sections, current)}] {key}: English text holds Japanese '
                              f'characters: {"".join(japanese)}')
        rect = [v.strip() for v in m.group('rect').split(',')] if m.group('rect') else None
        if key in current['entries']:
            errors.append(f'{where}: [{current_name(sections, current)}] {key} given twice')
        current['entries'][key] = Entry(key, text, rect, number)
    return sections


def current_name(sections, current):
    return next(ident for ident, section in sections.items() if section is current)


def absolute_file_line(line, folder):
    """The line with a file it names (an #include or a resource file) made absolute where it exists."""
    for pattern in (INCLUDE, FILE_RESOURCE):
        m = pattern.match(line)
        if m:
            candidate = folder / m.group('file')
            if candidate.exists():
                return f'{m.group("head")}"{candidate.resolve().as_posix()}"{m.group("tail")}'
    return line


def needs_english(literal):
    return literal is not None and any(ord(c) > 127 for c in literal)


def translate(template, section, rc_path, captions_path, errors):
    """The English lines of one template; `section` is its captions (or None)."""
    entries = section['entries'] if section else {}
    where = f'{captions_path}: [{template.ident}]'
    out = []
    header = template.header_line
    if section and section['size']:
        w, h, number = section['size']
        m = TEMPLATE.match(header)
        fields = split_fields(m.group('rest'))
        if len(fields) < 4:
            errors.append(f'{rc_path}:{template.line_number}: template {template.ident} has no size to replace')
        else:
            fields[2], fields[3] = str(w), str(h)
            header = header[:m.start('rest')] + ', '.join(fields)
    out.append(header)
    has_font = False
    for index, item in enumerate(template.lines):
        if isinstance(item, str):
            stripped = item.strip()
            if template.caption and index == template.caption[0]:
                literal, number = template.caption[1], template.caption[2]
                entry = entries.get('CAPTION')
                if entry and entry.text is not None:
                    entry.used = True
                    item = f'CAPTION {entry.text}'
                elif needs_english(literal):
                    errors.append(f'{where} CAPTION: no English text for {literal} ({rc_path}:{number})')
            elif re.match(r'^FONT\b', stripped):
                item = ENGLISH_FONT
                has_font = True
            elif stripped in ('BEGIN', '{') and not has_font:
                out.append(ENGLISH_FONT)
                has_font = True
            out.append(item)
            continue
        control = item
        entry = entries.get(control.name)
        if entry is None and '.' not in control.name:
            entry = entries.get(control.name + '.1')
        literal = control.text()
        if entry is None:
            if needs_english(literal):
                errors.append(f'{where} {control.name}: no English text for {literal} ({rc_path}:{control.line_number})')
            out.extend(control.lines)
            continue
        entry.used = True
        fields = list(control.fields)
        if entry.text is not None:
            if literal is None:
                errors.append(f'{captions_path}:{entry.line_number}: [{template.ident}] {entry.key}: the control '
                              f'has no text to replace')
            else:
                fields[control.text_index] = entry.text
        elif needs_english(literal):
            errors.append(f'{where} {control.name}: no English text for {literal} ({rc_path}:{control.line_number})')
        if entry.rect:
            fields[control.rect_index:control.rect_index + 4] = entry.rect
        control.fields = fields
        out.append(control.render())
    if 'CAPTION' in entries and template.caption is None:
        errors.append(f'{captions_path}:{entries["CAPTION"].line_number}: [{template.ident}] CAPTION: the '
                      f'template has no caption')
        entries['CAPTION'].used = True
    names = {control.name for control in template.controls}
    for entry in entries.values():
        if entry.used:
            continue
        if entry.key + '.1' in names:
            errors.append(f'{captions_path}:{entry.line_number}: [{template.ident}] {entry.key}: the id repeats in '
                          f'the template; name the control as {entry.key}.N ({rc_path})')
        else:
            errors.append(f'{captions_path}:{entry.line_number}: [{template.ident}] {entry.key}: no such control '
                          f'in the template ({rc_path})')
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--rc', required=True)
    parser.add_argument('--out', required=True)
    parser.add_argument('--captions')
    args = parser.parse_args()
    rc_path = pathlib.Path(args.rc)
    folder = rc_path.resolve().parent
    captions_path = pathlib.Path(args.captions) if args.captions else rc_path.with_name(rc_path.stem + '_en.captions')
    errors = []
    items = read_script(rc_path, errors)
    templates = [item for item in items if isinstance(item, Template)]
    sections = read_captions(captions_path, errors) if captions_path.exists() else {}
    known = {template.ident for template in templates}
    for ident, section in sections.items():
        if ident not in known:
            errors.append(f'{captions_path}:{section["line"]}: [{ident}]: no such template in {rc_path}')
    out = [f'// Generated from {rc_path.name} and {captions_path.name}; do not edit.']
    for item in items:
        if isinstance(item, str):
            out.append(absolute_file_line(item, folder))
        else:
            out.extend(translate(item, sections.get(item.ident), rc_path, captions_path, errors))
    if errors:
        sys.exit('\n'.join(errors))
    text = '\n'.join(out) + '\n'
    target = pathlib.Path(args.out)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
