#!/usr/bin/env python3
"""Checks that the English texts name every thing as the Japanese ones do, one name for one thing.

Reads, under the source root, the string tables (resources/strings/*_ja.rc and *_en.rc), every dialog script
with its English captions (<Name>.rc beside <Name>_en.captions), the printer's page-information files
(data/pageinfo/POptUI_PageInfo_Printer and its English set, the same name with "ENU") and the glossary
(resources/glossary.tsv), and reports, one line each:

  - a page whose name is not the last level of its caption path: the settings tree finds the node of a page
    by its name, so such a page shows no option lines (both page-information files);
  - a Japanese text that names a page of the Japanese page list (in brackets or quotes, before 画面 or タブ, or
    at the start before its colon) whose English text does not hold that page's English name, and an English
    text that names a page (on "X", on [X], on the X page, [X] tab, "X" page, ...) that the English page list
    does not have; the page lists are read as the window shows them, a row per page named by its caption path,
    the layout pages (layout, imposition, booklet, repeat) one row of the layout title;
  - an English caption of an option line that is not the English page's label for its control, where the
    Japanese caption is the Japanese page's label (the control's own text, or its label, the static named like
    it with _LABEL); and one option line (key and Japanese caption) with two English captions;
  - an English group level (cell 10) that is not the English caption of the line or the page text that heads
    the group in Japanese;
  - a word the glossary rejects, in any English text, and an English text whose Japanese text is a glossary
    term (no more than the term and a colon) that is not the glossary's English term for it (a page-information
    caption the glossary names "(X in the page-information file)" is the term's caption there);
  - a range whose lower bound may be negative written with a hyphen ("%s-%s"), a colon with no blank after it
    before a value or a word ("Sheets:%d", "Cause:[%d]", "w:944"), a semicolon with no blank after it
    ("Sheets: 1;Use Job Setting"), and a format whose word runs into its value ("Preprinted%s");
  - a label that a program replaces at run time (the plug-in's page takes the settings library's keyword
    captions, RUN_TIME_LABELS) whose English caption is not the text the page shows then; the checks below
    read such a label as shown, in both languages;
  - two controls of one dialog template that share an accelerator (the letter after "&"), in either language;
  - a name quoted in a string-table text ("X", [X], "X : value", "X - Y: value") that the English screen does
    not show: not a page name, a control's text or label, a caption or group of the English page-information
    set, or a value; an option's display name passes only for an option that no page of the English set shows
    (the settings tree and the pages name it by its label);
  - a page template whose English caption (the page's tab) is not the English page list's name of its page
    (the page a template belongs to: the one most of whose option lines it holds).

Texts are compared without mnemonic ampersands, surrounding blanks and a trailing colon.

  check_english.py [--root DIR]     exit code 1 with the faults, 0 without
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import gen_dialogs  # noqa: E402
import gen_strings  # noqa: E402

PAGE_INFO = 'data/pageinfo/POptUI_PageInfo_Printer'
GLOSSARY = 'resources/glossary.tsv'
SEPARATOR = '::'

# Cells of a page-information row.
CELL_NAME, CELL_TYPE, CELL_PATH, CELL_ORDER, CELL_CONTROL, CELL_CAPTION, CELL_GROUP, CELL_KEY = 1, 2, 4, 5, 7, 8, 10, 21
CELL_COUNT = 33

DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)\s+(-?\d+)\b')


def normalized(text):
    """A caption as the eye compares it: no mnemonic, no trailing colon, no surrounding or doubled blanks."""
    if text is None:
        return None
    text = re.sub(r'\(&\w\)', '', text).replace('&', '')
    text = text.replace('\u3000', ' ').replace('\n', ' ')
    text = re.sub(r'[ ]*[：:][ ]*$', '', text.strip())
    return re.sub(r' +', ' ', text).strip()


def ascii_brackets(text):
    return text.replace('（', '(').replace('）', ')').replace('［', '[').replace('］', ']')


# --- sources

class Row:
    def __init__(self, cells, line):
        self.cells = cells
        self.line = line

    def __getitem__(self, cell):
        return self.cells[cell]

    @property
    def page_type(self):
        try:
            return int(self.cells[CELL_TYPE])
        except ValueError:
            return -1

    @property
    def order(self):
        try:
            return int(self.cells[CELL_ORDER])
        except ValueError:
            return 0

    @property
    def control(self):
        try:
            return int(self.cells[CELL_CONTROL])
        except ValueError:
            return -1


class PageInfo:
    """The data rows of one page-information file and its pages (first row of each page type)."""

    def __init__(self, path):
        self.path = path
        self.rows = []
        self.pages = {}
        lines = path.read_bytes().decode('cp932').splitlines()
        for number, line in enumerate(lines, 1):
            cells = line.split('\t')
            if cells[0] == '#' or len(cells) < CELL_COUNT:
                continue
            row = Row(cells, number)
            self.rows.append(row)
            if 0 <= row.page_type <= 45 and row[CELL_PATH] and row.page_type not in self.pages:
                self.pages[row.page_type] = row


class Control:
    def __init__(self, template, name, number, japanese, english):
        self.template = template
        self.name = name
        self.number = number
        self.japanese = japanese
        self.english = english


def unquote(literal):
    if literal is None or not literal.startswith('"'):
        return None
    return literal[1:-1].replace('""', '"').replace('\\n', '\n')


def header_defines(path, roots, seen, out):
    if path in seen or not path.exists():
        return
    seen.add(path)
    for line in path.read_text(encoding='utf-8', errors='replace').splitlines():
        m = DEFINE.match(line)
        if m:
            out[m.group(1)] = int(m.group(2))
            continue
        m = gen_dialogs.INCLUDE.match(line)
        if m:
            for base in [path.parent] + roots:
                candidate = base / m.group('file')
                if candidate.exists():
                    header_defines(candidate.resolve(), roots, seen, out)
                    break


def dialog_controls(root, faults):
    """Every control (and caption) of every dialog script that has English captions, with both texts."""
    roots = sorted(p for p in root.glob('**/include') if p.is_dir() and 'build' not in p.relative_to(root).parts)
    controls = []
    for captions in sorted(root.glob('**/*_en.captions')):
        if 'build' in captions.relative_to(root).parts:
            continue
        script = captions.with_name(captions.name[:-len('_en.captions')] + '.rc')
        errors = []
        items = gen_dialogs.read_script(script, errors)
        sections = gen_dialogs.read_captions(captions, errors)
        faults.extend(errors)
        defines = {}
        header_defines(script.resolve(), roots, set(), defines)
        for template in items:
            if not isinstance(template, gen_dialogs.Template):
                continue
            entries = sections.get(template.ident, {}).get('entries', {})
            where = f'{captions.relative_to(root)} [{template.ident}]'
            if template.caption:
                entry = entries.get('CAPTION')
                japanese = unquote(template.caption[1])
                english = unquote(entry.text) if entry and entry.text else japanese
                controls.append(Control(where, 'CAPTION', None, japanese, english))
            for control in template.controls:
                entry = entries.get(control.name)
                if entry is None and '.' not in control.name:
                    entry = entries.get(control.name + '.1')
                japanese = unquote(control.text())
                english = unquote(entry.text) if entry and entry.text is not None else japanese
                ident = control.ident
                number = defines.get(ident, int(ident) if re.fullmatch(r'-?\d+', ident or '') else None)
                controls.append(Control(where, control.name, number, japanese, english))
    return controls


def string_tables(root, names=None):
    """Both string tables by id; `names` (name -> (id, where, source stem)) gains the names of the ids."""
    folder = root / 'resources' / 'strings'
    names = {} if names is None else names
    japanese = gen_strings.collect(folder, 'ja', names)
    english = gen_strings.collect(folder, 'en', names)
    return japanese, english


def read_glossary(path, faults):
    """Rows of the glossary: (Japanese, English, where, rejected variants)."""
    rows = []
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        if not line.strip() or line.startswith('#'):
            continue
        cells = line.split('\t')
        if len(cells) != 4:
            faults.append(f'{path}:{number}: a glossary row has four cells (Japanese, English, where, not)')
            continue
        rejected = [v.strip() for v in cells[3].split(' / ') if v.strip()]
        rows.append((cells[0], cells[1], cells[2], rejected, number))
    return rows


# --- checks

def check_page_names(info, faults):
    for page_type, row in sorted(info.pages.items()):
        last = row[CELL_PATH].split(SEPARATOR)[-1]
        if row[CELL_NAME] != last:
            faults.append(f'{info.path.name}:{row.line}: page {page_type} is named "{row[CELL_NAME]}", the last level '
                          f'of its caption path is "{last}": the settings tree shows no lines for it')


# The strings by which the window's page list folds the layout pages into one row: a row whose text is the
# layout title or the text of a layout mode is listed as the title, once (the layout mode's table in
# device/src/LayoutMode.cpp).
LAYOUT_TITLE = 'IDS_LAYOUT_TITLE'
LAYOUT_MODE_TEXTS = ('IDS_LAYOUT_IMPOSITION', 'IDS_LAYOUT_BOOKLET', 'IDS_LAYOUT_REPEAT')


def split_level(path):
    """The first level of a caption path and the rest, as the window splits it: leading separators skipped, a
    separator after an odd run of backslashes kept in the level (unescaped, as a doubled backslash is)."""
    path = re.sub(rf'^(?:{SEPARATOR})+', '', path)
    m = re.search(rf'(?<!\\)(?:\\\\)*{SEPARATOR}', path)
    level, rest = (path[:m.end() - len(SEPARATOR)], path[m.end():]) if m else (path, '')
    return level.replace('\\' + SEPARATOR, SEPARATOR).replace('\\\\', '\\'), rest


def row_text(path):
    """The text of a page's row in the page list: the only level of its caption path, else the second, and
    for a member row (three levels or more) all after the second."""
    first, rest = split_level(path)
    if not rest:
        return first
    second, rest = split_level(rest)
    return rest or second


def listed_pages(info, names, strings):
    """The pages the window's page list shows, by type, each with the text of its row, the layout pages folded
    into the one row of the layout title: a page whose row text is listed already (a layout page after the
    first) has no row. The pages of order 0, which the printer's window leaves out, count: the other sheet
    modes' files list them, and the job status texts name them."""
    ident = names.get(LAYOUT_TITLE, (None,))[0]
    title = strings.get(ident)
    folded = {strings.get(names.get(n, (None,))[0]) for n in LAYOUT_MODE_TEXTS} | {title}
    listed = {}
    texts = set()
    for page_type, row in sorted(info.pages.items(), key=lambda p: (p[1].order, p[1].line)):
        text = row_text(row[CELL_PATH])
        if title is not None and text in folded:
            text = title
        if text not in texts:
            texts.add(text)
            listed[page_type] = text
    return listed


