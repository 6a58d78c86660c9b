/*
 * Drives a TableFollower from three sides: the file watcher, a slow poll and direct calls, all of
 * which end in readNow. The running poll timer doubles as the "active" state, and stopped_ is
 * final: once a read has failed or the file is no longer the same one, start() does nothing more.
 * What a read brought goes out through grew, the reason for an end through stopped.
 */
#include "FileFollowing.h"
#include "AddedCaptions.h"
#include "Failure.h"
#include "MessageText.h"
#include "TableFollower.h"
#include "TextAmongNumbers.h"
#include <QDir>
#include <QScopedValueRollback>

FileFollowing::FileFollowing(std::unique_ptr<TableFollower> follower, TDataTable& table, QChar decimalSeparator,
                             QObject* parent)
    : QObject(parent), follower_(std::move(follower)), table_(table), decimalSeparator_(decimalSeparator)
{
    // Single shot, so each change notice leads to one read at the end of the pace, not to a stream
    // of them.
    pace_.setSingleShot(true);
    pace_.setInterval(kPace);
    connect(&pace_, &QTimer::timeout, this, &FileFollowing::readNow);
    poll_.setInterval(kPoll);
    connect(&poll_, &QTimer::timeout, this, &FileFollowing::readNow);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileFollowing::changed);
}

FileFollowing::~FileFollowing() = default;

void FileFollowing::start()
{
    if (stopped_ || active())
        return;
    // Must run before readNow(), which returns at once while the poll timer is idle.
    poll_.start();
    watcher_.addPath(follower_->path());
    readNow();
}

void FileFollowing::pause()
{
    poll_.stop();
    pace_.stop();
    // removePaths warns when given an empty list, hence the test.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
}

void FileFollowing::changed()
{
    // A running timer is left alone: restarting it at every notice would put the read off for as
    // long as a busy writer keeps writing.
    if (!pace_.isActive())
        pace_.start();
}

// While the follower is behind, the next read is started with an interval of 0, which the timer
// keeps; the last line therefore sets kPace again once it has caught up.
void FileFollowing::readNow()
{
    if (stopped_ || !active() || reading_)
        return;
    const QScopedValueRollback<bool> reading(reading_, true);
    const QString name = QDir::toNativeSeparators(follower_->path());
    const auto stop = [this](const QString& message) {
        // Set before the signal goes out, so a slot that calls start() or readNow() finds
        // following already ended.
        stopped_ = true;
        pause();
        emit stopped(message);
    };
    TableFollower::Step step;
    try {
        step = follower_->follow(table_);
    } catch (const Failure& failure) {
        stop(failure.message() + QLatin1Char(' ') + AddedCaption("FollowStopped", "Following stopped."));
        return;
    }
    switch (step.outcome) {
    case TableFollower::Outcome::Unchanged: break;
    case TableFollower::Outcome::Grew: {
        QStringList notices{step.notice};
        notices << textsAmongNumbers(step.rowsBefore);
        // Drops empty notices, so the joined text has no blank lines.
        notices.removeAll(QString());
        emit grew(step.rowsBefore, notices.join(QLatin1Char('\n')));
        break;
    }
    case TableFollower::Outcome::CutShort:
        stop(AddedCaption("FollowCutShort", "\"%1\" was cut short; following stopped.").arg(name));
        return;
    case TableFollower::Outcome::Replaced:
        stop(AddedCaption("FollowReplaced", "\"%1\" was replaced; following stopped.").arg(name));
        return;
    case TableFollower::Outcome::Gone:
        stop(AddedCaption("FollowGone", "\"%1\" is gone; following stopped.").arg(name));
        return;
    }
    // A writer faster than one read takes is caught up with at once.
    if (follower_->behind())
        pace_.start(0);
    else
        pace_.setInterval(kPace);
}

QString FileFollowing::textsAmongNumbers(int firstNewRow)
{
    QStringList said;
    for (const TextAmongNumbers& cell : TextsAmongNumbers(table_, firstNewRow, decimalSeparator_)) {
        // A column is told of once in this object's life, not once a read.
        if (toldTextColumns_.contains(cell.column))
            continue;
        toldTextColumns_ << cell.column;
        // The three texts go in with one arg() call, so a "%" sign in a cell is not taken for a
        // placeholder.
        said << AddedCaption(
                    "FollowTextAmongNumbers",
                    "The column '%1' holds a text at row %2 where it held numbers: '%3'. Its graphs go no further.")
                    .arg(ShownPrefix(table_.Cells(cell.column, 0)), QString::number(cell.row), MessageQuote(cell.text));
    }
    return said.join(QLatin1Char('\n'));
}

// The presence of file.delimited decides the kind; file.text is used when it is absent.
std::unique_ptr<TableFollower> FollowerOf(const FollowableFile& file, TDataTable& table, QChar decimalSeparator)
{
    if (file.delimited)
        return std::make_unique<TableFollower>(file.path, *file.delimited, table, decimalSeparator);
    return std::make_unique<TableFollower>(file.path, file.text, table);
}
