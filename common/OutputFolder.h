#pragma once
#include <QString>
#include <QStringList>

// A folder a command writes its files into, made with the parents it lacks
// when missing. What it made is taken away again when it goes, as long as
// nothing is in it: a command that failed before writing, on a full disk
// say, leaves no empty folder of its own behind. A folder that was there
// before, or that holds anything, stays.
class OutputFolder {
public:
    // Fails with "Cannot create the folder \"%1\"." naming the path.
    explicit OutputFolder(const QString& path);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

private:
    QStringList made_;  // the folders made, deepest first
};