ENGLISH_PAGE_REFERENCES = [
    re.compile(r'\bon "([^"]+)"'),
    re.compile(r'\bon \[([^\]]+)\]'),
    re.compile(r'\bon the (.+?) (?:page|tab)\b'),
    re.compile(r'\[([^\]]+)\] (?:page|tab)\b'),
    re.compile(r'"([^"]+)" (?:page|tab)\b'),
]


def japanese_page_reference(name):
    n = re.escape(name)
    return re.compile(rf'[「\["”]{n}[」\]"”]|{n}(?:画面|タブ)|^{n}：')


def check_page_references(texts, japanese_pages, english_pages, faults):
    """japanese_pages, english_pages: the rows of each page list by page type (listed_pages)."""
    english_names = set(english_pages.values())
    references = []
    for page_type, japanese_name in japanese_pages.items():
        english_name = english_pages.get(page_type)
        if english_name is not None and japanese_name:
            references.append((japanese_page_reference(japanese_name), japanese_name, english_name))
    for where, japanese, english in texts:
        if english is None:
            continue
        if japanese:
            plain = ascii_brackets(japanese)
            for pattern, japanese_name, english_name in references:
                if pattern.search(plain) and english_name not in english:
                    faults.append(f'{where}: names the page "{japanese_name}", but the English text does not name '
                                  f'it "{english_name}": {english!r}')
        for pattern in ENGLISH_PAGE_REFERENCES:
            for m in pattern.finditer(english):
                if m.group(1) not in english_names:
                    faults.append(f'{where}: names a page "{m.group(1)}" that the English page list does not '
                                  f'have: {english!r}')


