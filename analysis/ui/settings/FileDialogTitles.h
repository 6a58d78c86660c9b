#pragma once
#include "MainWindowNames.h"
#include <QString>
#include <QStringView>

// The titles of the main window's file dialogs, which a language switch
// replaces: the data and project open dialogs, the picture and project
// save dialogs.
struct FileDialogTitles {
    QString openData = QStringLiteral("Open");
    QString savePicture = QStringLiteral("Save");
    QString openProject = QStringLiteral("Open project");
    QString saveProject = QStringLiteral("Save project as");

    // The title of the dialog of that name (MainWindowNames), or null.
    QString* byName(QStringView dialog)
    {
        if (dialog == MainWindowNames::kOpenDataDialog)
            return &openData;
        if (dialog == MainWindowNames::kSavePictureDialog)
            return &savePicture;
        if (dialog == MainWindowNames::kOpenProjectDialog)
            return &openProject;
        if (dialog == MainWindowNames::kSaveProjectDialog)
            return &saveProject;
        return nullptr;
    }
};
