#!/usr/bin/python3
"""Makes the small seed inputs of the fuzz targets from the workbook test
fixtures and by hand; the folders land beside this script, one a target:

  WorkbookPackageFuzz  a workbook written by python3-xlsxwriter (shared
                       strings, a date, a logical value, a formula)
  WorkbookPartsFuzz    the XML parts of the fixtures and of that workbook,
                       each after a line "=== <part name>"
  CompoundFileFuzz     the bare workbook streams of the .xls fixtures
  FormulaFuzz          x on the first line, a formula of x below
  BitmapFuzz           tiny pictures in every pixel format a .bmp has, and
                       one beyond the size limit
  TextFileFuzz         text files cut part way through a wide character
  DataBaseFileFuzz     data-base files of odd counts and control characters

Run it with Debian's python3 (/usr/bin/python3) from anywhere.
"""
import datetime
import io
import os
import struct
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "..", "tests", "workbook", "fixtures")
sys.path.insert(0, FIXTURES)
import make_fixtures  # noqa: E402  the BIFF records of the .xls fixtures


def write(target, name, data):
    os.makedirs(os.path.join(HERE, target), exist_ok=True)
    with open(os.path.join(HERE, target, name), "wb") as f:
        f.write(data)


def xlsxwriter_book():
    import xlsxwriter
    buffer = io.BytesIO()
    book = xlsxwriter.Workbook(buffer, {"in_memory": True})
    book.set_properties({"created": datetime.datetime(2024, 3, 15)})  # the same bytes on every run
    sheet = book.add_worksheet("Данные")
    sheet.write_row(0, 0, ["Время", "Значение", "Флаг"])
    sheet.write_datetime(1, 0, datetime.datetime(2024, 3, 15, 8, 30), book.add_format({"num_format": "dd.mm.yyyy hh:mm"}))
    sheet.write_number(1, 1, -1.5e-7)
    sheet.write_boolean(1, 2, True)
    sheet.write_formula(2, 1, "=B2*2", None, -3e-7)
    book.close()
    return buffer.getvalue()


# The parts our reader looks at; themes, properties and content types it skips.
READ_PARTS = ("mimetype", "content.xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
              "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml")


def parts_text(package):
    with zipfile.ZipFile(io.BytesIO(package)) as archive:
        names = [n for n in READ_PARTS if n in archive.namelist()]
        return b"".join(b"=== " + n.encode() + b"\n" + archive.read(n) + b"\n" for n in names)


def workbook_seeds():
    book = xlsxwriter_book()
    write("WorkbookPackageFuzz", "xlsxwriter.xlsx", book)
    write("WorkbookPartsFuzz", "xlsxwriter.txt", parts_text(book))
    for fixture in ("openpyxl.xlsx", "sheet.ods"):
        with open(os.path.join(FIXTURES, fixture), "rb") as f:
            write("WorkbookPartsFuzz", fixture + ".txt", parts_text(f.read()))
    # Values after empty runs that cross the sheet's last column and row.
    cell = b'<table:table-cell office:value-type="float" office:value="1"/>'
    runs = (b'<table:table-row><table:table-cell table:number-columns-repeated="20000"/>' + cell + b"</table:table-row>"
            b'<table:table-row table:number-rows-repeated="1000000000"><table:table-cell/></table:table-row>'
            b"<table:table-row>" + cell + b"</table:table-row>")
    write("WorkbookPartsFuzz", "ods-runs-past-the-edge.txt",
          b"=== mimetype\napplication/vnd.oasis.opendocument.spreadsheet\n=== content.xml\n"
          b'<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          b'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"><office:body><office:spreadsheet>'
          b"<table:table>" + runs + b"</table:table></office:spreadsheet></office:body></office:document-content>\n")


def stream_seeds():
    write("CompoundFileFuzz", "workbook-stream.biff", make_fixtures.workbook_stream(False, padded=False))
    write("CompoundFileFuzz", "encrypted-stream.biff", make_fixtures.workbook_stream(True, padded=False))


FORMULAS = {
    "polynomial": "0.5\n2x^2+sin (x/2)",
    "functions": "1.25\ncos x*tan x-ctg x+log (x)",
    "hyperbolic": "-2\nsinh (x)/cosh (x)^3",
    "exponent": "3\n2,5E-3x+1E5/(x-1)",
    "implicit": "2\n(x+1)(x-1)2sin x\\2",
    "powers": "1\n2^3^2-10^x*~5",
    "typed": "0.5\nexp(-x/10)*sin(2x)+sqrt(abs(x))-ln(x+pi)^2",
    "signed-pi": "2\n-pi x+(-pi)*-(pi)-2pi  x^-pi",
}