def label_names(name):
    """The names a control's label may have: NAME_LABEL or NAME_GROUP, and for NAME_EDIT (COMBO, LIST, ...) the
    label of NAME."""
    names = [name + '_LABEL', name + '_GROUP']
    stem = name.rsplit('_', 1)[0]
    if stem != name:
        names += [stem + '_LABEL', stem + '_GROUP']
    return names


def labels_by_control(controls):
    """For every numbered control: (template, Japanese label, English label) of its own text and of the statics
    that may label it. A caption is compared with the one whose Japanese text it holds."""
    by_template = {}
    for control in controls:
        by_template.setdefault(control.template, {})[control.name] = control
    labels = {}
    for control in controls:
        if control.number is None:
            continue
        candidates = [control] + [by_template[control.template].get(n) for n in label_names(control.name)]
        for label in candidates:
            if label is not None and label.japanese:
                labels.setdefault(control.number, []).append((control.template, label.japanese, label.english))
    return labels


def check_captions(japanese_info, english_info, controls, faults):
    labels = labels_by_control(controls)
    texts_by_template = {}
    for control in controls:
        if control.japanese:
            texts_by_template.setdefault(control.template, []).append(control)
    if len(japanese_info.rows) != len(english_info.rows):
        faults.append(f'{english_info.path.name}: {len(english_info.rows)} data rows, the Japanese file has '
                      f'{len(japanese_info.rows)}')
        return
    named = {}
    page_templates = {}
    for ja, en in zip(japanese_info.rows, english_info.rows):
        if ja.page_type != en.page_type or ja.control != en.control or ja[CELL_KEY] != en[CELL_KEY]:
            faults.append(f'{english_info.path.name}:{en.line}: another page, control or key than the Japanese '
                          f'row {ja.line}')
            continue
        found = [(template, e) for template, j, e in labels.get(ja.control, [])
                 if normalized(j) == normalized(ja[CELL_CAPTION])]
        if found:
            page_templates.setdefault(ja.page_type, set()).update(template for template, _ in found)
            if normalized(en[CELL_CAPTION]) not in {normalized(e) for _, e in found}:
                faults.append(f'{english_info.path.name}:{en.line}: caption "{en[CELL_CAPTION]}" of {ja[CELL_KEY] or "control"} '
                              f'{ja.control} is not the page\'s label "{found[0][1]}"')
        if ja[CELL_KEY]:
            key = (ja[CELL_KEY], normalized(ja[CELL_CAPTION]), ja[CELL_GROUP])
            named.setdefault(key, {}).setdefault(normalized(en[CELL_CAPTION]), en.line)
    for (key, caption, _), english in sorted(named.items()):
        if len(english) > 1:
            lines = ', '.join(f'"{text}" (line {line})' for text, line in sorted(english.items(), key=lambda e: e[1]))
            faults.append(f'{english_info.path.name}: {key} "{caption}" has {len(english)} English captions: {lines}')
    # Group levels: named as the line that heads them on the page, else as the page's text of that name.
    for ja, en in zip(japanese_info.rows, english_info.rows):
        if not ja[CELL_GROUP]:
            continue
        ja_levels = [level for level in ja[CELL_GROUP].split(SEPARATOR) if level]
        en_levels = [level for level in en[CELL_GROUP].split(SEPARATOR) if level]
        if len(ja_levels) != len(en_levels):
            faults.append(f'{english_info.path.name}:{en.line}: group "{en[CELL_GROUP]}" has not the levels of '
                          f'"{ja[CELL_GROUP]}"')
            continue
        for ja_level, en_level in zip(ja_levels, en_levels):
            heads = {normalized(e[CELL_CAPTION]) for j, e in zip(japanese_info.rows, english_info.rows)
                     if j.page_type == ja.page_type and normalized(j[CELL_CAPTION]) == normalized(ja_level)}
            if not heads:
                heads = {normalized(c.english) for t in page_templates.get(ja.page_type, ())
                         for c in texts_by_template.get(t, []) if normalized(c.japanese) == normalized(ja_level)}
            if heads and normalized(en_level) not in heads:
                faults.append(f'{english_info.path.name}:{en.line}: group level "{en_level}" is not named as its '
                              f'head "{sorted(heads)[0]}"')


