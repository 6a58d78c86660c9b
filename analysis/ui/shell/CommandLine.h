#pragma once
#include "ProjectRender.h"
#include <QString>
#include <QStringList>

// What the analysis program was asked to do by its arguments: open a file
// in the window (the usual start), print its usage or its version, or
// render a project without a window.
struct CommandLine {
    enum class Mode { Window, Help, Version, Render, Wrong };
    Mode mode = Mode::Window;
    // Window: the file to open at start, if any, and whether the splash
    // shows first (--no-splash, or TORVELL_NO_SPLASH=1, skips it).
    QString file;
    bool splash = true;
    // --follow: the file, a delimited or text file, is followed from the
    // start (File -> "Follow file").
    bool follow = false;
    RenderRequest render;
    // Render: the axes "--axes" asks for instead of the project's.
    std::optional<AxesChoice> renderAxes;
    // Wrong: what is wrong, in one line.
    QString problem;
};

// arguments without the program's own name.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text --help prints.
QString CommandLineUsage();
