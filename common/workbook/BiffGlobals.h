#pragma once
#include "DateFormat.h"
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <span>
#include <vector>

// What the cells of a legacy workbook's sheets refer to, read from the
// globals at the head of its workbook stream (BIFF5 or BIFF8).
struct BiffGlobals {
    bool biff8 = true;
    bool date1904 = false;
    std::vector<NumberFormatKind> formatKinds;  // by cell format (XF) index
    std::vector<QString> sharedStrings;         // BIFF8 only
    QStringDecoder codePage;                    // of BIFF5 texts
    std::size_t firstSheet = 0;                 // offset of its BOF record, charts and macro sheets skipped
};

// Reads the globals. Fails with the workbook's message for an encrypted
// workbook, one without a worksheet, and globals damaged or cut short.
BiffGlobals ReadBiffGlobals(std::span<const unsigned char> stream);