def check_glossary(glossary, texts, faults):
    for japanese, english, _, rejected, number in glossary:
        for variant in rejected:
            pattern = re.compile(r'(?<![A-Za-z])' + re.escape(variant) + r'(?![A-Za-z])', re.IGNORECASE)
            for where, _, text in texts:
                if text and pattern.search(text):
                    faults.append(f'{where}: "{variant}" where the glossary (line {number}) has "{english}" for '
                                  f'{japanese}: {text!r}')


# Texts whose Japanese text is a glossary term in another sense than the glossary's (where: the reason).
OTHER_SENSES = {
    'string 14938': '片面 of a coating: "One Side"',
    'string 14939': '両面 of a coating: "Both Sides"',
    'string 13835': '原稿ページ指定 as a value of the page range list: "Specified Pages"',
    'string 14430': 'the display name of OUT_FACE, 排出先 in Japanese: "Output Face"',
}
PAGE_INFO_ALIAS = re.compile(r'^(?P<term>.*?)\s*(?:\((?P<alias>\S+) in the page-information file\))?$')


def check_glossary_terms(glossary, texts, faults):
    """A text that is a glossary term alone is the glossary's English term (any case, colon apart)."""
    terms = {}
    aliases = {}
    for japanese, english, _, _, number in glossary:
        m = PAGE_INFO_ALIAS.match(japanese)
        japanese_terms = [t.strip() for t in m.group('term').split(' / ')]
        english_terms = [t.strip() for t in english.split(' / ')]
        if len(japanese_terms) != len(english_terms):
            continue
        for japanese_term, english_term in zip(japanese_terms, english_terms):
            terms.setdefault(japanese_term, (english_term, number))
        if m.group('alias'):
            aliases[m.group('alias')] = (english_terms[0], number)
    for where, japanese, english in texts:
        if not japanese or not english or where in OTHER_SENSES:
            continue
        term = normalized(japanese)
        in_page_info = where.startswith(pathlib.PurePosixPath(PAGE_INFO).name)
        wanted = aliases.get(term) if in_page_info else None
        if wanted is None:
            wanted = terms.get(term)
        if wanted is not None and normalized(english).lower() != normalized(wanted[0]).lower():
            faults.append(f'{where}: "{english}" where the glossary (line {wanted[1]}) has "{wanted[0]}" for '
                          f'{term}')