def formula_seeds():
    for name, text in FORMULAS.items():
        write("FormulaFuzz", name + ".txt", text.encode())


def bitmap(width, height, bits, pixels, palette=b"", compression=0, masks=b""):
    """A .bmp with a BITMAPINFOHEADER (plus masks) and the given pixel bytes."""
    header_size = 40 + len(masks)
    offset = 14 + header_size + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       len(palette) // 4, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + masks + palette + pixels


def rows(width, height, bits, value):
    """Pixel rows padded to four bytes, the value of pixel (x, y) from value."""
    data = b""
    for y in range(height):
        row = 0
        for x in range(width):
            row = row << bits | value(x, y)
        row_bits = width * bits
        padded = (row_bits + 31) // 32 * 32
        data += (row << (padded - row_bits)).to_bytes(padded // 8, "big")
    return data


def bitmap_seeds():
    w, h = 7, 5
    curve = lambda x, y: 1 if y == (x * 3) % h else 0  # noqa: E731  a rising zig-zag
    grey = b"".join(bytes((v, v, v, 0)) for v in range(0, 256, 16))
    write("BitmapFuzz", "1bit.bmp", bitmap(w, h, 1, rows(w, h, 1, curve), b"\xff\xff\xff\x00\x00\x00\xff\x00"))
    write("BitmapFuzz", "4bit.bmp", bitmap(w, h, 4, rows(w, h, 4, lambda x, y: (x + y) % 16), grey))
    write("BitmapFuzz", "8bit.bmp", bitmap(w, h, 8, rows(w, h, 8, lambda x, y: 15 * curve(x, y)), grey))
    # RLE8: a run of 3, an absolute run of 4, end of line; the same again; end of picture.
    rle8 = (b"\x03\x02\x00\x04\x01\x05\x06\x07\x00\x00") * 2 + b"\x00\x01"
    write("BitmapFuzz", "rle8.bmp", bitmap(w, 2, 8, rle8, grey, compression=1))
    rle4 = b"\x07\x12\x00\x00\x04\x34\x00\x02\x01\x01\x00\x01"  # runs, a move, end of picture
    write("BitmapFuzz", "rle4.bmp", bitmap(w, 3, 4, rle4, grey, compression=2))
    rgb565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write("BitmapFuzz", "rgb565.bmp", bitmap(w, h, 16, rows(w, h, 16, lambda x, y: 0xF800 if curve(x, y) else 0xFFFF),
                                             compression=3, masks=rgb565))
    write("BitmapFuzz", "rgb555.bmp", bitmap(w, h, 16, rows(w, h, 16, lambda x, y: 0x7C00 * curve(x, y))))
    write("BitmapFuzz", "24bit.bmp", bitmap(w, h, 24, rows(w, h, 24, lambda x, y: 0x1EC80A * curve(x, y))))
    write("BitmapFuzz", "32bit.bmp", bitmap(w, -h, 32, rows(w, h, 32, lambda x, y: 0xFF0000FF * curve(x, y))))
    # A whole picture of 20000 x 20000 pixels: a run-length stream that ends at once.
    write("BitmapFuzz", "beyond-the-size-limit.bmp", bitmap(20000, 20000, 8, b"\x00\x01", grey, compression=1))


def text_seeds():
    write("TextFileFuzz", "utf16le-cut.txt", b"\xff\xfe" + "Время\r\n1,5\r\n".encode("utf-16-le") + b"2")
    write("TextFileFuzz", "utf16be-cut.txt", b"\xfe\xff" + "Время\r\n1,5\r\n".encode("utf-16-be") + b"\x00")
    write("DataBaseFileFuzz", "counts-below-one.tsdb", b"-1\r\n0\r\nt\r\n1\r\n2\r\nv\r\nw\r\n")
    write("DataBaseFileFuzz", "zero-bytes.tsdb", b"\x00\x00\x00\r\n" * 4)
    # Past the hundred lines the format is told from, the body is read in
    # pieces on several cores: quoted breaks, ragged rows and gaps there.
    body = b"".join(b"%d,%d.5\r\n" % (k, k) for k in range(100))
    write("DelimitedTextFuzz", "pieces.csv",
          b"t,u\r\n" + body + b'"a\r\nb",1\r\n2\r\n3,4,5\r\n,,\r\n"x""y",\r\n6,"7\n8"\r\n')


if __name__ == "__main__":
    workbook_seeds()
    stream_seeds()
    formula_seeds()
    bitmap_seeds()
    text_seeds()
