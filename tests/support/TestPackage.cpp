/*
 * Builds small ZIP packages for tests, byte by byte, and the workbook parts to fill them with.
 * XlsxParts wraps a sheet's XML, such as SheetXml makes from rows, in the relationships and
 * workbook part that lead to it. WritePackage then deflates each part, assembles the archive in
 * memory and hands it to WriteBytes; FileBytes reads a file back whole.
 */
#include "TestPackage.h"
#include <QFile>
#include <stdexcept>
#include <zlib.h>

namespace {

// Low byte first, as ZIP stores its numbers; bits above the sixteenth are dropped.
void put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

// The low half goes first, so 0x04034b50 comes out as the bytes 50 4B 03 04, "PK" and 3, 4.
void put32(std::string& out, unsigned long value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16 & 0xFFFF);
}

std::string deflated(const std::string& data)
{
    z_stream stream{};
    // Negative window bits give a raw deflate stream: a ZIP entry holds no zlib header or
    // checksum.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, the single Z_FINISH call below can complete the stream; the
    // text is then cut to what was written.
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}

void WritePackage(const QString& path, const PackageParts& parts)
{
    std::string file;
    std::string directory;
    for (const auto& [name, content] : parts) {
        const std::string packed = deflated(content);
        const unsigned long crc =
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        // Taken before the header is appended, since the directory must point at the entry's first
        // byte. A first part named "a" with 5 packed bytes puts the second at 30 + 1 + 5 = 36.
        const unsigned long offset = file.size();
        put32(file, 0x04034b50);
        // Version 20, no flags, method 8 (deflate), then zero time and date, which keep the bytes
        // independent of the clock.
        put16(file, 20), put16(file, 0), put16(file, 8), put16(file, 0), put16(file, 0);
        put32(file, crc), put32(file, packed.size()), put32(file, content.size());
        put16(file, name.size()), put16(file, 0);
        file += name + packed;

        // The directory record repeats the local header's sizes and checksum.
        put32(directory, 0x02014b50);
        put16(directory, 20), put16(directory, 20), put16(directory, 0), put16(directory, 8);
        put16(directory, 0), put16(directory, 0);
        put32(directory, crc), put32(directory, packed.size()), put32(directory, content.size());
        put16(directory, name.size()), put16(directory, 0), put16(directory, 0), put16(directory, 0),
            put16(directory, 0);
        put32(directory, 0), put32(directory, offset);
        directory += name;
    }
    const unsigned long directoryOffset = file.size();
    file += directory;
    put32(file, 0x06054b50);
    put16(file, 0), put16(file, 0), put16(file, parts.size()), put16(file, parts.size());
    put32(file, directory.size()), put32(file, directoryOffset), put16(file, 0);
    WriteBytes(path, file);
}

PackageParts XlsxParts(const std::string& sheetXml, const std::vector<XlsxExtra>& extras, const std::string& workbookPr,
                       const std::string& sheetTarget)
{
    // Ends in a slash so that a type can be appended; the workbook's namespace below cuts it off.
    const std::string ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\""
        + ns + "worksheet\" Target=\"" + sheetTarget + "\"/>";
    // rId1 is the sheet, so the extras count from 2.
    int id = 2;
    for (const XlsxExtra& extra : extras)
        rels += "<Relationship Id=\"rId" + std::to_string(id++) + "\" Type=\"" + ns + extra.type + "\" Target=\"/"
                + extra.part + "\"/>";
    rels += "</Relationships>";
    PackageParts parts = {
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\""
             + ns + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\""
                                + ns.substr(0, ns.size() - 1) + "\">" + workbookPr
                                + "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", rels},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
    // Stored without the leading slash that their relationship targets carry.
    for (const XlsxExtra& extra : extras)
        parts.emplace_back(extra.part, extra.xml);
    return parts;
}

std::string SheetXml(const std::string& rows)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows
           + "</sheetData></worksheet>";
}

std::string FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}
