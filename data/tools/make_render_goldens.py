#!/usr/bin/env python3
"""Makes the rendering plug-in's golden files (data/golden/render/) from the private DEVMODE part's record
layout and the injection's line formats, apart from the code they check: the part is a table of fields with
their defaults, and the injection is written out step by step from the formats of its lines.

    make_render_goldens.py [OUTPUT FOLDER]      (default: data/golden/render beside this script's folder)

Inputs: data/render/full_part.txt and escaping_part.txt, "FIELD=VALUE" lines over a defaulted part (escapes
in values: \\r \\n \\t \\\\ \\xHH; lines starting with "#" are comments).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

# The part's numbers and texts by the names of the part files, with their defaults (texts: byte width).
NUMBERS = {
    'SaveTIFF': 0, 'Changed': 0, 'Flag4301': 0, 'TIFFResolution': 600, 'HairlineWidth': 90, 'Value4304': 1,
    'FormNoForRegister': 1, 'TwoCPressSimulation': 0, 'TwoCPressSimCPlate': 0, 'TwoCPressSimMPlate': 0,
    'TwoCPressSimYPlate': 0, 'TwoCPressSimKPlate': 0, 'Security': 0, 'Value4313': 0, 'Value4314': 1,
    'InkWarning': 0, 'WarningTotalAmount': 300, 'SeparatorsSets': 1, 'BookletNumberOfSheets': 16,
    'Flag4327': 0, 'Flag4328': 0, 'BookletPaperSizeCustom': 0, 'BookletCustomWidth': 29700,
    'BookletCustomLength': 42000, 'BookletBindingMargin': 0, 'BookletMovingMargin': 0,
    'RepeatPrintPaperSizeCustom': 0, 'RepeatPrintCustomWidth': 29700, 'RepeatPrintCustomLength': 42000,
    'RepeatPrintBeginningPointWidth': 0, 'RepeatPrintBeginningPointLength': 0, 'RepeatPrintMarginWidth': 0,
    'RepeatPrintMarginLength': 0, 'ImpositionOutputPaperSizeCustom': 0, 'ImpositionCustomWidth': 29700,
    'ImpositionCustomLength': 42000, 'BookletTrimmerFinishedSize': 20200, 'ImpositionTrimmerFinishedSize': 20200,
    'TrimmerFinishedSize': 20200, 'PrintPositionForSurfaceWidth': 0, 'PrintPositionForSurfaceLength': 0,
    'PrintPositionForReverseWidth': 0, 'PrintPositionForReverseLength': 0, 'PrintPositionForSurfaceWidthMag': 0,
    'PrintPositionForSurfaceLengthMag': 0, 'PrintPositionForReverseWidthMag': 0,
    'PrintPositionForReverseLengthMag': 0, 'SpecificJobName': 0, 'MediaTypeSequence': 2, 'MediaTypeWeight2': 90,
    'TwoCPressSimSpotPlate': 0, 'SaveFileKind': 0, 'QRThreshold': 128, 'm_UseIcCard': 0, 'm_UseIcCardId': 0,
    'm_OverWriteFlag': 0, 'm_A4A3SMix': 0,
}
TEXTS = {
    'UserName': 32, 'Account': 32, 'Comment': 256, 'ProfileName': 260, 'MemoComment': 65, 'FormName': 259,
    'TwoCPressSimCSpot': 68, 'TwoCPressSimMSpot': 68, 'TwoCPressSimYSpot': 68, 'TwoCPressSimKSpot': 68,
    'SecurityPassword': 68, 'ImpositionPageNumber': 256, 'PaginationPageNumber': 256, 'FormPassword': 67,
    'MailAddress': 129, 'JobName': 256, 'FavoriteName': 28, 'BannerSheetComment': 513, 'TwoCPressSimSSpot': 513,
    'ClearProcessSpecifyColor': 513, 'ClearProcessPlateReplaceSpecifySpot': 513, 'StockName': 510,
    'SeparatorsTrayStockName': 510, 'BlankPapersFrontTrayStockName': 510, 'BlankPapersBackTrayStockName': 510,
    'Booklet1stTrayStockName': 510, 'BookletOtherTrayStockName': 510, 'ImpositionOutputTrayStockName': 510,
    'Imposition1stTrayStockName': 510, 'ImpositionOtherTrayStockName': 510, 'UseICUserIDCont': 32,
    'UseICUserIDPass': 24, 'UseICAccountID': 32,
}


def user(n):
    return 'User%d' % n


# The 28 resource selections in their order, each with its value rule (n: the selection number). The two the
# formats leave open take the rule of their kind: the set-up file, numbered 0..99 like the profiles, counts
# from 1 as they do ("SetupFile" n + 1); the registered pattern, 1..100, is written in decimal.
RESOURCES = [
    ('UserCurveImage', lambda n: 'None' if n == 0 else user(n)),
    ('UserCurveCharacter', lambda n: 'None' if n == 0 else user(n)),
    ('DensityAdjustmentImage', lambda n: 'None' if n == 0 else 'DensityAdjustment%d' % n),
    ('DensityAdjustmentCharacter', lambda n: 'None' if n == 0 else 'DensityAdjustment%d' % n),
    ('CMYKSimulation', lambda n: 'Profile%d' % n),
    ('RGBColorCorrect', user),
    ('RGBOutputProfile', lambda n: 'Default' if n == 0 else user(n)),
    ('FormNo', lambda n: '%d' % n),
    ('WMSelection', lambda n: 'Registered%d' % n),
    ('ImageCalibration', lambda n: 'Default' if n == 0 else 'Calib%d' % n),
    ('CharacterCalibration', lambda n: 'Default' if n == 0 else 'Calib%d' % n),
    ('ProfileRGBForImage', lambda n: 'Profile%d' % (n + 1)),
    ('ProfileRGBForChar', lambda n: 'Profile%d' % (n + 1)),
    ('ProfileRGBForImageChar', lambda n: 'Profile%d' % (n + 1)),
    ('ProfileCMYKForImage', lambda n: 'Profile%d' % (n + 1)),
    ('ProfileCMYKForChar', lambda n: 'Profile%d' % (n + 1)),
    ('ProfileCMYKForImageChar', lambda n: 'Profile%d' % (n + 1)),
    ('ProfileForPrinter', lambda n: 'Profile%d' % (n + 1)),
    ('AutoTrappingSetupFile', lambda n: 'SetupFile%d' % (n + 1)),
    ('AutoTrappingProcess', lambda n: 'SetupFile%d' % n),
    ('ImpositionTemplateFile', lambda n: 'Template%d' % (n + 1)),
    ('ProfileForPDFPreflight', lambda n: 'Profile%d' % (n + 1)),
    ('PaginationTemplateFile', lambda n: 'Template%d' % (n + 1)),
    ('ImpositionPaginationTempFile', lambda n: 'Template%d' % (n + 1)),
    ('SpotColorCorrectionProfile',
     lambda n: 'Default' if n == 0 else 'UsePrinterProfile' if n == 1 else user(n - 1)),
    ('ReplaceColor', lambda n: 'SettingsFile%d' % n),
    ('ClearProcessRegisterdPattern', lambda n: '%d' % n),
    ('PerfectBinder', lambda n: 'Setting%d' % n),
]
# Written only for a number above 0.
ONLY_ABOVE_ZERO = {'CMYKSimulation', 'RGBColorCorrect'}


def unescape(text):
    out = bytearray()
    raw = text.encode('latin-1')
    i = 0
    while i < len(raw):
        c = raw[i]
        if c == 0x5C and i + 1 < len(raw):
            n = raw[i + 1]
            if n in b'rnt\\':
                out += {ord('r'): b'\r', ord('n'): b'\n', ord('t'): b'\t', 0x5C: b'\\'}[n]
                i += 2
                continue
            if n == ord('x'):
                out.append(int(raw[i + 2:i + 4], 16))
                i += 4
                continue
        out.append(c)
        i += 1
    return bytes(out)


def read_part(name=None):
    part = dict(NUMBERS)
    part.update({key: b'' for key in TEXTS})
    part.update({key: 0 for key, _ in RESOURCES})
    if name is None:
        return part
    with open(os.path.join(DATA, 'render', name), 'rb') as f:
        lines = f.read().decode('latin-1').split('\n')
    for line in lines:
        if not line or line.startswith('#'):
            continue
        key, _, value = line.partition('=')
        if key in TEXTS:
            text = unescape(value)
            assert len(text) < TEXTS[key], key + ' does not fit its field'
            part[key] = text
        elif key in part:
            part[key] = int(value)
        else:
            raise SystemExit('unknown field ' + key)
    return part


def low(v):
    return v & 0xFFFF


def signed32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


def tenths(v):
    return b'%.1f' % (v * 0.1)


def block(feature, value, name, proc, operand=None):
    """The eight lines of a feature block; operand: line 5's ready-made operands (else the value in parens)."""
    call = operand if operand is not None else b'(' + value + b')'
    return [b'featurebegin{\n' + b'%%BeginFeature: *' + feature + b' ' + value + b'\n\n' +
            b'%QV_PrintOption: ' + name + b'\n' + b'/QV_dict where { pop ' + call + b' QV_dict /' + proc +
            b' get exec } if\n\n%%EndFeature\n}featurecleanup\n']


