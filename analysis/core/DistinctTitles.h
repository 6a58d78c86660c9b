#pragma once
#include <QStringList>

// The titles with each repeat told apart, for the headers of a CSV of drawn
// series: the second "CO2" becomes "CO2 (2)", the third "CO2 (3)", skipping
// a number whose title is already taken. Titles that differ stay as they are.
QStringList DistinctTitles(const QStringList& titles);
