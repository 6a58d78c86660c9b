#pragma once
#include "DataTable.h"
#include <QStringList>

// The block "Seconds per sample" after a project's table: its name line and
// the interval (SampleIntervalText). Written only when the interval is not
// 0.5 s, so that a project at the default is the file it always was.
QStringList ProjectSampleIntervalLines(double secondsPerSample);

// The interval a table read from a project names in that block (a column
// beyond its counts); 0.5 s without one. Fails with the ReadFailure "Cannot
// open file \"%s\". Its block \"Seconds per sample\" reads '...', not a
// number of seconds above 0." when the value is none.
double ReadProjectSampleInterval(const TDataTable& table);