RANGE_JAPANESE = re.compile(r'%s\s*～\s*%s')
RANGE_HYPHEN = re.compile(r'%s\s*-\s*%s|-\d[\d.]*\s*(?:mm|%|pt)?\s*-\s*\d')
# A colon after a word or a bracket that runs into what follows (a value, a word, a bracket); the "::" of
# caption paths apart.
COLON_RUN_ON = re.compile(r'(?<!:)[A-Za-z0-9)\]]:(?=[%A-Za-z0-9\[(<])')
SEMICOLON_RUN_ON = re.compile(r';(?=[^\s"])')
WORD_RUN_ON = re.compile(r'(?<![%l])[A-Za-z]%l*[dsux]')


def check_formats(texts, faults):
    for where, japanese, english in texts:
        if not english or english == japanese:
            continue
        if (japanese and RANGE_JAPANESE.search(japanese) or '～' in (japanese or '')) and RANGE_HYPHEN.search(english):
            faults.append(f'{where}: a range written with a hyphen ("to" reads with a negative bound): {english!r}')
        if COLON_RUN_ON.search(english):
            faults.append(f'{where}: no blank after the colon: {english!r}')
        if SEMICOLON_RUN_ON.search(english):
            faults.append(f'{where}: no blank after the semicolon: {english!r}')
        if WORD_RUN_ON.search(english):
            faults.append(f'{where}: a word runs into its value: {english!r}')


