#pragma once
#include <QFile>
#include <span>

// The bytes of a file open for reading, mapped into memory for as long as
// the file stays open: a compound file is read whole without a copy. Fails
// with the ReadFailure "Cannot open file \"%s\". %s" when it cannot be mapped.
std::span<const unsigned char> MappedBytes(QFile& file);
