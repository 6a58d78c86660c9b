#pragma once
#include "ReadFailure.h"
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The record layer of a legacy workbook stream (BIFF5 and BIFF8): records
// of a 16-bit type and length, texts that spill from a record into the
// CONTINUE records after it, and the little-endian numbers inside. Every
// read is checked against the bytes its record holds.
namespace Biff {

enum : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

inline std::uint16_t u16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

inline std::uint32_t u32(const unsigned char* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

double f64(const unsigned char* at);

// The number an RK value stands for: an integer or the high 30 bits of a
// double, either possibly divided by 100.
double rkNumber(std::uint32_t rk);

struct Record {
    std::uint16_t type = 0;
    std::span<const unsigned char> data;
    std::size_t offset = 0;  // of its header in the stream
};

class RecordReader {
public:
    RecordReader(std::span<const unsigned char> stream, std::size_t at) : stream_(stream), at_(at) {}

    // The next record; false at the end of the stream or at a record
    // whose length runs past it.
    bool next(Record& record);
    // The type of the record that follows, 0 at the end.
    std::uint16_t peek() const;

private:
    std::span<const unsigned char> stream_;
    std::size_t at_;
};

// The bytes of a record and of the CONTINUE records that follow it, read
// as one: a text whose characters run into a CONTINUE record goes on there
// after one byte of option flags. Reads past the end fail (return false).
class ContinuedData {
public:
    // Takes the record and the CONTINUE records the reader holds next.
    ContinuedData(const Record& record, RecordReader& reader);
    explicit ContinuedData(std::span<const unsigned char> data) : pieces_{data} {}

    bool skip(std::size_t count);
    bool byte(unsigned char& value);
    bool word(std::uint16_t& value);
    bool dword(std::uint32_t& value);
    bool atEnd() const;

    // A BIFF8 text: a count of characters (16 or 8 bits), option flags,
    // then the characters, each of one byte (the high byte zero) or two,
    // followed by rich-text runs and phonetic data, which are skipped.
    bool unicodeText(QString& text, bool wideCount);
    // The bytes of a BIFF5 text (in the workbook's code page), after their
    // count of 16 or 8 bits.
    bool byteText(QByteArray& bytes, bool wideCount);

private:
    bool nextPiece();
    // A count of characters of 16 or 8 bits.
    bool readCount(std::uint16_t& value, bool wide);

    std::vector<std::span<const unsigned char>> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
};

// The message of a workbook whose record is shorter than the fields it
// must hold, naming the record's type and place for whoever looks into it.
ReadFailure cutShort(const Record& record);

// The decoder of a workbook's code page (CODEPAGE record), each text on its
// own; Windows-1251 for none or a page it does not know, since the files of
// these workbooks mostly come from Russian machines.
QStringDecoder codePageDecoder(std::uint16_t codePage);

}