# Labels that a program replaces at run time, by the captions file and template that hold them: control ->
# (the string-table format that words the label with its accelerator, the text it words: a string or a display
# name, the separator string after it or None). The plug-in's page takes the settings library's keyword
# captions (its label of keyword 357, 5, 15 and 18).
RUN_TIME_LABELS = {
    'plugin_2000/driverui/res/DocumentProperties_en.captions [4003]': {
        '1213': ('IDS_KW_CAPTION_PRESET', 'IDS_KW_LABEL_PRESET', None),
        '1058': ('IDS_KW_CAPTION_COLORMODEL', 'IDS_NAME_CL_CMODE', 'IDS_DOCPROP_LABEL_SEPARATOR'),
        '1059': ('IDS_KW_CAPTION_PRINTERMODE', 'IDS_NAME_CL_PMODE', 'IDS_DOCPROP_LABEL_SEPARATOR'),
        '1079': ('IDS_KW_CAPTION_SPOOLOPTION', 'IDS_NAME_SP_SPOPT', None),
    },
}


def run_time_label(tables, names, row):
    """The label as the program words it from the first of the string tables that has each string (the English
    table falls back to the Japanese text); None when a string is missing."""
    texts = []
    for name in row:
        if name is None:
            texts.append('')
            continue
        ident = names.get(name, (None,))[0]
        text = next((table[ident] for table in tables if ident in table), None)
        if text is None:
            return None
        texts.append(text)
    form, text, separator = texts
    return form.replace('%s', text, 1) + separator


def check_run_time_labels(controls, names, japanese_strings, english_strings, faults):
    """Each replaced label's English caption is the text shown; both texts of the control become the shown ones."""
    for control in controls:
        row = RUN_TIME_LABELS.get(control.template, {}).get(control.name)
        if row is None:
            continue
        japanese = run_time_label([japanese_strings], names, row)
        english = run_time_label([english_strings, japanese_strings], names, row)
        if japanese is None or english is None:
            faults.append(f'{control.template} {control.name}: the strings of its run-time label are missing: {row}')
            continue
        if control.english != english:
            faults.append(f'{control.template} {control.name}: the page shows "{english}" at run time, its caption '
                          f'is "{control.english}"')
        control.japanese, control.english = japanese, english


ACCELERATOR = re.compile(r'&([^&\s])')


def check_accelerators(controls, faults):
    by_template = {}
    for control in controls:
        if control.name != 'CAPTION':
            by_template.setdefault(control.template, []).append(control)
    for template, members in by_template.items():
        for language in ('japanese', 'english'):
            letters = {}
            for control in members:
                text = getattr(control, language) or ''
                for m in ACCELERATOR.finditer(text.replace('&&', '')):
                    letters.setdefault(m.group(1).lower(), []).append(f'{control.name} "{text}"')
            for letter, holders in sorted(letters.items()):
                if len(holders) > 1:
                    faults.append(f'{template}: the {language} accelerator "{letter}" stands on '
                                  f'{", ".join(holders)}')


QUOTED = re.compile(r'"([^"\n]+)"|\[([^\]\n]+)\]')
# Strings that quote a name no page shows, by id: the reason.
QUOTED_ELSEWHERE = {
    15231: 'the perfect binder\'s use and its value, settings of the printer profile (no page shows them)',
}


def quoted_name(quote):
    """The option name a quote refers to: "X : value" (the settings tree's form) and "X - Y: value" name X."""
    return re.split(r' : | - |: ', quote, 1)[0]