def fb(name, value):
    return block(b'QV' + name, value, name, b'Set' + name)


def comment(name, text, qv=False):
    """An option comment as its writes: the prefix, each byte (escaped), the end; the first failing write
    stops the injection, so the writes are kept apart."""
    writes = [(b'%QV_PrintOption: ' if qv else b'%%PrintOption: ') + name + b' "']
    i = 0
    while i < len(text):
        c = text[i:i + 1]
        # No text may end its comment line: CR LF, a lone CR and a lone LF are each written as backslash n
        # (the banner comment's rule, for every comment).
        if text[i:i + 2] == b'\r\n' or c in (b'\r', b'\n'):
            writes.append(b'\\n')
            i += 2 if text[i:i + 2] == b'\r\n' else 1
            continue
        writes.append(b'\\' + c if c in (b'"', b'\\') else c)
        i += 1
    writes.append(b'"\n')
    if qv:
        writes.append(b'%\n')
    return [(w, True) for w in writes]


def bool_comment(name, number, qv=False):
    line = (b'%QV_PrintOption: ' if qv else b'%%PrintOption: ') + name + (b' True\n' if number else b' False\n')
    return [(line, True)] + ([(b'%\n', True)] if qv else [])


def custom(name, width, length):
    return fb(name, b'CUSTOM,' + tenths(width & 0xFFFFFFFF) + b',' + tenths(length & 0xFFFFFFFF))


