#pragma once
#include "ObjectName.h"
#include "OptionTargets.h"
#include "OptionsStorage.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;

// TForm4 (name kept for the window layout). The options dialog, created
// hidden with the main window and shown modally by the Options command. Every
// control acts on the main window the moment it changes, whether a click or
// the loading of the stored options changes it; "OK" only closes the dialog.
// The check boxes toggle their targets, which start in step with them. Its
// "Language" group is disabled while a view constructs or draws (see
// DrawingLock).
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // What the options act on in the main window and, with the About box,
    // what a language switch reaches.
    void attach(const OptionTargets& targets, QWidget& about);

    QGroupBox* languageGroup() const noexcept { return languageGroup_; }
    // The language of the captions as stored: "Eng", "Rus", or empty when
    // the store holds none (then the language buttons do nothing).
    const QString& languageName() const noexcept { return languageName_; }
    // Where the language files are: "Languages" beside the program.
    void setLanguageFolder(const QString& folder) { languageFolder_ = folder; }

    // The main window's show handler: loads the stored options and, when
    // the stored language is Russian, switches the captions to it. A read
    // error ends the loading at that value, without the switch.
    void loadAtStart();
    // Loads the stored options into the controls.
    void razm();
    // The main window's close handler: saves the options when the store
    // has their subkey.
    void saveOptions() const;
    // Applies the language file of `lan` ("Eng" or "Rus") to every caption
    // it reaches; nothing for an empty `lan`. The whole file is read and
    // checked first: a missing, unreadable or short file fails with a
    // message naming it and changes nothing.
    void landvibor(const QString& lan);

    // The "Axes" choice as the analysis state holds it (a project may have
    // changed it since the dialog last showed).
    AxesChoice axesChoice() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct LineType {
        QRadioButton* thin;
        QRadioButton* fat;
    };

    // The object names of a portrait's group: its "Visual" group with the
    // legend box, and its "Line type" group.
    struct PortraitNames {
        ObjectName group;
        const char* title;
        ObjectName visual;
        ObjectName legend;
        ObjectName lineType;
        ObjectName thin;
        ObjectName fat;
    };

    void buildControls();
    QGroupBox* newAxesGroup();
    // "Following": "Show the last" [seconds] "seconds".
    QGroupBox* newFollowGroup();
    void showFollowLastSeconds(int seconds);
    int followLastSeconds() const;
    // "Seconds per sample" shows the interval without acting on it.
    void showSampleInterval(double secondsPerSample);
    // "Empty cells" shows the rule without acting on it.
    void showEmptyCells(EmptyCells rule);
    EmptyCells shownEmptyCells() const;
    void showAxesChoice(AxesChoice choice);
    QGroupBox* newPortraitGroup(const PortraitNames& names, QCheckBox*& legend, LineType& line, QGroupBox*& visual);
    QCheckBox* newCheck(ObjectName name, const char* caption, bool checked, QWidget* parent);
    LineType newLineType(ObjectName group, ObjectName thin, ObjectName fat, QWidget* parent);
    void connectEffects();
    void onLineType(const LineType& type, const std::function<void(int width)>& setWidth);
    StoredControls storedControls() const;
    void languageClicked(const QString& lan);
    // The language's button checked, the file's lines on every caption.
    void showLanguage(const QString& lan, const QStringList& lines);
    QRadioButton* languageButton(const QString& lan) const;

    OptionTargets targets_;
    QWidget* about_ = nullptr;
    QString languageName_;
    QString languageFolder_;
    // A switch is checking its language's button: its click does nothing.
    bool switching_ = false;

    QGroupBox* languageGroup_;
    QRadioButton* english_;
    QRadioButton* russian_;
    QCheckBox* hideToolbar_;
    QCheckBox* graph3D_;
    QCheckBox* graphLegend_;
    QCheckBox* phaseLegend_;
    QCheckBox* pseudoLegend_;
    QCheckBox* graphsProperties_;
    QCheckBox* showTime_;
    LineType graphLine_;
    LineType phaseLine_;
    LineType pseudoLine_;
    LineType fiveLine_;
    QRadioButton* normalised_;
    QRadioButton* dataUnits_;
    QCheckBox* followLast_;
    QSpinBox* followSeconds_;
    QDoubleSpinBox* secondsPerSample_;
    QComboBox* emptyCells_;
};
