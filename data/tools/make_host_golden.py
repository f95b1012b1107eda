#!/usr/bin/env python3
"""Makes the driver stand-in's golden job (data/golden/host/sample_job.ps) apart from the code it checks: the
sample input (data/host/sample_input.ps) laid into the stand-in's document form, with the rendering plug-in's
two outputs at the driver's two injection points, the options being those of the sample job's private DEVMODE
part after the driver's merge with the sample printer's defaults.

    make_host_golden.py [OUTPUT FILE]      (default: data/golden/host/sample_job.ps)

The stand-in's document form: the header comments "%!PS-Adobe-3.0", the input's "%%Title:", "%%Creator: Morvek
driver stand-in", "%%Pages:" with the number of pages, "%%PageOrder: Ascend", the input's "%%BoundingBox:",
"%%LanguageLevel: 2", the comments point, "%%EndComments"; the prolog with the stand-in's procedure set first,
then the input's prolog; the set-up: the input's set-up, the end-of-set-up point; the input's pages; the
trailer. Lines the stand-in writes end with LF; the input's bytes are copied as they are.
The merge: the job's part over a defaulted part, its numbers brought into their ranges (a value outside a
range becomes the range's replacement value), and the IC-card fields taken from the printer's defaults
(data/host/sample_printer.txt).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import make_render_goldens as render  # noqa: E402  (the part's fields and the injection's formats)

PROCSET = (b'%%BeginResource: procset MorvekStandIn 1.0 0\n'
           b'/featurebegin { countdictstack mark } bind def\n'
           b'/featurecleanup { stopped { cleartomark countdictstack exch sub dup 0 gt\n'
           b'  { { end } repeat } { pop } ifelse } { cleartomark pop } ifelse } bind def\n'
           b'%%EndResource\n')

# Ranges the merge enforces: field -> (low, high, replacement). Flags are made 0/1 (FLAGS).
RANGES = {
    'TIFFResolution': (1, 1200, 600), 'HairlineWidth': (0, 999, 90), 'Value4304': (1, 500, 1),
    'FormNoForRegister': (1, 500, 1), 'Value4314': (1, 5, 1), 'InkWarning': (0, 1, 0),
    'WarningTotalAmount': (100, 400, 300), 'SeparatorsSets': (1, 9999, 1), 'BookletNumberOfSheets': (1, 30, 16),
    'BookletCustomWidth': (1000, 33020, 29700), 'BookletCustomLength': (1000, 48800, 42000),
    'BookletBindingMargin': (0, 5000, 0), 'BookletMovingMargin': (0, 2500, 0),
    'RepeatPrintCustomWidth': (1000, 33020, 29700), 'RepeatPrintCustomLength': (1000, 48800, 42000),
    'RepeatPrintBeginningPointWidth': (0, 24400, 0), 'RepeatPrintBeginningPointLength': (0, 24400, 0),
    'RepeatPrintMarginWidth': (0, 24400, 0), 'RepeatPrintMarginLength': (0, 24400, 0),
    'ImpositionCustomWidth': (1000, 33020, 29700), 'ImpositionCustomLength': (1000, 48800, 42000),
    'BookletTrimmerFinishedSize': (11970, 22660, 20200), 'ImpositionTrimmerFinishedSize': (11970, 22660, 20200),
    'TrimmerFinishedSize': (11970, 22660, 20200), 'MediaTypeSequence': (2, 255, 2),
    'MediaTypeWeight2': (55, 350, 90), 'SaveFileKind': (0, 2, 0), 'QRThreshold': (0, 255, 128),
    'UserCurveImage': (0, 100, 0), 'UserCurveCharacter': (0, 100, 0), 'DensityAdjustmentImage': (0, 100, 0),
    'DensityAdjustmentCharacter': (0, 100, 0), 'CMYKSimulation': (0, 100, 0), 'RGBColorCorrect': (0, 100, 0),
    'RGBOutputProfile': (0, 100, 0), 'FormNo': (1, 500, 1), 'WMSelection': (1, 100, 1),
    'ImageCalibration': (0, 100, 0), 'CharacterCalibration': (0, 100, 0), 'ProfileRGBForImage': (0, 99, 0),
    'ProfileRGBForChar': (0, 99, 0), 'ProfileRGBForImageChar': (0, 99, 0), 'ProfileCMYKForImage': (0, 99, 0),
    'ProfileCMYKForChar': (0, 99, 0), 'ProfileCMYKForImageChar': (0, 99, 0), 'ProfileForPrinter': (0, 99, 0),
    'AutoTrappingSetupFile': (0, 99, 0), 'AutoTrappingProcess': (0, 100, 0), 'ImpositionTemplateFile': (0, 499, 0),
    'ProfileForPDFPreflight': (0, 99, 0), 'PaginationTemplateFile': (0, 99, 0),
    'ImpositionPaginationTempFile': (0, 99, 0), 'SpotColorCorrectionProfile': (0, 101, 0),
    'ReplaceColor': (0, 100, 0), 'ClearProcessRegisterdPattern': (1, 100, 1), 'PerfectBinder': (0, 100, 0),
}
FLAGS = ['SaveTIFF', 'Flag4301', 'TwoCPressSimulation', 'TwoCPressSimCPlate', 'TwoCPressSimMPlate',
         'TwoCPressSimYPlate', 'TwoCPressSimKPlate', 'Security', 'Flag4327', 'Flag4328', 'BookletPaperSizeCustom',
         'RepeatPrintPaperSizeCustom', 'ImpositionOutputPaperSizeCustom', 'TwoCPressSimSpotPlate']
IC_CARD = ['m_UseIcCard', 'm_UseIcCardId', 'UseICUserIDCont', 'UseICAccountID', 'UseICUserIDPass']


def read_fields(path, part):
    with open(path, 'rb') as f:
        for line in f.read().decode('latin-1').split('\n'):
            if not line or line.startswith('#'):
                continue
            key, _, value = line.partition('=')
            part[key] = render.unescape(value) if key in render.TEXTS else int(value)
    return part


def merged_part():
    part = read_fields(os.path.join(DATA, 'host', 'sample_job.txt'), render.read_part())
    for key, (low, high, replacement) in RANGES.items():
        if not low <= (part[key] & 0xFFFFFFFF) <= high:
            part[key] = replacement
    for key in FLAGS:
        part[key] = 1 if part[key] else 0
    printer = read_fields(os.path.join(DATA, 'host', 'sample_printer.txt'), render.read_part())
    for key in IC_CARD:
        part[key] = printer[key]
    return part


def sections(text):
    """The input cut at its DSC comments: title, bounding box, prolog, set-up, the pages (bytes as they are)."""
    def between(begin, end):
        m = re.search(re.escape(begin) + b'\n(.*?)' + re.escape(end) + b'\n', text, re.S)
        return m.group(1) if m else b''
    title = re.search(rb'^%%Title: ?(.*)$', text, re.M)
    box = re.search(rb'^%%BoundingBox: ?(.*)$', text, re.M)
    body = text[text.index(b'%%EndSetup\n') + len(b'%%EndSetup\n'):text.index(b'%%Trailer')]
    pages = [b'%%Page:' + page for page in body.split(b'%%Page:')[1:]]
    return (title.group(1) if title else b'', box.group(1) if box else b'', between(b'%%BeginProlog', b'%%EndProlog'),
            between(b'%%BeginSetup', b'%%EndSetup'), pages)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(DATA, 'golden', 'host', 'sample_job.ps')
    with open(os.path.join(DATA, 'host', 'sample_input.ps'), 'rb') as f:
        title, box, prolog, setup, pages = sections(f.read())
    injection = b''.join(piece for piece, _ in render.inject(merged_part()))
    job = (b'%!PS-Adobe-3.0\n%%Title: ' + title + b'\n%%Creator: Morvek driver stand-in\n%%Pages: ' +
           b'%d' % len(pages) + b'\n%%PageOrder: Ascend\n%%BoundingBox: ' + box + b'\n%%LanguageLevel: 2\n' +
           b'%QV_CharSet: 932\n' + b'%%EndComments\n%%BeginProlog\n' + PROCSET + prolog + b'%%EndProlog\n' +
           b'%%BeginSetup\n' + setup + injection + b'%%EndSetup\n' + b''.join(pages) +
           b'%%Trailer\n%%EOF\n')
    with open(out, 'wb') as f:
        f.write(job)


if __name__ == '__main__':
    main()
