#pragma once
#include <QChar>
#include <QStringList>
#include <QTextStream>

// The converter without its window: "--convert INPUT OUTPUT" reads INPUT by
// its extension and writes OUTPUT by its extension with the readers and
// writers of the window; "--help" explains it, "--version" tells the
// version.

// Whether the arguments (without the program name) ask for the batch mode:
// any "--" option does, and so do two or more plain arguments, so a wrong
// one gets the usage. The window starts without arguments, with the
// toolkit's own single-dash options ("-platform offscreen", "-style ...")
// or with the one file it is to open.
bool IsBatchInvocation(const QStringList& arguments);

// Runs it. Exit codes: 0 done, 1 the conversion failed (the failure's
// message on err), 2 the arguments are wrong (with the usage on err).
int RunBatchConversion(const QStringList& arguments, QTextStream& out, QTextStream& err, QChar decimalSeparator);
