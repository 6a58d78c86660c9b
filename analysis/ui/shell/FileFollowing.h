#pragma once
#include "DelimitedTextFile.h"
#include "TextTableFile.h"
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <memory>
#include <optional>

class TDataTable;
class TableFollower;

// Keeps a table following its file while the window runs: a read is made
// when the system says the file changed, at most every kPace ms however
// often it says so, and every kPoll ms in any case, for the file systems
// (network ones) that say nothing. Reading stops, with its message, when
// the file was cut short, replaced or removed, or cannot be read.
class FileFollowing : public QObject {
    Q_OBJECT
public:
    static constexpr int kPace = 100;
    static constexpr int kPoll = 2000;

    // Paused until start(). Cells are read as numbers under the decimal
    // separator.
    FileFollowing(std::unique_ptr<TableFollower> follower, TDataTable& table, QChar decimalSeparator, QObject* parent);
    ~FileFollowing() override;

    // Reads what the file grew by since it was last read (since the table
    // was read, the first time), and goes on following it.
    void start();
    // Reads nothing until the next start(); the lines written meanwhile are
    // read then.
    void pause();
    bool active() const noexcept { return poll_.isActive(); }
    // Reads what the file grew by now.
    void readNow();

signals:
    // Rows from rowsBefore on are new; notice: what the reader adjusted,
    // and a text come where a column held numbers (once a column).
    void grew(int rowsBefore, const QString& notice);
    // Following stopped; the message says why.
    void stopped(const QString& message);

private:
    void changed();
    // What the notice says of texts among the numbers of columns not told of yet.
    QString textsAmongNumbers(int firstNewRow);

    std::unique_ptr<TableFollower> follower_;
    TDataTable& table_;
    QChar decimalSeparator_;
    QSet<int> toldTextColumns_;
    QFileSystemWatcher watcher_;
    QTimer poll_;
    QTimer pace_;
    bool stopped_ = false;
    // A read in progress: a message box it shows runs the event loop, whose
    // timers must not start another read (nor stop following) beneath it.
    bool reading_ = false;
};

// A data file shown in the window that can be followed: a delimited or a
// text file, with how it was read.
struct FollowableFile {
    QString path;
    std::optional<DelimitedTextRead> delimited;  // else a text file
    TextFileRead text;
};

// The follower of the table just read from the file.
std::unique_ptr<TableFollower> FollowerOf(const FollowableFile& file, TDataTable& table, QChar decimalSeparator);
