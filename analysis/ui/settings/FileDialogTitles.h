#pragma once
#include <QString>
#include <QStringView>

// The titles of the main window's file dialogs, which a language switch
// replaces: the data and project open dialogs, the picture and project
// save dialogs.
struct FileDialogTitles {
    QString openData = QStringLiteral("Open");               // OpenDialog1
    QString savePicture = QStringLiteral("Save");            // SaveDialog1
    QString openProject = QStringLiteral("Open project");    // OpenDialog2
    QString saveProject = QStringLiteral("Save project as"); // SaveDialog2

    // The title of the dialog of that name, or null.
    QString* byName(QStringView dialog)
    {
        if (dialog == u"OpenDialog1")
            return &openData;
        if (dialog == u"SaveDialog1")
            return &savePicture;
        if (dialog == u"OpenDialog2")
            return &openProject;
        if (dialog == u"SaveDialog2")
            return &saveProject;
        return nullptr;
    }
};
