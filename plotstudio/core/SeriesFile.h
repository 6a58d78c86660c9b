#pragma once
#include <QChar>
#include <QList>
#include <QString>
#include <memory>
#include <span>

// A series file as the analysis program's text reader takes it: the series'
// name on the first line, then one value a line, every line ending in CR LF.
// The file is replaced; it fails with "Cannot create file \"%s\". %s".

// Values in the general number form with the user's decimal separator, so
// the analysis program on the same machine reads them as numbers.
void WriteSeriesFile(const QString& path, const QString& name, std::span<const long double> values,
                     QChar userSeparator);

// Pixel heights, as plain decimal integers.
void WriteSeriesFile(const QString& path, const QString& name, const QList<int>& heights);

// The same file written a stretch of values at a time, so a long series
// need never be held whole; nothing takes the place of the target until
// commit().
class SeriesFileWriter {
public:
    SeriesFileWriter(const QString& path, const QString& name);
    ~SeriesFileWriter();
    void writeValues(std::span<const long double> values, QChar userSeparator);
    void writeHeights(const QList<int>& heights);
    void commit();

private:
    class Lines;
    std::unique_ptr<Lines> lines_;
};
