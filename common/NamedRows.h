#pragma once
#include <QString>
#include <vector>

// The rows of one kind a notice tells of: the first five named, the rest
// counted ("rows 3, 4 and 9", "Rows 1, 2, 3, 4, 5 and 12 more").
class NamedRows {
public:
    void add(int row);
    // A later piece's rows, its row 1 being row `offset` + 1 here.
    void add(const NamedRows& later, int offset);
    bool empty() const noexcept { return count_ == 0; }
    int count() const noexcept { return count_; }
    // "row 7", "rows 3 and 9", ...; `Sentence` begins it with a capital.
    enum class Start { Lower, Sentence };
    QString text(Start start = Start::Lower) const;

private:
    static constexpr int kNamed = 5;
    std::vector<int> named_;
    int count_ = 0;
};
