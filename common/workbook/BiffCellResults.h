#pragma once
#include <QChar>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// What FreeXL leaves out of a legacy (.xls, BIFF) workbook's first
// worksheet, read from the records of its Workbook stream: the cached
// results of formula cells (FORMULA, with the STRING record that follows a
// text result) and logical and error cells (BOOLERR).
struct BiffCellResults {
    struct Cell {
        std::uint32_t row;
        std::uint16_t column;
        QString text;
    };
    std::vector<Cell> cells;
    int unreadFormulas = 0;  // text results of old (BIFF5) files
    QString sheetName;  // of the first worksheet (charts and macro sheets skipped)
    bool date1904 = false;
    bool encrypted = false;  // a FILEPASS record guards the workbook
};

// Reads the records of the workbook stream. Records cut short end the scan.
BiffCellResults ReadBiffCellResults(std::span<const unsigned char> stream, QChar decimalSeparator);
