#pragma once
#include <QByteArray>

// Whether a GIF or JPEG file holds all the data its blocks declare: the
// toolkit's decoders take a file cut short as a whole picture (a GIF's
// missing rows come out blank, a JPEG's grey, with at most a warning), and
// digitizing such a picture would read a curve that is not there. A GIF
// must end every data block it starts, before its trailer or the end of the
// file; a JPEG's segments and entropy-coded data must reach its end mark.
// Other kinds, and files too short to tell their kind, pass: their decoder
// decides.
bool PictureDataWhole(const QByteArray& file);
