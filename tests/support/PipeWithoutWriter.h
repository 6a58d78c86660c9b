#pragma once
#include <QFile>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe that nobody writes to, at `path` for as long as it lives:
// opening it to read waits for a writer that never comes.
class PipeWithoutWriter {
public:
    explicit PipeWithoutWriter(const QString& path) : path_(path)
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    }
    ~PipeWithoutWriter() { ::unlink(QFile::encodeName(path_).constData()); }
    PipeWithoutWriter(const PipeWithoutWriter&) = delete;
    PipeWithoutWriter& operator=(const PipeWithoutWriter&) = delete;

    const QString& path() const { return path_; }

    // What `read` returns, run on a thread of its own. A reader that waits
    // on the pipe would hang the test: after ten seconds a writer comes and
    // goes, which lets the reader see the pipe's end, and the test fails.
    template <class Read>
    auto finishesInTime(Read read) const -> decltype(read())
    {
        std::packaged_task<decltype(read())()> task(std::move(read));
        auto result = task.get_future();
        std::thread reader(std::move(task));
        if (result.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "reading " << path_.toStdString() << " waited for a writer";
            const int writer = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        reader.join();
        return result.get();
    }

private:
    QString path_;
};
