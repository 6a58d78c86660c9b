#pragma once
#include <QChar>
#include <QStringList>
#include <QTextStream>

// Plot studio without its window:
//   --tabulate FORMULA START END STEP OUTPUT  writes the series file that
//       "Save as..." writes after a Construct with those fields;
//   --digitize PICTURE R,G,B OUTPUT [--tolerance N]  writes the file that
//       Digitize writes for that colour and tolerance;
//   --help  explains both; --version tells the version.
// `arguments` excludes the program's name. Failures go to `err` with the
// system's message; the result is the exit code: 0 done, 1 failed, 2 the
// arguments were not understood.
int RunBatch(const QStringList& arguments, QChar userSeparator, QTextStream& out, QTextStream& err);