def inject(d):
    """The end-of-set-up output as (bytes, stops-on-failure) pieces, in order."""
    out = [(b'%QV_BeginInjectOptions\n', True)]

    def add(blocks):
        out.extend((b, False) for b in blocks)

    dec = lambda v: b'%d' % v
    if d['SaveTIFF']:
        add(block(b'QVSaveTIFF', b'%ddpi' % low(d['TIFFResolution']), b'SaveTIFF', b'SetSaveTIFF',
                  b'(' + dec(low(d['TIFFResolution'])) + b')'))
    add(block(b'QVHairlineWidth', b'0.09', b'HairlineWidth', b'SetHairlineWidth',
              b'(' + dec(low(d['HairlineWidth'])) + b')'))
    add(fb(b'FormNoForRegister', dec(low(d['FormNoForRegister']))))
    add(fb(b'SeparatorsSets', dec(low(d['SeparatorsSets']))))
    add(fb(b'BookletNumberOfSheets', dec(low(d['BookletNumberOfSheets']))))
    if d['BookletPaperSizeCustom']:
        add(custom(b'BookletPaperSize', d['BookletCustomWidth'], d['BookletCustomLength']))
    add(fb(b'BookletBindingMargin', tenths(low(d['BookletBindingMargin']))))
    add(fb(b'BookletMovingMargin', tenths(low(d['BookletMovingMargin']))))
    for name, kind in (('SurfaceWidth', 't'), ('SurfaceLength', 't'), ('SurfaceWidthMag', 'd'),
                       ('SurfaceLengthMag', 'd'), ('ReverseWidth', 't'), ('ReverseLength', 't'),
                       ('ReverseWidthMag', 'd'), ('ReverseLengthMag', 'd')):
        v = signed32(d['PrintPositionFor' + name])
        add(fb(b'PrintPositionFor' + name.encode(), tenths(v) if kind == 't' else dec(v)))
    if d['RepeatPrintPaperSizeCustom']:
        add(custom(b'RepeatPrintPaperSize', d['RepeatPrintCustomWidth'], d['RepeatPrintCustomLength']))
    for name in ('BeginningPointWidth', 'BeginningPointLength', 'MarginWidth', 'MarginLength'):
        add(fb(b'RepeatPrint' + name.encode(), tenths(low(d['RepeatPrint' + name]))))
    out.extend(comment(b'QVImpositionPageNumber', d['ImpositionPageNumber']))
    if d['ImpositionOutputPaperSizeCustom']:
        add(custom(b'ImpositionOutputPaperSize', d['ImpositionCustomWidth'], d['ImpositionCustomLength']))
    add(fb(b'InkWarning', b'True' if d['InkWarning'] else b'False'))
    add(fb(b'WarningTotalAmount', dec(low(d['WarningTotalAmount']))))
    out.extend(comment(b'QVPaginationPageNumber', d['PaginationPageNumber']))
    for name in ('BookletTrimmerFinishedSize', 'ImpositionTrimmerFinishedSize', 'TrimmerFinishedSize'):
        add(fb(name.encode(), tenths(low(d[name]))))
    add(fb(b'MediaTypeSequence', dec(low(d['MediaTypeSequence']))))
    add(fb(b'MediaTypeWeight2', dec(low(d['MediaTypeWeight2']))))
    out.extend(bool_comment(b'2CPressSimSpotPlate', low(d['TwoCPressSimSpotPlate']), qv=True))
    out.extend(comment(b'2CPressSimSSpot', d['TwoCPressSimSSpot'], qv=True))
    for name in ('ClearProcessSpecifyColor', 'ClearProcessPlateReplaceSpecifySpot', 'StockName',
                 'SeparatorsTrayStockName', 'BlankPapersFrontTrayStockName', 'BlankPapersBackTrayStockName',
                 'Booklet1stTrayStockName', 'BookletOtherTrayStockName', 'ImpositionOutputTrayStockName',
                 'Imposition1stTrayStockName', 'ImpositionOtherTrayStockName', 'UserName', 'Account', 'Comment'):
        out.extend(comment(name.encode(), d[name]))
    out.extend(comment(b'QVFormName', d['FormName']))
    out.extend(comment(b'QVFormPassword', d['FormPassword'], qv=True))
    out.extend(comment(b'QVBannerSheetComment', d['BannerSheetComment']))
    out.extend(comment(b'QVMemoComment', d['MemoComment']))
    out.extend(bool_comment(b'Security', d['Security'], qv=True))
    out.extend(comment(b'SecurityPassword', d['SecurityPassword'], qv=True))
    out.extend(bool_comment(b'2CPressSimulation', d['TwoCPressSimulation'], qv=True))
    for plate in 'CMYK':
        out.extend(bool_comment(b'2CPressSim' + plate.encode() + b'Plate', d['TwoCPressSim' + plate + 'Plate'], qv=True))
        out.extend(comment(b'2CPressSim' + plate.encode() + b'Spot', d['TwoCPressSim' + plate + 'Spot'], qv=True))
    out.extend(comment(b'MailAddress', d['MailAddress'], qv=True))
    kind, resolution = low(d['SaveFileKind']), low(d['TIFFResolution'])
    saved = {1: b'TIFF%ddpi' % resolution, 2: b'PDF%ddpi' % resolution}.get(kind, b'None')
    add(block(b'QVSaveFile', saved, b'SaveFile', b'SetPrintOption', b'(' + saved + b') (SaveFile)'))
    add(fb(b'QRThreshold', dec(low(d['QRThreshold']))))
    card = d['m_UseIcCard'] == 1
    add(block(b'QVUseICCard', b'True' if card else b'False', b'UseICCard', b'SetPrintOption',
              b'true (UseICCard)' if card else b'false (UseICCard)'))
    auto = d['m_UseIcCardId'] == 0
    add(block(b'QVUseICUserID', b'Auto' if auto else b'Id', b'UseICUserID', b'SetPrintOption',
              b'(Auto) (UseICUserID)' if auto else b'(Id) (UseICUserID)'))
    for name in ('UseICAccountID', 'UseICUserIDPass', 'UseICUserIDCont'):
        out.extend(comment(name.encode(), d[name], qv=True))
    out.extend(bool_comment(b'SpecificJobName', d['SpecificJobName'], qv=True))
    out.extend(comment(b'JobName', d['JobName'], qv=True))
    for name, rule in RESOURCES:
        n = d[name] & 0xFFFFFFFF
        if name in ONLY_ABOVE_ZERO and not (0 < n < 0x80000000):
            continue
        add(fb(name.encode(), rule(n).encode()))
    out.append((b'%QV_EndInjectOptions\n', True))
    return out


def stop_at(pieces, start):
    """The output when the write that starts with `start` fails: everything before it."""
    for i, (piece, _) in enumerate(pieces):
        if piece.startswith(start):
            return pieces[:i]
    raise SystemExit('no write starts with %r' % start)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(DATA, 'golden', 'render')
    full = inject(read_part('full_part.txt'))
    outputs = {
        'endsetup_default.ps': inject(read_part()),
        'endsetup_full.ps': full,
        'endsetup_escaping.ps': inject(read_part('escaping_part.txt')),
        'endsetup_fail_at_username.ps': stop_at(full, b'%%PrintOption: UserName '),
    }
    for name, pieces in outputs.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(b''.join(piece for piece, _ in pieces))


if __name__ == '__main__':
    main()