def check_quoted_names(names, japanese_strings, english_strings, controls, english_info, faults):
    shown = {normalized(c.english).lower() for c in controls if c.english}
    listed_keys = set()
    for row in english_info.rows:
        shown.add(normalized(row[CELL_CAPTION]).lower())
        shown.update(normalized(level).lower() for level in row[CELL_GROUP].split(SEPARATOR) if level)
        listed_keys.add(row[CELL_KEY])
    shown.update(normalized(row[CELL_NAME]).lower() for row in english_info.pages.values())
    display = {}
    for name, (ident, _, _) in names.items():
        if name.startswith('IDS_NAME_') and ident in english_strings:
            display[ident] = name[len('IDS_NAME_'):]
    for ident, text in english_strings.items():
        if ident in display:
            if display[ident] not in listed_keys:
                shown.add(normalized(text).lower())  # an option no page shows: named by its display name
        elif len(text) <= 40 and not re.search(r'[.?!:]\s*$', text):
            shown.add(normalized(text).lower())  # a value, a column or a list entry
    for ident, text in sorted(english_strings.items()):
        if ident in QUOTED_ELSEWHERE or text == japanese_strings.get(ident):
            continue
        for m in QUOTED.finditer(text):
            quote = m.group(1) or m.group(2)
            if '%' in quote or len(re.sub(r'[^A-Za-z]', '', quote)) < 2:
                continue
            name = quoted_name(quote)
            if normalized(name).lower() not in shown:
                faults.append(f'string {ident}: quotes "{name}", which no English page, list or value shows: {text!r}')


def check_tab_captions(japanese_info, english_info, controls, faults):
    """A page template's English caption is the English name of its page (the page's template: the one that
    holds most of the page's option lines)."""
    labels = labels_by_control(controls)
    counts = {}
    for ja in japanese_info.rows:
        for template in {t for t, j, _ in labels.get(ja.control, []) if normalized(j) == normalized(ja[CELL_CAPTION])}:
            counts.setdefault(ja.page_type, {}).setdefault(template, 0)
            counts[ja.page_type][template] += 1
    captions = {c.template: c for c in controls if c.name == 'CAPTION'}
    for page_type, templates in sorted(counts.items()):
        ranked = sorted(templates.items(), key=lambda t: -t[1])
        caption = captions.get(ranked[0][0])
        page = english_info.pages.get(page_type)
        if caption is None or page is None or (len(ranked) > 1 and ranked[0][1] == ranked[1][1]):
            continue
        if normalized(caption.english) != normalized(page[CELL_NAME]):
            faults.append(f'{ranked[0][0]}: the tab caption "{caption.english}" is not the page list\'s name '
                          f'"{page[CELL_NAME]}" of page {page_type}')


def english_texts(japanese_strings, english_strings, controls, japanese_info, english_info):
    """(where, Japanese, English) of every English text."""
    texts = []
    for ident in sorted(english_strings):
        texts.append((f'string {ident}', japanese_strings.get(ident), english_strings[ident]))
    for control in controls:
        if control.english:
            texts.append((f'{control.template} {control.name}', control.japanese, control.english))
    for ja, en in zip(japanese_info.rows, english_info.rows):
        for cell in (CELL_NAME, CELL_PATH, CELL_CAPTION, CELL_GROUP):
            if en[cell]:
                texts.append((f'{english_info.path.name}:{en.line} cell {cell}', ja[cell], en[cell]))
    return texts


def check(root):
    faults = []
    japanese_info = PageInfo(root / PAGE_INFO)
    english_info = PageInfo(root / (PAGE_INFO + 'ENU'))
    controls = dialog_controls(root, faults)
    names = {}
    japanese_strings, english_strings = string_tables(root, names)
    check_run_time_labels(controls, names, japanese_strings, english_strings, faults)
    glossary = read_glossary(root / GLOSSARY, faults)
    texts = english_texts(japanese_strings, english_strings, controls, japanese_info, english_info)
    check_page_names(japanese_info, faults)
    check_page_names(english_info, faults)
    check_page_references(texts, listed_pages(japanese_info, names, japanese_strings),
                          listed_pages(english_info, names, english_strings), faults)
    check_captions(japanese_info, english_info, controls, faults)
    check_glossary(glossary, texts, faults)
    check_glossary_terms(glossary, texts, faults)
    check_formats(texts, faults)
    check_accelerators(controls, faults)
    check_quoted_names(names, japanese_strings, english_strings, controls, english_info, faults)
    check_tab_captions(japanese_info, english_info, controls, faults)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--root', default=str(pathlib.Path(__file__).resolve().parent.parent))
    args = parser.parse_args()
    faults = check(pathlib.Path(args.root).resolve())
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} English text(s) to mend', file=sys.stderr)
        sys.exit(1)


if __name__ == '__main__':
    main()
