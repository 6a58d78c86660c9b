#pragma once
// A child of the analysis window by its object name, for the programs that
// drive the window offscreen; a missing one ends the run, since every
// figure after it would be wrong.
#include "MainWindow.h"
#include "ObjectName.h"

template <class T>
T* FindWindowChild(TForm1& window, ObjectName name)
{
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("no %s in the window", name.data());
    return child;
}
